/*
 * Builds the owner master window on top of TMasterForm: the setup of orders and questions, owner
 * editors in the editor panel, and below them a read-only grid of ten owner fields. Add and Edit
 * stamp lastdate with today, and Add also writes a newly worked-out owner id. The state and
 * country rules run when those editors finish editing. While no record is being edited, a mouse
 * press on the editor panel opens a find prompt for the current order. Removing all owners offers
 * to clear the dog table first.
 */
#include "TOwnerForm.h"

#include "AutoCapitals.h"
#include "Clock.h"
#include "DataSource.h"
#include "DbGrid.h"
#include "DbLineEdit.h"
#include "Dialogs.h"
#include "EntryLookups.h"
#include "OwnerFieldRules.h"
#include "OwnerRules.h"
#include "Tdmod.h"

#include <QEvent>
#include <QVBoxLayout>

namespace vardel {

MasterSetup TOwnerForm::ownerSetup()
{
    MasterSetup setup;
    setup.className = "TOwnerForm";
    setup.caption = "Owner's Data Base";
    // Each entry gives the menu caption, the index tag and the status text. "Input Order" has no
    // tag, so with it selected EditPanelClick asks its question but searches nothing.
    setup.orders = {
        {"Last Name", "NAME", "Sort by Last Name", {}},
        {"Zip Code", "ZIP", "Sort by Zip Code, Last Name", {}},
        {"Email Address", "EMAILSRT", {}, {}},
        {"Owner ID", "OWNERID", {}, {}},
        {"Input Order", {}, {}, {}},
    };
    setup.findWhat = &OwnerRules::findWhat;
    setup.removeAllQuestion = "Are you sure you want to permanently remove all Owners?";
    return setup;
}

TOwnerForm::TOwnerForm(Tdmod& dmod, QWidget* parent)
    : TMasterForm(dmod, dmod.Owners, ownerSetup(), parent)
{
    resize(760, 620);
    editors_ = OwnerEditors::build(editorPanel(), dataSource(), true);
    for (QWidget* editor : editors_.textEditors())
        addTextEditor(editor);
    // The preference is read from the data module each time AutoCapitals asks, so a changed
    // setting takes effect without rebuilding this window.
    capitals_ = new AutoCapitals([this] { return this->dmod().preferences.autoCaps; }, this);
    editors_.watchCapitals(*capitals_);
    connect(editors_.state, &QLineEdit::editingFinished, this, &TOwnerForm::StateExit);
    connect(editors_.country, &QLineEdit::editingFinished, this, &TOwnerForm::CountryExit);
    // This filter is what lets eventFilter turn a click on the panel into the find prompt.
    editorPanel()->installEventFilter(this);

    grid_ = new DbGrid(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setAccessibleName(QStringLiteral("Owners"));
    grid_->bind(dataSource());
    std::vector<TableColumn> columns;
    for (const char* field : {"OWNER_ID", "FIRST", "LAST", "ADDRESS", "CITY", "STATE", "ZIP",
                              "PHONE", "EMAIL", "LASTDATE"})
        columns.push_back(TableColumn{field, field, 0, Qt::AlignLeft, true});
    grid_->setColumns(std::move(columns));
    // The grid is only for browsing; records are changed through the editors above it.
    grid_->setReadOnly(true);
    bodyLayout()->addWidget(grid_, 1);
    start();
}

TOwnerForm::~TOwnerForm() = default;

void TOwnerForm::AddButtonClick()
{
    // The id is worked out before the insert, over the rows as they are on disk.
    const std::string id = nextOwnerId(dmod());
    // The base Add starts the new record, and only after that can its fields be written.
    TMasterForm::AddButtonClick();
    table().PutFieldText("owner_id", id);
    table().PutFieldDate("lastdate", Clock::today());
    editors_.first->setFocus();
}

void TOwnerForm::EditButtonClick()
{
    TMasterForm::EditButtonClick();
    // If the base class did not enter edit, nothing is stamped and the focus stays where it was.
    if (!editing())
        return;
    table().PutFieldDate("lastdate", Clock::today());
    editors_.first->setFocus();
}

void TOwnerForm::StateExit()
{
    applyStateRule(table());
}

void TOwnerForm::CountryExit()
{
    applyCountryRule(table());
}

void TOwnerForm::EditPanelClick()
{
    const std::string what = OwnerRules::panelFindWhat(table().CurrentTag());
    Dialogs::TextAnswer answer =
        dialogs().messageDialogWithText("", '?', "Enter " + what + " to find: ", "", {});
    const std::string text = searchText(answer.text);
    // The tag is checked only after the prompt, so the question is asked even under Input Order,
    // but nothing is sought.
    if (table().CurrentTag().empty())
        return;
    table().DisableControls();
    seekOrReport(text, what);
    table().EnableControls();
}

void TOwnerForm::removeAllConfirmed()
{
    // Only the Yes answer, returned as 'Y', clears the dog table; either way the owners are then
    // removed by the base class.
    if (dialogs().messageDialog("", '?',
                                "The Dog Master should also have all records removed.;Would "
                                "you like to do this now?",
                                "No Yes") == 'Y')
        dmod().Dogs.Zap();
    TMasterForm::removeAllConfirmed();
}

void TOwnerForm::afterPack()
{
    // After a pack the table is moved to its first record before the base handling runs.
    table().First();
    TMasterForm::afterPack();
}

bool TOwnerForm::eventFilter(QObject* watched, QEvent* event)
{
    // The press is consumed only while no record is being edited; during editing it goes on to the
    // editors normally.
    if (watched == editorPanel() && event->type() == QEvent::MouseButtonPress && !editing()) {
        EditPanelClick();
        return true;
    }
    return TMasterForm::eventFilter(watched, event);
}

}  // namespace vardel
