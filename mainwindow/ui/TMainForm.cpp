/*
 * Builds and runs the program's main window around the entry table. The constructor builds the
 * menus, the tool bar (which creates the entry data source) and the status bar, puts the picture
 * and the scrolled entry panel in the centre, then calls FormCreate to restore the size and
 * preferences and enter the no-show state. setNoShowState and setShowOpenState switch the menus,
 * speed buttons, entry buttons, navigator and status panels between the two show states. While a
 * show is open, observers on the entry table keep the record count, the panel and state_ current.
 * Closing first settles the typed entry, then saves the window placement and drops the observers.
 */
#include "TMainForm.h"

#include "TReadinessForm.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "DbNavigator.h"
#include "MainMenu.h"
#include "MainPicture.h"
#include "ProgramSettings.h"
#include "ShowPanel1.h"
#include "Tdmod.h"
#include "WindowPlacement.h"
#include "WindowRect.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "Dialogs.h"
#include "NumberText.h"

namespace vardel {

namespace {

// The title for the no-show state; setShowOpenState writes the same text followed by the table's
// file name.
constexpr const char* kTitle = "Vardel 5.0";

// The six entry buttons of the tool bar, with their captions.
constexpr std::pair<const char*, const char*> kEntryButtons[] = {
    {"AddButton", "&Add"},   {"EditButton", "&Edit"},     {"DeleteButton", "&Delete "},
    {"SaveButton", "&Save"}, {"CancelButton", "&Cancel"}, {"FindButton", "&Find"},
};

}  // namespace

// settings_ is ready before the body runs, because FormCreate reads the window place and the
// preferences from it.
TMainForm::TMainForm(Tdmod& dmod, QWidget* parent)
    : QMainWindow(parent), dmod_(dmod),
      settings_(std::make_unique<ProgramSettings>(dmod.folders().root()))
{
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(QString::fromLatin1(kTitle));
    resize(731, 484);
    // The tool bar must be built before the entry panel: it creates entrySource_, which ShowPanel1
    // receives below, and speedBar_, which entryPanelWindowSize measures.
    buildMenus();
    buildToolBar();
    buildStatusBar();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    image_ = new QLabel(central);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setPixmap(mainPicture());
    image_->setAlignment(Qt::AlignCenter);
    entryPanel_ = new ShowPanel1(dmod_, entrySource_, central);
    // These callbacks let the panel move focus to the tool bar's buttons and open help files
    // without holding the window.
    entryPanel_->focusSave = [this] { focusButton("SaveButton"); };
    entryPanel_->focusFind = [this] { focusButton("FindButton"); };
    entryPanel_->showHelp = [this](const std::string& file) { showHelpFile(file); };
    // The panel scrolls inside the window, so the window keeps its size on a small screen.
    auto* scroller = new QScrollArea(central);
    scroller->setObjectName(QStringLiteral("ShowPanelScroller"));
    scroller->setWidget(entryPanel_);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    // A click on the panel's background or on a button that takes no focus must not pull the
    // focus out of the field being typed (leaving it may ask a question and swallow the click).
    scroller->setFocusPolicy(Qt::NoFocus);
    showPanel_ = scroller;
    layout->addWidget(image_);
    layout->addWidget(showPanel_);
    setCentralWidget(central);
    createToolWindows();
    connectEntryButtons();
    // Every event of the application passes through eventFilter from now on, not only this
    // window's.
    qApp->installEventFilter(this);
    // FormCreate comes last because it needs the panel, the tool bar, the menus' order group and
    // the status panels built above.
    FormCreate();
}

TMainForm::~TMainForm()
{
    // The table's observers capture this, so they are removed before the window goes; detaching
    // twice does no harm because the ids are zeroed.
    detachRecordTracking();
}

void TMainForm::FormCreate()
{
    // A stored size is used only when both sides are positive; otherwise the window is sized to
    // show the whole panel.
    const WindowRect place = readWindowPlace(settings_->file(), "TMainForm");
    if (place.width > 0 && place.height > 0)
        resize(place.width, place.height);
    else
        resize(entryPanelWindowSize());
    dmod_.preferences.load(*settings_);
    // Import starts disabled whatever the menu table says.
    if (QAction* import = action("ImportFrom1Click"))
        import->setEnabled(false);
    setNoShowState();
}

// The size at which the whole entry panel shows without scrolling: the panel with every class
// page, the menu, tool and status bars around it.
QSize TMainForm::entryPanelWindowSize() const
{
    const QSize panel = entryPanel_->sizeHint();
    const QMargins margins = centralWidget()->layout()->contentsMargins();
    const int bars = menuBar()->sizeHint().height() + speedBar_->sizeHint().height() +
                     statusBar()->sizeHint().height();
    // Example: a 700x400 panel, margins of 9, and bars of 22, 30 and 20 give a width of max(722,
    // tool bar width) and a height of 400+18+72+4 = 494.
    return {std::max(panel.width() + margins.left() + margins.right() + 4,
                     speedBar_->sizeHint().width()),
            panel.height() + margins.top() + margins.bottom() + bars + 4};
}

void TMainForm::showEvent(QShowEvent* event)
{
    // Only the size is kept from the last run: the window opens in the middle of the screen,
    // and never larger than the screen.
    WindowPlacement::keepOnScreen(*this);
    // keepOnScreen runs first, so the centring uses the size already shrunk to fit the screen.
    WindowPlacement::centre(*this);
    QMainWindow::showEvent(event);
}

bool TMainForm::event(QEvent* event)
{
    // FormActivate runs before the base class handles the activation.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

bool TMainForm::entryBeingTyped() const
{
    return entrySource_->editing();
}

// Runs each time the window becomes active again, mostly after a dialog closed. While an entry
// is typed nothing of it is touched: the dialog was part of typing it (owner, junior, breed,
// duplicate questions), and the markers and choices made so far must reach the save.
void TMainForm::FormActivate()
{
    // Preferences are reloaded on every activation, before the typing check, so a change made in
    // the Options dialog takes effect at once.
    dmod_.preferences.load(*settings_);
    if (entryBeingTyped())
        return;
    entryPanel_->loadPickLists();
    entryPanel_->showOwnerEditors(true);
    // The caption is reset, then flipped to "Show Deletes" only when a show is open and its
    // deleted records are hidden.
    if (QAction* hide = action("HideDeletes1Click"))
        hide->setText(QStringLiteral("Hide Deletes"));
    // A nonzero scrollObserver_ means record tracking is attached, which happens only while a show
    // is open.
    if (dmod_.TzDbf1.Active() && scrollObserver_) {
        if (dmod_.TzDbf1.HideDeletedRecs())
            action("HideDeletes1Click")->setText(QStringLiteral("Show Deletes"));
        entryPanel_->showEntryOwner();
        focusButton("FindButton");
    }
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open when the user chooses to stay on the entry.
    if (!settleEntry()) {
        event->ignore();
        return;
    }
    try {
        // The whole placement is written, though showEvent restores only the size.
        writeWindowPlace(settings_->file(), "TMainForm", WindowPlacement::capture(*this));
    } catch (const std::exception&) {
        // A settings file that cannot be written costs only the window size.
    }
    detachRecordTracking();
    event->accept();
}

void TMainForm::buildToolBar()
{
    auto* bar = new QToolBar(QStringLiteral("SpeedBar"), this);
    speedBar_ = bar;
    bar->setObjectName(QStringLiteral("SpeedBar"));
    bar->setMovable(false);
    struct Speed {
        const char* name;
        const char* caption;
        const char* hint;
        void (TMainForm::*run)();
    };
    for (const Speed& s :
         {Speed{"SpeedButton1", "New", "Start New Show|Start a new show", &TMainForm::FileNew},
          Speed{"SpeedButton2", "Open", "Open Old Show|Open an existing show",
                &TMainForm::FileOpen},
          Speed{"SpeedButton3", "Close", "Close Current Show", &TMainForm::CloseShow1Click}}) {
        QAction* speed = bar->addAction(QString::fromLatin1(s.caption));
        speed->setObjectName(QString::fromLatin1(s.name));
        QString hint = QString::fromLatin1(s.hint);
        // "Start New Show|Start a new show" gives the tool tip "Start New Show" and the status tip
        // "Start a new show"; a hint without '|' gives the whole text to both.
        speed->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
        speed->setStatusTip(hint.section(QLatin1Char('|'), -1));
        connect(speed, &QAction::triggered, this, [this, run = s.run] { (this->*run)(); });
        // Speed buttons go into the same map as menu items, so action("SpeedButton3") finds the
        // Close button.
        actions_[s.name] = speed;
    }
    bar->addSeparator();
    entrySource_ = new DataSource(&dmod_.TzDbf1, this);
    auto* navigator = new DbNavigator(bar);
    navigator->setObjectName(QStringLiteral("TzNavigator1"));
    navigator->bind(entrySource_);
    bar->addWidget(navigator);
    navigator_ = navigator;
    for (const auto& [name, caption] : kEntryButtons) {
        auto* button = new QPushButton(QString::fromLatin1(caption), bar);
        button->setObjectName(QString::fromLatin1(name));
        bar->addWidget(button);
        // buttons_ is keyed by object name, which is how focusButton and the enable and disable
        // code find each button.
        buttons_[name] = button;
    }
    auto* closeButton = new QPushButton(QStringLiteral("Cl&ose"), bar);
    closeButton->setObjectName(QStringLiteral("Button1"));
    connect(closeButton, &QPushButton::clicked, this, &TMainForm::FileExit);
    bar->addWidget(closeButton);
    addToolBar(bar);
}

void TMainForm::buildStatusBar()
{
    // Only the first panel stretches; the others keep these minimum widths.
    static constexpr int kWidths[] = {220, 80, 160, 50};
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panels_[i]->setMinimumWidth(kWidths[i]);
        statusBar()->addPermanentWidget(panels_[i], i == 0 ? 1 : 0);
    }
}

QString TMainForm::statusPanelText(int panel) const
{
    // An out-of-range panel number gives an empty string instead of reading past the array.
    return panel >= 0 && panel < 4 ? panels_[panel]->text() : QString();
}

QAction* TMainForm::action(const std::string& handler) const
{
    auto it = actions_.find(handler);
    // Null for a handler that no menu item or speed button registered.
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* TMainForm::topMenu(const std::string& caption) const
{
    auto it = topMenus_.find(caption);
    return it == topMenus_.end() ? nullptr : it->second;
}

// No show: the picture, no entry panel, the show-only menus and the entry buttons disabled.
void TMainForm::setNoShowState()
{
    state_ = FormState::NoShow;
    if (readiness_)
        readiness_->hide();
    // No index order stays checked while no show is open; orders_ comes from buildMenus.
    if (QAction* order = orders_->checkedAction())
        order->setChecked(false);
    image_->setVisible(true);
    showPanel_->setVisible(false);
    for (const MainMenuEntry& entry : mainMenuEntries()) {
        // With no show open, only the entries marked Always stay enabled.
        if (QAction* item = action(std::string(entry.handler)))
            item->setEnabled(entry.availability == MenuAvailability::Always);
    }
    for (const char* menu : {"&Index", "&View", "&Reports", "&Labels", "&Tasks"})
        topMenu(menu)->menuAction()->setEnabled(false);
    action("SpeedButton3")->setEnabled(false);
    for (auto& [name, button] : buttons_)
        button->setEnabled(false);
    if (navigator_)
        navigator_->setEnabled(false);
    panels_[1]->setText(QStringLiteral("Show # "));
    panels_[2]->setText(QStringLiteral("Rec # "));
    panels_[3]->setText(QStringLiteral("Current Index = "));
    setWindowTitle(QString::fromLatin1(kTitle));
}

void TMainForm::setShowOpenState()
{
    state_ = FormState::Browsing;
    image_->setVisible(false);
    showPanel_->setVisible(true);
    for (const MainMenuEntry& entry : mainMenuEntries()) {
        if (QAction* item = action(std::string(entry.handler)))
            item->setEnabled(entry.availability != MenuAvailability::NotYetBuilt);
    }
    for (const char* menu : {"&Index", "&View", "&Reports", "&Labels", "&Tasks"})
        topMenu(menu)->menuAction()->setEnabled(true);
    action("SpeedButton3")->setEnabled(true);
    if (navigator_)
        navigator_->setEnabled(true);
    flipEntryButtons();
    panels_[1]->setText(QStringLiteral("Show # ") +
                        toQString(formatNumber(dmod_.currentShowNumber, 5, 0)));
    panels_[3]->setText(QStringLiteral("Current Index = Last Name"));
    setWindowTitle(QStringLiteral("Vardel 5.0 --  ") + toQString(dmod_.TzDbf1.DbfFileName()));
    refreshStatus();
}

void TMainForm::refreshStatus()
{
    TTzDbf& entries = dmod_.TzDbf1;
    if (!entries.Active())
        return;
    // The record on screen: past the end the last record stays shown.
    const uint32_t shown = entries.RecordCount() == 0 ? 0 : entries.GetBookmark();
    panels_[2]->setText(QStringLiteral("Rec # ") + toQString(formatNumber(shown, 5, 0)) +
                        QStringLiteral(" / ") +
                        toQString(formatNumber(entries.RecordCount(), 5, 0)));
}

void TMainForm::attachRecordTracking()
{
    // Detaching first keeps a second attach from registering duplicate observers.
    detachRecordTracking();
    scrollObserver_ = dmod_.TzDbf1.AddScrollObserver([this] {
        refreshStatus();
        entryPanel_->refreshRecord();
    });
    stateObserver_ = dmod_.TzDbf1.AddStateObserver([this] {
        // Edit or Insert means Editing; otherwise Browsing while the table is open and NoShow once
        // it is closed.
        state_ = dmod_.TzDbf1.State() == DataSetState::Edit ||
                         dmod_.TzDbf1.State() == DataSetState::Insert
                     ? FormState::Editing
                     : (dmod_.TzDbf1.Active() ? FormState::Browsing : FormState::NoShow);
        flipEntryButtons();
    });
}

void TMainForm::detachRecordTracking()
{
    if (scrollObserver_)
        dmod_.TzDbf1.RemoveObserver(scrollObserver_);
    if (stateObserver_)
        dmod_.TzDbf1.RemoveObserver(stateObserver_);
    // Zero marks "not attached"; FormActivate and the checks above depend on it.
    scrollObserver_ = stateObserver_ = 0;
}

char TMainForm::message(const std::string& caption, char kind, const std::string& text,
                        const std::string& buttons)
{
    // Returns the character the dialog reports for the button chosen.
    return dialogs().messageDialog(caption, kind, text, buttons);
}

}  // namespace vardel
