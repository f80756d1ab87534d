/*
 * Checks the check-in lists. The check-in table is filled from the entries, then the one-day list
 * by owner is printed for chosen trials, with trial marks and no-data notices. The last checks
 * cover page breaks that keep each owner's lines together, the multi-day lists by class and by
 * owner, and the show's date texts. The fixture names the club and opens the work tables. It adds
 * dogs with their class flags and reads back table rows and printed lines.
 */
#include "CheckInLists.h"
#include "CheckInLayout.h"

#include "BookFixture.h"
#include "DbfDate.h"
#include "ProgramSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace vardel {
namespace {

// Show 38 (Saturday 03/07/2026 and Sunday) with the club named and the entries each test adds.
class CheckInListsTest : public testing::BookFixture {
protected:
    void SetUp() override
    {
        // The work tables, among them CheckDB, are opened after the show is set up by the base
        // fixture.
        BookFixture::SetUp();
        ProgramSettings(root).setClubName("Prairie Dog Club");
        dmod->openWorkTables();
    }

    // Returns the new entry's record number. Every dog gets height 18.5, division 1 and first name
    // Pat unless its class fields say otherwise.
    uint32_t addDog(const char* arm, const char* last, const char* ownerId, const Row& classes)
    {
        // The classes' fields come last, so they may also change the height division.
        Row row = {{"arm", arm},
                   {"reg", std::string("R") + arm},
                   {"dog", std::string("Dog ") + arm},
                   {"first", "Pat"},
                   {"last", last},
                   {"owner_id", ownerId},
                   {"ht", "18.5"},
                   {"ht_div", "1"}};
        row.insert(row.end(), classes.begin(), classes.end());
        return appendRow(dmod->TzDbf1, row);
    }

    // The check-in table's rows in its order and restriction, the fields joined by "|".
    std::vector<std::string> checkInRows(std::initializer_list<const char*> fields)
    {
        // readReportRows reads the table under its current order and filter, so the expected list
        // depends on both.
        std::vector<std::string> texts;
        for (const ReportRow& row : readReportRows(dmod->CheckDB)) {
            std::string text;
            for (const char* field : fields)
                text += (text.empty() ? "" : "|") + row.trimmed(field);
            texts.push_back(text);
        }
        return texts;
    }

    // Per page, the printed lines as "owner|dog|class|marks" for the day's list.
    static std::vector<std::vector<std::string>> dayLines(const ReportDocument& document)
    {
        std::vector<std::vector<std::string>> pages;
        for (const ReportPage& page : document.pages) {
            const std::vector<std::string> texts = pageTexts(page);
            std::vector<std::string> lines;
            // Header: club, title, seven headings; then seven texts a line.
            for (std::size_t i = 9; i + 6 < texts.size(); i += 7)
                lines.push_back(texts[i] + "|" + texts[i + 2] + "|" + texts[i + 5] + "|" +
                                texts[i + 6]);
            pages.push_back(lines);
        }
        return pages;
    }

