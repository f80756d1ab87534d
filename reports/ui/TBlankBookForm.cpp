/*
 * A small dialog that prints one blank judge's book of the given kind, whose only choice is
 * whether the club's information shows. Print fills the book's tables with blank lines, builds and
 * shows the document with its notes, closes both tables and accepts the dialog.
 */
#include "TBlankBookForm.h"

#include "AnsiText.h"
#include "JudgeBookFill.h"
#include "JudgeBookLayout.h"
#include "ProgramSettings.h"
#include "TJudgeBookForm.h"
#include "TReportForm.h"
#include "Tdmod.h"
#include "WindowPlaceKeeper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vardel {

TBlankBookForm::TBlankBookForm(Tdmod& dmod, BookKind kind, QWidget* parent)
    : QDialog(parent), dmod_(dmod), kind_(kind)
{
    setObjectName(QStringLiteral("TBlankBookForm"));
    setWindowTitle(toQString("Print a Blank " + bookWord(kind) + " Judge's Book"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(
        QStringLiteral("Show Date, Class and Judge Info must be manually entered onto the form "
                       "when used."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    // Only the Yes button is kept; clubInfoNo finds the other one by search.
    clubYes_ = addYesNoGroup(this, layout, "ClubInfoGroup", "Include Club Info ?  ", true);
    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton(QStringLiteral("Print"), this);
    print->setObjectName(QStringLiteral("PrintButton"));
    print->setDefault(true);
    connect(print, &QPushButton::clicked, this, &TBlankBookForm::PrintClick);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(420, 200);
    // The window's place is kept under the name TBlankBookForm in the program's settings file.
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), "TBlankBookForm");
}

TBlankBookForm::~TBlankBookForm() = default;

QRadioButton* TBlankBookForm::clubInfoNo() const
{
    // Gives the first radio button that is not Yes, taken as No.
    for (QRadioButton* radio : findChildren<QRadioButton*>()) {
        if (radio != clubYes_)
            return radio;
    }
    return nullptr;
}

QPushButton* TBlankBookForm::button(const char* objectName) const
{
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

void TBlankBookForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each show by the program, not one by the window system such as a restore, puts the choice
    // back to Yes.
    if (!event->spontaneous())
        clubYes_->setChecked(true);
}

void TBlankBookForm::PrintClick()
{
    BookPrintOptions options;
    options.clubInfo = clubYes_->isChecked();
    options.blank = true;
    Notes notes;
    // The blank lines are filled from the same dmod and kind before the document is built.
    fillBlankBook(dmod_, kind_);
    ReportDocument document = judgeBookDocument(dmod_, kind_, options, notes);
    showNotesAndPreview(notes, document);
    // Both tables are closed only after the notes and preview have been shown.
    BookTables tables = bookTables(dmod_, kind_);
    tables.lines.Close();
    tables.counts.Close();
    accept();
}

}  // namespace vardel
