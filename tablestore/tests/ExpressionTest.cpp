// Keys, record reading and failures of the expression language.

#include "Expression.h"
#include "Clock.h"
#include "ExpressionTestSupport.h"
#include "TableError.h"

#include <gtest/gtest.h>

#include <string>

namespace vardel {
namespace {

using exprtest::RecordBuilder;
using exprtest::standardRecord;

std::string blanks(std::size_t count)
{
    return std::string(count, ' ');
}

// Parses against the record's own schema and evaluates on its bytes with the given record number,
// so every check compares plain text. Nothing here catches errors, so an evaluation error ends the
// calling test.
std::string evaluateText(std::string_view text, const RecordBuilder& record, uint32_t recNo)
{
    auto expression = Expression::parse(text, record.schema());
    return Expression::toText(expression->evaluate(record.context(recNo)));
}

// ---- worked key examples -------------------------------------------------------------------

TEST(ExpressionKeyTest, UpperNameKeyHoldsFullWidthFieldsAndRecordNumber)
{
    RecordBuilder record = standardRecord();
    auto key = Expression::parse("upper(last + first)+str(recno(),5)", record.schema());
    const Value& value = key->evaluate(record.context(7));
    ASSERT_EQ(value.type, ValueType::Character);
    // LAST is 20 wide and FIRST 30 wide, so upper() gives SMITH plus 15 blanks and ANN plus 27
    // blanks. str(recno(),5) right-aligns 7 in five places, adding 4 blanks, for 20 + 30 + 5 = 55
    // characters.
    std::string expected = "SMITH" + blanks(15) + "ANN" + blanks(27) + blanks(4) + "7";
    EXPECT_EQ(value.text.size(), 55u);
    EXPECT_EQ(value.text, expected);
}

TEST(ExpressionKeyTest, ShowNumberKeyIsTwoRightAlignedNumbers)
{
    RecordBuilder record = standardRecord();
    // SHOW_NUM 38 becomes "   38" and record 2 becomes "    2", with no separator between the two
    // parts.
    EXPECT_EQ(evaluateText("str(show_num,5)+str(recno(),5)", record, 2), "   38    2");
}

TEST(ExpressionKeyTest, ResultsKeyNumericPartsAreSixSevenTenAndFiveWide)
{
    RecordBuilder record = standardRecord();
    std::string key = evaluateText("day+trial+db_key+str(srt_score,6,2) + str(srt_time,7,2)+ "
                                   "str(srt_tie)+str(recno(),5)",
                                   record, 12);
    // DAY, TRIAL and DB_KEY join to "12A1A2". 98.5 at width 6 with 2 decimals is " 98.50", and
    // 35.27 at width 7 is "  35.27". str() with no width gives 10 places, so the tie of 3 becomes
    // 9 blanks and "3"; record 12 becomes "   12".
    EXPECT_EQ(key, std::string("12A1A2") + " 98.50" + "  35.27" + blanks(9) + "3" + "   12");
}

TEST(ExpressionKeyTest, DateKeyUsesDtos)
{
    RecordBuilder record = standardRecord();
    // dtos() turns the stored date into eight digits in year, month, day order, so the key is 8 +
    // 5 = 13 characters.
    EXPECT_EQ(evaluateText("dtos(show_date)+str(recno(),5)", record, 3), "20250314    3");
}

TEST(ExpressionKeyTest, KeyOfEmptyDateHasEightBlanks)
{
    RecordBuilder record = standardRecord();
    record.set("SHOW_DATE", "");
    // dtos() of an empty date keeps its eight places as blanks, and the 4 leading blanks of "
    // 3" follow, making 12 blanks before the 3.
    EXPECT_EQ(evaluateText("dtos(show_date)+str(recno(),5)", record, 3), blanks(12) + "3");
}

// ---- fields as the record holds them -------------------------------------------------------

TEST(ExpressionFieldTest, CharacterFieldKeepsTrailingBlanks)
{
    RecordBuilder record = standardRecord();
    // A character field comes back at its full stored width of 20, not trimmed.
    EXPECT_EQ(evaluateText("last", record, 1), "Smith" + blanks(15));
}

TEST(ExpressionFieldTest, FieldNamesIgnoreCase)
{
    RecordBuilder record = standardRecord();
    // The field is found whatever the case of its name. toText of a whole number prints no
    // decimals or padding.
    EXPECT_EQ(evaluateText("Show_Num", record, 1), "38");
    EXPECT_EQ(evaluateText("SHOW_NUM", record, 1), "38");
}

TEST(ExpressionFieldTest, NumberFieldParsesStoredText)
{
    RecordBuilder record = standardRecord();
    EXPECT_EQ(evaluateText("srt_score", record, 1), "98.5");
    // AMOUNT is stored as "   12.50"; 12.5 * 2 = 25, and toText drops the zero fraction.
    EXPECT_EQ(evaluateText("amount * 2", record, 1), "25");
}

TEST(ExpressionFieldTest, BlankOrUnparsableNumberIsZero)
{
    RecordBuilder record = standardRecord();
    record.set("SHOW_NUM", "");
    record.set("AMOUNT", "********");
    // Both a blank field and one filled with asterisks read as 0, so the sum is 0 rather than an
    // error.
    EXPECT_EQ(evaluateText("show_num + amount", record, 1), "0");
}

TEST(ExpressionFieldTest, InvalidDateIsEmpty)
{
    RecordBuilder record = standardRecord();
    record.set("SHOW_DATE", "20250230");
    // The stored digits do not form a real calendar day, so the field reads as an empty date, and
    // its text form keeps the slash layout with blank digits.
    EXPECT_EQ(evaluateText("show_date", record, 1), "  /  /    ");
}

// One parameter row: the case name, the byte stored in the one-byte logical field, and whether it
// must read as true.
struct LogicalByte {
    const char* name;
    char stored;
    bool expected;
};

class ExpressionLogicalFieldTest : public ::testing::TestWithParam<LogicalByte> {};

// Only T, t, Y and y read as true; F, N, '?' and a blank all read as false, and toText prints the
// result as a single T or F.
TEST_P(ExpressionLogicalFieldTest, ReadsTrueOnlyForTtYy)
{
    RecordBuilder record = standardRecord();
    record.set("OBED", std::string(1, GetParam().stored));
    EXPECT_EQ(evaluateText("obed", record, 1), GetParam().expected ? "T" : "F");
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, ExpressionLogicalFieldTest,
    ::testing::Values(LogicalByte{"UpperT", 'T', true}, LogicalByte{"LowerT", 't', true},
                      LogicalByte{"UpperY", 'Y', true}, LogicalByte{"LowerY", 'y', true},
                      LogicalByte{"UpperF", 'F', false}, LogicalByte{"UpperN", 'N', false},
                      LogicalByte{"Question", '?', false}, LogicalByte{"Blank", ' ', false}),
    testing::CaseName());

// ---- end of file and deleted records -------------------------------------------------------

TEST(ExpressionEofTest, FieldsReadBlankPastTheLastRecord)
{
    RecordBuilder record = standardRecord();
    // Same bytes as the standard record, but with the third member set to true, unlike
    // RecordBuilder::context. Fields then read as blank or zero even though the bytes still hold
    // Smith and 38, while recno() still gives 11.
    RecordContext eof{record.bytes().data(), 11, true};
    struct Case {
        const char* expression;
        std::string expected;
    };
    // The last case shows the key layout holding: 20 + 30 blanks from the names, then record 11
    // right-aligned as "   11".
    const Case cases[] = {
        {"last", blanks(20)},        {"show_num", "0"},
        {"srt_score", "0"},          {"obed", "F"},
        {"show_date", "  /  /    "}, {"dtos(show_date)", blanks(8)},
        {"deleted()", "F"},          {"upper(last + first)+str(recno(),5)", blanks(50) + "   11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        auto expression = Expression::parse(c.expression, record.schema());
        EXPECT_EQ(Expression::toText(expression->evaluate(eof)), c.expected);
    }
}

TEST(ExpressionEofTest, MissingRecordBytesReadBlank)
{
    RecordBuilder record = standardRecord();
    auto expression = Expression::parse("last+str(show_num,3)", record.schema());
    // A null byte pointer with the flag false also reads blank: LAST is 20 blanks and
    // str(show_num,3) of 0 is "  0".
    EXPECT_EQ(expression->evaluate(RecordContext{nullptr, 1, false}).text, blanks(20) + "  0");
}

TEST(ExpressionDeletedTest, ReadsTheDeletionFlag)
{
    RecordBuilder record = standardRecord();
    auto expression = Expression::parse("deleted()", record.schema());
    EXPECT_FALSE(expression->evaluate(record.context(1)).logical);
    // markDeleted writes '*' into byte 0, the byte the schema leaves before the first field.
    record.markDeleted();
    EXPECT_TRUE(expression->evaluate(record.context(1)).logical);
    // OBED is T, but .NOT. deleted() is now F, so the .AND. gives F.
    EXPECT_EQ(evaluateText(".NOT. deleted() .AND. obed", record, 1), "F");
}

// ---- date() reads the injected clock -------------------------------------------------------

class ExpressionClockTest : public ::testing::Test {
protected:
    // Each test starts with Clock's today fixed to one known day, so date() gives a stable result.
    void SetUp() override { Clock::setToday(DbfDate::fromYmd(2025, 3, 20)); }
    // Sets Clock back to an empty DbfDate after each test.
    void TearDown() override { Clock::setToday(DbfDate()); }
};

TEST_F(ExpressionClockTest, DateReturnsToday)
{
    RecordBuilder record = standardRecord();
    EXPECT_EQ(evaluateText("date()", record, 1), "03/20/2025");
    // Subtracting two dates gives a number of days: the fixed day is 6 days after the record's
    // SHOW_DATE.
    EXPECT_EQ(evaluateText("date() - show_date", record, 1), "6");
    // Function names, like field names, are matched regardless of case.
    EXPECT_EQ(evaluateText("dtos(DATE())", record, 1), "20250320");
}

// ---- result types and text form ------------------------------------------------------------

TEST(ExpressionTypeTest, ResultTypeIsKnownAfterParsing)
{
    FieldSchema schema = exprtest::expressionTestSchema();
    // parse() already knows the result type from the schema. Joining texts gives Character,
    // arithmetic gives Number, a comparison gives Logical, and a date plus a number stays a Date.
    EXPECT_EQ(Expression::parse("last+first", schema)->resultType(), ValueType::Character);
    EXPECT_EQ(Expression::parse("srt_score*2", schema)->resultType(), ValueType::Number);
    EXPECT_EQ(Expression::parse("obed=.T.", schema)->resultType(), ValueType::Logical);
    EXPECT_EQ(Expression::parse("show_date+1", schema)->resultType(), ValueType::Date);
    // iif takes its type from the branches; here both are dates.
    EXPECT_EQ(Expression::parse("iif(obed, show_date, date())", schema)->resultType(),
              ValueType::Date);
}

TEST(ExpressionTextTest, ToTextFormsEachType)
{
    Value number;
    number.type = ValueType::Number;
    number.number = 1.0 / 3.0;
    // A fraction prints with ten decimals, rounded in the last place.
    EXPECT_EQ(Expression::toText(number), "0.3333333333");
    number.number = -12.5;
    EXPECT_EQ(Expression::toText(number), "-12.5");
    Value logical;
    logical.type = ValueType::Logical;
    logical.logical = true;
    EXPECT_EQ(Expression::toText(logical), "T");
    Value date;
    date.type = ValueType::Date;
    date.date = DbfDate::fromYmd(2024, 2, 29);
    EXPECT_EQ(Expression::toText(date), "02/29/2024");
    Value text;
    // The type is left at its default, and toText returns the text as is, trailing blanks
    // included.
    text.text = "ab  ";
    EXPECT_EQ(Expression::toText(text), "ab  ");
}

// ---- evaluation errors ---------------------------------------------------------------------

struct DivideCase {
    const char* name;
    const char* expression;
};

class ExpressionDivideByZeroTest : public ::testing::TestWithParam<DivideCase> {};

TEST_P(ExpressionDivideByZeroTest, RaisesCode358)
{
    ReportingOff quiet;
    RecordBuilder record = standardRecord();
    auto expression = Expression::parse(GetParam().expression, record.schema());
    try {
        expression->evaluate(record.context(1));
        // Reached only if evaluate returns normally, which turns a missing error into a failure.
        FAIL() << "no error raised";
    } catch (const ETableError& e) {
        EXPECT_EQ(e.code(), err::kEvaluation);
        // Every divide case must give the same code and the same detail text, wherever the
        // division sits in the expression.
        EXPECT_EQ(e.detail(), "Error during evaluation: Divide by 0 [Evaluate/Engine]");
    }
}

// In the second case SHOW_NUM is 38, so the divisor is 38 - 38 = 0. In the last case .T. already
// decides the .OR., yet 1/0 is still evaluated and raises.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionDivideByZeroTest,
    ::testing::Values(DivideCase{"Literal", "1/0"},
                      DivideCase{"FieldDifference", "srt_score / (show_num - 38)"},
                      DivideCase{"InsideStr", "str(10/0,5)+last"},
                      DivideCase{"BothLogicalOperandsEvaluated", ".T. .OR. 1/0 = 1"}),
    testing::CaseName());

TEST(ExpressionEvaluationErrorTest, ExpressionStaysUsableAfterTheError)
{
    ReportingOff quiet;
    RecordBuilder record = standardRecord();
    auto expression = Expression::parse("100 / show_num", record.schema());
    record.set("SHOW_NUM", "0");
    // Storing "0" makes the divisor zero on this evaluation only; the parsed expression is kept
    // and reused below.
    EXPECT_THROW(expression->evaluate(record.context(1)), ETableError);
    record.setNumber("SHOW_NUM", 4);
    // setNumber stores 4 in the field's own format, and the same expression now gives 100 / 4 =
    // 25.
    EXPECT_EQ(expression->evaluate(record.context(1)).number, 25);
}

TEST(ExpressionIifTest, EvaluatesOnlyTheChosenBranch)
{
    ReportingOff quiet;
    RecordBuilder record = standardRecord();
    // With SHOW_NUM 38 the division branch runs: 100 / 38 = 2.631578947…, rounded to ten decimals.
    EXPECT_EQ(evaluateText("iif(show_num = 0, 0, 100 / show_num)", record, 1), "2.6315789474");
    record.set("SHOW_NUM", "0");
    // With SHOW_NUM 0 the first branch is taken, and the division by zero is never evaluated, so
    // no error is raised.
    EXPECT_EQ(evaluateText("iif(show_num = 0, 0, 100 / show_num)", record, 1), "0");
}

}  // namespace
}  // namespace vardel
