#include "ClassTabRules.h"

#include "TTzDbf.h"

#include <string>

namespace vardel {

namespace {

std::string dayTrialField(int dayTrial, const char* suffix)
{
    return "d" + std::to_string(dayTrial / 2 + 1) + "t" + std::to_string(dayTrial % 2 + 1) + suffix;
}

bool flag(TTzDbf& dates, const std::string& name)
{
    return dates.Active() && dates.RecordCount() > 0 && !dates.Eof() && dates.GetFieldBool(name);
}

const char* sectionSuffix(Section section)
{
    switch (section) {
    case Section::Agility: return "ag";
    case Section::Obedience: return "ob";
    case Section::Rally: return "ro";
    case Section::FamObed: return "fo";
    }
    return "ag";
}

bool nonRegular(std::string_view code)
{
    return code == "S" || code == "GN" || code == "GO";
}

}  // namespace

int classBoxTag(Section section, int dayTrial, std::string_view code)
{
    switch (section) {
    case Section::Agility: return 1 + dayTrial;
    case Section::Obedience: return (nonRegular(code) ? 15 : 11) + dayTrial;
    case Section::Rally: return (code.starts_with("R3") ? 25 : 21) + dayTrial;
    case Section::FamObed: return 31 + dayTrial;
    }
    return 0;
}

bool dayTrialOffers(TTzDbf& dates, Section section, int dayTrial)
{
    return flag(dates, dayTrialField(dayTrial, sectionSuffix(section)));
}

bool classBoxEnabled(TTzDbf& dates, int tag, std::string_view code)
{
    int dayTrial = (tag - 1) % 4;
    if (tag >= 1 && tag <= 4)
        return dayTrialOffers(dates, Section::Agility, dayTrial);
    if (tag >= 11 && tag <= 14)
        return dayTrialOffers(dates, Section::Obedience, dayTrial);
    if (tag >= 15 && tag <= 18) {
        const char* own = code == "S" ? "sub" : code == "GN" ? "gn" : "go";
        return dayTrialOffers(dates, Section::Obedience, (tag - 15)) &&
               flag(dates, dayTrialField(tag - 15, own));
    }
    if (tag >= 21 && tag <= 28)
        return dayTrialOffers(dates, Section::Rally, (tag - 21) % 4);
    if (tag >= 31 && tag <= 34)
        return dayTrialOffers(dates, Section::FamObed, tag - 31);
    return false;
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
