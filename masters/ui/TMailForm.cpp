/*
 * Builds the Mailing List Database window on TMasterForm over the data module's mail table. It has
 * a two-column panel of bound line editors, a side panel of flag boxes and counters, and an
 * editable grid whose rows are coloured by their deleted and stored flags. It also has the File,
 * Filters, View, Reports, Tasks and Help menus and two popup menus. The constructor opens the
 * table if needed, builds everything and then calls start and FormActivate. FormActivate reads the
 * last processed show, counts the records and clears any filter. Each record change runs
 * recordChanged, which refreshes the flag boxes, the button state and the counters.
 */
#include "TMailForm.h"

#include "AnsiText.h"
#include "DataSource.h"
#include "DbGrid.h"
#include "DbLineEdit.h"
#include "NamedControls.h"
#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace vardel {

namespace {

constexpr const char* kPhoneMask = "999-999-9999;1; ";
constexpr const char* kGridHint = "Use Right-Click for quick Deletes  - ESC to cancel edit";

// One editor of the panel: upperCase turns on setUpperCase, and phone adds the phone edit mask.
struct MailEditor {
    const char* field;
    const char* caption;
    bool upperCase;
    bool phone;
};

// Two columns of editors, filled top to bottom.
constexpr MailEditor kEditors[] = {
    {"first", "First Name", false, false},
    {"last", "Last Name", false, false},
    {"lastshow", "Last Show Entered", false, false},
    {"address", "Address", false, false},
    {"email", "Email Address", false, false},
    {"city", "City", false, false},
    {"state", "State", true, false},
    {"zip", "Zip Code", true, false},
    {"country", "Country", false, false},
    {"phone", "Phone", false, true},
};
constexpr int kRowsPerColumn = 5;

// A row is classed by two flags, deleted and stored, which gives four kinds.
enum class RowKind { Plain, Stored, Deleted, DeletedStored };

// How the grid draws a row and its highlight.
struct RowLook {
    RowColours row;
    RowColours highlight;
};

// Plain falls through to a value-initialised RowLook. The delegate only replaces the highlight
// when its background colour is valid.
RowLook lookOf(RowKind kind)
{
    switch (kind) {
    case RowKind::Deleted: return {{QColor(255, 0, 0), Qt::white}, {QColor(0, 128, 0), Qt::white}};
    case RowKind::DeletedStored:
        return {{QColor(128, 0, 0), Qt::white}, {QColor(0, 128, 0), Qt::white}};
    case RowKind::Stored:
        // Colour values 14803398 and 11794687.
        return {{QColor(198, 225, 225), Qt::black}, {QColor(255, 248, 179), Qt::black}};
    case RowKind::Plain: break;
    }
    return {};
}

// Draws the current row of a deleted or stored record in its own highlight.
class MailRowDelegate : public QStyledItemDelegate {
public:
    MailRowDelegate(std::function<RowKind(int row)> kindOf, QObject* parent)
        : QStyledItemDelegate(parent), kindOf_(std::move(kindOf))
    {
    }

protected:
    // Only selected cells are changed. Their palette's Highlight and HighlightedText take the row
    // kind's highlight colours, so a selected deleted row is drawn white on green instead of in
    // the style's own highlight.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!(option->state & QStyle::State_Selected))
            return;
        const RowColours highlight = lookOf(kindOf_(index.row())).highlight;
        if (highlight.background.isValid()) {
            option->palette.setColor(QPalette::Highlight, highlight.background);
            option->palette.setColor(QPalette::HighlightedText, highlight.foreground);
        }
    }

private:
    std::function<RowKind(int)> kindOf_;
};

