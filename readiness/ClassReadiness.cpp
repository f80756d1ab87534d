/*
 * Collects the class problems of the open show in three passes that classProblems always runs in
 * this order: running order, judges, course times. The running order pass also returns the caption
 * of every class it lists, keyed by day + trial + db_key. The later passes name each entered class
 * by that caption, or by its entered caption when the running order lacks it. The running order
 * pass walks table records in record order; the other two walk scan.classes in key order. All
 * problems are appended to one vector in the order found.
 */
#include "ClassReadiness.h"

#include "CourseTimes.h"
#include "FieldScan.h"
#include "JudgeLookups.h"
#include "NumberRules.h"
#include "Tdmod.h"

#include <map>
#include <set>
#include <string>

namespace vardel {

namespace {

std::string dayTrial(int day, int trial)
{
    // For example, (1, 2) gives "Day 1 Trial 2 ", whose trailing space separates it from the
    // caption that follows.
    return "Day " + std::to_string(day) + " Trial " + std::to_string(trial) + " ";
}

bool blankOrZero(const std::string& text)
{
    // Any value converting to zero or less counts as missing; both the course time and the yards
    // checks use it.
    return decimalTextToNumber(text) <= 0;
}

// Class captions by class key, as the running order names them.
using ClassNames = std::map<std::string, std::string>;

std::string captionOf(const ClassNames& names, const std::string& key, const EnteredClass& entered)
{
    const auto named = names.find(key);
    return dayTrial(entered.day, entered.trial) +
           (named == names.end() ? entered.caption : named->second);
}

// Returns the classes the running order lists.
ClassNames runningOrderProblems(Tdmod& dmod, const EnteredClassScan& scan,
                                std::vector<ReadinessProblem>& problems)
{
    dmod.openRunOrder(dmod.currentShowNumber);
    TTzDbf& runOrder = dmod.RunOrder;
    FieldScan day(runOrder, "day_num"), trial(runOrder, "trial_num"), dbKey(runOrder, "db_key"),
        name(runOrder, "classname"), division(runOrder, "div"), ring(runOrder, "ring");
    ClassNames listed;
    // Record numbers run from 1, and deleted records are skipped.
    for (uint32_t recNo = 1; recNo <= day.recordCount(); ++recNo) {
        if (day.deleted(recNo))
            continue;
        const int d = wholeNumberFromText(day.text(recNo));
        const int t = wholeNumberFromText(trial.text(recNo));
        // Day 1, trial 1, db_key "A1A2" gives "11A1A2", the same key scanEnteredClasses uses.
        const std::string key = classKey(d, t, dbKey.text(recNo));
        std::string caption = name.text(recNo);
        if (!division.text(recNo).empty())
            caption += " " + division.text(recNo);
        // emplace keeps the first caption when two records share a key.
        listed.emplace(key, caption);
        const std::string where = dayTrial(d, t) + caption + ": ";
        // A blank ring and ring "0" are both unassigned.
        if (ring.text(recNo).empty() || ring.text(recNo) == "0")
            problems.push_back(
                {where + "no ring in the running order", ReadinessFix::RunningOrder});
        if (!scan.classes.contains(key))
            problems.push_back({where + "offered, but no entries", ReadinessFix::ShowDates});
    }
    // With nothing listed, one problem stands for the whole running order, and the per-class "not
    // in the running order" check is skipped.
    if (listed.empty()) {
        problems.push_back({"The running order has not been made", ReadinessFix::RunningOrder});
        return listed;
    }
    for (const auto& [key, entered] : scan.classes)
        if (!listed.contains(key))
            problems.push_back({dayTrial(entered.day, entered.trial) + entered.caption +
                                    ": entered, but not in the running order",
                                ReadinessFix::RunningOrder});
    return listed;
}

void judgeProblems(Tdmod& dmod, const EnteredClassScan& scan, const ClassNames& names,
                   std::vector<ReadinessProblem>& problems)
{
    for (const auto& [key, entered] : scan.classes) {
        Notes notFound;
        // Only whether judgeName added a note matters here; the name it returns is not used.
        judgeName(dmod, key, notFound);
        if (!notFound.empty())
            problems.push_back({captionOf(names, key, entered) + ": no judge assigned",
                                ReadinessFix::JudgeAssignments});
    }
}

void courseTimeProblems(Tdmod& dmod, const EnteredClassScan& scan, const ClassNames& names,
                        std::vector<ReadinessProblem>& problems)
{
    dmod.openCourseTimes(dmod.currentShowNumber);
    // Keys are day digit, trial digit and level digit, for example "111" from "11A1A2", so a
    // missing yards value is reported once per level per day and trial, however many divisions are
    // entered.
    std::set<std::string> levelsTold;
    for (const auto& [key, entered] : scan.classes) {
        const std::string& dbKey = entered.dbKey;
        // Only agility keys long enough to hold a level and a division digit are checked.
        if (entered.section != Section::Agility || dbKey.size() < 3)
            continue;
        const char divisionDigit = dbKey.back();
        if (divisionDigit < '1' || divisionDigit > '3')
            continue;  // no height division yet: the entries' own problems say so
        const char day = static_cast<char>('0' + entered.day);
        const char trial = static_cast<char>('0' + entered.trial);
        // For "A1A2" the level is 1 and the division is 2.
        const int level = dbKey[1] - '0';
        const std::string where = dayTrial(entered.day, entered.trial);
        if (blankOrZero(courseTimeOfClass(dmod, day, trial, level, divisionDigit - '0')))
            problems.push_back(
                {captionOf(names, key, entered) + ": no course time", ReadinessFix::CourseTimes});
        if (blankOrZero(yardsOfLevel(dmod, day, trial, level)) &&
            levelsTold.insert(key.substr(0, 2) + dbKey[1]).second)
            problems.push_back(
                {where + "Agility level " + dbKey[1] + ": no yards", ReadinessFix::CourseTimes});
    }
}

}  // namespace

std::vector<ReadinessProblem> classProblems(Tdmod& dmod, const EnteredClassScan& scan)
{
    std::vector<ReadinessProblem> problems;
    const ClassNames names = runningOrderProblems(dmod, scan, problems);
    judgeProblems(dmod, scan, names, problems);
    courseTimeProblems(dmod, scan, names, problems);
    return problems;
}

}  // namespace vardel
