#pragma once

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// The message shown after the course times of a day are saved.
inline constexpr const char* kVerifyCourseTimesMessage =
    "If this was a change to a previous value used for inputting scores,\r\nyou must select [ "
    "Verify SCT Values ] under TASKS in scoring to \r\ncorrect the records.  If unsure - then do "
    "the Verify";

// The edit fields of a trial (1 or 2) in screen order: per level the three division times and
// the yards ("t1a11", "t1a12", "t1a13", "t1a1yds", "t1a21", ...).
std::vector<std::string> courseTimeFields(int trial);
bool isYardsField(const std::string& field);

// Which trials' fields may be edited: a trial's fields when it offers agility on either day of
// the open show's dates row (the table positioned on it).
struct CourseTimeTrials {
    bool trial1 = false;
    bool trial2 = false;
};
CourseTimeTrials courseTimeTrials(Tdmod& dmod);

// Puts the course time table on the day's row ('1' or '2'), appending and posting a blank row
// with show number and day when there is none. REQUIRES: the table is open.
void positionOnCourseTimeDay(Tdmod& dmod, int showNumber, char day);

// Leaving a trial 1 field: the matching trial 2 field ("t1a12" gives "t2a12"), or empty for a
// field of trial 2.
std::string trialTwoField(const std::string& trialOneField);
// The trial 2 field takes the trial 1 text only while it is blank.
bool copiesToTrialTwo(const std::string& trialTwoText);
// The field that receives the focus after a trial 1 yards field: the first division of the next
// level; empty when the focus simply moves on.
std::string focusAfter(const std::string& field);

// The course time of a class (day and trial '1' or '2', level 1..3, division 1..3) and the yards
// of a level, right-trimmed; empty when the day has no row. REQUIRES: the table is open.
std::string courseTimeOfClass(Tdmod& dmod, char day, char trial, int level, int division);
std::string yardsOfLevel(Tdmod& dmod, char day, char trial, int level);

}  // namespace vardel
