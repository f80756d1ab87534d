// Operators, precedence and str() of the expression language, as tables of expression and the
// text its value gives on the standard record (record 7: Smith, Ann, show 38, day 1, trial 2,
// score 98.50, time 35.27, tie 3, OBED true, RALLY false, STORED true, 03/14/2025).

#include "ExpressionTestSupport.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

using exprtest::blanks;
using exprtest::TextCase;
using exprtest::TextCaseTest;

// The cases fix the grouping. Unary signs bind tighter than ^, so -2^2 is 4. ^ and ** group from
// the left, so 2^3^2 is 8^2 = 64, not 2^9. Next come * and /, then + and -, then comparisons, then
// .AND., then .OR. .NOT. takes only the operand beside it, as the NotBindsBeforeComparison
// parse-error case shows.
class ExpressionPrecedenceTest : public TextCaseTest {};

TEST_P(ExpressionPrecedenceTest, GroupsAsDbaseDoes)
{
    check();
}

// ConcatenationBeforeComparison joins the day and trial fields, 1 and 2, into 12 before ==
// compares. PowerWithNegativeExponent shows a sign may follow ^.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionPrecedenceTest,
    ::testing::Values(
        TextCase{"PowerGroupsFromTheLeft", "2^3^2", "64"},
        TextCase{"DoubleStarIsPower", "2**3**2", "64"},
        TextCase{"UnaryMinusBindsTighterThanPower", "-2^2", "4"},
        TextCase{"PowerBeforeMultiply", "2*3^2", "18"},
        TextCase{"MultiplyBeforeAdd", "2+3*4", "14"},
        TextCase{"DivideBeforeSubtract", "10-6/2", "7"},
        TextCase{"SubtractGroupsFromTheLeft", "10-4-3", "3"},
        TextCase{"DivideGroupsFromTheLeft", "100/10/5", "2"},
        TextCase{"ParenthesesGroupFirst", "(2+3)*4", "20"},
        TextCase{"MinusBeforeParentheses", "-(2+3)*2", "-10"}, TextCase{"DoubleMinus", "- -3", "3"},
        TextCase{"UnaryPlus", "+5 - 2", "3"}, TextCase{"PowerWithNegativeExponent", "2^-1", "0.5"},
        TextCase{"ConcatenationBeforeComparison", "day+trial==\"12\"", "T"},
        TextCase{"ArithmeticBeforeComparison", "1 + 1 = 2", "T"},
        TextCase{"ComparisonBeforeAnd", "1 < 2 .AND. 3 > 2", "T"},
        // (.NOT. OBED) .AND. .F. is false; .NOT. (OBED .AND. .F.) would be true.
        TextCase{"NotBindsTighterThanAnd", ".NOT. OBED .AND. .F.", "F"},
        TextCase{"NotComparesItsOperand", ".NOT. OBED = .T.", "F"},
        TextCase{"NotNot", ".not. .not. obed", "T"},
        // OBED .or. (RALLY .and. STORED=.F.) is true; (OBED .or. RALLY) .and. ... would be false.
        TextCase{"AndBeforeOr", "OBED=.T. .or. RALLY=.T. .and. STORED=.F.", "T"},
        TextCase{"ParenthesizedOrFirst", "(OBED=.T. .or. RALLY=.T.) .and. STORED=.F.", "F"},
        TextCase{"BlanksAndTabsIgnored", " \t2 *\t3 ", "6"}),
    testing::CaseName());

// str(value, width, decimals) rounds half away from zero and right-aligns in width, by default
// width 10 with no decimals. A value whose digits, sign and decimals do not fit fills the width
// with stars: str(5,3,2) needs 5.00, four characters, so it gives three stars. A width of 0 or
// less gives empty text, widths are capped at 255, and negative decimals count as 0, so 3.7 prints
// as 4.
class ExpressionStrTest : public TextCaseTest {};

TEST_P(ExpressionStrTest, FormatsRightAligned)
{
    check();
}

