/*
 * Tests how judgeBookDocument lays filled judge-book lines out as printed pages. The fixture seeds
 * show-38 judge assignments for A1A1 and UA, a judges table that lists only the agility judge, and
 * club settings; book fills the lines and builds the document, collecting messages in notes. Pages
 * are inspected through their text items and mark boxes: pageNumbers reads the page footer and
 * dogLines counts texts by prefix. The cases cover page breaks, per-class numbering, judge lookup
 * messages, score wording and which class boxes are marked.
 */
#include "JudgeBookLayout.h"
#include "JudgeBookFill.h"
#include "ProgramSettings.h"

#include "BookFixture.h"

#include <algorithm>

namespace vardel {
namespace {

class JudgeBookLayoutTest : public testing::BookFixture {
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        // Only the agility judge also appears in the judges table, so looking up the Utility A
        // judge raises a note.
        dmod->openShowJudges(38);
        appendRow(
            dmod->ShwJudges,
            {{"day_num", "1"}, {"trial_num", "1"}, {"judge", "Ann Baker"}, {"db_key", "A1A1"}});
        appendRow(dmod->ShwJudges,
                  {{"day_num", "1"}, {"trial_num", "1"}, {"judge", "Carl Dunn"}, {"db_key", "UA"}});
        dmod->openJudges();
        appendRow(dmod->Judges, {{"first", "Ann"}, {"last", "Baker"}, {"judge_id", "J100"}});
        // The club name and id saved here print on a blank book only when club info is asked for.
        ProgramSettings settings(dmod->folders().root());
        settings.setClubName("Prairie Dog Club");
        settings.setClubId("C-77");
    }

    ReportDocument book(BookKind kind, const std::vector<std::string>& keys,
                        BookPrintOptions options = {})
    {
        // Results are copied into the lines under the same option that prints them.
        fillJudgeBook(*dmod, kind, keys, options.includeResults);
        return judgeBookDocument(*dmod, kind, options, notes);
    }

    // "Page n of m" of a page as printed: n and m.
    static std::pair<std::string, std::string> pageNumbers(const ReportPage& page)
    {
        const std::vector<std::string> texts = pageTexts(page);
        auto at = std::find(texts.begin(), texts.end(), "Page ");
        // The footer is split into separate texts, "Page ", n, a separator and m, so four texts
        // from "Page " on are needed; a page without them yields an empty pair.
        if (at == texts.end() || texts.end() - at < 4)
            return {};
        return {at[1], at[3]};
    }

    static int dogLines(const ReportPage& page, const std::string& prefix)
    {
        // Counts the page's texts that begin with prefix, such as the lines of entered dogs.
        const std::vector<std::string> texts = pageTexts(page);
        return static_cast<int>(std::count_if(
            texts.begin(), texts.end(), [&](const auto& t) { return t.starts_with(prefix); }));
    }

    Notes notes;
};

TEST_F(JudgeBookLayoutTest, PagesPerClassFollowTheLinesOfAPage)
{
    struct Case {
        BookKind kind;
        const char* flag;
        const char* key;
        int dogs;
        std::vector<int> dogsPerPage;
    };
    // A page holds 19 agility lines or 20 obedience lines, so one dog more opens a second page; no
    // dogs gives no pages and a notice instead.
    const Case cases[] = {
        {BookKind::Agility, "d1t1a1a", "11A1A1", 19, {19}},
        {BookKind::Agility, "d1t1a1a", "11A1A1", 20, {19, 1}},
        {BookKind::Obedience, "d1t1ua", "11UA", 5, {5}},
        {BookKind::Obedience, "d1t1ua", "11UA", 25, {20, 5}},
        {BookKind::Agility, "d1t1a1a", "11A1A1", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.dogs));
        dmod->TzDbf1.Zap();
        addEntries(c.dogs, 100, {{c.flag, "T"}, {"ht_div", "1"}});
        ReportDocument document = book(c.kind, {c.key});
        ASSERT_EQ(document.pages.size(), c.dogsPerPage.size());
        for (std::size_t p = 0; p < document.pages.size(); ++p) {
            EXPECT_EQ(dogLines(document.pages[p], "Dog "), c.dogsPerPage[p]);
            // Every page of a single class reads "Page p of total".
            EXPECT_EQ(pageNumbers(document.pages[p]),
                      std::make_pair(std::to_string(p + 1), std::to_string(document.pages.size())));
        }
        if (c.dogs == 0) {
            EXPECT_EQ(document.notice, "There is no data to print.");
        }
    }
}

