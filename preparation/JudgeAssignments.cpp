/*
 * Keeps a show's judge assignments: which judges work each day and trial, and which classes each
 * of them judges there. buildCandidateClasses fills the Dummy table with every class the show
 * dates row offers per day and trial. candidateClasses lists those classes with their record
 * numbers, which saveClasses later uses to copy the checked ones. So the candidates must be built
 * first and not rebuilt in between. Assignments live in ShwJudges and are read in JUDGE order from
 * the first row of a day and trial. A judge without classes is kept as one row with a blank class
 * name.
 */
#include "JudgeAssignments.h"

#include "DayTabs.h"
#include "FieldScan.h"
#include "JudgeLookups.h"
#include "ShowOfferings.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <algorithm>

namespace vardel {

namespace {

std::string dayTrial(int day, int trial)
{
    // Day 2, trial 1 gives "d2t1", the prefix of the show dates flags.
    return "d" + std::to_string(day) + "t" + std::to_string(trial);
}

bool trialOffersAny(Tdmod& dmod, int day, int trial)
{
    std::string prefix = dayTrial(day, trial);
    // These are the agility, obedience, rally and family obedience flags; any one of them set
    // makes the trial offered.
    for (const char* section : {"ag", "ob", "ro", "fo"}) {
        if (dmod.ShowDates.GetFieldBool(prefix + section))
            return true;
    }
    return false;
}

// Whether the class row the class table stands on is offered in that day and trial. Sub-Novice,
// Grad Novice and Grad Open each have their own flag besides regular obedience.
bool classOffered(Tdmod& dmod, const std::string& prefix)
{
    TTzDbf& dates = dmod.ShowDates;
    std::string section = dmod.ShowClasses.GetFieldString("section");
    if (section == "Agility")
        return dates.GetFieldBool(prefix + "ag");
    if (section == "Rally")
        return dates.GetFieldBool(prefix + "ro");
    if (section == "FamObed")
        return dates.GetFieldBool(prefix + "fo");
    // Obedience needs the trial's ob flag. With prefix "d1t2", Grad Open also needs d1t2go.
    if (section != "Obedience" || !dates.GetFieldBool(prefix + "ob"))
        return false;
    std::string name = dmod.ShowClasses.GetFieldString("classname");
    if (name == "Sub-Novice")
        return dates.GetFieldBool(prefix + "sub");
    if (name == "Grad Novice")
        return dates.GetFieldBool(prefix + "gn");
    if (name == "Grad Open")
        return dates.GetFieldBool(prefix + "go");
    return true;
}

// The assignment table in order JUDGE, on the first row of day and trial (false when none).
bool firstOfTrial(Tdmod& dmod, char day, char trial)
{
    TTzDbf& table = dmod.ShwJudges;
    table.SetWhileTo("");
    table.SetOrderToTag("JUDGE");
    // Finding the day and trial characters lands on the first row of that day and trial in JUDGE
    // order.
    return table.Find(std::string{day, trial});
}

bool rowOf(TTzDbf& table, char day, char trial, const std::string& judge)
{
    // The wanted name is right-trimmed before it is compared with the stored judge.
    return table.GetFieldString("day_num") == std::string(1, day) &&
           table.GetFieldString("trial_num") == std::string(1, trial) &&
           table.GetFieldString("judge") == rightTrimmed(judge);
}

void putJudge(TTzDbf& table, int showNumber, char day, char trial, const std::string& judge,
              const std::string& judgeId)
{
    table.PutFieldInteger("show_num", showNumber);
    table.PutFieldText("day_num", std::string(1, day));
    table.PutFieldText("trial_num", std::string(1, trial));
    table.PutFieldText("judge", judge);
    table.PutFieldText("judgeid", judgeId);
}

// Marks the judge's rows of day and trial deleted and packs them away.
void removeRows(Tdmod& dmod, char day, char trial, const std::string& judge)
{
    TTzDbf& table = dmod.ShwJudges;
    table.SetWhileTo("");
    table.SetOrderToTag("");
    // The walk only marks rows. Pack then removes them, and the JUDGE order is set back for the
    // readers.
    for (table.First(); !table.Eof(); table.Next()) {
        if (rowOf(table, day, trial, judge))
            table.DeleteRec();
    }
    table.Pack();
    table.SetOrderToTag("JUDGE");
}

}  // namespace

std::vector<AssignmentDay> assignmentDays(Tdmod& dmod, int showNumber)
{
    std::vector<AssignmentDay> days;
    if (!positionOnShow(dmod, showNumber))
        return days;
    // A num_days below 2 gives one tab; 2 or more gives two.
    int count = dmod.ShowDates.GetFieldInteger("num_days") >= 2 ? 2 : 1;
    for (int day = 1; day <= count; ++day) {
        AssignmentDay tab;
        tab.day = day;
        std::string date = dateOfDay(dmod, static_cast<char>('0' + day));
        tab.date = weekdayName(date) + "  " + date;
        for (int trial = 1; trial <= 2; ++trial) {
            // A day offering nothing still gets a tab, with no trials listed.
            if (trialOffersAny(dmod, day, trial))
                tab.trials.push_back(trial);
        }
        days.push_back(tab);
    }
    return days;
}

void buildCandidateClasses(Tdmod& dmod, int showNumber)
{
    // The candidate table is opened before the show check, so it is opened even for a show without
    // a dates row.
    dmod.openCandidateClasses(showNumber);
    if (!positionOnShow(dmod, showNumber))
        return;
    int days = dmod.ShowDates.GetFieldInteger("num_days") >= 2 ? 2 : 1;
    TTzDbf& classes = dmod.ShowClasses;
    TTzDbf& candidates = dmod.Dummy;
    std::string keptOrder = classes.CurrentTag();
    // The class table is switched to COMBO order for the walk, then restored and moved to its
    // first row afterwards.
    classes.SetOrderToTag("COMBO");
    for (int day = 1; day <= days; ++day) {
        for (int trial = 1; trial <= 2; ++trial) {
            std::string prefix = dayTrial(day, trial);
            // The classes are walked once per day and trial, so the candidates are grouped by day,
            // then by trial, each group in COMBO order.
            for (classes.First(); !classes.Eof(); classes.Next()) {
                if (!classOffered(dmod, prefix))
                    continue;
                candidates.ClearRecord();
                candidates.PutFieldInteger("show_num", showNumber);
                candidates.PutFieldText("day_num", std::to_string(day));
                candidates.PutFieldText("trial_num", std::to_string(trial));
                for (const char* field : {"classname", "div", "db_key"})
                    candidates.PutFieldText(field, classes.GetFieldText(field));
                candidates.AppendRec();
            }
        }
    }
    candidates.FlushDbf();
    classes.SetOrderToTag(keptOrder);
    classes.First();
}

std::vector<CandidateClass> candidateClasses(Tdmod& dmod, char day, char trial)
{
    std::vector<CandidateClass> found;
    TTzDbf& candidates = dmod.Dummy;
    if (!candidates.Active())
        return found;
    for (candidates.First(); !candidates.Eof(); candidates.Next()) {
        if (candidates.GetFieldString("day_num") != std::string(1, day) ||
            candidates.GetFieldString("trial_num") != std::string(1, trial))
            continue;
        // This record number is what the caller hands back to saveClasses for a checked class.
        found.push_back({candidates.RecNo(), candidates.GetFieldString("classname") + " " +
                                                 candidates.GetFieldString("div")});
    }
    return found;
}

std::vector<std::string> assignedJudges(Tdmod& dmod, char day, char trial)
{
    std::vector<std::string> judges;
    if (!firstOfTrial(dmod, day, trial))
        return judges;
    TTzDbf& table = dmod.ShwJudges;
    const std::string wanted{day, trial};
    for (; !table.Eof(); table.Next()) {
        // The walk stops at the first row of another day or trial. JUDGE order keeps a judge's
        // rows together, so only a change of name adds to the list.
        if (table.GetFieldString("day_num") + table.GetFieldString("trial_num") != wanted)
            break;
        std::string judge = table.GetFieldString("judge");
        if (judges.empty() || judges.back() != judge)
            judges.push_back(judge);
    }
    return judges;
}

std::vector<std::string> classesOfJudge(Tdmod& dmod, char day, char trial, const std::string& judge)
{
    std::vector<std::string> classes;
    if (!firstOfTrial(dmod, day, trial))
        return classes;
    TTzDbf& table = dmod.ShwJudges;
    for (; !table.Eof(); table.Next()) {
        if (table.GetFieldString("day_num") != std::string(1, day) ||
            table.GetFieldString("trial_num") != std::string(1, trial))
            break;
        // The class-less row of a judge without classes is left out.
        if (rowOf(table, day, trial, judge) && !table.GetFieldString("classname").empty())
            classes.push_back(table.GetFieldString("classname") + " " +
                              table.GetFieldString("div"));
    }
    return classes;
}

std::vector<std::string> judgeNames(Tdmod& dmod)
{
    dmod.openJudges();
    std::vector<std::string> names;
    FieldScan first(dmod.Judges, "first");
    FieldScan last(dmod.Judges, "last");
    for (uint32_t recNo = 1; recNo <= first.recordCount(); ++recNo) {
        // Deleted judges are skipped. The names are sorted as plain byte strings, so upper and
        // lower case sort apart.
        if (!first.deleted(recNo))
            names.push_back(first.text(recNo) + " " + last.text(recNo));
    }
    std::sort(names.begin(), names.end());
    return names;
}

Notes addJudge(Tdmod& dmod, int showNumber, char day, char trial, const std::string& judge)
{
    Notes notes;
    std::string id = judgeIdByName(dmod, judge, notes);
    TTzDbf& table = dmod.ShwJudges;
    // The row is appended with no class, which keeps the judge listed for that day and trial.
    table.ClearRecord();
    putJudge(table, showNumber, day, trial, judge, id);
    table.AppendRec();
    table.FlushDbf();
    return notes;
}

Notes replaceJudge(Tdmod& dmod, char day, char trial, const std::string& oldJudge,
                   const std::string& newJudge)
{
    Notes notes;
    std::string id = judgeIdByName(dmod, newJudge, notes);
    TTzDbf& table = dmod.ShwJudges;
    table.SetWhileTo("");
    // Natural order: the name is part of the JUDGE key being walked.
    table.SetOrderToTag("");
    for (table.First(); !table.Eof(); table.Next()) {
        if (!rowOf(table, day, trial, oldJudge))
            continue;
        table.PutFieldText("judge", newJudge);
        table.PutFieldText("judgeid", id);
        // Every row of the old judge in that day and trial is renamed and given the new id, class
        // rows and the class-less row alike.
        table.ReplaceRec();
    }
    table.FlushDbf();
    table.SetOrderToTag("JUDGE");
    return notes;
}

Notes saveClasses(Tdmod& dmod, int showNumber, char day, char trial, const std::string& judge,
                  const std::vector<uint32_t>& checkedCandidates)
{
    Notes notes;
    // The id is looked up before the old rows go. The judge's rows for the day and trial are then
    // replaced as a whole by the checked classes.
    std::string id = judgeIdByName(dmod, judge, notes);
    removeRows(dmod, day, trial, judge);
    TTzDbf& table = dmod.ShwJudges;
    TTzDbf& candidates = dmod.Dummy;
    for (uint32_t recNo : checkedCandidates) {
        // recNo is a record number of the candidate table, as given by candidateClasses.
        candidates.Go(recNo);
        table.ClearRecord();
        putJudge(table, showNumber, day, trial, judge, id);
        for (const char* field : {"classname", "div", "db_key"})
            table.PutFieldText(field, candidates.GetFieldText(field));
        table.AppendRec();
    }
    // With no class checked, one class-less row keeps the judge assigned.
    if (checkedCandidates.empty()) {
        table.ClearRecord();
        putJudge(table, showNumber, day, trial, judge, id);
        table.AppendRec();
    }
    table.FlushDbf();
    return notes;
}

void deleteJudge(Tdmod& dmod, char day, char trial, const std::string& judge)
{
    // All of the judge's rows go, the class-less one too, so the judge no longer appears in
    // assignedJudges.
    removeRows(dmod, day, trial, judge);
    dmod.ShwJudges.FlushDbf();
}

}  // namespace vardel
