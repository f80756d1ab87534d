/*
 * Tests four listing reports built from show 38's entry table: class counts per day and trial,
 * special notes, amounts paid and the web table. Each test fills the table through the fixture's
 * appendRow and marks some records deleted. It then compares the report's lines with the exact
 * text expected. The amounts test closes the show table and edits its file directly, to plant
 * values that appending a row would not store, then reopens it. The hide-deleted flag and the sort
 * tag are set on the shared table before each report call, and the expected lines depend on them.
 */
#include "ClassCounts.h"
#include "EntryListings.h"
#include "WebTable.h"

#include "BookFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace vardel {
namespace {

// Show 38: agility day 1 trial 1 and day 2 trial 2, obedience both trials of day 1, rally day 1
// trial 1, no family obedience.
class ListingsTest : public testing::BookFixture {
protected:
    // Adds one record to the show's entry table and returns its record number, which deleteEntry
    // and writeAmountBytes take.
    uint32_t addEntry(const Row& fields) { return appendRow(dmod->TzDbf1, fields); }
    // Path of show 38's entry file under the fixture's root; writeAmountBytes opens it directly,
    // so the table must be closed first.
    std::filesystem::path showFile() const { return root / "shows" / "QRB-00038-03-07-2025.dbf"; }
    // Writes four bytes over the `amount` field of a record in the closed show file.
    void writeAmountBytes(uint32_t record, const char* bytes)
    {
        // Opened for reading and writing without truncation, so only the four bytes written
        // change.
        std::fstream file(showFile(), std::ios::in | std::ios::out | std::ios::binary);
        unsigned char header[32];
        file.read(reinterpret_cast<char*>(header), 32);
        // The dBASE header keeps the header length in bytes 8 and 9 and the record length in bytes
        // 10 and 11, low byte first.
        const unsigned headerLength = header[8] | (header[9] << 8);
        const unsigned recordLength = header[10] | (header[11] << 8);
        // Every record starts with the one-byte deletion flag, so field data begins at offset 1.
        unsigned offset = 1;
        // Field descriptors are 32 bytes each after the 32-byte header, with the nul-padded name
        // first and the field length at byte 16; lengths of the fields before AMOUNT are summed
        // into its offset.
        for (unsigned at = 32; at + 32 <= headerLength; at += 32) {
            char field[32];
            file.seekg(at);
            file.read(field, 32);
            if (std::string(field) == "AMOUNT")
                break;
            offset += static_cast<unsigned char>(field[16]);
        }
        // Records count from 1: with a header of H bytes and records of L bytes, record 5 starts
        // at H + 4L.
        file.seekp(headerLength + (record - 1) * recordLength + offset);
        file.write(bytes, 4);
        // An ASSERT inside a helper returns only from this helper, not from the calling test.
        ASSERT_TRUE(file.good());
    }
    void deleteEntry(uint32_t record)
    {
        // Go positions the table on that record, so DeleteRec marks that one.
        dmod->TzDbf1.Go(record);
        dmod->TzDbf1.DeleteRec();
    }
};

TEST_F(ListingsTest, ClassCountsCountEachClassOfTheDayAndTrialAndNameTheDeleted)
{
    addEntry({{"ht_div", "1"}, {"d1t1a1a", "T"}, {"d1t1ua", "T"}, {"d2t2a1a", "T"}});
    addEntry({{"ht_div", "2"}, {"d1t1a1a", "T"}, {"d1t1s", "T"}});
    // Saved without a division: in no division line.
    addEntry({{"ht_div", "0"}, {"d1t1a3", "T"}});
    addEntry({{"ht_div", "3"}, {"d1t1a3", "T"}, {"d1t1r1a", "T"}, {"d1t2ua", "T"}});
    // Deleted right after it is added; its Agility I-A Div 1 and d1t1nc marks must not reach any
    // count.
    deleteEntry(addEntry({{"ht_div", "1"}, {"d1t1a1a", "T"}, {"d1t1nc", "T"}}));
    // Hidden deleted entries are still named.
    dmod->TzDbf1.SetHideDeletedRecs(true);

    // Only day 1 trial 1 counts, so the d2t2 and d1t2 marks are ignored, and the division-0
    // Agility III entry adds to no line and not to the agility total. Totals: agility 1 + 1 + 1 =
    // 3, regular obedience 1, non-regular 1, rally 1, so 6.
    const std::vector<std::string> expected = {"  Section",
                                               "Class Name\tDiv\tNumber of Entries",
                                               "",
                                               "Agility Entries",
                                               "Agility I-A   \tDiv 1\t1",
                                               "Agility I-A   \tDiv 2\t1",
                                               "Agility I-A   \tDiv 3\t0",
                                               "Agility I-B   \tDiv 1\t0",
                                               "Agility I-B   \tDiv 2\t0",
                                               "Agility I-B   \tDiv 3\t0",
                                               "Agility II-A  \tDiv 1\t0",
                                               "Agility II-A  \tDiv 2\t0",
                                               "Agility II-A  \tDiv 3\t0",
                                               "Agility II-B  \tDiv 1\t0",
                                               "Agility II-B  \tDiv 2\t0",
                                               "Agility II-B  \tDiv 3\t0",
                                               "Agility III   \tDiv 1\t0",
                                               "Agility III   \tDiv 2\t0",
                                               "Agility III   \tDiv 3\t1",
                                               "    Total Agility Entries = 3",
                                               "Obedience Entries",
                                               "Utility\tA\t1",
                                               "Utility\tB\t0",
                                               "Open\tA\t0",
                                               "Open\tB\t0",
                                               "Novice\tA\t0",
                                               "Novice\tB\t0",
                                               "Novice\tC\t0",
                                               "    Total Regular Obedience Entries = 1",
                                               "Sub-Novice\t\t1",
                                               "Grad Novice\t\t0",
                                               "Grad Open\t\t0",
                                               "Total Non-Regular Obed Entries = 1",
                                               "Rally Entries",
                                               "Rally 1 - A\t \t1",
                                               "Rally 1 - B\t \t0",
                                               "Rally 2 - A\t \t0",
                                               "Rally 2 - B\t \t0",
                                               "Rally 3 - A\t \t0",
                                               "Rally 3 - B\t \t0",
                                               "    Total Rally Entries = 1",
                                               "",
                                               "Total Entries = 6",
                                               "with 1  deleted entries not in counts"};
    EXPECT_EQ(classCountLines(*dmod, 38, 1, 1), expected);
    // The report must leave the hide-deleted setting as it found it, even though it still counted
    // the hidden deleted record.
    EXPECT_TRUE(dmod->TzDbf1.HideDeletedRecs());
}

TEST_F(ListingsTest, ClassCountsOfOtherTrialsAndOfAShowWithoutEntries)
{
    struct Case {
        int day;
        int trial;
        bool withEntries;
        std::vector<std::string> checked;  // lines that must be there
        std::string last;
    };
    // The one entry has Utility A on day 1 trial 2 and Agility I-A Div 1 on day 2 trial 2, so each
    // trial asked for sees one counted class; the third case reports an empty table.
    const std::vector<Case> cases = {
        {1, 2, true, {"Utility\tA\t1", "    Total Agility Entries = 0"}, "Total Entries = 1"},
        {2, 2, true, {"Agility I-A   \tDiv 1\t1", "Utility\tA\t0"}, "Total Entries = 1"},
        {1,
         1,
         false,
         {"    Total Agility Entries = 0", "    Total Rally Entries = 0"},
         "Total Entries = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.trial));
        // Zap empties the table so no case counts an earlier case's entry.
        dmod->TzDbf1.Zap();
        if (c.withEntries)
            addEntry({{"ht_div", "1"}, {"d1t2ua", "T"}, {"d2t2a1a", "T"}});
        const std::vector<std::string> lines = classCountLines(*dmod, 38, c.day, c.trial);
        for (const std::string& line : c.checked)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
        // With no deleted entries the deleted line is left out, so the total is the last line.
        EXPECT_EQ(lines.back(), c.last);
        // No family obedience is offered, so none is listed.
        EXPECT_EQ(std::find(lines.begin(), lines.end(), "Family Obedience Entries"), lines.end());
    }
}

TEST_F(ListingsTest, SpecialNotesListEntriesWithANoteInTheShownOrder)
{
    // A tab in a note is listed as a blank.
    addEntry({{"first", "Pat"}, {"last", "Young"}, {"arm", "12"}, {"notes", "Needs\ta crate"}});
    // A note of only blanks counts as no note, so Ann Able is not listed.
    addEntry({{"first", "Ann"}, {"last", "Able"}, {"arm", "3"}, {"notes", "  "}});
    // Markup is listed as it stands, and printit T shows as Yes.
    addEntry({{"first", "Bo"},
              {"last", "Bell"},
              {"arm", "7"},
              {"notes", "<b>Late & leaving</b>"},
              {"printit", "T"}});
    // A deleted entry is listed while the table still shows deleted records.
    deleteEntry(addEntry({{"first", "Cy"}, {"last", "Cole"}, {"arm", "9"}, {"notes", "Gone"}}));
    // The listing follows the table's current tag, not record order, which here is Young, Able,
    // Bell, Cole.
    dmod->TzDbf1.SetOrderToTag("NAME");

    const std::vector<std::string> header = {
        "Special Notes in Database", "", "Full Name\tArmband # + Printit\t            Note", ""};
    std::vector<std::string> shown = header;
    // Names are padded to 30 characters and armbands to 5 before the printit mark; a blank line
    // follows every entry line.
    for (const char* line : {"Bo Bell                       \t7    + Yes\t<b>Late & leaving</b>",
                             "Cy Cole                       \t9    + No\tGone",
                             "Pat Young                     \t12   + No\tNeeds a crate"}) {
        shown.push_back(line);
        shown.push_back("");
    }
    EXPECT_EQ(specialNotesLines(dmod->TzDbf1), shown);

    dmod->TzDbf1.SetHideDeletedRecs(true);
    std::vector<std::string> hidden = shown;
    hidden.erase(hidden.begin() + 6, hidden.begin() + 8);
    EXPECT_EQ(specialNotesLines(dmod->TzDbf1), hidden);

    dmod->TzDbf1.Zap();
    // An empty table still gives the four header lines.
    EXPECT_EQ(specialNotesLines(dmod->TzDbf1), header);
}

TEST_F(ListingsTest, AmountsPaidListEveryEntryAndNameTheAmountsThatAreNoNumbers)
{
    addEntry(
        {{"first", "Pat"}, {"last", "Young"}, {"arm", "12"}, {"amount", "25"}, {"check", "T"}});
    addEntry({{"first", "Ann"}, {"last", "Able"}, {"arm", "3"}, {"amount", "1500"}, {"cash", "T"}});
    // No amount and no payment mark: the amount column is five blanks and the last column is
    // empty.
    addEntry({{"first", "Bo"}, {"last", "Bell"}, {"arm", "7"}});
    // Both marks: the check wins.
    addEntry({{"first", "Di"},
              {"last", "Dale"},
              {"arm", "8"},
              {"amount", "-5"},
              {"check", "T"},
              {"cash", "T"}});
    addEntry({{"first", "Ed"}, {"last", "Eck"}, {"arm", "4"}, {"amount", "30"}, {"cash", "T"}});
    // Numeric fields holding text, as another program may leave them.
    dmod->closeShowTable();
    // Record 5 is Ed Eck, whose 30 becomes text that is not a number.
    writeAmountBytes(5, "1x  ");
    // Record 3 is Bo Bell, who had no amount, now given asterisks.
    writeAmountBytes(3, "****");
    dmod->openShowTable(showFile());
    // An empty tag puts the table back in record order, which the expected lines follow.
    dmod->TzDbf1.SetOrderToTag("");

    // An amount prints as a dollar sign and the number right-aligned in four places, so 25 gives $
    // 25. The closing line names the armbands of unreadable amounts in record order: Bo Bell's 7,
    // then Ed Eck's 4, whose Cash mark still shows.
    const std::vector<std::string> expected = {
        "Amounts Paid Listed in Database",
        "",
        "Full Name\tArmband #\tAmount   Check/Cash",
        "",
        "Pat Young                     \t12   \t$  25\tCheck",
        "Ann Able                      \t3    \t$1500\tCash",
        "Bo Bell                       \t7    \t     \t",
        "Di Dale                       \t8    \t$  -5\tCheck",
        "Ed Eck                        \t4    \t     \tCash",
        "",
        "Amounts that are not numbers (left blank): 7, 4"};
    EXPECT_EQ(amountsPaidLines(dmod->TzDbf1), expected);
}

TEST_F(ListingsTest, TheWebTableListsEveryDogAndClassInClassAndOwnerOrderEscaped)
{
    dmod->openMiniCatalog(38);
    // The title, markup characters and quotes in the dog, breed and owner fields check the
    // escaping; the title goes before the dog's name.
    addEntry({{"first", "Pat"},
              {"last", "Young"},
              {"arm", "12"},
              {"dog", "Rex <Jr>"},
              {"titles", "CH"},
              {"breed", "Collie \"Rough\""},
              {"ht", "21"},
              {"ht_div", "2"},
              {"d1t1a1a", "T"},
              {"d2t2a1a", "T"}});
    addEntry({{"first", "Ann"},
              {"last", "Able & Co"},
              {"arm", "3"},
              {"dog", "Zip"},
              {"breed", "Poodle"},
              {"ht_div", "2"},
              {"d1t1a1a", "T"},
              {"d1t2ua", "T"}});
    // A deleted entry gets no row.
    deleteEntry(addEntry({{"last", "Gone"}, {"arm", "5"}, {"d1t1a1a", "T"}}));
    Notes notes;
    const std::vector<std::string> lines = webTableLines(*dmod, notes);
    // Nine lines up to the trial headings and a spacer, three class rows, a spacer and the closing
    // tag.
    ASSERT_EQ(lines.size(), 14U);
    // One column for each day and trial, in D1T1, D1T2, D2T1, D2T2 order.
    EXPECT_EQ(lines[7], "<th>D1T1</th><th>D1T2</th><th>D2T1</th><th>D2T2</th></tr>");
    EXPECT_EQ(lines[8], " ");
    // Agility I-A sorts before Utility A; within a class owners by last name.
    EXPECT_EQ(lines[9], "<tr><td>Able &amp; Co, Ann</td><td>A1A2</td><td>3</td><td>Zip</td>"
                        "<td>Poodle</td><td>&nbsp;</td><td>X</td><td>&nbsp;</td><td>&nbsp;</td>"
                        "<td>&nbsp;</td></tr>");
    // Young's day 2 trial 2 entry in the same class marks D2T2 on this same row, so there is one
    // row per dog and class. A set height is followed by &nbsp;, and an empty one is just &nbsp;.
    EXPECT_EQ(lines[10], "<tr><td>Young, Pat</td><td>A1A2</td><td>12</td><td>CH Rex &lt;Jr&gt;"
                         "</td><td>Collie &quot;Rough&quot;</td><td>21&nbsp;</td><td>X</td>"
                         "<td>&nbsp;</td><td>&nbsp;</td><td>X</td></tr>");
    // Ann Able's Utility A entry sorts after both Agility I-A rows.
    EXPECT_NE(lines[11].find("<td>Able &amp; Co, Ann</td><td>UA  </td>"), std::string::npos);
    EXPECT_EQ(lines[12], " ");
    EXPECT_EQ(lines[13], "</table>");

    // A show without entries still gives a whole table.
    dmod->TzDbf1.Zap();
    // With no rows the table keeps its first nine lines unchanged, plus the spacer and closing
    // tag: 9 + 2 = 11.
    const std::vector<std::string> empty = webTableLines(*dmod, notes);
    ASSERT_EQ(empty.size(), 11U);
    EXPECT_EQ((std::vector<std::string>(empty.begin(), empty.begin() + 9)),
              (std::vector<std::string>(lines.begin(), lines.begin() + 9)));
    EXPECT_EQ(empty[9], " ");
    EXPECT_EQ(empty[10], "</table>");
}

}  // namespace
}  // namespace vardel