TEST_F(JudgeBookLayoutTest, PageNumbersRestartPerClassAndTheJudgeIsAskedOncePerClass)
{
    // 45 agility dogs at 19 a page need three pages; the Utility B entries do not reach the
    // agility book.
    addEntries(45, 100, {{"d1t1a1a", "T"}, {"ht_div", "1"}});
    addEntries(3, 200, {{"d1t1ub", "T"}});
    ReportDocument agility = book(BookKind::Agility, {"11A1A1"});
    ASSERT_EQ(agility.pages.size(), 3u);
    EXPECT_EQ(pageNumbers(agility.pages[1]), std::make_pair(std::string("2"), std::string("3")));
    // The agility judge is found in the judges table, so no message is raised.
    EXPECT_TRUE(notes.empty());
    EXPECT_NE(findText(agility.pages[2], "Ann Baker"), nullptr) << "the class header repeats";
    // The judge's id from the judges table prints on every page along with the name.
    EXPECT_NE(findText(agility.pages[2], "J100"), nullptr);

    dmod->TzDbf1.Zap();
    addEntries(25, 100, {{"d1t1ub", "T"}});
    addEntries(2, 200, {{"d1t1uA", "T"}});
    // Utility A's two dogs fit one page and Utility B's 25 need two, so the third page is page 2
    // of 2 of the second class.
    ReportDocument obedience = book(BookKind::Obedience, {"11UA", "11UB"});
    ASSERT_EQ(obedience.pages.size(), 3u);
    EXPECT_EQ(pageNumbers(obedience.pages[0]), std::make_pair(std::string("1"), std::string("1")));
    EXPECT_EQ(pageNumbers(obedience.pages[2]), std::make_pair(std::string("2"), std::string("2")));
    // Utility B has no judge: "Unknown" after one message; Carl Dunn is not in the judges table.
    ASSERT_EQ(notes.size(), 2u);
    // The Utility A judge's message comes first because that class comes first in the keys.
    EXPECT_NE(notes[0].text.find("Carl Dunn"), std::string::npos);
    EXPECT_NE(findText(obedience.pages[2], "Unknown"), nullptr);
}

TEST_F(JudgeBookLayoutTest, ScoresPrintOnlyWithResultsAndInTheirWords)
{
    addEntries(3, 100, {{"d1t1a1a", "T"}, {"ht_div", "1"}});
    dmod->openResults(38);
    // Score and tie pairs for the three entries; the tie prints right after the score.
    const std::pair<const char*, const char*> scores[] = {
        {"195.5", "T1"}, {"DQ", ""}, {"ABSENT", ""}};
    for (int i = 0; i < 3; ++i)
        appendRow(dmod->Results, {{"day", "1"},
                                  {"trial", "1"},
                                  {"db_key", "A1A1"},
                                  {"reg", "R" + std::to_string(100 + i)},
                                  {"score", scores[i].first},
                                  {"tie", scores[i].second}});
    dmod->openCourseTimes(38);
    // Course times for day 1; they print only when results are included.
    appendRow(dmod->SCT, {{"day", "1"}, {"t1a11", "52"}, {"t1a1yds", "150"}});

    ReportDocument without = book(BookKind::Agility, {"11A1A1"});
    // Without results, neither scores nor course yards appear.
    EXPECT_EQ(findText(without.pages[0], "195.5T1"), nullptr);
    EXPECT_EQ(findText(without.pages[0], "150 Yards"), nullptr);

    BookPrintOptions options;
    options.includeResults = true;
    ReportDocument with = book(BookKind::Agility, {"11A1A1"}, options);
    // Score codes print as words: DQ as Disqualified and ABSENT as Absent.
    for (const char* text : {"195.5T1", "Disqualified", "Absent", "52", "150 Yards"})
        EXPECT_NE(findText(with.pages[0], text), nullptr) << text;
    // Trailing spaces in the score are ignored, so "EXC  " still reads Excused.
    EXPECT_EQ(bookScoreText("EXC  ", ""), "Excused");
}

