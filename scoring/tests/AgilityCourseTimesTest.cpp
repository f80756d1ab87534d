/*
 * Tests the Agility course-time code against an open course-time table and results table. Helpers
 * append course-time rows for a day and results rows for a class. They also read a number back
 * from a given results record. The tests cover reading a class's course time, applying it to rows
 * with and without extensions or adjustments, and a full recheck that stops at a day with no
 * times.
 */
#include "AgilityCourseTimes.h"
#include "ResultsTable.h"
#include "ScoringFixture.h"

namespace vardel {
namespace {

using testing::ScoringFixture;

class AgilityCourseTimesTest : public ScoringFixture {
protected:
    void SetUp() override
    {
        ScoringFixture::SetUp();
        dmod->openCourseTimes(38);
        dmod->openResults(38);
    }

    void courseTimeRow(const std::string& day, Row times)
    {
        // Each course-time row is prefixed with show 38 and its day.
        times.insert(times.begin(), {{"show_num", "38"}, {"day", day}});
        appendRow(dmod->SCT, times);
    }

    double numberOf(uint32_t recNo, const char* field)
    {
        dmod->Results.Go(recNo);
        return dmod->Results.GetFieldFloat(field);
    }

    uint32_t resultRow(const std::string& dbKey, Row more, const std::string& day = "1")
    {
        // The registration is "R" followed by the class. The row's record number is returned for
        // later reads.
        Row row = {{"day", day}, {"trial", "1"}, {"db_key", dbKey}, {"reg", "R" + dbKey}};
        row.insert(row.end(), more.begin(), more.end());
        return appendRow(dmod->Results, row);
    }
};

TEST_F(AgilityCourseTimesTest, ClassCourseTimeReadsTheClassFieldOfItsDay)
{
    // With no course-time row the day's row is appended and no time is found. A second lookup
    // appends no further row.
    EXPECT_EQ(classCourseTime(*dmod, "11A1B2"), std::nullopt);
    EXPECT_EQ(dmod->SCT.RecordCount(), 1u);  // the day's row was appended
    dmod->SCT.Go(1);
    dmod->SCT.Edit();
    dmod->SCT.PutFieldText("t1a12", "40");
    dmod->SCT.PutFieldText("t1a32", "52");
    dmod->SCT.Post();
    // "11A1B2" reads the t1a12 field and "11A32" reads t1a32, as this test shows. A blank field,
    // as for A2B2, gives nothing.
    EXPECT_EQ(classCourseTime(*dmod, "11A1B2"), 40);
    EXPECT_EQ(classCourseTime(*dmod, "11A32"), 52);
    EXPECT_EQ(classCourseTime(*dmod, "11A2B2"), std::nullopt);
    EXPECT_EQ(dmod->SCT.RecordCount(), 1u);
}

TEST_F(AgilityCourseTimesTest, ApplyGivesEachRowItsCourseTime)
{
    uint32_t fresh = resultRow("A1B2", {});
    uint32_t handicapped = resultRow("A1B2", {{"handicap", "T"}});
    uint32_t veteranExtended = resultRow("A1B2", {{"vet", "T"}, {"sct_act", "45"}});
    uint32_t plainExtended = resultRow("A1B2", {{"sct_act", "45"}});
    uint32_t adjusted = resultRow("A1B2", {{"handicap", "T"}, {"sct_act", "52"}});
    uint32_t deleted = resultRow("A1B2", {{"sct_act", "33"}});
    dmod->Results.Go(deleted);
    dmod->Results.DeleteRec();
    dmod->Results.Go(plainExtended);

    // Only the handicapped row with no adjusted time is returned for a prompt. The handicapped row
    // holding 52 keeps it.
    EXPECT_EQ(applyCourseTimes(dmod->Results, "A1B2", 40), std::vector<uint32_t>{handicapped});
    // The position the caller left is restored.
    EXPECT_EQ(dmod->Results.RecNo(), plainExtended);
    EXPECT_EQ(numberOf(fresh, "sct_act"), 40.00);
    EXPECT_EQ(numberOf(handicapped, "sct_act"), 40.00);
    // The veteran's extended 45 stays, but a plain row's 45 goes back to 40. The deleted row keeps
    // 33.
    EXPECT_EQ(numberOf(veteranExtended, "sct_act"), 45.00);
    EXPECT_EQ(numberOf(plainExtended, "sct_act"), 40.00);
    EXPECT_EQ(numberOf(adjusted, "sct_act"), 52.00);
    EXPECT_EQ(numberOf(deleted, "sct_act"), 33.00);

    EXPECT_EQ(adjustedTimePrompt(dmod->Results, handicapped),
              "Enter Hdcp Adjusted Course Time for Armband # ");
    setAdjustedCourseTime(dmod->Results, handicapped, 55.5);
    EXPECT_EQ(numberOf(handicapped, "sct_act"), 55.50);
}

TEST_F(AgilityCourseTimesTest, VerifyRecomputesEveryAgilityRowAndStopsAtADayWithoutTimes)
{
    courseTimeRow("1", {{"t1a12", "40"}});
    uint32_t slowTime = resultRow("A1B2", {{"sct_act", "30"}, {"runtime", "35"}, {"score", "190"}});
    uint32_t veteran =
        resultRow("A1B2", {{"vet", "T"}, {"sct_act", "45"}, {"runtime", "43.5"}, {"score", "200"}});
    uint32_t absent = resultRow("A1B2", {{"sct_act", "40"}, {"runtime", "ABSENT"}, {"score", "0"}});
    uint32_t handicapped =
        resultRow("A1B2", {{"handicap", "T"}, {"sct_act", "52"}, {"armband", "105"}});
    uint32_t obedience = resultRow("UA", {{"score", "190"}});
    uint32_t dayTwo = resultRow("A1B2", {{"sct_act", "30"}, {"runtime", "35"}}, "2");
    // The filter shows only day 1 trial 1 A1B2. Even so, the day 2 row is reached and stops the
    // recheck, so verify does not keep to the filter.
    dmod->Results.SetFilterTo(classFilterExpression("11A1B2"));

    VerifyOutcome outcome = verifyCourseTimes(*dmod);

    EXPECT_EQ(outcome.abortMessage, "No SCT for Day 2 Aborting");
    ASSERT_EQ(outcome.handicapNotices.size(), 1u);
    EXPECT_TRUE(outcome.handicapNotices[0].ends_with("Day 1 Trial 1   A1B2  # 105    ACT = 52.00"))
        << outcome.handicapNotices[0];
    EXPECT_EQ(numberOf(slowTime, "sct_act"), 40.00);
    // 40 - 35 + 100 = 105 after sct_act is raised from 30 to 40.
    EXPECT_EQ(numberOf(slowTime, "srt_time"), 105.00);
    EXPECT_EQ(numberOf(slowTime, "srt_score"), 190.00);
    EXPECT_EQ(numberOf(veteran, "sct_act"), 45.00);
    // 45 - 43.5 + 100 = 101.5, with the veteran's extension kept.
    EXPECT_EQ(numberOf(veteran, "srt_time"), 101.50);
    EXPECT_EQ(numberOf(absent, "srt_time"), 0.00);
    // The obedience row's sort fields are left alone.
    EXPECT_EQ(numberOf(obedience, "srt_score"), 0.00);
    // The day 2 row keeps its 30 because that day has no course times.
    EXPECT_EQ(numberOf(dayTwo, "sct_act"), 30.00);
    EXPECT_EQ(numberOf(handicapped, "sct_act"), 52.00);
}

}  // namespace
}  // namespace vardel
