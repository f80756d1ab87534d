/*
 * Implements the window every score window shares. The constructor builds all controls, opens the
 * current show's running order and results tables, sets the results table to hide deleted records
 * with no filter, and fills the day and trial tabs. Controls that need a loaded class are gathered
 * in classControls_ and classActions_, so updateControls can enable or disable them together from
 * loaded_. Closing runs through done: it posts the typed line, removes the posting rule and closes
 * the results table, restoring its earlier hide-deleted setting. The destructor repeats the last
 * two steps.
 */
#include "TScoresForm.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "DayTrialTabs.h"
#include "DbNavigator.h"
#include "Dialogs.h"
#include "HighInTrialWindows.h"
#include "LoadedClassBook.h"
#include "NamedControls.h"
#include "Placings.h"
#include "ProgramSettings.h"
#include "ResultsTable.h"
#include "ScoreBookLines.h"
#include "StatusWords.h"
#include "TCalculatorForm.h"
#include "Tdmod.h"
#include "TextRules.h"
#include "TypedGrid.h"
#include "WaitCursor.h"
#include "WindowPlaceKeeper.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace vardel {

// The show number is taken once, so the window keeps working on the show that was current when it
// opened.
TScoresForm::TScoresForm(Tdmod& dmod, ScoreWindowSetup setup, QWidget* parent)
    : QDialog(parent), dmod_(dmod), setup_(std::move(setup)), show_(dmod.currentShowNumber)
{
    setObjectName(toQString(setup_.className));
    setWindowTitle(toQString(setup_.caption));
    resize(1180, 720);
    buildControls();
    // The window's size and position are kept under the setup's class name.
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), setup_.className);

    // The open show's own tables, whatever show a window had open before.
    dmod_.openRunOrder(show_);
    dmod_.openResults(show_);
    // The caller's hide-deleted setting is saved here so closeTables can put it back.
    hiddenDeletedBefore_ = dmod_.Results.HideDeletedRecs();
    dmod_.Results.SetHideDeletedRecs(true);
    dmod_.Results.SetFilterTo("");
    fillTabs();
}

TScoresForm::~TScoresForm()
{
    // closeTables acts only while the results table is active. After done has closed it, this call
    // leaves the table alone.
    removeRule();
    closeTables();
}

