#include "TScoresForm.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "DayTrialTabs.h"
#include "DbNavigator.h"
#include "Dialogs.h"
#include "HighInTrialWindows.h"
#include "LoadedClassBook.h"
#include "Placings.h"
#include "ProgramSettings.h"
#include "ResultsTable.h"
#include "ScoreBookLines.h"
#include "ScoreGrid.h"
#include "StatusWords.h"
#include "TCalculatorForm.h"
#include "Tdmod.h"
#include "TextRules.h"
#include "WaitCursor.h"
#include "WindowPlaceKeeper.h"

#include <QAction>
#include <QActionGroup>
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

namespace vardel {

namespace {

constexpr const char* kNeedLoadedClass = "You must Select A Class and Load the Entries!";
constexpr const char* kSelectClass = "Select Class then press LOAD ENTRIES button";
constexpr std::size_t kFindKeyWidth = 10;

QPushButton* makeButton(const char* caption, const char* objectName, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(objectName));
    return button;
}

QAction* menuItem(QMenu& menu, const std::string& caption, const char* objectName)
{
    QAction* action = menu.addAction(toQString(caption));
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

}  // namespace

TScoresForm::TScoresForm(Tdmod& dmod, ScoreWindowSetup setup, QWidget* parent)
    : QDialog(parent), dmod_(dmod), setup_(std::move(setup)), show_(dmod.currentShowNumber)
{
    setObjectName(toQString(setup_.className));
    setWindowTitle(toQString(setup_.caption));
    resize(1180, 720);
    buildControls();
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), setup_.className);

    // The open show's own tables, whatever show a window had open before.
    dmod_.openRunOrder(show_);
    dmod_.openResults(show_);
    hiddenDeletedBefore_ = dmod_.Results.HideDeletedRecs();
    dmod_.Results.SetHideDeletedRecs(true);
    dmod_.Results.SetFilterTo("");
    fillTabs();
}

TScoresForm::~TScoresForm()
{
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
    classLabel_ = new QLabel(QString::fromLatin1(kSelectClass), this);
    classLabel_->setObjectName(QStringLiteral("ClassLabel"));
    classRow->addWidget(classLabel_, 1);
    layout->addLayout(classRow);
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
    classControls_.push_back(navigator_);

    auto* body = new QHBoxLayout;
    grid_ = new ScoreGrid(this);
    grid_->setObjectName(QStringLiteral("ScoreGrid"));
    grid_->setAccessibleName(QStringLiteral("Scores"));
    grid_->setFirstTypedField(setup_.firstTypedField);
    grid_->setCellCheck(
        [this](const std::string& field, const QString& text) { return checkTyped(field, text); });
    grid_->hide();
    connect(grid_, &ScoreGrid::fieldLeft, this, &TScoresForm::onFieldLeft);
    connect(grid_, &ScoreGrid::fieldEntered, this, &TScoresForm::onFieldEntered);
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

    QMenu* index = menus->addMenu(QStringLiteral("&Index"));
    auto* orders = new QActionGroup(this);
    const std::pair<std::string, const char*> orderItems[] = {
        {setup_.armbandOrderCaption, "ArmbandOrder"},
        {"Placings (High Score-Low Time)", "PlacingsOrder"},
        {setup_.registrationOrderCaption, "RegistrationOrder"}};
    void (TScoresForm::*orderHandlers[])() = {&TScoresForm::ArmbandOrderClick,
                                              &TScoresForm::PlacingsOrderClick,
                                              &TScoresForm::RegistrationOrderClick};
    for (int i = 0; i < 3; ++i) {
        QAction* item = menuItem(*index, orderItems[i].first, orderItems[i].second);
        item->setCheckable(true);
        orders->addAction(item);
        connect(item, &QAction::triggered, this, orderHandlers[i]);
        classActions_.push_back(item);
    }

    // Family obedience has no High In Trial and so no View menu.
    QMenu* view = nullptr;
    if (!setup_.hitCaption.empty()) {
        view = menus->addMenu(QStringLiteral("&View"));
        QAction* hit = menuItem(*view, setup_.hitCaption, "HighInTrial");
        connect(hit, &QAction::triggered, this, &TScoresForm::HighInTrialClick);
    }

    QMenu* report = menus->addMenu(QStringLiteral("&Report"));
    QAction* print = menuItem(*report, "Print Class Results ", "PrintClassResults");
    connect(print, &QAction::triggered, this, &TScoresForm::PrintClick);
    classActions_.push_back(print);
    // The ribbon labels come with the label printing; until then the item is shown disabled.
    QAction* ribbons = menuItem(*report, setup_.ribbonCaption, "RibbonLabels");
    ribbons->setEnabled(false);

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
    ribbonButton->setEnabled(false);
    for (QPushButton* button : {find, printButton, close, calculateButton})
        buttons.addWidget(button);
    classControls_.insert(classControls_.end(), {find, printButton, calculateButton});
    buttons.addWidget(ribbonButton);
    buttons.addStretch(1);
    viewMenu_ = view;
    reportMenu_ = report;
    tasksMenu_ = tasks;
    buttonRow_ = &buttons;
}

