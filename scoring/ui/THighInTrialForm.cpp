/*
 * Implements the High In Trial window: day and trial tabs, a read-only record panel and grid over
 * the shared Catalog table, and menus for sort order, reports, hiding deleted records and
 * transfer. Choosing a trial rebuilds Catalog for the section, day and trial while the data source
 * is detached. It then returns the order state to the first order and fills two labels from a
 * scoring check. The order, report, hide-deletes and transfer handlers test that Catalog is active
 * first. The window does not own Catalog, so done detaches the source and leaves the table on its
 * first record.
 */
#include "THighInTrialForm.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "DayTrialTabs.h"
#include "DbGrid.h"
#include "DbLineEdit.h"
#include "DbNavigator.h"
#include "Dialogs.h"
#include "HighInTrialReport.h"
#include "NamedControls.h"
#include "ProgramSettings.h"
#include "RecordSearch.h"
#include "ReportChoices.h"
#include "ReportRows.h"
#include "TAgilitySummaryForm.h"
#include "Tdmod.h"
#include "WaitCursor.h"
#include "WindowPlaceKeeper.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace vardel {

namespace {

constexpr const char* kJuniorsCaption =
    "If Juniors are entered in the show, just scroll down the grid to find the first X in the JR "
    "Column for High Junior Handler";

// Shows the stored time key of a row as its "Delta".
class DeltaDelegate : public QStyledItemDelegate {
public:
    // Used only to display values. The stored text is trimmed and read as a double, so a blank or
    // non-numeric key becomes 0 before hitDeltaText formats it for the section.
    DeltaDelegate(Section section, QObject* parent) : QStyledItemDelegate(parent), section_(section)
    {
    }
    QString displayText(const QVariant& value, const QLocale&) const override
    {
        return toQString(hitDeltaText(section_, value.toString().trimmed().toDouble()));
    }

private:
    Section section_;
};

// One read-only panel field: its label goes at (row, column) and its editor at column + 1.
struct PanelField {
    const char* field;
    const char* caption;
    int row;
    int column;
};

// Labels sit in columns 0 and 2, so each row holds two label and editor pairs; row 5 is left for
// the owner name and the navigator.
constexpr PanelField kPanelFields[] = {
    {"dog", "Dog's Name", 0, 0},      {"class", "Class", 1, 0},     {"div", "Div", 1, 2},
    {"score", "Score", 2, 0},         {"breed", "Breed", 0, 2},     {"armband", "Armband #", 2, 2},
    {"reg", "QRB #", 3, 0},           {"handler", "Handler", 3, 2}, {"runtime", "Run Time", 4, 0},
    {"juniorid", "Junior ID#", 4, 2},
};

}  // namespace

