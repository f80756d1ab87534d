/*
 * Tests the course times helpers: positioning SCT on a show's day row (creating that row on first
 * visit), reading the time and yards of a class from it, which trials have agility fields, the
 * field name lists with their copy and focus rules, and the day tab captions. The fixture's
 * addShow makes show 38 from Saturday 03/08/2025 with the given section flags on.
 */
#include "CourseTimes.h"
#include "DayTabs.h"
#include "PreparationFixture.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

using List = std::vector<std::string>;

class CourseTimesTest : public testing::PreparationFixture {};

TEST_F(CourseTimesTest, OpeningADayCreatesItsRowOnce)
{
    // Three visits to two days leave two rows. The table ends on the last day visited, in browse
    // state.
    addShow(2, {"d1t1ag"});
    dmod->openCourseTimes(38);
    positionOnCourseTimeDay(*dmod, 38, '2');
    positionOnCourseTimeDay(*dmod, 38, '1');
    positionOnCourseTimeDay(*dmod, 38, '2');
    EXPECT_EQ(dmod->SCT.RecordCount(), 2u);
    EXPECT_EQ(dmod->SCT.GetFieldString("day"), "2");
    EXPECT_EQ(dmod->SCT.GetFieldInteger("show_num"), 38);
    EXPECT_EQ(dmod->SCT.State(), DataSetState::Browse);
    EXPECT_EQ(courseTimeOfClass(*dmod, '2', '1', 1, 2), "");

    // A time written to t1a12 on day 2 is read back by courseTimeOfClass for day '2', trial '1',
    // 1, 2. Day 1 stays empty. Reopening shows that the value was stored.
    dmod->SCT.Edit();
    dmod->SCT.PutFieldText("t1a12", "45");
    dmod->SCT.PutFieldText("t2a3yds", "160");
    dmod->SCT.Post();
    dmod->openCourseTimes(38);
    EXPECT_EQ(courseTimeOfClass(*dmod, '2', '1', 1, 2), "45");
    EXPECT_EQ(courseTimeOfClass(*dmod, '1', '1', 1, 2), "");
    EXPECT_EQ(yardsOfLevel(*dmod, '2', '2', 3), "160");
}

TEST_F(CourseTimesTest, TrialFieldsFollowAgilityOfEitherDay)
{
    struct Case {
        std::initializer_list<const char*> flags;
        bool trial1, trial2;
    };
    // Before each case the loop turns all five flags off, so only that case's flags are on. A
    // trial has fields when agility is offered in that trial on either day, and obedience does not
    // count.
    addShow(2, {});
    for (const Case& c : {Case{{"d1t2ag"}, false, true}, Case{{"d2t1ag"}, true, false},
                          Case{{"d1t1ag", "d2t2ag"}, true, true}, Case{{"d1t1ob"}, false, false}}) {
        setFlags({"d1t1ag", "d1t2ag", "d2t1ag", "d2t2ag", "d1t1ob"}, false);
        setFlags(c.flags, true);
        CourseTimeTrials trials = courseTimeTrials(*dmod);
        EXPECT_EQ(trials.trial1, c.trial1) << *c.flags.begin();
        EXPECT_EQ(trials.trial2, c.trial2) << *c.flags.begin();
    }
}

TEST(CourseTimeFieldsTest, FieldsCopyTargetsAndFocus)
{
    // trialTwoField maps a trial 1 name to its trial 2 twin, and gives "" for a trial 2 name. Only
    // a blank or all-space value copies to trial two. Focus moves on only from the yards field of
    // rows 1 and 2 of trial 1.
    EXPECT_EQ(courseTimeFields(1),
              (List{"t1a11", "t1a12", "t1a13", "t1a1yds", "t1a21", "t1a22", "t1a23", "t1a2yds",
                    "t1a31", "t1a32", "t1a33", "t1a3yds"}));
    EXPECT_EQ(courseTimeFields(2).back(), "t2a3yds");
    EXPECT_EQ(trialTwoField("t1a12"), "t2a12");
    EXPECT_EQ(trialTwoField("t1a2yds"), "t2a2yds");
    EXPECT_EQ(trialTwoField("t2a12"), "");
    EXPECT_TRUE(copiesToTrialTwo("   "));
    EXPECT_TRUE(copiesToTrialTwo(""));
    EXPECT_FALSE(copiesToTrialTwo("40"));
    EXPECT_EQ(focusAfter("t1a1yds"), "t1a21");
    EXPECT_EQ(focusAfter("t1a2yds"), "t1a31");
    EXPECT_EQ(focusAfter("t1a3yds"), "");
    EXPECT_EQ(focusAfter("t1a11"), "");
    EXPECT_EQ(focusAfter("t2a1yds"), "");
    EXPECT_TRUE(isYardsField("t2a3yds"));
    EXPECT_FALSE(isYardsField("t2a33"));
}

TEST_F(CourseTimesTest, DayCaptions)
{
    // Agility captions put "No Agility Classes" for a day without agility. A show without a dates
    // row gives no captions.
    addShow(2, {"d2t1ag"});
    EXPECT_EQ(showDayCaptions(*dmod, 38),
              (List{"Day 1 - Saturday  03/08/2025", "Day 2 - Sunday  03/09/2025"}));
    EXPECT_EQ(agilityDayCaptions(*dmod, 38),
              (List{"Day 1 - No Agility Classes", "Day 2 - Sunday  03/09/2025"}));
    EXPECT_TRUE(showDayCaptions(*dmod, 5).empty());
}

TEST_F(CourseTimesTest, OneDayShowHasAnAgilityTabOnlyWithAgilityOnDayOne)
{
    // In a one-day show the day 2 flags are ignored, so agility on day 2 alone yields no agility
    // tab.
    addShow(1, {"d2t1ag"});
    EXPECT_TRUE(agilityDayCaptions(*dmod, 38).empty());
    EXPECT_EQ(showDayCaptions(*dmod, 38), (List{"Day 1 - Saturday  03/08/2025"}));
    setFlags({"d1t2ag"}, true);
    EXPECT_EQ(agilityDayCaptions(*dmod, 38), (List{"Day 1 - Saturday  03/08/2025"}));
}

}  // namespace
}  // namespace vardel
