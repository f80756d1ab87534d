/*
 * Shows the open show's entry table in a read-only grid that can be sorted by several index
 * orders, and remembers the column layout between openings. On construction the form builds its
 * View menu, then activates. Activation sets the table read-only, reads the saved columns from the
 * program settings file and sets the Hide Deletes caption. Deactivation clears the read-only flag
 * and writes the shown columns back. The active_ flag pairs each activation with at most one
 * deactivation, so closing through done() and then destroying the form saves the layout only once.
 */
#include "TShwGridForm1.h"

#include "AnsiText.h"
#include "DbGrid.h"
#include "EntryFind.h"
#include "EntryViews.h"
#include "GridLayoutRules.h"
#include "ProgramSettings.h"
#include "SettingsFile.h"
#include "Tdmod.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace vardel {

namespace {

// Decodes a stored alignment letter: 'C' gives centred and 'R' gives right. Every other letter
// falls back to left, including lower-case or unknown ones.
Qt::Alignment alignmentOf(char letter)
{
    return letter == 'C' ? Qt::AlignHCenter : letter == 'R' ? Qt::AlignRight : Qt::AlignLeft;
}

// Encodes an alignment for the settings file. Centring is tested before right, so a value carrying
// both flags is saved as 'C'. Anything with neither flag is saved as 'L'.
char letterOf(Qt::Alignment alignment)
{
    return alignment & Qt::AlignHCenter ? 'C' : alignment & Qt::AlignRight ? 'R' : 'L';
}

}  // namespace

// The base form is handed dmod.TzDbf1 as its table, and the settings are opened from the data
// module's root folder.
TShwGridForm1::TShwGridForm1(Tdmod& dmod, QWidget* parent)
    : TMasterGridForm(dmod, dmod.TzDbf1, gridSetup(), "Show Database", {}, parent),
      settings_(std::make_unique<ProgramSettings>(dmod.folders().root()))
{
    resize(682, 371);
    // The Hide Deletes action has to exist before FormActivate runs below, because activation sets
    // its caption.
    QMenu* view = menuBar()->addMenu(QStringLiteral("View"));
    hideDeletes_ =
        view->addAction(QStringLiteral("Hide Deletes"), this, &TShwGridForm1::HideDeletes1Click);
    view->addAction(QStringLiteral("Reset Grid To Default Order"), this,
                    &TShwGridForm1::ResetToDefaultOrder1Click);
    addAboveGrid(new QLabel(
        QStringLiteral("View the Current Show Records by current index - No Editing Allowed"),
        this));
    addAboveGrid(new QLabel(QStringLiteral("Drag a Column Header left or right to re-arrange "
                                           "the displayed order of fields"),
                            this));
    // Does nothing if TzDbf1 is not open yet. In that case the table stays writable and no layout
    // is restored.
    FormActivate();
    start();
    deletedLabel()->hide();
}

// After done() has already deactivated the form, active_ is false here, so the layout is not
// written a second time.
TShwGridForm1::~TShwGridForm1()
{
    FormDeactivate();
}

// Static because the constructor needs it in the base-class initializer, before any member of this
// form exists.
MasterSetup TShwGridForm1::gridSetup()
{
    MasterSetup setup;
    setup.className = "TShwGridForm1";
    setup.caption = "Show Database";
    setup.fileMenu = true;
    const std::pair<const char*, const char*> orders[] = {{"Ascending Jump Heights", "ajmphts"},
                                                          {"Descending Jump Heights", "djmphts"},
                                                          {"Last Name", "NAME"},
                                                          {"QRB #", "REGNUM"},
                                                          {"Armband #", "ARMBAND"},
                                                          {"Dog's Name", "DOGNAME"},
                                                          {"Input Order", ""}};
    // Each caption and index-tag pair becomes one order entry. The third field is left empty, and
    // the last field is the status text that gridOrderStatus derives from the tag.
    for (const auto& [caption, tag] : orders)
        setup.orders.push_back({caption, tag, "", gridOrderStatus(tag)});
    setup.keepTableOrder = true;
    setup.showsDeleted = false;
    setup.buttons[static_cast<std::size_t>(MasterButtonId::Find)].caption = "&Find";
    setup.buttonOrder = {MasterButtonId::Find, MasterButtonId::Close};
    setup.navigatorButtons.clear();
    setup.showNumberPanel = true;
    setup.packItem.clear();
    setup.removeAllItem.clear();
    return setup;
}

// Guarded so that a repeated call, or a call while the table is closed, leaves the grid and the
// read-only flag untouched.
void TShwGridForm1::FormActivate()
{
    if (active_ || !table().Active())
        return;
    active_ = true;
    table().ReadOnly = true;
    restoreLayout();
    hideDeletes_->setText(toQString(hideDeletesCaption(table())));
}

// Sets ReadOnly to false whatever it was before activation, then writes the current column layout.
void TShwGridForm1::FormDeactivate()
{
    if (!active_)
        return;
    active_ = false;
    table().ReadOnly = false;
    saveLayout();
}

// The outer batch is opened before deactivation so that saveLayout's writes land inside it. A
// failed commit is swallowed, so the dialog still closes through the base class.
void TShwGridForm1::done(int result)
{
    // The layout's hundreds of keys go to the settings file in one rewrite.
    SettingsFile::Batch batch(settings_->file());
    FormDeactivate();
    try {
        batch.commit();
    } catch (const std::exception&) {
        // A settings file that cannot be written costs only the layout.
    }
    TMasterGridForm::done(result);
}

// Each saved column becomes a shown TableColumn with its alignment decoded from the stored letter.
// If nothing is stored, the list stays empty and the grid gets the same empty call that Reset Grid
// To Default Order makes.
void TShwGridForm1::restoreLayout()
{
    grid()->setReadOnly(true);
    std::vector<TableColumn> columns;
    SettingsFile::Batch oneRead(settings_->file());  // hundreds of keys from one reading
    for (const GridColumnSetting& c : loadGridLayout(settings_->file()))
        columns.push_back({c.field, c.title, c.width, alignmentOf(c.alignment), true});
    grid()->setColumns(columns);
}

void TShwGridForm1::saveLayout()
{
    // A column without its own title is saved under its field name. For example, a NAME column
    // with a blank title is written with the title NAME.
    std::vector<GridColumnSetting> columns;
    for (const TableColumn& c : grid()->shownColumns())
        columns.push_back(
            {c.field, c.title.empty() ? c.field : c.title, c.width, letterOf(c.alignment)});
    // If saveGridLayout throws, the commit is skipped. Any exception from the batch is dropped
    // here.
    try {
        SettingsFile::Batch batch(settings_->file());
        saveGridLayout(settings_->file(), columns);
        batch.commit();
    } catch (const std::exception&) {
        // A settings file that cannot be written costs only the layout.
    }
}

// Passes an empty column list, which is also what restoreLayout passes when no layout is stored.
void TShwGridForm1::ResetToDefaultOrder1Click()
{
    grid()->setColumns({});
}

void TShwGridForm1::HideDeletes1Click()
{
    // toggleHideDeletes returns the new caption, so the menu text always follows the table's
    // current state.
    hideDeletes_->setText(toQString(toggleHideDeletes(table())));
}

void TShwGridForm1::FindButtonClick()
{
    // The text that comes back is kept and passed in again on the next press.
    findText_ = askAndFindEntry(table(), findText_);
}

}  // namespace vardel
