/*
 * A modal dialog that previews a weight pull check-in list for one show day and one kind of entry.
 * The constructor opens the work tables, builds a day tab bar, a two-choice entries group and
 * Print and Close buttons, then fills the tabs from weightPullDayTabs. It keeps those days in
 * days_ in the same order, so a tab index picks its DayTab. PrintClick reads the current tab and
 * the checked choice, builds the report under a wait cursor and passes it, with empty notes, to
 * the preview.
 */
#include "TWtPullCheckInForm1.h"

#include "AnsiText.h"
#include "Notes.h"
#include "ProgramSettings.h"
#include "TReportForm.h"
#include "Tdmod.h"
#include "WaitCursor.h"
#include "WeightPullDays.h"
#include "WindowPlaceKeeper.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace vardel {

TWtPullCheckInForm1::TWtPullCheckInForm1(Tdmod& dmod, QWidget* parent)
    : QDialog(parent), dmod_(dmod)
{
    setObjectName(QStringLiteral("TWtPullCheckInForm1"));
    setWindowTitle(QStringLiteral("Check-In Report for Weight Pull Entries"));
    dmod_.openWorkTables();
    auto* layout = new QVBoxLayout(this);
    dayTabs_ = new QTabBar(this);
    dayTabs_->setObjectName(QStringLiteral("DayTabs"));
    dayTabs_->setAccessibleName(QStringLiteral("Days"));
    dayTabs_->setExpanding(false);
    layout->addWidget(dayTabs_);

    auto* row = new QHBoxLayout;
    auto* group = new QGroupBox(QStringLiteral("Which Entries?  "), this);
    group->setObjectName(QStringLiteral("EntriesGroup"));
    auto* column = new QVBoxLayout(group);
    entries_ = new QButtonGroup(group);
    // Ids follow the order of the texts: 0 is pre-entries and 1 is day of show, which is the
    // mapping PrintClick reads back.
    int id = 0;
    for (const char* text : {"Pre-Entries Only", "Day Of Show Entries Only"}) {
        auto* button = new QRadioButton(QString::fromLatin1(text), group);
        entries_->addButton(button, id++);
        column->addWidget(button);
    }
    // One choice is always checked from the start, so checkedId() is 0 or 1 and never -1.
    entries_->button(0)->setChecked(true);
    row->addWidget(group, 1);
    auto* buttons = new QVBoxLayout;
    print_ = new QPushButton(QStringLiteral("Preview && Print"), this);
    print_->setObjectName(QStringLiteral("PrintButton"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    buttons->addWidget(print_);
    buttons->addWidget(close);
    buttons->addStretch(1);
    row->addLayout(buttons);
    layout->addLayout(row, 1);
    connect(print_, &QPushButton::clicked, this, &TWtPullCheckInForm1::PrintClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Tab i of dayTabs_ and days_[i] describe the same day, because both are filled from this one
    // vector.
    days_ = weightPullDayTabs(dmod_);
    for (const DayTab& tab : days_)
        dayTabs_->addTab(toQString(tab.text));
    // Connected only after the tabs exist, so the currentChanged signal that adding the first tab
    // raises does not reach DayTabChange.
    connect(dayTabs_, &QTabBar::currentChanged, this, &TWtPullCheckInForm1::DayTabChange);
    resize(560, 240);
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(),
                          "TWtPullCheckInForm1");
}

TWtPullCheckInForm1::~TWtPullCheckInForm1() = default;

void TWtPullCheckInForm1::DayTabChange(int index)
{
    // Blocking the bar's signals stops setCurrentIndex from raising currentChanged back into this
    // slot while it is still running.
    QSignalBlocker blocker(dayTabs_);
    dayTabs_->setCurrentIndex(index);
}

void TWtPullCheckInForm1::PrintClick()
{
    const int index = dayTabs_->currentIndex();
    // A bar with no tabs reports -1, and then nothing is printed.
    if (index < 0)
        return;
    const DayTab& tab = days_[static_cast<std::size_t>(index)];
    const WeightPullEntries which =
        entries_->checkedId() == 1 ? WeightPullEntries::dayOfShow : WeightPullEntries::preEntries;
    ReportDocument document;
    {
        // The wait cursor lasts only while the report is built and is gone before the preview
        // opens.
        WaitCursor hourglass;
        document = printWeightPullCheckIn(dmod_, tab.day, tab.dateText, which);
    }
    showNotesAndPreview(Notes{}, document);
}

}  // namespace vardel
