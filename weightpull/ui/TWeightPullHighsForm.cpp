/*
 * Shows one day's weight pull results, read only, ordered either by most weight pulled or by
 * weight pulled per body weight, with the current row spread over captioned boxes. The constructor
 * opens the results table for the current show and attaches a scroll observer that refreshes those
 * boxes and the position panel. It fills the day tabs without triggering DayChosen, then lets
 * OrderChosen(0) apply the first view. DayChosen and OrderChosen both end in showRows, which
 * reapplies the day's filter and the order's tag, goes to the first row and reloads the grid.
 * lift, run from done and the destructor, removes the observer and the filter but leaves the table
 * open.
 */
#include "TWeightPullHighsForm.h"

#include "WeightPullWindowParts.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "NamedControls.h"
#include "ProgramSettings.h"
#include "RecordSearch.h"
#include "TableModel.h"
#include "Tdmod.h"
#include "TextRules.h"
#include "WeightPullDays.h"
#include "WindowPlaceKeeper.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

namespace vardel {

namespace {

// Parallel arrays: index i of the order tabs, of the Index menu and of OrderChosen selects
// kOrders[i], and its caption is kOrderTabs[i].
constexpr HighOrder kOrders[] = {HighOrder::MostPulled, HighOrder::PerBodyWeight};
constexpr const char* kOrderTabs[] = {"Most Wt Pulled", "High Wt Per Body Wt"};

}  // namespace

TWeightPullHighsForm::TWeightPullHighsForm(Tdmod& dmod, QWidget* parent)
    : QDialog(parent), dmod_(dmod)
{
    setObjectName(QStringLiteral("TWeightPullHighsForm"));
    setWindowTitle(QStringLiteral("Weight Pull HIGHS in Trial "));
    resize(900, 620);
    // Opened before the controls are built, so the grid's data source binds to an open table.
    dmod_.openWpResults(dmod_.currentShowNumber);
    buildControls();
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(),
                          "TWeightPullHighsForm");
    // The id is kept for lift; zero means no observer is attached.
    scrollObserver_ = dmod_.WpResults.AddScrollObserver([this] { refreshRecord(); });
    days_ = weightPullDayTabs(dmod_);
    {
        // The blocker also covers setCurrentIndex, so DayChosen never fires here. The first day is
        // copied in by hand, and showRows runs once, from OrderChosen.
        const QSignalBlocker quiet(dayTabs_);
        for (const DayTab& tab : days_)
            dayTabs_->addTab(toQString(tab.text));
        dayTabs_->setCurrentIndex(0);
    }
    // With no days, day_ keeps its default of 1 and the date text stays empty.
    if (!days_.empty()) {
        day_ = days_.front().day;
        dateText_ = days_.front().dateText;
    }
    OrderChosen(0);
}

TWeightPullHighsForm::~TWeightPullHighsForm()
{
    lift();
}

