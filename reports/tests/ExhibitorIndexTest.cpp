/*
 * Exercises the exhibitor index at three levels: grouping entry rows into owners, building one
 * owner's line text from the options, and laying out pages of name and text lines. The layout
 * checks cover headers, letter separation, page breaks and wrapping. Pure functions take rows
 * built in memory, and drawn pages are read back with drawnLines, which merges texts sharing a top
 * into one line. The fixture-based tests print from the entry and owner tables through
 * printExhibitorIndex. They check the drawn lines, the note for owners missing from the owner
 * table, and that the tables' order tags and owner record position are the same after the call.
 */
#include "ExhibitorIndex.h"

#include "BookFixture.h"
#include "DrawnLines.h"
#include "ProgramSettings.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

using testing::drawnLines;

// Only the four fields the owner grouping reads are set: armband, owner id and the two name parts.
ReportRow entry(const char* arm, const char* ownerId, const char* last, const char* first)
{
    return ReportRow::of({{"arm", arm}, {"owner_id", ownerId}, {"last", last}, {"first", first}});
}

TEST(ExhibitorIndexTest, ConsecutiveEntriesOfAnOwnerMakeOneOwnerWithTheArmbands)
{
    // The first three entries share an id and sit next to each other, so they merge into one owner
    // with three armbands. The next entry has the same last name but another id, so it stays
    // separate.
    const std::vector<ExhibitorOwner> owners = exhibitorOwners({
        entry("12", "00007", "Lee", "Ann"),
        entry("13", "00007", "Lee", "Ann"),
        entry("14", "00007", "Lee", "Ann"),
        entry("20", "00008", "Lee", "Bob"),
        entry("5", "00001", "Moss", "Cy"),
        // Without an owner id, each name is an owner of its own.
        entry("40", "     ", "Nash", "Di"),
        entry("41", "     ", "Nash", "Di"),
        entry("42", "     ", "Nye", "Ed"),
    });
    // Expected order follows the input: id 00007, 00008, 00001, then the blank-id name with two
    // entries and the one with one. Armbands keep input order and follow "Entries:" and two
    // spaces, separated by ", ".
    ASSERT_EQ(owners.size(), 5u);
    EXPECT_EQ(owners[0].name, "Lee, Ann");
    EXPECT_EQ(exhibitorEntriesText(owners[0].armbands), "Entries:  12, 13, 14");
    EXPECT_EQ(exhibitorEntriesText(owners[1].armbands), "Entries:  20");
    EXPECT_EQ(owners[2].ownerId, "00001");
    EXPECT_EQ(exhibitorEntriesText(owners[3].armbands), "Entries:  40, 41");
    EXPECT_EQ(owners[4].name, "Nye, Ed");
}

