/*
 * Builds the score sheet label window on top of TLabelForm by adding a column of day tabs, ring
 * tabs and a checked class list to the base body. The running order is opened in RingKEY order
 * before the tabs and the list are filled. Each tab change refills the list for that day and ring,
 * and keeps each row's class key in keys_ at the same index. beginJob() turns the checked rows
 * into label rows and hides the column, makeJob() hands those rows to the printer with the chosen
 * day's date, and optionsShownAgain() brings the column back.
 */
#include "TScoreSheetLabelsForm1.h"

#include "AnsiText.h"
#include "CheckedList.h"
#include "DbfDate.h"
#include "Dialogs.h"
#include "GateSheets.h"
#include "ProgramSettings.h"
#include "Tdmod.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace vardel {

namespace {

// Every Section value has its own case, so the empty string only comes back for a value outside
// the enum.
const char* noClassesWording(Section section)
{
    switch (section) {
    case Section::Agility: return "No Agility Classes";
    case Section::Obedience: return "No Obedience Classes";
    case Section::Rally: return "No Rally Classes";
    case Section::FamObed: return "No FamObed Classes";
    }
    return "";
}

// After an abort the window closes, but after a finished print it stays open and goes back to its
// options, so another day, ring or class set can be chosen.
LabelWindowSetup scoreSheetSetup()
{
    LabelWindowSetup setup;
    setup.className = "TScoreSheetLabelsForm1";
    setup.caption = "Score Sheet Labels";
    setup.startPrompt = "Select Label to start printing with";
    setup.beginCaption = "Get Data";
    setup.optionsCloseCaption = "Close";
    setup.printCaption = "&Go";
    setup.abortCaption = "A&bort Printing";
    setup.closeAfterAbort = true;
    setup.closeAfterPrint = false;
    setup.optionsAfterPrint = true;
    return setup;
}

}  // namespace

