/*
 * Builds the common master window from a MasterSetup: a menu bar with optional File, Index and
 * Tasks menus, a top bar holding the navigator and the setup's buttons, an empty editor panel, and
 * status-bar panels. Derived constructors add their own widgets between this constructor and
 * start(). start() finishes the build and sets started_. The DataSource's recordChanged and
 * stateChanged signals reach onRecordChanged and onStateChanged. These refresh the position panel,
 * the deleted display and the button states, then call the derived hooks, and they do nothing
 * until started_ is set.
 */
#include "TMasterForm.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "DbNavigator.h"
#include "DeletedDisplay.h"
#include "Dialogs.h"
#include "NamedControls.h"
#include "NumberText.h"
#include "ProgramSettings.h"
#include "TableError.h"
#include "Tdmod.h"
#include "TextRules.h"
#include "WindowPlaceKeeper.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>

namespace vardel {

namespace {

// Object names indexed by MasterButtonId, in the same order as the enum.
constexpr std::array<const char*, kMasterButtonCount> kButtonNames{
    "FindButton", "AddButton",    "EditButton",  "DeleteButton",
    "SaveButton", "CancelButton", "CloseButton", "PackButton"};

std::size_t indexOf(MasterButtonId which)
{
    return static_cast<std::size_t>(which);
}

}  // namespace

TMasterForm::TMasterForm(Tdmod& dmod, TTzDbf& table, MasterSetup setup, QWidget* parent)
    : QDialog(parent), dmod_(dmod), table_(table), setup_(std::move(setup))
{
    setObjectName(toQString(setup_.className));
    setWindowTitle(toQString(setup_.caption));
    source_ = new DataSource(&table_, this);
    auto* layout = new QVBoxLayout(this);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    buildMenus();
    layout->addWidget(buildTopBar());
    body_ = new QVBoxLayout;
    editorPanel_ = new QWidget(this);
    editorPanel_->setObjectName(QStringLiteral("EditorPanel"));
    body_->addWidget(editorPanel_);
    layout->addLayout(body_, 1);
    buildStatusBar();
    // The first panel's parent is the status bar, so buildStatusBar must run before this line
    // while panels_ is still empty.
    layout->addWidget(panels_[0]->parentWidget());
    connect(source_, &DataSource::recordChanged, this, &TMasterForm::onRecordChanged);
    connect(source_, &DataSource::stateChanged, this, &TMasterForm::onStateChanged);
}

TMasterForm::~TMasterForm() = default;

void TMasterForm::buildMenus()
{
    if (setup_.fileMenu) {
        QMenu* file = menuBar_->addMenu(QStringLiteral("File"));
        file->addAction(QStringLiteral("Exit"), this, [this] { CloseButtonClick(); })
            ->setObjectName(QStringLiteral("Exit1"));
    }
    if (setup_.orders.empty()) {
        buildTasksMenu();
        return;
    }
    QMenu* index = menuBar_->addMenu(QStringLiteral("Index"));
    index->setObjectName(QStringLiteral("IndexMenu"));
    std::vector<NamedChoice> orders;
    for (const MasterOrder& order : setup_.orders)
        orders.push_back({toQString(order.item), nullptr, toQString(order.hint)});
    // One checkable action is made per order. Choosing one calls selectOrder with its index, which
    // is also its index in orderActions_.
    orderActions_ = choiceItems(*index, orders, [this](int order) { selectOrder(order); });
    buildTasksMenu();
}

void TMasterForm::buildTasksMenu()
{
    // No Tasks menu exists when both item captions are empty; tasksMenu_ then stays null.
    if (setup_.packItem.empty() && setup_.removeAllItem.empty())
        return;
    tasksMenu_ = menuBar_->addMenu(QStringLiteral("Tasks"));
    if (!setup_.packItem.empty())
        tasksMenu_->addAction(toQString(setup_.packItem), this, &TMasterForm::PackClick)
            ->setObjectName(QStringLiteral("PackItem"));
    if (!setup_.removeAllItem.empty())
        tasksMenu_->addAction(toQString(setup_.removeAllItem), this, &TMasterForm::RemoveAllClick)
            ->setObjectName(QStringLiteral("RemoveAllItem"));
}

QWidget* TMasterForm::buildTopBar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    topBar_ = row;
    navigator_ = new DbNavigator(bar);
    navigator_->setObjectName(QStringLiteral("DBNavigator1"));
    navigator_->setVisibleButtons(setup_.navigatorButtons);
    navigator_->setVisible(!setup_.navigatorButtons.empty());
    navigator_->setConfirmDelete(setup_.confirmDelete);
    navigator_->bind(source_);
    row->addWidget(navigator_);
    using Handler = void (TMasterForm::*)();
    const std::array<Handler, kMasterButtonCount> handlers{
        &TMasterForm::FindButtonClick,  &TMasterForm::AddButtonClick,
        &TMasterForm::EditButtonClick,  &TMasterForm::DeleteButtonClick,
        &TMasterForm::SaveButtonClick,  &TMasterForm::CancelButtonClick,
        &TMasterForm::CloseButtonClick, &TMasterForm::PackClick};
    // Only the buttons named in buttonOrder are created, and the others stay null in buttons_.
    // That is why button() can return null and its callers test for it.
    for (MasterButtonId id : setup_.buttonOrder) {
        const std::size_t i = indexOf(id);
        auto* button = new QPushButton(toQString(setup_.buttons[i].caption), bar);
        button->setObjectName(QString::fromLatin1(kButtonNames[i]));
        button->setAutoDefault(false);
        button->setToolTip(toQString(setup_.buttons[i].hint));
        button->setStatusTip(toQString(setup_.buttons[i].hint));
        if (!setup_.buttons[i].accessibleName.empty())
            button->setAccessibleName(toQString(setup_.buttons[i].accessibleName));
        // Close is never made the default, so Enter cannot close the window.
        button->setDefault(id == setup_.defaultButton && id != MasterButtonId::Close);
        // Calling through a pointer to a virtual member dispatches virtually, so a derived
        // window's overrides run.
        connect(button, &QPushButton::clicked, this, [this, run = handlers[i]] { (this->*run)(); });
        row->addWidget(button);
        buttons_[i] = button;
    }
    // The deleted label sits right after the setup's buttons. addTopBarButton inserts in front of
    // it.
    deletedLabel_ = new QLabel(QStringLiteral("  "), bar);
    deletedLabel_->setObjectName(QStringLiteral("DeletedLabel"));
    deletedLabel_->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    row->addWidget(deletedLabel_);
    row->addStretch(1);
    return bar;
}

