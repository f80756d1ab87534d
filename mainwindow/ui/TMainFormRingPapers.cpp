// The main window's check-in list and gate sheet commands.

#include "TMainForm.h"

#include "MainGuards.h"
#include "ProgramSettings.h"
#include "ShowPanel1.h"
#include "TCheckInForms.h"
#include "TGateSheetForms.h"
#include "TWtPullCheckInForm1.h"
#include "Tdmod.h"

namespace vardel {

// The lists read the entries from the first; the record on screen comes back afterwards.
void TMainForm::checkInCommand(const std::function<void()>& window)
{
    // settleEntry runs before any guard. The armband and club guards then have to pass, or no list
    // is built.
    if (!settleEntry() ||
        !passes({[&] { return armbandsGuard(dmod_); }, [&] { return clubGuard(*settings_); }}))
        return;
    // The form is constructed inside the callback, so it only exists while runOverEntries is
    // running it.
    runOverEntries(window);
}

void TMainForm::ByOwnerPerDay1Click()
{
    // Each list command only supplies the window it builds. The settling, the guards and the entry
    // walk are shared through checkInCommand.
    checkInCommand([&] {
        TCheckInByDayForm list(dmod_, this);
        runModal(list);
    });
}

void TMainForm::ByClassMultiday1Click()
{
    checkInCommand([&] {
        // One multi-day form serves two menu items. MultiDayList::byClass is passed here and
        // byOwner in MultiDaybyOwner1Click.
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

// Weight pullers carry no armband: only the weight pull days are checked.
void TMainForm::WeightPullOnly1Click()
{
    // This command does not go through checkInCommand, so the club guard is skipped as well as the
    // armband guard.
    if (!settleEntry() || !passes({[&] {
            return offeredGuard(dmod_, OfferedSection::WeightPull, OfferedWording::Report);
        }}))
        return;
    runOverEntries([&] {
        TWtPullCheckInForm1 list(dmod_, this);
        runModal(list);
    });
}

namespace {

// Maps a gate sheet kind to the offered section it prints. Both agility layouts map to Agility and
// both rally layouts map to Rally.
OfferedSection gateSheetSection(GateSheetKind kind)
{
    switch (kind) {
    case GateSheetKind::agilityTwoColumn:
    case GateSheetKind::agilityFullPage: return OfferedSection::Agility;
    case GateSheetKind::rallyTwoColumn:
    case GateSheetKind::rallyFullPage: return OfferedSection::Rally;
    case GateSheetKind::familyObedience: return OfferedSection::FamilyObedience;
    }
    // Reached only for a value outside the listed enumerators.
    return OfferedSection::Agility;
}

}  // namespace

void TMainForm::gateSheetCommand(GateSheetKind kind)
{
    // Only the two-column rally sheet has its own offered wording. Every other kind uses the
    // report wording.
    const OfferedWording wording = kind == GateSheetKind::rallyTwoColumn
                                       ? OfferedWording::RallyTwoColumnReport
                                       : OfferedWording::Report;
    // Four guards must pass: the sheet's section offered, then armbands, club and running order.
    if (!settleEntry() ||
        !passes({[&] { return offeredGuard(dmod_, gateSheetSection(kind), wording); },
                 [&] { return armbandsGuard(dmod_); }, [&] { return clubGuard(*settings_); },
                 [&] { return runOrderGuard(dmod_); }}))
        return;
    // Readiness is shown once, after every check has passed and before the first sheet window
    // opens.
    showReadinessBeforePrinting();
    runOverEntries([&] {
        TGateSheetForm sheet(dmod_, kind, this);
        runModal(sheet);
    });
    // The agility sheets leave the running order closed.
    if (gateSheetSection(kind) == OfferedSection::Agility)
        dmod_.RunOrder.Close();
}

void TMainForm::RunningOrderbyClass1Click()
{
    // This menu item prints the full-page agility gate sheet.
    gateSheetCommand(GateSheetKind::agilityFullPage);
}

void TMainForm::Agility2ColumnGateSheets1Click()
{
    gateSheetCommand(GateSheetKind::agilityTwoColumn);
}

void TMainForm::FamilyObedienceGateSheet1Click()
{
    gateSheetCommand(GateSheetKind::familyObedience);
}

void TMainForm::RallyGateSheetsFullPage1Click()
{
    gateSheetCommand(GateSheetKind::rallyFullPage);
}

void TMainForm::GateSheets2Click()
{
    gateSheetCommand(GateSheetKind::rallyTwoColumn);
}

}  // namespace vardel
