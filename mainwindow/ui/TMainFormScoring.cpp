// The main window's score input commands.

#include "TMainForm.h"

#include "MainGuards.h"
#include "TAgilScoresForm3.h"
#include "TObedScoresForm1.h"
#include "TRallyScoresForm1.h"

#include <memory>

namespace vardel {

namespace {

// The returned pointer owns the score window for the section. WeightPull has no score window and
// yields nullptr.
std::unique_ptr<TScoresForm> scoreWindow(Tdmod& dmod, OfferedSection section, QWidget* parent)
{
    switch (section) {
    case OfferedSection::Agility: return std::make_unique<TAgilScoresForm3>(dmod, parent);
    case OfferedSection::Obedience: return std::make_unique<TObedScoresForm1>(dmod, parent);
    case OfferedSection::Rally: return std::make_unique<TRallyScoresForm1>(dmod, parent);
    case OfferedSection::FamilyObedience:
        return std::make_unique<TFamObedScoresForm1>(dmod, parent);
    case OfferedSection::WeightPull: break;
    }
    return nullptr;
}

}  // namespace

void TMainForm::scoreWindowCommand(OfferedSection section)
{
    // Score input needs the section offered with the scores wording, plus the armband,
    // running-order file and running-order guards.
    if (!settleEntry() ||
        !passes({[&] { return offeredGuard(dmod_, section, OfferedWording::Scores); },
                 [&] { return armbandsGuard(dmod_); }, [&] { return runOrderFileGuard(dmod_); },
                 [&] { return runOrderGuard(dmod_); }}))
        return;
    // The four commands below only pass sections that scoreWindow builds a window for.
    runInArmbandOrder([&] {
        // The window is destroyed when the lambda returns, which is still inside
        // runInArmbandOrder.
        std::unique_ptr<TScoresForm> window = scoreWindow(dmod_, section, this);
        runModal(*window);
    });
}

void TMainForm::InputAgilityScoresTimes1Click()
{
    scoreWindowCommand(OfferedSection::Agility);
}

void TMainForm::InputObedienceScores1Click()
{
    scoreWindowCommand(OfferedSection::Obedience);
}

void TMainForm::InputRallyScores1Click()
{
    scoreWindowCommand(OfferedSection::Rally);
}

void TMainForm::InputFamilyObedScores1Click()
{
    scoreWindowCommand(OfferedSection::FamilyObedience);
}

}  // namespace vardel