void TMasterForm::buildStatusBar()
{
    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    auto addPanel = [&](const QString& text, int stretch) {
        auto* panel = new QLabel(text, status);
        panel->setObjectName(QStringLiteral("Panel%1").arg(panels_.size()));
        status->addPermanentWidget(panel, stretch);
        panels_.push_back(panel);
        return panel;
    };
    // Panels take their object names from their position. With a show panel and orders, Panel0
    // holds hints, Panel1 the show, Panel2 the position and Panel3 the order. Without the show
    // panel the order is Panel2.
    addPanel({}, 2);
    if (setup_.showNumberPanel)
        addPanel(QStringLiteral("Show # ") + toQString(formatNumber(dmod_.currentShowNumber, 5, 0)),
                 1);
    positionPanel_ = addPanel(QStringLiteral("Rec #"), 1);
    if (!setup_.orders.empty())
        orderPanel_ = addPanel(QStringLiteral("Current Index ="), 1);
}

void TMasterForm::addTextEditor(QWidget* editor)
{
    textEditors_.append(editor);
}

QPushButton* TMasterForm::addTopBarButton(const QString& caption, const QString& objectName)
{
    auto* button = new QPushButton(caption, deletedLabel_->parentWidget());
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    // Inserting in front of the deleted label puts each new button after the setup's buttons and
    // after any buttons added earlier.
    topBar_->insertWidget(topBar_->indexOf(deletedLabel_), button);
    return button;
}

QLabel* TMasterForm::addStatusPanel(int stretch)
{
    auto* status = qobject_cast<QStatusBar*>(panels_.front()->parentWidget());
    auto* panel = new QLabel(status);
    panel->setObjectName(QStringLiteral("Panel%1").arg(panels_.size()));
    status->addPermanentWidget(panel, stretch);
    panels_.push_back(panel);
    return panel;
}

