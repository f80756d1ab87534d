// The main window's check-in list commands.

#include "TMainForm.h"

#include "MainGuards.h"
#include "ProgramSettings.h"
#include "ShowPanel1.h"
#include "TCheckInForms.h"
#include "Tdmod.h"

namespace vardel {

// The lists read the entries from the first; the record on screen comes back afterwards.
void TMainForm::checkInCommand(const std::function<void()>& window)
{
    if (!settleEntry() ||
        !passes({[&] { return armbandsGuard(dmod_); }, [&] { return clubGuard(*settings_); }}))
        return;
    runOverEntries(window);
}

void TMainForm::ByOwnerPerDay1Click()
{
    checkInCommand([&] {
        TCheckInByDayForm list(dmod_, this);
        runModal(list);
    });
}

void TMainForm::ByClassMultiday1Click()
{
    checkInCommand([&] {
        TMultiDayCheckInForm list(dmod_, MultiDayList::byClass, this);
        runModal(list);
    });
}

void TMainForm::MultiDaybyOwner1Click()
{
    checkInCommand([&] {
        TMultiDayCheckInForm list(dmod_, MultiDayList::byOwner, this);
        runModal(list);
    });
}

}  // namespace vardel
