#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vardel {

class Tdmod;
class TTzDbf;

// The standard course times as the agility score window applies them to the rows of a class.

inline constexpr const char* kNeedCourseTimesMessage =
    "You need to enter the Standard Course Times and Yards";

// The class's course time in whole seconds from the course time row of its day (class key
// "11A1B2", "21A32"). The day's row is appended when missing. Nothing when the time is blank.
// Opens the show's course time table.
std::optional<double> classCourseTime(Tdmod& dmod, const std::string& classKey);

// Gives every row of the loaded class that is not deleted its course time: a row without one gets
// `courseTime`; a row of a handler who is not handicapped gets it back unless it is an extra-time
// dog holding courseTime + 5; a handicapped handler's time is never changed. Returns the
// handicapped rows that have just been given the course time: the window asks their adjusted
// time. The record position is restored.
std::vector<uint32_t> applyCourseTimes(TTzDbf& results, const std::string& dbKey,
                                       double courseTime);

// The prompt for a handicapped handler's adjusted course time, and storing the answer.
std::string adjustedTimePrompt(TTzDbf& results, uint32_t recNo);
void setAdjustedCourseTime(TTzDbf& results, uint32_t recNo, double seconds);

// What checking every agility row against the course times found.
struct VerifyOutcome {
    std::vector<std::string> handicapNotices;  // one per handicapped handler's row, left alone
    std::string abortMessage;                  // "No SCT for Day n Aborting"; empty when done
};

// Checks every agility row of the results table (all days, trials and classes; the filter is
// lifted) against its course time and recomputes its sort fields. Stops at the first row whose
// day has no course time row; rows already checked stay changed.
VerifyOutcome verifyCourseTimes(Tdmod& dmod);

}  // namespace vardel
