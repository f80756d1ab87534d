/*
 * Checks that weightPullDayTabs builds one tab per show day from the ShowDates row's day count and
 * its d1wp/d2wp flags. A pulling day shows its weekday and date, with day 2 one day after
 * show_date. On a two-day show a non-pulling day 1 still gets a "No Weight Pull Classes" tab. A
 * non-pulling day 2 gets no tab, and neither does a one-day show that does not pull.
 */
#include "WeightPullDays.h"
#include "WeightPullFixture.h"

namespace vardel {
namespace {

class WeightPullDaysTest : public testing::WeightPullFixture {};

TEST_F(WeightPullDaysTest, DayTabsFollowTheDaysThatPull)
{
    struct Case {
        const char* days;
        const char* d1wp;
        const char* d2wp;
        std::vector<std::string> tabs;
    };
    const Case cases[] = {
        {"2", "T", "T", {"Day 1 - Saturday  03/07/2026", "Day 2 - Sunday  03/08/2026"}},
        {"2", "F", "T", {"Day 1 - No Weight Pull Classes", "Day 2 - Sunday  03/08/2026"}},
        {"2", "T", "F", {"Day 1 - Saturday  03/07/2026"}},
        {"2", "F", "F", {"Day 1 - No Weight Pull Classes"}},
        {"1", "T", "F", {"Day 1 - Saturday  03/07/2026"}},
        {"1", "F", "F", {}},
    };
    for (const Case& c : cases) {
        // Zap empties ShowDates so each case reads only the one row appended below.
        dmod->ShowDates.Zap();
        appendRow(dmod->ShowDates, {{"show_num", "38"},
                                    {"num_days", c.days},
                                    {"show_date", "03/07/2026"},
                                    {"d1wp", c.d1wp},
                                    {"d2wp", c.d2wp}});
        std::vector<std::string> texts;
        for (const DayTab& tab : weightPullDayTabs(*dmod))
            texts.push_back(std::to_string(tab.day) + ":" + tab.text);
        std::vector<std::string> expected;
        // Expected tabs are numbered 1, 2, … in list order, so a case also fails if a tab carries
        // the wrong day number.
        for (size_t i = 0; i < c.tabs.size(); ++i)
            expected.push_back(std::to_string(i + 1) + ":" + c.tabs[i]);
        EXPECT_EQ(texts, expected) << c.days << c.d1wp << c.d2wp;
    }
}

}  // namespace
}  // namespace vardel
