/*
 * Derives entry fields from others. From the checked class flags it builds the class_sort summary.
 * From height, division and the deep-chest and veteran flags it builds jump sort keys, and it also
 * gives the height division and checks it against the height. From body weight it gives the weight
 * pull division and class. Most functions read the entry table's current record; updateClassSort
 * also writes it back. The height and weight steps are ordered tables searched for the first bound
 * above the value.
 */
#include "DerivedFields.h"

#include "ClassCodes.h"
#include "NumberRules.h"
#include "TTzDbf.h"
#include "TextRules.h"

#include <algorithm>
#include <array>
#include <set>

namespace vardel {

namespace {

// Orders texts as a sorted list that ignores case does; texts equal without case are one.
struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const
    {
        // Comparing upper-cased copies makes "ua" and "UA" one element of the set.
        return upperCased(a) < upperCased(b);
    }
};

// class_sort is cut to 21 characters, so a long list loses its tail, possibly partway through a
// code.
constexpr std::size_t kClassSortWidth = 21;

struct HeightStep {
    const char* jmpsort;
    double bound;         // not veteran: heights below it
    double veteranBound;  // veteran: heights below it
};

constexpr std::array<HeightStep, 8> kHeightSteps = {{
    {"08", 10, 13.5},
    {"10", 12, 16},
    {"12", 14, 19},
    {"14", 16, 21.5},
    {"16", 18, 24},
    {"18", 20, 27},
    {"20", 22, 29.5},
    {"22", 24, 32},
}};

JumpSortKeys agilityKeys(const std::string& heightDivision, bool deepChest, bool veteran)
{
    // Without deep chest or veteran, the second key is the lower one: in division 2, a non-veteran
    // gets 14 and 12 plainly, or 14 and 16 with a deep chest.
    bool lowCrawl = !(deepChest || veteran);
    if (heightDivision == "1")
        return {"08", lowCrawl ? "08" : "12"};
    if (heightDivision == "2")
        return {veteran ? "08" : "14", lowCrawl ? "12" : "16"};
    if (heightDivision == "3")
        return {veteran ? "14" : "20", lowCrawl ? "16" : "20"};
    // Any other division, blank included, gives 00 for both keys.
    return {"00", "00"};
}

std::string heightSortKey(double height, bool veteran)
{
    for (const HeightStep& step : kHeightSteps) {
        // Takes the first step whose bound is above the height. 15 gives 14 for a non-veteran
        // (below 16) and 10 for a veteran (below 16 on the veteran scale). Heights at or past the
        // last bound give 24.
        if (height < (veteran ? step.veteranBound : step.bound))
            return step.jmpsort;
    }
    return "24";
}

struct WeightStep {
    const char* weightClass;
    double below;
    bool grandChampion;  // also a class of the grand champion section
};

constexpr std::array<WeightStep, 9> kWeightSteps = {{
    {"20", 21, false},
    {"30", 31, true},
    {"40", 41, false},
    {"50", 51, false},
    {"60", 61, true},
    {"70", 71, false},
    {"80", 81, false},
    {"90", 91, true},
    {"100", 101, false},
}};

}  // namespace

std::string classSortOf(TTzDbf& entries)
{
    std::set<std::string, NoCaseLess> codes;
    // Walks every flag field of the four sections by position. The set removes duplicates, so a
    // class entered on two days appears once.
    for (Section section : kFlagSections) {
        FieldRange range = flagFieldRange(section);
        for (int position = range.first; position <= range.last; ++position) {
            std::string name = entries.Field(position);
            if (entries.GetFieldBool(name))
                codes.insert(classCodeOfFlagField(name));
        }
    }
    if (entries.GetFieldBool("d1wtpull") || entries.GetFieldBool("d2wtpull"))
        codes.insert("WP");
    std::string joined;
    for (const std::string& code : codes)
        joined += (joined.empty() ? "" : ",") + code;
    return joined.substr(0, std::min(joined.size(), kClassSortWidth));
}

void updateClassSort(TTzDbf& entries)
{
    entries.PutFieldText("class_sort", classSortOf(entries));
    // ReplaceRec writes the current record, so the table must still be on the entry whose flags
    // were read.
    entries.ReplaceRec();
}

bool hasAgilityClass(TTzDbf& entries)
{
    FieldRange range = flagFieldRange(Section::Agility);
    for (int position = range.first; position <= range.last; ++position) {
        if (entries.GetFieldBool(entries.Field(position)))
            return true;
    }
    return false;
}

JumpSortKeys jumpSortKeys(const std::string& height, const std::string& heightDivision,
                          bool deepChest, bool veteran, bool agility)
{
    if (agility)
        return agilityKeys(heightDivision, deepChest, veteran);
    double h = decimalTextToNumber(height);
    // A negative height number gives 00 for both keys; agility entries never look at the height
    // text.
    if (h < 0)
        return {"00", "00"};
    return {heightSortKey(h, veteran), "00"};
}

JumpSortKeys jumpSortKeysOf(TTzDbf& entries)
{
    return jumpSortKeys(entries.GetFieldString("ht"), entries.GetFieldString("ht_div"),
                        entries.GetFieldBool("deepchest"), entries.GetFieldBool("veteran"),
                        hasAgilityClass(entries));
}

std::string heightDivision(const std::string& height)
{
    double h = decimalTextToNumber(height);
    // 20.5 gives 3, 14 gives 2 and 13.9 gives 1.
    if (h > 20)
        return "3";
    return h >= 14 ? "2" : "1";
}

HeightCheck checkHeightAndDivision(const std::string& height, const std::string& heightDivision)
{
    double h = decimalTextToNumber(height);
    bool fits = (heightDivision == "1" && h <= 14) || (heightDivision == "2" && h <= 20) ||
                (heightDivision == "3" && h > 20);
    // A height of 0 passes with any division.
    if (h == 0 || fits)
        return {};
    return {false, "Sorry - the Shoulder Height and Height Division are NOT correct!!!;"
                   "Please revise one or the other.;"
                   "   Div 1 = Up to and including 14\";"
                   "   Div 2 = Over 14\" up to and including 20\";"
                   "   Div 3 = Over 20\""};
}

std::string weightPullDivision(const std::string& bodyWeight)
{
    // 61 or more is division 2, so 60.9 is still division 1.
    return decimalTextToNumber(bodyWeight) >= 61 ? "2" : "1";
}

std::string weightPullClass(const std::string& bodyWeight, const std::string& classSection)
{
    // Only class sections starting with R or G have a weight class; a blank section gives an empty
    // one.
    if (classSection.empty() || (classSection.front() != 'R' && classSection.front() != 'G'))
        return "";
    bool grandChampion = classSection.front() == 'G';
    double w = decimalTextToNumber(bodyWeight);
    for (const WeightStep& step : kWeightSteps) {
        // A grand champion section may only land on marked steps. Weight 45 gives 50 in a regular
        // section but 60 for a grand champion; past the last step a weight is Unlimited.
        if ((step.grandChampion || !grandChampion) && w < step.below)
            return step.weightClass;
    }
    return "Unlimited";
}

std::string dayField(int day, const char* name)
{
    std::string field(1, 'd');  // appended: g++ 12 misreads "d" + text + text as an overflow
    field += std::to_string(day);
    field += name;
    return field;
}

}  // namespace vardel
