/*
 * Tests the exhibitor mini catalog: the legend and per-dog marks that catalogMarks picks from a
 * section and the show's offered trials, and the pages that miniCatalogDocument lays out from
 * sorted report rows. It also tests the text-wrapping helpers and printMiniCatalog, which reads
 * show 38's tables. catalogRow and twoDayShow build input in memory, so most tests need no
 * database; the last fixture stores the club name in the program settings before printing. Layout
 * is checked both as drawn text lines and as positions in millimetres.
 */
#include "MiniCatalog.h"

#include "BookFixture.h"
#include "DrawnLines.h"
#include "ProgramSettings.h"
#include "TextWidths.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

using testing::drawnLines;

// Builds one catalog row with fixed dog and owner details. Agility gives Agility I-A in Div 1 and
// any other section Utility A with no division. The four characters of flags become d1t1, d1t2,
// d2t1 and d2t2, so flags needs at least four.
ReportRow catalogRow(const std::string& srtkey, const std::string& armband,
                     const std::string& section = "Agility", const std::string& breed = "Collie",
                     const std::string& flags = "TFFF")
{
    auto flag = [&](std::size_t i) { return std::string(1, flags[i]); };
    return ReportRow::of({{"srtkey", srtkey},
                          {"section", section},
                          {"class", section == "Agility" ? "Agility I-A" : "Utility A"},
                          {"div", section == "Agility" ? "Div 1" : ""},
                          {"armband", armband},
                          {"dogfull", "Dog " + armband},
                          {"reg", "R" + armband},
                          {"breed", breed},
                          {"ht", "18.5"},
                          {"first", "Pat"},
                          {"last", "Adams"},
                          {"d1t1", flag(0)},
                          {"d1t2", flag(1)},
                          {"d2t1", flag(2)},
                          {"d2t2", flag(3)}});
}

// Each offered array lists day 1 trial 1, day 1 trial 2, day 2 trial 1 and day 2 trial 2; with
// agility's day 1 second trial, catalogs drawn from this show use the four-trial marks unless a
// test changes agility's offer.
CatalogShow twoDayShow()
{
    CatalogShow show;
    show.clubName = "Prairie Dog Club";
    show.datesText = "March 7, 2026 - March 8, 2026";
    show.numDays = 2;
    show.weekday1 = "Sat";
    show.weekday2 = "Sun";
    show.offered["Agility"] = {true, true, false, true};
    show.offered["Obedience"] = {true, false, true, false};
    return show;
}

