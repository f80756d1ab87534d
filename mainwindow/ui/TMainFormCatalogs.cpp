// The main window's catalog commands.

#include "TMainForm.h"

#include "Dialogs.h"
#include "MainGuards.h"
#include "ShowPanel1.h"
#include "TBreedsEnteredForm.h"
#include "TExhibitorIndexForm.h"
#include "TMiniCatalogForm.h"
#include "Tdmod.h"

namespace vardel {

namespace {

// A missing armband does not stop a catalog: the secretary is told and the catalog runs.
void warnOfMissingArmbands(Tdmod& dmod)
{
    if (GuardResult warning = armbandsGuard(dmod, true))
        dialogs().messageDialog(warning->caption, warning->kind, warning->text, "");
}

}  // namespace

void TMainForm::MiniCatalog1Click()
{
    if (!settleEntry())
        return;
    warnOfMissingArmbands(dmod_);
    runOverEntries([&] {
        TMiniCatalogForm catalog(dmod_, this);
        runModal(catalog);
    });
    // The entries come back by last name from the first.
    selectOrder("LastName1Click");
    dmod_.TzDbf1.First();
    entryPanel_->refreshRecord();
    refreshStatus();
}

void TMainForm::ExhibitorIndexListClick()
{
    if (!settleEntry())
        return;
    warnOfMissingArmbands(dmod_);
    // A printed index leaves the entries by last name, and the Index menu says so; either way
    // the first record comes back.
    detachRecordTracking();
    {
        TExhibitorIndexForm index(dmod_, this);
        runModal(index);
    }
    putEntriesBack(dmod_.TzDbf1.CurrentTag(), 0);
    if (dmod_.TzDbf1.CurrentTag() == "NAME")
        selectOrder("LastName1Click");
}

void TMainForm::BreedsEntered1Click()
{
    if (!settleEntry())
        return;
    runOverEntries([&] {
        TBreedsEnteredForm breeds(dmod_, this);
        runModal(breeds);
    });
}

}  // namespace vardel
