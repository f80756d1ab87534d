#include "HighInTrial.h"
#include "HighInTrialFixture.h"

#include "CaseName.h"

#include <vector>

namespace vardel {
namespace {

using testing::HighInTrialFixture;
using testing::ScoredDog;

struct OrderCase {
    const char* name;
    Section section;
    std::vector<ScoredDog> dogs;
    std::vector<std::string> order;  // regs in High In Trial order
    const char* label1;
    const char* label2;
};

void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name;
}

class HighInTrialOrderTest : public HighInTrialFixture,
                             public ::testing::WithParamInterface<OrderCase> {};

// The catalog of day 1 trial 1 in the High In Trial order, and the two labels of the check.
TEST_P(HighInTrialOrderTest, OrdersTheTrialAndChecksItsScores)
{
    const OrderCase& c = GetParam();
    addDogs(c.section, c.dogs);
    Notes notes;
    rebuildHighInTrialCatalog(*dmod, c.section, 1, 1, notes);
    EXPECT_EQ(catalogRegs(), c.order);
    EXPECT_EQ(dmod->Catalog.GetFieldString("reg"), c.order.front());
    const ScoringCheck check = checkScoring(dmod->Catalog, c.section);
    EXPECT_EQ(check.label1, c.label1);
    EXPECT_EQ(check.label2, c.label2);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, HighInTrialOrderTest,
    ::testing::Values(
        // Course time 40: the faster run has the larger time key and no run-off is needed.
        OrderCase{
            "AgilityFasterRunFirst",
            Section::Agility,
            {{"R01", "200", "31.00", "Q", 200, 109.00}, {"R02", "200", "30.10", "Q", 200, 109.90}},
            {"R02", "R01"},
            kAllScoresIn,
            kNoRunOff},
        OrderCase{"AgilitySameScoreAndTime",
                  Section::Agility,
                  {{"R01", "200", "30.10", "Q", 200, 109.90},
                   {"R02", "200", "30.10", "Q", 200, 109.90},
                   {"R03", "185", "32.00", "Q", 185, 108.00}},
                  {"R02", "R01", "R03"},
                  kAllScoresIn,
                  kMayNeedRunOff},
        // An unscored dog comes last and hides the run-off answer in a timed section.
        OrderCase{"AgilityMissingScore",
                  Section::Agility,
                  {{"R01", "", "", "", 0, 0},
                   {"R02", "200", "30.10", "Q", 200, 109.90},
                   {"R03", "200", "30.10", "Q", 200, 109.90}},
                  {"R03", "R02", "R01"},
                  kScoresMissing,
                  kSomeScoresMissing},
        // A higher score that did not qualify never comes first; status rows come last.
        OrderCase{"ObedienceNotQualifiedNeverFirst",
                  Section::Obedience,
                  {{"R01", "199", "", "NQ", 199, 0},
                   {"R02", "ABSENT", "", "", 0, 0},
                   {"R03", "171", "", "Q", 171, 0}},
                  {"R03", "R01", "R02"},
                  kAllScoresIn,
                  kNoRunOff},
        // Equal qualified scores: the later row first, and a run-off is asked for.
        OrderCase{"ObedienceRunOff",
                  Section::Obedience,
                  {{"R01", "198.5", "", "Q", 198.5, 0}, {"R02", "198.5", "", "Q", 198.5, 0}},
                  {"R02", "R01"},
                  kAllScoresIn,
                  kMayNeedRunOff},
        // The "+" of the run-off winner puts it first; its score text still equals the other's.
        OrderCase{"ObedienceTieMarkSettles",
                  Section::Obedience,
                  {{"R01", "198.5", "", "Q", 198.5, 0, "+"}, {"R02", "198.5", "", "Q", 198.5, 0}},
                  {"R01", "R02"},
                  kAllScoresIn,
                  kMayNeedRunOff},
        // Obedience shows the run-off answer even with scores missing.
        OrderCase{"ObedienceMissingScoreStillAnswersRunOff",
                  Section::Obedience,
                  {{"R01", "195", "", "Q", 195, 0}, {"R02", "", "", "", 0, 0}},
                  {"R01", "R02"},
                  kScoresMissing,
                  kNoRunOff},
        // Rally: 2000 less the run time in seconds, so the shorter run is first.
        OrderCase{"RallyShorterRunFirst",
                  Section::Rally,
                  {{"R01", "95", "1.40", "Q", 95, 1900},
                   {"R02", "95", "1.35", "Q", 95, 1905},
                   {"R03", "99", "2.10", "NQ", 99, 1870}},
                  {"R02", "R01", "R03"},
                  kAllScoresIn,
                  kNoRunOff}),
    testing::CaseName());

// Rows marked deleted take no part: the top row is the first one left.
TEST_F(HighInTrialFixture, CheckSkipsDeletedRows)
{
    addDogs(Section::Obedience, {{"R01", "198.5", "", "Q", 198.5, 0},
                                 {"R02", "198.5", "", "Q", 198.5, 0},
                                 {"R03", "190", "", "Q", 190, 0},
                                 {"R04", "", "", "", 0, 0}});
    Notes notes;
    rebuildHighInTrialCatalog(*dmod, Section::Obedience, 1, 1, notes);
    TTzDbf& catalog = dmod->Catalog;
    catalog.DeleteRec();  // R02, the first
    catalog.Last();       // R04, the unscored one
    catalog.DeleteRec();
    catalog.Go(3);
    const ScoringCheck check = checkScoring(catalog, Section::Obedience);
    EXPECT_FALSE(check.runOff);
    EXPECT_FALSE(check.missing);
    EXPECT_EQ(catalog.RecNo(), 3u);  // the check leaves the record where it was
}

// The build walks the entries; they are left on the record the main window shows.
TEST_F(HighInTrialFixture, RebuildKeepsTheEntryRecord)
{
    addDogs(Section::Agility,
            {{"R01", "200", "30.10", "Q", 200, 109.9}, {"R02", "190", "30.10", "Q", 190, 109.9}});
    dmod->TzDbf1.Go(2);
    Notes notes;
    rebuildHighInTrialCatalog(*dmod, Section::Agility, 1, 1, notes);
    EXPECT_EQ(dmod->TzDbf1.RecNo(), 2u);
    EXPECT_EQ(dmod->Catalog.CurrentTag(), "AGHIT");
}

class HighInTrialTransferTest : public HighInTrialFixture {
protected:
    std::string winner(const std::string& field) { return dmod->HIT.GetFieldString(field); }