TEST(CatalogMarksTest, TheFirstRowsSectionAndTheShowsTrialsDecideLegendAndMarks)
{
    struct Case {
        const char* name;
        int days;
        const char* section;
        std::array<bool, 4> offered;
        std::vector<std::string> legend;
        std::string marks;  // for a dog entered on day 1 trial 1 and day 2 trial 2
    };
    // Two days with trial 1 only give a weekday legend and blank marks for this dog. A second
    // trial, or a section held on only one of two days, gives the two-line Sat/Sun, T1-T2 legend.
    // There the marks show * for each trial entered and _ for the rest. Rally on one day keeps its
    // T1 T2 legend even with only trial 2 offered.
    const Case cases[] = {
        {"one day agility, two trials",
         1,
         "Agility",
         {true, true, false, false},
         {"Trial 1   Trial 2"},
         "_____  _____ | _____  _____"},
        {"one day agility, one trial",
         1,
         "Agility",
         {true, false, false, false},
         {},
         "______  ______"},
        {"one day rally, two trials",
         1,
         "Rally",
         {true, true, false, false},
         {"  T1    T2"},
         "______  ______"},
        {"one day rally, one trial",
         1,
         "Rally",
         {false, true, false, false},
         {"  T1    T2"},
         "______  ______"},
        {"one day obedience, trial 1 only",
         1,
         "Obedience",
         {true, false, false, false},
         {},
         "______   "},
        {"two days agility, trial 1 each",
         2,
         "Agility",
         {true, false, true, false},
         {"   Sat   Sun"},
         "_____  _____ | _____  _____"},
        {"two days obedience, trial 1 each",
         2,
         "Obedience",
         {true, false, true, false},
         {"Sat  Sun"},
         "______  ______"},
        {"two days, a second trial",
         2,
         "Obedience",
         {true, false, true, true},
         {"Sat   | Sun", "T1-T2 | T1-T2"},
         "* _| _ * "},
        {"two days, the section missing on a day",
         2,
         "Agility",
         {true, false, false, false},
         {"Sat   | Sun", "T1-T2 | T1-T2"},
         "* _| _ * "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogShow show = twoDayShow();
        show.numDays = c.days;
        show.offered[c.section] = c.offered;
        // Only the named section's offer changes; the other section keeps twoDayShow's.
        const CatalogMarks marks = catalogMarks(show, c.section);
        EXPECT_EQ(marks.legend, c.legend);
        // The row's section matches the case, with the dog entered on day 1 trial 1 and day 2
        // trial 2.
        EXPECT_EQ(marks.marksFor(catalogRow("01", "101", c.section, "Collie", "TFFT")), c.marks);
    }
}

TEST(MiniCatalogTest, ClassesPrintUnderTheirHeadingsWithTheDogLines)
{
    CatalogShow show = twoDayShow();
    // Trial 1 on each day for agility gives the one-line weekday legend.
    show.offered["Agility"] = {true, false, true, false};
    // Two agility dogs, then an obedience dog; the obedience dog also gets the agility marks,
    // since the first row's section decides the marks.
    const std::vector<ReportRow> rows = {catalogRow("01", "101"), catalogRow("01", "102"),
                                         catalogRow("21", "103", "Obedience")};
    const DrawnResult result = miniCatalogDocument(rows, show);
    ASSERT_FALSE(result.stopped);
    ASSERT_EQ(result.document.pages.size(), 1u);
    auto dog = [](const char* marks, const char* arm) {
        return std::string(marks) + " | " + arm + " | Dog " + arm + " |   [ R" + arm +
               " ].     Collie  [Ht=18.5]  Owner:  Pat Adams";
    };
    // The page number is the last drawn line; an empty division leaves two blanks in Utility A
    // Class.
    EXPECT_EQ(drawnLines(result.document.pages[0]),
              (std::vector<std::string>{
                  "Prairie Dog Club",
                  "Exhibitor Catalog for:  March 7, 2026 - March 8, 2026",
                  "   Sat   Sun",
                  "Agility I-A Div 1 Class",
                  dog("_____  _____ | _____  _____", "101"),
                  dog("_____  _____ | _____  _____", "102"),
                  "Utility A  Class",
                  dog("_____  _____ | _____  _____", "103"),
                  "Page 1",
              }));
    // The armband is bold, the details 8 point, one line each: a blank line before a heading.
    const ReportPage& page = result.document.pages[0];
    EXPECT_TRUE(findText(page, "101")->font.bold);
    EXPECT_EQ(findText(page, "Agility I-A Div 1 Class")->font, arialFont(12, true));
    // The line pitch is 116 dots at 600 dots an inch, about 4.911 mm.
    const double line = findText(page, "102")->box.top - findText(page, "101")->box.top;
    EXPECT_NEAR(line, 116 * 25.4 / 600, 1e-9);  // 10 point at 600 dots an inch plus 2/5
    // A blank line before a heading that follows a dog makes the gap from dog 102 to the heading
    // two line pitches.
    EXPECT_NEAR(findText(page, "Utility A  Class")->box.top - findText(page, "102")->box.top,
                2 * line, 1e-9);
    EXPECT_NEAR(findText(page, "103")->box.top - findText(page, "Utility A  Class")->box.top, line,
                1e-9);
}

// 48 usable lines a page: the legend's two lines, then the class heading after a blank line.
TEST(MiniCatalogTest, ALongClassGoesOnUnderItsHeadingWithCont)
{
    // 60 agility dogs are more than the 44 that fit under the first page's legend and heading.
    std::vector<ReportRow> rows;
    for (int i = 0; i < 60; ++i)
        rows.push_back(catalogRow("01", std::to_string(100 + i)));
    rows.push_back(catalogRow("21", "300", "Obedience"));
    const DrawnResult result = miniCatalogDocument(rows, twoDayShow());
    ASSERT_EQ(result.document.pages.size(), 2u);
    const std::vector<std::string> first = drawnLines(result.document.pages[0]);
    const std::vector<std::string> second = drawnLines(result.document.pages[1]);
    // Header 2, legend 2, heading, 44 dogs (lines 5 to 48), page number.
    ASSERT_EQ(first.size(), 2u + 2 + 1 + 44 + 1);
    EXPECT_EQ(first[4], "Agility I-A Div 1 Class");
    // Index 48 is the 44th dog, armband 143, after the header at 0 and 1, the legend at 2 and 3
    // and the heading at 4.
    EXPECT_EQ(first[48].substr(0, 21), "* _| _ _  | 143 | Dog");
    EXPECT_EQ(first.back(), "Page 1");
    // The second page: the header again, no legend, the heading continued.
    EXPECT_EQ(second[0], "Prairie Dog Club");
    // The second page has no legend, and the continued class's heading gets (Cont.) with no blank
    // line before it.
    EXPECT_EQ(second[2], "Agility I-A Div 1 Class   (Cont.)");
    EXPECT_EQ(second[3].substr(0, 21), "* _| _ _  | 144 | Dog");
    // Utility A follows the last agility dog, then come its one dog and the page number.
    EXPECT_EQ(second[second.size() - 3], "Utility A  Class");
    EXPECT_EQ(second.back(), "Page 2");
}

// A class that starts when a page is full starts the next page without a "(Cont.)" of the
// class before it.
TEST(MiniCatalogTest, ANewClassAtThePageEndStartsTheNextPageWithoutCont)
{
    std::vector<ReportRow> rows;
    // Legend 2 + blank + heading + 44 dogs fill the 48 lines of the first page.
    for (int i = 0; i < 44; ++i)
        rows.push_back(catalogRow("01", std::to_string(100 + i)));
    // The 44 agility dogs fill the first page exactly, so the obedience class is the first thing
    // on page 2.
    rows.push_back(catalogRow("21", "300", "Obedience"));
    const DrawnResult result = miniCatalogDocument(rows, twoDayShow());
    ASSERT_EQ(result.document.pages.size(), 2u);
    const std::vector<std::string> second = drawnLines(result.document.pages[1]);
    // The new class's heading follows the page header directly, with no blank line before it.
    EXPECT_EQ(second, (std::vector<std::string>{
                          "Prairie Dog Club",
                          "Exhibitor Catalog for:  March 7, 2026 - March 8, 2026",
                          "Utility A  Class",
                          "* _| _ _  | 300 | Dog 300 |   [ R300 ].     Collie  [Ht=18.5]  Owner:  "
                          "Pat Adams",
                          "Page 2",
                      }));
}

// The wrapped details of the page's last dog go on below the heading on the next page: nothing
// is drawn over the page number.
TEST(MiniCatalogTest, DetailsWrappedAtThePageEndGoOnOnTheNextPage)
{
    std::vector<ReportRow> rows;
    for (int i = 0; i < 43; ++i)
        rows.push_back(catalogRow("01", std::to_string(100 + i)));
    // 43 short dogs, then one whose long breed wraps: its first line takes the page's last line
    // and the rest must move on.
    rows.push_back(catalogRow("01", "143", "Agility",
                              "Nova Scotia Duck Tolling Retriever crossed with a very long named "
                              "breed of the north"));
    const DrawnResult result = miniCatalogDocument(rows, twoDayShow());
    ASSERT_EQ(result.document.pages.size(), 2u);
    const std::vector<std::string> second = drawnLines(result.document.pages[1]);
    // Header, continued heading, the wrapped remainder and the page number.
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second[2], "Agility I-A Div 1 Class   (Cont.)");
    EXPECT_EQ(second[3].substr(second[3].size() - 28), "[Ht=18.5]  Owner:  Pat Adams");
    EXPECT_EQ(second[4], "Page 2");
    const ReportPage& first = result.document.pages[0];
    const ReportText* pageNumber = findText(first, "Page 1");
    // No text on page 1 may reach below the top of the page number.
    for (const ReportItem& item : first.items) {
        const auto* text = std::get_if<ReportText>(&item);
        if (text != nullptr && text != pageNumber) {
            EXPECT_LE(text->box.bottom(), pageNumber->box.top) << text->text;
        }
    }
}

