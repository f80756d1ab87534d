/*
 * Tests the junior-handler form: building junior rows from entries and results, the score word,
 * and the printed pages. buildJuniorRows reads the entry table for one day and trial, adds a row
 * for each junior's class entry and weight pull, and on later runs refreshes results in existing
 * rows instead of adding new ones. juniorPrintRows picks one trial's rows and pads them into
 * blocks of six, which juniorFormDocument lays out as pages. The fixture opens the show-38 junior,
 * results and judge tables these steps read and write.
 */
#include "JuniorClubForm.h"

#include "BookFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vardel {
namespace {

// Show 38 with its results, judge assignments and junior table open.
class JuniorClubFormTest : public testing::BookFixture {
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        dmod->openJuniorResults(38);
        dmod->openResults(38);
        dmod->openShowJudges(38);
    }
    void addResult(const char* dayTrial, const char* dbKey, const char* reg, const char* score,
                   const char* runtime, const char* place)
    {
        // The day comes from the first character of dayTrial and the trial from the second, as in
        // "11".
        appendRow(dmod->Results, {{"day", std::string(1, dayTrial[0])},
                                  {"trial", std::string(1, dayTrial[1])},
                                  {"db_key", dbKey},
                                  {"reg", reg},
                                  {"score", score},
                                  {"runtime", runtime},
                                  {"place", place}});
    }
    // The junior rows in key order as "day trial|jrnum|reg|dbkey3|fullclass|score|place|judge|
    // kind", the kind A(gility), O(bedience) or W(eight pull).
    std::vector<std::string> juniorRows()
    {
        std::vector<std::string> texts;
        dmod->JRInfo.SetOrderToTag("JRKEY");
        for (const ReportRow& row : readReportRows(dmod->JRInfo)) {
            // A row with none of the three flags shows as "?", so it fails the comparison where it
            // can be seen.
            const std::string kind = row.flag("agility")     ? "A"
                                     : row.flag("obedience") ? "O"
                                     : row.flag("wtpull")    ? "W"
                                                             : "?";
            // Day, trial and dbkey3 are taken untrimmed, so dbkey3 keeps its padding, as in "S  ".
            texts.push_back(row.text("day") + row.text("trial") + "|" + row.trimmed("jrnum") + "|" +
                            row.trimmed("reg") + "|" + row.text("dbkey3") + "|" +
                            row.trimmed("fullclass") + "|" + row.trimmed("score") + "|" +
                            row.trimmed("place") + "|" + row.trimmed("judgeid") + "|" + kind);
        }
        return texts;
    }
    Notes notes;
};

