#include "HighCombined.h"
#include "HighCombinedReport.h"
#include "ProgramSettings.h"
#include "ScoringFixture.h"
#include "TextRules.h"

#include <set>
#include <vector>

namespace vardel {
namespace {

using testing::CaseName;
using testing::ScoringFixture;

struct EligibilityCase {
    std::string name;
    CombinedSport sport;
    std::string setting;
    std::set<std::string> classes;  // flag field ends entered on the day and trial
    bool eligible;

    friend void PrintTo(const EligibilityCase& c, std::ostream* os) { *os << c.name; }
};

class CombinedEligibilityTest : public ::testing::TestWithParam<EligibilityCase> {};

TEST_P(CombinedEligibilityTest, FollowsTheSettingLetter)
{
    const EligibilityCase& c = GetParam();
    auto entered = [&](std::string_view suffix) { return c.classes.contains(std::string(suffix)); };
    EXPECT_EQ(combinedEligible(c.sport, combinedChoice(c.setting), entered), c.eligible);
}

constexpr auto Ag = CombinedSport::Agility;
constexpr auto Ob = CombinedSport::Obedience;

INSTANTIATE_TEST_SUITE_P(
    Settings, CombinedEligibilityTest,
    ::testing::Values(EligibilityCase{"AgBOnlyBothB", Ag, "BOnly", {"a1b", "a2b"}, true},
                      EligibilityCase{"AgBOnlyTwoA", Ag, "BOnly", {"a1b", "a2a"}, false},
                      EligibilityCase{"AgNormalTwoA", Ag, "Normal", {"a1b", "a2a"}, true},
                      EligibilityCase{"AgNormalOneA", Ag, "Normal", {"a1a", "a2b"}, false},
                      EligibilityCase{"AgAllOneATwoA", Ag, "All", {"a1a", "a2a"}, true},
                      EligibilityCase{"AgAllLowerCase", Ag, "all", {"a1a", "a2b"}, true},
                      EligibilityCase{"AgAllOnlyOne", Ag, "All", {"a1a", "a1b"}, false},
                      EligibilityCase{
                          "AgMissingSettingIsNormal", Ag, "Unknown", {"a1b", "a2a"}, true},
                      EligibilityCase{"ObBOnlyBothB", Ob, "BOnly", {"ub", "ob"}, true},
                      EligibilityCase{"ObBOnlyUtilityA", Ob, "BOnly", {"ua", "ob"}, false},
                      EligibilityCase{"ObNormalUtilityA", Ob, "Normal", {"ua", "ob"}, true},
                      EligibilityCase{"ObNormalOpenA", Ob, "Normal", {"ub", "oa"}, false},
                      EligibilityCase{"ObAllOpenA", Ob, "All", {"ua", "oa"}, true},
                      EligibilityCase{"ObAllNoOpen", Ob, "All", {"ua", "ub"}, false}),
    CaseName());

// A two-day show with both trials on each day; entries and results added per test.
class HighCombinedTest : public ScoringFixture {
protected:
    void SetUp() override
    {
        ScoringFixture::SetUp();
        appendRow(dmod->ShowDates, {{"show_num", "38"},
                                    {"num_days", "2"},
                                    {"show_date", "03/07/2025"},
                                    {"d1t1ag", "T"},
                                    {"d1t1ob", "T"}});
        ProgramSettings(root).setClubName("Valley Dog Club");
    }

    // An agility run of the dog in a class of day 1 trial 1 unless told otherwise.
    void addRun(const std::string& reg, const std::string& dbKey, const std::string& score,
                double courseTime, const std::string& runTime, const std::string& dayTrial = "11")
    {
        dmod->openResults(38);
        appendRow(dmod->Results,
                  {{"day", dayTrial.substr(0, 1)},
                   {"trial", dayTrial.substr(1, 1)},
                   {"db_key", dbKey},
                   {"reg", reg},
                   {"score", score},
                   {"runtime", runTime},
                   {"sct_act", std::to_string(courseTime)},
                   {"srt_time", std::to_string(courseTime - std::stod(runTime) + 100)}});
    }
    void addScore(const std::string& reg, const std::string& dbKey, const std::string& score,
                  const std::string& dayTrial = "11")
    {
        dmod->openResults(38);
        appendRow(dmod->Results, {{"day", dayTrial.substr(0, 1)},
                                  {"trial", dayTrial.substr(1, 1)},
                                  {"db_key", dbKey},
                                  {"reg", reg},
                                  {"score", score}});
    }

