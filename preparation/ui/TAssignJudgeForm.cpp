/*
 * Lets the user assign judges to the classes of each day and trial of the show that is current
 * when the window opens. The day and trial tab bars select the day_/trial_ pair. For that pair,
 * showDayTrial builds the check list of candidate classes and fillJudges lists the assigned
 * judges, and the highlighted judge row drives showClasses. Adding or replacing a judge goes
 * through the choice panel (showChoice, JudgeChosen, OkayClick), while classes are edited by
 * swapping the class list for the check list (AddClassesClick, then SaveClick or
 * CancelClassesClick). The shared filling_ flag keeps signal handlers from reacting while lists
 * are filled in code, and updateButtons derives every enabled state from which panel is showing.
 * FormActivate reloads everything from dmod_ each time the window becomes active after a
 * deactivation.
 */
#include "TAssignJudgeForm.h"

#include "AnsiText.h"
#include "Dialogs.h"
#include "Message.h"
#include "NamedControls.h"
#include "ProgramSettings.h"
#include "Tdmod.h"
#include "TextRules.h"
#include "WindowPlaceKeeper.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace vardel {

namespace {

// Placeholder row used in both the judge list and the class list when they would be empty;
// highlightedJudge compares against it so the placeholder never counts as a judge.
const QString kNoneAssigned = QStringLiteral("None Assigned");

using Handler = void (TAssignJudgeForm::*)();

// One task: its caption, the Qt object name that button() later looks up, and the member that
// handles it.
struct Action {
    const char* caption;
    const char* objectName;
    Handler handler;
};

// The order matters: taskActions_ is filled in this order, and updateButtons pairs it by position
// with its enabled[] and names[] arrays.
const Action kActions[] = {
    {"Add Judge", "AddJudgeButton", &TAssignJudgeForm::AddJudgeClick},
    {"Replace Judge", "ReplaceJudgeButton", &TAssignJudgeForm::ReplaceJudgeClick},
    {"Add/Change Classes", "AddClassesButton", &TAssignJudgeForm::AddClassesClick},
    {"Delete Judge", "DeleteJudgeButton", &TAssignJudgeForm::DeleteJudgeClick},
};

}  // namespace

// show_ is copied from dmod.currentShowNumber here, so a later change of the current show does not
// move this window to another show.
TAssignJudgeForm::TAssignJudgeForm(Tdmod& dmod, QWidget* parent)
    : QDialog(parent), dmod_(dmod), show_(dmod.currentShowNumber)
{
    setObjectName(QStringLiteral("TAssignJudgeForm"));
    setWindowTitle(QStringLiteral("Judge Assigments "));
    resize(760, 600);

    auto* menus = new QMenuBar(this);
    menus->addMenu(QStringLiteral("&File"))
        ->addAction(QStringLiteral("Exit"), this, &QDialog::reject)
        ->setObjectName(QStringLiteral("Exit1"));
    QMenu* tasks = menus->addMenu(QStringLiteral("&Tasks"));
    // Each task becomes a Tasks menu action next to its button; the actions are kept so
    // updateButtons can enable them with the buttons.
    for (const Action& action : kActions)
        taskActions_.push_back(
            tasks->addAction(QString::fromLatin1(action.caption), this, action.handler));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addWidget(buildButtons());
    auto* instruction = new QLabel(
        QStringLiteral("You must specify a judge for each Day and  each Trial #  separately by "
                       "first clicking ADD JUDGE, then click OKAY below the names, then click the "
                       "ADD CLASSES button,  then click the SAVE button after selecting the "
                       "classes."),
        this);
    instruction->setWordWrap(true);
    layout->addWidget(instruction);

    dayTabs_ = new QTabBar(this);
    dayTabs_->setObjectName(QStringLiteral("DayTabs"));
    dayTabs_->setAccessibleName(QStringLiteral("Days"));
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(dayTabs_);
    auto* dateCaption = new QLabel(QStringLiteral("Date:"), this);
    date_ = new QLabel(this);
    date_->setObjectName(QStringLiteral("DateLabel"));
    dateRow->addSpacing(20);
    dateRow->addWidget(dateCaption);
    dateRow->addWidget(date_);
    dateRow->addStretch(1);
    layout->addLayout(dateRow);
    trialTabs_ = new QTabBar(this);
    trialTabs_->setObjectName(QStringLiteral("TrialTabs"));
    trialTabs_->setAccessibleName(QStringLiteral("Trials"));
    layout->addWidget(trialTabs_);

    auto* columns = new QHBoxLayout;
    columns->addWidget(buildJudgeColumn(), 1);
    columns->addWidget(buildClassBox(), 1);
    layout->addLayout(columns, 1);

    // The placement is stored under the form's class name in the settings file of the data root
    // folder.
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(),
                          "TAssignJudgeForm");

    connect(dayTabs_, &QTabBar::currentChanged, this, &TAssignJudgeForm::DayTabChanged);
    connect(trialTabs_, &QTabBar::currentChanged, this, &TAssignJudgeForm::TrialTabChanged);
    // This is connected only after buildJudgeColumn has created judges_. fillJudges sets filling_
    // and then calls showClasses once itself, so the many row changes made while refilling do not
    // each reload the classes.
    connect(judges_, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_)
            showClasses();
    });
    // Only a user's toggle marks the check list as changed; ticking boxes in code is wrapped in
    // filling_, and SaveClick writes nothing unless checksClicked_ is set.
    connect(checks_, &QListWidget::itemChanged, this, [this] {
        if (!filling_)
            checksClicked_ = true;
    });
    // First load of the data; event() re-runs FormActivate only after a deactivation, so this call
    // does the initial fill.
    FormActivate();
}

