/*
 * Types key strings into a QLineEdit that acceptOnlyNumbers limits to a field width and a number
 * of decimals, then checks what the line edit ends up holding.
 */
#include "NumberEditing.h"
#include "CaseName.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vardel {
namespace {

struct TypedCase {
    const char* name;
    // The width counts every character, the point included: with width 5 and 2 decimals, "1234.5"
    // stops at "1234.".
    int width;
    int decimals;
    const char* typed;
    const char* shown;
};

class NumberEditingTest : public ::testing::TestWithParam<TypedCase> {};

// Keys typed one by one: what the field cannot hold never reaches it.
TEST_P(NumberEditingTest, OnlyWhatTheFieldCanHoldIsTaken)
{
    const TypedCase& c = GetParam();
    QLineEdit edit;
    acceptOnlyNumbers(edit, c.width, c.decimals);
    QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
    EXPECT_EQ(edit.text(), QString::fromLatin1(c.shown));
}

// Each case is named through CaseName. A refused key does not stop the keys after it, so "2x5"
// gives "25".
INSTANTIATE_TEST_SUITE_P(Typing, NumberEditingTest,
                         ::testing::Values(TypedCase{"LettersDropped", 4, 0, "2x5", "25"},
                                           TypedCase{"NoPointWithoutDecimals", 4, 0, "2.5", "25"},
                                           TypedCase{"WidthLimits", 4, 0, "123456", "1234"},
                                           TypedCase{"OnePoint", 5, 1, "16.5.2", "16.5"},
                                           TypedCase{"DecimalsLimited", 5, 1, "12.25", "12.2"},
                                           TypedCase{"WordRefused", 5, 1, "abc", ""},
                                           TypedCase{"PointCountsInWidth", 5, 2, "1234.5",
                                                     "1234."}),
                         testing::CaseName());

}  // namespace
}  // namespace vardel