THighInTrialForm::THighInTrialForm(Tdmod& dmod, HitWindowSetup setup, QWidget* parent)
    : QDialog(parent), dmod_(dmod), setup_(std::move(setup)),
      orders_(highInTrialOrders(setup_.section))
{
    setObjectName(toQString(setup_.className));
    setWindowTitle(toQString(setup_.caption));
    source_ = new DataSource(&dmod_.Catalog, this);
    source_->setAutoEdit(false);
    auto* layout = new QVBoxLayout(this);
    // buildMenus creates menuBar_, so it must run before the layout takes the menu bar.
    buildMenus();
    layout->setMenuBar(menuBar_);

    auto* juniors = new QLabel(toQString(kJuniorsCaption), this);
    juniors->setObjectName(QStringLiteral("JuniorsCaption"));
    juniors->setWordWrap(true);
    layout->addWidget(juniors);
    tabs_ = new DayTrialTabs(this);
    layout->addWidget(tabs_);
    auto* labels = new QHBoxLayout;
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    for (QLabel* label : {label1_, label2_}) {
        label->setStyleSheet(QStringLiteral("font-weight: bold; color: navy"));
        labels->addWidget(label, 1);
    }
    layout->addLayout(labels);
    layout->addWidget(buildRecordPanel());
    grid_ = new DbGrid(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setAccessibleName(QStringLiteral("High In Trial scores"));
    grid_->setReadOnly(true);
    grid_->bind(source_);
    grid_->setColumns(setup_.columns);
    // Every column titled "Delta" shows its value through DeltaDelegate, which the grid owns.
    for (std::size_t i = 0; i < setup_.columns.size(); ++i)
        if (setup_.columns[i].title == "Delta")
            grid_->setItemDelegateForColumn(static_cast<int>(i),
                                            new DeltaDelegate(setup_.section, grid_));
    layout->addWidget(grid_, 1);
    auto* bottom = new QWidget(this);
    buildStatusBar(bottom);
    layout->addWidget(bottom);

    connect(source_, &DataSource::recordChanged, this, &THighInTrialForm::onRecordChanged);
    connect(tabs_, &DayTrialTabs::chosen, this, &THighInTrialForm::trialChosen);
    resize(1000, 700);
    new WindowPlaceKeeper(*this, ProgramSettings(dmod_.folders().root()).file(), setup_.className);
    // Each day's trials come from reportTrials; the lambda reads dmod_ and setup_ when it is
    // called.
    tabs_->fill(reportDayTabs(dmod_, setup_.section),
                [this](int day) { return reportTrials(dmod_, setup_.section, day); });
}

THighInTrialForm::~THighInTrialForm() = default;

void THighInTrialForm::buildMenus()
{
    menuBar_ = new QMenuBar(this);
    QMenu* file = menuBar_->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Exit"), this, &THighInTrialForm::CloseButtonClick)
        ->setObjectName(QStringLiteral("Exit1"));

    // The Index menu lists the orders in order, so action i selects orders_[i]. The returned
    // actions are checked later by selectOrder and trialChosen.
    std::vector<NamedChoice> orders;
    for (const HitOrder& order : orders_)
        orders.push_back({toQString(order.item)});
    orderActions_ = choiceItems(*menuBar_->addMenu(QStringLiteral("Index")), orders,
                                [this](int order) { selectOrder(order); });

    QMenu* reports = menuBar_->addMenu(QStringLiteral("Reports"));
    ReportbyCurrentIndex1 = reports->addAction(QStringLiteral("Report by Current Index"), this,
                                               &THighInTrialForm::ReportbyCurrentIndex1Click);
    ReportbyCurrentIndex1->setObjectName(QStringLiteral("ReportbyCurrentIndex1"));
    // The summary item exists only when the setup asks for it; otherwise JudgesSummarySheet1 is
    // not set here.
    if (setup_.summarySheetItem) {
        JudgesSummarySheet1 = reports->addAction(QStringLiteral("Judge's Summary Sheet"), this,
                                                 &THighInTrialForm::JudgesSummarySheet1Click);
        JudgesSummarySheet1->setObjectName(QStringLiteral("JudgesSummarySheet1"));
    }

    QMenu* tasks = menuBar_->addMenu(QStringLiteral("Tasks"));
    HideDeletes1 = tasks->addAction(QStringLiteral("Hide Deletes"), this,
                                    &THighInTrialForm::HideDeletes1Click);
    HideDeletes1->setObjectName(QStringLiteral("HideDeletes1"));
    // The transfer item's caption comes from the setup.
    Transfer1 =
        tasks->addAction(toQString(setup_.transferItem), this, &THighInTrialForm::TransferClick);
    Transfer1->setObjectName(QStringLiteral("Transfer1"));
}

QWidget* THighInTrialForm::buildRecordPanel()
{
    recordPanel_ = new QWidget(this);
    recordPanel_->setObjectName(QStringLiteral("RecordPanel"));
    auto* grid = new QGridLayout(recordPanel_);
    grid->setContentsMargins(0, 0, 0, 0);
    // setBuddy ties each caption to its editor for the label's keyboard shortcut.
    auto addPair = [&](QWidget* editor, const char* caption, int row, int column) {
        auto* label = new QLabel(QString::fromLatin1(caption), recordPanel_);
        label->setBuddy(editor);
        grid->addWidget(label, row, column);
        grid->addWidget(editor, row, column + 1);
    };
    for (const PanelField& f : kPanelFields) {
        auto* editor = new DbLineEdit(recordPanel_);
        editor->setObjectName(QString::fromLatin1(f.field));
        editor->bind(source_, f.field);
        editor->setFieldReadOnly(true);
        addPair(editor, f.caption, f.row, f.column);
        // Keyed by field name, which is what editor() looks up; any other name gives null.
        editors_[f.field] = editor;
    }
    // Not bound to a field: onRecordChanged fills it from the "first" and "last" fields.
    ownerName_ = new QLineEdit(recordPanel_);
    ownerName_->setObjectName(QStringLiteral("OwnerName"));
    ownerName_->setReadOnly(true);
    addPair(ownerName_, "Owner's Name", 5, 0);
    navigator_ = new DbNavigator(recordPanel_);
    navigator_->setObjectName(QStringLiteral("DBNavigator1"));
    // Only navigation and Delete are shown, so the navigator offers no insert or edit.
    navigator_->setVisibleButtons({DbNavigator::Button::First, DbNavigator::Button::Prior,
                                   DbNavigator::Button::Next, DbNavigator::Button::Last,
                                   DbNavigator::Button::Delete});
    navigator_->bind(source_);
    grid->addWidget(navigator_, 5, 2, 1, 2, Qt::AlignLeft);
    // Extra width goes to the editor columns 1 and 3; the label columns keep their size.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return recordPanel_;
}

void THighInTrialForm::buildStatusBar(QWidget* bar)
{
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    positionPanel_ = new QLabel(QStringLiteral("Rec #"), bar);
    positionPanel_->setObjectName(QStringLiteral("Panel0"));
    orderPanel_ = new QLabel(QStringLiteral("Current Index ="), bar);
    orderPanel_->setObjectName(QStringLiteral("Panel1"));
    row->addWidget(positionPanel_);
    row->addSpacing(24);
    row->addWidget(orderPanel_, 1);
    auto* close = new QPushButton(QStringLiteral("Close"), bar);
    close->setObjectName(QStringLiteral("CloseButton"));
    // Not auto-default, so Enter elsewhere in the dialog does not press Close.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &THighInTrialForm::CloseButtonClick);
    row->addWidget(close);
}

DbLineEdit* THighInTrialForm::editor(const std::string& field) const
{
    const auto found = editors_.find(field);
    return found == editors_.end() ? nullptr : found->second;
}

QString THighInTrialForm::statusText(int panel) const
{
    // Panel 0 is the record position and panel 1 the current order; any other number gives an
    // empty string.
    return panel == 0 ? positionPanel_->text() : panel == 1 ? orderPanel_->text() : QString();
}

QAction* THighInTrialForm::orderAction(int index) const
{
    // An out-of-range index gives null.
    return index >= 0 && index < static_cast<int>(orderActions_.size())
               ? orderActions_[static_cast<std::size_t>(index)]
               : nullptr;
}

void THighInTrialForm::trialChosen(int day, int trial)
{
    day_ = day;
    trial_ = trial;
    // Trial 0 is handled as no trial: the grid and panel are hidden and the no-entries text is
    // shown.
    if (trial == 0) {
        showTrial(false);
        return;
    }
    label1_->setText(QStringLiteral("Obtaining Scores"));
    label2_->clear();
    // Painted at once so "Obtaining Scores" shows before the rebuild blocks the event loop.
    label1_->repaint();
    Notes notes;
    {
        WaitCursor hourglass;
        // The source is detached while Catalog is rebuilt. Hide-deleted and the first row are set
        // before it reattaches, so bound controls see only the finished table.
        source_->detach();
        rebuildHighInTrialCatalog(dmod_, setup_.section, day, trial, notes);
        dmod_.Catalog.SetHideDeletedRecs(hideDeleted_);
        dmod_.Catalog.First();
        source_->attach();
        grid_->tableModel()->reload();
        if (!columnsSized_) {
            // The default widths come from the fields, known once the catalog is open.
            grid_->setColumns(setup_.columns);
            columnsSized_ = true;
        }
    }
    // Notes collected during the rebuild are shown after the wait cursor is gone.
    for (const Message& note : notes)
        showMessage(note);
    // The menu check, status text and currentOrder_ go back to the first order; Catalog's tag is
    // not set here.
    currentOrder_ = 0;
    orderActions_[0]->setChecked(true);
    orderPanel_->setText(toQString(orders_[0].status));
    // An empty trial hides the grid and panel and shows the no-entries text instead of the check
    // labels.
    const bool hasRows = dmod_.Catalog.RecordCount() > 0;
    showTrial(hasRows);
    if (hasRows) {
        const ScoringCheck check = checkScoring(dmod_.Catalog, setup_.section);
        label1_->setText(toQString(check.label1));
        label2_->setText(toQString(check.label2));
    }
    // Called directly so the position and owner name match the new first row even without a
    // recordChanged signal.
    onRecordChanged();
}

void THighInTrialForm::showTrial(bool hasRows)
{
    recordPanel_->setVisible(hasRows);
    grid_->setVisible(hasRows);
    if (!hasRows) {
        label1_->setText(toQString(setup_.noEntriesText));
        label2_->clear();
    }
}

void THighInTrialForm::selectOrder(int index)
{
    TTzDbf& catalog = dmod_.Catalog;
    // at() throws for a bad index before any state changes.
    const HitOrder& order = orders_.at(static_cast<std::size_t>(index));
    currentOrder_ = index;
    orderActions_[static_cast<std::size_t>(index)]->setChecked(true);
    orderPanel_->setText(toQString(order.status));
    // With Catalog closed, only the menu check and status text change.
    if (!catalog.Active())
        return;
    catalog.SetOrderToTag(order.tag);
    catalog.First();
    grid_->tableModel()->reload();
}

void THighInTrialForm::onRecordChanged()
{
    TTzDbf& catalog = dmod_.Catalog;
    if (!catalog.Active()) {
        positionPanel_->setText(QStringLiteral("Rec #"));
        ownerName_->clear();
        return;
    }
    // The position comes from RecNo and RecordCount, formatted by recordPositionText.
    positionPanel_->setText(toQString(recordPositionText(catalog.RecNo(), catalog.RecordCount())));
    // The owner name joins "first" and "last" with a single space.
    ownerName_->setText(
        toQString(catalog.GetFieldString("first") + " " + catalog.GetFieldString("last")));
}

void THighInTrialForm::ReportbyCurrentIndex1Click()
{
    TTzDbf& catalog = dmod_.Catalog;
    if (!catalog.Active() || trial_ == 0)
        return;
    // The current record is saved and restored around readReportRows, with controls disabled so
    // the grid does not follow any cursor moves. A saved number outside 1..RecordCount is not
    // restored.
    const uint32_t record = catalog.RecNo();
    catalog.DisableControls();
    const std::vector<ReportRow> rows = readReportRows(catalog);
    if (record >= 1 && record <= catalog.RecordCount())
        catalog.Go(record);
    catalog.EnableControls();
    const DayTab* day = tabs_->currentDay();
    // Without a current day tab the date is empty; the subtitle comes from the current order.
    const HitReportHeading heading{day ? day->dateText : std::string(), trial_,
                                   orders_[static_cast<std::size_t>(currentOrder_)].subtitle};
    dialogs().previewReport(highInTrialReport(setup_.section, heading, rows));
}

void THighInTrialForm::JudgesSummarySheet1Click()
{
    // Opened modally on the same data module, and it rebuilds its summary data when shown.
    TAgilitySummaryForm summary(dmod_, this);
    runModal(summary);
}

void THighInTrialForm::HideDeletes1Click()
{
    // Toggled first, so the caption and later trial rebuilds use the new setting even while
    // Catalog is closed.
    hideDeleted_ = !hideDeleted_;
    HideDeletes1->setText(hideDeleted_ ? QStringLiteral("Show Deletes")
                                       : QStringLiteral("Hide Deletes"));
    TTzDbf& catalog = dmod_.Catalog;
    if (!catalog.Active())
        return;
    catalog.SetHideDeletedRecs(hideDeleted_);
    catalog.First();
    grid_->tableModel()->reload();
}

void THighInTrialForm::TransferClick()
{
    // Without an active Catalog or a chosen trial, only the not-a-valid-score message is shown.
    if (!dmod_.Catalog.Active() || trial_ == 0) {
        showMessage({"", 0, kNotAValidScore, ""});
        return;
    }
    const HitTransfer outcome = transferToHighInTrial(dmod_, setup_.section);
    // The rebuild's notes are shown before the transfer's final message.
    for (const Message& note : outcome.notes)
        showMessage(note);
    showMessage(outcome.message);
}

void THighInTrialForm::CloseButtonClick()
{
    // QDialog::reject goes through done, which releases Catalog.
    reject();
}

void THighInTrialForm::done(int result)
{
    // The catalog outlives the window: it stops following and is left on its first row.
    source_->detach();
    if (dmod_.Catalog.Active())
        dmod_.Catalog.First();
    QDialog::done(result);
}

}  // namespace vardel
