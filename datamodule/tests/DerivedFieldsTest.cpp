/*
 * Tests the functions that derive entry fields from text values: jump sort keys, height division,
 * the height/division check, and the weight pull division and class. It then tests, on an open
 * show's entry table, how class_sort is built and written and how the entry-level wrappers read
 * their inputs from the current row.
 */
#include "DerivedFields.h"
#include "DataModuleFixture.h"

namespace vardel {
namespace {

using testing::DataModuleFixture;

// One jump case: shoulder height and division as text, three flags, and the expected pair of sort
// keys.
struct JumpCase {
    const char* name;
    const char* height;
    const char* division;
    bool deepChest;
    bool veteran;
    bool agility;
    JumpSortKeys keys;
};

TEST(DerivedFieldsTest, JumpSortKeys)
{
    // With the Agility flag, the division and the flags pick both keys: Div 3 plain gives
    // "20","16", veteran "14","20", deep chest "20","20", and division "0" gives "00","00".
    // Without it the second key is "00" and the first follows height bounds: 9.9 gives "08", 10
    // gives "10", 23.9 gives "22", and 24 or more gives "24". Veteran lowers the first key at 10
    // and 13.5, but not above all bounds. Non-numeric height behaves like a height below the first
    // bound, while a negative one keeps "00".
    const JumpCase cases[] = {
        {"Div3VeteranNotDeep", "25", "3", false, true, true, {"14", "20"}},
        {"Div3Plain", "25", "3", false, false, true, {"20", "16"}},
        {"Div3DeepChest", "25", "3", true, false, true, {"20", "20"}},
        {"Div2Plain", "18", "2", false, false, true, {"14", "12"}},
        {"Div2Veteran", "18", "2", false, true, true, {"08", "16"}},
        {"Div1DeepChest", "10", "1", true, false, true, {"08", "12"}},
        {"Div1Plain", "10", "1", false, false, true, {"08", "08"}},
        {"AgilityWithoutDivision", "18", "0", true, true, true, {"00", "00"}},
        {"Obedience10Inches", "10", "", false, false, false, {"10", "00"}},
        {"Obedience10InchesVeteran", "10", "", false, true, false, {"08", "00"}},
        {"JustBelowFirstBound", "9.9", "", false, false, false, {"08", "00"}},
        {"VeteranOnBound", "13.5", "", false, true, false, {"10", "00"}},
        {"HighestBound", "23.9", "", false, false, false, {"22", "00"}},
        {"AboveAllBounds", "24", "", false, false, false, {"24", "00"}},
        {"VeteranAboveAllBounds", "32", "", false, true, false, {"24", "00"}},
        {"DeepChestIgnoredOutsideAgility", "15", "2", true, false, false, {"14", "00"}},
        {"NotANumberCountsAsZero", "abc", "", false, false, false, {"08", "00"}},
        {"NegativeHeightKeepsZeros", "-3", "", false, false, false, {"00", "00"}},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(jumpSortKeys(c.height, c.division, c.deepChest, c.veteran, c.agility), c.keys);
    }
}

TEST(DerivedFieldsTest, HeightDivisionFromHeight)
{
    struct Case {
        const char* height;
        const char* division;
    };
    // Up to 13.9 gives division 1, 14 through 20 gives 2, and 20.1 upward gives 3; an empty height
    // gives 1.
    for (const Case& c : {Case{"10", "1"},
                          {"13.9", "1"},
                          {"14", "2"},
                          {"20", "2"},
                          {"20.1", "3"},
                          {"26", "3"},
                          {"", "1"}}) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(heightDivision(c.height), c.division);
    }
}

TEST(DerivedFieldsTest, HeightAndDivisionCheck)
{
    struct Case {
        const char* height;
        const char* division;
        bool accepted;
    };
    // Height 14 passes with division 1 or 2 but not 3, and 20.5 passes only with 3. Division "0"
    // is rejected for 22 but accepted with an empty height; height "0" with 3 and a non-numeric
    // height both pass.
    for (const Case& c : {Case{"14", "2", true},
                          {"14", "1", true},
                          {"14", "3", false},
                          {"5", "2", true},
                          {"20", "2", true},
                          {"20.5", "2", false},
                          {"20.5", "3", true},
                          {"20", "3", false},
                          {"22", "0", false},
                          {"0", "3", true},
                          {"", "0", true},
                          {"abc", "1", true}}) {
        SCOPED_TRACE(std::string(c.height) + "/" + c.division);
        HeightCheck check = checkHeightAndDivision(c.height, c.division);
        EXPECT_EQ(check.accepted, c.accepted);
        // A message is produced exactly when the pair is rejected.
        EXPECT_EQ(check.message.empty(), c.accepted);
    }
    // The message's lines are joined with ';'.
    EXPECT_EQ(checkHeightAndDivision("14", "3").message,
              "Sorry - the Shoulder Height and Height Division are NOT correct!!!;Please revise "
              "one or the other.;   Div 1 = Up to and including 14\";   Div 2 = Over 14\" up to "
              "and including 20\";   Div 3 = Over 20\"");
}

TEST(DerivedFieldsTest, WeightPullDivisionAndClass)
{
    struct Case {
        const char* weight;
        const char* section;
        const char* division;
        const char* weightClass;
    };
    // The division switches from 1 to 2 between 60.9 and 61. The Reg class goes up in tens (20.9
    // gives 20, 21 gives 30, 61 gives 70) and becomes "Unlimited" above 100.5. "GrCh", "GrCH" and
    // "G" use the other scale (30, 60, 90, then "Unlimited" from 91), while lowercase "reg", empty
    // or unknown sections give no class. An empty weight gives division 1 and Reg class 20.
    for (const Case& c : {Case{"61", "Reg", "2", "70"},
                          {"60.9", "Reg", "1", "60"},
                          {"20.9", "Reg", "1", "20"},
                          {"21", "Reg", "1", "30"},
                          {"100.5", "Reg", "2", "100"},
                          {"101", "Reg", "2", "Unlimited"},
                          {"61", "GrCh", "2", "90"},
                          {"30", "GrCH", "1", "30"},
                          {"31", "G", "1", "60"},
                          {"91", "GrCh", "2", "Unlimited"},
                          {"45", "reg", "1", ""},
                          {"45", "", "1", ""},
                          {"45", "X", "1", ""},
                          {"", "Reg", "1", "20"}}) {
        SCOPED_TRACE(std::string(c.weight) + "/" + c.section);
        EXPECT_EQ(weightPullDivision(c.weight), c.division);
        EXPECT_EQ(weightPullClass(c.weight, c.section), c.weightClass);
    }
}

// Opens a show before each test so the entry table TzDbf1 is available.
class EntryFieldsTest : public DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        openShow();
    }

    // `class_sort` as the file holds it: written without going through a post.
    std::string storedClassSort(uint32_t recNo)
    {
        // findField's index is one below the field number Peek takes, hence the +1; Peek reads the
        // stored value directly.
        int field = findField(dmod->TzDbf1.Fields(), "class_sort") + 1;
        return dmod->TzDbf1.Peek(field, recNo);
    }
};

