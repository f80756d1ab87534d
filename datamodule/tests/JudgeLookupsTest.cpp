/*
 * Tests the judge lookups against a show whose assignments are keyed by day digit, trial digit and
 * class db_key, so "11A1B2" means day 1, trial 1, key A1B2. judgeName and assignedJudgeId resolve
 * such keys against the assignment rows. judgeIdByName matches a name against the judges table,
 * ignoring case and trailing blanks. Misses are reported through the notes list, except where a
 * test expects silence.
 */
#include "JudgeLookups.h"
#include "DataModuleFixture.h"

namespace vardel {
namespace {

using testing::DataModuleFixture;

// Show 38 with two judge assignments and a judges table with one deleted judge; the assignment
// table is closed again so each lookup must open it itself.
class JudgeLookupsTest : public DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        openShow();
        dmod->openShowJudges(38);
        appendRow(dmod->ShwJudges, {{"day_num", "1"},
                                    {"trial_num", "1"},
                                    {"judge", "Ann Baker"},
                                    {"db_key", "A1B2"},
                                    {"judgeid", "J100"}});
        appendRow(dmod->ShwJudges, {{"day_num", "1"},
                                    {"trial_num", "2"},
                                    {"judge", "Carl Dunn"},
                                    {"db_key", "UA"},
                                    {"judgeid", "J200"}});
        dmod->ShwJudges.Close();
        dmod->openJudges();
        appendRow(dmod->Judges, {{"first", "Ann"}, {"last", "Baker"}, {"judge_id", "J100"}});
        appendRow(dmod->Judges, {{"first", "Carl"}, {"last", "Dunn"}, {"judge_id", "J200"}});
        // Deletes the current record, which after the appends is Carl Dunn, so the later lookup of
        // CARL DUNN shows that deleted judges still count.
        dmod->Judges.DeleteRec();
    }

    // Requires exactly one note and compares the whole Message, so the empty fields and the false
    // last flag must match too.
    void expectMessage(const std::string& text)
    {
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0], (Message{{}, 0, text, {}, false}));
    }

    Notes notes;
};

TEST_F(JudgeLookupsTest, JudgeNameOfAssignedClass)
{
    struct Case {
        const char* classKey;
        const char* judge;
    };
    // The second and third keys show that a key shorter than the stored db_key, or one padded with
    // spaces, still finds the assignment.
    for (const Case& c :
         {Case{"11A1B2", "Ann Baker"}, {"11A1B", "Ann Baker"}, {"12UA  ", "Carl Dunn"}}) {
        SCOPED_TRACE(c.classKey);
        EXPECT_EQ(judgeName(*dmod, c.classKey, notes), c.judge);
    }
    EXPECT_TRUE(notes.empty());
    // The lookup leaves the assignment table ordered by DAYKEY.
    EXPECT_EQ(dmod->ShwJudges.CurrentTag(), "DAYKEY");
}

TEST_F(JudgeLookupsTest, UnassignedClassGivesUnknownAfterMessage)
{
    EXPECT_EQ(judgeName(*dmod, "21A1B2", notes), "Unknown");
    expectMessage("In Get_Judge -- Judge not found;  Day-Trial-Db_Key = 21A1B2; Probable Cause - "
                  "Judge Not Assigned for this day/class;Go back and check the Judge Assignments "
                  "for this show.;Using <Unknown>.");
}

TEST_F(JudgeLookupsTest, LookupLiftsTheWhileRange)
{
    dmod->openShowJudges(38);
    dmod->ShwJudges.SetOrderToTag("DAYKEY");
    ASSERT_TRUE(dmod->ShwJudges.Find("11"));
    // Limits the table to day 1, trial 1, a range that would hide Carl Dunn's trial 2 row.
    dmod->ShwJudges.SetWhileTo("day_num+trial_num='11'");

    EXPECT_EQ(judgeName(*dmod, "11A1B2", notes), "Ann Baker");
    // Reaching the trial 2 row shows that the lookup removed the range and did not restore it.
    dmod->ShwJudges.Skip(1);
    ASSERT_FALSE(dmod->ShwJudges.Eof());
    EXPECT_EQ(dmod->ShwJudges.GetFieldString("judge"), "Carl Dunn");
}

TEST_F(JudgeLookupsTest, JudgeIdOfAssignmentIsSilentWhenMissing)
{
    EXPECT_EQ(assignedJudgeId(*dmod, "12UA"), "J200");
    // A missing assignment gives a single space and adds no note.
    EXPECT_EQ(assignedJudgeId(*dmod, "22UA"), " ");
    EXPECT_TRUE(notes.empty());
}

TEST_F(JudgeLookupsTest, JudgeIdByNameIgnoresCaseAndCountsDeletedJudges)
{
    dmod->Judges.SetOrderToTag("NAME");
    dmod->Judges.First();
    EXPECT_EQ(judgeIdByName(*dmod, "ann baker   ", notes), "J100");
    EXPECT_EQ(judgeIdByName(*dmod, "CARL DUNN", notes), "J200");
    EXPECT_TRUE(notes.empty());
    // The scan reads the file; the judges window keeps its place.
    EXPECT_EQ(dmod->Judges.CurrentTag(), "NAME");
    // Ann sorts first under NAME, so she is still the current record after both scans.
    EXPECT_EQ(dmod->Judges.GetFieldString("first"), "Ann");
}

TEST_F(JudgeLookupsTest, JudgeIdByUnknownNameGivesBlankAfterMessage)
{
    // The doubled inner space is not collapsed, so this name does not match Ann Baker.
    EXPECT_EQ(judgeIdByName(*dmod, "Ann  Baker", notes), " ");
    expectMessage("In Get_Judge_ID -- Judge not found; Ann  Baker; Probable Cause - Name not in "
                  "Judge's database;Using Blanks.");
}

TEST_F(JudgeLookupsTest, JudgeIdOfUnknownIsBlankWithoutMessage)
{
    // Unknown in any case and with trailing blanks, which is the placeholder judgeName returns,
    // maps to a blank with no note.
    for (const char* name : {"UNKNOWN", "Unknown", "unknown  "}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(judgeIdByName(*dmod, name, notes), " ");
    }
    EXPECT_TRUE(notes.empty());
}

TEST_F(JudgeLookupsTest, NameFromAssignmentFindsItsId)
{
    EXPECT_EQ(judgeIdByName(*dmod, judgeName(*dmod, "11A1B2", notes), notes), "J100");
    EXPECT_EQ(judgeIdByName(*dmod, judgeName(*dmod, "22A31", notes), notes), " ");
    // The missing assignment reports once; its "Unknown" then passes silently.
    EXPECT_EQ(notes.size(), 1u);
}

}  // namespace
}  // namespace vardel