TEST(ExhibitorIndexTest, TheLineTextFollowsTheChosenOptions)
{
    const ExhibitorOwner owner{"00007", "Lee, Ann", {"12", "13", "14"}};
    const OwnerAddress address{true, "12 Elm St", "Ames", "IA", "50010", "515-555-0101"};
    struct Case {
        const char* name;
        bool found;
        bool armbands;
        bool phones;
        std::string text;
    };
    // The address part is street, three spaces, city, ", ", state, two spaces, zip. The phone adds
    // two spaces before itself, and armbands add five spaces plus the entries text. An owner not
    // found drops the whole address and phone part, so only the armband part with its five leading
    // spaces is left. With armbands off as well, the line is empty even though phones are on.
    const Case cases[] = {
        {"address only", true, false, false, "12 Elm St   Ames, IA  50010"},
        {"with phone", true, false, true, "12 Elm St   Ames, IA  50010  515-555-0101"},
        {"with both", true, true, true,
         "12 Elm St   Ames, IA  50010  515-555-0101     Entries:  12, 13, 14"},
        {"not in the owner table", false, true, true, "     Entries:  12, 13, 14"},
        {"not in the owner table, no armbands", false, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy per case, so setting found in one case never leaks into the next.
        OwnerAddress a = address;
        a.found = c.found;
        ExhibitorIndexOptions options;
        options.armbands = c.armbands;
        options.phones = c.phones;
        EXPECT_EQ(exhibitorLineText(owner, a, options), c.text);
    }
}

// Two names under A and one under B give exactly one change of letter for the separation cases to
// mark.
const std::vector<ExhibitorLine> kThreeOwners = {
    {"Abel, Ann", "1 Oak St"}, {"Adams, Bo", "2 Oak St"}, {"Baker, Cy", "3 Oak St"}};

TEST(ExhibitorIndexTest, HeaderSeparationAndNamesAsChosen)
{
    struct Case {
        const char* name;
        ExhibitorIndexOptions options;
        std::vector<std::string> lines;
    };
    // The defaults, as the first case shows, mean letter headings with no club, no date and no
    // capitals. The everything options turn all three on and swap letters for blank lines. The
    // none options keep the defaults but drop separation.
    ExhibitorIndexOptions plain;
    ExhibitorIndexOptions everything;
    everything.clubName = everything.showDate = everything.capitals = true;
    everything.separation = LetterSeparation::blankLine;
    ExhibitorIndexOptions none = plain;
    none.separation = LetterSeparation::none;
    // A blank-line separator draws no text, and drawnLines skips blank texts, so the blank-line
    // case differs from none in the line list only through the club, date and capitals. Capitals
    // change the name text but not the address text beside it.
    const Case cases[] = {
        {"defaults: letters, no club nor date",
         plain,
         {"Exhibitors Index", "-- A --", "Abel, Ann | 1 Oak St", "Adams, Bo | 2 Oak St", "-- B --",
          "Baker, Cy | 3 Oak St", "Page 1"}},
        {"club, date, capitals, blank lines",
         everything,
         {"Prairie Dog Club", "March 7, 2026  &  March 8, 2026", "Exhibitors Index",
          "ABEL, ANN | 1 Oak St", "ADAMS, BO | 2 Oak St", "BAKER, CY | 3 Oak St", "Page 1"}},
        {"no separation",
         none,
         {"Exhibitors Index", "Abel, Ann | 1 Oak St", "Adams, Bo | 2 Oak St",
          "Baker, Cy | 3 Oak St", "Page 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawnResult result = exhibitorIndexDocument(
            kThreeOwners, "Prairie Dog Club", "March 7, 2026  &  March 8, 2026", c.options);
        ASSERT_EQ(result.document.pages.size(), 1u);
        EXPECT_EQ(drawnLines(result.document.pages[0]), c.lines);
    }
    // A blank line stands where the letter would: Baker is one line lower than without.
    const auto top = [](const ExhibitorIndexOptions& options, const char* text) {
        // The layout is drawn again with neutral club and date texts, and the top of the named
        // text is returned. This lets the gap be compared without a fixed line height.
        const DrawnResult result = exhibitorIndexDocument(kThreeOwners, "Club", "Dates", options);
        return findText(result.document.pages[0], text)->box.top;
    };
    ExhibitorIndexOptions blank = plain;
    blank.separation = LetterSeparation::blankLine;
    // The gap with no separation is one line step, so the check holds whatever the step is. The
    // 1e-9 tolerance allows only rounding.
    EXPECT_NEAR(top(blank, "Baker, Cy") - top(blank, "Adams, Bo"),
                2 * (top(none, "Baker, Cy") - top(none, "Adams, Bo")), 1e-9);
    // Bold applies to the name text alone; the address text on the same line stays regular.
    ExhibitorIndexOptions bold = plain;
    bold.boldNames = true;
    const DrawnResult result = exhibitorIndexDocument(kThreeOwners, "Club", "Dates", bold);
    EXPECT_TRUE(findText(result.document.pages[0], "Abel, Ann")->font.bold);
    EXPECT_FALSE(findText(result.document.pages[0], "1 Oak St")->font.bold);
}

// 119 dots a line at 600 an inch: 55 lines a page less 5. An owner starts a new page when fewer
// than five lines are left; the club and date come again only with "Each Page".
TEST(ExhibitorIndexTest, PagesBreakWithFiveLinesLeftAndRepeatTheClubInfoAsChosen)
{
    // All sixty names start with the same letter, so one letter heading is drawn and the break
    // comes only from the line count.
    std::vector<ExhibitorLine> lines;
    for (int i = 0; i < 60; ++i)
        lines.push_back({"Abel, Dog" + std::to_string(100 + i), "Oak St"});
    for (bool eachPage : {false, true}) {
        SCOPED_TRACE(eachPage ? "each page" : "first page");
        ExhibitorIndexOptions options;
        options.clubName = true;
        options.clubInfoEachPage = eachPage;
        const DrawnResult result = exhibitorIndexDocument(lines, "Prairie Dog Club", "", options);
        ASSERT_EQ(result.document.pages.size(), 2u);
        const std::vector<std::string> first = drawnLines(result.document.pages[0]);
        const std::vector<std::string> second = drawnLines(result.document.pages[1]);
        // Club, title, a blank, the letter, then owners while five lines are left: lines 5 to 46.
        EXPECT_EQ(first.size(), 3u + 42 + 1);
        EXPECT_EQ(first[3], "Abel, Dog100 | Oak St");
        // Page two carries no title and no letter heading. With clubInfoEachPage the club line is
        // the only header added, and the date is empty here. The second page holds the 60 - 42 =
        // 18 remaining owners and the page number.
        EXPECT_EQ(second.front(), eachPage ? "Prairie Dog Club" : "Abel, Dog142 | Oak St");
        EXPECT_EQ(second.size(), (eachPage ? 1u : 0u) + 18 + 1);
        EXPECT_EQ(second.back(), "Page 2");
    }
}

TEST(ExhibitorIndexTest, ALongLineWrapsHalfAnInchInFromTheLeftEdge)
{
    // With forty armbands, 100 to 139, the text is far wider than one line and must wrap.
    std::string text = "12 Elm St   Ames, IA  50010  515-555-0101     Entries:  ";
    for (int i = 100; i < 140; ++i)
        text += (i == 100 ? "" : ", ") + std::to_string(i);
    const DrawnResult result =
        exhibitorIndexDocument({{"Lee, Ann", text}}, "Club", "Dates", ExhibitorIndexOptions{});
    const std::vector<std::string> lines = drawnLines(result.document.pages.at(0));
    ASSERT_GE(lines.size(), 5u);  // title, letter, name and text, continuation(s), page
    // The name and the start of the text share the first line, so the wrap begins only after text
    // is placed beside the name.
    EXPECT_EQ(lines[2].substr(0, 22), "Lee, Ann | 12 Elm St  ");
    const ReportPage& page = result.document.pages[0];
    const ReportText* continued = findText(page, lines[3]);
    ASSERT_NE(continued, nullptr);
    // Positions are in millimetres, 25.4 to the inch; the continuation starts half an inch to the
    // right of the 1.5-inch mark.
    EXPECT_NEAR(continued->box.left, 1.5 * 25.4 + 25.4 / 2, 1e-9);
    // The line before the page number ends in the last armband, so the wrapped pieces carry the
    // whole text.
    EXPECT_EQ(lines[lines.size() - 2].substr(lines[lines.size() - 2].size() - 3), "139");
}

// Show 38, two days from Saturday 03/07/2026; owners 00001 and 00002 in the owner table.
class ExhibitorIndexTableTest : public testing::BookFixture {
protected:
    // The club name goes into the program settings, where the print reads it, and two owners go
    // into the owner table.
    void SetUp() override
    {
        BookFixture::SetUp();
        ProgramSettings(root).setClubName("Prairie Dog Club");
        appendRow(dmod->Owners, {{"owner_id", "00001"},
                                 {"first", "Ann"},
                                 {"last", "Lee"},
                                 {"address", "12 Elm St"},
                                 {"city", "Ames"},
                                 {"state", "IA"},
                                 {"zip", "50010"},
                                 {"phone", "515-555-0101"}});
        // This owner is found but has no address fields, so its line keeps the separators around
        // empty values, as the expected "   ," shows.
        appendRow(dmod->Owners, {{"owner_id", "00002"}, {"first", "Bo"}, {"last", "Abel"}});
    }
    void addEntry(const char* arm, const char* ownerId, const char* last, const char* first)
    {
        appendRow(dmod->TzDbf1,
                  {{"arm", arm}, {"owner_id", ownerId}, {"last", last}, {"first", first}});
    }
};

TEST_F(ExhibitorIndexTableTest, OwnersPrintByNameAndThoseMissingAreNotedAndPrintedBare)
{
    // Entries are added out of armband order; the expected line lists the armbands in record order
    // within the name, not sorted.
    addEntry("14", "00001", "Lee", "Ann");
    addEntry("30", "00009", "Zorn", "Al");
    addEntry("12", "00001", "Lee", "Ann");
    addEntry("21", "00002", "Abel", "Bo");
    addEntry("13", "00001", "Lee", "Ann");
    // The record that is current after this append is deleted, and the expected lines show no
    // armband 99, so deleted entries are skipped.
    dmod->TzDbf1.Go(2);
    addEntry("99", "00002", "Abel", "Bo");
    dmod->TzDbf1.DeleteRec();
    // The owner table is left on its NAME tag at record 2, a position the print must give back, as
    // the last checks show.
    dmod->Owners.SetOrderToTag("NAME");
    dmod->Owners.Go(2);

    ExhibitorIndexOptions options;
    options.armbands = options.phones = options.showDate = true;
    // No separation, so no letter headings; the club name stays off while the date is shown.
    options.separation = LetterSeparation::none;
    Notes notes;
    const DrawnResult result = printExhibitorIndex(*dmod, options, notes);
    ASSERT_EQ(result.document.pages.size(), 1u);
    // Lee's armbands in the order of the name index (by record number within a name).
    EXPECT_EQ(drawnLines(result.document.pages[0]),
              (std::vector<std::string>{
                  "March 7, 2026  &  March 8, 2026",
                  "Exhibitors Index",
                  "Abel, Bo |    ,          Entries:  21",
                  "Lee, Ann | 12 Elm St   Ames, IA  50010  515-555-0101     Entries:  14, 12, 13",
                  "Zorn, Al |      Entries:  30",
                  "Page 1",
              }));
    // Only the owner id missing from the owner table is named in the note; the owner found without
    // an address gets no note.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].text, "These owners are not in the Owners database;and are listed "
                             "without an address:;;Zorn, Al (owner id 00009)");
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "NAME");
    EXPECT_EQ(dmod->Owners.CurrentTag(), "NAME");
    EXPECT_EQ(dmod->Owners.RecNo(), 2u);
}

