/*
 * Builds the Junior Name Edit dialog: three line editors bound through one DataSource to the
 * jrnum, jrfirst and jrlast fields of the data module's juniors table, plus Save and Cancel
 * buttons that only call accept or reject. Both buttons therefore end in done, which passes the
 * outcome to finishNewJunior and keeps the id it returns.
 */
#include "TJrNameForm1.h"

#include "DataSource.h"
#include "DbLineEdit.h"
#include "JuniorRules.h"
#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vardel {

namespace {
constexpr const char* kClassName = "TJrNameForm1";
}  // namespace

TJrNameForm1::TJrNameForm1(Tdmod& dmod, QWidget* parent) : QDialog(parent), dmod_(dmod)
{
    setObjectName(QString::fromLatin1(kClassName));
    setWindowTitle(QStringLiteral("Junior Name Edit"));
    source_ = new DataSource(&dmod_.Juniors, this);
    auto* form = new QFormLayout;
    // Each pair is a field name and its row caption; index i also fixes the slot in editors_, so
    // editor(0), editor(1) and editor(2) are jrnum, jrfirst and jrlast.
    const std::array<std::pair<const char*, const char*>, 3> fields{
        {{"jrnum", "Jr ID Number"}, {"jrfirst", "First Name"}, {"jrlast", "Last Name"}}};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto* edit = new DbLineEdit(this);
        edit->setObjectName(QString::fromLatin1(fields[i].first));
        edit->bind(source_, fields[i].first);
        form->addRow(QString::fromLatin1(fields[i].second), edit);
        editors_[i] = edit;
    }
    SaveButton = new QPushButton(QStringLiteral("Save"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    // Save is the default button, so Enter in an editor saves.
    SaveButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // Cancel never becomes the default when it takes focus, so Enter keeps meaning Save.
    CancelButton->setAutoDefault(false);
    connect(SaveButton, &QPushButton::clicked, this, &TJrNameForm1::SaveButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TJrNameForm1::CancelButtonClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SaveButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The window place is kept in the program settings file under the data folders' root, keyed by
    // the class name.
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), kClassName);
}

TJrNameForm1::~TJrNameForm1() = default;

void TJrNameForm1::SaveButtonClick()
{
    accept();
}

void TJrNameForm1::CancelButtonClick()
{
    reject();
}

void TJrNameForm1::done(int result)
{
    // Cleared first, so a closed juniors table leaves juniorId() empty whatever the result.
    juniorId_.clear();
    // finishNewJunior gets true only when the dialog was accepted.
    if (dmod_.Juniors.Active())
        juniorId_ = finishNewJunior(dmod_.Juniors, result == QDialog::Accepted);
    // The base call comes last, so juniorId() is already set when exec returns.
    QDialog::done(result);
}

}  // namespace vardel