TEST_F(JudgeBookLayoutTest, ClassBoxesAndTrialBoxAreMarkedForTheClass)
{
    // One division 2 dog in trial 2's Agility I B gives the key 12A1B2.
    addEntries(1, 100, {{"d1t2a1b", "T"}, {"ht_div", "2"}});
    ReportDocument document = book(BookKind::Agility, {"12A1B2"});
    const ReportPage& page = document.pages.at(0);
    // Only the boxes of the class, its division and its trial are marked; the others are present
    // but unmarked.
    for (const char* marked : {"Agility I B", "Division 2", "Trial #2"})
        EXPECT_TRUE(findMarkBox(page, marked)->marked) << marked;
    for (const char* unmarked : {"Agility I A", "Agility III", "Division 1", "Trial #1"})
        EXPECT_FALSE(findMarkBox(page, unmarked)->marked) << unmarked;
    EXPECT_NE(findText(page, "03/07/2026"), nullptr);
    EXPECT_NE(findText(page, "Printed from Vardel"), nullptr);
}

TEST_F(JudgeBookLayoutTest, ObedienceRenamesNoviceForSubNovice)
{
    addEntries(1, 100, {{"d1t1s", "T"}});
    ReportDocument document = book(BookKind::Obedience, {"11S"});
    const ReportPage& page = document.pages.at(0);
    EXPECT_NE(findText(page, "Sub-Novice"), nullptr);
    // The Novice caption is replaced outright, so no text reads plain "Novice".
    EXPECT_EQ(findText(page, "Novice"), nullptr);
    // Sub-Novice marks the Novice B box and leaves no Novice A box on the page.
    EXPECT_TRUE(findMarkBox(page, "Novice B")->marked);
    EXPECT_EQ(findMarkBox(page, "Novice A"), nullptr);
}

TEST_F(JudgeBookLayoutTest, BlankBookPrintsClubInfoOnlyWhenAsked)
{
    for (bool clubInfo : {true, false}) {
        // Each pass refills the blank book, so both passes print the same single page.
        fillBlankBook(*dmod, BookKind::Obedience);
        BookPrintOptions options;
        options.blank = true;
        options.clubInfo = clubInfo;
        ReportDocument document = judgeBookDocument(*dmod, BookKind::Obedience, options, notes);
        ASSERT_EQ(document.pages.size(), 1u);
        const ReportPage& page = document.pages[0];
        EXPECT_EQ(findText(page, "Prairie Dog Club") != nullptr, clubInfo);
        EXPECT_EQ(findText(page, "C-77") != nullptr, clubInfo);
        // A blank book prints no page footer and marks no class box.
        EXPECT_EQ(pageNumbers(page), std::make_pair(std::string(), std::string()));
        EXPECT_FALSE(findMarkBox(page, "Utility A")->marked);
    }
    // Printing a blank book raises no notes.
    EXPECT_TRUE(notes.empty());
}

TEST_F(JudgeBookLayoutTest, BooksOfBothTrialsOfADayShareOnePreviewNumberedPerClass)
{
    // All 20 dogs enter both trials, so each class needs two pages of 19 and 1.
    addEntries(20, 100, {{"d1t1a1a", "T"}, {"d1t2a1a", "T"}, {"ht_div", "1"}});
    ReportDocument day = book(BookKind::Agility, {"11A1A1", "12A1A1"});
    ASSERT_EQ(day.pages.size(), 4u);
    // Numbering restarts at the trial 2 class even though both classes share one document.
    const char* expected[][2] = {{"1", "2"}, {"2", "2"}, {"1", "2"}, {"2", "2"}};
    for (std::size_t p = 0; p < 4; ++p)
        EXPECT_EQ(pageNumbers(day.pages[p]),
                  std::make_pair(std::string(expected[p][0]), std::string(expected[p][1])));
    EXPECT_TRUE(findMarkBox(day.pages[0], "Trial #1")->marked);
    EXPECT_TRUE(findMarkBox(day.pages[2], "Trial #2")->marked);
}

}  // namespace
}  // namespace vardel