TEST_F(ExhibitorIndexTableTest, AShowWithoutEntriesGivesTheNoticeAndAStopLeavesNoPages)
{
    Notes notes;
    // With no entries the print draws no pages and sets a notice instead of adding to the notes.
    const DrawnResult empty = printExhibitorIndex(*dmod, ExhibitorIndexOptions{}, notes);
    EXPECT_TRUE(empty.document.pages.empty());
    EXPECT_FALSE(empty.document.notice.empty());
    EXPECT_TRUE(notes.empty());

    addEntry("12", "00001", "Lee", "Ann");
    // A stop callback that always answers true yields stopped and no pages even when there are
    // entries to print.
    const DrawnResult stopped =
        printExhibitorIndex(*dmod, ExhibitorIndexOptions{}, notes, [] { return true; });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_TRUE(stopped.document.pages.empty());
}

TEST_F(ExhibitorIndexTableTest, OneDayShowDatesReadWeekdayDashDate)
{
    // Setting the first show date's day count to 1 switches the dates text from the two-date form
    // to the weekday, a dash and the date.
    dmod->ShowDates.First();
    dmod->ShowDates.Edit();
    dmod->ShowDates.PutFieldInteger("num_days", 1);
    dmod->ShowDates.Post();
    EXPECT_EQ(exhibitorDatesText(*dmod), "Saturday  -  March 7, 2026");
}

}  // namespace
}  // namespace vardel