TEST(MiniCatalogTest, LongDetailsWrapUnderTheDogsNameWithinTheMargin)
{
    const std::string breed =
        "Nova Scotia Duck Tolling Retriever crossed with a very long named breed of the north";
    std::vector<ReportRow> rows = {catalogRow("01", "101", "Agility", breed),
                                   catalogRow("01", "102")};
    const DrawnResult result = miniCatalogDocument(rows, twoDayShow());
    const ReportPage& page = result.document.pages.at(0);
    const ReportText* name = findText(page, "Dog 101");
    ASSERT_NE(name, nullptr);
    std::vector<const ReportText*> details;
    // The details are the 8-point texts from dog 101's line down to dog 102's line.
    for (const ReportItem& item : page.items)
        if (const auto* text = std::get_if<ReportText>(&item))
            if (text->font == arialFont(8) && text->box.top >= name->box.top &&
                text->box.top < findText(page, "102")->box.top)
                details.push_back(text);
    ASSERT_GE(details.size(), 2u);
    std::string joined;
    for (const ReportText* text : details) {
        // The room runs from the text's left edge to 12.7 mm short of the letter page's width,
        // counted by xWidthsIn in 8-point Arial with half a character of slack; each wrapped piece
        // must fit in it.
        const double fits = xWidthsIn(kLetterWidthMm - 12.7 - text->box.left, arialFont(8)) + 0.5;
        EXPECT_LE(static_cast<double>(text->text.size()), fits) << text->text;
        joined += (joined.empty() ? "" : " ") + text->text;
    }
    // Continuation lines start under the name, a line each, and nothing is lost but the blank
    // at the break.
    EXPECT_NEAR(details[1]->box.left, name->box.left, 1e-9);
    EXPECT_GT(details[1]->box.top, name->box.top);
    EXPECT_NE(joined.find("very long named breed of the north [Ht=18.5]  Owner:  Pat Adams"),
              std::string::npos);
}

