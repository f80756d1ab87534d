/*
 * Applies the standard course times to agility result rows and checks them. classCourseTime opens
 * the course time table, positions on the class's day and reads that class's time.
 * applyCourseTimes writes the time into the loaded class's rows and returns the handicapped rows
 * just filled. For each of those record numbers the window then calls adjustedTimePrompt and
 * setAdjustedCourseTime. verifyCourseTimes walks every agility row in the table, resets any course
 * time that does not match and rewrites the sort keys.
 */
#include "AgilityCourseTimes.h"

#include "ClassKey.h"
#include "CourseTimes.h"
#include "NumberRules.h"
#include "ScoreLine.h"
#include "ScorePosting.h"
#include "SortFields.h"
#include "Tdmod.h"
#include "TextRules.h"

namespace vardel {

namespace {

// The allowance for an extra-time dog: with a course time of 40, a stored 45 is kept.
constexpr double kExtraSeconds = 5;

// The class's course time from its day's row; nothing when the day has no row, the time is blank
// or the key names no agility level and division.
std::optional<double> courseTimeOf(Tdmod& dmod, const ClassKey& key)
{
    const std::string division = key.divisionDigit(Section::Agility);
    const char level = key.dbKey.size() > 1 ? key.dbKey[1] : ' ';
    // Level and division must both be digits 1 to 3 before they are converted to numbers: level
    // '2' becomes 2. Anything else returns nothing instead of reading an unrelated time.
    if (level < '1' || level > '3' || division.empty() || division[0] < '1' || division[0] > '3')
        return std::nullopt;
    const std::string text =
        courseTimeOfClass(dmod, key.day.front(), key.trial.front(), level - '0', division[0] - '0');
    // A blank time gives nothing rather than 0, so callers can tell "not entered" apart from a
    // zero time.
    if (trimmed(text).empty())
        return std::nullopt;
    return decimalTextToNumber(text);
}

}  // namespace

std::optional<double> classCourseTime(Tdmod& dmod, const std::string& classKey)
{
    // The table is opened and the day's row positioned before courseTimeOf reads from it; reading
    // in the other order would use whatever row was current.
    dmod.openCourseTimes(dmod.currentShowNumber);
    const ClassKey key = ClassKey::parse(classKey);
    positionOnCourseTimeDay(dmod, dmod.currentShowNumber, key.day.front());
    return courseTimeOf(dmod, key);
}

std::vector<uint32_t> applyCourseTimes(TTzDbf& results, const std::string& dbKey, double courseTime)
{
    // The bookmark is taken before the walk so the caller's record can be restored afterwards.
    const uint32_t bookmark = results.GetBookmark();
    std::vector<uint32_t> askAdjusted;
    for (results.First(); !results.Eof(); results.Next()) {
        if (results.Deleted())
            continue;
        const ScoreLine line = readScoreLine(results);
        // A course time of 0 means none has been set. Every such row gets the time, and
        // handicapped ones are recorded so their adjusted time can be asked.
        if (line.sctAct == 0) {
            results.Edit();
            results.PutFieldFloat("sct_act", courseTime);
            results.Post();
            if (line.handicap)
                askAdjusted.push_back(results.RecNo());
        } else if (!line.handicap && line.sctAct != courseTime) {
            const bool keepsExtra =
                extraTimeDog(line, dbKey) && line.sctAct == courseTime + kExtraSeconds;
            if (!keepsExtra) {
                results.Edit();
                results.PutFieldFloat("sct_act", courseTime);
                results.Post();
            }
        }
    }
    // With a bookmark of 0 the table is left where the walk ended.
    if (bookmark != 0)
        results.GotoBookmark(bookmark);
    return askAdjusted;
}

std::string adjustedTimePrompt(TTzDbf& results, uint32_t recNo)
{
    // Positions on the record first, so the armband read belongs to the row being asked about.
    results.Go(recNo);
    return "Enter Hdcp Adjusted Course Time for Armband # " + results.GetFieldString("armband");
}

void setAdjustedCourseTime(TTzDbf& results, uint32_t recNo, double seconds)
{
    results.Go(recNo);
    results.Edit();
    results.PutFieldFloat("sct_act", seconds);
    results.Post();
}

VerifyOutcome verifyCourseTimes(Tdmod& dmod)
{
    TTzDbf& results = dmod.Results;
    dmod.openCourseTimes(dmod.currentShowNumber);
    // Lifting the filter lets every day, trial and class be checked, not only the class on screen.
    results.SetFilterTo("");
    // Natural order: the posts below must not move rows within the walk.
    results.SetOrderToTag("");
    VerifyOutcome outcome;
    for (results.First(); !results.Eof(); results.Next()) {
        // Only rows whose db_key starts with "A" (agility) are checked. The day row is looked up
        // under SCT's DBKEY tag, and a day with no row stops the walk at once, leaving every row
        // already posted changed.
        if (!results.GetFieldText("db_key").starts_with("A"))
            continue;
        const std::string day = results.GetFieldText("day");
        const ClassKey key =
            ClassKey::parse(day + results.GetFieldText("trial") + results.GetFieldText("db_key"));
        dmod.SCT.SetOrderToTag("DBKEY");
        if (!dmod.SCT.Find(day)) {
            outcome.abortMessage = "No SCT for Day " + day + " Aborting";
            return outcome;
        }
        ScoreLine line = readScoreLine(results);
        if (line.handicap) {
            outcome.handicapNotices.push_back(
                "Unable to Verify Handicapped ACT - you must do so manually\r\nRecord this data "
                "now and check later :\r\n(Day - Trial - Class && Div - Armband # - "
                "ACT)\r\n\r\nDay " +
                day + " Trial " + key.trial + "   " + results.GetFieldText("db_key") + "  # " +
                results.GetFieldText("armband") + "  ACT = " + twoDecimalText(line.sctAct));
            continue;
        }
        // A class with no usable course time is compared against 0, so any nonzero time is reset
        // to 0 unless it is the extra-time case of exactly 5.
        const double courseTime = courseTimeOf(dmod, key).value_or(0);
        if (line.sctAct != courseTime &&
            !(extraTimeDog(line, key.dbKey) && line.sctAct == courseTime + kExtraSeconds))
            line.sctAct = courseTime;
        // The score sort key is rebuilt from the score text along with the time key, so both keys
        // agree with the row after the course time changes.
        line.srtScore = scoreNumber(line.score);
        // Status and no-time rows keep a time key of 0, as posting gives them.
        const RunTimeReading time = readRunTime(Section::Agility, line.runtime);
        line.srtTime =
            time.kind == RunTimeReading::Kind::Time ? agilityTimeKey(line.sctAct, time.seconds) : 0;
        results.Edit();
        writeScoreLine(results, line);
        results.Post();
    }
    return outcome;
}

}  // namespace vardel
