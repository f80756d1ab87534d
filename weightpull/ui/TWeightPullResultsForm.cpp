/*
 * Takes weight pull results one class at a time for one show day, in a grid bound to the results
 * table. Choosing a day tab refills the class box from per-day class lists that are built once at
 * construction. A day with a missing body weight is refused, and its class box is disabled. After
 * a class is picked, LoadEntriesClick asks loadClass to fill the table for that class. It then
 * binds and shows the grid, attaches postPull as the table's BeforePost, and sets loaded_, which
 * enables the navigator, the buttons and the task menu. Any change of day or class, and the
 * closing of the dialog, run unloadClass: it posts the pending row, detaches the rule, clears the
 * filter and hides the grid. The destructor restores the deleted-record setting and closes the
 * table.
 */
#include "TWeightPullResultsForm.h"

#include "WeightPullWindowParts.h"

#include "NamedControls.h"
#include "TWpRibbonLabelsForm.h"

#include "AnsiText.h"
#include "ClassText.h"
#include "DataSource.h"
#include "DbNavigator.h"
#include "Dialogs.h"
#include "ProgramSettings.h"
#include "PullPosting.h"
#include "RecordSearch.h"
#include "TableModel.h"
#include "Tdmod.h"
#include "TextRules.h"
#include "TypedGrid.h"
#include "WeightInput.h"
#include "WeightPullDays.h"
#include "WeightPullPlacings.h"
#include "WeightPullReports.h"
#include "WindowPlaceKeeper.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace vardel {

namespace {

// Shown when loadClass fails without a message of its own.
constexpr const char* kNoEntries = "No Entries for this class";

// The two help texts shown in the help panel, before and after a class is loaded. Each has five
// lines, which matches the panel's fixed height of five lines.
const std::vector<const char*> kHelpBeforeLoad = {
    "Results are entered by the Selected Class.",
    "First Select the Day. Now Select the Class from the drop-down list.  Then Click LOAD ENTRIES",
    "Then input the MOST WEIGHT PULLED and TIME per dog in the grid.", "",
    "The program will then calculate the Weight Pulled Per Body Weight."};
const std::vector<const char*> kHelpAfterLoad = {
    "In the  WT PULLED  column  -    Enter the Actual WEIGHT PULLED      1490",
    "       or an  e or E     for  EXCUSED                              or an  f or F     for  "
    "FOUL    ",
    "       or an  h or H     for  HANDLER WITHDREW           or a   d  or D    for  DISQUALIFIED",
    "       or a   r or R     for  ERROR",
    "In the RUNTIME column -  Enter the Actual TIME in seconds  65.23  (use PERIODS not Colons)"};

struct ResultsOrder {
    const char* caption;
    const char* objectName;
    const char* tag;
    const char* label;  // empty: the panel keeps its text
};

// Index 3, Placings, has an empty label. FindClick refuses that order, and OrderClick leaves the
// status panel as it was when it is chosen. Index 0 matches the panel's starting text and the
// reset done in LoadEntriesClick.
constexpr ResultsOrder kOrders[] = {{"Owner's Last Name", "LastName1", "NAME", "Last Name"},
                                    {"Call Name by Class", "CallName1", "CALLNAM", "Call Name"},
                                    {"QRB # by Class", "RegNum1", "REG", "QRB #"},
                                    {"Placings (Most Wt/Body Wt)", "Placings1", "MBODY", ""}};

// Kept while the program runs, apart from the other windows' search texts.
std::string& rememberedSearch()
{
    // A static in this file's anonymous namespace, so it is separate from the search text of the
    // body weight window.
    static std::string text;
    return text;
}

// A status letter in "Wt Pulled" needs no time: leaving the call name ends the row.
bool endsWithoutPull(const std::string& pulled)
{
    // Only the first letter of the trimmed, upper-cased text counts. For example, " e " gives "E",
    // which ends the row, while "1490" starts with a digit and does not. Empty text also does not
    // end the row.
    const std::string text = upperCased(trimmed(pulled));
    return !text.empty() && std::string("ADEFH").find(text.front()) != std::string::npos;
}

}  // namespace

