/*
 * Decides, from the show dates row, which class boxes of the entry panel are enabled and which
 * sections and weight-pull days are offered. It also gives each box its tag. Flag field names are
 * built from the day-trial index and a suffix. Every read goes through flag, which yields false
 * when the table is closed, empty or at its end.
 */
#include "ClassTabRules.h"

#include "TTzDbf.h"

#include <string>

namespace vardel {

namespace {

std::string dayTrialField(int dayTrial, const char* suffix)
{
    // Day-trial 0 to 3 maps to day and trial: 2 gives day 2 trial 1, so suffix "sub" yields
    // "d2t1sub".
    return "d" + std::to_string(dayTrial / 2 + 1) + "t" + std::to_string(dayTrial % 2 + 1) + suffix;
}

bool flag(TTzDbf& dates, const std::string& name)
{
    return dates.Active() && dates.RecordCount() > 0 && !dates.Eof() && dates.GetFieldBool(name);
}

}  // namespace

int classBoxTag(Section section, int dayTrial, std::string_view code)
{
    switch (section) {
    case Section::Agility: return 1 + dayTrial;
    case Section::Obedience: return (nonRegularObedience(code) ? 15 : 11) + dayTrial;
    case Section::Rally: return (code.starts_with("R3") ? 25 : 21) + dayTrial;
    case Section::FamObed: return 31 + dayTrial;
    }
    // Reached only for a section value outside the four cases; it gives tag 0.
    return 0;
}

bool dayTrialOffers(TTzDbf& dates, Section section, int dayTrial)
{
    return flag(dates, dayTrialField(dayTrial, offeredFlagSuffix(section)));
}

bool classBoxEnabled(TTzDbf& dates, Section section, int dayTrial, std::string_view code)
{
    if (!dayTrialOffers(dates, section, dayTrial))
        return false;
    // Only the non-regular obedience classes need a second flag of their own. Everything else is
    // enabled by the day-trial's offered flag alone.
    if (section != Section::Obedience || !nonRegularObedience(code))
        return true;
    // Sub-Novice, Grad Novice and Grad Open are offered one by one on top of obedience.
    const char* own = code == "S" ? "sub" : code == "GN" ? "gn" : "go";
    return flag(dates, dayTrialField(dayTrial, own));
}

bool sectionOffered(TTzDbf& dates, Section section)
{
    for (int dt = 0; dt < 4; ++dt)
        if (dayTrialOffers(dates, section, dt))
            return true;
    return false;
}

bool weightPullOnDay(TTzDbf& dates, int day)
{
    return flag(dates, "d" + std::to_string(day) + "wp");
}

}  // namespace vardel