// The buddy link lets a mnemonic in the caption move focus to the editor.
QLabel* buddyLabel(const QString& caption, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

MasterSetup TMailForm::mailSetup()
{
    MasterSetup setup;
    setup.className = "TMailForm";
    setup.caption = "Mailing List Database";
    // Eight buttons, Pack included. The Delete caption ends in a space, the same caption
    // stateChanged restores on a record that is not deleted.
    setup.buttons = {{
        {"&Find", "Find by Current Index"},
        {"&Add", "Add a new record"},
        {"&Edit", "Edit the current record"},
        {"&Delete ", "Toggle Delete/UnDelete current record"},
        {"&Save", "Save the current data"},
        {"&Cancel", "Cancel the current edits"},
        {"Cl&ose", ""},
        {"Pack", ""},
    }};
    setup.orders = {{"Last Name", "NAME", {}, {}},
                    {"Zip Code", "ZIP", {}, {}},
                    {"Email Address", "EMAILSRT", {}, {}}};
    setup.findWhat = &mailFindWhat;
    setup.findBox = FindBox::MessageWithText;
    setup.packItem = "Remove Deletes (Pack Database)";
    setup.removeAllItem = "Remove All Records From Database";
    setup.removeAllQuestion = "Are you sure you want to permanently remove all Records?";
    setup.saveKeys = SaveKeys::PostDirectly;
    setup.keepsPlace = false;
    return setup;
}

// Unlike the juniors window, Active is tested first, so an open table is not reopened.
TTzDbf& TMailForm::openedMail(Tdmod& dmod)
{
    if (!dmod.Mail.Active())
        dmod.openMail();
    return dmod.Mail;
}

// openedMail runs before TMasterForm receives the table. The build order matters. buildEditors
// creates StoredOnlyLabel, and buildGrid creates grid_, which buildPopupMenus hooks. buildMenus
// creates filters_, StoredOnly and HideStored. resetView, called from FormActivate, uses all of
// these.
TMailForm::TMailForm(Tdmod& dmod, QWidget* parent)
    : TMasterForm(dmod, openedMail(dmod), mailSetup(), parent)
{
    resize(1100, 700);
    ToggleStoredButton =
        addTopBarButton(QStringLiteral("&Toggle Stored"), QStringLiteral("ToggleStoredButton"));
    connect(ToggleStoredButton, &QPushButton::clicked, this, &TMailForm::ToggleStoredClick);
    ProcessButton =
        addTopBarButton(QStringLiteral("Process A Show"), QStringLiteral("ProcessButton"));
    connect(ProcessButton, &QPushButton::clicked, this, &TMailForm::ProcessAShowClick);
    // Status panel 1 shows the current filter's status text, set by resetView.
    filterPanel_ = addStatusPanel(1);
    buildEditors();
    buildGrid();
    buildMenus();
    buildPopupMenus();
    start();
    FormActivate();
}

TMailForm::~TMailForm() = default;

// Each kEditors entry is bound to the form's data source, placed by its index, registered through
// addTextEditor and keyed by field in editors_ for editor().
void TMailForm::buildEditors()
{
    auto* row = new QHBoxLayout(editorPanel());
    row->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    int at = 0;
    for (const MailEditor& entry : kEditors) {
        auto* edit = new DbLineEdit(editorPanel());
        edit->setObjectName(QString::fromLatin1(entry.field));
        edit->bind(dataSource(), entry.field);
        edit->setUpperCase(entry.upperCase);
        if (entry.phone)
            edit->setEditMask(kPhoneMask);
        const int line = at % kRowsPerColumn;
        const int column = (at / kRowsPerColumn) * 2;
        grid->addWidget(buddyLabel(QString::fromLatin1(entry.caption), edit, editorPanel()), line,
                        column);
        grid->addWidget(edit, line, column + 1);
        addTextEditor(edit);
        editors_[entry.field] = edit;
        ++at;
    }
    // Stretch 3 to 1: the editor grid takes three quarters of the spare width and the side panel
    // one quarter.
    row->addLayout(grid, 3);
    auto* side = new QWidget(editorPanel());
    buildDisplays(side);
    row->addWidget(side, 1);
}

// Row 0 holds Stored and the three sport boxes in columns 0 to 3. Rows 1 to 3 hold counters, each
// with its caption over columns 0–1 and its value over columns 2–3. Row 4 holds the stored-only
// notice across all four columns.
void TMailForm::buildDisplays(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    StoredCheck = new QCheckBox(QStringLiteral("Stored"), panel);
    StoredCheck->setObjectName(QStringLiteral("StoredCheck"));
    connect(StoredCheck, &QCheckBox::clicked, this, &TMailForm::StoredCheckClick);
    grid->addWidget(StoredCheck, 0, 0);
    int column = 1;
    for (const auto& [field, caption] : {std::pair{"obed", "Obed"}, std::pair{"rally", "Rally"},
                                         std::pair{"agility", "Agility"}}) {
        auto* box = new QCheckBox(QString::fromLatin1(caption), panel);
        box->setObjectName(QString::fromLatin1(field));
        // Each box passes its own field name to SportCheckClick. The name is copied into the
        // lambda as a std::string.
        connect(box, &QCheckBox::clicked, this,
                [this, name = std::string(field)] { SportCheckClick(name); });
        grid->addWidget(box, 0, column++);
        sports_[field] = box;
    }
    auto counter = [&](const QString& caption, const QString& name, int line) {
        auto* value = new QLabel(panel);
        value->setObjectName(name);
        auto* label = new QLabel(caption, panel);
        label->setBuddy(value);
        grid->addWidget(label, line, 0, 1, 2);
        grid->addWidget(value, line, 2, 1, 2);
        return value;
    };
    DeletedCount = counter(QStringLiteral("Deleted Records  "), QStringLiteral("DeletedCount"), 1);
    StoredCount = counter(QStringLiteral("Stored Records"), QStringLiteral("StoredCount"), 2);
    LastShowProcessed =
        counter(QStringLiteral("Last Show Processed"), QStringLiteral("LastShowProcessed"), 3);
    StoredOnlyLabel = new QLabel(QStringLiteral("Stored Only Recs for current filter"), panel);
    StoredOnlyLabel->setObjectName(QStringLiteral("StoredOnlyLabel"));
    StoredOnlyLabel->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
    // Hidden until a stored-only view is chosen; resetView hides it again.
    StoredOnlyLabel->setVisible(false);
    grid->addWidget(StoredOnlyLabel, 4, 0, 1, 4);
}

void TMailForm::buildGrid()
{
    grid_ = new DbGrid(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setAccessibleName(QStringLiteral("Mailing List"));
    grid_->setToolTip(QString::fromLatin1(kGridHint));
    grid_->setStatusTip(QString::fromLatin1(kGridHint));
    grid_->bind(dataSource());
    std::vector<TableColumn> columns;
    for (const auto& [field, title] :
         {std::pair{"FIRST", "First Name"}, std::pair{"LAST", "Last Name"},
          std::pair{"LASTSHOW", ""}, std::pair{"ADDRESS", "Address"}, std::pair{"PHONE", "Phone"},
          std::pair{"CITY", "City"}, std::pair{"STATE", "State"}, std::pair{"ZIP", ""},
          std::pair{"EMAIL", ""}, std::pair{"COUNTRY", "Country"}})
        columns.push_back(TableColumn{field, title, 0, Qt::AlignLeft, false});
    grid_->setColumns(std::move(columns));
    grid_->setReadOnly(false);
    TableModel* model = grid_->tableModel();
    const FieldSchema& fields = table().Fields();
    // findField gives a negative index when the table has no stored field. kindOf then treats
    // every row as not stored.
    const int storedField = findField(fields, "stored");
    auto kindOf = [storedField, &fields](const TableRow& row) {
        const bool stored =
            storedField >= 0 && row.boolean(fields[static_cast<std::size_t>(storedField)]);
        if (row.deleted())
            return stored ? RowKind::DeletedStored : RowKind::Deleted;
        return stored ? RowKind::Stored : RowKind::Plain;
    };
    // The model colours whole rows. The delegate handles the selected row, which would otherwise
    // be painted in the style's highlight.
    model->setRowStyle([kindOf](const TableRow& row) { return lookOf(kindOf(row)).row; });
    grid_->setItemDelegate(new MailRowDelegate(
        [model, kindOf](int row) {
            // Rows outside the model count as Plain and keep the default highlight.
            return row >= 0 && row < model->rowCount() ? kindOf(model->tableRow(row))
                                                       : RowKind::Plain;
        },
        grid_));
    bodyLayout()->addWidget(grid_, 1);
}

// File is inserted before the first action the bar already holds, or appended when the bar is
// empty. Filters, View and Reports are appended after it.
void TMailForm::buildMenus()
{
    QMenuBar* bar = menuBar();
    QAction* first = bar->actions().isEmpty() ? nullptr : bar->actions().front();
    auto* file = new QMenu(QStringLiteral("File"), bar);
    file->addAction(QStringLiteral("Close"), this, &TMailForm::CloseButtonClick);
    file->addAction(QStringLiteral("Exit Program"), this, &TMailForm::ExitProgramClick);
    bar->insertMenu(first, file);

    QMenu* filters = bar->addMenu(QStringLiteral("Filters"));
    std::vector<NamedChoice> categories;
    for (const MailCategory& category : kMailCategories)
        categories.push_back({QString::fromLatin1(category.item)});
    // One action per kMailCategories entry, in order. Each passes its index to FilterClick, and
    // resetView checks index 0.
    filters_ = choiceItems(*filters, categories, [this](int filter) { FilterClick(filter); });
    QMenu* view = bar->addMenu(QStringLiteral("View"));
    HideDeletes =
        view->addAction(QStringLiteral("Hide Deleted Recs"), this, &TMailForm::HideDeletesClick);
    HideStored =
        view->addAction(QStringLiteral("Hide Stored Recs"), this, &TMailForm::HideStoredClick);
    // Only the two stored items are checkable; Hide Deleted Recs is a plain action.
    HideStored->setCheckable(true);
    StoredOnly =
        view->addAction(QStringLiteral("Show Stored Recs ONLY"), this, &TMailForm::StoredOnlyClick);
    StoredOnly->setCheckable(true);

    QMenu* reports = bar->addMenu(QStringLiteral("Reports"));
    reports->addAction(QStringLiteral("Full Listing (Single line)"), this,
                       &TMailForm::FullListingClick);
    reports->addAction(QStringLiteral("Names with Email Addresses"), this,
                       &TMailForm::EmailNamesClick);
    QMenu* labels = reports->addMenu(QStringLiteral("Address Labels"));
    labels->addAction(QStringLiteral("All Active Records (No Stored)"), this,
                      [this] { AddressLabelsClick(MailingChoice::allActive); });
    labels->addAction(QStringLiteral("Snail Mail Only"), this,
                      [this] { AddressLabelsClick(MailingChoice::snailMailOnly); });
    reports->addAction(QStringLiteral("List of Email Addresses (separated by a coma)"), this,
                       &TMailForm::EmailStringClick);
    reports->addAction(QStringLiteral("List Of Stored Records"), this,
                       &TMailForm::StoredListingClick);

    // Tasks follows Reports; Process A Show comes first in it.
    QMenu* tasks = tasksMenu();
    // Removing the menu's action and adding the menu again places it at the bar's current end.
    bar->removeAction(tasks->menuAction());
    bar->addMenu(tasks);
    auto* process = new QAction(QStringLiteral("Process A Show"), tasks);
    connect(process, &QAction::triggered, this, &TMailForm::ProcessAShowClick);
    // Inserted before the first existing task, or appended when Tasks is empty.
    tasks->insertAction(tasks->actions().isEmpty() ? nullptr : tasks->actions().front(), process);
    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("What Are Stored Records"), this, &TMailForm::HelpClick);
}

void TMailForm::buildPopupMenus()
{
    gridMenu_ = new QMenu(this);
    gridMenu_->addAction(QStringLiteral("Delete/UnDelete"), this, &TMailForm::DeleteButtonClick);
    gridMenu_->addAction(QStringLiteral("Store/UnStore"), this, &TMailForm::ToggleStoredClick);
    gridMenu_->addAction(QStringLiteral("Copy"), QKeySequence(QStringLiteral("Ctrl+C")), this,
                         &TMailForm::GridCopyClick);
    gridMenu_->addAction(QStringLiteral("Paste"), QKeySequence(QStringLiteral("Ctrl+V")), this,
                         &TMailForm::GridPasteClick);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A grid's context-menu signal reports points in viewport coordinates, so the point is mapped
    // from the viewport. The editor panel below maps from itself.
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { gridMenu_->popup(grid_->viewport()->mapToGlobal(at)); });

    panelMenu_ = new QMenu(this);
    panelMenu_->addAction(QStringLiteral("Delete/UnDelete"), this, &TMailForm::DeleteButtonClick);
    panelMenu_->addAction(QStringLiteral("Store/UnStore"), this, &TMailForm::ToggleStoredClick);
    panelMenu_->addAction(QStringLiteral("Edit"), this, &TMailForm::EditButtonClick);
    panelMenu_->addAction(QStringLiteral("Add"), this, &TMailForm::AddButtonClick);
    panelMenu_->addAction(QStringLiteral("Save"), this, &TMailForm::SaveButtonClick);
    panelMenu_->addAction(QStringLiteral("Cancel"), this, &TMailForm::CancelButtonClick);
    panelMenu_->addAction(QStringLiteral("Copy"), QKeySequence(QStringLiteral("Ctrl+C")), this,
                          &TMailForm::PanelCopyClick);
    panelMenu_->addAction(QStringLiteral("Paste"), QKeySequence(QStringLiteral("Ctrl+V")), this,
                          &TMailForm::PanelPasteClick);
    editorPanel()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editorPanel(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { panelMenu_->popup(editorPanel()->mapToGlobal(at)); });
}