TWeightPullResultsForm::TWeightPullResultsForm(Tdmod& dmod, QWidget* parent)
    : QDialog(parent), dmod_(dmod)
{
    setObjectName(QStringLiteral("TWeightPullResultsForm"));
    setWindowTitle(QStringLiteral("Input Weight Pull Results"));
    resize(900, 640);
    buildControls();
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(),
                          "TWeightPullResultsForm");

    // Opened after the controls exist; the data source was built on the results table member while
    // it was still closed.
    dmod_.openWpResults(dmod_.currentShowNumber);
    TTzDbf& results = dmod_.WpResults;
    // The earlier setting is kept so the destructor can put it back after this window has hidden
    // deleted rows.
    hiddenDeletedBefore_ = results.HideDeletedRecs();
    results.SetHideDeletedRecs(true);
    results.SetFilterTo("");
    // Classes for days 1 and 2 are computed once from the entry table. DayChosen indexes them by
    // day_ - 1, so each day tab must be day 1 or day 2.
    classes_[0] = dayClasses(dmod_.TzDbf1, 1);
    classes_[1] = dayClasses(dmod_.TzDbf1, 2);
    setHelp(kHelpBeforeLoad);
    days_ = weightPullDayTabs(dmod_);
    {
        const QSignalBlocker quiet(dayTabs_);
        for (const DayTab& tab : days_)
            dayTabs_->addTab(toQString(tab.text));
    }
    dayTabs_->setCurrentIndex(0);
    // The refusal of a day without every body weight waits until the window shows.
    QTimer::singleShot(0, this, [this] { DayChosen(dayTabs_->currentIndex()); });
    // loaded_ is still false here, so this disables every class-level control and the task menu.
    updateControls();
}

TWeightPullResultsForm::~TWeightPullResultsForm()
{
    detachRule();
    TTzDbf& results = dmod_.WpResults;
    // Unlike the highs window, this one closes the results table when it is destroyed, after
    // clearing the filter and restoring the hidden-deleted setting.
    if (results.Active()) {
        results.SetFilterTo("");
        results.SetHideDeletedRecs(hiddenDeletedBefore_);
        results.Close();
    }
}

