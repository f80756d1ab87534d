/*
 * Produces the rows and layouts of ribbon labels for one class. ribbonLabelRows reads the results
 * in the chosen order and keeps the rows of the class's day, trial and db_key whose nq is "Q". For
 * each one it fills a label row with lookups for the class name, judge, dog, owner and course
 * yards, and names that are not found go into the returned notes. ribbonTemplate gives the layout
 * by section, using the same field names as the rows.
 */
#include "RibbonLabels.h"

#include "ClassLookups.h"
#include "EntryLookups.h"
#include "JudgeLookups.h"
#include "NumberRules.h"
#include "ReportChoices.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <cstdio>

namespace vardel {

namespace {

// Reuses showDayTabs with an offers test that is always true and no wording, so every show day
// gets a dated tab. The day, given as text, is matched against each tab's number; an unknown day
// or a missing dates row gives an empty date.
std::string dayDateText(Tdmod& dmod, const std::string& day)
{
    const auto tabs = showDayTabs(
        dmod, [](TTzDbf&, int, int) { return true; }, "");
    for (const DayTab& tab : tabs)
        if (std::to_string(tab.day) == day)
            return tab.dateText;
    return {};
}

// Only the first character counts: "1" to "4" give "1st" to "4th", so "12" reads "1st". Blank or
// any other text gives one space.
std::string placeText(const std::string& place)
{
    static const char* const kPlaces[] = {"1st", "2nd", "3rd", "4th"};
    if (!place.empty() && place[0] >= '1' && place[0] <= '4')
        return kPlaces[place[0] - '1'];
    return " ";
}

// The value is cut toward zero before formatting with width 6 and two decimals, so 45.78 prints as
// " 45.00".
std::string courseTime(const std::string& stored)
{
    char text[32];
    std::snprintf(text, sizeof text, "%6.2f",
                  static_cast<double>(static_cast<long>(decimalTextToNumber(stored))));
    return text;
}

}  // namespace

// Points are given only when the key has at least three characters, its second is not '3' and its
// third is 'B'. The score's whole part picks them: 198.5 gives 198 and "achpts = 4", 201 gives 10,
// and 195 gives 0.
std::string achPoints(const std::string& dbKey, const std::string& score)
{
    if (dbKey.size() < 3 || dbKey[1] == '3' || dbKey[2] != 'B')
        return " ";
    const int whole = static_cast<int>(decimalTextToNumber(score));
    const int points = whole >= 200   ? 10
                       : whole == 199 ? 6
                       : whole == 198 ? 4
                       : whole == 197 ? 2
                       : whole == 196 ? 1
                                      : 0;
    return "achpts = " + std::to_string(points);
}

RibbonLabels ribbonLabelRows(Tdmod& dmod, const RibbonClass& ribbonClass,
                             const RibbonChoices& choices, const std::string& clubName,
                             bool useCallName)
{
    RibbonLabels labels;
    const bool agility = ribbonClass.section == Section::Agility;
    const bool rally = ribbonClass.section == Section::Rally;
    TTzDbf& results = dmod.Results;
    const bool byScore = !choices.armbandOrder;
    // Armband order uses DBKEY; score order uses AGSCORE for agility and rally and OBSCORE
    // otherwise. Rows are read in that order, so the labels come out in it.
    results.SetOrderToTag(!byScore ? "DBKEY" : agility || rally ? "AGSCORE" : "OBSCORE");
    const std::string key = ribbonClass.day + ribbonClass.trial + ribbonClass.dbKey;
    // key matches the results' untrimmed day, trial and db_key text; flag, such as "D1T2" plus the
    // trimmed db_key, is what the class name and division lookups take.
    const std::string flag =
        "D" + ribbonClass.day + "T" + ribbonClass.trial + rightTrimmed(ribbonClass.dbKey);
    std::string fullClass = rightTrimmed(className(dmod, flag, labels.notes));
    if (agility)
        fullClass += " " + classDivision(dmod, flag, labels.notes);
    const std::string date = dayDateText(dmod, ribbonClass.day);
    std::string judge;
    bool judgeFound = false;
    for (const ReportRow& result : readReportRows(results, RowsFrom::first, true)) {
        if (result.text("day") + result.text("trial") + result.text("db_key") != key)
            continue;
        if (result.trimmed("nq") != "Q")
            continue;
        if (!judgeFound) {
            // One lookup for the job: the class has one judge.
            judge = judgeName(dmod, rightTrimmed(key), labels.notes);
            judgeFound = true;
        }
        const std::string reg = result.trimmed("reg");
        // With useCallName the call name is used unless it is blank, in which case the registered
        // dog name is used.
        std::string dog = useCallName ? rightTrimmed(callNameByReg(dmod, reg)) : "";
        if (dog.empty())
            dog = dogNameByReg(dmod, reg);
        const ReportRow row = ReportRow::of({
            {"showdate", date},
            {"trial", ribbonClass.trial},
            {"fullclass", fullClass.substr(0, 20)},
            {"reg", result.text("reg")},
            {"dog", dog.substr(0, 40)},
            {"score", result.text("score")},
            {"sct_act", agility ? courseTime(result.text("sct_act")) : ""},
            {"runtime", agility || rally ? result.text("runtime").substr(0, 6) : ""},
            {"judge", judge.substr(0, 20)},
            {"place", placeText(result.text("place"))},
            {"clubname", clubName.substr(0, 60)},
            {"achpts", agility ? achPoints(ribbonClass.dbKey, result.text("score")) : ""},
            {"arm", result.text("armband")},
            {"owner", ownerNameByReg(dmod, reg).substr(0, 30)},
            {"yards", agility
                          ? courseYards(dmod, ribbonClass.day, ribbonClass.trial, ribbonClass.dbKey)
                                .substr(0, 3)
                          : ""},
        });
        labels.rows.push_back(row);
        // A dog whose place reads as a positive number gets two identical labels; unplaced
        // qualifiers get one.
        if (choices.twoPerPlacement && decimalTextToNumber(result.text("place")) > 0)
            labels.rows.push_back(row);
    }
    // The results are left on their first row, still in the order set above.
    results.First();
    return labels;
}

// Agility and rally share one layout with a trial number box; only agility adds points, yards and
// the course time. Obedience and family obedience use the second layout, with a "Trial" caption
// and an armband caption.
LabelTemplate ribbonTemplate(Section section)
{
    LabelTemplate t;
    using I = LabelItem;
    const auto B = true;
    if (section == Section::Agility || section == Section::Rally) {
        const bool agility = section == Section::Agility;
        t.add(I::field("showdate", 2.9, 1.9, 17.2));
        t.add(I::fixed("TR#", "TR#", 20.4, 2.4, 4.5, 7, B));
        t.add(I::field("trial", 25.9, 1.9, 3.2, 8, B));
        t.add(I::field("clubname", 29.9, 1.9, 36.8));
        t.add(I::field("fullclass", 2.9, 6.3, 26.7, 8, B));
        t.add(I::field("reg", 31.0, 6.3, 19.3));
        if (agility) {
            t.add(I::field("achpts", 51.3, 6.9, 12.4, 7));
            t.add(I::fixed("Yards", "Yards", 38.1, 9.8, 6.6, 7));
            t.add(I::field("yards", 38.6, 12.7, 6.1, 7));
        }
        t.add(I::fixed("Jdge:", "Jdge:", 2.9, 11.1, 6.1, 7));
        t.add(I::field("judge", 9.8, 11.4, 27.8, 7));
        t.add(I::fixed("Score", "Score", 47.4, 11.4, 7.7));
        t.add(I::fixed("Place", "Place", 57.1, 11.4, 6.9));
        t.add(I::fixed("#", "#", 1.9, 15.1, 1.6));
        t.add(I::field("arm", 3.7, 15.1, 9.0, 8, B));
        t.add(I::field("score", 47.1, 15.1, 9.3, 8, B));
        t.add(I::field("place", 57.7, 15.1, 7.4));
        if (agility) {
            t.add(I::fixed("SCT: ", "SCT: ", 13.8, 15.9, 6.3, 7));
            t.add(I::field("sct_act", 19.6, 15.9, 7.4, 7));
        }
        t.add(I::fixed("Time:", "Time:", 28.0, 15.9, 6.6, 7));
        t.add(I::field("runtime", 34.9, 15.9, 9.5, 7));
        t.add(I::field("dog", 2.1, 20.1, 32.8, 7));
        t.add(I::field("owner", 36.5, 20.1, 28.3, 7, false, TextAlign::right));
        return t;
    }
    t.add(I::field("showdate", 2.9, 1.9, 17.2));
    t.add(I::field("clubname", 21.4, 1.9, 43.7));
    t.add(I::field("fullclass", 2.9, 6.3, 26.7, 8, B));
    t.add(I::fixed("Trial", "Trial", 31.0, 6.3, 5.3));
    t.add(I::field("trial", 38.1, 6.3, 3.2));
    t.add(I::field("reg", 45.0, 6.3, 19.3));
    t.add(I::fixed("Judge:", "Judge:", 2.9, 10.6, 8.5));
    t.add(I::field("judge", 12.4, 11.1, 30.7, 7));
    t.add(I::fixed("Score", "Score", 44.5, 11.1, 7.7));
    t.add(I::fixed("Placing", "Placing", 55.8, 11.1, 9.0));
    t.add(I::fixed("Armband #: ", "Armband #: ", 3.2, 15.1, 15.9));
    t.add(I::field("arm", 19.6, 15.1, 7.7));
    t.add(I::field("score", 44.2, 14.8, 11.1, 8, B));
    t.add(I::field("place", 57.7, 14.8, 4.2));
    t.add(I::field("dog", 2.9, 19.6, 32.8, 7));
    t.add(I::field("owner", 36.8, 19.8, 27.8, 7, false, TextAlign::right));
    return t;
}

}  // namespace vardel
