/*
 * Checks CalculatorEngine by typing key strings into a fresh engine and comparing the display.
 * Each KeyCase names a scenario, and the parameterized test runs once per entry in kCases. A
 * separate test checks that the error flag clears when a new calculation starts.
 */
#include "CalculatorEngine.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace vardel {
namespace {

struct KeyCase {
    const char* name;
    std::string keys;
    std::string display;
};

// gtest prints a case through this, so failures show the case name instead of raw struct bytes.
void PrintTo(const KeyCase& keyCase, std::ostream* out)
{
    *out << keyCase.name;
}

class CalculatorEngineTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CalculatorEngineTest, ShowsTheResultOfTheKeys)
{
    // Each case starts from a new engine, so no state carries over between cases.
    CalculatorEngine engine;
    engine.press(GetParam().keys);
    EXPECT_EQ(engine.display(), GetParam().display);
}

// A shorter name for the divide-by-zero text used in the table.
const std::string kDivideByZero = CalculatorEngine::kDivideByZero;

// Keys use the engine's codes: "\b" is backspace, "~" sign, "E" clear entry, "C" clear all.
// "2+3*4=" is 20, because each operator applies at once. "1234567890123456789" stops at its
// fifteenth digit. "Overflow" needs six "=" before the product passes 1e100.
const KeyCase kCases[] = {
    {"StartsAtZero", "", "0"},
    {"Addition", "12+7=", "19"},
    {"LeadingZerosDropped", "007", "7"},
    {"DecimalPoint", "1.5*4=", "6"},
    {"SecondPointIgnored", "1..2", "1.2"},
    {"PointFirst", ".5+1=", "1.5"},
    {"NegativeResult", "9-12=", "-3"},
    {"WorksAsKeysArePressed", "2+3*4=", "20"},
    {"ShowsRunningTotal", "2+3*", "5"},
    {"OperatorReplacesOperator", "2+*3=", "6"},
    {"EqualsWithoutSecondOperandTakesTheFirst", "5+=", "10"},
    {"EqualsRepeatsTheLastOperation", "2+3==", "8"},
    {"EqualsRepeatsOnANewNumber", "2+3=7=", "10"},
    {"Division", "10/4=", "2.5"},
    {"FifteenDigitsShown", "1/3=", "0.333333333333333"},
    {"BinaryFractionRounded", "0.1+0.2=", "0.3"},
    {"FifteenDigitsTyped", "1234567890123456789", "123456789012345"},
    {"LargeResultInExponentForm", "999999999999999*999999999999999=", "9.99999999999998e+29"},
    {"Overflow", "999999999999999*999999999999999======", CalculatorEngine::kOverflow},
    {"Backspace", "123\b\b", "1"},
    {"BackspaceToZero", "5\b\b", "0"},
    {"BackspaceLeavesAResult", "12+3=\b", "15"},
    {"SignOfEntry", "5~", "-5"},
    {"SignTwice", "5~~", "5"},
    {"SignOfZeroIgnored", "0~", "0"},
    {"SignOfResult", "2-5=~", "3"},
    {"SignedOperand", "10+3~=", "7"},
    {"PercentOfFirstOperand", "50+10%", "5"},
    {"PercentAdded", "50+10%=", "55"},
    {"PercentMultiplied", "200*10%=", "20"},
    {"PercentAlone", "25%", "0.25"},
    {"ClearEntryKeepsTheOperation", "12+5E3=", "15"},
    {"ClearEntryShowsZero", "12+5E", "0"},
    {"ClearAll", "12+5C", "0"},
    {"ClearAllForgetsTheOperation", "12+5C3=", "3"},
    {"DivideByZero", "7/0=", kDivideByZero},
    {"DivideByZeroOnChainedOperator", "7/0+", kDivideByZero},
    {"ErrorIgnoresOperators", "7/0=+=", kDivideByZero},
    {"ErrorClearedByC", "7/0=C", "0"},
    {"ErrorClearedByCE", "7/0=E", "0"},
    {"DigitAfterErrorStartsAfresh", "7/0=5+1=", "6"},
    {"ErrorForgetsTheOperation", "7/0=5=", "5"},
};

// Instantiates ShowsTheResultOfTheKeys once for every entry in kCases.
INSTANTIATE_TEST_SUITE_P(Keys, CalculatorEngineTest, ::testing::ValuesIn(kCases),
                         testing::CaseName());

TEST(CalculatorEngineErrorTest, ErrorStateEndsWithTheNextCalculation)
{
    CalculatorEngine engine;
    // Divide by zero, which puts the engine in its error state.
    engine.press("8/0=");
    EXPECT_TRUE(engine.hasError());
    // A single digit must leave the error state and show only itself.
    engine.press('4');
    EXPECT_FALSE(engine.hasError());
    EXPECT_EQ(engine.display(), "4");
}

}  // namespace
}  // namespace vardel