// DefaultNoDecimalsRounds: 98.5 becomes 99, right-aligned in 6 after four blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionStrTest,
    ::testing::Values(TextCase{"TwoDecimals", "str(98.5,6,2)", " 98.50"},
                      TextCase{"Negative", "str(-3,5)", "   -3"},
                      TextCase{"TooWideGivesStars", "str(1234567,5)", "*****"},
                      TextCase{"DefaultWidthTen", "str(7)", blanks(9) + "7"},
                      TextCase{"DefaultNoDecimalsRounds", "str(98.5,6)", "    99"},
                      TextCase{"RoundsHalfAwayFromZero", "str(-2.5,4)", "  -3"},
                      TextCase{"RoundsAsWritten", "str(2.675,5,2)", " 2.68"},
                      TextCase{"ExactFit", "str(12345,5)", "12345"},
                      TextCase{"DecimalsDoNotFit", "str(5,3,2)", "***"},
                      TextCase{"ZeroWidthIsEmpty", "str(5,0)+\"|\"", "|"},
                      TextCase{"NegativeWidthIsEmpty", "str(5,-3)+\"|\"", "|"},
                      TextCase{"HugeWidthIsCapped", "len(str(1,100000))", "255"},
                      TextCase{"HugeValueGivesStars", "str(10^300,5)", "*****"},
                      TextCase{"NegativeDecimalsAreZero", "str(3.7,4,-2)", "   4"},
                      TextCase{"NumberField", "str(srt_score,6,2)", " 98.50"},
                      TextCase{"RecordNumber", "str(recno(),5)", "    7"}),
    testing::CaseName());

// = on text tests begins-with: it is true when the left starts with a non-empty right, so a
// 20-wide field equals its trimmed text. == needs the whole text, padding included. <>, #, < and
// <= compare the full texts instead, so "abc" <> "ab" holds although "abc" = "ab" would too.
class ExpressionCharacterTest : public TextCaseTest {};

TEST_P(ExpressionCharacterTest, ComparesAndJoinsBytes)
{
    check();
}

// Minus joins the texts and moves the left's trailing blanks to the end. So last (20 wide) - first
// (30 wide) gives SmithAnn and then 15 + 27 = 42 blanks. $ is a case-sensitive substring test and
// is false for an empty left. Bytes compare unsigned, so the accented byte sorts after z, and
// capitals sort before lower case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionCharacterTest,
    ::testing::Values(TextCase{"EqualMeansBeginsWith", "\"Smithson\" = \"Smith\"", "T"},
                      TextCase{"EqualLongerRightIsFalse", "\"Smith\" = \"Smithson\"", "F"},
                      TextCase{"EqualEmptyRightIsFalse", "\"Smith\" = \"\"", "F"},
                      TextCase{"FieldEqualsItsTrimmedText", "last = \"Smith\"", "T"},
                      TextCase{"ExactEqualNeedsTheWholeText", "last == \"Smith\"", "F"},
                      TextCase{"ExactEqualWithPadding", "last == \"Smith\" + space(15)", "T"},
                      TextCase{"ExactEqualPrefixIsFalse", "\"Smithson\" == \"Smith\"", "F"},
                      TextCase{"ExactEqualConcatenatedFields", "day + trial + db_key==\"12A1A2\"",
                               "T"},
                      TextCase{"PlusKeepsBlanks", "\"ab  \" + \"cd\"", "ab  cd"},
                      TextCase{"MinusMovesTrailingBlanksToTheEnd", "\"ab  \" - \"cd\"", "abcd  "},
                      TextCase{"MinusOfAllBlanks", "\"   \" - \"x\"", "x   "},
                      TextCase{"MinusKeepsRightBlanks", "\"a \" - \"b \"", "ab  "},
                      TextCase{"MinusOfFields", "last - first", "SmithAnn" + blanks(42)},
                      TextCase{"DollarFindsSubstring", "\"mit\" $ last", "T"},
                      TextCase{"DollarMissing", "\"xyz\" $ last", "F"},
                      TextCase{"DollarEmptyLeftIsFalse", "\"\" $ \"abc\"", "F"},
                      TextCase{"DollarIsCaseSensitive", "\"MIT\" $ last", "F"},
                      TextCase{"NotEqualOverWholeLength", "\"abc\" <> \"ab\"", "T"},
                      TextCase{"HashIsNotEqual", "\"abc\" # \"abc\"", "F"},
                      TextCase{"ShorterPrefixIsLess", "\"ab\" < \"abc\"", "T"},
                      TextCase{"LessEqualOverWholeLength", "\"abc\" <= \"ab\"", "F"},
                      TextCase{"GreaterEqualSame", "\"abc\" >= \"abc\"", "T"},
                      TextCase{"BytesCompareUnsigned", "\"z\" < \"\xE9\"", "T"},
                      TextCase{"UpperBeforeLower", "\"Z\" < \"a\"", "T"},
                      TextCase{"SingleQuotes", "'ab' + 'c'", "abc"},
                      TextCase{"OtherQuoteInside", "\"it's\" + 'a \"b\"'", "it'sa \"b\""}),
    testing::CaseName());

