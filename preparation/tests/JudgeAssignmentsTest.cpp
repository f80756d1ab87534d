/*
 * Tests judge assignments: building the candidate classes of each day and trial into Dummy,
 * listing the days and trials that offer classes, the judge names from Judges, and adding, saving,
 * replacing and deleting judge rows in ShwJudges. SetUp fills Judges with four judges, one of them
 * deleted. The helpers look up candidates by text and print every assignment row in record order,
 * so tests can check both content and the order rows were written.
 */
#include "JudgeAssignments.h"
#include "JudgeLookups.h"
#include "PreparationFixture.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

using Strings = std::vector<std::string>;

class JudgeAssignmentsTest : public testing::PreparationFixture {
protected:
    void SetUp() override
    {
        PreparationFixture::SetUp();
        dmod->openJudges();
        appendRow(dmod->Judges, {{"first", "Ann"}, {"last", "Baker"}, {"judge_id", "J100"}});
        appendRow(dmod->Judges, {{"first", "Carl"}, {"last", "Dunn"}, {"judge_id", "J200"}});
        appendRow(dmod->Judges, {{"first", "Zed"}, {"last", "Gone"}, {"judge_id", "J300"}});
        // DeleteRec acts on the row just appended, Zed Gone, so every name list must leave him
        // out.
        dmod->Judges.DeleteRec();
        appendRow(dmod->Judges, {{"first", "Bea"}, {"last", "Adams"}, {"judge_id", "J400"}});
    }

    // Opens a one-day show and its candidates; returns the record numbers of these candidate
    // texts of day 1, trial 1.
    std::vector<uint32_t> candidates(const Strings& texts)
    {
        // Results follow candidate order, not the order of `texts`. The size check catches a text
        // that matches no candidate.
        std::vector<uint32_t> found;
        for (const CandidateClass& candidate : candidateClasses(*dmod, '1', '1')) {
            for (const std::string& text : texts) {
                if (candidate.text == text)
                    found.push_back(candidate.recNo);
            }
        }
        EXPECT_EQ(found.size(), texts.size());
        return found;
    }

    Strings candidateTexts(char day, char trial)
    {
        Strings texts;
        for (const CandidateClass& candidate : candidateClasses(*dmod, day, trial))
            texts.push_back(candidate.text);
        return texts;
    }

    // Every assignment row as day+trial, judge, class key and id, in record order.
    Strings rows()
    {
        Strings texts;
        TTzDbf& table = dmod->ShwJudges;
        // The empty tag gives record order. JUDGE order is restored afterwards for the code under
        // test.
        table.SetOrderToTag("");
        for (table.First(); !table.Eof(); table.Next())
            texts.push_back(table.GetFieldString("day_num") + table.GetFieldString("trial_num") +
                            "|" + table.GetFieldString("judge") + "|" +
                            table.GetFieldString("db_key") + "|" + table.GetFieldString("judgeid"));
        table.SetOrderToTag("JUDGE");
        return texts;
    }

    void openOneDay(std::initializer_list<const char*> flags)
    {
        addShow(1, flags);
        buildCandidateClasses(*dmod, 38);
    }
};

