/*
 * Counts absent dogs in each section for one day and trial of the results table, and builds the
 * text, day tabs and trial list that the absentee window shows. countAbsentees and offeredSections
 * do not depend on each other. absenteeLines combines their two results, printing a count only for
 * the sections the show offers. The day tabs and the trial list share one test,
 * trialOffersAnySection, which is applied to the show's dates row.
 */
#include "AbsenteeCounts.h"

#include "FieldScan.h"
#include "NumberText.h"
#include "ShowOfferings.h"
#include "Tdmod.h"

namespace vardel {

namespace {

bool startsWithA(const std::string& text)
{
    // The empty check guards text[0], so a blank score or runtime never counts as absent.
    return !text.empty() && text[0] == 'A';
}

bool trialOffersAnySection(TTzDbf& dates, int day, int trial)
{
    // Builds the dates field prefix: day 2, trial 1 gives "d2t1", so the fields tested are
    // "d2t1ag", "d2t1ob" and so on. The first true field ends the search.
    const std::string prefix = "d" + std::to_string(day) + "t" + std::to_string(trial);
    for (const char* section : {"ag", "ob", "sub", "gn", "go", "ro", "fo"}) {
        if (dates.GetFieldBool(prefix + section))
            return true;
    }
    return false;
}

std::string countLine(const char* label, int count)
{
    // The count follows its label in three characters with no decimals: a count of 7 adds "  7".
    return label + formatNumber(count, 3, 0);
}

}  // namespace

AbsenteeCounts countAbsentees(TTzDbf& results, char day, char trial)
{
    AbsenteeCounts counts;
    const FieldScan days(results, "day");
    const FieldScan trials(results, "trial");
    const FieldScan keys(results, "db_key");
    const FieldScan scores(results, "score");
    const FieldScan times(results, "runtime");
    // Records are numbered from 1. Deleted rows are counted before the day and trial test, so the
    // deleted total covers the whole table, not only the chosen trial.
    for (uint32_t rec = 1; rec <= days.recordCount(); ++rec) {
        if (days.deleted(rec)) {
            ++counts.deleted;
            continue;
        }
        // Each field must equal the one-character day or trial exactly: day '1' matches only the
        // text "1".
        if (days.text(rec) != std::string(1, day) || trials.text(rec) != std::string(1, trial))
            continue;
        const std::string key = keys.text(rec);
        // A blank key becomes ' ', which falls to the default case and is never counted.
        const char section = key.empty() ? ' ' : key[0];
        const bool absentByScore = startsWithA(scores.text(rec));
        const bool absentByTime = startsWithA(times.text(rec));
        // Each bool adds 0 or 1. Agility and rally take their status from runtime, the obedience
        // sections from score.
        switch (section) {
        case 'A': counts.agility += absentByTime; break;
        case 'N':
        case 'O':
        case 'U': counts.regularObedience += absentByScore; break;
        case 'G':
        case 'S': counts.nonRegularObedience += absentByScore; break;
        case 'R': counts.rally += absentByTime; break;
        case 'F': counts.familyObedience += absentByScore; break;
        default: break;
        }
    }
    return counts;
}

OfferedSections offeredSections(Tdmod& dmod)
{
    // With no show row to position on, every section reads as not offered, so absenteeLines gives
    // only the blank line and any deleted count.
    if (!positionOnShow(dmod, dmod.currentShowNumber))
        return {};
    return {agilityOffered(dmod), obedienceOffered(dmod), rallyOffered(dmod),
            familyObedienceOffered(dmod)};
}

std::vector<DayTab> absenteeDayTabs(Tdmod& dmod)
{
    // Tabs are built from the show's days with the same any-section test that absenteeTrials uses
    // for trials.
    return showDayTabs(dmod, trialOffersAnySection, "");
}

std::vector<int> absenteeTrials(Tdmod& dmod, int day)
{
    return offeringTrials(dmod, trialOffersAnySection, day);
}

std::vector<std::string> absenteeLines(const AbsenteeCounts& counts, const OfferedSections& offered)
{
    // The leading " " line is present even when nothing is offered and nothing is deleted.
    std::vector<std::string> lines = {" "};
    if (offered.agility)
        lines.push_back(countLine("    Agility Absentees = ", counts.agility));
    if (offered.obedience) {
        lines.push_back(countLine("    Regular Obedience Absentees = ", counts.regularObedience));
        lines.push_back(
            countLine("    Non-Regular Obedience Absentees = ", counts.nonRegularObedience));
    }
    if (offered.rally)
        lines.push_back(countLine("    Rally Absentees = ", counts.rally));
    if (offered.familyObedience)
        lines.push_back(countLine("    Family Obedience Absentees = ", counts.familyObedience));
    if (counts.deleted > 0)
        lines.push_back(countLine("    Deleted Records = ", counts.deleted));
    return lines;
}

}  // namespace vardel
