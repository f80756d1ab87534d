#include "TBreedForm.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "Dialogs.h"
#include "PackQuestion.h"
#include "ProgramSettings.h"
#include "RecordSearch.h"
#include "ReferenceTables.h"
#include "TableError.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace vardel {

namespace {
constexpr const char* kClassName = "TBreedForm";

struct BreedButton {
    const char* name;
    const char* caption;
    const char* hint;
    void (TBreedForm::*run)();
};

const BreedButton kButtons[] = {
    {"AddButton", "&Add", "Add a new Entry", &TBreedForm::AddButtonClick},
    {"EditButton", "&Edit", "Edit the current Entry", &TBreedForm::EditButtonClick},
    {"DeleteButton", "&Delete ", "Toggle Delete/UnDelete", &TBreedForm::DeleteButtonClick},
    {"SaveButton", "&Save", "Save the current data", &TBreedForm::SaveButtonClick},
    {"CancelButton", "&Cancel", "Cancel the current edits", &TBreedForm::CancelButtonClick},
    {"FindButton", "&Find", "Find a Breed", &TBreedForm::FindButtonClick},
    {"PackButton", "Pack", "Permanently Remove Deletes", &TBreedForm::PackButtonClick},
    {"CloseButton", "Close", "Close this window", &TBreedForm::CloseButtonClick},
};
}  // namespace

TBreedForm::TBreedForm(Tdmod& dmod, QWidget* parent) : QDialog(parent), dmod_(dmod)
{
    setObjectName(QString::fromLatin1(kClassName));
    setWindowTitle(QStringLiteral("Breeds Database"));
    source_ = new DataSource(&dmod_.Breeds, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTopBar());
    layout->addWidget(new QLabel(QStringLiteral("Use PACK to Permanently Remove Deletes"), this));
    grid_ = new DbGrid(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setAccessibleName(QStringLiteral("Breeds"));
    grid_->setColumns({{"BREED_NAME", "breed_name"}, {"GAINT", "gaint"}});
    grid_->tableModel()->setInsertRowShown(true);
    grid_->bind(source_);
    layout->addWidget(grid_, 1);
    auto* status = new QStatusBar(this);
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = new QLabel(status);
        panels_[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        status->addPermanentWidget(panels_[i], 1);
    }
    layout->addWidget(status);
    connect(source_, &DataSource::recordChanged, this, &TBreedForm::showRecord);
    connect(source_, &DataSource::stateChanged, this, &TBreedForm::showRecord);
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), kClassName);
    showRecord();
    showEditing();
}

TBreedForm::~TBreedForm() = default;

QWidget* TBreedForm::buildTopBar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    navigator_ = new DbNavigator(bar);
    navigator_->setObjectName(QStringLiteral("DBNavigator1"));
    navigator_->setVisibleButtons({DbNavigator::Button::First, DbNavigator::Button::Prior,
                                   DbNavigator::Button::Next, DbNavigator::Button::Last});
    navigator_->bind(source_);
    row->addWidget(navigator_);
    for (const BreedButton& b : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), bar);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setToolTip(QString::fromLatin1(b.hint));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, run = b.run] { (this->*run)(); });
        row->addWidget(button);
    }
    button("SaveButton")->setDefault(true);
    row->addStretch(1);
    return bar;
}

QPushButton* TBreedForm::button(const char* objectName) const
{
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

QString TBreedForm::statusText(int panel) const
{
    return panel >= 0 && panel < static_cast<int>(panels_.size())
               ? panels_[static_cast<std::size_t>(panel)]->text()
               : QString();
}

void TBreedForm::showRecord()
{
    TTzDbf& breeds = dmod_.Breeds;
    if (!breeds.Active())
        return;
    panels_[1]->setText(toQString(shortRecordPositionText(breeds.RecNo(), breeds.RecordCount())));
    const bool deleted = breeds.RecNo() != 0 && !breeds.Eof() && breeds.Deleted();
    button("DeleteButton")
        ->setText(deleted ? QStringLiteral("UnDelete") : QStringLiteral("Delete"));
}

// Add, Edit and Delete serve a browsing table, Save and Cancel an edited one.
void TBreedForm::showEditing()
{
    const DataSetState state = dmod_.Breeds.State();
    const bool editing = state == DataSetState::Edit || state == DataSetState::Insert;
    for (const char* name : {"AddButton", "EditButton", "DeleteButton"})
        button(name)->setEnabled(!editing);
    for (const char* name : {"SaveButton", "CancelButton"})
        button(name)->setEnabled(editing);
}

void TBreedForm::AddButtonClick()
{
    dmod_.Breeds.Insert();
    showEditing();
    editNewRow();
}

// The new breed is typed into its own row of the grid.
void TBreedForm::editNewRow()
{
    const int row = grid_->tableModel()->insertRow();
    if (row < 0)
        return;
    const QModelIndex name = grid_->tableModel()->index(row, 0);
    grid_->setCurrentIndex(name);
    grid_->setFocus(Qt::OtherFocusReason);
    grid_->edit(name);
}

void TBreedForm::EditButtonClick()
{
    TTzDbf& breeds = dmod_.Breeds;
    if (breeds.RecNo() != 0 && !breeds.Eof())
        breeds.Edit();
    showEditing();
}

void TBreedForm::SaveButtonClick()
{
    // A cell still being typed in is written when its editor loses the focus (an accelerator
    // key leaves the focus where it is).
    if (grid_->isAncestorOf(QApplication::focusWidget()))
        button("SaveButton")->setFocus(Qt::OtherFocusReason);
    TTzDbf& breeds = dmod_.Breeds;
    if (breeds.State() == DataSetState::Insert && breeds.GetFieldString("breed_name").empty())
        breeds.Cancel();  // a breed without a name is never stored
    else if (source_->editing())
        breeds.Post();
    showEditing();
}

void TBreedForm::CancelButtonClick()
{
    if (source_->editing())
        dmod_.Breeds.Cancel();
    showEditing();
}

void TBreedForm::DeleteButtonClick()
{
    navigator_->toggleDelete();
    showRecord();
}

void TBreedForm::FindButtonClick()
{
    lastSearch_ =
        dialogs().messageDialogWithText("", '?', "Enter Breed to find: ", "", lastSearch_).text;
    const std::string text = searchText(lastSearch_);
    TTzDbf& breeds = dmod_.Breeds;
    const uint32_t before = breeds.RecNo();
    breeds.DisableControls();
    const bool found = breeds.Find(text);
    if (!found && before >= 1 && before <= breeds.RecordCount())
        breeds.Go(before);
    breeds.EnableControls();
    if (!found)
        dialogs().messageDialog("", 'I', breedNotFoundText(text), "");
    navigator_->refreshRecord();
}

void TBreedForm::PackButtonClick()
{
    if (showMessage(kPackQuestion) == 'P') {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            // A pack that fails leaves every record; it is reported, not fatal.
            ReportingOff reporting;
            dmod_.Breeds.Pack();
        } catch (const ETableError& error) {
            dialogs().messageDialog("", 'H', error.what(), "");
        }
        QApplication::restoreOverrideCursor();
    }
    navigator_->refreshRecord();
    navigator_->updateButtons();
    showRecord();
}

void TBreedForm::CloseButtonClick()
{
    reject();
}

void TBreedForm::done(int result)
{
    if (source_->editing())
        dmod_.Breeds.Cancel();
    QDialog::done(result);
}

}  // namespace vardel
