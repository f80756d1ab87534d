// The main window's weight pull commands: body weights, results and the highs.

#include "TMainForm.h"

#include "MainGuards.h"
#include "TBodyWeightForm.h"
#include "TWeightPullHighsForm.h"
#include "TWeightPullResultsForm.h"

namespace vardel {

void TMainForm::BodyWeights1Click()
{
    // All three weight pull commands check only that weight pull is offered, with no armband or
    // club guard. This one uses the report wording.
    if (!settleEntry() || !passes({[&] {
            return offeredGuard(dmod_, OfferedSection::WeightPull, OfferedWording::Report);
        }}))
        return;
    // As with the check-in lists, the form lives only inside runOverEntries.
    runOverEntries([&] {
        TBodyWeightForm window(dmod_, this);
        runModal(window);
    });
}

void TMainForm::MaximumWeightPulled1Click()
{
    if (!settleEntry() || !passes({[&] {
            return offeredGuard(dmod_, OfferedSection::WeightPull, OfferedWording::Report);
        }}))
        return;
    runOverEntries([&] {
        TWeightPullResultsForm window(dmod_, this);
        runModal(window);
    });
}

void TMainForm::WeightPull3Click()
{
    // The highs use their own wording for the offered check.
    if (!settleEntry() || !passes({[&] {
            return offeredGuard(dmod_, OfferedSection::WeightPull,
                                OfferedWording::WeightPullHighInTrial);
        }}))
        return;
    runOverEntries([&] {
        TWeightPullHighsForm window(dmod_, this);
        runModal(window);
    });
}

}  // namespace vardel
