/*
 * Checks the High In Trial report built from ready-made rows. highInTrialReport takes a section, a
 * heading of date, trial number and sort description, and the rows, and returns a landscape
 * document. The tests collect the first page's texts and look for exact strings, so labels,
 * trimmed names and derived time columns are checked as printed.
 */
#include "HighInTrialReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vardel {
namespace {

// Every row shares the same dog, class, owner and registration. "Ann       " and "Agility I-A "
// carry trailing blanks, so the expected trimmed and joined "Ann Owner" and "Agility I-A" show the
// report's trimming.
ReportRow dog(const char* arm, const char* score, const char* runtime, const char* srtTime)
{
    return ReportRow::of({{"armband", arm},
                          {"score", score},
                          {"runtime", runtime},
                          {"srt_time", srtTime},
                          {"dog", "REX"},
                          {"class", "Agility I-A "},
                          {"div", "Div 2"},
                          {"reg", "R01"},
                          {"breed", "Beagle"},
                          {"first", "Ann       "},
                          {"last", "Owner"}});
}

// Reads only the first page; a document with no pages gives no texts.
std::vector<std::string> texts(const ReportDocument& document)
{
    return document.pages.empty() ? std::vector<std::string>{} : pageTexts(document.pages[0]);
}

bool has(const std::vector<std::string>& all, const std::string& text)
{
    return std::find(all.begin(), all.end(), text) != all.end();
}

TEST(HighInTrialReportTest, AgilityLineCarriesTimeAndDeltaUnderTheHeading)
{
    const ReportDocument document = highInTrialReport(
        Section::Agility, {"03/08/2025", 2, "Individual Class Order By Divisions"},
        {dog("101", "200", "30.10", " 109.90"), dog("102", "195", "33.00", " 107.00")});
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_EQ(document.orientation, PageOrientation::landscape);
    const std::vector<std::string> all = texts(document);
    // The expected agility delta is srt_time less 100: " 109.90" prints 9.90 and " 107.00" prints
    // 7.00.
    for (const char* text : {"High In Trial Records For 03/08/2025 Trial #2",
                             "Sorted By Individual Class Order By Divisions", "Delta", "RunTime",
                             "101", "30.10", "9.90", "7.00", "REX", "Agility I-A", "Div 2", "R01",
                             "Beagle", "Ann Owner", "Page 1 of 1"})
        EXPECT_TRUE(has(all, text)) << text;
    EXPECT_FALSE(has(all, "DELTA = 2000 - Runtime converted to Seconds"));
}

TEST(HighInTrialReportTest, RallyExplainsItsDeltaAndObedienceHasNoTimes)
{
    // Rally prints srt_time as given. 1905.00 equals 2000 − 95, if runtime 1.35 is read as one
    // minute 35 seconds, as the printed note states.
    const std::vector<std::string> rally = texts(highInTrialReport(
        Section::Rally, {"03/07/2025", 1, "H.I.T. Order"}, {dog("301", "95", "1.35", "1905.00")}));
    EXPECT_TRUE(has(rally, "DELTA = 2000 - Runtime converted to Seconds"));
    EXPECT_TRUE(has(rally, "1905.00"));

    const std::vector<std::string> obedience =
        texts(highInTrialReport(Section::Obedience, {"03/07/2025", 1, "Breed and H.I.T. Order"},
                                {dog("201", "198.5", "", "0")}));
    EXPECT_TRUE(has(obedience, "Sorted By Breed and H.I.T. Order"));
    EXPECT_TRUE(has(obedience, "198.5"));
    EXPECT_FALSE(has(obedience, "Delta"));
    EXPECT_FALSE(has(obedience, "RunTime"));
    EXPECT_FALSE(has(obedience, "0.00"));
}

TEST(HighInTrialReportTest, NoRowsGiveTheNoDataNotice)
{
    // With no rows the document has no pages and carries a notice instead.
    const ReportDocument document =
        highInTrialReport(Section::Agility, {"03/07/2025", 1, "H.I.T. Order"}, {});
    EXPECT_TRUE(document.pages.empty());
    EXPECT_FALSE(document.notice.empty());
}

}  // namespace
}  // namespace vardel