TAssignJudgeForm::~TAssignJudgeForm()
{
    // Clears the Dummy filter and closes that table even if the window was never deactivated.
    FormDeactivate();
}

QWidget* TAssignJudgeForm::buildButtons()
{
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    for (const Action& action : kActions) {
        QPushButton* button = makeButton(action.caption, action.objectName, panel);
        connect(button, &QPushButton::clicked, this, action.handler);
        row->addWidget(button);
    }
    // Close rejects the dialog, the same as File > Exit.
    QPushButton* close = makeButton("Close", "CloseButton", panel);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(close);
    row->addStretch(1);
    return panel;
}

QWidget* TAssignJudgeForm::buildJudgeColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QStringLiteral("Assigned Judges  "), column);
    judges_ = new QListWidget(column);
    judges_->setObjectName(QStringLiteral("JudgeList"));
    // Judges are shown in alphabetical order whatever order assignedJudges returns, so fillJudges'
    // setCurrentRow(0) picks the first name alphabetically.
    judges_->setSortingEnabled(true);
    judges_->setAccessibleName(QStringLiteral("Assigned Judges"));
    layout->addWidget(caption);
    layout->addWidget(judges_, 1);

    // The choice panel's visibility is the "choosing" state that updateButtons reads; it stays
    // hidden until showChoice.
    choicePanel_ = new QWidget(column);
    auto* choice = new QVBoxLayout(choicePanel_);
    choice->setContentsMargins(0, 0, 0, 0);
    auto* choiceCaption = new QLabel(QStringLiteral("Select the New Judge"), choicePanel_);
    choice_ = new QComboBox(choicePanel_);
    choice_->setObjectName(QStringLiteral("JudgeChoice"));
    choiceCaption->setBuddy(choice_);
    auto* note = new QLabel(
        QStringLiteral("If your Judge is not in the list, Close this window and enter their info "
                       "in the Judges Database first, so that you can enter their QRB Judge #"),
        choicePanel_);
    note->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    okay_ = makeButton("Okay", "OkayButton", choicePanel_);
    cancelChoice_ = makeButton("Cancel", "CancelJudgeButton", choicePanel_);
    buttons->addWidget(okay_);
    buttons->addWidget(cancelChoice_);
    buttons->addStretch(1);
    choice->addWidget(choiceCaption);
    choice->addWidget(choice_);
    choice->addLayout(buttons);
    choice->addWidget(note);
    layout->addWidget(choicePanel_);
    choicePanel_->hide();

    // activated fires only on a user pick, not on the setCurrentIndex(-1) in showChoice, so Okay
    // and Cancel appear only after a judge has actually been chosen.
    connect(choice_, &QComboBox::activated, this, &TAssignJudgeForm::JudgeChosen);
    connect(okay_, &QPushButton::clicked, this, &TAssignJudgeForm::OkayClick);
    connect(cancelChoice_, &QPushButton::clicked, this, &TAssignJudgeForm::CancelJudgeClick);
    return column;
}