void TScoresForm::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    tabs_ = new DayTrialTabs(this);
    layout->addWidget(tabs_);
    connect(tabs_, &DayTrialTabs::chosen, this, &TScoresForm::TrialChosen);

    auto* classRow = new QHBoxLayout;
    auto* classCaption = new QLabel(QStringLiteral("Class:"), this);
    classBox_ = new QComboBox(this);
    classBox_->setObjectName(QStringLiteral("ClassBox"));
    classBox_->setMinimumContentsLength(36);
    classCaption->setBuddy(classBox_);
    classRow->addWidget(classCaption);
    classRow->addWidget(classBox_);
    QPushButton* load = makeButton("&Load Entries", "LoadButton", this);
    load->setEnabled(false);
    connect(load, &QPushButton::clicked, this, &TScoresForm::LoadEntriesClick);
    classRow->addWidget(load);
    auto* counts = new QGroupBox(QStringLiteral("Include Class Counts?  "), this);
    counts->setObjectName(QStringLiteral("IncludeCounts"));
    auto* countsRow = new QHBoxLayout(counts);
    countsYes_ = new QRadioButton(QStringLiteral("Yes"), counts);
    countsYes_->setChecked(true);
    countsRow->addWidget(countsYes_);
    countsRow->addWidget(new QRadioButton(QStringLiteral("No"), counts));
    classRow->addWidget(counts);
    classLabel_ = new QLabel(QString::fromLatin1(kSelectClassCaption), this);
    classLabel_->setObjectName(QStringLiteral("ClassLabel"));
    classRow->addWidget(classLabel_, 1);
    layout->addLayout(classRow);
    // activated fires only on a user choice, not on a programmatic index change. Refilling the box
    // therefore does not trigger ClassChange.
    connect(classBox_, &QComboBox::activated, this, &TScoresForm::ClassChange);

    captions_ = new QHBoxLayout;
    for (const std::string& text : setup_.captions)
        captions_->addWidget(new QLabel(toQString(text), this));
    captions_->addStretch(1);
    layout->addLayout(captions_);

    help_ = new QPlainTextEdit(this);
    help_->setObjectName(QStringLiteral("HelpPanel"));
    help_->setAccessibleName(QStringLiteral("Help"));
    help_->setReadOnly(true);
    help_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The panel is seven text lines high plus 12 pixels. For example, a line spacing of 16 gives
    // 124 pixels, which is enough for rally's six after-load lines.
    help_->setFixedHeight(help_->fontMetrics().lineSpacing() * 7 + 12);
    layout->addWidget(help_);
    setHelp(setup_.helpBeforeLoad);

    busyNotice_ = new QLabel(QStringLiteral("Obtaining Data - Please Be Patient !"), this);
    busyNotice_->setObjectName(QStringLiteral("BusyNotice"));
    busyNotice_->hide();
    layout->addWidget(busyNotice_);

    source_ = new DataSource(&dmod_.Results, this);
    navigator_ = new DbNavigator(this);
    navigator_->setVisibleButtons({DbNavigator::Button::First, DbNavigator::Button::Prior,
                                   DbNavigator::Button::Next, DbNavigator::Button::Last});
    navigator_->bind(source_);
    layout->addWidget(navigator_);
    // Like the buttons added in buildMenus, the navigator stays disabled until a class is loaded.
    classControls_.push_back(navigator_);

    auto* body = new QHBoxLayout;
    grid_ = new TypedGrid(this);
    grid_->setObjectName(QStringLiteral("TypedGrid"));
    grid_->setAccessibleName(QStringLiteral("Scores"));
    grid_->setRowFields(setup_.firstTypedField);
    // Each cell value typed is passed to checkTyped before the grid accepts it.
    grid_->setCellCheck(
        [this](const std::string& field, const QString& text) { return checkTyped(field, text); });
    grid_->hide();
    connect(grid_, &TypedGrid::fieldLeft, this, &TScoresForm::onFieldLeft);
    connect(grid_, &TypedGrid::fieldEntered, this, &TScoresForm::onFieldEntered);
    body->addWidget(grid_, 1);
    body->addWidget(buildCalculatorPanel());
    layout->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    buildMenus(*layout, *buttons);
    layout->addLayout(buttons);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    status->addWidget(new QLabel(QStringLiteral("Input/Update Scores"), status));
    orderText_ = new QLabel(QStringLiteral("Current Index = Armband Order"), status);
    orderText_->setObjectName(QStringLiteral("OrderText"));
    status->addWidget(orderText_, 1);
    layout->addWidget(status);
    updateControls();
}

