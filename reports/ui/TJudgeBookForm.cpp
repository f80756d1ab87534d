/*
 * A report window for the judge's books of four kinds, built on TReportForm. The kind picks the
 * window class, the caption and the database section, and two Yes/No groups add the counts and
 * results options. On Print the base window calls buildReport, which fills the book's tables for
 * the checked class keys and then lays out the document. When the window closes, the base calls
 * closeTables to close the tables the fill used.
 */
#include "TJudgeBookForm.h"

#include "AnsiText.h"
#include "JudgeBookFill.h"
#include "JudgeBookLayout.h"
#include "Tdmod.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vardel {

namespace {

// The class of each book's window, by which its place is kept.
const char* windowClassOf(BookKind kind)
{
    switch (kind) {
    case BookKind::Agility: return "TrbAgilBkForm1";
    case BookKind::Obedience: return "TrbObedBkForm2";
    case BookKind::Rally: return "TrbRallyBkForm2";
    case BookKind::FamObed: return "TrbFamObBkForm1";
    }
    // Reached only for a kind value outside the four cases; it falls back to the agility window's
    // class.
    return "TrbAgilBkForm1";
}

ReportSetup bookSetup(BookKind kind)
{
    ReportSetup setup;
    setup.className = windowClassOf(kind);
    setup.caption = "Preview && Print " + bookWord(kind) + " Judge's Book";
    setup.section = sectionOfBook(kind);
    // Shown as word-wrapped labels above the day and trial tabs, in this order.
    setup.labels = {"Select the Day && Trial # and then the Classes to print",
                    "Classes are listed by Trial # per Day.  If SELECT ALL is chosen, only the "
                    "classes for the indicated Day and Trial # will be printed. "};
    setup.busyNotice = "Obtaining Data - Please Be Patient!";
    return setup;
}

}  // namespace

QRadioButton* addYesNoGroup(QWidget* parent, QLayout* layout, const char* objectName,
                            const std::string& title, bool yes)
{
    auto* group = new QGroupBox(toQString(title), parent);
    group->setObjectName(QString::fromLatin1(objectName));
    auto* row = new QHBoxLayout(group);
    const QString name = toQString(title).trimmed();
    auto* yesButton = new QRadioButton(QStringLiteral("Yes"), group);
    yesButton->setAccessibleName(name + QStringLiteral(" Yes"));
    auto* noButton = new QRadioButton(QStringLiteral("No"), group);
    noButton->setAccessibleName(name + QStringLiteral(" No"));
    (yes ? yesButton : noButton)->setChecked(true);
    row->addWidget(yesButton);
    row->addWidget(noButton);
    layout->addWidget(group);
    return yesButton;
}

TJudgeBookForm::TJudgeBookForm(Tdmod& dmod, BookKind kind, QWidget* parent)
    : TReportForm(dmod, bookSetup(kind), parent), kind_(kind)
{
    // Counts start on Yes and results on No; only the Yes buttons are kept.
    countsYes_ =
        addYesNoGroup(this, optionsLayout(), "CountsGroup", "Include Class Counts?  ", true);
    resultsYes_ = addYesNoGroup(this, optionsLayout(), "ResultsGroup", "Include Results?  ", false);
}

TJudgeBookForm::~TJudgeBookForm() = default;

ReportDocument TJudgeBookForm::buildReport(const ReportSelection& selection, Notes& notes)
{
    BookPrintOptions options;
    options.includeCounts = countsYes_->isChecked();
    options.includeResults = resultsYes_->isChecked();
    // The fill receives only the results choice; the counts choice reaches the layout through
    // options.
    fillJudgeBook(dmod(), kind_, selection.classKeys, options.includeResults);
    return judgeBookDocument(dmod(), kind_, options, notes);
}

void TJudgeBookForm::closeTables()
{
    BookTables tables = bookTables(dmod(), kind_);
    // Each table is closed only if open: the two data-module tables first, then the book's lines
    // and counts tables.
    for (TTzDbf* table : {&dmod().Results, &dmod().SCT, &tables.lines, &tables.counts}) {
        if (table->Active())
            table->Close();
    }
}

}  // namespace vardel
