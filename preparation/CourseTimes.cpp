/*
 * Reads and prepares the course time table (SCT) of a show. Each day has one row, holding a time
 * field per trial, level and division, named like "t1a12", and a yards field per level. The
 * helpers build these field names, find or create a day's row, and tell which trials may be
 * edited. They also map trial 1 fields to their trial 2 counterparts for copying.
 */
#include "CourseTimes.h"

#include "FieldScan.h"
#include "Tdmod.h"

namespace vardel {

namespace {

std::string fieldOfDay(Tdmod& dmod, char day, const std::string& field)
{
    // Scans every record by number and returns the field of the first row whose day is the given
    // character; the result is empty when no row has it.
    FieldScan days(dmod.SCT, "day");
    FieldScan values(dmod.SCT, field);
    for (uint32_t recNo = 1; recNo <= days.recordCount(); ++recNo) {
        if (days.text(recNo) == std::string(1, day))
            return values.text(recNo);
    }
    return std::string();
}

}  // namespace

std::vector<std::string> courseTimeFields(int trial)
{
    std::vector<std::string> fields;
    std::string prefix = "t" + std::to_string(trial) + "a";
    for (int level = 1; level <= 3; ++level) {
        for (int division = 1; division <= 3; ++division)
            fields.push_back(prefix + std::to_string(level) + std::to_string(division));
        // Trial 1 gives 12 names: t1a11, t1a12, t1a13 and t1a1yds, then the same for levels 2 and
        // 3.
        fields.push_back(prefix + std::to_string(level) + "yds");
    }
    return fields;
}

bool isYardsField(const std::string& field)
{
    // The length test keeps a bare "yds" from counting as a yards field.
    return field.size() > 3 && field.ends_with("yds");
}

CourseTimeTrials courseTimeTrials(Tdmod& dmod)
{
    TTzDbf& dates = dmod.ShowDates;
    if (!dates.Active() || dates.Eof() || dates.RecNo() == 0)
        return {};
    return {dates.GetFieldBool("d1t1ag") || dates.GetFieldBool("d2t1ag"),
            dates.GetFieldBool("d1t2ag") || dates.GetFieldBool("d2t2ag")};
}

void positionOnCourseTimeDay(Tdmod& dmod, int showNumber, char day)
{
    TTzDbf& times = dmod.SCT;
    // A pending edit or insert is cancelled so that the search, and any append, start from
    // browsing.
    if (times.State() != DataSetState::Browse)
        times.Cancel();
    times.SetOrderToTag("DBKEY");
    if (times.Find(std::string(1, day)))
        return;
    times.Append();
    times.PutFieldInteger("show_num", showNumber);
    times.PutFieldText("day", std::string(1, day));
    times.Post();
}

std::string trialTwoField(const std::string& trialOneField)
{
    if (!trialOneField.starts_with("t1"))
        return std::string();
    return "t2" + trialOneField.substr(2);
}

bool copiesToTrialTwo(const std::string& trialTwoText)
{
    // An empty text or one of only blanks takes the copy; any other character keeps the trial 2
    // text.
    return trialTwoText.find_first_not_of(' ') == std::string::npos;
}

std::string focusAfter(const std::string& field)
{
    if (field == "t1a1yds")
        return "t1a21";
    if (field == "t1a2yds")
        return "t1a31";
    return std::string();
}

std::string courseTimeOfClass(Tdmod& dmod, char day, char trial, int level, int division)
{
    // For example, day '1', trial '2', level 3 and division 1 read the field "t2a31".
    return fieldOfDay(dmod, day,
                      std::string("t") + trial + "a" + std::to_string(level) +
                          std::to_string(division));
}

std::string yardsOfLevel(Tdmod& dmod, char day, char trial, int level)
{
    return fieldOfDay(dmod, day, std::string("t") + trial + "a" + std::to_string(level) + "yds");
}

}  // namespace vardel