void TWeightPullHighsForm::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);
    orderActions_ = choiceItems(*menus->addMenu(QStringLiteral("&Index")),
                                {{kOrderTabs[0], "MostPulled1"}, {kOrderTabs[1], "PerBodyWeight1"}},
                                [this](int order) { OrderChosen(order); });

    dayTabs_ = addDayTabs(*layout, this);
    connect(dayTabs_, &QTabBar::currentChanged, this, &TWeightPullHighsForm::DayChosen);

    auto* hint = new QLabel(QStringLiteral("Select the DAY and then which HIGH you want.  Then you "
                                           "can record the info on QRB's Weight Pull. Report"),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    orderTabs_ = new QTabBar(this);
    orderTabs_->setObjectName(QStringLiteral("OrderTabs"));
    orderTabs_->setAccessibleName(QStringLiteral("Highs"));
    orderTabs_->setExpanding(false);
    for (const char* caption : kOrderTabs)
        orderTabs_->addTab(QString::fromLatin1(caption));
    connect(orderTabs_, &QTabBar::currentChanged, this, &TWeightPullHighsForm::OrderChosen);
    layout->addWidget(orderTabs_);

    // The current row: three columns of captioned boxes, read only.
    auto* panel = new QGridLayout;
    // Each pair is a caption and the field it shows. The empty field marks the owner box, which
    // refreshRecord fills with first and last name, and which is given the object name
    // "ownername".
    const std::pair<const char*, const char*> captions[] = {
        {"Dog's Name", "dog"}, {"Class", "wclass"},        {"Section", "regch"},
        {"Breed", "breed"},    {"QRB #", "reg"},           {"Handler", "handler"},
        {"Owner's Name", ""},  {"Junior ID#", "juniorid"}, {"Call Name", "callname"}};
    int at = 0;
    for (const auto& [caption, field] : captions) {
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        auto* box = new QLineEdit(this);
        box->setReadOnly(true);
        box->setObjectName(QString::fromLatin1(*field ? field : "ownername"));
        label->setBuddy(box);
        // The boxes fill three columns of caption and box. For example, at = 4 ("QRB #") goes to
        // row 1, grid columns 2 and 3. The nine captions fill rows 0 to 2, which leaves at = 9 for
        // the value box on row 3.
        panel->addWidget(label, at / 3, (at % 3) * 2);
        panel->addWidget(box, at / 3, (at % 3) * 2 + 1);
        fields_.emplace_back(field, box);
        ++at;
    }
    // This caption changes with the order, so fieldText checks it before searching the other
    // labels.
    valueCaption_ = new QLabel(QStringLiteral("Most Wt Pulled"), this);
    value_ = new QLineEdit(this);
    value_->setObjectName(QStringLiteral("HighValue"));
    value_->setReadOnly(true);
    QFont bold = value_->font();
    bold.setBold(true);
    value_->setFont(bold);
    valueCaption_->setBuddy(value_);
    panel->addWidget(valueCaption_, at / 3, 0);
    panel->addWidget(value_, at / 3, 1);
    layout->addLayout(panel);

    source_ = new DataSource(&dmod_.WpResults, this);
    auto* navigation = new QHBoxLayout;
    navigator_ = makeNavigator(this, source_);
    navigation->addWidget(navigator_);
    navigation->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    navigation->addWidget(close);
    layout->addLayout(navigation);

    grid_ = new DbGrid(this);
    grid_->setObjectName(QStringLiteral("HighsGrid"));
    grid_->setAccessibleName(QStringLiteral("Weight Pull Results"));
    grid_->setReadOnly(true);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->bind(source_);
    // Every column is read only, matching the grid's read-only setting.
    const auto column = [](const char* field, const char* title) {
        return TableColumn{field, title, 0, Qt::AlignLeft, true};
    };
    grid_->setColumns({column("callname", "CallName"), column("reg", "QRB#"),
                       column("junior", "Junior"), column("maxpulled", "Wt Pulled"),
                       column("runtime", "Time"), column("wtperbod", "Wt/BodWt"),
                       column("regch", "Reg/GrCH"), column("wclass", "Wt Class"),
                       column("place", "Place"), column("bodywt", "BodyWt")});
    layout->addWidget(grid_, 1);

    auto* juniors = new QLabel(QStringLiteral("If Juniors are entered in the show, just scroll "
                                              "down the grid to find the first X in the JR Column "
                                              "for High Junior Handler"),
                               this);
    juniors->setWordWrap(true);
    layout->addWidget(juniors);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    positionPanel_ = new QLabel(status);
    positionPanel_->setObjectName(QStringLiteral("PositionPanel"));
    positionPanel_->setContentsMargins(0, 0, 16, 0);
    orderPanel_ = new QLabel(status);
    orderPanel_->setObjectName(QStringLiteral("OrderPanel"));
    status->addWidget(positionPanel_);
    status->addWidget(orderPanel_, 1);
    layout->addWidget(status);
}

QAction* TWeightPullHighsForm::action(const char* objectName) const
{
    return findChild<QAction*>(QString::fromLatin1(objectName));
}

QString TWeightPullHighsForm::statusText(int panel) const
{
    // Panel 1 is the position; any other number returns the order panel.
    return panel == 1 ? positionPanel_->text() : orderPanel_->text();
}