void TWeightPullResultsForm::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    buildMenus();

    dayTabs_ = addDayTabs(*layout, this);
    connect(dayTabs_, &QTabBar::currentChanged, this, &TWeightPullResultsForm::DayChosen);

    auto* classRow = new QHBoxLayout;
    auto* classCaption =
        new QLabel(QStringLiteral("Select Class then press LOAD ENTRIES button"), this);
    classBox_ = new QComboBox(this);
    classBox_->setObjectName(QStringLiteral("ClassBox"));
    classBox_->setMinimumContentsLength(16);
    classCaption->setBuddy(classBox_);
    // QComboBox::activated fires only when the user picks an item, so setting the index from code
    // (as DayChosen and ClassChange do) does not re-enter ClassChange.
    connect(classBox_, &QComboBox::activated, this, &TWeightPullResultsForm::ClassChange);
    QPushButton* load = makeButton("&Load Entries", "LoadButton", this);
    load->setToolTip(QStringLiteral("Load Entries for the Selected Class"));
    // Load stays disabled until a class is picked in the box.
    load->setEnabled(false);
    connect(load, &QPushButton::clicked, this, &TWeightPullResultsForm::LoadEntriesClick);
    classRow->addWidget(classCaption);
    classRow->addWidget(classBox_);
    classRow->addWidget(load);
    classRow->addStretch(1);
    layout->addLayout(classRow);

    source_ = new DataSource(&dmod_.WpResults, this);
    addDogHeader(*layout, this, source_);

    auto* buttons = new QHBoxLayout;
    navigator_ = makeNavigator(this, source_);
    buttons->addWidget(navigator_);
    QPushButton* find = makeButton("&Find by Index", "FindButton", this);
    connect(find, &QPushButton::clicked, this, &TWeightPullResultsForm::FindClick);
    QPushButton* print = makeButton("&Print Results", "PrintButton", this);
    connect(print, &QPushButton::clicked, this, &TWeightPullResultsForm::PrintResultsClick);
    QPushButton* calculate = makeButton("Calculate Placings", "CalculateButton", this);
    calculate->setToolTip(QStringLiteral("Calculate the Placings for this class"));
    connect(calculate, &QPushButton::clicked, this,
            &TWeightPullResultsForm::CalculatePlacingsClick);
    QPushButton* ribbons = makeButton("&Ribbon Labels", "RibbonButton", this);
    connect(ribbons, &QPushButton::clicked, this, &TWeightPullResultsForm::RibbonLabelsClick);
    QPushButton* close = makeButton("&Close", "CloseButton", this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* button : {find, print, calculate, ribbons, close})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // These controls, plus classActions_, are enabled only while a class is loaded; see
    // updateControls.
    classControls_ = {navigator_, find, print, calculate, ribbons};

    help_ = new QPlainTextEdit(this);
    help_->setObjectName(QStringLiteral("HelpPanel"));
    help_->setAccessibleName(QStringLiteral("Help"));
    help_->setReadOnly(true);
    help_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The height holds five lines of text plus 14 pixels, the length of each help text.
    help_->setFixedHeight(help_->fontMetrics().lineSpacing() * 5 + 14);
    layout->addWidget(help_);

    grid_ = new TypedGrid(this);
    // The table's move to another row posts the row left.
    grid_->setRowChangeLeavesField(false);
    grid_->setObjectName(QStringLiteral("ResultsGrid"));
    grid_->setAccessibleName(QStringLiteral("Results"));
    // A row is typed from the call name through the run time.
    grid_->setRowFields("callname", "runtime");
    grid_->setCellCheck(
        [this](const std::string& field, const QString& text) { return checkTyped(field, text); });
    connect(grid_, &TypedGrid::fieldLeft, this, &TWeightPullResultsForm::onFieldLeft);
    connect(grid_, &TypedGrid::fieldEntered, this, &TWeightPullResultsForm::onFieldEntered);
    // Hidden until a class loads, so nothing can be typed before the pull rule is attached.
    grid_->hide();
    layout->addWidget(grid_, 1);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    orderPanel_ = new QLabel(QStringLiteral("Current Index = Last Name"), status);
    orderPanel_->setObjectName(QStringLiteral("OrderPanel"));
    status->addWidget(orderPanel_, 1);
    layout->addWidget(status);
}

void TWeightPullResultsForm::buildMenus()
{
    auto* menus = new QMenuBar(this);
    // layout() is the QVBoxLayout that buildControls creates before it calls this method.
    static_cast<QBoxLayout*>(layout())->setMenuBar(menus);
    QMenu* file = menus->addMenu(QStringLiteral("&File"));
    connect(menuItem(*file, "Exit", "Exit1"), &QAction::triggered, this, &QDialog::reject);

    std::vector<NamedChoice> orders;
    for (const ResultsOrder& order : kOrders)
        orders.push_back({order.caption, order.objectName});
    orderActions_ = choiceItems(*menus->addMenu(QStringLiteral("&Index")), orders,
                                [this](int order) { OrderClick(order); });
    // Starts as a copy of the Index actions, and the three task items are appended below.
    // updateControls then enables all of them together.
    classActions_ = orderActions_;

    tasksMenu_ = menus->addMenu(QStringLiteral("&Tasks"));
    QAction* calculate =
        menuItem(*tasksMenu_, "Calculate Placings By Most Wt Per Body Wt", "CalculatePlacings1");
    connect(calculate, &QAction::triggered, this, &TWeightPullResultsForm::CalculatePlacingsClick);
    QAction* ribbons = menuItem(*tasksMenu_, "Print Ribbon Labels", "PrintRibbonLabels1");
    connect(ribbons, &QAction::triggered, this, &TWeightPullResultsForm::RibbonLabelsClick);
    QAction* remove = menuItem(*tasksMenu_, "Delete Highlighted Record", "DeleteHighlighted1");
    connect(remove, &QAction::triggered, this, &TWeightPullResultsForm::DeleteHighlightedClick);
    classActions_.insert(classActions_.end(), {calculate, ribbons, remove});
}

QString TWeightPullResultsForm::statusText() const
{
    return orderPanel_->text();
}

