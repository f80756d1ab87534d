// The main window's High In Trial commands: the section windows, the winners table and the
// agility judge's summary.

#include "TMainForm.h"

#include "ClassCodes.h"
#include "HighInTrialWindows.h"
#include "MainGuards.h"
#include "TAgilitySummaryForm.h"
#include "TShowHITForm1.h"
#include "Tdmod.h"

#include <QDialog>

#include <memory>

namespace vardel {

void TMainForm::highInTrialCommand(Section section)
{
    if (!settleEntry())
        return;
    // Obedience opens without entries: its window then shows an empty trial.
    const bool needsEntries = section != Section::Obedience;
    if (!passes(
            {[&] { return needsEntries ? entriesGuard(dmod_) : GuardResult(); },
             [&] { return offeredGuard(dmod_, offeredSectionOf(section), OfferedWording::Scores); },
             [&] { return armbandsGuard(dmod_); }}))
        return;
    std::unique_ptr<QDialog> window = makeHighInTrialWindow(dmod_, section, this);
    runModal(*window);
}

void TMainForm::AgilityHIT1Click()
{
    highInTrialCommand(Section::Agility);
}

void TMainForm::ObedHIT1Click()
{
    highInTrialCommand(Section::Obedience);
}

void TMainForm::Rally3Click()
{
    highInTrialCommand(Section::Rally);
}

void TMainForm::HITwinners1Click()
{
    TShowHITForm1 winners(dmod_, this);
    runModal(winners);
}

void TMainForm::AgilityJudgesSummarySheet1Click()
{
    if (!settleEntry() ||
        !passes(
            {[&] { return offeredGuard(dmod_, OfferedSection::Agility, OfferedWording::Report); },
             [&] { return armbandsGuard(dmod_); }}))
        return;
    TAgilitySummaryForm window(dmod_, this);
    runModal(window);
}

}  // namespace vardel
