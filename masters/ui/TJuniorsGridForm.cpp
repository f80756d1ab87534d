/*
 * Sets up the Juniors Database window on TMasterGridForm. The juniors table is opened through the
 * data module before the base class receives it. The window is described by a MasterSetup of
 * captions, buttons, sort orders and the find subject, and by three pairs of grid names and
 * fields.
 */
#include "TJuniorsGridForm.h"

#include "JuniorRules.h"
#include "Tdmod.h"

#include <QLabel>

namespace vardel {

// openedJuniors runs inside the base initializer, so the table is open before TMasterGridForm uses
// it.
TJuniorsGridForm::TJuniorsGridForm(Tdmod& dmod, QWidget* parent)
    : TMasterGridForm(dmod, openedJuniors(dmod), juniorSetup(), "Juniors",
                      {{"JRNUM", "jrnum"}, {"JRFIRST", "jrfirst"}, {"JRLAST", "jrlast"}}, parent)
{
    start();
    // The window marks deleted juniors by its button's caption alone.
    deletedLabel()->hide();
}

TJuniorsGridForm::~TJuniorsGridForm() = default;

TTzDbf& TJuniorsGridForm::openedJuniors(Tdmod& dmod)
{
    dmod.openJuniors();
    return dmod.Juniors;
}

MasterSetup TJuniorsGridForm::juniorSetup()
{
    MasterSetup setup;
    setup.className = "TJuniorsGridForm";
    setup.caption = "Juniors Database";
    setup.buttons = {{
        {"Find", ""},
        {"Add", ""},
        {"Edit", ""},
        {"Delete", ""},
        {"Save", ""},
        {"Cancel", ""},
        {"Close", ""},
    }};
    // The button order differs from the buttons list: Edit, Save and Cancel come first, and Find
    // follows Add.
    setup.buttonOrder = {MasterButtonId::Edit, MasterButtonId::Save, MasterButtonId::Cancel,
                         MasterButtonId::Add,  MasterButtonId::Find, MasterButtonId::Delete,
                         MasterButtonId::Close};
    // Three orders. Input Order has an empty index name, and juniorOrderText is called with that
    // same empty name.
    setup.orders = {{"Last Name", "NAME", "", juniorOrderText("NAME")},
                    {"Jr ID Number", "JRNUM", "", juniorOrderText("JRNUM")},
                    {"Input Order", "", "", juniorOrderText("")}};
    setup.findWhat = juniorFindSubject;
    setup.badRecordNumber = BadRecordNumber::CouldNotFind;
    // Both items are left with empty captions.
    setup.packItem.clear();
    setup.removeAllItem.clear();
    return setup;
}

}  // namespace vardel