QString TWeightPullHighsForm::fieldText(const QString& caption) const
{
    // The value caption is matched first because its text follows the chosen order, for example
    // "Most Wt Pulled".
    if (caption == valueCaption_->text())
        return value_->text();
    for (auto* label : findChildren<QLabel*>()) {
        // Every buddy set in this window is a QLineEdit, which is what the cast relies on. A
        // caption with no matching label returns an empty string.
        if (label->text() == caption && label->buddy())
            return static_cast<QLineEdit*>(label->buddy())->text();
    }
    return {};
}

void TWeightPullHighsForm::DayChosen(int index)
{
    // An out-of-range index leaves the day as it was. Nothing needs posting because nothing here
    // is editable.
    if (index < 0 || index >= static_cast<int>(days_.size()))
        return;
    day_ = days_[static_cast<std::size_t>(index)].day;
    dateText_ = days_[static_cast<std::size_t>(index)].dateText;
    showRows();
}

void TWeightPullHighsForm::OrderChosen(int index)
{
    // Only 0 and 1 exist, one per entry of kOrders.
    if (index < 0 || index > 1)
        return;
    order_ = kOrders[index];
    {
        // Blocked so that moving the tab from the menu does not call OrderChosen a second time
        // through currentChanged.
        const QSignalBlocker quiet(orderTabs_);
        orderTabs_->setCurrentIndex(index);
    }
    orderActions_[static_cast<std::size_t>(index)]->setChecked(true);
    orderPanel_->setText(QStringLiteral("Current Index = ") +
                         QString::fromLatin1(kOrderTabs[index]));
    valueCaption_->setText(QString::fromLatin1(highValueCaption(order_)));
    showRows();
}

// The chosen day's highs in the chosen order, from the first.
void TWeightPullHighsForm::showRows()
{
    TTzDbf& results = dmod_.WpResults;
    // Without an open table, the filter, grid and boxes are left untouched.
    if (!results.Active())
        return;
    // The filter depends on the order as well as the day, so it is rebuilt whenever either one
    // changes.
    results.SetFilterTo(weightPullHighsFilter(std::to_string(day_), order_));
    results.SetOrderToTag(highOrderTag(order_));
    results.First();
    // The grid model is reloaded because the filter and order have changed the rows it holds.
    grid_->tableModel()->reload();
    refreshRecord();
}

void TWeightPullHighsForm::refreshRecord()
{
    TTzDbf& results = dmod_.WpResults;
    if (!results.Active())
        return;
    // There is no current row past the end or when the filtered table is empty. The boxes then
    // clear, and the position shows record 0.
    const bool onRow = !results.Eof() && !(results.Bof() && results.Eof());
    for (auto& [field, box] : fields_) {
        if (!onRow)
            box->clear();
        else if (field.empty())
            box->setText(toQString(rightTrimmed(results.GetFieldString("first")) + " " +
                                   rightTrimmed(results.GetFieldString("last"))));
        else
            box->setText(toQString(rightTrimmed(results.GetFieldString(field))));
    }
    // The highlighted value follows the order: maxpulled for most weight pulled, otherwise
    // wtperbod.
    const char* valueField = order_ == HighOrder::MostPulled ? "maxpulled" : "wtperbod";
    value_->setText(onRow ? toQString(rightTrimmed(results.GetFieldString(valueField)))
                          : QString());
    positionPanel_->setText(
        toQString(recordPositionText(onRow ? results.RecNo() : 0, results.RecordCount())));
}

void TWeightPullHighsForm::lift()
{
    TTzDbf& results = dmod_.WpResults;
    if (scrollObserver_)
        results.RemoveObserver(scrollObserver_);
    scrollObserver_ = 0;
    // The table stays open for the other weight pull windows, all its rows shown.
    if (results.Active())
        results.SetFilterTo("");
}

void TWeightPullHighsForm::done(int result)
{
    // The observer and filter are removed when the dialog finishes; the destructor's lift then
    // finds nothing left to undo.
    lift();
    QDialog::done(result);
}

}  // namespace vardel
