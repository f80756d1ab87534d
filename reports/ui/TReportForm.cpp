/*
 * Base window for printing reports: labels, a day tab bar, a trial tab bar and a checkable class
 * list, with Print, Close and an options column for derived windows. The setup's choice decides
 * which controls appear and how the tabs fill. Picking a day rebuilds the trial tabs and the class
 * list, picking a trial rebuilds the list, and derived windows hear of both through dayChosen and
 * trialChosen. Print gathers the selection, runs the derived buildReport under a busy notice and
 * shows its notes and preview. Closing clears the list and calls closeTables.
 */
#include "TReportForm.h"

#include "AnsiText.h"
#include "CheckedList.h"
#include "DataModuleError.h"
#include "DbfDate.h"
#include "Dialogs.h"
#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WaitCursor.h"
#include "WindowPlaceKeeper.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QVBoxLayout>

namespace vardel {

namespace {

const char* const kNothingSelected = "No Classes have been selected";

}  // namespace

// Setup texts write a literal ampersand as "&&", and here it becomes one, so "Preview && Print"
// reads "Preview & Print".
QString labelText(const std::string& text)
{
    return toQString(text).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

TReportForm::TReportForm(Tdmod& dmod, ReportSetup setup, QWidget* parent)
    : QDialog(parent), dmod_(dmod), setup_(std::move(setup))
{
    setObjectName(toQString(setup_.className));
    // A window title shows its text as it is: no accelerators there.
    setWindowTitle(toQString(setup_.caption));
    resize(setup_.width, setup_.height);
    // buildControls creates the tab bars that fillDayTabs and showDay fill, so it must run first;
    // showDay(0) then picks the first day.
    buildControls();
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), setup_.className);
    fillDayTabs();
    showDay(0);
}

TReportForm::~TReportForm() = default;