TEST_F(JuniorClubFormTest, TheBuildAddsAJuniorRowPerClassAndWeightPullAndRefreshesResults)
{
    // One junior with agility, Utility A, Sub-Novice and rally 1 in trial 1, Open A in trial 2,
    // and a weight pull.
    appendRow(dmod->TzDbf1, {{"juniorid", "J1"},
                             {"handler", "Kim Lee"},
                             {"reg", "R1"},
                             {"dog", "Rex"},
                             {"arm", "101"},
                             {"ht_div", "2"},
                             {"d1t1a1a", "T"},
                             {"d1t1ua", "T"},
                             {"d1t1s", "T"},
                             {"d1t1r1a", "T"},
                             {"d1t2oa", "T"},
                             {"d1wtpull", "T"},
                             {"d1wpsec", "Reg"},
                             {"d1wpclass", "35"}});
    appendRow(dmod->TzDbf1, {{"juniorid", "J2"},
                             {"reg", "R2"},
                             {"d1t1ua", "T"},
                             {"d1wtpull", "T"},
                             {"d1wpsec", "GrCh"},
                             {"d1wpclass", "Unl"}});
    // No junior id; a deleted junior entry.
    appendRow(dmod->TzDbf1, {{"reg", "R3"}, {"d1t1ua", "T"}});
    appendRow(dmod->TzDbf1, {{"juniorid", "J4"}, {"reg", "R4"}, {"d1t1ua", "T"}});
    dmod->TzDbf1.DeleteRec();
    addResult("11", "A1A2", "R1", "195", "31.20", "1");
    addResult("11", "UA", "R1", "", "Absent", "");
    addResult("11", "UA", "R2", "187.5", "", "3");
    // The judge id comes from the show-judges row of the agility class under its division 2 key
    // A1A2.
    appendRow(dmod->ShwJudges,
              {{"day_num", "1"}, {"trial_num", "1"}, {"db_key", "A1A2"}, {"judgeid", "JD77"}});

    const JuniorBuild first = buildJuniorRows(*dmod, 1, 1, notes);
    // Four rows for the first junior and two for the second; the rally entry, the trial 2 entry,
    // the entry without a junior id and the deleted entry add none.
    EXPECT_EQ(first.added, 6);
    EXPECT_EQ(first.refreshed, 0);
    // Agility rows store the key without its division, A1A, as "Agility I-A"; a class with no
    // result gets NoScor, and an Absent run time becomes the score.
    const std::vector<std::string> built = {
        "11|J1|R1|A1A|Agility I-A|195|1|JD77|A", "11|J1|R1|S  |Sub-Novice|NoScor|||O",
        "11|J1|R1|UA |Utility A|Absent|||O",     "11|J1|R1|WP |Reg 35 lbs||||W",
        "11|J2|R2|UA |Utility A|187.5|3||O",     "11|J2|R2|WP |GrCh Unl||||W",
    };
    std::vector<std::string> rows = juniorRows();
    EXPECT_EQ(rows, built);

    // The secretary's edit stays; a new result comes in on the next build; trial 2 adds its own.
    dmod->JRInfo.SetOrderToTag("JRKEY");
    dmod->JRInfo.First();
    dmod->JRInfo.PutFieldText("jrname", "Kimberly Lee");
    dmod->JRInfo.ReplaceRec();
    dmod->Results.SetOrderToTag("REGKEY");
    // The REGKEY lookup is day and trial, the padded db key, then the registration number.
    ASSERT_TRUE(dmod->Results.Find("11UA  R2"));
    dmod->Results.PutFieldText("runtime", "DQ");
    dmod->Results.ReplaceRec();
    // The rebuild adds nothing and refreshes four rows; the edited junior name survives, while the
    // new DQ run time turns the score into DisQua and keeps the place.
    const JuniorBuild again = buildJuniorRows(*dmod, 1, 1, notes);
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.refreshed, 4);
    rows = juniorRows();
    EXPECT_NE(rows[4].find("|DisQua|3|"), std::string::npos) << rows[4];
    dmod->JRInfo.First();
    EXPECT_EQ(dmod->JRInfo.GetFieldString("jrname"), "Kimberly Lee");
    // Building trial 2 adds only its Open A row.
    EXPECT_EQ(buildJuniorRows(*dmod, 1, 2, notes).added, 1);
}

TEST_F(JuniorClubFormTest, TheScoreWordFollowsTheRunTime)
{
    struct Case {
        const char* score;
        const char* runtime;
        const char* shown;
    };
    // A run time that names an outcome sets the word even over a score, and "excused" matches in
    // lower case; with neither, the word is NoScor, and anything longer is cut to six characters.
    const Case cases[] = {{"195", "31.2", "195"},  {"", "Absent", "Absent"},
                          {"100", "DQ", "DisQua"}, {"", "excused", "Excuse"},
                          {"", "NT", "NoTime"},    {"", "", "NoScor"},
                          {"187.5", "", "187.5"},  {"1234567", "", "123456"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runtime);
        // Each case starts from a single result row.
        dmod->Results.Zap();
        addResult("11", "UA", "R1", c.score, c.runtime, "");
        // The six-character field keeps what the form will show.
        dmod->JRInfo.ClearRecord();
        dmod->JRInfo.PutFieldText("score", juniorScore(dmod->Results));
        EXPECT_EQ(dmod->JRInfo.GetFieldString("score"), c.shown);
        // Cancel discards the scratch record, so no junior row is written.
        dmod->JRInfo.Cancel();
    }
}

