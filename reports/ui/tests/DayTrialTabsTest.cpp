#include "DayTrialTabs.h"

#include <QSignalSpy>
#include <QTabBar>

#include <gtest/gtest.h>

namespace vardel {
namespace {

std::vector<DayTab> twoDays()
{
    return {{1, "Day 1 - Saturday  03/07/2026", "03/07/2026", true},
            {2, "Day 2 - No Agility Classes", "03/08/2026", false}};
}

// Day 1 offers both trials, day 2 none: choosing each reports day and trial, a day without trials
// reports trial 0 and hides the empty trial row.
TEST(DayTrialTabsTest, ChoicesReportDayAndTrial)
{
    DayTrialTabs tabs;
    QSignalSpy chosen(&tabs, &DayTrialTabs::chosen);
    tabs.fill(twoDays(), [](int day) {
        return day == 1 ? std::vector<int>{1, 2} : std::vector<int>{};
    });
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst(), (QList<QVariant>{1, 1}));
    EXPECT_EQ(tabs.trialTabs()->count(), 2);
    EXPECT_EQ(tabs.trialTabs()->tabText(1), QStringLiteral("Trial # 2"));

    tabs.trialTabs()->setCurrentIndex(1);
    EXPECT_EQ(chosen.takeFirst(), (QList<QVariant>{1, 2}));
    EXPECT_EQ(tabs.trial(), 2);

    tabs.dayTabs()->setCurrentIndex(1);
    EXPECT_EQ(chosen.takeFirst(), (QList<QVariant>{2, 0}));
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(tabs.currentDay()->dateText, "03/08/2026");
    EXPECT_TRUE(tabs.trialTabs()->isHidden());
}

// A trial list that skips trial 1: the tab reads the trial's own number.
TEST(DayTrialTabsTest, TrialIsTheNumberOnTheTab)
{
    DayTrialTabs tabs;
    tabs.fill(twoDays(), [](int) { return std::vector<int>{2}; });
    EXPECT_EQ(tabs.trialTabs()->tabText(0), QStringLiteral("Trial # 2"));
    EXPECT_EQ(tabs.trial(), 2);
    tabs.fill({}, nullptr);
    EXPECT_EQ(tabs.day(), 0);
    EXPECT_EQ(tabs.trial(), 0);
    EXPECT_EQ(tabs.currentDay(), nullptr);
}

}  // namespace
}  // namespace vardel