void TScoresForm::buildMenus(QBoxLayout& layout, QBoxLayout& buttons)
{
    auto* menus = new QMenuBar(this);
    layout.setMenuBar(menus);
    QMenu* file = menus->addMenu(QStringLiteral("&File"));
    connect(menuItem(*file, "Exit", "Exit1"), &QAction::triggered, this, &QDialog::reject);

    // The choice index selects the handler: 0 armband, 1 placings, 2 registration. This matches
    // the order of the three Index items below.
    const std::array<void (TScoresForm::*)(), 3> orderHandlers = {
        &TScoresForm::ArmbandOrderClick, &TScoresForm::PlacingsOrderClick,
        &TScoresForm::RegistrationOrderClick};
    // Assignment rather than append, so this must come before the Print, Calculate and Delete
    // actions are pushed.
    classActions_ =
        choiceItems(*menus->addMenu(QStringLiteral("&Index")),
                    {{toQString(setup_.armbandOrderCaption), "ArmbandOrder"},
                     {QStringLiteral("Placings (High Score-Low Time)"), "PlacingsOrder"},
                     {toQString(setup_.registrationOrderCaption), "RegistrationOrder"}},
                    [this, orderHandlers](int order) {
                        (this->*orderHandlers[static_cast<std::size_t>(order)])();
                    });

    // Family obedience has no High In Trial and so no View menu.
    QMenu* view = nullptr;
    // With an empty HIT caption, viewMenu_ stays null. Derived windows must check it before adding
    // items.
    if (!setup_.hitCaption.empty()) {
        view = menus->addMenu(QStringLiteral("&View"));
        QAction* hit = menuItem(*view, toQString(setup_.hitCaption), "HighInTrial");
        connect(hit, &QAction::triggered, this, &TScoresForm::HighInTrialClick);
    }

    QMenu* report = menus->addMenu(QStringLiteral("&Report"));
    QAction* print = menuItem(*report, "Print Class Results ", "PrintClassResults");
    connect(print, &QAction::triggered, this, &TScoresForm::PrintClick);
    // Print, Calculate Placings and Delete need a loaded class. Exit, Ribbon Labels and Calculator
    // stay enabled without one.
    classActions_.push_back(print);
    QAction* ribbons = menuItem(*report, toQString(setup_.ribbonCaption), "RibbonLabels");
    connect(ribbons, &QAction::triggered, this, &TScoresForm::RibbonLabelsClick);

    QMenu* tasks = menus->addMenu(QStringLiteral("&Tasks"));
    QAction* calculate = menuItem(*tasks, "Calculate Placings", "CalculatePlacings");
    connect(calculate, &QAction::triggered, this, &TScoresForm::CalculatePlacingsClick);
    classActions_.push_back(calculate);
    QAction* remove = menuItem(*tasks, "Delete Highlighted Record", "DeleteHighlighted");
    connect(remove, &QAction::triggered, this, &TScoresForm::DeleteHighlightedClick);
    classActions_.push_back(remove);

    QMenu* toolsMenu = menus->addMenu(QStringLiteral("Tool&s"));
    connect(menuItem(*toolsMenu, "Calculator", "Calculator1"), &QAction::triggered, this,
            &TScoresForm::CalculatorClick);

    QPushButton* find = makeButton("Fi&nd Armband #", "FindButton", this);
    connect(find, &QPushButton::clicked, this, &TScoresForm::FindClick);
    QPushButton* printButton = makeButton("&Print Results", "PrintButton", this);
    connect(printButton, &QPushButton::clicked, this, &TScoresForm::PrintClick);
    QPushButton* close = makeButton("Cl&ose", "CloseButton", this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    QPushButton* calculateButton = makeButton("&Calculate Placings", "CalculateButton", this);
    connect(calculateButton, &QPushButton::clicked, this, &TScoresForm::CalculatePlacingsClick);
    QPushButton* ribbonButton = makeButton("Ribbon Labels", "RibbonButton", this);
    connect(ribbonButton, &QPushButton::clicked, this, &TScoresForm::RibbonLabelsClick);
    for (QPushButton* button : {find, printButton, close, calculateButton})
        buttons.addWidget(button);
    // Close and Ribbon Labels are left out, so both stay usable before any class is loaded.
    classControls_.insert(classControls_.end(), {find, printButton, calculateButton});
    // The ribbon button goes after the others and before the stretch, so addButton can insert
    // derived buttons just ahead of it.
    buttons.addWidget(ribbonButton);
    buttons.addStretch(1);
    viewMenu_ = view;
    reportMenu_ = report;
    tasksMenu_ = tasks;
    // The layout is added to the window right after this returns, so the stored pointer stays
    // valid for addButton.
    buttonRow_ = &buttons;
}

QWidget* TScoresForm::buildCalculatorPanel()
{
    calculatorPanel_ = new QGroupBox(QStringLiteral("Calculator"), this);
    calculatorPanel_->setObjectName(QStringLiteral("CalculatorPanel"));
    auto* column = new QVBoxLayout(calculatorPanel_);
    // Only agility adds these two hint lines above the calculator.
    if (setup_.section == Section::Agility) {
        column->addWidget(new QLabel(QStringLiteral("RunTime minus SCT equal  then MS"), this));
        column->addWidget(
            new QLabel(QStringLiteral("C or CE then 200 minus MR equal Score"), this));
    }
    auto* calculator = new TCalculatorForm(dmod_.folders().root(), calculatorPanel_);
    // Clearing the window flags embeds the calculator form in the panel instead of opening it as a
    // separate window.
    calculator->setWindowFlags(Qt::Widget);
    column->addWidget(calculator);
    connect(calculator->doneButton(), &QPushButton::clicked, calculatorPanel_, &QWidget::hide);
    calculatorPanel_->hide();
    return calculatorPanel_;
}

QPushButton* TScoresForm::button(const char* objectName) const
{
    return findChild<QPushButton*>(QString::fromLatin1(objectName));
}

QAction* TScoresForm::action(const char* objectName) const
{
    return findChild<QAction*>(QString::fromLatin1(objectName));
}

QStringList TScoresForm::helpLines() const
{
    return help_->toPlainText().split(QLatin1Char('\n'));
}

QString TScoresForm::orderText() const
{
    return orderText_->text();
}

std::string TScoresForm::classKey() const
{
    const int index = classBox_->currentIndex();
    // classKeys_ runs parallel to the box entries. An empty box gives index -1 and an empty key.
    return index < 0 ? std::string() : classKeys_[static_cast<std::size_t>(index)];
}

void TScoresForm::setHelp(const std::vector<std::string>& lines)
{
    QStringList text;
    for (const std::string& line : lines)
        text << toQString(line);
    // Lines are joined with newlines, and helpLines splits on the same character. An empty vector
    // gives empty text.
    help_->setPlainText(text.join(QLatin1Char('\n')));
}

void TScoresForm::fillTabs()
{
    std::vector<DayTab> days = reportDayTabs(dmod_, setup_.section);
    if (!setup_.emptyDayWording.empty()) {
        for (DayTab& day : days) {
            if (!day.offered)
                day.text = "Day " + std::to_string(day.day) + " - " + setup_.emptyDayWording;
        }
    }
    // The trials of a day are asked for through the callback, with the same section as the day
    // tabs.
    tabs_->fill(std::move(days),
                [this](int day) { return reportTrials(dmod_, setup_.section, day); });
}

void TScoresForm::showEvent(QShowEvent* event)
{
    // A zero-delay timer shows the notice after the window is on screen. ShowNotice checks
    // noticeShown_ again, so a second show before the timer fires still gives only one notice.
    QDialog::showEvent(event);
    // Once, when the window opens: shown at every activation it would come back after each
    // message the window itself shows.
    if (!noticeShown_ && !setup_.noticeCaption.empty())
        QTimer::singleShot(0, this, &TScoresForm::ShowNotice);
}

// Outside the grid (which keeps Enter for its columns), Enter moves on like Tab when the
// preference asks for it.
void TScoresForm::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter passed on from a child, the grid excepted, moves focus like Tab only when the
    // preference is on. Otherwise the dialog's own handling runs, which can trigger the default
    // button.
    if (enter && dmod_.preferences.enterAsTab) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TScoresForm::ShowNotice()
{
    if (noticeShown_)
        return;
    noticeShown_ = true;
    dialogs().messageDialog(setup_.noticeCaption, 'I', setup_.noticeText, "&Okay");
}

void TScoresForm::updateControls()
{
    for (QWidget* control : classControls_)
        control->setEnabled(loaded_);
    for (QAction* item : classActions_)
        item->setEnabled(loaded_);
    // This must follow the loop that enabled Find with the other class controls: in placings order
    // Find is turned off again.
    if (loaded_ && order_ == Order::Placings)
        button("FindButton")->setEnabled(false);
}

bool TScoresForm::prepareLoad(const ClassKey&)
{
    // By default every load proceeds.
    return true;
}

void TScoresForm::afterLoad(const ClassKey&) {}

PostingClass TScoresForm::postingClass(const ClassKey& key) const
{
    // The default posting class is the section and the class's key, with the third member zero.
    return {setup_.section, key.dbKey, 0};
}

void TScoresForm::addButton(QPushButton* button)
{
    // Derived buttons go just before Ribbon Labels, one after another, in the order they are
    // added.
    buttonRow_->insertWidget(buttonRow_->indexOf(this->button("RibbonButton")), button);
}

void TScoresForm::showClassCaptions(const ClassKey*) {}

void TScoresForm::done(int result)
{
    // The typed line is posted first, while the posting rule and results table are still in place;
    // otherwise it would be lost.
    settleLine();
    removeRule();
    closeTables();
    QDialog::done(result);
}

void TScoresForm::closeTables()
{
    TTzDbf& results = dmod_.Results;
    if (results.Active()) {
        // The class filter is cleared and the saved hide-deleted setting restored before closing,
        // so the table is left as the window found it.
        results.SetFilterTo("");
        results.SetHideDeletedRecs(hiddenDeletedBefore_);
        results.Close();
    }
}

}  // namespace vardel
