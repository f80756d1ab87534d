/*
 * Checks how typed record-number text becomes a search outcome against a table of 12 records, for
 * both bad-number variants. It also checks the record position caption and the search text
 * clean-up. One parameterized suite covers the search, and one plain test each covers the two text
 * helpers.
 */
#include "RecordSearch.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

using Kind = RecordSearchOutcome::Kind;

// One row of the search table. When the expected kind is not Go, recNo is expected to be 0. The
// message is expected to be empty for Go and Nothing.
struct SearchCase {
    const char* name;
    const char* text;
    BadRecordNumber variant;
    Kind kind;
    uint32_t recNo;
    const char* message;
};

class RecordSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(RecordSearchTest, Outcome)
{
    const SearchCase& c = GetParam();
    // The record count is 12 for every case, so "12" is the last valid number and "13" the first
    // beyond it.
    RecordSearchOutcome outcome = searchRecordNumber(c.text, 12, c.variant);
    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.recNo, c.recNo);
    EXPECT_EQ(outcome.message, c.message);
}

constexpr auto kTry = BadRecordNumber::TryAgain;
constexpr auto kNotFound = BadRecordNumber::CouldNotFind;

// With TryAgain, 0 and negatives give Nothing quietly. Beyond the count gives Information.
// Non-numbers, empty text and overflow give the try-again box. With CouldNotFind, a leading whole
// number is used ("5X" goes to 5), and every other failure echoes the typed text in the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordSearchTest,
    ::testing::Values(SearchCase{"TryFirst", "1", kTry, Kind::Go, 1, ""},
                      SearchCase{"TryLast", "12", kTry, Kind::Go, 12, ""},
                      SearchCase{"TryZero", "0", kTry, Kind::Nothing, 0, ""},
                      SearchCase{"TryNegative", "-3", kTry, Kind::Nothing, 0, ""},
                      SearchCase{"TryBeyond", "13", kTry, Kind::Information, 0,
                                 "Database only has 12 Records"},
                      SearchCase{"TryLetters", "AB", kTry, Kind::StandardBox, 0,
                                 "'AB' is not a valid integer value\n\n     Try again."},
                      SearchCase{"TryDigitsThenLetters", "5X", kTry, Kind::StandardBox, 0,
                                 "'5X' is not a valid integer value\n\n     Try again."},
                      SearchCase{"TryEmpty", "", kTry, Kind::StandardBox, 0,
                                 "'' is not a valid integer value\n\n     Try again."},
                      SearchCase{"TryHuge", "99999999999", kTry, Kind::StandardBox, 0,
                                 "'99999999999' is not a valid integer value\n\n     Try again."},
                      SearchCase{"NotFoundLast", "12", kNotFound, Kind::Go, 12, ""},
                      SearchCase{"NotFoundWholeNumberRule", "5X", kNotFound, Kind::Go, 5, ""},
                      SearchCase{"NotFoundZero", "0", kNotFound, Kind::Information, 0,
                                 "Could not find Record # 0"},
                      SearchCase{"NotFoundBeyond", "13", kNotFound, Kind::Information, 0,
                                 "Could not find Record # 13"},
                      SearchCase{"NotFoundLetters", "AB", kNotFound, Kind::Information, 0,
                                 "Could not find Record # AB"}),
    testing::CaseName());

// Both numbers are right-aligned in five columns, including the all-zero case.
TEST(RecordPositionTest, RightAlignedInFive)
{
    EXPECT_EQ(recordPositionText(3, 120), "Rec #     3 /   120");
    EXPECT_EQ(recordPositionText(0, 0), "Rec #     0 /     0");
}

// Blanks on both sides are removed before upper-casing, so text of only blanks becomes empty.
TEST(SearchTextTest, TrimmedAndUpperCased)
{
    EXPECT_EQ(searchText("  smith  "), "SMITH");
    EXPECT_EQ(searchText("   "), "");
}

}  // namespace
}  // namespace vardel
