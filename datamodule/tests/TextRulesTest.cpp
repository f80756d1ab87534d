/*
 * Tests the text helpers: converting time text to seconds, doubling ampersands, and the small
 * substring, trim, upper-case and padding functions.
 */
#include "TextRules.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(TextRulesTest, TimeTextToSeconds)
{
    struct Case {
        const char* text;
        double seconds;
    };
    // Text is read as minutes.seconds.hundredths or as seconds with hundredths, so "1.05.23" is 60
    // + 5.23 = 65.23. An empty or non-numeric text gives 0, and an empty minutes part counts as
    // zero.
    for (const Case& c : {Case{"1.05.23", 65.23},
                          {"2.00.5", 120.5},
                          {"0.59.99", 59.99},
                          {"45.67", 45.67},
                          {"45", 45},
                          {"95 ", 95},
                          {"", 0},
                          {".12.34", 12.34},
                          {"ABSENT", 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(timeTextToSeconds(c.text), c.seconds);
    }
}

TEST(TextRulesTest, DoubledAmpersands)
{
    struct Case {
        const char* text;
        const char* doubled;
    };
    // Only an ampersand with a space on both sides is doubled. A leading one, one inside a word,
    // and a pair that is already doubled stay as they are.
    for (const Case& c : {Case{"Dogs & Owners", "Dogs && Owners"},
                          {"A & B & C", "A && B && C"},
                          {"R&D", "R&D"},
                          {"& front", "& front"},
                          {"", ""},
                          {"Already && doubled", "Already && doubled"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(doubledAmpersands(c.text), c.doubled);
    }
}

TEST(TextRulesTest, PartOfAShortText)
{
    // partOf takes a 0-based start and a length. A length that runs past the end stops at the end,
    // and a start past the end gives an empty text.
    EXPECT_EQ(partOf("D1T1A1A", 4, 3), "A1A");
    EXPECT_EQ(partOf("D1T1S", 4, 4), "S");
    EXPECT_EQ(partOf("D1T", 4), "");
    EXPECT_EQ(rightTrimmed("  ab  "), "  ab");
    // Upper-casing also maps bytes above the ASCII range, as the expected text shows.
    EXPECT_EQ(upperCased("Sch\xf6n"), "SCH\xd6N");
    EXPECT_EQ(paddedTo("ab", 4), "ab  ");
    // paddedTo never shortens a longer text.
    EXPECT_EQ(paddedTo("abcdef", 4), "abcdef");
}

}  // namespace
}  // namespace vardel