TEST_F(JudgeAssignmentsTest, CandidatesFollowWhatEachDayAndTrialOffers)
{
    // A class without a division ends its text with a space. Grad Open comes from d2t2go, while
    // Grad Novice and Sub-Novice are not offered on day 2, trial 2. The candidate table holds 38
    // rows, one per class over all four trials.
    addShow(2, {"d1t1ob", "d1t1sub", "d1t2ag", "d1t2ro", "d2t1fo", "d2t2ob", "d2t2go"});
    buildCandidateClasses(*dmod, 38);
    EXPECT_EQ(candidateTexts('1', '1'),
              (Strings{"Novice A ", "Novice B ", "Novice C ", "Open A ", "Open B ", "Sub-Novice ",
                       "Utility A ", "Utility B "}));
    Strings trial2 = candidateTexts('1', '2');
    ASSERT_EQ(trial2.size(), 21u);
    EXPECT_EQ(trial2.front(), "Agility I-A Div 1");
    EXPECT_EQ(trial2[14], "Agility III Div 3");
    EXPECT_EQ(trial2.back(), "Rally 3-B ");
    EXPECT_EQ(candidateTexts('2', '1').size(), 1u);
    Strings day2 = candidateTexts('2', '2');
    EXPECT_NE(std::find(day2.begin(), day2.end(), "Grad Open "), day2.end());
    EXPECT_EQ(std::find(day2.begin(), day2.end(), "Grad Novice "), day2.end());
    EXPECT_EQ(std::find(day2.begin(), day2.end(), "Sub-Novice "), day2.end());
    EXPECT_EQ(dmod->Dummy.RecordCount(), 8u + 21u + 1u + 8u);

    // A second opening starts from an empty candidate table.
    buildCandidateClasses(*dmod, 38);
    EXPECT_EQ(dmod->Dummy.RecordCount(), 38u);
}

TEST_F(JudgeAssignmentsTest, DaysListOnlyTheTrialsThatOfferAClass)
{
    // The weight pull flag adds no trial, so day 1 lists only trial 2. A show without a dates row
    // gives no days.
    addShow(2, {"d1t2ag", "d2t1fo", "d2t2ro", "d1wp"});
    std::vector<AssignmentDay> days = assignmentDays(*dmod, 38);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].date, "Saturday  03/08/2025");
    EXPECT_EQ(days[0].trials, (std::vector<int>{2}));
    EXPECT_EQ(days[1].date, "Sunday  03/09/2025");
    EXPECT_EQ(days[1].trials, (std::vector<int>{1, 2}));
    EXPECT_TRUE(assignmentDays(*dmod, 39).empty());
}

TEST_F(JudgeAssignmentsTest, JudgeNamesSkipDeletedJudgesAndAreSorted)
{
    // Names are "first last", sorted by that text, and the deleted judge is left out.
    EXPECT_EQ(judgeNames(*dmod), (Strings{"Ann Baker", "Bea Adams", "Carl Dunn"}));
}

