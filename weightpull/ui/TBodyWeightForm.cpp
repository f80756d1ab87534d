/*
 * Lets the secretary type each weight pull entry's body weight and section for one show day into a
 * grid bound to the entry table, and prints the day's entry lists and judge's book labels. The
 * constructor hooks the entry table in two ways. A scroll observer keeps the record position panel
 * current. BeforePost is replaced by applyRule, and the earlier handler is kept so it can be put
 * back. Day tabs filter the table to that day's pullers and rebuild the grid's day-specific
 * columns, and the Index menu reorders the table. Every action first calls settleRow, so a
 * half-typed row is posted before the table is moved, refiltered or read for a report. done and
 * the destructor call lift, which undoes both hooks and clears the filter.
 */
#include "TBodyWeightForm.h"

#include "WeightPullWindowParts.h"

#include "NamedControls.h"
#include "TWpJudgeLabsForm1.h"

#include "AnsiText.h"
#include "BodyWeightPosting.h"
#include "DataSource.h"
#include "DbNavigator.h"
#include "DerivedFields.h"
#include "Dialogs.h"
#include "Message.h"
#include "NumberText.h"
#include "ProgramSettings.h"
#include "RecordSearch.h"
#include "Tdmod.h"
#include "TextRules.h"
#include "TypedGrid.h"
#include "WeightInput.h"
#include "WeightPullDays.h"
#include "WindowPlaceKeeper.h"
#include "WorkTableBuilds.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

namespace vardel {

namespace {

// One choice of the Index menu: the menu caption and action object name, the table tag that
// OrderClick sets, and the label used in the status panel and in the Find prompt.
struct EntryOrder {
    const char* caption;
    const char* objectName;
    const char* tag;  // empty: input order
    const char* label;
};

// The row order matches the index OrderClick receives and the order of orderActions_. The
// constructor's OrderClick(4) therefore starts the window in input order.
constexpr EntryOrder kOrders[] = {{"Owner's Last Name", "LastName1", "NAME", "Last Name"},
                                  {"Call Name", "CallName1", "CallName", "Call Name"},
                                  {"Dog's Name", "DogsName1", "DOGNAME", "Dog's Name"},
                                  {"Reg #", "RegNum1", "REGNUM", "QRB #"},
                                  {"Input Order", "InputOrder1", "", "Input Order"}};

// Kept while the program runs, whichever body weight window typed it.
std::string& rememberedSearch()
{
    // A function-local static, so every body weight window shares one remembered text. FindClick
    // puts it in its prompt as the default.
    static std::string text;
    return text;
}

}  // namespace

TBodyWeightForm::TBodyWeightForm(Tdmod& dmod, QWidget* parent) : QDialog(parent), dmod_(dmod)
{
    setObjectName(QStringLiteral("TBodyWeightForm"));
    setWindowTitle(QStringLiteral("Input Body Weight for Weight Pull Entries"));
    resize(610, 454);
    buildControls();
    // The window's place is kept under the key "TBodyWeightForm" in the program settings file.
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), "TBodyWeightForm");

    // The returned id is kept so lift can remove this observer; zero means none is attached.
    scrollObserver_ = dmod_.TzDbf1.AddScrollObserver([this] { refreshPosition(); });
    // The previous handler is saved before it is replaced, so lift can restore it. ruleAttached_
    // makes that restore happen only once.
    previousBeforePost_ = dmod_.TzDbf1.BeforePost;
    dmod_.TzDbf1.BeforePost = [this](TTzDbf&) { applyRule(); };
    ruleAttached_ = true;
    panels_[0]->setText(QStringLiteral("Show # ") +
                        toQString(formatNumber(dmod_.currentShowNumber, 5, 0)));
    days_ = weightPullDayTabs(dmod_);
    {
        // Blocks currentChanged while tabs are added, because the first tab added to an empty
        // QTabBar would fire DayChosen early. DayChosen is called once, explicitly, below.
        const QSignalBlocker quiet(dayTabs_);
        for (const DayTab& tab : days_)
            dayTabs_->addTab(toQString(tab.text));
    }
    dayTabs_->setCurrentIndex(0);
    // setCurrentIndex(0) emits nothing when the index is already 0, so the day is applied here by
    // hand. With no days, DayChosen returns after settling, and day_ stays 1.
    DayChosen(0);
    OrderClick(4);
}

TBodyWeightForm::~TBodyWeightForm()
{
    lift();
}

