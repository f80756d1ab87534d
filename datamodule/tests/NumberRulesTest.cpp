/*
 * Checks the three text-to-number rules over edge inputs. decimalTextToNumber skips leading
 * blanks, dollar signs and commas, reads a signed decimal and stops at the first other character.
 * wholeNumberFromText does the same for integers and clamps the result to -32768..32767.
 * ownerIdFromText reads like the whole-number rule but keeps values past that range, stopping only
 * at 2147483647 for an overlong number.
 */
#include "NumberRules.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

struct DecimalCase {
    const char* text;
    double value;
};

TEST(NumberRulesTest, DecimalTextToNumber)
{
    // Empty or blank text gives 0, and the sign must be followed directly by digits, so "- 5"
    // reads as 0.
    for (const DecimalCase& c : {DecimalCase{"", 0},
                                 {"  ", 0},
                                 {"195", 195},
                                 {"$1,234.50", 1234.5},
                                 {" +12.5", 12.5},
                                 {"-3.25", -3.25},
                                 {".5", 0.5},
                                 {"-.75", -0.75},
                                 {"98.5 pts", 98.5},
                                 {"12x", 12},
                                 {"abc", 0},
                                 {"45.67sec", 45.67},
                                 {"1,000", 1000},
                                 {"- 5", 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(decimalTextToNumber(c.text), c.value);
    }
}

struct WholeCase {
    const char* text;
    int value;
};

TEST(NumberRulesTest, WholeNumberFromText)
{
    // Unlike the decimal rule, blanks between the sign and the digits are allowed ("  + 12" is
    // 12), but an inner blank ends the number ("12 34" is 12).
    for (const WholeCase& c : {WholeCase{"", 0},
                               {"00038", 38},
                               {"  + 12", 12},
                               {"1,234", 1234},
                               {"$45", 45},
                               {"12 34", 12},
                               {"7a", 7},
                               {"-5", -5},
                               {"99999", 32767},
                               {"-99999", -32768},
                               {"123456789012345678901", 32767},
                               {"x", 0},
                               {"--3", 0}}) {
        SCOPED_TRACE(c.text);
        // Out-of-range values clamp: "99999" gives 32767 and "-99999" gives -32768. A doubled sign
        // gives 0.
        EXPECT_EQ(wholeNumberFromText(c.text), c.value);
    }
}

TEST(NumberRulesTest, OwnerIdFromTextReadsLikeTheWholeNumberRuleWithoutTheClamp)
{
    // Inputs past 32767, such as "99999" and "-99999", come back unclamped, while the 21-digit
    // input stops at 2147483647.
    for (const WholeCase& c : {WholeCase{"", 0},
                               {"00038", 38},
                               {"32767", 32767},
                               {"32768", 32768},
                               {"99999", 99999},
                               {" 40001", 40001},
                               {"$45,000", 45000},
                               {"-99999", -99999},
                               {"7a", 7},
                               {"123456789012345678901", 2147483647},
                               {"x", 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ownerIdFromText(c.text), c.value);
    }
}

}  // namespace
}  // namespace vardel