TEST_F(JudgeAssignmentsTest, AJudgeWithoutClassesIsListedButNeverJudgesAClass)
{
    openOneDay({"d1t1ob"});
    // An empty note list means the judge was found. The row has a blank db_key, so the judge is
    // listed but owns no class. A class nobody judges reads as "Unknown" and adds one note.
    EXPECT_TRUE(addJudge(*dmod, 38, '1', '1', "Carl Dunn").empty());
    EXPECT_EQ(rows(), (Strings{"11|Carl Dunn||J200"}));
    EXPECT_EQ(assignedJudges(*dmod, '1', '1'), (Strings{"Carl Dunn"}));
    EXPECT_TRUE(assignedJudges(*dmod, '1', '2').empty());
    EXPECT_TRUE(classesOfJudge(*dmod, '1', '1', "Carl Dunn").empty());
    Notes notes;
    EXPECT_EQ(judgeName(*dmod, "11NA", notes), "Unknown");
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(JudgeAssignmentsTest, SavingReplacesTheJudgesRowsOnly)
{
    openOneDay({"d1t1ob", "d1t1ro"});
    addJudge(*dmod, 38, '1', '1', "Carl Dunn");
    addJudge(*dmod, 38, '1', '1', "Ann Baker");
    // Saving writes one row per checked class, in candidate order, with the judge's id. It drops
    // her blank row and leaves Carl's row alone. assignedJudges is sorted by name.
    saveClasses(*dmod, 38, '1', '1', "Ann Baker", candidates({"Rally 1-A ", "Novice B "}));
    EXPECT_EQ(rows(),
              (Strings{"11|Carl Dunn||J200", "11|Ann Baker|NB|J100", "11|Ann Baker|R1A|J100"}));
    EXPECT_EQ(assignedJudges(*dmod, '1', '1'), (Strings{"Ann Baker", "Carl Dunn"}));
    EXPECT_EQ(classesOfJudge(*dmod, '1', '1', "Ann Baker"), (Strings{"Novice B ", "Rally 1-A "}));

    // Nothing checked: the judge stays, with no classes.
    saveClasses(*dmod, 38, '1', '1', "Ann Baker", {});
    EXPECT_EQ(rows(), (Strings{"11|Carl Dunn||J200", "11|Ann Baker||J100"}));
    EXPECT_EQ(assignedJudges(*dmod, '1', '1'), (Strings{"Ann Baker", "Carl Dunn"}));
}

// Saving a judge rewrites her rows at the end of the table, so after Ann is saved again Carl's row
// for Novice A comes first and owns it. Open A stays Ann's.
TEST_F(JudgeAssignmentsTest, AClassOfTwoJudgesBelongsToTheFirstRowInDayKeyOrder)
{
    openOneDay({"d1t1ob"});
    saveClasses(*dmod, 38, '1', '1', "Ann Baker", candidates({"Novice A ", "Open A "}));
    saveClasses(*dmod, 38, '1', '1', "Carl Dunn", candidates({"Novice A "}));
    Notes notes;
    EXPECT_EQ(judgeName(*dmod, "11NA", notes), "Ann Baker");
    // Saving Ann again puts her rows after Carl's.
    saveClasses(*dmod, 38, '1', '1', "Ann Baker", candidates({"Novice A ", "Open A "}));
    EXPECT_EQ(judgeName(*dmod, "11NA", notes), "Carl Dunn");
    EXPECT_EQ(judgeName(*dmod, "11OA", notes), "Ann Baker");
    EXPECT_TRUE(notes.empty());
}

TEST_F(JudgeAssignmentsTest, ReplaceMovesEveryRowAndDeleteRemovesThem)
{
    addShow(1, {"d1t1ob", "d1t2ob"});
    buildCandidateClasses(*dmod, 38);
    saveClasses(*dmod, 38, '1', '1', "Ann Baker", candidates({"Novice A ", "Open A "}));
    addJudge(*dmod, 38, '1', '2', "Ann Baker");
    addJudge(*dmod, 38, '1', '1', "Carl Dunn");

    // Replacing renames every row of that day and trial and gives them the new judge's id. Ann's
    // trial 2 row is untouched.
    EXPECT_TRUE(replaceJudge(*dmod, '1', '1', "Ann Baker", "Bea Adams").empty());
    EXPECT_EQ(rows(), (Strings{"11|Bea Adams|NA|J400", "11|Bea Adams|OA|J400", "12|Ann Baker||J100",
                               "11|Carl Dunn||J200"}));
    EXPECT_EQ(classesOfJudge(*dmod, '1', '1', "Bea Adams"), (Strings{"Novice A ", "Open A "}));

    // Deleting removes all of the judge's rows in that day and trial. The record count drops to
    // two, so no deleted rows remain.
    deleteJudge(*dmod, '1', '1', "Bea Adams");
    EXPECT_EQ(rows(), (Strings{"12|Ann Baker||J100", "11|Carl Dunn||J200"}));
    EXPECT_EQ(dmod->ShwJudges.RecordCount(), 2u);
}

TEST_F(JudgeAssignmentsTest, ANameNotInTheJudgesTableGetsABlankIdAndTheMessage)
{
    openOneDay({"d1t1ob"});
    // The double space keeps the name from matching "Ann Baker". The row is still added with a
    // blank id, and one note explains it.
    Notes notes = addJudge(*dmod, 38, '1', '1', "Ann  Baker");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].text, "In Get_Judge_ID -- Judge not found; Ann  Baker; Probable Cause - "
                             "Name not in Judge's database;Using Blanks.");
    EXPECT_EQ(rows(), (Strings{"11|Ann  Baker||"}));
}

}  // namespace
}  // namespace vardel
