// The score window: choosing, loading and showing a class, its orders, and the child windows.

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
#include "StatusWords.h"
#include "TCalculatorForm.h"
#include "TShowLabelForms.h"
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

namespace vardel {

namespace {

// Shown by requireLoadedClass when a command needs a class whose entries are loaded.
constexpr const char* kNeedLoadedClass = "You must Select A Class and Load the Entries!";
// FindClick pads the last key it found to this width and offers it as the input box's default.
constexpr std::size_t kFindKeyWidth = 10;

}  // namespace

// Posts any pending line and drops the loaded class. It then refills the class box from
// reportClasses for the section, the tab's day and this trial. classKeys_ is kept parallel to the
// box, so box item i belongs to classKeys_[i].
void TScoresForm::TrialChosen(int, int trial)
{
    settleLine();
    unloadClass();
    classBox_->clear();
    classKeys_.clear();
    // Trial 0 leaves both the box and classKeys_ empty.
    if (trial != 0) {
        ClassListStyle style = setup_.classStyle;
        for (const ClassChoice& choice :
             reportClasses(dmod_, setup_.section, tabs_->day(), trial, style)) {
            classBox_->addItem(toQString(choice.text));
            classKeys_.push_back(choice.key);
        }
    }
    // No class is selected after a refill, so Load stays disabled until ClassChange gets an index
    // of 0 or more.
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

// Returns the window to its state before a load: no posting rule, no filter, grid and calculator
// hidden, and the select-class caption and help shown.
void TScoresForm::unloadClass()
{
    // The rule comes off first, so no later post runs applyRule against a class that is no longer
    // shown.
    removeRule();
    if (dmod_.Results.Active())
        dmod_.Results.SetFilterTo("");
    loaded_ = false;
    grid_->hide();
    calculatorPanel_->hide();
    classLabel_->setText(QString::fromLatin1(kSelectClassCaption));
    setHelp(setup_.helpBeforeLoad);
    showClassCaptions(nullptr);
    updateControls();
}

// After a successful load, the cursor goes to row 0 in the column of setup_.firstTypedField. If
// columnOf returns -1, std::max turns that into column 0.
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

// Returns false, leaving loaded_ as it was, when prepareLoad refuses or no rows are found. On
// success it binds and sizes the grid, starts in armband order, installs the posting rule and only
// then sets loaded_.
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
        // Load stays disabled until another class or trial is chosen.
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
    // Restores the order chosen before the child window ran; setOrder also moves to the first row.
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
        // A field missing from the schema counts as length 0, so only its title sets the width.
        const int length = at < 0 ? 0 : fields[static_cast<std::size_t>(at)].length;
        const QString title = grid_->model()->headerData(column, Qt::Horizontal).toString();
        // Width is the larger of title and digits, plus two digits of margin. For example, digit 8
        // px, field length 6 and a 40 px title give max(40, 48) + 16 = 64. A column already wider
        // keeps its width.
        const int wanted = std::max(metrics.horizontalAdvance(title), digit * length) + 2 * digit;
        grid_->setColumnWidth(column, std::max(grid_->columnWidth(column), wanted));
    }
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
    // Placings leaves the Find button's text unchanged, since FindClick does nothing in this
    // order.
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

// The typed key is right-trimmed and uppercased, so "12a " becomes "12A". It is appended to the
// class key text and sought on the current tag. Empty input cancels and keeps the previous
// findKey_.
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
        // A bookmark of 0 is not restored; the cursor stays wherever the failed Find left it.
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
    // The results are reopened for the show before loadClass reads the class rows again. If the
    // reload fails, the grid stays hidden.
    dmod_.openResults(show_);
    if (loadClass())
        grid_->show();
}

void TScoresForm::printClass(const ClassKey&)
{
    // The key is unused here. The class already loaded in dmod_ is copied into setup_.book and
    // printed, and the counts check box is passed to the print.
    copyLoadedClassIntoBook(dmod_, setup_.book);
    printLoadedClass(dmod_, setup_.book, countsYes_->isChecked());
}

void TScoresForm::CalculatorClick()
{
    settleLine();
    // unloadClass hides the panel again.
    calculatorPanel_->show();
}

void TScoresForm::HighInTrialClick()
{
    settleLine();
    // The High In Trial window rebuilds the catalog from every class's results.
    std::unique_ptr<QDialog> window = makeHighInTrialWindow(dmod_, setup_.section, this);
    // A null window means nothing runs. reloadAfterHit decides whether the class is reloaded in
    // full or only filtered again.
    if (window)
        runChild(*window, setup_.reloadAfterHit);
}

void TScoresForm::RibbonLabelsClick()
{
    settleLine();
    if (!requireLoadedClass())
        return;
    const ClassKey key = ClassKey::parse(classKey());
    TRibbonLabelsForm labels(dmod_, {setup_.section, key.day, key.trial, key.dbKey}, this);
    runChild(labels);
}

void TScoresForm::runChild(QDialog& window, bool reload)
{
    runChild([&] { runModal(window); }, reload);
}

// Pending edits are posted while the rule is still on. Rule, filter and grid are then cleared for
// the child. When no class was loaded beforehand, the grid stays hidden and nothing is reopened.
// Otherwise the class is either fully reloaded or just filtered again.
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
    // Deleted rows are hidden again after the reopen.
    dmod_.Results.SetHideDeletedRecs(true);
    if (reload) {
        if (loadClass())
            grid_->show();
        return;
    }
    showClass();
    grid_->show();
}

}  // namespace vardel
