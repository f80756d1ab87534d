/*
 * Builds the obedience and family obedience score windows. Each fills a ScoreWindowSetup, starting
 * from scoreOnlySetup with its own argument, and hands it to the TScoresForm base constructor.
 * Neither constructor adds anything else.
 */
#include "TObedScoresForm1.h"

#include "ObedienceScoreTexts.h"

namespace vardel {

namespace {

ScoreWindowSetup obedienceSetup()
{
    ScoreWindowSetup setup = scoreOnlySetup("195");
    setup.className = "TObedScoresForm1";
    setup.caption = "Input/Update Obedience Scores";
    setup.section = Section::Obedience;
    setup.book = BookKind::Obedience;
    setup.classStyle = {" ", false};
    setup.hitCaption = "HIT Determination";
    // Only regular obedience clears reloadAfterHit; family obedience keeps what scoreOnlySetup
    // gives.
    setup.reloadAfterHit = false;
    return setup;
}

ScoreWindowSetup familyObedienceSetup()
{
    ScoreWindowSetup setup = scoreOnlySetup("95");
    setup.className = "TFamObedScoresForm1";
    setup.caption = "Input/Update Family Obedience Scores";
    setup.section = Section::FamObed;
    setup.book = BookKind::FamObed;
    // fillTabs uses this wording for days that offer no class, giving for example "Day 2 - No
    // Family Obed Classes".
    setup.emptyDayWording = "No Family Obed Classes";
    setup.classStyle = {nullptr, false};
    return setup;
}

}  // namespace

TObedScoresForm1::TObedScoresForm1(Tdmod& dmod, QWidget* parent)
    : TScoresForm(dmod, obedienceSetup(), parent)
{
}

TFamObedScoresForm1::TFamObedScoresForm1(Tdmod& dmod, QWidget* parent)
    : TScoresForm(dmod, familyObedienceSetup(), parent)
{
}

}  // namespace vardel