void TBodyWeightForm::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    buildMenus(*this);

    dayTabs_ = addDayTabs(*layout, this);
    connect(dayTabs_, &QTabBar::currentChanged, this, &TBodyWeightForm::DayChosen);

    // This one data source feeds the dog header, the navigator and the grid, so all three follow
    // the same current row.
    source_ = new DataSource(&dmod_.TzDbf1, this);
    header_ = addDogHeader(*layout, this, source_);

    auto* buttons = new QHBoxLayout;
    navigator_ = makeNavigator(this, source_);
    buttons->addWidget(navigator_);
    QPushButton* find = makeButton("&Find by Index", "FindButton", this);
    connect(find, &QPushButton::clicked, this, &TBodyWeightForm::FindClick);
    QPushButton* owners = makeButton("List by &Owners", "ListByOwnersButton", this);
    connect(owners, &QPushButton::clicked, this, &TBodyWeightForm::ListByOwnersClick);
    QPushButton* classes = makeButton("List by &Weight Class", "ListByClassButton", this);
    connect(classes, &QPushButton::clicked, this, &TBodyWeightForm::ListByWeightClassClick);
    QPushButton* close = makeButton("&Close", "CloseButton", this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* button : {find, owners, classes, close})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* instructions = new QLabel(
        QStringLiteral("Input the dog's Body Weight in the grid, then enter the Section - REGULAR "
                       "or GRAND CHAMPION. The Division and actual Weight Class will be "
                       "calculated by the program."),
        this);
    instructions->setWordWrap(true);
    QFont bold = instructions->font();
    bold.setBold(true);
    instructions->setFont(bold);
    layout->addWidget(instructions);
    for (const char* text :
         {"Enter a R, r or 1 for Regular", "Enter a G, g or 2 for Grand Champion"}) {
        auto* line = new QLabel(QString::fromLatin1(text), this);
        line->setFont(bold);
        layout->addWidget(line);
    }

    grid_ = new TypedGrid(this);
    // The table's move to another row posts the row left.
    grid_->setRowChangeLeavesField(false);
    grid_->setObjectName(QStringLiteral("BodyWeightGrid"));
    grid_->setAccessibleName(QStringLiteral("Weight Pull Entries"));
    grid_->bind(source_);
    // The check decides whether the typed text is accepted. A false return refuses it before it
    // reaches the row.
    grid_->setCellCheck(
        [this](const std::string& field, const QString& text) { return checkTyped(field, text); });
    // Leaving a field posts the row, and finishing a row returns the cursor to the body weight
    // column.
    connect(grid_, &TypedGrid::fieldLeft, this, &TBodyWeightForm::onFieldLeft);
    connect(grid_, &TypedGrid::rowDone, this, &TBodyWeightForm::onRowDone);
    layout->addWidget(grid_, 1);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    // Panels 1 to 3 hold the show number, the record position and the current index. Only the
    // third stretches to fill the remaining width.
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(status);
        panels_[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panels_[i]->setContentsMargins(0, 0, 16, 0);
        status->addWidget(panels_[i], i == 2 ? 1 : 0);
    }
    layout->addWidget(status);
}

void TBodyWeightForm::buildMenus(QWidget& menuHolder)
{
    auto* menus = new QMenuBar(&menuHolder);
    // layout() is the QVBoxLayout that buildControls creates before it calls this method, which is
    // what makes the cast hold.
    static_cast<QBoxLayout*>(layout())->setMenuBar(menus);
    QMenu* file = menus->addMenu(QStringLiteral("&File"));
    connect(menuItem(*file, "Exit", "Exit1"), &QAction::triggered, this, &QDialog::reject);

    std::vector<NamedChoice> orders;
    for (const EntryOrder& order : kOrders)
        orders.push_back({order.caption, order.objectName});
    // choiceItems returns the actions in kOrders order, so OrderClick can check
    // orderActions_[order] directly.
    orderActions_ = choiceItems(*menus->addMenu(QStringLiteral("&Index")), orders,
                                [this](int order) { OrderClick(order); });

    QMenu* reports = menus->addMenu(QStringLiteral("&Reports"));
    connect(menuItem(*reports, "List of Entries by Owner ", "ListByOwner1"), &QAction::triggered,
            this, &TBodyWeightForm::ListByOwnersClick);
    connect(menuItem(*reports, "List of Entries by Weight Class", "ListByClass1"),
            &QAction::triggered, this, &TBodyWeightForm::ListByWeightClassClick);

    QMenu* labels = menus->addMenu(QStringLiteral("&Labels"));
    connect(menuItem(*labels, "Judge Labels By Owner", "JudgeLabelsByOwner1"), &QAction::triggered,
            this, &TBodyWeightForm::JudgeLabelsByOwnerClick);
    connect(menuItem(*labels, "Judge Labels By Weight Class", "JudgeLabelsByClass1"),
            &QAction::triggered, this, &TBodyWeightForm::JudgeLabelsByWeightClassClick);
}