// Adding or subtracting a number moves a date by days, and plus works in either order. A date
// minus a date gives the day count, so 03/14 - 03/01 is 13.
class ExpressionValueOperatorTest : public TextCaseTest {};

TEST_P(ExpressionValueOperatorTest, WorksOnNumbersDatesAndLogicals)
{
    check();
}

// 18 days after 03/14/2025 runs past March 31 to 04/01/2025, and 14 days before is 02/28. An empty
// date stays empty under arithmetic, sorts above every date and equals any other empty date. A
// result past year 9999 is empty. .y. and .n. are logical literals too.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionValueOperatorTest,
    ::testing::Values(
        TextCase{"Sum", "srt_score + 1.5", "100"}, TextCase{"Difference", "srt_time - 0.27", "35"},
        TextCase{"Product", "show_num * 2", "76"}, TextCase{"Quotient", "show_num / 8", "4.75"},
        TextCase{"LeadingPointNumber", ".5 + .25", "0.75"},
        TextCase{"NumberEqual", "show_num = 38", "T"},
        TextCase{"NumberNotEqual", "show_num <> 38", "F"},
        TextCase{"NumberOrder", "srt_score > srt_time .AND. srt_time >= 35.27", "T"},
        TextCase{"DatePlusDays", "show_date + 1", "03/15/2025"},
        TextCase{"DaysPlusDate", "18 + show_date", "04/01/2025"},
        TextCase{"DateMinusDays", "show_date - 14", "02/28/2025"},
        TextCase{"DateMinusDate", "show_date - ctod(\"03/01/2025\")", "13"},
        TextCase{"EmptyDatePlusDaysStaysEmpty", "ctod(\"\") + 3", "  /  /    "},
        TextCase{"DateBeyondYear9999IsEmpty", "show_date + 10^9", "  /  /    "},
        TextCase{"EmptyDateIsGreatest", "ctod(\"\") > show_date", "T"},
        TextCase{"EmptyDatesAreEqual", "ctod(\"\") = ctod(\"xx\")", "T"},
        TextCase{"DateOrder", "show_date < ctod(\"03/15/2025\")", "T"},
        TextCase{"LogicalEqual", "OBED = .T.", "T"},
        TextCase{"LogicalNotEqual", "RALLY # .F.", "F"},
        TextCase{"YesNoLiterals", ".y. = .T. .and. .n. = .F.", "T"},
        TextCase{"And", "OBED .AND. RALLY", "F"}, TextCase{"Or", "OBED .or. RALLY", "T"},
        TextCase{"LowerCaseWords", "obed .and. .not. rally", "T"}),
    testing::CaseName());

}  // namespace
}  // namespace vardel
