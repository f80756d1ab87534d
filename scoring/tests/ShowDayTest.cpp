/*
 * Runs one show day end to end on show 38. It has one trial, a judge on agility key A1B2, and
 * three dogs in an agility, an obedience, a rally and a family obedience class. Each class is
 * loaded into the results table, typed through a BeforePost hook that applies postScoreLine, then
 * placed. The test reads back every stored row, rebuilds the agility High In Trial catalog and
 * transfers its top dog into the HIT table. The judge and show-judge rows set up here are what the
 * HIT record's judge fields are checked against.
 */
#include "AgilityCourseTimes.h"
#include "ClassKey.h"
#include "HighInTrial.h"
#include "Placings.h"
#include "ResultsTable.h"
#include "ScorePosting.h"
#include "ScoringFixture.h"

#include <map>

namespace vardel {
namespace {

using testing::ScoringFixture;

// A whole show day typed through the rules as the score windows run them: four classes, one of
// each section, each loaded, typed line by line, placed; then the agility High In Trial found
// and kept. Every stored row is checked at the end.
class ShowDayTest : public ScoringFixture {
protected:
    void SetUp() override
    {
        ScoringFixture::SetUp();
        appendRow(dmod->ShowDates, {{"show_num", "38"},
                                    {"num_days", "1"},
                                    {"show_date", "03/07/2026"},
                                    {"location", "Fairgrounds"},
                                    {"d1t1ag", "T"},
                                    {"d1t1ob", "T"},
                                    {"d1t1ro", "T"},
                                    {"d1t1fo", "T"}});
        dmod->openCourseTimes(38);
        appendRow(dmod->SCT, {{"show_num", "38"}, {"day", "1"}, {"t1a12", "40"}});
        dmod->openJudges();
        appendRow(dmod->Judges, {{"first", "Jane"}, {"last", "Doe"}, {"judge_id", "J0042"}});
        dmod->openShowJudges(38);
        appendRow(dmod->ShwJudges, {{"show_num", "38"},
                                    {"day_num", "1"},
                                    {"trial_num", "1"},
                                    {"judge", "Jane Doe"},
                                    {"db_key", "A1B2"}});
        const char* flags[] = {"d1t1a1b", "d1t1ua", "d1t1r1a", "d1t1fo"};
        // addEntry builds the armband from "1" plus the last two characters of the registration,
        // so R01 to R03 get 101 to 103, the keys of the typed maps below.
        for (int dog = 1; dog <= 3; ++dog) {
            Row row = {{"first", "Ann"}, {"last", "Owner"}, {"handler", "Hal"}};
            for (const char* flag : flags)
                row.push_back({flag, "T"});
            addEntry("R0" + std::to_string(dog), "2", row);
        }
    }

    // Loads the class and types each line (armband: run time, score, Q/NQ), as the window posts
    // it: the rule runs before the post, the over-time question answered "No".
    void scoreClass(const std::string& classKey, Section section, double courseTime,
                    const std::map<std::string, std::vector<std::string>>& lines)
    {
        // ASSERT_TRUE returns only from this helper, so a failed load still lets the test go on to
        // fail on the stored rows.
        ASSERT_TRUE(loadClassRows(*dmod, classKey, section));
        TTzDbf& results = dmod->Results;
        // ClassKey::parse turns the padded "11A1B2" into the key "A1B2" that the stored rows show.
        const PostingClass postingClass{section, ClassKey::parse(classKey).dbKey, courseTime};
        if (section == Section::Agility)
            applyCourseTimes(results, postingClass.dbKey, courseTime);
        // The hook answers the over-time question "No" at once, so 102's 43.50 against 40 posts as
        // 200 − 3.5 = 196.50.
        results.BeforePost = [&](TTzDbf& row) {
            ScoreLine line = readScoreLine(row);
            if (postScoreLine(line, postingClass).needsOverTimeAnswer)
                postScoreLine(line, postingClass, false);
            writeScoreLine(row, line);
        };
        for (results.First(); !results.Eof(); results.Next()) {
            // at() throws for an armband missing from the map, so every loaded row needs a typed
            // entry.
            const std::vector<std::string>& typed = lines.at(results.GetFieldString("armband"));
            results.Edit();
            results.PutFieldText("runtime", typed[0]);
            results.PutFieldText("score", typed[1]);
            results.PutFieldText("nq", typed[2]);
            results.Post();
        }
        // The hook captures postingClass by reference; clearing it before the helper returns keeps
        // it from running on later posts after that local is gone.
        results.BeforePost = nullptr;
        calculatePlacings(results, classKey, section);
    }