QWidget* TAssignJudgeForm::buildClassBox()
{
    classBox_ = new QGroupBox(QStringLiteral("Class Assignments for Highlighted Judge"), this);
    auto* layout = new QVBoxLayout(classBox_);
    classes_ = new QListWidget(classBox_);
    classes_->setObjectName(QStringLiteral("ClassList"));
    classes_->setAccessibleName(QStringLiteral("Classes of the Highlighted Judge"));
    checks_ = new QListWidget(classBox_);
    checks_->setObjectName(QStringLiteral("ClassCheckList"));
    checks_->setAccessibleName(QStringLiteral("Classes to Check"));
    layout->addWidget(classes_, 1);
    layout->addWidget(checks_, 1);
    auto* buttons = new QHBoxLayout;
    const Action actions[] = {
        {"Select All Classes", "SelectAllButton", &TAssignJudgeForm::SelectAllClick},
        {"Save", "SaveButton", &TAssignJudgeForm::SaveClick},
        {"Cancel", "CancelClassesButton", &TAssignJudgeForm::CancelClassesClick},
    };
    for (const Action& action : actions) {
        QPushButton* button = makeButton(action.caption, action.objectName, classBox_);
        connect(button, &QPushButton::clicked, this, action.handler);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The check list's visibility is the "checking" state that updateButtons reads; the class list
    // shows first.
    checks_->hide();
    return classBox_;
}

QPushButton* TAssignJudgeForm::button(const char* objectName) const
{
    // findChild searches all descendants, so it finds buttons placed inside the button panel, the
    // choice panel and the class box.
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

bool TAssignJudgeForm::event(QEvent* event)
{
    // A WindowDeactivate while a popup is open is ignored. Opening the judge drop-down would
    // otherwise count as leaving the window, and the reload on return would run showDayTrial,
    // which hides the choice panel.
    if (event->type() == QEvent::WindowActivate && deactivated_)
        FormActivate();
    else if (event->type() == QEvent::WindowDeactivate &&
             QApplication::activePopupWidget() == nullptr)
        FormDeactivate();  // the drop-down's list is part of this window
    return QDialog::event(event);
}

void TAssignJudgeForm::FormActivate()
{
    deactivated_ = false;
    // Coming back from a message or another window keeps the day, trial and judge the secretary
    // is on; the window starts on the first day and trial.
    int dayIndex = std::max(0, dayTabs_->currentIndex());
    // currentIndex is -1 when a tab bar is empty, so both indexes are raised to 0.
    int trialIndex = std::max(0, trialTabs_->currentIndex());
    // Read before the reload, because showDayTrial refills the judge list and drops the highlight.
    const std::string judge = highlightedJudge();
    dmod_.openShowJudges(show_);
    dmod_.ShwJudges.SetOrderToTag("JUDGE");
    // This runs before showDayTrial, which lists candidateClasses for the chosen pair.
    buildCandidateClasses(dmod_, show_);
    buildTabs();
    // The number of days can shrink between activations; for example, if the window was on index 2
    // and now only 2 days exist, it goes back to the first day.
    if (dayIndex >= static_cast<int>(days_.size()))
        dayIndex = 0;
    // With no days, showDayTrial gets index 0 but leaves day_ and trial_ at 0, which disables Add
    // Judge.
    if (days_.empty() ||
        trialIndex >= static_cast<int>(days_[static_cast<std::size_t>(dayIndex)].trials.size()))
        trialIndex = 0;
    showDayTrial(dayIndex, trialIndex);
    // Re-highlights the judge the user was on. If that name is no longer assigned, fillJudges
    // leaves row 0 current.
    if (!judge.empty())
        fillJudges(judge);
}

void TAssignJudgeForm::FormDeactivate()
{
    deactivated_ = true;
    dmod_.Dummy.SetFilterTo("");
    dmod_.Dummy.Close();
}

void TAssignJudgeForm::buildTabs()
{
    days_ = assignmentDays(dmod_, show_);
    // Blocked so that removing and adding tabs does not call DayTabChanged for each change;
    // FormActivate calls showDayTrial explicitly afterwards.
    QSignalBlocker blockDays(dayTabs_);
    while (dayTabs_->count() > 0)
        dayTabs_->removeTab(0);
    for (const AssignmentDay& day : days_)
        dayTabs_->addTab(QStringLiteral("Day %1").arg(day.day));
}

void TAssignJudgeForm::showDayTrial(int dayIndex, int trialIndex)
{
    // Switching day or trial closes the choice panel and the check list, so any unsaved check-off
    // or pending choice is dropped.
    hideChoice();
    showCheckList(false);
    // day_ and trial_ stay 0 when an index is out of range; the other methods treat a zero trial_
    // as "no trial selected".
    day_ = 0;
    trial_ = 0;
    {
        // Blocks DayTabChanged and TrialTabChanged from re-entering this method while the tabs are
        // rebuilt.
        QSignalBlocker blockDays(dayTabs_);
        QSignalBlocker blockTrials(trialTabs_);
        dayTabs_->setCurrentIndex(dayIndex);
        while (trialTabs_->count() > 0)
            trialTabs_->removeTab(0);
        if (dayIndex >= 0 && dayIndex < static_cast<int>(days_.size())) {
            const AssignmentDay& day = days_[static_cast<std::size_t>(dayIndex)];
            // Stored as a digit character; for example, day 2 becomes '2'.
            day_ = static_cast<char>('0' + day.day);
            date_->setText(toQString(day.date));
            for (int trial : day.trials)
                trialTabs_->addTab(QStringLiteral("Trial # %1").arg(trial));
            if (trialIndex >= 0 && trialIndex < static_cast<int>(day.trials.size())) {
                trialTabs_->setCurrentIndex(trialIndex);
                // The trial digit comes from the day's list of trials, not from the tab index; for
                // example, trials {1, 3} at index 1 give '3'.
                trial_ = static_cast<char>('0' + day.trials[static_cast<std::size_t>(trialIndex)]);
            }
        }
    }
    // Setting check states emits itemChanged; filling_ keeps that from setting checksClicked_.
    filling_ = true;
    checks_->clear();
    if (trial_ != 0) {
        for (const CandidateClass& candidate : candidateClasses(dmod_, day_, trial_)) {
            auto* item = new QListWidgetItem(toQString(rightTrimmed(candidate.text)), checks_);
            // The record number is what SaveClick passes to saveClasses; the shown text is used
            // only for display and for matching in AddClassesClick.
            item->setData(Qt::UserRole, candidate.recNo);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    filling_ = false;
    fillJudges({});
}

void TAssignJudgeForm::fillJudges(const std::string& highlighted)
{
    // Suppresses the currentRowChanged handler while rows are cleared, added and selected;
    // showClasses then runs once at the end.
    filling_ = true;
    judges_->clear();
    std::vector<std::string> names;
    if (trial_ != 0)
        names = assignedJudges(dmod_, day_, trial_);
    for (const std::string& name : names)
        judges_->addItem(toQString(name));
    if (names.empty())
        judges_->addItem(kNoneAssigned);
    // Row 0 is selected first, so a highlight that is empty or not found still leaves a current
    // row.
    judges_->setCurrentRow(0);
    const QList<QListWidgetItem*> found =
        judges_->findItems(toQString(highlighted), Qt::MatchExactly);
    if (!highlighted.empty() && !found.isEmpty())
        judges_->setCurrentItem(found.front());
    filling_ = false;
    showClasses();
}

std::string TAssignJudgeForm::highlightedJudge() const
{
    QListWidgetItem* item = judges_->currentItem();
    // An empty result means "no judge". Callers use it both to refuse actions and to disable
    // buttons.
    if (item == nullptr || item->text() == kNoneAssigned)
        return {};
    return fromQString(item->text());
}

void TAssignJudgeForm::showClasses()
{
    classes_->clear();
    std::string judge = highlightedJudge();
    std::vector<std::string> classes;
    if (!judge.empty())
        classes = classesOfJudge(dmod_, day_, trial_, judge);
    for (const std::string& text : classes)
        classes_->addItem(toQString(text));
    if (classes.empty())
        classes_->addItem(kNoneAssigned);
    // The highlighted judge may have changed, and the Replace, Add/Change Classes and Delete
    // buttons depend on it.
    updateButtons();
}

void TAssignJudgeForm::showCheckList(bool shown)
{
    classes_->setVisible(!shown);
    checks_->setVisible(shown);
    classBox_->setTitle(shown ? QStringLiteral("Check-off Classes for Highlighted Judge")
                              : QStringLiteral("Class Assignments for Highlighted Judge"));
    updateButtons();
}

void TAssignJudgeForm::updateButtons()
{
    // isHidden reflects an explicit hide even before the window is shown, so these states are
    // right during construction.
    bool checking = !checks_->isHidden();
    bool choosing = !choicePanel_->isHidden();
    bool judge = !highlightedJudge().empty();
    // The entries are, in kActions order: Add Judge needs a trial and no check-off in progress;
    // Replace needs a judge and no check-off; Add/Change Classes needs a judge and no choice in
    // progress; Delete needs a judge and neither. For example, while choosing with a judge
    // highlighted, only Add and Replace are enabled.
    const bool enabled[] = {trial_ != 0 && !checking, judge && !checking, judge && !choosing,
                            judge && !checking && !choosing};
    const char* names[] = {"AddJudgeButton", "ReplaceJudgeButton", "AddClassesButton",
                           "DeleteJudgeButton"};
    for (std::size_t index = 0; index < taskActions_.size(); ++index) {
        taskActions_[index]->setEnabled(enabled[index]);
        button(names[index])->setEnabled(enabled[index]);
    }
    for (const char* name : {"SelectAllButton", "SaveButton", "CancelClassesButton"})
        button(name)->setEnabled(checking);
    // The judge list is locked during a check-off so the judge whose classes are being ticked
    // cannot change before Save.
    judges_->setEnabled(!checking);
}

void TAssignJudgeForm::tell(const Notes& notes)
{
    for (const Message& note : notes)
        showMessage(note);
}

void TAssignJudgeForm::showChoice(bool replacing)
{
    replacing_ = replacing;
    choice_->clear();
    // The combo box offers every judge from judgeNames, not only those already assigned to this
    // pair.
    for (const std::string& name : judgeNames(dmod_))
        choice_->addItem(toQString(name));
    // No item is selected, so OkayClick sees empty text unless the user picks a name.
    choice_->setCurrentIndex(-1);
    // Okay and Cancel stay hidden until JudgeChosen.
    okay_->hide();
    cancelChoice_->hide();
    choicePanel_->show();
    choice_->setFocus();
    updateButtons();
}

void TAssignJudgeForm::hideChoice()
{
    choicePanel_->hide();
    updateButtons();
}

void TAssignJudgeForm::AddJudgeClick()
{
    // Repeats the Add Judge enable rule, so a direct call without a trial does nothing.
    if (trial_ != 0)
        showChoice(false);
}

void TAssignJudgeForm::ReplaceJudgeClick()
{
    if (!highlightedJudge().empty())
        showChoice(true);
}

void TAssignJudgeForm::JudgeChosen()
{
    okay_->show();
    cancelChoice_->show();
}

void TAssignJudgeForm::OkayClick()
{
    // The name is right-trimmed before use. An empty name keeps the panel open and only shows a
    // message.
    std::string name = rightTrimmed(fromQString(choice_->currentText()));
    if (name.empty()) {
        showMessage(kNoJudgeChosenMessage);
        return;
    }
    hideChoice();
    if (replacing_) {
        // The old name is read before fillJudges replaces the highlight. If no judge is
        // highlighted, the panel is already hidden and nothing is changed.
        std::string old = highlightedJudge();
        if (old.empty())
            return;
        tell(replaceJudge(dmod_, day_, trial_, old, name));
    } else {
        // Adding needs show_ as well as the day and trial; replacing works on the existing entry
        // for the pair.
        tell(addJudge(dmod_, show_, day_, trial_, name));
    }
    // Refilling with the new name highlights it and shows its classes.
    fillJudges(name);
}

void TAssignJudgeForm::CancelJudgeClick()
{
    hideChoice();
}

void TAssignJudgeForm::AddClassesClick()
{
    std::string judge = highlightedJudge();
    if (judge.empty())
        return;
    hideChoice();
    // Both sides are right-trimmed before comparing, so "Novice A  " stored for the judge matches
    // the check list's "Novice A".
    std::vector<std::string> own = classesOfJudge(dmod_, day_, trial_, judge);
    for (std::string& text : own)
        text = rightTrimmed(text);
    filling_ = true;
    for (int row = 0; row < checks_->count(); ++row) {
        QListWidgetItem* item = checks_->item(row);
        std::string text = rightTrimmed(fromQString(item->text()));
        bool assigned = std::find(own.begin(), own.end(), text) != own.end();
        item->setCheckState(assigned ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
    // Reset after pre-ticking, so opening the check list and saving without a user change writes
    // nothing.
    checksClicked_ = false;
    showCheckList(true);
}

void TAssignJudgeForm::SelectAllClick()
{
    filling_ = true;
    for (int row = 0; row < checks_->count(); ++row)
        checks_->item(row)->setCheckState(Qt::Checked);
    filling_ = false;
    // Counts as a change even if every box was already ticked.
    checksClicked_ = true;
}

void TAssignJudgeForm::SaveClick()
{
    std::string judge = highlightedJudge();
    if (checksClicked_ && !judge.empty()) {
        // Collects the record numbers of every ticked row, so saveClasses receives the judge's
        // full class set for this day and trial.
        std::vector<uint32_t> checked;
        for (int row = 0; row < checks_->count(); ++row) {
            QListWidgetItem* item = checks_->item(row);
            if (item->checkState() == Qt::Checked)
                checked.push_back(item->data(Qt::UserRole).toUInt());
        }
        tell(saveClasses(dmod_, show_, day_, trial_, judge, checked));
    }
    checksClicked_ = false;
    showCheckList(false);
    // The class list is reloaded whether or not anything was saved.
    showClasses();
}

void TAssignJudgeForm::CancelClassesClick()
{
    checksClicked_ = false;
    // Unsaved ticks stay in the hidden check list, but AddClassesClick re-ticks them from the
    // stored classes the next time it opens.
    showCheckList(false);
}

void TAssignJudgeForm::DeleteJudgeClick()
{
    std::string judge = highlightedJudge();
    if (judge.empty())
        return;
    // Only the 'O' answer to the question goes ahead; deleteJudge returns no notes to show.
    if (showMessage(kDeleteJudgeQuestion) != 'O')
        return;
    deleteJudge(dmod_, day_, trial_, judge);
    fillJudges({});
}

void TAssignJudgeForm::DayTabChanged(int index)
{
    // A new day always starts on its first trial.
    showDayTrial(index, 0);
}

void TAssignJudgeForm::TrialTabChanged(int index)
{
    // A trial change keeps the current day.
    showDayTrial(dayTabs_->currentIndex(), index);
}

}  // namespace vardel