TScoreSheetLabelsForm1::TScoreSheetLabelsForm1(Tdmod& dmod, Section section, bool dayOfShowOnly,
                                               QWidget* parent)
    : TLabelForm(dmod, scoreSheetSetup(), parent), section_(section), dayOfShowOnly_(dayOfShowOnly)
{
    selection_ = new QWidget(this);
    selection_->setObjectName(QStringLiteral("Selection"));
    auto* column = new QVBoxLayout(selection_);
    column->setContentsMargins(0, 0, 0, 0);
    // More than one label per row means the three-page obedience sheet, and that choice alone
    // picks the wording of the note.
    const bool obedienceSheets = scoreSheetLabelsPerRow(section_) > 1;
    auto* note = new QLabel(
        obedienceSheets ? QStringLiteral("Three labels will be printed for each entry in the class "
                                         "- one label for each page of the 3-page Obedience Score "
                                         "Sheet.")
                        : QStringLiteral("One label will be printed for each entry in the class  - "
                                         "to be used on the individual Judge's Scoring Sheet."),
        selection_);
    note->setWordWrap(true);
    column->addWidget(note);
    dayTabs_ = new QTabBar(selection_);
    dayTabs_->setObjectName(QStringLiteral("DayTabs"));
    dayTabs_->setAccessibleName(QStringLiteral("Days"));
    dayTabs_->setExpanding(false);
    column->addWidget(dayTabs_);
    ringTabs_ = new QTabBar(selection_);
    ringTabs_->setObjectName(QStringLiteral("RingTabs"));
    ringTabs_->setAccessibleName(QStringLiteral("Rings"));
    ringTabs_->setExpanding(false);
    column->addWidget(ringTabs_);
    classes_ = new CheckedList(selection_, QStringLiteral("Classes"));
    column->addWidget(classes_->list(), 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(classes_->selectAllButton());
    buttons->addWidget(classes_->oppositeButton());
    buttons->addStretch(1);
    column->addLayout(buttons);
    classes_->counterLabel()->hide();
    bodyLayout()->addWidget(selection_, 1);
    resize(640, 520);

    // The running order is opened for the current show and set to its RingKEY tag before the day
    // tabs and the class list below are built.
    dmod.openRunOrder(dmod.currentShowNumber);
    dmod.RunOrder.SetOrderToTag("RingKEY");
    days_ = showDayTabs(dmod, sectionOffers(section_), noClassesWording(section_));
    // An offered day gets a caption such as "Day 1 - Sat 03/07/2026": a weekday name like Saturday
    // is cut to its first three letters, then the date text follows. A day that is not offered
    // keeps the text showDayTabs() gave it.
    for (DayTab& tab : days_)
        if (tab.offered)
            tab.text = "Day " + std::to_string(tab.day) + " - " +
                       std::string(DbfDate::fromText(tab.dateText).dayName()).substr(0, 3) + " " +
                       tab.dateText;
    for (const DayTab& tab : days_)
        dayTabs_->addTab(toQString(tab.text));
    // Ring tabs are numbered from 1, so wherever the ring is read back, tab index i stands for
    // ring i + 1.
    const int rings = gateRingCount(dmod);
    for (int ring = 1; ring <= rings; ++ring)
        ringTabs_->addTab(QStringLiteral("Ring %1").arg(ring));
    // The tabs are connected only after they are filled, so adding tabs runs no handler.
    // fillClasses() then runs once for the first day and the first ring.
    connect(dayTabs_, &QTabBar::currentChanged, this, &TScoreSheetLabelsForm1::DayTabChange);
    connect(ringTabs_, &QTabBar::currentChanged, this, &TScoreSheetLabelsForm1::RingTabChange);
    fillClasses();
}

TScoreSheetLabelsForm1::~TScoreSheetLabelsForm1() = default;

int TScoreSheetLabelsForm1::day() const
{
    // With no current tab (an empty bar gives -1) the day reads as 0, and fillClasses() then
    // leaves the list empty.
    const int index = dayTabs_->currentIndex();
    return index < 0 ? 0 : days_[static_cast<std::size_t>(index)].day;
}

void TScoreSheetLabelsForm1::DayTabChange(int index)
{
    {
        QSignalBlocker blocker(dayTabs_);
        dayTabs_->setCurrentIndex(index);
    }
    // A new day always starts on the first ring. The blocker keeps RingTabChange() from refilling
    // the list ahead of the single fillClasses() below.
    QSignalBlocker blocker(ringTabs_);
    ringTabs_->setCurrentIndex(0);
    fillClasses();
}

void TScoreSheetLabelsForm1::RingTabChange(int index)
{
    {
        QSignalBlocker blocker(ringTabs_);
        ringTabs_->setCurrentIndex(index);
    }
    fillClasses();
}

void TScoreSheetLabelsForm1::fillClasses()
{
    // texts and keys_ grow together, so a checked row's index is also its index in keys_.
    std::vector<std::string> texts;
    keys_.clear();
    if (day() != 0)
        for (const ClassChoice& choice : gateClasses(
                 dmod(), section_, day(), ringTabs_->currentIndex() + 1, GateClassOrder::byRing)) {
            // The list's own wording when the ring has none of the section's classes.
            texts.push_back(choice.key.empty() ? "No " + std::string(sectionName(section_)) +
                                                     " Classes for this ring"
                                               : choice.text);
            keys_.push_back(choice.key);
        }
    classes_->setItems(texts);
}

bool TScoreSheetLabelsForm1::beginJob()
{
    std::vector<std::string> keys;
    // A row with an empty key is the "No ... Classes for this ring" line and is dropped. Checking
    // only that line therefore counts as nothing selected.
    for (int row : classes_->checkedRows())
        if (!keys_[static_cast<std::size_t>(row)].empty())
            keys.push_back(keys_[static_cast<std::size_t>(row)]);
    if (keys.empty()) {
        dialogs().messageDialog("", 0, "No Classes have been selected", "");
        return false;
    }
    // Labels are read for the ring of the current ring tab only, and dayOfShowOnly_ is passed on
    // as the constructor received it.
    labels_ =
        scoreSheetLabelRows(dmod(), section_, ringTabs_->currentIndex() + 1, dayOfShowOnly_, keys);
    // Each row yields scoreSheetLabelsPerRow() labels. For example, 12 rows on the three-page
    // obedience sheet give 36 labels, and 12 rows at one per row give 12.
    const int labels = static_cast<int>(labels_.rows.size()) * scoreSheetLabelsPerRow(section_);
    std::vector<std::string> lines{"Uses Avery Labels #  5160 (3-Across -- 30 labels per page) ",
                                   "Load your labels then press Go",
                                   " Labels to print = " + std::to_string(labels)};
    for (std::string& line : sheetCountLines(labels, kSheet30.perSheet(), "You will need "))
        lines.push_back(std::move(line));
    setInfoTexts(lines);
    // The class column gives way to the start chooser, which is reset for this job.
    selection_->hide();
    chooser()->reset();
    return true;
}

std::optional<LabelJob> TScoreSheetLabelsForm1::makeJob()
{
    // The settings are read when the job is made, so the sheet carries the club name and id saved
    // at print time.
    const ProgramSettings settings(dmod().folders().root());
    const int index = dayTabs_->currentIndex();
    // Without a current day tab, the template gets an empty date.
    const std::string date = index < 0 ? "" : days_[static_cast<std::size_t>(index)].dateText;
    LabelJob job;
    job.layout = scoreSheetTemplate(section_, date, settings.clubName(), settings.clubId());
    job.rows = labels_.rows;
    job.labelsPerRow = scoreSheetLabelsPerRow(section_);
    job.centre = true;
    job.notes = labels_.notes;
    return job;
}

void TScoreSheetLabelsForm1::optionsShownAgain()
{
    // Clears the counts that beginJob() showed and brings back the class column it hid.
    setInfoTexts({});
    selection_->show();
}

}  // namespace vardel