void TMailForm::FormActivate()
{
    lastShow_ = ProgramSettings(dmod().folders().root()).lastShow();
    LastShowProcessed->setText(toQString(lastShow_ == "Unknown" ? "??" : lastShow_));
    // Counts are taken before the view is reset and an empty filter expression is applied.
    counts_ = countMail(table());
    resetView();
    applyFilter({});
    showCounts();
}

// Returns the menus to the unfiltered state: the first filter is checked, both stored items are
// unchecked with their default captions, and the status panel shows the first category's status
// text.
void TMailForm::resetView()
{
    view_ = MailView();
    filters_.front()->setChecked(true);
    StoredOnly->setChecked(false);
    StoredOnly->setText(QStringLiteral("Show Stored Recs ONLY"));
    StoredOnlyLabel->setVisible(false);
    HideStored->setChecked(false);
    HideStored->setText(QStringLiteral("Hide Stored Recs"));
    filterPanel_->setText(QString::fromLatin1(kMailCategories.front().status));
}

void TMailForm::showEvent(QShowEvent* event)
{
    TMasterForm::showEvent(event);
    // Centred on every show, after the base's own handling.
    WindowPlacement::centre(*this);
}

DbLineEdit* TMailForm::editor(const std::string& field) const
{
    auto found = editors_.find(field);
    return found == editors_.end() ? nullptr : found->second;
}