TEST_F(JuniorClubFormTest, SevenRowsPrintTwoPagesOfSixBlocks)
{
    // Seven junior rows for day 1, trial 2.
    for (int i = 1; i <= 7; ++i)
        appendRow(dmod->JRInfo, {{"day", "1"},
                                 {"trial", "2"},
                                 {"jrnum", "J" + std::to_string(i)},
                                 {"jrname", "Junior " + std::to_string(i)},
                                 {"score", "19" + std::to_string(i)}});
    appendRow(dmod->JRInfo, {{"day", "1"}, {"trial", "1"}, {"jrname", "Other trial"}});
    appendRow(dmod->JRInfo, {{"day", "1"}, {"trial", "2"}, {"jrname", "Deleted"}});
    dmod->JRInfo.DeleteRec();

    // Rows of another trial and deleted rows are left out, and the seven that remain are padded
    // with empty rows to twelve, two full pages of six blocks.
    const std::vector<ReportRow> rows = juniorPrintRows(dmod->JRInfo, 1, 2);
    ASSERT_EQ(rows.size(), 12U);
    EXPECT_EQ(rows[6].trimmed("jrname"), "Junior 7");
    EXPECT_TRUE(std::all_of(rows.begin() + 7, rows.end(),
                            [](const ReportRow& row) { return row.trimmed("jrname").empty(); }));

    const JuniorFormHeader header{"Prairie Dog Club", "C-17", "03/07/2026", "Fairgrounds", 2};
    const ReportDocument document = juniorFormDocument(rows, header);
    ASSERT_EQ(document.pages.size(), 2U);
    for (std::size_t page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        const std::vector<std::string> texts = pageTexts(document.pages[page]);
        auto count = [&](const std::string& text) {
            return std::count(texts.begin(), texts.end(), text);
        };
        // The form title prints only on the first page, while the club name repeats on each page.
        EXPECT_EQ(count("QRB TOTAL JUNIOR"), page == 0 ? 1 : 0);
        EXPECT_EQ(count("Prairie Dog Club"), 1);
        EXPECT_EQ(count("Junior Name"), 6);
        EXPECT_EQ(count("Junior 7"), page == 1 ? 1 : 0);
        // The chosen trial's box is ticked, the blocks' own boxes are not; blocks 2, 4 and 6
        // of each page are shaded.
        int ticked = 0;
        int shaded = 0;
        // Mark boxes and rectangles are picked out of the page's items by their type.
        for (const ReportItem& item : document.pages[page].items) {
            if (const auto* box = std::get_if<ReportMarkBox>(&item))
                ticked += box->marked ? 1 : 0;
            if (const auto* rect = std::get_if<ReportRect>(&item))
                shaded += rect->filled ? 1 : 0;
        }
        EXPECT_EQ(ticked, 1);
        EXPECT_EQ(shaded, 3);
    }
    EXPECT_EQ(pageTexts(document.pages[0]).size(), pageTexts(document.pages[1]).size() + 3);
    // The title heads the first page, above the club's lines.
    auto topOf = [&](const std::string& wanted) {
        for (const ReportItem& item : document.pages[0].items)
            if (const auto* text = std::get_if<ReportText>(&item); text && text->text == wanted)
                return text->box.top;
        // -1 stands for a missing text, which the following GE check rejects.
        return -1.0;
    };
    EXPECT_GE(topOf("QRB TOTAL JUNIOR"), 0.0);
    EXPECT_LT(topOf("QRB TOTAL JUNIOR"), topOf("Club Name"));

    // Blank rows with an empty header give one page of six empty blocks and no club name.
    const ReportDocument blank = juniorFormDocument(blankJuniorRows(), JuniorFormHeader{});
    ASSERT_EQ(blank.pages.size(), 1U);
    const std::vector<std::string> texts = pageTexts(blank.pages[0]);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Junior Name"), 6);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Prairie Dog Club"), 0);
}

}  // namespace
}  // namespace vardel
