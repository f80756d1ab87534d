/*
 * Sets up the breed window as a master grid form with its own buttons, find wording and position
 * text. It accepts an inserted row only once the row has a breed name. The constructor adds the
 * hint label and shows the insert row before start(), then hides the deleted label afterwards.
 */
#include "TBreedForm.h"

#include "DbGrid.h"
#include "ReferenceTables.h"
#include "Tdmod.h"

#include <QLabel>

namespace vardel {

// The two pairs map grid column names to the breed table's field names.
TBreedForm::TBreedForm(Tdmod& dmod, QWidget* parent)
    : TMasterGridForm(dmod, dmod.Breeds, breedSetup(), "Breeds",
                      {{"BREED_NAME", "breed_name"}, {"GAINT", "gaint"}}, parent)
{
    addAboveGrid(new QLabel(QStringLiteral("Use PACK to Permanently Remove Deletes"), this));
    // The grid shows an extra row for adding breeds in place.
    grid()->tableModel()->setInsertRowShown(true);
    start();
    // The window marks a deleted breed by its button's caption alone.
    deletedLabel()->hide();
}

TBreedForm::~TBreedForm() = default;

MasterSetup TBreedForm::breedSetup()
{
    MasterSetup setup;
    setup.className = "TBreedForm";
    setup.caption = "Breeds Database";
    setup.buttons = {{
        {"&Find", "Find a Breed"},
        {"&Add", "Add a new Entry"},
        {"&Edit", "Edit the current Entry"},
        {"&Delete", "Toggle Delete/UnDelete"},
        {"&Save", "Save the current data"},
        {"&Cancel", "Cancel the current edits"},
        {"Close", "Close this window"},
        {"Pack", "Permanently Remove Deletes"},
    }};
    setup.buttonOrder = {MasterButtonId::Add,  MasterButtonId::Edit,   MasterButtonId::Delete,
                         MasterButtonId::Save, MasterButtonId::Cancel, MasterButtonId::Find,
                         MasterButtonId::Pack, MasterButtonId::Close};
    // The find prompt always names "Breed", whatever text is passed.
    setup.findWhat = [](const std::string&) { return std::string("Breed"); };
    setup.findBox = FindBox::MessageWithText;
    setup.positionText = shortRecordPositionText;
    setup.defaultButton = MasterButtonId::Save;
    // Deleting asks for confirmation first.
    setup.confirmDelete = true;
    // Empty pack and remove-all item texts, so packing is reached through the Pack button.
    setup.packItem.clear();
    setup.removeAllItem.clear();
    return setup;
}

// Edits of an existing breed are always stored. An inserted row is stored only if breed_name is
// not empty, so a blank new row is never written.
bool TBreedForm::worthStoring() const
{
    return table().State() != DataSetState::Insert || !table().GetFieldString("breed_name").empty();
}

}  // namespace vardel