void TReportForm::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    for (const std::string& text : setup_.labels) {
        auto* label = new QLabel(labelText(text), this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    dayTabs_ = new QTabBar(this);
    dayTabs_->setObjectName(QStringLiteral("DayTabs"));
    dayTabs_->setAccessibleName(QStringLiteral("Days"));
    dayTabs_->setExpanding(false);
    layout->addWidget(dayTabs_);
    trialTabs_ = new QTabBar(this);
    trialTabs_->setObjectName(QStringLiteral("TrialTabs"));
    trialTabs_->setAccessibleName(QStringLiteral("Trials"));
    trialTabs_->setExpanding(false);
    layout->addWidget(trialTabs_);

    auto* body = new QHBoxLayout;
    auto* listColumn = new QVBoxLayout;
    choiceColumn_ = listColumn;
    classes_ = new CheckedList(this, QStringLiteral("Classes"));
    listColumn->addWidget(classes_->list(), 1);
    listColumn->addWidget(classes_->counterLabel());
    body->addLayout(listColumn, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(buildButtons());
    options_ = new QVBoxLayout;
    side->addLayout(options_);
    side->addStretch(1);
    busyNotice_ = new QLabel(toQString(setup_.busyNotice), this);
    busyNotice_->setObjectName(QStringLiteral("BusyNotice"));
    busyNotice_->setWordWrap(true);
    busyNotice_->hide();
    side->addWidget(busyNotice_);
    body->addLayout(side);
    layout->addLayout(body, 1);

    // With no choice at all there are no day tabs; the class list and its counter show only for
    // the day, trial and classes choice.
    if (setup_.choice == ReportChoice::none)
        dayTabs_->hide();
    if (setup_.choice != ReportChoice::dayTrialClasses) {
        classes_->list()->hide();
        classes_->counterLabel()->hide();
    }

    connect(dayTabs_, &QTabBar::currentChanged, this, &TReportForm::DayTabChange);
    connect(trialTabs_, &QTabBar::currentChanged, this, &TReportForm::TrialTabChange);
}

QWidget* TReportForm::buildButtons()
{
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto add = [&](const char* name, const QString& caption, void (TReportForm::*handler)()) {
        auto* button = new QPushButton(caption, panel);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        column->addWidget(button);
        return button;
    };
    // The list's own selecting buttons move into this panel above Print and show only for the day,
    // trial and classes choice.
    for (QPushButton* selecting : {classes_->selectAllButton(), classes_->oppositeButton()}) {
        selecting->setParent(panel);
        column->addWidget(selecting);
        selecting->setVisible(setup_.choice == ReportChoice::dayTrialClasses);
    }
    add("PrintButton", toQString(setup_.printCaption), &TReportForm::PrintClick);
    // Close rejects, which goes through done() and so clears the list and closes the tables.
    add("CloseButton", QStringLiteral("Close"), &QDialog::reject);
    return panel;
}

QPushButton* TReportForm::button(const char* objectName) const
{
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

void TReportForm::fillDayTabs()
{
    switch (setup_.choice) {
    case ReportChoice::dayTrialClasses:
    // The choices that go on to a trial take their days from the report's section, while the plain
    // day choice offers every show day, its filter accepting every row.
    case ReportChoice::daySecond: days_ = reportDayTabs(dmod_, setup_.section); break;
    case ReportChoice::day:
        days_ = showDayTabs(
            dmod_, [](TTzDbf&, int, int) { return true; }, "");
        break;
    case ReportChoice::none: days_.clear(); break;
    }
    // Offered tabs get a three-letter weekday: day 2 on a Saturday becomes "Day 2 - Sat  "
    // followed by the date text. Tabs not offered keep their text.
    if (setup_.shortWeekdays) {
        for (DayTab& tab : days_) {
            if (!tab.offered)
                continue;
            const std::string weekday(DbfDate::fromText(tab.dateText).dayName());
            tab.text = "Day " + std::to_string(tab.day) + " - " + weekday.substr(0, 3) + "  " +
                       tab.dateText;
        }
    }
    // Blocked so that emptying and refilling the bar does not call DayTabChange with passing
    // indexes; showDay sets the current day afterwards.
    QSignalBlocker blocker(dayTabs_);
    while (dayTabs_->count() > 0)
        dayTabs_->removeTab(0);
    for (const DayTab& tab : days_)
        dayTabs_->addTab(toQString(tab.text));
}

int TReportForm::day() const
{
    // No current tab, as with an empty bar, reads as day 0, meaning no day. Tab positions match
    // the entries of days_ because fillDayTabs adds one tab per entry in order.
    const int index = dayTabs_->currentIndex();
    return index < 0 ? 0 : days_[static_cast<std::size_t>(index)].day;
}

int TReportForm::trial() const
{
    const int index = trialTabs_->currentIndex();
    return index < 0 ? 0 : seconds_[static_cast<std::size_t>(index)].number;
}

void TReportForm::DayTabChange(int index)
{
    showDay(index);
}

// The day's trial tabs with the first chosen, and its list.
void TReportForm::showDay(int index)
{
    {
        // Set under a blocker so the call does not re-enter showDay through DayTabChange. On an
        // empty bar, index 0 leaves the current index at -1, so day() is 0.
        QSignalBlocker blocker(dayTabs_);
        dayTabs_->setCurrentIndex(index);
    }
    const bool choosesSecond =
        setup_.choice == ReportChoice::dayTrialClasses || setup_.choice == ReportChoice::daySecond;
    // No trials are listed when no day is chosen or the choice has no trial step, as with
    // ReportChoice::day.
    seconds_ = day() == 0 || !choosesSecond ? std::vector<ChoiceTab>{} : secondTabs(day());
    {
        QSignalBlocker blocker(trialTabs_);
        while (trialTabs_->count() > 0)
            trialTabs_->removeTab(0);
        for (const ChoiceTab& tab : seconds_)
            trialTabs_->addTab(toQString(tab.text));
        trialTabs_->setCurrentIndex(seconds_.empty() ? -1 : 0);
    }
    // A day without the section has nothing to choose (and an empty tab bar has no name).
    trialTabs_->setVisible(!seconds_.empty());
    rebuildClassList();
    dayChosen(day());
}

void TReportForm::TrialTabChange(int index)
{
    {
        QSignalBlocker blocker(trialTabs_);
        // Reselected under a blocker since this handler is itself the currentChanged slot;
        // trialChosen is skipped when no trial is current.
        trialTabs_->setCurrentIndex(index);
    }
    rebuildClassList();
    if (trial() != 0)
        trialChosen(day(), trial());
}

std::vector<TReportForm::ChoiceTab> TReportForm::secondTabs(int dayNumber)
{
    std::vector<ChoiceTab> tabs;
    for (int number : reportTrials(dmod_, setup_.section, dayNumber))
        tabs.push_back({"Trial # " + std::to_string(number), number});
    return tabs;
}

std::vector<ClassChoice> TReportForm::classesOf(int dayNumber, int second)
{
    return reportClasses(dmod_, setup_.section, dayNumber, second);
}

void TReportForm::rebuildClassList()
{
    std::vector<ClassChoice> classes;
    if (setup_.choice == ReportChoice::dayTrialClasses && day() != 0 && trial() != 0)
        classes = classesOf(day(), trial());
    std::vector<std::string> texts;
    // keys_ is rebuilt alongside the texts so that row n of the list maps to keys_[n] in
    // selection().
    keys_.clear();
    for (const ClassChoice& choice : classes) {
        texts.push_back(choice.text);
        keys_.push_back(choice.key);
    }
    classes_->setItems(texts);
}

QListWidget* TReportForm::classList() const
{
    return classes_->list();
}

QLabel* TReportForm::selectedLabel() const
{
    return classes_->counterLabel();
}

int TReportForm::selectedCount() const
{
    return classes_->count();
}

void TReportForm::SelectAllClick()
{
    classes_->SelectAllClick();
}

void TReportForm::SelectOppositeClick()
{
    classes_->SelectOppositeClick();
}

void TReportForm::ClassListClickCheck(QListWidgetItem* item)
{
    classes_->ItemChanged(item);
}

ReportSelection TReportForm::selection() const
{
    ReportSelection chosen;
    chosen.day = day();
    chosen.trial = trial();
    if (dayTabs_->currentIndex() >= 0)
        chosen.dateText = days_[static_cast<std::size_t>(dayTabs_->currentIndex())].dateText;
    for (int row : classes_->checkedRows())
        chosen.classKeys.push_back(keys_[static_cast<std::size_t>(row)]);
    return chosen;
}

void TReportForm::PrintClick()
{
    // With the class choice and a list count of zero, nothing is built; the user is told "No
    // Classes have been selected".
    if (setup_.choice == ReportChoice::dayTrialClasses && classes_->count() == 0) {
        dialogs().messageDialog("", 0, kNothingSelected, "");
        return;
    }
    // A derived window may refuse here; selection() is built again for buildReport from the same
    // unchanged controls.
    if (!readyToPrint(selection()))
        return;
    Notes notes;
    ReportDocument document;
    try {
        WaitCursor hourglass;
        busyNotice_->setVisible(!setup_.busyNotice.empty());
        // repaint() draws the notice at once, since buildReport holds the event loop until it
        // returns.
        busyNotice_->repaint();
        document = buildReport(selection(), notes);
    } catch (const EDataModuleError& error) {
        busyNotice_->hide();
        dialogs().messageDialog("", 'H', error.what(), "");
        return;
    }
    busyNotice_->hide();
    // A document with neither pages nor a notice previews nothing and skips afterPreview.
    if (document.pages.empty() && document.notice.empty()) {
        // Nothing to print: only what the fill had to say.
        for (const Message& note : notes)
            showMessage(note);
        return;
    }
    showNotesAndPreview(notes, document);
    afterPreview();
}

void showNotesAndPreview(const Notes& notes, const ReportDocument& document)
{
    for (const Message& note : notes)
        showMessage(note);
    dialogs().previewReport(document);
}

void TReportForm::afterPreview()
{
    // After a preview, the run order table is set back to its RUNKEY tag at the first record, but
    // only when it is open.
    TTzDbf& order = dmod_.RunOrder;
    if (!order.Active())
        return;
    order.SetOrderToTag("RUNKEY");
    order.First();
}

void TReportForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each opening starts on day 1 with a fresh list; coming back from a dialog of the window
    // (an activation, no show event) keeps the choice.
    if (!event->spontaneous())
        showDay(0);
}

void TReportForm::done(int result)
{
    // Runs for Close, Escape and accept alike: the list and keys are cleared before the derived
    // closeTables and the base dialog's close.
    classes_->clear();
    keys_.clear();
    closeTables();
    QDialog::done(result);
}

}  // namespace vardel