QCheckBox* TMailForm::sportCheck(const std::string& field) const
{
    auto found = sports_.find(field);
    return found == sports_.end() ? nullptr : found->second;
}

QAction* TMailForm::filterAction(int category) const
{
    // Any category outside filters_, negative included, gives null.
    return category >= 0 && category < static_cast<int>(filters_.size())
               ? filters_[static_cast<std::size_t>(category)]
               : nullptr;
}

// Walks the menus one caption per '|'-separated part. Captions must match exactly, ampersands
// included, and when a level repeats a caption the last match wins. A part with no match, or a
// part below an item that has no submenu, yields null.
QAction* TMailForm::menuItem(const QString& path) const
{
    const QStringList parts = path.split(QLatin1Char('|'));
    QList<QAction*> level = menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& part : parts) {
        found = nullptr;
        for (QAction* action : level)
            if (action->text() == part)
                found = action;
        if (!found)
            return nullptr;
        level = found->menu() ? found->menu()->actions() : QList<QAction*>();
    }
    return found;
}

void TMailForm::recordChanged()
{
    showFlags();
    stateChanged();
    showCounts();
}

void TMailForm::showFlags()
{
    // With no current record (RecNo 0 or at Eof), every box is cleared instead of being read from
    // a field.
    const bool onRecord = table().RecNo() != 0 && !table().Eof();
    StoredCheck->setChecked(onRecord && table().GetFieldBool("stored"));
    for (const auto& [field, box] : sports_)
        box->setChecked(onRecord && table().GetFieldBool(field));
}

void TMailForm::stateChanged()
{
    // The Delete caption becomes Un&Delete on a deleted record and otherwise returns to the
    // caption set in mailSetup.
    const bool deleted = table().RecNo() != 0 && !table().Eof() && table().Deleted();
    button(MasterButtonId::Delete)
        ->setText(deleted ? QStringLiteral("Un&Delete") : QStringLiteral("&Delete "));
    // Toggle Stored is disabled while a record is being edited.
    ToggleStoredButton->setEnabled(!editing());
    // In Insert state all flag boxes are cleared, so they do not carry over the previous record's
    // flags.
    if (dataSource()->state() == DataSetState::Insert) {
        StoredCheck->setChecked(false);
        for (const auto& [field, box] : sports_)
            box->setChecked(false);
    }
}

void TMailForm::showCounts()
{
    // Right-justified to four characters, so 7 shows as three spaces and 7.
    DeletedCount->setText(QString::number(counts_.deleted).rightJustified(4));
    StoredCount->setText(QString::number(counts_.stored).rightJustified(4));
}

}  // namespace vardel