    Notes notes;
};

TEST_F(CheckInListsTest, TheCheckInTableHasARowPerEntryClassAndDay)
{
    // The stale "OLD" row and the day 2 filter are set up beforehand; the expected result has no
    // OLD row and does show day 1 rows.
    appendRow(dmod->CheckDB, {{"day", "1"}, {"reg", "OLD"}});
    dmod->CheckDB.SetFilterTo("day = \"2\"");
    // Day 1 trial 1 only; both trials of day 1; day 2 only; one class on both days.
    addDog("101", "Adams", "00001", {{"d1t1a1a", "T"}, {"titles", "CH"}});
    addDog("102", "Baker", "00002", {{"d1t1ua", "T"}, {"d1t2ua", "T"}});
    addDog("103", "Clark", "00003", {{"d2t1a2b", "T"}, {"ht_div", "2"}});
    addDog("104", "Dunn", "00004", {{"d1t2r3a", "T"}, {"d2t2r3a", "T"}, {"d2t1fo", "T"}});
    // Weight pull and deleted entries are left out.
    addDog("105", "Evans", "00005", {{"d1wtpull", "T"}});
    dmod->TzDbf1.Go(addDog("106", "Ford", "00006", {{"d1t1a1a", "T"}}));
    dmod->TzDbf1.DeleteRec();

    fillCheckInTable(*dmod, notes);

    dmod->CheckDB.SetOrderToTag("");
    // There is one row per entry, class and day, and t1 and t2 mark the trials of that day. Dog
    // 102's Utility A on both trials of day 1 is one row with T|T, while dog 104's Rally 3-A on
    // two days makes two rows. Only agility rows carry a division, which also ends their db_key,
    // as in A2B2 for division 2. Titles go in front of the dog's name.
    EXPECT_EQ(checkInRows({"day", "t1", "t2", "armband", "section", "db_key", "class", "div",
                           "srtkey", "dogfull", "owner_id", "ht"}),
              (std::vector<std::string>{
                  "1|T|F|101|Agility|A1A1|Agility I-A|Div 1|01|CH Dog 101|00001|18.5",
                  "1|T|T|102|Obedience|UA|Utility A||21|Dog 102|00002|18.5",
                  "2|T|F|103|Agility|A2B2|Agility II-B|Div 2|11|Dog 103|00003|18.5",
                  "1|F|T|104|Rally|R3A|Rally 3-A||30|Dog 104|00004|18.5",
                  "2|F|T|104|Rally|R3A|Rally 3-A||30|Dog 104|00004|18.5",
                  "2|T|F|104|FamObed|FO|Family Obed||32|Dog 104|00004|18.5"}));
    EXPECT_TRUE(notes.empty());
}

TEST_F(CheckInListsTest, TheDaysListPrintsTheChosenTrialsByOwnerWithTheirMarks)
{
    // Dog 104 is entered only on day 2, so it never appears in the day 1 lists.
    addDog("103", "Baker", "00002", {{"d1t1a1a", "T"}, {"d1t2a1a", "T"}, {"d1t2ua", "T"}});
    addDog("101", "Adams", "00001", {{"d1t1a1a", "T"}});
    addDog("102", "Baker", "00002", {{"d1t2nb", "T"}, {"d1t1a2a", "T"}});
    addDog("104", "Cole", "00003", {{"d2t1a2b", "T"}});

    struct Case {
        const char* name;
        CheckInTrials trials;
        const char* title;
        std::vector<std::string> lines;
    };
    const std::string day = "Saturday  03/07/2026";
    // Lines go by owner and then by dog. A dog in both trials of one class gets one line marked
    // "T1   T2", and a mark for trial 2 alone is indented five blanks so that it stays in the T2
    // column.
    for (const Case& c : {
             Case{"both trials",
                  {true, true},
                  "Check-In List By Owners (All Classes - Trials #1 & #2) for ",
                  {"Adams, Pat|Dog 101|Agility I-A Div 1|T1",
                   "Baker, Pat|Dog 102|Agility II-A Div 1|T1",
                   "Baker, Pat|Dog 102|Novice B |     T2",
                   "Baker, Pat|Dog 103|Agility I-A Div 1|T1   T2",
                   "Baker, Pat|Dog 103|Utility A |     T2"}},
             Case{"trial 1 only",
                  {true, false},
                  "Check-In List By Owners (All Classes - Trials #1 Only) for ",
                  {"Adams, Pat|Dog 101|Agility I-A Div 1|T1",
                   "Baker, Pat|Dog 102|Agility II-A Div 1|T1",
                   "Baker, Pat|Dog 103|Agility I-A Div 1|T1"}},
             Case{"trial 2 only",
                  {false, true},
                  "Check-In List By Owners (All Classes - Trials #2 Only) for ",
                  {"Baker, Pat|Dog 102|Novice B |     T2",
                   "Baker, Pat|Dog 103|Agility I-A Div 1|     T2",
                   "Baker, Pat|Dog 103|Utility A |     T2"}},
             Case{"neither box reads as trial 2",
                  {false, false},
                  "Check-In List By Owners (All Classes - Trials #2 Only) for ",
                  {"Baker, Pat|Dog 102|Novice B |     T2",
                   "Baker, Pat|Dog 103|Agility I-A Div 1|     T2",
                   "Baker, Pat|Dog 103|Utility A |     T2"}},
         }) {
        SCOPED_TRACE(c.name);
        const ReportDocument document = printCheckInByDay(*dmod, 1, day, c.trials, notes);
        EXPECT_EQ(document.orientation, PageOrientation::landscape);
        ASSERT_EQ(document.pages.size(), 1u);
        const std::vector<std::string> texts = pageTexts(document.pages[0]);
        ASSERT_GE(texts.size(), 9u);
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 9),
                  (std::vector<std::string>{"Prairie Dog Club", c.title + day, "Owner Name",
                                            "QRB #", "Dog's Full Name", "Height", "Armband #",
                                            "Class Name & Div", "Trial #"}));
        EXPECT_EQ(dayLines(document)[0], c.lines);
    }
}

