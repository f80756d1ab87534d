/*
 * Tests the absentee counts window: where it opens, the names of its controls, the counts shown
 * for the chosen day and trial tab, and the copy button. SetUp writes show 38's dates and four
 * absent results before making the form, so the form sees them from the start. TearDown destroys
 * the form before the fixture's own teardown runs.
 */
#include "TAbsCtsForm1.h"

#include "AccessibleNames.h"
#include "DayTrialTabs.h"
#include "ScoringFixture.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QClipboard>
#include <QTabBar>
#include <QTextEdit>

namespace vardel {

namespace {

// A two-day show: agility and obedience in trial 1 of day 1, rally only in trial 2 of day 2.
class AbsCtsFormTest : public testing::ScoringFixture {
protected:
    void SetUp() override
    {
        ScoringFixture::SetUp();
        appendRow(dmod->ShowDates, {{"show_num", "38"},
                                    {"num_days", "2"},
                                    {"show_date", "03/07/2025"},
                                    {"d1t1ag", "T"},
                                    {"d1t1ob", "T"},
                                    {"d2t2ro", "T"}});
        dmod->openResults(38);
        // Four absent runs: A1A1 and UA on day 1 trial 1, and R1A and R1B on day 2 trial 2. The
        // string "22" splits into day "2" and trial "2".
        for (const auto& [dayTrial, dbKey, score, runtime] :
             {std::tuple{"11", "A1A1", "0", "ABSENT"}, std::tuple{"11", "UA", "ABSENT", ""},
              std::tuple{"22", "R1A", "0", "ABSENT"}, std::tuple{"22", "R1B", "0", "ABSENT"}})
            appendRow(dmod->Results, {{"day", std::string(1, dayTrial[0])},
                                      {"trial", std::string(1, dayTrial[1])},
                                      {"db_key", dbKey},
                                      {"score", score},
                                      {"runtime", runtime}});
        form = std::make_unique<TAbsCtsForm1>(*dmod);
    }
    void TearDown() override
    {
        form.reset();
        ScoringFixture::TearDown();
    }
    std::string text() const { return form->countsText()->toPlainText().toStdString(); }

    std::unique_ptr<TAbsCtsForm1> form;
};

TEST_F(AbsCtsFormTest, OpensCentredWhollyOnTheScreenWithEveryControlNamed)
{
    form->show();
    QApplication::processEvents();
    EXPECT_TRUE(testing::centredWhollyOnScreen(*form));
    EXPECT_EQ(unnamedControls(*form).join(", ").toStdString(), "");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Absentee Counts per Trial"));
}

// Each tab shows its own trial's counts; a day's trial tabs are those offering a section, and the
// whole text goes to the clipboard.
TEST_F(AbsCtsFormTest, TabsChooseTheTrialCountedAndCopyTakesTheText)
{
    QTabBar* days = form->tabs()->dayTabs();
    ASSERT_EQ(days->count(), 2);
    // Day 2 is dated the day after the show date, 03/07/2025.
    EXPECT_EQ(days->tabText(0), QStringLiteral("Day 1 - Friday  03/07/2025"));
    EXPECT_EQ(days->tabText(1), QStringLiteral("Day 2 - Saturday  03/08/2025"));
    // Day 1 trial 1 counts one agility absentee, from A1A1, and one regular obedience absentee,
    // from UA.
    const std::string dayOne = " \n    Agility Absentees =   1\n"
                               "    Regular Obedience Absentees =   1\n"
                               "    Non-Regular Obedience Absentees =   0\n"
                               "    Rally Absentees =   0";
    EXPECT_EQ(text(), dayOne);

    // Day 2 offers only rally, and only in trial 2, so it has one trial tab, Trial # 2, and the
    // rally count includes both R1A and R1B.
    days->setCurrentIndex(1);

    ASSERT_EQ(form->tabs()->trialTabs()->count(), 1);
    EXPECT_EQ(form->tabs()->trialTabs()->tabText(0), QStringLiteral("Trial # 2"));
    EXPECT_EQ(text(), " \n    Agility Absentees =   0\n"
                      "    Regular Obedience Absentees =   0\n"
                      "    Non-Regular Obedience Absentees =   0\n"
                      "    Rally Absentees =   2");
    form->CopyButtonClick();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), text());

    // Going back to day 1 shows its text again, unchanged.
    days->setCurrentIndex(0);
    EXPECT_EQ(text(), dayOne);
}

}  // namespace
}  // namespace vardel