TEST(MiniCatalogTest, NoRowsGiveTheNoticeAndAStopLeavesNoPages)
{
    // No rows give no pages and a notice instead.
    const DrawnResult empty = miniCatalogDocument({}, twoDayShow());
    EXPECT_TRUE(empty.document.pages.empty());
    EXPECT_FALSE(empty.document.notice.empty());

    // Five rows; the callback is asked while the document is built and stops it on the third ask,
    // after which it is not asked again and no partial pages are kept.
    std::vector<ReportRow> rows(5, catalogRow("01", "101"));
    int asked = 0;
    const DrawnResult stopped =
        miniCatalogDocument(rows, twoDayShow(), [&] { return ++asked == 3; });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(stopped.document.pages.empty());
}

TEST(TextWidthsTest, WrapBreaksAtTheLastBreakCharacterWithinTheLine)
{
    struct Case {
        const char* text;
        int first;
        int other;
        std::vector<std::string> lines;
    };
    // first is the width of the first line and other the width of the rest. Smith-Jones, Ann at 8
    // breaks after the hyphen and keeps it, and the rest fits in 20. A word with no break
    // character is cut every 5 characters, and empty text gives one empty line.
    const Case cases[] = {
        {"short", 10, 10, {"short"}},
        {"one two three four", 9, 9, {"one two", "three", "four"}},
        {"Smith-Jones, Ann", 8, 20, {"Smith-", "Jones, Ann"}},
        {"abcdefghijkl", 5, 5, {"abcde", "fghij", "kl"}},
        {"", 5, 5, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wrapByCharacters(c.text, c.first, c.other), c.lines);
    }
    // A tab, a carriage return and a newline each become one blank; markup is left as it is.
    EXPECT_EQ(drawableText("a\tb\r\nc<b>"), "a b  c<b>");
    // An x in 10-point Arial is half the point size wide: 5 points, about 1.764 mm.
    EXPECT_NEAR(textWidthMm("x", arialFont(10)), 0.5 * 10 * 25.4 / 72, 1e-9);
}