TEST_F(CheckInListsTest, TrialMarks)
{
    struct Case {
        CheckInTrials trials;
        bool t1, t2;
        const char* marks;
    };
    // With both trials chosen, the marks show the trials the dog is in. When trial 1 alone is
    // chosen, a dog in trial 1 gets "T1", even if it is also in trial 2, and a dog only in trial 2
    // gets two blanks. When trial 2 alone is chosen, a dog only in trial 1 gets an empty string.
    for (const Case& c :
         {Case{{true, true}, true, true, "T1   T2"}, Case{{true, true}, true, false, "T1"},
          Case{{true, true}, false, true, "     T2"}, Case{{true, false}, true, true, "T1"},
          Case{{true, false}, false, true, "  "}, Case{{false, true}, false, true, "     T2"},
          Case{{false, true}, true, false, ""}})
        EXPECT_EQ(checkInTrialMarks(c.trials, c.t1, c.t2), c.marks)
            << c.trials.trial1 << c.trials.trial2 << c.t1 << c.t2;
}

TEST_F(CheckInListsTest, ADayWithoutClassesInTheTrialsGivesTheNoDataNotice)
{
    addDog("101", "Adams", "00001", {{"d1t1a1a", "T"}});
    // The only dog is in day 1 trial 1, and only trial 2 is asked for, so nothing prints. Day 2
    // has no entries at all and also gives no pages.
    const ReportDocument document =
        printCheckInByDay(*dmod, 1, "Saturday  03/07/2026", {false, true}, notes);
    EXPECT_TRUE(document.pages.empty());
    EXPECT_EQ(document.notice, "There is no data to print.");
    EXPECT_TRUE(printCheckInByDay(*dmod, 2, "", {true, true}, notes).pages.empty());
}

// Owners of 1 to 6 dogs, enough for several pages: no owner's lines are split across pages.
TEST_F(CheckInListsTest, AnOwnersLinesAreNeverSplitAcrossPages)
{
    std::vector<ReportRow> rows;
    std::map<std::string, int> linesOfOwner;
    // owner % 6 + 1 gives each run of six owners 1 to 6 dogs, 21 rows per six owners and 210 rows
    // for the 60 owners.
    for (int owner = 0; owner < 60; ++owner) {
        const std::string id = std::to_string(10000 + owner);
        const int dogs = owner % 6 + 1;
        linesOfOwner["Owner" + id + ", Pat"] = dogs;
        for (int dog = 0; dog < dogs; ++dog)
            rows.push_back(ReportRow::of({{"owner_id", id},
                                          {"last", "Owner" + id},
                                          {"first", "Pat"},
                                          {"reg", "R"},
                                          {"dogfull", "Dog"},
                                          {"ht", "18"},
                                          {"armband", std::to_string(100 + dog)},
                                          {"class", "Novice B"},
                                          {"div", ""},
                                          {"t1", "T"},
                                          {"t2", "F"},
                                          {"d1t1", "T"},
                                          {"d1t2", "F"},
                                          {"d2t1", "F"},
                                          {"d2t2", "T"},
                                          {"db_key", "NB"}}));
    }
    // Every owner name starts with "Owner1", from "Owner10000" to "Owner10059", and each line
    // prints it once. So a count per page is that owner's number of lines on the page.
    auto ownersByPage = [](const ReportDocument& document) {
        std::vector<std::map<std::string, int>> pages;
        for (const ReportPage& page : document.pages) {
            std::map<std::string, int> counts;
            for (const std::string& text : pageTexts(page))
                if (text.starts_with("Owner1"))
                    ++counts[text];
            pages.push_back(counts);
        }
        return pages;
    };
    for (const ReportDocument& document :
         {checkInByDayDocument(rows, "Club", "Saturday  03/07/2026", {true, true}),
          multiDayCheckInDocument(MultiDayList::byOwner, rows, "Club", "March 7, 2026")}) {
        const auto pages = ownersByPage(document);
        ASSERT_GE(pages.size(), 3u);
        std::set<std::string> seen;
        int lines = 0;
        // Each owner must appear on a single page with all its lines, and the lines over all pages
        // must add up to the 210 rows.
        for (std::size_t p = 0; p < pages.size(); ++p) {
            for (const auto& [owner, count] : pages[p]) {
                EXPECT_EQ(count, linesOfOwner[owner]) << owner << " on page " << p + 1;
                EXPECT_TRUE(seen.insert(owner).second) << owner << " again on page " << p + 1;
                lines += count;
            }
        }
        EXPECT_EQ(lines, static_cast<int>(rows.size()));
        // Pages are filled: the first page holds several owners.
        EXPECT_GT(pages[0].size(), 5u);
    }
}