    void buildAndGoTo(Section section, int day, int trial, const std::string& reg)
    {
        Notes notes;
        rebuildHighInTrialCatalog(*dmod, section, day, trial, notes);
        for (dmod->Catalog.First(); !dmod->Catalog.Eof(); dmod->Catalog.Next())
            if (dmod->Catalog.GetFieldString("reg") == reg)
                return;
        FAIL() << reg << " not in the catalog";
    }
};

// A winners row holding day 1 only gets the day 2 trial 1 fields; day 1 stays as it was, and a
// second transfer of the same trial overwrites the first.
TEST_F(HighInTrialTransferTest, SecondDayFillsItsFieldsOfTheExistingRow)
{
    dmod->openHitWinners();
    appendRow(
        dmod->HIT,
        {{"show", "38"}, {"section", "Agility"}, {"d1t1dog", "DAY ONE DOG"}, {"d1t1score", "199"}});
    addDogs(Section::Agility, {{"R01", "200", "30.10", "Q", 200, 109.9, "", '2', '1'},
                               {"R02", "195", "33.00", "Q", 195, 107, "", '2', '1'}});
    buildAndGoTo(Section::Agility, 2, 1, "R02");
    transferToHighInTrial(*dmod, Section::Agility);
    buildAndGoTo(Section::Agility, 2, 1, "R01");

    const HitTransfer outcome = transferToHighInTrial(*dmod, Section::Agility);

    EXPECT_TRUE(outcome.transferred);
    EXPECT_TRUE(outcome.notes.empty());
    EXPECT_EQ(outcome.message.text, "Day 2 Trial # 1 has been transferred");
    ASSERT_EQ(dmod->HIT.RecordCount(), 1u);
    dmod->HIT.Go(1);
    EXPECT_EQ(winner("d1t1dog"), "DAY ONE DOG");
    EXPECT_EQ(winner("d1t1score"), "199");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"d2t1arm", "101"},
        {"d2t1dog", "DOG R01"},
        {"d2t1breed", "Beagle"},
        {"d2t1class", "Agility I-A Div 2"},
        {"d2t1score", "200"},
        {"d2t1time", "30.10"},
        {"d2t1first", "Ann"},
        {"d2t1last", "OwnerR01"},
        {"d2t1handlr", "Hal"},
        {"d2t1reg", "R01"},
        {"d2t1judge", "Jane Doe"},
        {"d2t1judgid", "J0042"},
        {"d2t2dog", ""}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(winner(field), value) << field;
}