// Show 38: two days, agility on day 1 trial 1 and day 2 trial 2.
class MiniCatalogTableTest : public testing::BookFixture {
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        // The club name stored here is the one printed at the top of each page.
        ProgramSettings(root).setClubName("Prairie Dog Club");
    }
};

TEST_F(MiniCatalogTableTest, ThePrintStepOrdersByClassAndArmbandAndSkipsDeletedEntries)
{
    // This entry prints as armband 12 in Utility A, on day 1 trial 1 and day 2 trial 2.
    addEntries(1, 12, {{"d1t1ua", "T"}, {"d2t2ua", "T"}, {"first", "Ann"}, {"last", "Lee"}});
    // Armband 5 is in both classes, so it is listed under each, with CH before its dog's name.
    addEntries(1, 5, {{"d1t1ua", "T"}, {"d1t1a1a", "T"}, {"ht_div", "1"}, {"titles", "CH"}});
    addEntries(1, 7, {{"d1t1a1a", "T"}, {"ht_div", "1"}});
    // Deletes the last record added, armband 7, which the catalog must leave out.
    dmod->TzDbf1.Go(dmod->TzDbf1.RecordCount());
    dmod->TzDbf1.DeleteRec();
    // A tab in a name draws as a blank: a drawn line holds one line of text.
    addEntries(1, 8, {{"d1t1a1a", "T"}, {"ht_div", "1"}, {"first", "Al\tB"}, {"last", "<i>Lo"}});
    dmod->openRunOrder(38);
    dmod->RunOrder.SetOrderToTag("RUNKEY");
    Notes notes;
    const DrawnResult result = printMiniCatalog(*dmod, notes);
    ASSERT_EQ(result.document.pages.size(), 1u);
    const std::vector<std::string> lines = drawnLines(result.document.pages[0]);
    // Header 2, legend 2, two headings, four dog lines and the page number.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "Prairie Dog Club");
    EXPECT_EQ(lines[1], "Exhibitor Catalog for:  March 7, 2026 - March 8, 2026");
    // Show 38 holds agility on day 1 trial 1 and day 2 trial 2, which gives the two-line legend.
    EXPECT_EQ(lines[2], "Sat   | Sun");
    EXPECT_EQ(lines[3], "T1-T2 | T1-T2");
    EXPECT_EQ(lines[4], "Agility I-A Div 1 Class");
    EXPECT_EQ(lines[5].substr(0, 24), "* _| _ _  | 5 | CH Dog 5");
    EXPECT_EQ(lines[6], "* _| _ _  | 8 | Dog 8 |   [ R8 ].     Breed 8  Owner:  Al B <i>Lo");
    EXPECT_EQ(lines[7], "Utility A  Class");
    // Armbands order as text: "12" before "5".
    EXPECT_EQ(lines[8], "* _| _ *  | 12 | Dog 12 |   [ R12 ].     Breed 12  Owner:  Ann Lee");
    EXPECT_EQ(lines[9].substr(0, 24), "* _| _ _  | 5 | CH Dog 5");
    // The print step leaves the mini catalog on SRTKEYARM and switches the run order from RUNKEY
    // to CATKEY.
    EXPECT_EQ(dmod->MinCat.CurrentTag(), "SRTKEYARM");
    EXPECT_EQ(dmod->RunOrder.CurrentTag(), "CATKEY");
}

}  // namespace
}  // namespace vardel