QWidget* TScoresForm::buildCalculatorPanel()
{
    calculatorPanel_ = new QGroupBox(QStringLiteral("Calculator"), this);
    calculatorPanel_->setObjectName(QStringLiteral("CalculatorPanel"));
    auto* column = new QVBoxLayout(calculatorPanel_);
    if (setup_.section == Section::Agility) {
        column->addWidget(new QLabel(QStringLiteral("RunTime minus SCT equal  then MS"), this));
        column->addWidget(
            new QLabel(QStringLiteral("C or CE then 200 minus MR equal Score"), this));
    }
    auto* calculator = new TCalculatorForm(dmod_.folders().root(), calculatorPanel_);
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
    return index < 0 ? std::string() : classKeys_[static_cast<std::size_t>(index)];
}

void TScoresForm::setHelp(const std::vector<std::string>& lines)
{
    QStringList text;
    for (const std::string& line : lines)
        text << toQString(line);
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
    tabs_->fill(std::move(days),
                [this](int day) { return reportTrials(dmod_, setup_.section, day); });
}

void TScoresForm::showEvent(QShowEvent* event)
{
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

void TScoresForm::settleLine()
{
    grid_->commitEditing();
    TTzDbf& results = dmod_.Results;
    if (results.Active() && results.State() != DataSetState::Browse)
        results.Post();
}

void TScoresForm::TrialChosen(int, int trial)
{
    settleLine();
    unloadClass();
    classBox_->clear();
    classKeys_.clear();
    if (trial != 0) {
        ClassListStyle style = setup_.classStyle;
        for (const ClassChoice& choice :
             reportClasses(dmod_, setup_.section, tabs_->day(), trial, style)) {
            classBox_->addItem(toQString(choice.text));
            classKeys_.push_back(choice.key);
        }
    }
    classBox_->setCurrentIndex(-1);
    button("LoadButton")->setEnabled(false);
}

void TScoresForm::ClassChange(int index)
{
    settleLine();
    unloadClass();
    classBox_->setCurrentIndex(index);
    button("LoadButton")->setEnabled(index >= 0);
}

void TScoresForm::unloadClass()
{
    removeRule();
    if (dmod_.Results.Active())
        dmod_.Results.SetFilterTo("");
    loaded_ = false;
    grid_->hide();
    calculatorPanel_->hide();
    classLabel_->setText(QString::fromLatin1(kSelectClass));
    setHelp(setup_.helpBeforeLoad);
    showClassCaptions(nullptr);
    updateControls();
}

void TScoresForm::LoadEntriesClick()
{
    settleLine();
    unloadClass();
    if (classKey().empty())
        return;
    if (!loadClass())
        return;
    grid_->show();
    grid_->setFocus();
    const int column = std::max(grid_->columnOf(setup_.firstTypedField), 0);
    grid_->setCurrentIndex(grid_->model()->index(0, column));
}

bool TScoresForm::loadClass()
{
    const ClassKey key = ClassKey::parse(classKey());
    if (!prepareLoad(key))
        return false;
    bool found = false;
    {
        WaitCursor hourglass;
        busyNotice_->setVisible(setup_.obtainingDataNotice);
        found = loadClassRows(dmod_, key.text(), setup_.section);
        busyNotice_->hide();
    }
    if (!found) {
        dialogs().messageDialog("", 'I', kNoEntriesMessage, "");
        button("LoadButton")->setEnabled(false);
        return false;
    }
    afterLoad(key);
    grid_->bind(source_);
    grid_->setColumns(setup_.columns);
    fitColumns();
    setOrder(Order::Armband);
    action("ArmbandOrder")->setChecked(true);
    installRule();
    loaded_ = true;
    classLabel_->setText(classBox_->currentText());
    setHelp(setup_.helpAfterLoad);
    showClassCaptions(&key);
    updateControls();
    return true;
}

// Shows the loaded class again after a child window lifted its filter.
void TScoresForm::showClass()
{
    showOnlyClass(dmod_.Results, ClassKey::parse(classKey()).text());
    setOrder(order_);
    installRule();
}

// Every column shows its title and a full field of digits (a score of 196.80 is never cut).
void TScoresForm::fitColumns()
{
    const QFontMetrics metrics = grid_->fontMetrics();
    const FieldSchema& fields = dmod_.Results.Fields();
    const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
    for (int column = 0; column < grid_->model()->columnCount(); ++column) {
        const std::string field = grid_->fieldOf(column);
        const int at = findField(fields, field);
        const int length = at < 0 ? 0 : fields[static_cast<std::size_t>(at)].length;
        const QString title = grid_->model()->headerData(column, Qt::Horizontal).toString();
        const int wanted = std::max(metrics.horizontalAdvance(title), digit * length) + 2 * digit;
        grid_->setColumnWidth(column, std::max(grid_->columnWidth(column), wanted));
    }
}

void TScoresForm::installRule()
{
    dmod_.Results.BeforePost = [this](TTzDbf& results) { applyRule(results); };
    ruleInstalled_ = true;
}

void TScoresForm::removeRule()
{
    if (ruleInstalled_)
        dmod_.Results.BeforePost = nullptr;
    ruleInstalled_ = false;
}

void TScoresForm::applyRule(TTzDbf& results)
{
    const ClassKey key = ClassKey::parse(classKey());
    const PostingClass postingClass = this->postingClass(key);
    ScoreLine line = readScoreLine(results);
    // Only a freshly typed time or score is asked about: a row posted again (a tie mark, a
    // place) keeps the deduction it already has.
    std::optional<bool> deducted;
    if (!typedTimeOrScore_)
        deducted = true;
    // The "NQ" a refused (cleared) score left behind is the rule's, not the judge's: a score typed
    // into the empty row is judged afresh unless Q/NQ is typed with it.
    if (typedTimeOrScore_ && scoreWasEmpty_ && !typedNq_)
        line.nq.clear();
    typedTimeOrScore_ = false;
    scoreWasEmpty_ = false;
    typedNq_ = false;
    PostingOutcome outcome = postScoreLine(line, postingClass, deducted);
    if (outcome.needsOverTimeAnswer) {
        const char answer = dialogs().messageDialog("", '?', kOverTimeQuestion, "&Yes &No");
        outcome = postScoreLine(line, postingClass, answer == 'Y');
    }
    writeScoreLine(results, line);
    if (!outcome.message.empty())
        dialogs().messageDialog("", '!', outcome.message, "");
}

bool TScoresForm::checkTyped(const std::string& field, const QString& text)
{
    // A message box taking the focus from the cell editor commits it once more: refused.
    if (checking_)
        return false;
    checking_ = true;
    const std::string refusal = typedTextRefusal(setup_.section, field, fromQString(text));
    if (!refusal.empty())
        dialogs().messageDialog("", '!', refusal, "");
    checking_ = false;
    if (!refusal.empty())
        return false;
    if (field == "runtime" || field == "score")
        typedTimeOrScore_ = true;
    if (field == "score") {
        const std::string before = trimmed(dmod_.Results.GetFieldString("score"));
        scoreWasEmpty_ = before.empty() || before == "0";
    }
    if (field == "nq")
        typedNq_ = true;
    return true;
}

void TScoresForm::onFieldLeft(const std::string& field)
{
    TTzDbf& results = dmod_.Results;
    if (!loaded_ || !results.Active() || results.State() == DataSetState::Browse)
        return;
    if (field == setup_.timeField) {
        // A status needs no score: the line is done. A time waits for its score.
        const std::string time = upperCased(trimmed(results.GetFieldString(field)));
        if (!time.empty() && time.front() == 'N')
            results.PutFieldText(field, "NT");
        if (time.empty() || setup_.timeEndsLine.find(time.front()) == std::string::npos)
            return;
    }
    results.Post();
}

void TScoresForm::onFieldEntered(const std::string& field, uint32_t recNo)
{
    TTzDbf& results = dmod_.Results;
    if (!loaded_ || field != setup_.timeField || field.empty() || recNo == 0)
        return;
    if (results.RecNo() != recNo)
        results.Go(recNo);
    // A row with a typed time must survive the purge of unscored rows.
    if (trimmed(results.GetFieldString("score")).empty())
        results.PutFieldText("score", "0");
}

void TScoresForm::setOrder(Order order)
{
    order_ = order;
    TTzDbf& results = dmod_.Results;
    QPushButton* find = button("FindButton");
    switch (order) {
    case Order::Armband:
        results.SetOrderToTag("DBKEY");
        orderText_->setText(QStringLiteral("Current Index = Armband # Order"));
        find->setText(QStringLiteral("Fi&nd Armband #"));
        break;
    case Order::Placings:
        results.SetOrderToTag(setup_.placingsTag);
        orderText_->setText(QStringLiteral("Current Index = Placings Order"));
        break;
    case Order::Registration:
        results.SetOrderToTag("REGKEY");
        orderText_->setText(QStringLiteral("Current Index = QRB # Order"));
        find->setText(QStringLiteral("Fi&nd QRB #"));
        break;
    }
    results.First();
    updateControls();
}

void TScoresForm::ArmbandOrderClick()
{
    settleLine();
    if (loaded_)
        setOrder(Order::Armband);
}

void TScoresForm::PlacingsOrderClick()
{
    settleLine();
    if (loaded_)
        setOrder(Order::Placings);
}

void TScoresForm::RegistrationOrderClick()
{
    settleLine();
    if (loaded_)
        setOrder(Order::Registration);
}

void TScoresForm::FindClick()
{
    settleLine();
    if (!loaded_ || order_ == Order::Placings)
        return;
    const std::string label = order_ == Order::Armband ? "Armband #" : "QRB #";
    const std::string typed =
        dialogs().inputBox("?", "Enter " + label + " to find: ", paddedTo(findKey_, kFindKeyWidth));
    const std::string wanted = upperCased(rightTrimmed(typed));
    if (wanted.empty())
        return;
    findKey_ = wanted;
    TTzDbf& results = dmod_.Results;
    const uint32_t bookmark = results.GetBookmark();
    if (!results.Find(ClassKey::parse(classKey()).text() + wanted)) {
        if (bookmark != 0)
            results.GotoBookmark(bookmark);
        dialogs().informationBox("", "Could not find " + label + " " + wanted);
    }
}

bool TScoresForm::requireLoadedClass()
{
    if (loaded_)
        return true;
    dialogs().messageDialog("", 'I', kNeedLoadedClass, "");
    return false;
}

void TScoresForm::PrintClick()
{
    settleLine();
    if (!requireLoadedClass())
        return;
    // The book takes the rows of the class as the window shows them; the class is loaded again
    // afterwards, as after every child window.
    removeRule();
    grid_->hide();
    printClass(ClassKey::parse(classKey()));
    dmod_.openResults(show_);
    if (loadClass())
        grid_->show();
}

void TScoresForm::printClass(const ClassKey&)
{
    copyLoadedClassIntoBook(dmod_, setup_.book);
    printLoadedClass(dmod_, setup_.book, countsYes_->isChecked());
}

void TScoresForm::CalculatePlacingsClick()
{
    settleLine();
    if (!requireLoadedClass())
        return;
    // Placing writes `place` alone; the posting rule stays out of it.
    removeRule();
    calculatePlacings(dmod_.Results, ClassKey::parse(classKey()).text(), setup_.section);
    installRule();
    setOrder(order_);
}

void TScoresForm::DeleteHighlightedClick()
{
    settleLine();
    if (!requireLoadedClass())
        return;
    TTzDbf& results = dmod_.Results;
    if (results.Eof() || results.RecordCount() == 0)
        return;
    // The row and its scores go at the next load: the secretary confirms first.
    const std::string question =
        "Delete the highlighted record (Armband # " + results.GetFieldString("armband") + ")?";
    if (dialogs().messageDialog("", '?', question, "&Yes &No") != 'Y')
        return;
    deleteHighlightedRow(results);
    results.Refresh();
    results.First();
}

void TScoresForm::CalculatorClick()
{
    settleLine();
    calculatorPanel_->show();
}

void TScoresForm::HighInTrialClick()
{
    settleLine();
    // The High In Trial window rebuilds the catalog from every class's results.
    std::unique_ptr<QDialog> window = makeHighInTrialWindow(dmod_, setup_.section, this);
    if (window)
        runChild(*window, setup_.reloadAfterHit);
}

void TScoresForm::runModal(QDialog& window)
{
    if (modalRunner_)
        modalRunner_(window);
    else
        window.exec();
}

void TScoresForm::runChild(QDialog& window, bool reload)
{
    runChild([&] { runModal(window); }, reload);
}

void TScoresForm::runChild(const std::function<void()>& work, bool reload)
{
    settleLine();
    const bool wasLoaded = loaded_;
    removeRule();
    dmod_.Results.SetFilterTo("");
    grid_->hide();
    work();
    if (!wasLoaded)
        return;
    // The child may have closed the results; they are the open show's own again.
    dmod_.openResults(show_);
    dmod_.Results.SetHideDeletedRecs(true);
    if (reload) {
        if (loadClass())
            grid_->show();
        return;
    }
    showClass();
    grid_->show();
}

void TScoresForm::updateControls()
{
    for (QWidget* control : classControls_)
        control->setEnabled(loaded_);
    for (QAction* item : classActions_)
        item->setEnabled(loaded_);
    if (loaded_ && order_ == Order::Placings)
        button("FindButton")->setEnabled(false);
}

bool TScoresForm::prepareLoad(const ClassKey&)
{
    return true;
}

void TScoresForm::afterLoad(const ClassKey&) {}

PostingClass TScoresForm::postingClass(const ClassKey& key) const
{
    return {setup_.section, key.dbKey, 0};
}

void TScoresForm::addButton(QPushButton* button)
{
    buttonRow_->insertWidget(buttonRow_->indexOf(this->button("RibbonButton")), button);
}

void TScoresForm::showClassCaptions(const ClassKey*) {}

void TScoresForm::done(int result)
{
    settleLine();
    removeRule();
    closeTables();
    QDialog::done(result);
}

void TScoresForm::closeTables()
{
    TTzDbf& results = dmod_.Results;
    if (results.Active()) {
        results.SetFilterTo("");
        results.SetHideDeletedRecs(hiddenDeletedBefore_);
        results.Close();
    }
}

}  // namespace vardel
