/*
 * Tests the record search helpers. searchRecordNumber turns typed text into a record number among
 * 12 records; when it cannot go there it returns 0, with or without a message. The BadRecordNumber
 * variant picks how bad text is handled. findTyped searches by the table's current order, by key
 * text under a tag or by record number in input order, and moves only on a hit. The last two tests
 * cover the position label and the normalising of search text.
 */
#include "RecordSearch.h"
#include "CaseName.h"
#include "DataModuleFixture.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

struct SearchCase {
    const char* name;
    const char* text;
    BadRecordNumber variant;
    uint32_t recNo;
    // Empty when the search is expected to stay silent.
    std::optional<Message> message;
};

class RecordSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(RecordSearchTest, Outcome)
{
    const SearchCase& c = GetParam();
    // 12 is the record count, as the "Database only has 12 Records" message shows.
    RecordSearchOutcome outcome = searchRecordNumber(c.text, 12, c.variant);
    EXPECT_EQ(outcome.recNo, c.recNo);
    EXPECT_EQ(outcome.message, c.message);
}

constexpr auto kTry = BadRecordNumber::TryAgain;
constexpr auto kTryInDialog = BadRecordNumber::TryAgainInDialog;
constexpr auto kNotFound = BadRecordNumber::CouldNotFind;

// Builds an information message, marked by type 'I'.
Message information(const std::string& text)
{
    return Message{{}, 'I', text, {}};
}

// Builds a standard box message, marked by the true last field.
Message standardBox(const std::string& text)
{
    return Message{{}, 0, text, {}, true};
}

// TryAgain rejects anything that is not a whole integer, including "5X", empty text and a value
// too large to parse, and silently goes nowhere on 0 or a negative. TryAgainInDialog reports the
// same rejection with ";;" in place of the blank line and without the standard box flag.
// CouldNotFind reads "5X" as 5 under the whole-number rule and reports 0, 13 and letters as not
// found.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordSearchTest,
    ::testing::Values(
        SearchCase{"TryFirst", "1", kTry, 1, {}}, SearchCase{"TryLast", "12", kTry, 12, {}},
        SearchCase{"TryZero", "0", kTry, 0, {}}, SearchCase{"TryNegative", "-3", kTry, 0, {}},
        SearchCase{"TryBeyond", "13", kTry, 0, information("Database only has 12 Records")},
        SearchCase{"TryLetters", "AB", kTry, 0,
                   standardBox("'AB' is not a valid integer value\n\n     Try again.")},
        SearchCase{"TryDigitsThenLetters", "5X", kTry, 0,
                   standardBox("'5X' is not a valid integer value\n\n     Try again.")},
        SearchCase{"TryEmpty", "", kTry, 0,
                   standardBox("'' is not a valid integer value\n\n     Try again.")},
        SearchCase{"TryHuge", "99999999999", kTry, 0,
                   standardBox("'99999999999' is not a valid integer value\n\n     Try again.")},
        SearchCase{"InDialogGoes", "7", kTryInDialog, 7, {}},
        SearchCase{"InDialogBeyond", "13", kTryInDialog, 0,
                   information("Database only has 12 Records")},
        SearchCase{"InDialogLetters", "AB", kTryInDialog, 0,
                   Message{{}, 0, "'AB' is not a valid integer value;;     Try again.", {}}},
        SearchCase{"NotFoundLast", "12", kNotFound, 12, {}},
        SearchCase{"NotFoundWholeNumberRule", "5X", kNotFound, 5, {}},
        SearchCase{"NotFoundZero", "0", kNotFound, 0, information("Could not find Record # 0")},
        SearchCase{"NotFoundBeyond", "13", kNotFound, 0, information("Could not find Record # 13")},
        SearchCase{"NotFoundLetters", "AB", kNotFound, 0,
                   information("Could not find Record # AB")}),
    testing::CaseName());

class FindTypedTest : public testing::DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        for (const char* breed : {"BEAGLE", "BOXER", "COLLIE"})
            appendRow(dmod->Breeds, {{"breed_name", breed}});
        // Breeds is ordered by name and placed on record 1, BEAGLE.
        dmod->Breeds.SetOrderToTag("BREEDNAME");
        dmod->Breeds.Go(1);
    }
};

TEST_F(FindTypedTest, KeySearchMovesOrReturnsToTheRecordShownBefore)
{
    TTzDbf& breeds = dmod->Breeds;
    FindOutcome found = findTyped(breeds, "BO", {"Breed"});
    EXPECT_TRUE(found.moved);
    EXPECT_FALSE(found.message);
    EXPECT_EQ(breeds.GetFieldString("breed_name"), "BOXER");

    // A miss leaves the table on BOXER, the record shown before this search.
    FindOutcome missed = findTyped(breeds, "DACHS", {"Breed"});
    EXPECT_FALSE(missed.moved);
    EXPECT_EQ(missed.message, information("Could not find Breed DACHS"));
    EXPECT_EQ(breeds.GetFieldString("breed_name"), "BOXER");
}

TEST_F(FindTypedTest, InputOrderSeeksRecordNumbers)
{
    TTzDbf& breeds = dmod->Breeds;
    // An empty tag gives input order, where the text is taken as a record number.
    breeds.SetOrderToTag("");
    EXPECT_TRUE(findTyped(breeds, "3", {"Record #"}).moved);
    EXPECT_EQ(breeds.RecNo(), 3u);
    FindOutcome beyond = findTyped(breeds, "4", {"Record #"});
    EXPECT_FALSE(beyond.moved);
    // Past the three records, the table stays on record 3 and the message reports the count.
    EXPECT_EQ(beyond.message, information("Database only has 3 Records"));
    EXPECT_EQ(breeds.RecNo(), 3u);
}

TEST(RecordPositionTest, RightAlignedInFive)
{
    // Both numbers are right-aligned in five columns.
    EXPECT_EQ(recordPositionText(3, 120), "Rec #     3 /   120");
    EXPECT_EQ(recordPositionText(0, 0), "Rec #     0 /     0");
}

TEST(SearchTextTest, TrimmedAndUpperCased)
{
    EXPECT_EQ(searchText("  smith  "), "SMITH");
    // All-blank text trims to empty.
    EXPECT_EQ(searchText("   "), "");
}

}  // namespace
}  // namespace vardel
