/*
 * Checks that reportDayTabs, reportTrials and reportClasses build the day tabs, trial numbers and
 * class choices for a report section from the fixture's show book. The first two tests read the
 * fixture's show as it stands, or with its day count cut to one. The third seeds RunOrder rows
 * through addRunOrder and reads back which of them reach a given day, trial and section, and in
 * what order.
 */
#include "ReportChoices.h"

#include "BookFixture.h"

namespace vardel {
namespace {

class ReportChoicesTest : public testing::BookFixture {
protected:
    // Appends straight to RunOrder, so the run order has to be open first; the class-list test
    // calls openRunOrder(38) before its first row.
    void addRunOrder(const Row& row) { appendRow(dmod->RunOrder, row); }
};

TEST_F(ReportChoicesTest, DayTabsSayWhenADayOffersNoClassesOfTheSection)
{
    struct Case {
        Section section;
        const char* day1;
        const char* day2;
    };
    // A day with no classes of the section still gets a tab, but its text names the missing
    // section; Family Obedience has none on either day, so both tabs read that way.
    for (const Case& c :
         {Case{Section::Agility, "Day 1 - Saturday  03/07/2026", "Day 2 - Sunday  03/08/2026"},
          Case{Section::Obedience, "Day 1 - Saturday  03/07/2026", "Day 2 - No Obed Classes"},
          Case{Section::Rally, "Day 1 - Saturday  03/07/2026", "Day 2 - No Rally Classes"},
          Case{Section::FamObed, "Day 1 - No Family Obedience Classes",
               "Day 2 - No Family Obedience Classes"}}) {
        std::vector<DayTab> tabs = reportDayTabs(*dmod, c.section);
        ASSERT_EQ(tabs.size(), 2u);
        EXPECT_EQ(tabs[0].text, c.day1);
        EXPECT_EQ(tabs[1].text, c.day2);
        // The second tab keeps its date even when its text says the day has no classes.
        EXPECT_EQ(tabs[1].dateText, "03/08/2026");
    }
    // The fixture has Agility only in trial 2 of day 2, and obedience trials 1 and 2 on day 1.
    EXPECT_EQ(reportTrials(*dmod, Section::Agility, 2), std::vector<int>{2});
    EXPECT_EQ(reportTrials(*dmod, Section::Obedience, 1), (std::vector<int>{1, 2}));
}

TEST_F(ReportChoicesTest, OneDayShowWithoutTheSectionHasNoTab)
{
    // Cuts the show to a single day, so a day with no classes of the section gives no tab at all.
    dmod->ShowDates.First();
    dmod->ShowDates.Edit();
    dmod->ShowDates.PutFieldInteger("num_days", 1);
    dmod->ShowDates.Post();
    EXPECT_EQ(reportDayTabs(*dmod, Section::Agility).size(), 1u);
    EXPECT_TRUE(reportDayTabs(*dmod, Section::FamObed).empty());
}

TEST_F(ReportChoicesTest, ClassListTakesTheDayTrialAndSectionInRunningOrder)
{
    dmod->openRunOrder(38);
    // Rows are added out of order, and some belong to trial 2 or to Rally, so the Agility day 1
    // trial 1 choice must both filter and reorder them.
    addRunOrder({{"day_num", "1"},
                 {"trial_num", "1"},
                 {"section", "Agility"},
                 {"classname", "Agility I-B"},
                 {"div", "Div 2"},
                 {"db_key", "A1B2"},
                 {"ring", "1"}});
    addRunOrder({{"day_num", "1"},
                 {"trial_num", "1"},
                 {"section", "Agility"},
                 {"classname", "Agility I-A"},
                 {"div", "Div 1"},
                 {"db_key", "A1A1"},
                 {"ring", "1"}});
    addRunOrder({{"day_num", "1"},
                 {"trial_num", "2"},
                 {"section", "Agility"},
                 {"classname", "Agility III"},
                 {"div", "Div 1"},
                 {"db_key", "A31"},
                 {"ring", "1"}});
    addRunOrder({{"day_num", "1"},
                 {"trial_num", "1"},
                 {"section", "Rally"},
                 {"classname", "Rally 3-A"},
                 {"db_key", "R3A"},
                 {"ring", "1"}});
    addRunOrder({{"day_num", "1"},
                 {"trial_num", "1"},
                 {"section", "Rally"},
                 {"classname", "Rally 1-A"},
                 {"db_key", "R1A"},
                 {"ring", "1"}});

    // Only the two Agility rows of day 1 trial 1 qualify, and I-A comes first although it was
    // added after I-B.
    std::vector<ClassChoice> agility = reportClasses(*dmod, Section::Agility, 1, 1);
    ASSERT_EQ(agility.size(), 2u);
    // The text joins the class name and the division with " - ".
    EXPECT_EQ(agility[0].text, "Agility I-A - Div 1");
    // The key is day, then trial, then db_key: day 1, trial 1 and A1A1 give "11A1A1".
    EXPECT_EQ(agility[0].key, "11A1A1");
    EXPECT_EQ(agility[1].key, "11A1B2");

    // Two Rally rows give four choices, so the list holds more entries than the run order has
    // rows.
    std::vector<ClassChoice> rally = reportClasses(*dmod, Section::Rally, 1, 1);
    ASSERT_EQ(rally.size(), 4u);
    EXPECT_EQ(rally[0].text, "Rally 1-A");
    // The last choice carries a division that its run-order row does not have; its key appends
    // that division 3 to day 1, trial 1 and db_key R3A.
    EXPECT_EQ(rally[3].text, "Rally 3-A Div 3");
    EXPECT_EQ(rally[3].key, "11R3A3");

    // Puts the table's last record, under its current order, into ring 2; the Agility trial 2
    // choice then gains a ring prefix.
    dmod->RunOrder.Last();
    dmod->RunOrder.Edit();
    dmod->RunOrder.PutFieldText("ring", "2");
    dmod->RunOrder.Post();
    EXPECT_EQ(reportClasses(*dmod, Section::Agility, 1, 2).at(0).text,
              "Ring 2    Agility III - Div 1");
}

}  // namespace
}  // namespace vardel