QString TBodyWeightForm::statusText(int panel) const
{
    // panel is 1-based and must be 1, 2 or 3.
    return panels_[panel - 1]->text();
}

QPushButton* TBodyWeightForm::button(const char* objectName) const
{
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

QAction* TBodyWeightForm::action(const char* objectName) const
{
    return findChild<QAction*>(QString::fromLatin1(objectName));
}

QString TBodyWeightForm::headerText(const char* field) const
{
    // Finds a header label by its object name; returns an empty string when none matches.
    for (QLabel* label : header_) {
        if (label->objectName() == QString::fromLatin1(field))
            return label->text();
    }
    return {};
}

void TBodyWeightForm::settleRow()
{
    // The open cell editor is written into the row first. The Post after it then carries the typed
    // text through BeforePost, which is applyRule.
    grid_->commitEditing();
    TTzDbf& entries = dmod_.TzDbf1;
    if (entries.Active() && entries.State() != DataSetState::Browse)
        entries.Post();
}

void TBodyWeightForm::DayChosen(int index)
{
    // Posting happens before day_ changes, because applyRule posts against day_. Otherwise a
    // pending row would be written into the new day's fields.
    settleRow();
    // An out-of-range index, such as -1 from an emptied tab bar, leaves the day and filter as they
    // were.
    if (index < 0 || index >= static_cast<int>(days_.size()))
        return;
    day_ = days_[static_cast<std::size_t>(index)].day;
    TTzDbf& entries = dmod_.TzDbf1;
    entries.SetFilterTo(dayField(day_, "wtpull") + "=.T.");
    entries.First();
    // Narrower than the fields, so the seven columns fit the window's width.
    const auto column = [](std::string field, const char* title, int width, bool readOnly) {
        return TableColumn{std::move(field), title, width, Qt::AlignLeft, readOnly};
    };
    // Only Body Wt and Reg/Ch are editable. Division and weight class are read only because the
    // posting fills them in.
    grid_->setColumns({column("last", "Last", 100, true), column("first", "First", 85, true),
                       column("callname", "Call Name", 85, true),
                       column(dayField(day_, "bodywt"), "Body Wt", 60, false),
                       column(dayField(day_, "wpsec"), "Reg/Ch", 55, false),
                       column(dayField(day_, "wpdiv"), "Div", 35, true),
                       column(dayField(day_, "wpclass"), "WtClass", 75, true)});
    grid_->setRowFields(dayField(day_, "bodywt"), dayField(day_, "wpsec"));
    // Column 3 is Body Wt, the fourth column, so typing can begin on the first row at once.
    if (grid_->model()->rowCount() > 0)
        grid_->setCurrentIndex(grid_->model()->index(0, 3));
    // The secretary types the weights straight away.
    grid_->setFocus();
    refreshPosition();
}

void TBodyWeightForm::OrderClick(int order)
{
    settleRow();
    // Settling still happens for an out-of-range order, which then changes nothing.
    if (order < 0 || order >= 5)
        return;
    const EntryOrder& chosen = kOrders[order];
    // Input order has an empty tag.
    dmod_.TzDbf1.SetOrderToTag(chosen.tag);
    dmod_.TzDbf1.First();
    orderActions_[static_cast<std::size_t>(order)]->setChecked(true);
    orderLabel_ = chosen.label;
    panels_[2]->setText(toQString("Current Index = " + orderLabel_));
    refreshPosition();
}

void TBodyWeightForm::refreshPosition()
{
    TTzDbf& entries = dmod_.TzDbf1;
    if (!entries.Active())
        return;
    const uint32_t count = entries.RecordCount();
    // A table that is both at Bof and at Eof has no rows under its filter, so position 0 is shown
    // instead of a record number.
    const uint32_t recNo = entries.Eof() && entries.Bof() ? 0 : entries.RecNo();
    panels_[1]->setText(toQString(recordPositionText(recNo, count)));
}

void TBodyWeightForm::applyRule()
{
    // A refused weight never reaches the row (the cell check); a blank one changes nothing.
    postBodyWeight(dmod_.TzDbf1, day_);
}

bool TBodyWeightForm::checkTyped(const std::string& field, const QString& text)
{
    // A message box taking the focus from the cell editor commits it once more: refused.
    if (checking_)
        return false;
    // Only the day's body weight column is checked. A blank entry is accepted.
    if (field != dayField(day_, "bodywt") || text.trimmed().isEmpty())
        return true;
    // weightRefusal returns an empty string when the text is an acceptable weight up to
    // kMaxBodyWeight; otherwise it returns the message to show.
    const std::string refusal = weightRefusal("Body weight", fromQString(text), kMaxBodyWeight);
    if (refusal.empty())
        return true;
    // checking_ stays set while the message box is open, so the commit caused by the focus change
    // is refused and does not raise a second box.
    checking_ = true;
    dialogs().messageDialog("", '!', refusal, "");
    checking_ = false;
    return false;
}

void TBodyWeightForm::onFieldLeft(const std::string&)
{
    // Each field is posted as soon as it is left, so applyRule runs and the division and weight
    // class columns update straight away.
    TTzDbf& entries = dmod_.TzDbf1;
    if (entries.Active() && entries.State() != DataSetState::Browse)
        entries.Post();
}

void TBodyWeightForm::onRowDone()
{
    grid_->goToField(dayField(day_, "bodywt"));
}

void TBodyWeightForm::FindClick()
{
    settleRow();
    // The prompt names the current order and is pre-filled with the last search, padded to 20
    // characters.
    const std::string typed = dialogs().inputBox(
        "Find Record", "Enter " + orderLabel_ + " to find: ", paddedTo(rememberedSearch(), 20));
    const std::string text = searchText(typed);
    // An empty result leaves the remembered search unchanged and does not search.
    if (text.empty())
        return;
    rememberedSearch() = text;
    const FindOutcome outcome = findTyped(dmod_.TzDbf1, text, {orderLabel_});
    if (outcome.message)
        showMessage(*outcome.message);
    grid_->setFocus();
}

void TBodyWeightForm::printList(WeightPullList list)
{
    settleRow();
    TTzDbf& entries = dmod_.TzDbf1;
    // The entry table's tag and record are saved here and restored after the label table is built,
    // so the grid returns to where the secretary was.
    const std::string order = entries.CurrentTag();
    const uint32_t record = entries.RecNo();
    buildWeightPullLabels(dmod_, std::to_string(day_), false);
    TTzDbf& labels = dmod_.WpLabs;
    // The label table is ordered for the chosen list: OWNER by owner, WCLASS by weight class.
    labels.SetOrderToTag(list == WeightPullList::ByOwner ? "OWNER" : "WCLASS");
    labels.First();
    // The date comes from the selected tab. The index is clamped at 0 for the case where no tab is
    // selected, and there is an empty date when there are no days.
    const std::string date =
        days_.empty()
            ? std::string()
            : days_[static_cast<std::size_t>(std::max(dayTabs_->currentIndex(), 0))].dateText;
    const ReportDocument document = entryListDocument(
        list, entryListLines(labels), ProgramSettings(dmod_.folders().root()).clubName(), date);
    entries.SetOrderToTag(order);
    entries.Go(record);
    // The preview opens only after the entry table is back at its saved order and record.
    dialogs().previewReport(document);
}

void TBodyWeightForm::ListByOwnersClick()
{
    printList(WeightPullList::ByOwner);
}

void TBodyWeightForm::ListByWeightClassClick()
{
    printList(WeightPullList::ByWeightClass);
}

void TBodyWeightForm::prepareJudgeLabels(const char* order)
{
    settleRow();
    TTzDbf& entries = dmod_.TzDbf1;
    const std::string entryOrder = entries.CurrentTag();
    const uint32_t record = entries.RecNo();
    buildWeightPullLabels(dmod_, std::to_string(day_), false);
    // The entry table is restored before the label table is positioned, so the label window opens
    // at the first label in the chosen order.
    entries.SetOrderToTag(entryOrder);
    entries.Go(record);
    dmod_.WpLabs.SetOrderToTag(order);
    dmod_.WpLabs.First();
}

void TBodyWeightForm::JudgeLabelsByOwnerClick()
{
    prepareJudgeLabels("OWNER");
    openJudgeBookLabels();
}

void TBodyWeightForm::JudgeLabelsByWeightClassClick()
{
    prepareJudgeLabels("WCLASS");
    openJudgeBookLabels();
}

void TBodyWeightForm::openJudgeBookLabels()
{
    TWpJudgeLabelsPrintForm labels(dmod_, this);
    runModal(labels);
}

void TBodyWeightForm::lift()
{
    TTzDbf& entries = dmod_.TzDbf1;
    // Each hook is reset after it is undone, so a second call from the destructor after done does
    // nothing more.
    if (scrollObserver_)
        entries.RemoveObserver(scrollObserver_);
    scrollObserver_ = 0;
    if (ruleAttached_)
        entries.BeforePost = previousBeforePost_;
    ruleAttached_ = false;
    // Clearing the filter leaves every entry visible to whatever uses the table next.
    if (entries.Active())
        entries.SetFilterTo("");
}

void TBodyWeightForm::done(int result)
{
    // The pending row is posted while applyRule is still attached, and only then does lift detach
    // it.
    settleRow();
    lift();
    QDialog::done(result);
}

}  // namespace vardel