// No row for the show and section yet: one is made with the show's fields. The class has no
// judge: "Unknown" after the lookup's message, and a blank id without one.
TEST_F(HighInTrialTransferTest, NewRowWithTheShowAndAnUnknownJudge)
{
    addDogs(Section::Obedience, {{"R01", "198.5", "", "Q", 198.5, 0, "+", '1', '2'}});
    buildAndGoTo(Section::Obedience, 1, 2, "R01");

    const HitTransfer outcome = transferToHighInTrial(*dmod, Section::Obedience);

    ASSERT_EQ(outcome.notes.size(), 1u);
    EXPECT_EQ(outcome.notes[0].text,
              "In Get_Judge -- Judge not found;  Day-Trial-Db_Key = 12UA; Probable Cause - Judge "
              "Not Assigned for this day/class;Go back and check the Judge Assignments for this "
              "show.;Using <Unknown>.");
    EXPECT_EQ(outcome.message.text, "Day 1 Trial # 2 has been transferred");
    ASSERT_EQ(dmod->HIT.RecordCount(), 1u);
    dmod->HIT.Go(1);
    EXPECT_EQ(dmod->HIT.GetFieldInteger("show"), 38);
    EXPECT_EQ(winner("section"), "Obedience");
    EXPECT_EQ(winner("location"), "Fairgrounds");
    EXPECT_EQ(winner("days"), "2");
    EXPECT_EQ(dmod->HIT.GetFieldDate("showdate").toText(), "03/07/2025");
    EXPECT_EQ(winner("d1t2judge"), "Unknown");
    EXPECT_EQ(winner("d1t2judgid"), "");
    EXPECT_EQ(winner("d1t2class"), "Utility A");
    EXPECT_EQ(winner("d1t2time"), "");
    EXPECT_EQ(winner("d1t2score"), "198.5");
}

// A row without a score is refused before anything is looked up or written.
TEST_F(HighInTrialTransferTest, MissingScoreTransfersNothing)
{
    addDogs(Section::Rally, {{"R01", "", "", "", 0, 0}});
    buildAndGoTo(Section::Rally, 1, 1, "R01");

    const HitTransfer outcome = transferToHighInTrial(*dmod, Section::Rally);

    EXPECT_FALSE(outcome.transferred);
    EXPECT_TRUE(outcome.notes.empty());
    EXPECT_EQ(outcome.message.text, "Not a Valid Score - Aborting Transfer");
    dmod->openHitWinners();
    EXPECT_EQ(dmod->HIT.RecordCount(), 0u);
}

}  // namespace
}  // namespace vardel
