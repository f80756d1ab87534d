/*
 * Looks up the judges of the open show. Assignment lookups position the show's judge assignment
 * table on a class key. The name lookup scans the judges master by first and last name without
 * moving its cursor. When nothing is found, the lookups return a fallback, and some also append a
 * note that the caller shows.
 */
#include "JudgeLookups.h"

#include "FieldScan.h"
#include "Tdmod.h"
#include "TextRules.h"

namespace vardel {

namespace {

// Positions the show's judge assignments on the row of the class key.
bool seekAssignment(Tdmod& dmod, const std::string& classKey)
{
    dmod.openShowJudges(dmod.currentShowNumber);
    TTzDbf& assignments = dmod.ShwJudges;
    // A leftover while range could hide the sought row from Find, so it is cleared before every
    // seek.
    assignments.SetWhileTo("");
    assignments.SetOrderToTag("DAYKEY");
    return assignments.Find(rightTrimmed(classKey));
}

void tellUser(Notes& notes, const std::string& text)
{
    notes.push_back(Message{{}, 0, text, {}, false});
}

}  // namespace

std::string judgeName(Tdmod& dmod, const std::string& classKey, Notes& notes)
{
    if (seekAssignment(dmod, classKey))
        return dmod.ShwJudges.GetFieldString("judge");
    tellUser(notes, "In Get_Judge -- Judge not found;  Day-Trial-Db_Key = " + classKey +
                        "; Probable Cause - Judge Not Assigned for this day/class;" +
                        "Go back and check the Judge Assignments for this show.;" +
                        "Using <Unknown>.");
    // This text is the one judgeIdByName recognises, upper-cased, as "UNKNOWN", so it maps back to
    // a blank id without a second message.
    return "Unknown";
}

std::string assignedJudgeId(Tdmod& dmod, const std::string& classKey)
{
    if (seekAssignment(dmod, classKey))
        return dmod.ShwJudges.GetFieldString("judgeid");
    return " ";
}

std::string judgeIdByName(Tdmod& dmod, const std::string& judgeName, Notes& notes)
{
    std::string sought = upperCased(rightTrimmed(judgeName));
    // Checked before the judges table is opened, so the "Unknown" fallback never triggers a scan
    // or a message.
    if (sought == "UNKNOWN")
        return " ";
    dmod.openJudges();
    FieldScan first(dmod.Judges, "first");
    FieldScan last(dmod.Judges, "last");
    FieldScan id(dmod.Judges, "judge_id");
    for (uint32_t recNo = 1; recNo <= first.recordCount(); ++recNo) {
        // A row with first "Mary" and last "Smith" builds "MARY SMITH", which matches a sought
        // name of "mary smith ".
        if (upperCased(first.text(recNo)) + " " + upperCased(last.text(recNo)) == sought)
            return id.text(recNo);
    }
    tellUser(notes, "In Get_Judge_ID -- Judge not found; " + judgeName +
                        "; Probable Cause - Name not in Judge's database;" + "Using Blanks.");
    return " ";
}

}  // namespace vardel