    // The work table's rows in order `report`: each field asked for, trimmed, joined by "|".
    std::vector<std::string> rows(TTzDbf& table, const std::vector<std::string>& fields)
    {
        std::vector<std::string> out;
        table.SetOrderToTag("report");
        for (table.First(); !table.Eof(); table.Next()) {
            std::string line;
            for (const std::string& f : fields)
                line += (line.empty() ? "" : "|") + trimmed(table.GetFieldString(f));
            out.push_back(line);
        }
        return out;
    }
};

// Three dogs at 385.00 on one trial: the larger margin under the course times goes first, even
// when the margins differ only in their last decimal; equal margins go to the higher armband.
TEST_F(HighCombinedTest, EqualScoresAreBrokenByTheMarginThenTheArmband)
{
    const Row normal = {{"d1t1a1b", "T"}, {"d1t1a2b", "T"}};
    addEntry("R01", "2", normal);  // armband 101
    addEntry("R02", "2", normal);  // armband 102
    addEntry("R03", "2", normal);  // armband 103
    // Margins: R01 10.00 + 13.45 = 23.45, R02 10.00 + 13.41 = 23.41, R03 the same as R02.
    addRun("R01", "A1B2", "195", 60, "50.00");
    addRun("R01", "A2B2", "190", 60, "46.55");
    addRun("R02", "A1B2", "190", 60, "50.00");
    addRun("R02", "A2B2", "195", 60, "46.59");
    addRun("R03", "A1B2", "190", 60, "50.00");
    addRun("R03", "A2B2", "195", 60, "46.59");
    addRun("R03", "A1B2", "200", 60, "30.00", "12");  // another trial: not on this one

    CombinedBuild build = buildHighCombined(*dmod, CombinedSport::Agility);

    EXPECT_TRUE(build.resultsAvailable);
    EXPECT_TRUE(build.messages.empty());
    EXPECT_EQ(rows(dmod->vagcomb, {"armband", "comb_score", "delta_time", "placement"}),
              (std::vector<std::string>{"101|385.00|23.45|1", "102|385.00|23.41|3",
                                        "103|385.00|23.41|2"}));
    EXPECT_EQ(rows(dmod->vagcomb, {"ag1_score", "ag1_time", "ag1_sct", "ag2_sort"}).front(),
              "195|50.00|60.00|113.45");
}

// Without a results file every eligible dog is listed with blank score columns and no place, and
// no results table is made; a dog not eligible under the setting is left out.
TEST_F(HighCombinedTest, NoResultsFileListsTheDogsWithoutScores)
{
    ProgramSettings(root).setHiCombinedAgility("BOnly");
    addEntry("R01", "1", {{"d1t1a1b", "T"}, {"d1t1a2b", "T"}, {"d2t2a1b", "T"}, {"d2t2a2b", "T"}});
    addEntry("R02", "1", {{"d1t1a1b", "T"}, {"d1t1a2a", "T"}});

    CombinedBuild build = buildHighCombined(*dmod, CombinedSport::Agility);

    EXPECT_FALSE(build.resultsAvailable);
    EXPECT_FALSE(std::filesystem::exists(root / "catdata" / "cat00038" / "results.dbf"));
    EXPECT_EQ(
        rows(dmod->vagcomb, {"day", "trial", "armband", "ag1_score", "comb_score", "placement"}),
        (std::vector<std::string>{"1|1|101|||", "2|2|101|||"}));
}

// Places restart per day and trial, so two days of two trials give four first places; a dog
// listed before any score is typed gets none.
TEST_F(HighCombinedTest, PlacesCountPerDayAndTrial)
{
    const Row allTrials = {{"d1t1ub", "T"}, {"d1t1ob", "T"}, {"d1t2ub", "T"}, {"d1t2ob", "T"},
                           {"d2t1ub", "T"}, {"d2t1ob", "T"}, {"d2t2ub", "T"}, {"d2t2ob", "T"}};
    addEntry("R01", "", allTrials);
    addEntry("R02", "", allTrials);
    addEntry("R03", "", {{"d1t1ub", "T"}, {"d1t1ob", "T"}});
    for (const char* dayTrial : {"11", "12", "21", "22"}) {
        const bool firstWins = std::string(dayTrial) != "21";
        addScore("R01", "UB", firstWins ? "195" : "180", dayTrial);
        addScore("R01", "OB", "190", dayTrial);
        addScore("R02", "UB", "185", dayTrial);
        addScore("R02", "OB", "190", dayTrial);
    }

    buildHighCombined(*dmod, CombinedSport::Obedience);

    EXPECT_EQ(
        rows(dmod->vobcomb, {"day", "trial", "armband", "combined", "placement"}),
        (std::vector<std::string>{"1|1|101|385.00|1", "1|1|102|375.00|2", "1|1|103||",
                                  "1|2|101|385.00|1", "1|2|102|375.00|2", "2|1|101|370.00|2",
                                  "2|1|102|375.00|1", "2|2|101|385.00|1", "2|2|102|375.00|2"}));
}

// Utility A is taken when the dog is entered in it; Open B, or Open A when there is no Open B
// row.
TEST_F(HighCombinedTest, ObedienceTakesUtilityAOrBAndOpenBOrA)
{
    ProgramSettings(root).setHiCombinedObedience("All");
    addEntry("R01", "", {{"d1t1ua", "T"}, {"d1t1ub", "T"}, {"d1t1oa", "T"}, {"d1t1ob", "T"}});
    addEntry("R02", "", {{"d1t1ub", "T"}, {"d1t1oa", "T"}});
    addScore("R01", "UA", "171");
    addScore("R01", "UB", "199");
    addScore("R01", "OA", "198");
    addScore("R01", "OB", "172");
    addScore("R02", "UB", "ABSENT");
    addScore("R02", "OA", "180");

    buildHighCombined(*dmod, CombinedSport::Obedience);

    EXPECT_EQ(rows(dmod->vobcomb, {"armband", "utility", "open", "combined", "placement"}),
              (std::vector<std::string>{"101|171|172|343.00|1", "102|ABSENT|180|180.00|2"}));
}

// Two entries sharing an armband: one listing per day and trial, and the message once for each
// day and trial the second one is eligible in.
TEST_F(HighCombinedTest, DuplicateArmbandIsListedOnceWithAMessagePerTrial)
{
    const Row twoTrials = {{"d1t1a1b", "T"}, {"d1t1a2b", "T"}, {"d1t2a1b", "T"}, {"d1t2a2b", "T"}};
    addEntry("R01", "1", twoTrials);
    addEntry("X01", "1", twoTrials);  // armband 101 again

    CombinedBuild build = buildHighCombined(*dmod, CombinedSport::Agility);

    const std::string tail = "\r\n\r\nThere will be only one listing in this report";
    EXPECT_EQ(
        build.messages,
        (std::vector<std::string>{
            "Your database contains a Duplicate Armband # 101] for Day # 1  Trial # 1" + tail,
            "Your database contains a Duplicate Armband # 101] for Day # 1  Trial # 2" + tail}));
    EXPECT_EQ(rows(dmod->vagcomb, {"trial", "armband"}),
              (std::vector<std::string>{"1|101", "2|101"}));
}

TEST_F(HighCombinedTest, NoEligibleDogGivesTheSportsMessage)
{
    addEntry("R01", "1", {{"d1t1a1b", "T"}, {"d1t1ob", "T"}});
    const auto deleted = addEntry("R02", "1", {{"d1t1a1b", "T"}, {"d1t1a2b", "T"}});
    dmod->TzDbf1.Go(deleted);
    dmod->TzDbf1.DeleteRec();

    EXPECT_EQ(buildHighCombined(*dmod, CombinedSport::Agility).messages,
              std::vector<std::string>{kNoAgilityCombinedMessage});
    EXPECT_EQ(buildHighCombined(*dmod, CombinedSport::Obedience).messages,
              std::vector<std::string>{kNoObedienceCombinedMessage});
}

// Each report: a group of pages per day and trial with its heading, the columns of the sport and
// the rows of that trial only.
TEST_F(HighCombinedTest, ReportsPrintOneGroupPerDayAndTrial)
{
    addEntry("R01", "1", {{"d1t1a1b", "T"}, {"d1t1a2b", "T"}, {"d2t1a1b", "T"}, {"d2t1a2b", "T"}});
    addRun("R01", "A1B1", "190", 60, "50.00");
    addRun("R01", "A2B1", "195", 62, "51.50");
    buildHighCombined(*dmod, CombinedSport::Agility);

    ReportDocument agility = highCombinedReport(*dmod, CombinedSport::Agility);

    ASSERT_EQ(agility.pages.size(), 2u);
    const std::vector<std::string> first = pageTexts(agility.pages[0]);
    for (const char* text : {"High Combined Entries By Trial #",
                             "Trial # 1",
                             "Day# 1",
                             "03/07/2025",
                             "Valley Dog Club",
                             "Armband #",
                             "AGI Score",
                             "AGI Time/SCT",
                             "AGII Score",
                             "AGII Time/SCT",
                             "Comb Score",
                             "Delta Time",
                             "Place",
                             "101",
                             "50.00/60.00",
                             "51.50/62.00",
                             "385.00",
                             "20.50",
                             "1",
                             "Page 1 of 1"})
        EXPECT_NE(findText(agility.pages[0], text), nullptr) << text;
    EXPECT_NE(findText(agility.pages[1], "Day# 2"), nullptr);
    EXPECT_NE(findText(agility.pages[1], "03/08/2025"), nullptr);
    EXPECT_EQ(findText(agility.pages[1], "385.00"), nullptr);

    addEntry("R02", "", {{"d1t1ub", "T"}, {"d1t1ob", "T"}});
    addScore("R02", "UB", "190.5");
    addScore("R02", "OB", "197");
    buildHighCombined(*dmod, CombinedSport::Obedience);

    ReportDocument obedience = highCombinedReport(*dmod, CombinedSport::Obedience);

    ASSERT_EQ(obedience.pages.size(), 1u);
    for (const char* text : {"Armband #", "Open Score", "Utility Score", "Combined Score",
                             "Placement", "102", "197", "190.5", "387.50"})
        EXPECT_NE(findText(obedience.pages[0], text), nullptr) << text;
}

}  // namespace
}  // namespace vardel