QStringList TWeightPullResultsForm::helpLines() const
{
    return help_->toPlainText().split(QLatin1Char('\n'));
}

QPushButton* TWeightPullResultsForm::button(const char* objectName) const
{
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

QAction* TWeightPullResultsForm::action(const char* objectName) const
{
    return findChild<QAction*>(QString::fromLatin1(objectName));
}

void TWeightPullResultsForm::setHelp(const std::vector<const char*>& lines)
{
    QStringList text;
    for (const char* line : lines)
        text << QString::fromLatin1(line);
    help_->setPlainText(text.join(QLatin1Char('\n')));
}

std::string TWeightPullResultsForm::classText() const
{
    // Empty when no class is selected (index -1).
    return fromQString(classBox_->currentText());
}

void TWeightPullResultsForm::updateControls()
{
    for (QWidget* control : classControls_)
        control->setEnabled(loaded_);
    for (QAction* item : classActions_)
        item->setEnabled(loaded_);
    tasksMenu_->setEnabled(loaded_);
}

void TWeightPullResultsForm::settleRow()
{
    grid_->commitEditing();
    TTzDbf& results = dmod_.WpResults;
    // While the rule is attached, Post runs postPull on the row.
    if (results.Active() && results.State() != DataSetState::Browse)
        results.Post();
}

void TWeightPullResultsForm::attachRule()
{
    // The handler is replaced outright; detachRule sets it back to null rather than to any earlier
    // handler.
    dmod_.WpResults.BeforePost = [](TTzDbf& results) {
        // A refused weight never reaches the row (the cell check).
        postPull(results);
    };
    ruleAttached_ = true;
}

void TWeightPullResultsForm::detachRule()
{
    if (ruleAttached_)
        dmod_.WpResults.BeforePost = nullptr;
    ruleAttached_ = false;
}

void TWeightPullResultsForm::unloadClass()
{
    // The pending row is posted while postPull is still attached. Only then is the rule detached
    // and the class filter removed.
    settleRow();
    detachRule();
    if (dmod_.WpResults.Active())
        dmod_.WpResults.SetFilterTo("");
    loaded_ = false;
    grid_->hide();
    setHelp(kHelpBeforeLoad);
    updateControls();
}

void TWeightPullResultsForm::DayChosen(int index)
{
    // Unloading comes first, so the previous class's last row is saved before the class list
    // changes.
    unloadClass();
    if (index < 0 || index >= static_cast<int>(days_.size()))
        return;
    day_ = days_[static_cast<std::size_t>(index)].day;
    // day_ selects classes_[0] or classes_[1]; a day other than 1 or 2 would index outside the
    // array.
    const DayClasses& classes = classes_[day_ - 1];
    classBox_->clear();
    for (const std::string& text : classes.classes)
        classBox_->addItem(toQString(text));
    // Index -1 leaves no class selected, and Load stays disabled until the user picks one.
    classBox_->setCurrentIndex(-1);
    button("LoadButton")->setEnabled(false);
    // A day with a missing body weight disables the class box, explains why, and moves focus to
    // Close.
    classBox_->setEnabled(!classes.missingBodyWeight);
    if (classes.missingBodyWeight) {
        dialogs().messageDialog("", 'H', missingBodyWeightMessage(day_), "");
        button("CloseButton")->setFocus();
    }
}

void TWeightPullResultsForm::ClassChange(int index)
{
    unloadClass();
    classBox_->setCurrentIndex(index);
    // Load is enabled only for a real class, index 0 or more.
    button("LoadButton")->setEnabled(index >= 0);
}

void TWeightPullResultsForm::LoadEntriesClick()
{
    // Unloading first means a second Load starts from scratch for the selected class.
    unloadClass();
    if (classBox_->currentIndex() < 0)
        return;
    // On failure, Load is disabled again until another class is chosen. The message from loadClass
    // is preferred, with kNoEntries as the fallback.
    const LoadOutcome outcome = loadClass(dmod_.TzDbf1, dmod_.WpResults, day_, classText());
    if (!outcome.loaded) {
        dialogs().messageDialog("", 'I', outcome.message.empty() ? kNoEntries : outcome.message,
                                "");
        button("LoadButton")->setEnabled(false);
        return;
    }
    grid_->bind(source_);
    const auto column = [](const char* field, const char* title, bool readOnly) {
        return TableColumn{field, title, 0, Qt::AlignLeft, readOnly};
    };
    // Only CallName, Wt Pulled, Time and Placing can be edited. Wt Per Body is read only because
    // the posting works it out.
    grid_->setColumns({column("reg", "QRB #", true), column("junior", "Junior", true),
                       column("bodywt", "Body Wt", true), column("callname", "CallName", false),
                       column("maxpulled", "Wt Pulled", false), column("runtime", "Time", false),
                       column("wtperbod", "Wt Per Body", true), column("place", "Placing", false)});
    // The menu and panel are reset to the first order, Last Name; no tag is set here.
    order_ = 0;
    orderActions_[0]->setChecked(true);
    orderPanel_->setText(QStringLiteral("Current Index = Last Name"));
    // The rule is attached before the grid is shown, so the first posting already runs postPull.
    attachRule();
    loaded_ = true;
    setHelp(kHelpAfterLoad);
    updateControls();
    grid_->show();
    grid_->setFocus();
    grid_->tableModel()->reload();
    // The cursor starts in the CallName column of the first row, the first field typed.
    if (grid_->model()->rowCount() > 0)
        grid_->setCurrentIndex(grid_->model()->index(0, grid_->columnOf("callname")));
}

void TWeightPullResultsForm::reloadRows()
{
    grid_->tableModel()->reload();
}

void TWeightPullResultsForm::OrderClick(int order)
{
    settleRow();
    // Ignored before a class is loaded or outside 0 to 3, though any pending row is still posted
    // first.
    if (!loaded_ || order < 0 || order >= 4)
        return;
    order_ = order;
    const ResultsOrder& chosen = kOrders[order];
    dmod_.WpResults.SetOrderToTag(chosen.tag);
    dmod_.WpResults.First();
    orderActions_[static_cast<std::size_t>(order)]->setChecked(true);
    // Choosing Placings keeps the earlier text. For example, after Call Name the panel still reads
    // "Current Index = Call Name".
    if (*chosen.label != '\0')
        orderPanel_->setText(QStringLiteral("Current Index = ") +
                             QString::fromLatin1(chosen.label));
    reloadRows();
}

bool TWeightPullResultsForm::checkTyped(const std::string& field, const QString& text)
{
    // A message box taking the focus from the cell editor commits it once more: refused.
    if (checking_)
        return false;
    const std::string typed = fromQString(text);
    // Only Wt Pulled is checked. Blank text and any status word that pullStatusWord recognises are
    // accepted; a number is checked by weightRefusal against kMaxWeightPulled.
    if (field != "maxpulled" || trimmed(typed).empty() || !pullStatusWord(typed).empty())
        return true;
    const std::string refusal = weightRefusal("Weight pulled", typed, kMaxWeightPulled);
    if (refusal.empty())
        return true;
    // checking_ stays set while the message box is open, so the commit caused by the focus change
    // is refused and no second box appears.
    checking_ = true;
    dialogs().messageDialog("", '!', refusal, "");
    checking_ = false;
    return false;
}

void TWeightPullResultsForm::onFieldLeft(const std::string& field)
{
    TTzDbf& results = dmod_.WpResults;
    if (!loaded_ || !results.Active())
        return;
    // Leaving the call name does not post the row unless Wt Pulled already holds a status letter.
    // In that case, for example "E", no time is needed, so the row is posted below.
    if (field == "callname" && !endsWithoutPull(results.GetFieldString("maxpulled"))) {
        // The call name is checked against the dog; the weight pulled is typed next.
        const int row = grid_->currentIndex().row();
        // Deferred until the grid has finished its own move. The jump happens only if the class is
        // still loaded, the cursor is on the same row, and the cursor is not already in Wt Pulled.
        QTimer::singleShot(0, this, [this, row] {
            if (loaded_ && grid_->currentIndex().row() == row &&
                grid_->currentField() != "maxpulled")
                grid_->goToField("maxpulled");
        });
        return;
    }
    if (results.State() != DataSetState::Browse)
        results.Post();
}

void TWeightPullResultsForm::onFieldEntered(const std::string& field, uint32_t recNo)
{
    TTzDbf& results = dmod_.WpResults;
    // Only entering Wt Pulled on a real record (recNo not 0) matters here.
    if (!loaded_ || field != "maxpulled" || recNo == 0)
        return;
    // The table is moved to the grid's record first, so the time is written to the row being
    // typed.
    if (results.RecNo() != recNo)
        results.Go(recNo);
    // A blank time is seeded with "0" once the weight pulled is reached.
    if (trimmed(results.GetFieldString("runtime")).empty())
        results.PutFieldText("runtime", "0");
}

void TWeightPullResultsForm::FindClick()
{
    settleRow();
    if (!loaded_)
        return;
    // Placings (index 3) has no label to search by, so the search is refused.
    if (order_ == 3) {
        dialogs().messageDialog("", 'I', "Can not find by Placings", "");
        return;
    }
    const std::string label = kOrders[order_].label;
    const std::string typed = dialogs().inputBox(
        "Find Record", "Enter " + label + " to find: ", paddedTo(rememberedSearch(), 20));
    const std::string text = upperCased(trimmed(typed));
    if (text.empty())
        return;
    rememberedSearch() = text;
    TTzDbf& results = dmod_.WpResults;
    const uint32_t before = results.RecNo();
    // The search key is the day number followed by the upper-cased text. For example, day 2 and
    // "smith" give "2SMITH".
    if (!results.Find(std::to_string(day_) + text)) {
        // After a failed search, the earlier record is restored only if it is still within 1 and
        // the record count.
        if (before >= 1 && before <= results.RecordCount())
            results.Go(before);
        dialogs().messageDialog("", 'I', couldNotFindText(label, text), "");
    }
    grid_->setFocus();
}

void TWeightPullResultsForm::PrintResultsClick()
{
    settleRow();
    TTzDbf& results = dmod_.WpResults;
    // Nothing is printed before a class is loaded or when the loaded class has no rows.
    if (!loaded_ || results.RecordCount() == 0)
        return;
    // The selected tab is clamped at 0 for the case where no tab is selected; with no days the
    // date is empty.
    const int tab = std::max(dayTabs_->currentIndex(), 0);
    const std::string date =
        days_.empty() ? std::string() : days_[static_cast<std::size_t>(tab)].dateText;
    const ReportDocument document =
        resultsDocument(classText(), resultsLines(results),
                        ProgramSettings(dmod_.folders().root()).clubName(), date);
    dialogs().previewReport(document);
}

void TWeightPullResultsForm::CalculatePlacingsClick()
{
    settleRow();
    if (!loaded_)
        return;
    // Placing writes `place` alone; the pull rule stays out of it.
    detachRule();
    // Placings are computed for the loaded day and class, with the rule detached, and then the
    // rule is reattached.
    calculateWeightPullPlacings(dmod_.WpResults, std::to_string(day_), classText());
    attachRule();
    reloadRows();
}

void TWeightPullResultsForm::DeleteHighlightedClick()
{
    settleRow();
    TTzDbf& results = dmod_.WpResults;
    // Nothing is deleted before a class is loaded or when there is no current row.
    if (!loaded_ || results.Eof())
        return;
    results.Delete();
    // The grid then restarts at the first row, and the reload drops the deleted row from view
    // while deleted records are hidden.
    results.First();
    reloadRows();
}

void TWeightPullResultsForm::RibbonLabelsClick()
{
    settleRow();
    if (!loaded_)
        return;
    // The ribbon label window opens only once a class is loaded.
    openRibbonLabels();
}

void TWeightPullResultsForm::openRibbonLabels()
{
    TWpRibbonLabelsForm labels(dmod_, this);
    runModal(labels);
}

void TWeightPullResultsForm::done(int result)
{
    // unloadClass posts the last row and detaches the rule; the results table itself is closed
    // only by the destructor.
    unloadClass();
    QDialog::done(result);
}

}  // namespace vardel
