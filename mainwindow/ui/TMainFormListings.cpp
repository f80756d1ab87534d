// The main window's class count, special notes, amounts paid, web table and junior club form
// commands.

#include "TMainForm.h"

#include "ModalRunning.h"
#include "TClassCtsForm.h"
#include "TListingForms.h"
#include "TTotalJrForm.h"
#include "Tdmod.h"

namespace vardel {

// The window walks the entries while the entry panel keeps tracking them: the panel stays quiet
// meanwhile, and the order and record come back afterwards.
void TMainForm::runOverTrackedEntries(const std::function<void()>& window)
{
    TTzDbf& entries = dmod_.TzDbf1;
    const std::string order = entries.CurrentTag();
    const uint32_t record = entries.RecNo();
    entries.DisableControls();
    window();
    entries.EnableControls();
    putEntriesBack(order, record);
}

void TMainForm::ClassCounts1Click()
{
    if (!settleEntry())
        return;
    runOverTrackedEntries([&] {
        TClassCtsForm counts(dmod_, this);
        runModal(counts);
    });
}

void TMainForm::SpecialNotesListing1Click()
{
    if (!settleEntry())
        return;
    runOverEntries([&] {
        auto listing = specialNotesForm(dmod_, this);
        runModal(*listing);
    });
}

void TMainForm::AmountsPaidListing1Click()
{
    if (!settleEntry())
        return;
    runOverEntries([&] {
        auto listing = amountsPaidForm(dmod_, this);
        runModal(*listing);
    });
}

void TMainForm::WebTableofEntries1Click()
{
    if (!settleEntry())
        return;
    runOverTrackedEntries([&] {
        auto table = webTableForm(dmod_, this);
        runModal(*table);
    });
}

void TMainForm::TotalJuniorClubForm1Click()
{
    if (!settleEntry())
        return;
    runOverEntries([&] {
        TTotalJrForm juniors(dmod_, this);
        runModal(juniors);
    });
}

}  // namespace vardel