TEST_F(EntryFieldsTest, ClassSortIsWrittenStraightIntoTheEntry)
{
    int posts = 0;
    // Counting BeforePost calls proves updateClassSort writes the field without posting.
    dmod->TzDbf1.BeforePost = [&](TTzDbf&) { ++posts; };
    uint32_t recNo = appendRow(dmod->TzDbf1, {{"d1t1a1a", "T"},
                                              {"d2t1a1a", "T"},
                                              {"d1t1ua", "T"},
                                              {"d2wtpull", "T"},
                                              {"class_sort", "OLD"}});
    updateClassSort(dmod->TzDbf1);
    // The codes of set flags are upper-cased and joined with commas. The same code on two days
    // appears once (d1t1a1a and d2t1a1a give one "A1A"), and the weight pull flag becomes "WP".
    // The stored value is blank-padded to 21 characters: 9 + 12.
    EXPECT_EQ(storedClassSort(recNo), "A1A,UA,WP" + std::string(12, ' '));
    EXPECT_EQ(posts, 0);
}

TEST_F(EntryFieldsTest, ClassSortOfEntry)
{
    struct Case {
        const char* name;
        DataModuleFixture::Row flags;
        const char* classSort;
    };
    // Codes come out in alphabetical order. Only the first 21 characters are kept:
    // "A1A,A1B,A2A,A2B,A3,NA" is exactly 21, so ",S" is cut off.
    const Case cases[] = {
        {"NoClass", {}, ""},
        {"WeightPullDay1Only", {{"d1wtpull", "T"}}, "WP"},
        {"LastFieldOfEverySection",
         {{"d2t2a3", "T"}, {"d2t2go", "T"}, {"d2t2r3b", "T"}, {"d2t2fo", "T"}},
         "A3,FO,GO,R3B"},
        {"FirstFieldOfEverySection",
         {{"d1t1a1a", "T"}, {"d1t1ua", "T"}, {"d1t1r1a", "T"}, {"d1t1fo", "T"}},
         "A1A,FO,R1A,UA"},
        {"CutTo21Characters",
         {{"d1t1a1a", "T"},
          {"d1t1a1b", "T"},
          {"d1t1a2a", "T"},
          {"d1t1a2b", "T"},
          {"d1t1a3", "T"},
          {"d1t1na", "T"},
          {"d2t2s", "T"}},
         "A1A,A1B,A2A,A2B,A3,NA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case appends its own row, and the expectations show classSortOf reads that new row,
        // not earlier ones.
        appendRow(dmod->TzDbf1, c.flags);
        EXPECT_EQ(classSortOf(dmod->TzDbf1), c.classSort);
    }
}

TEST_F(EntryFieldsTest, JumpSortKeysOfEntry)
{
    // Height 22, division 3 and veteran with an Agility flag give "14","20", as in the
    // Div3VeteranNotDeep case above. The second row has no Agility flag, so only its height 10
    // counts.
    appendRow(dmod->TzDbf1,
              {{"ht", "22"}, {"ht_div", "3"}, {"veteran", "T"}, {"d2t2a3", "T"}, {"d1t1ua", "T"}});
    EXPECT_TRUE(hasAgilityClass(dmod->TzDbf1));
    EXPECT_EQ(jumpSortKeysOf(dmod->TzDbf1), (JumpSortKeys{"14", "20"}));

    appendRow(dmod->TzDbf1, {{"ht", "10"}, {"ht_div", "1"}, {"d1t1ua", "T"}, {"d2t2fo", "T"}});
    EXPECT_FALSE(hasAgilityClass(dmod->TzDbf1));
    EXPECT_EQ(jumpSortKeysOf(dmod->TzDbf1), (JumpSortKeys{"10", "00"}));
}

}  // namespace
}  // namespace vardel