TEST_F(CheckInListsTest, TheMultiDayListByClassGroupsTheShowsDogsPerClass)
{
    addDog("102", "Young", "00002", {{"d1t1a1a", "T"}, {"d2t2a1a", "T"}, {"titles", "CH"}});
    addDog("101", "Adams", "00001", {{"d1t2a1a", "T"}, {"d2t1ua", "T"}});
    addDog("103", "Baker", "00003", {{"d1t1a1a", "T"}, {"ht_div", "2"}});
    addDog("104", "Cole", "00004", {{"d1t1ua", "T"}, {"d1t2ua", "T"}, {"d2t1ua", "T"}});

    const ReportDocument document = printMultiDayCheckIn(*dmod, MultiDayList::byClass, notes);

    EXPECT_EQ(document.orientation, PageOrientation::portrait);
    ASSERT_EQ(document.pages.size(), 1u);
    const std::vector<std::string> texts = pageTexts(document.pages[0]);
    // Classes come in sort code order, each under its "… Class" heading, and the dogs follow in
    // owner order within each class. The marks read day 1 T1, T2, then day 2 T1, T2 with "x" or
    // "-": Young's d1t1 and d2t2 give "x -   - x ".
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  "Prairie Dog Club", "Check-In List By Class for March 7, 2026 - March 8, 2026",
                  "Owner's Name", "QRB #", "Dog's Name", "Height", "Armband #", "Day1  Day2",
                  "T1 T2  T1 T2",
                  // Classes by sort code, dogs by owner within.
                  "Agility I-A Div 1 Class", "Adams, Pat", "R101", "Dog 101", "18.5", "101",
                  "- x   - - ", "Young, Pat", "R102", "CH Dog 102", "18.5", "102", "x -   - x ",
                  "Agility I-A Div 2 Class", "Baker, Pat", "R103", "Dog 103", "18.5", "103",
                  "x -   - - ", "Utility A  Class", "Adams, Pat", "R101", "Dog 101", "18.5", "101",
                  "- -   x - ", "Cole, Pat", "R104", "Dog 104", "18.5", "104", "x x   x - "}));
    // The by-class list reads the mini catalog and leaves it on SKEYLAST.
    EXPECT_EQ(dmod->MinCat.CurrentTag(), "SKEYLAST");
}

TEST_F(CheckInListsTest, TheMultiDayListByOwnerPrintsEachOwnersClasses)
{
    addDog("102", "Young", "00002", {{"d1t1a1a", "T"}, {"d2t2a1a", "T"}});
    addDog("101", "Adams", "00001", {{"d1t2a1a", "T"}, {"d2t1ua", "T"}});
    const ReportDocument document = printMultiDayCheckIn(*dmod, MultiDayList::byOwner, notes);
    EXPECT_EQ(document.orientation, PageOrientation::landscape);
    ASSERT_EQ(document.pages.size(), 1u);
    // The by-owner list prints one line per dog and class and repeats the owner on each line, so
    // Adams appears twice. Its marks have a wider gap between the days than the by-class list.
    EXPECT_EQ(pageTexts(document.pages[0]),
              (std::vector<std::string>{"Prairie Dog Club",
                                        "Check-In List By Owners for March 7, 2026 - March 8, 2026",
                                        "Owner's Name",
                                        "QRB #",
                                        "Dog's Name",
                                        "Height",
                                        "Armband #",
                                        "Class Name & Div",
                                        "Day1    Day2",
                                        "T1 T2   T1 T2",
                                        "Adams, Pat",
                                        "R101",
                                        "Dog 101",
                                        "18.5",
                                        "101",
                                        "Agility I-A Div 1",
                                        "- x     - - ",
                                        "Adams, Pat",
                                        "R101",
                                        "Dog 101",
                                        "18.5",
                                        "101",
                                        "Utility A ",
                                        "- -     x - ",
                                        "Young, Pat",
                                        "R102",
                                        "Dog 102",
                                        "18.5",
                                        "102",
                                        "Agility I-A Div 1",
                                        "x -     - x "}));

    // No entries: the engine's notice.
    dmod->TzDbf1.Zap();
    const ReportDocument empty = printMultiDayCheckIn(*dmod, MultiDayList::byClass, notes);
    EXPECT_TRUE(empty.pages.empty());
    EXPECT_EQ(empty.notice, "There is no data to print.");
}

TEST_F(CheckInListsTest, TheShowsDatesOfTheMultiDayTitles)
{
    // For show 38's two days, the text is a range of long dates from the first day to the last.
    EXPECT_EQ(showDatesText(*dmod), "March 7, 2026 - March 8, 2026");
    dmod->ShowDates.First();
    dmod->ShowDates.Edit();
    dmod->ShowDates.PutFieldInteger("num_days", 1);
    dmod->ShowDates.PutFieldText("show_date", "12/31/2026");
    dmod->ShowDates.Post();
    // With one day, the text is a single long date with its weekday, and an empty date gives an
    // empty text.
    EXPECT_EQ(showDatesText(*dmod), "Thursday December 31, 2026");
    EXPECT_EQ(longDateText(DbfDate()), "");
}

}  // namespace
}  // namespace vardel