    // Every row of the results table: class, armband, runtime, score, nq, place.
    std::vector<std::string> storedRows()
    {
        std::vector<std::string> rows;
        TTzDbf& results = dmod->Results;
        // The filter is cleared so rows of all four classes appear, in DBKEY tag order: A1B2, FO,
        // R1A, UA.
        results.SetFilterTo("");
        results.SetOrderToTag("DBKEY");
        for (results.First(); !results.Eof(); results.Next()) {
            std::string row = results.GetFieldString("db_key");
            for (const char* field : {"armband", "runtime", "score", "nq", "place"})
                row += "|" + results.GetFieldString(field);
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(ShowDayTest, FourSectionsTypedPlacedAndTheHighInTrialKept)
{
    scoreClass(
        "11A1B2", Section::Agility, 40,
        {{"101", {"35.5", "190", ""}}, {"102", {"43:50", "200", ""}}, {"103", {"a", "", ""}}});
    scoreClass("11UA  ", Section::Obedience, 0,
               {{"101", {"", "198.5", ""}}, {"102", {"", "185", "NQ"}}, {"103", {"", "169", ""}}});
    // Both rally dogs score 95; 102's 100 s gives key 1900, beating 101's 1894.9, so 102 places
    // first.
    scoreClass(
        "11R1A ", Section::Rally, 0,
        {{"101", {"1.45.10", "95", ""}}, {"102", {"1.40.00", "95", ""}}, {"103", {"n", "", ""}}});
    scoreClass("11FO  ", Section::FamObed, 0,
               {{"101", {"", "70", ""}}, {"102", {"", "e", ""}}, {"103", {"", "99", "N"}}});

    // Loading the last class purged nothing: every row holds a score or a time.
    EXPECT_EQ(storedRows(), (std::vector<std::string>{
                                "A1B2|101|35.5|190|Q|2",
                                "A1B2|102|43.50|196.50|Q|1",
                                "A1B2|103|ABSENT|0||",
                                "FO|101||70|Q|1",
                                "FO|102||EXC||",
                                "FO|103||99|NQ|",
                                "R1A|101|1.45.10|95|Q|2",
                                "R1A|102|1.40.00|95|Q|1",
                                "R1A|103|NT|0|NQ|",
                                "UA|101||198.5|Q|1",
                                "UA|102||185|NQ|",
                                "UA|103||169|NQ|",
                            }));

    Notes notes;
    // The agility catalog for day 1 trial 1 is rebuilt; afterwards its current record is 102,
    // because 196.50 beats 190.
    rebuildHighInTrialCatalog(*dmod, Section::Agility, 1, 1, notes);
    const ScoringCheck check = checkScoring(dmod->Catalog, Section::Agility);
    EXPECT_EQ(check.label1, kAllScoresIn);
    EXPECT_EQ(check.label2, kNoRunOff);
    EXPECT_EQ(dmod->Catalog.GetFieldString("armband"), "102");
    const HitTransfer transfer = transferToHighInTrial(*dmod, Section::Agility);
    EXPECT_TRUE(transfer.notes.empty());
    EXPECT_EQ(transfer.message.text, "Day 1 Trial # 1 has been transferred");
    // The transfer writes day 1 trial 1 into the d1t1 fields of HIT record 1. It takes armband,
    // score and time from the catalog winner, and the judge name and id from the tables filled in
    // SetUp.
    dmod->HIT.Go(1);
    EXPECT_EQ(dmod->HIT.GetFieldString("d1t1arm"), "102");
    EXPECT_EQ(dmod->HIT.GetFieldString("d1t1score"), "196.50");
    EXPECT_EQ(dmod->HIT.GetFieldString("d1t1time"), "43.50");
    EXPECT_EQ(dmod->HIT.GetFieldString("d1t1judge"), "Jane Doe");
    EXPECT_EQ(dmod->HIT.GetFieldString("d1t1judgid"), "J0042");
}

}  // namespace
}  // namespace vardel
