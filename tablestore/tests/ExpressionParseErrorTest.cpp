// Texts that are not expressions: each gives ExpressionError, never a crash or a hang.

#include "Expression.h"
#include "ExpressionTestSupport.h"
#include "TableError.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace vardel {
namespace {

// text is a std::string so a case can hold an embedded NUL byte, where a const char* would stop,
// and can hold texts built at run time.
struct BadText {
    const char* name;
    std::string text;
};

class ExpressionParseErrorTest : public ::testing::TestWithParam<BadText> {};

// All cases parse against the same test schema, so the name and type cases rest on its fields.
// Only the exception type is checked, not its message.
TEST_P(ExpressionParseErrorTest, ThrowsExpressionError)
{
    FieldSchema schema = exprtest::expressionTestSchema();
    EXPECT_THROW(Expression::parse(GetParam().text, schema), ExpressionError);
}

// A count of 0 or less gives empty text.
std::string repeat(std::string_view piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// nested(3) is (((1))).
std::string nested(int depth)
{
    return repeat("(", depth) + "1" + repeat(")", depth);
}

// A doubled quote is not an escape: 'it''s' reads as 'it' then 's', two operands with no operator
// between them. NumberTooLarge is 1 followed by 400 zeros, beyond the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Syntax, ExpressionParseErrorTest,
    ::testing::Values(
        BadText{"Empty", ""}, BadText{"OnlyBlanks", "   "},
        BadText{"UnterminatedDoubleQuote", "last = \"Smi"},
        BadText{"UnterminatedSingleQuote", "'abc"}, BadText{"DoubledQuoteIsTwoStrings", "'it''s'"},
        BadText{"MissingCloseParen", "(1+2"}, BadText{"ExtraCloseParen", "1+2)"},
        BadText{"TrailingOperator", "1+"}, BadText{"TwoOperands", "1 2"}, BadText{"LoneComma", ","},
        BadText{"UnknownCharacter", "1 @ 2"}, BadText{"UnknownDottedWord", "obed .xor. rally"},
        BadText{"UnclosedDottedWord", "obed .and rally"},
        BadText{"NumberTooLarge", "1" + std::string(400, '0')}, BadText{"EmptyParentheses", "()"},
        BadText{"NulByte", std::string("1\0", 2)}, BadText{"CallWithoutClose", "upper(last"}),
    testing::CaseName());

// sub is one letter short of the four-letter minimum. dto fails because dtos has only four letters
// and cannot be cut. A bare function name without a call is rejected.
INSTANTIATE_TEST_SUITE_P(Names, ExpressionParseErrorTest,
                         ::testing::Values(BadText{"UnknownField", "nosuch + last"},
                                           BadText{"UnknownFunction", "nosuch(1)"},
                                           BadText{"AbbreviationTooShort", "sub(\"abc\",1)"},
                                           BadText{"NameLongerThanFunction",
                                                   "substring(\"abc\",1)"},
                                           BadText{"FourLetterNameNotCut", "dto(show_date)"},
                                           BadText{"FunctionNameWithoutCall", "recno"}),
                         testing::CaseName());

// Types are checked at parse time. NotBindsBeforeComparison fails because .NOT. takes show_num
// alone, a number, before = is reached. A date minus a number is allowed but a number minus a date
// is not. iif needs a logical condition, exactly three arguments and branches of one type.
INSTANTIATE_TEST_SUITE_P(
    Types, ExpressionParseErrorTest,
    ::testing::Values(
        BadText{"NumberPlusText", "1 + 'a'"}, BadText{"TextTimesNumber", "last * 2"},
        BadText{"NotOfNumber", ".NOT. 1"},
        BadText{"NotBindsBeforeComparison", ".NOT. show_num = 38"},
        BadText{"AndOfNumber", "obed .AND. 1"}, BadText{"OrOfText", "'a' .OR. obed"},
        BadText{"DollarOfNumber", "'a' $ 1"}, BadText{"OrderingOfLogicals", "obed < rally"},
        BadText{"CompareTextWithNumber", "last = 1"}, BadText{"NumberMinusDate", "1 - show_date"},
        BadText{"DatePlusDate", "show_date + show_date"}, BadText{"NegativeText", "-last"},
        BadText{"PowerOfLogical", "obed ^ 2"}, BadText{"TooFewArguments", "substr(last)"},
        BadText{"TooManyArguments", "substr(last,1,2,3)"},
        BadText{"ArgumentForNoParameters", "recno(1)"}, BadText{"WrongArgumentType", "str('a')"},
        BadText{"IifBranchesDiffer", "iif(obed, 1, 'a')"},
        BadText{"IifConditionNotLogical", "iif(1, 1, 2)"}, BadText{"IifOneArgument", "iif(obed)"},
        BadText{"IifTwoArguments", "iif(obed, 1)"},
        // Found by fuzz_expression: iif's length bound read a missing third argument.
        BadText{"FuzzIifTwoArgumentsThenMore",
                "iif(obed, show_date )+ 30, ctod(\"03/01/2025\")) - \xEAhen"},
        BadText{"MaxOfLogicals", "max(obed, rally)"},
        BadText{"MaxMixedTypes", "max(1, show_date)"}),
    testing::CaseName());

// These cases and the tests below bound the limits. 150 nested parentheses parse but 201 do not.
// The 4001-character chain 1+1+...+1 parses, while 5001 characters of 1 and blanks do not.
INSTANTIATE_TEST_SUITE_P(
    Limits, ExpressionParseErrorTest,
    ::testing::Values(BadText{"NestedTooDeeply", nested(201)},
                      BadText{"UnaryChainTooLong", repeat("-", 4000) + "1"},
                      BadText{"NotChainTooLong", repeat(".NOT.", 300) + "obed"},
                      BadText{"CallsNestedTooDeeply", repeat("abs(", 250) + "1" + repeat(")", 250)},
                      BadText{"TooLong", "1" + repeat(" ", 5000)},
                      BadText{"OpenParenthesesOnly", repeat("(", 4000)}),
    testing::CaseName());

TEST(ExpressionLimitTest, AcceptsNestingUpToTheLimit)
{
    FieldSchema schema = exprtest::expressionTestSchema();
    auto expression = Expression::parse(nested(150), schema);
    exprtest::RecordBuilder record = exprtest::standardRecord();
    EXPECT_EQ(expression->evaluate(record.context(1)).number, 1);
}

// 2000 binary operators in a row are accepted although 4000 unary minuses are not. The sum is 1
// plus 2000 ones, 2001.
TEST(ExpressionLimitTest, LongOperatorChainEvaluates)
{
    FieldSchema schema = exprtest::expressionTestSchema();
    std::string text = "1";
    for (int i = 0; i < 2000; ++i)
        text += "+1";
    auto expression = Expression::parse(text, schema);
    exprtest::RecordBuilder record = exprtest::standardRecord();
    EXPECT_EQ(expression->evaluate(record.context(1)).number, 2001);
}

// Positions count from 1. In last + nosuch, the n is character 8, and in show_num + 'x', the + is
// character 10, so a type error points at its operator. The unknown name is reported in capitals.
TEST(ExpressionErrorTest, MessageNamesTheProblemAndPosition)
{
    FieldSchema schema = exprtest::expressionTestSchema();
    try {
        Expression::parse("last + nosuch", schema);
        FAIL() << "no error";
    } catch (const ExpressionError& e) {
        EXPECT_STREQ(e.what(), "Unknown field NOSUCH at position 8");
    }
    try {
        Expression::parse("show_num + 'x'", schema);
        FAIL() << "no error";
    } catch (const ExpressionError& e) {
        EXPECT_STREQ(e.what(), "Type mismatch for '+' at position 10");
    }
}

// Random bytes drawn from the expression alphabet: every text parses or throws ExpressionError,
// and what parses evaluates or throws ETableError (the fuzz target does this at scale).
TEST(ExpressionRobustnessTest, RandomTextsNeverCrash)
{
    // These are whole tokens rather than single characters, so random texts get past the lexer.
    // The lone quote is there to produce unterminated strings.
    static constexpr std::string_view kPieces[] = {
        "(",       ")",    "+",          "-",      "*",        "/",     "^",         "**",
        "=",       "==",   "$",          "<>",     "#",        "<",     ">=",        ",",
        ".T.",     ".F.",  ".AND.",      ".OR.",   ".NOT.",    "'ab '", "\"\"",      "0",
        "1",       "2.5",  "1e9",        "last",   "show_num", "obed",  "show_date", "str(",
        "substr(", "iif(", "replicate(", "space(", "val(",     "ctod(", "dtos(",     "recno()",
        "upper(",  "max(", "stuff(",     " ",      "'",
    };
    ReportingOff quiet;
    FieldSchema schema = exprtest::expressionTestSchema();
    exprtest::RecordBuilder record = exprtest::standardRecord();
    // The seed comes from gtest's random seed, so a failing run can be repeated with the same
    // seed. SCOPED_TRACE adds each text to any failure.
    std::mt19937 random(static_cast<unsigned>(::testing::UnitTest::GetInstance()->random_seed()));
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<int> length(1, 24);
    int parsed = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += kPieces[piece(random)];
        SCOPED_TRACE(text);
        // Parse errors are expected and ignored. An evaluation error must carry err::kEvaluation,
        // and any other exception escapes and fails the test.
        try {
            auto expression = Expression::parse(text, schema);
            ++parsed;
            expression->evaluate(record.context(1));
            // The second evaluation uses a context with a null first member and record number 2,
            // the same form the allocation test uses.
            expression->evaluate(RecordContext{nullptr, 2, true});
        } catch (const ExpressionError&) {
        } catch (const ETableError& e) {
            EXPECT_EQ(e.code(), err::kEvaluation);
        }
    }
    // This guards against a generator whose texts all fail to parse, which would leave evaluation
    // untested.
    EXPECT_GT(parsed, 0);
}

}  // namespace
}  // namespace vardel
