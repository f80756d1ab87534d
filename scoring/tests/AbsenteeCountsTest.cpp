/*
 * Checks the absentee counts for one day and trial. It builds a results table of absent rows
 * across sections, days and trials, some of them deleted, and compares each section's count and
 * the printed summary lines.
 */
#include "AbsenteeCounts.h"
#include "ScoringFixture.h"

#include <vector>

namespace vardel {
namespace {

using AbsenteeCountsTest = testing::ScoringFixture;

// Day 2 trial 1 counts only its own rows, each section by its own field; deleted rows are left
// out of the sections but counted over every day and trial.
TEST_F(AbsenteeCountsTest, AbsenteesCountPerDayAndTrialAndDeletedRowsOverAll)
{
    dmod->openResults(38);
    TTzDbf& results = dmod->Results;
    struct ResultRow {
        const char* dayTrial;
        const char* dbKey;
        const char* score;
        const char* runtime;
        bool deleted;
    };
    // Rows of day 1 and day 2 trial 1 test the day and trial match. "A3 1" and "R2B" hold ABSENT
    // in the score with a real time, so they are not counted, because Agility and Rally are
    // counted by runtime.
    const ResultRow rows[] = {
        {"21", "A1A1", "0", "ABSENT", false},     {"21", "A2B2", "0", "ABSENT", false},
        {"21", "A3 1", "ABSENT", "41.20", false}, {"21", "OB", "ABSENT", "", false},
        {"21", "UA", "Absent", "", false},        {"21", "NC", "ABSENT", "", false},
        {"21", "GN", "ABSENT", "", false},        {"21", "S", "ABSENT", "", false},
        {"21", "R1A", "0", "ABSENT", false},      {"21", "R2B", "ABSENT", "55.00", false},
        {"21", "FO", "ABSENT", "", false},        {"11", "A1A1", "0", "ABSENT", false},
        {"11", "FO", "ABSENT", "", false},        {"21", "OA", "ABSENT", "", true},
        {"12", "A1A1", "0", "ABSENT", true},
    };
    for (const ResultRow& r : rows) {
        // The two-character dayTrial is split into the day and trial fields.
        appendRow(results, {{"day", std::string(1, r.dayTrial[0])},
                            {"trial", std::string(1, r.dayTrial[1])},
                            {"db_key", r.dbKey},
                            {"score", r.score},
                            {"runtime", r.runtime}});
        // DeleteRec marks the row just appended, here "21 OA" and "12 A1A1".
        if (r.deleted)
            results.DeleteRec();
    }

    const AbsenteeCounts counts = countAbsentees(results, '2', '1');

    EXPECT_EQ(counts.agility, 2);
    EXPECT_EQ(counts.regularObedience, 3);  // "Absent" begins with "A" too
    EXPECT_EQ(counts.nonRegularObedience, 2);
    EXPECT_EQ(counts.rally, 1);
    EXPECT_EQ(counts.familyObedience, 1);
    // Both deleted rows are counted, although only one belongs to day 2 trial 1.
    EXPECT_EQ(counts.deleted, 2);
    // A false flag leaves out Rally. The first flag gives both obedience lines, judged by the
    // lines that appear.
    EXPECT_EQ(absenteeLines(counts, {true, true, false, true}),
              (std::vector<std::string>{
                  " ", "    Agility Absentees =   2", "    Regular Obedience Absentees =   3",
                  "    Non-Regular Obedience Absentees =   2",
                  "    Family Obedience Absentees =   1", "    Deleted Records =   2"}));
    // A zero deleted count prints no line, while a section that is shown prints even at 0.
    EXPECT_EQ(absenteeLines(AbsenteeCounts{}, {false, false, true, false}),
              (std::vector<std::string>{" ", "    Rally Absentees =   0"}));
}

}  // namespace
}  // namespace vardel