void TMasterForm::start()
{
    // The deleted display uses the editors registered so far, so addTextEditor calls must come
    // before start(). Likewise only the widgets that exist now get the key filter.
    deletedDisplay_ =
        new DeletedDisplay(deletedLabel_, button(MasterButtonId::Delete), textEditors_, this);
    deletedDisplay_->follow(source_);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    if (setup_.keepsPlace)
        new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(),
                              setup_.className);
    if (setup_.showsDeleted)
        table_.SetHideDeletedRecs(false);
    if (setup_.keepTableOrder)
        markOrder(orderOfTag(setup_.orders, table_.CurrentTag()));
    else if (!setup_.orders.empty())
        selectOrder(0);
    positionAtStart();
    started_ = true;
    // With started_ set, the two handlers run once to fill the panels and button states for the
    // starting record.
    onStateChanged();
    onRecordChanged();
}

void TMasterForm::positionAtStart()
{
    // Only when there are records does start() move from no current record or the end to the first
    // record.
    if (table_.RecordCount() > 0 && (table_.Eof() || table_.RecNo() == 0))
        table_.First();
}

QPushButton* TMasterForm::button(MasterButtonId which) const
{
    return buttons_[indexOf(which)];
}

QString TMasterForm::statusText(int panel) const
{
    return panel >= 0 && panel < static_cast<int>(panels_.size())
               ? panels_[static_cast<std::size_t>(panel)]->text()
               : QString();
}

QAction* TMasterForm::orderAction(int index) const
{
    return index >= 0 && index < static_cast<int>(orderActions_.size())
               ? orderActions_[static_cast<std::size_t>(index)]
               : nullptr;
}

bool TMasterForm::editing() const
{
    return source_->state() == DataSetState::Edit || source_->state() == DataSetState::Insert;
}

void TMasterForm::selectOrder(int index)
{
    // orders.at throws on a bad index. Before start(), only the tag and the menu mark are set.
    table_.SetOrderToTag(setup_.orders.at(static_cast<std::size_t>(index)).tag);
    markOrder(index);
    if (started_)
        onRecordChanged();
}

void TMasterForm::markOrder(int index)
{
    // orderPanel_ exists only when setup.orders is not empty, and any index that gets past this
    // test is one of those orders.
    if (index < 0)
        return;
    const MasterOrder& order = setup_.orders.at(static_cast<std::size_t>(index));
    currentOrder_ = index;
    orderActions_[static_cast<std::size_t>(index)]->setChecked(true);
    orderPanel_->setText(
        toQString(order.status.empty() ? "Current Index = " + order.item : order.status));
}

int orderOfTag(const std::vector<MasterOrder>& orders, const std::string& tag)
{
    for (std::size_t i = 0; i < orders.size(); ++i)
        if (upperCased(orders[i].tag) == upperCased(tag))
            return static_cast<int>(i);
    return -1;
}

void TMasterForm::onRecordChanged()
{
    if (!started_)
        return;
    // For example, recordPositionText gets RecNo and RecordCount, and a setup can supply its own
    // function.
    const auto position = setup_.positionText ? setup_.positionText : recordPositionText;
    positionPanel_->setText(toQString(position(table_.RecNo(), table_.RecordCount())));
    deletedDisplay_->update();
    recordChanged();
}

void TMasterForm::onStateChanged()
{
    if (!started_)
        return;
    const bool edits = editing();
    // Buttons left out of buttonOrder are null and are skipped. Save and Cancel work only while
    // editing; Add, Edit, Delete and Find work only while browsing.
    for (MasterButtonId id : {MasterButtonId::Save, MasterButtonId::Cancel})
        if (QPushButton* b = button(id))
            b->setEnabled(edits);
    for (MasterButtonId id :
         {MasterButtonId::Add, MasterButtonId::Edit, MasterButtonId::Delete, MasterButtonId::Find})
        if (QPushButton* b = button(id))
            b->setEnabled(!edits);
    stateChanged();
}

}  // namespace vardel
