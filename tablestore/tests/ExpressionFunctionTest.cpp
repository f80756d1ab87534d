// The built-in functions, their abbreviations and their behaviour on silly arguments, on the
// standard record (see ExpressionTestSupport.h).

#include "ExpressionTestSupport.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

using exprtest::blanks;
using exprtest::TextCase;
using exprtest::TextCaseTest;

// Accented 1252 letters are written as octal escapes: \351 e acute, \311 E acute, \347 c cedilla,
// \307 C cedilla, \377 y diaeresis, \237 Y diaeresis, \212 S caron, \232 s caron.
class ExpressionFunctionTest : public TextCaseTest {};

// Each INSTANTIATE_TEST_SUITE_P below feeds its TextCase list to this one body, so a new case
// needs only a new entry.
TEST_P(ExpressionFunctionTest, GivesTheDbaseResult)
{
    check();
}

// Text functions on literals and on fields of the standard record. Field results keep their
// padding: city is 12 wide, so upper(city) ends in six blanks. substr counts from 1. A start of 0
// still covers positions 0 and 1, so only "a" is left. Lengths past the text are cut, and negative
// lengths or counts give empty text. SpaceCapped shows a 4096-byte cap. replicate keeps only whole
// copies under that cap, so "abc" gives 1365 copies, which is 4095 bytes. An empty date formats as
// blanks and slashes, and its cdow is empty.
INSTANTIATE_TEST_SUITE_P(
    Text, ExpressionFunctionTest,
    ::testing::Values(
        TextCase{"UpperAccented", "upper(\"\351t\351 \347a \377\")", "\311T\311 \307A \237"},
        TextCase{"UpperField", "upper(city)", "Z\xDCRICH" + blanks(6)},
        TextCase{"LowerAccented", "lower(\"\311COLE \212\")", "\351cole \232"},
        TextCase{"TrimField", "trim(last)+\"|\"", "Smith|"},
        TextCase{"RtrimField", "rtrim(first)+\"|\"", "Ann|"},
        TextCase{"LtrimKeepsTrailing", "ltrim(\"  ab \")+\"|\"", "ab |"},
        TextCase{"TrimAllBlanks", "trim(space(5))+\"|\"", "|"},
        TextCase{"LabelLine", "trim(first)+' '+trim(last)", "Ann Smith"},
        TextCase{"Substr", "substr(\"abcdef\",2,3)", "bcd"},
        TextCase{"SubstrToTheEnd", "substr(\"abcdef\",5)", "ef"},
        TextCase{"SubstrOfField", "substr(db_key,1,3)", "A1A"},
        TextCase{"SubstrStartZeroCutsOff", "substr(\"abc\",0,2)", "a"},
        TextCase{"SubstrPastTheEnd", "substr(\"abc\",10,2)+\"|\"", "|"},
        TextCase{"SubstrNegativeLength", "substr(\"abc\",2,-1)+\"|\"", "|"},
        TextCase{"SubstrHugeLength", "substr(\"abc\",2,10^300)", "bc"},
        TextCase{"Left", "left(\"abcdef\",2)", "ab"},
        TextCase{"LeftTooMany", "left(\"ab\",99)", "ab"},
        TextCase{"Right", "right(\"abcdef\",2)", "ef"},
        TextCase{"RightNegative", "right(\"ab\",-1)+\"|\"", "|"},
        TextCase{"Stuff", "stuff(\"abcdef\",2,3,\"XY\")", "aXYef"},
        TextCase{"StuffPastTheEnd", "stuff(\"abc\",10,5,\"Z\")", "abcZ"},
        TextCase{"Space", "space(3)+\"|\"", "   |"},
        TextCase{"SpaceNegative", "space(-5)+\"|\"", "|"},
        TextCase{"SpaceCapped", "len(space(10^12))", "4096"},
        TextCase{"Replicate", "replicate(\"ab\",3)", "ababab"},
        TextCase{"ReplicateCappedToWholeCopies", "len(replicate(\"abc\",10^9))", "4095"},
        TextCase{"ReplicateEmpty", "replicate(\"\",5)+\"|\"", "|"},
        TextCase{"Chr", "chr(65)+chr(233)", "A\xE9"},
        TextCase{"ChrOutOfRangeClamped", "asc(chr(1000))", "255"},
        TextCase{"DtocOfField", "dtoc(show_date)", "03/14/2025"},
        TextCase{"DtocOfEmpty", "dtoc(ctod(\"\"))", "  /  /    "},
        TextCase{"DtosOfField", "dtos(show_date)", "20250314"},
        TextCase{"Cdow", "cdow(show_date)", "Friday"},
        TextCase{"Cmonth", "cmonth(show_date + 30)", "April"},
        TextCase{"CdowOfEmpty", "cdow(ctod(\"\"))+\"|\"", "|"}),
    testing::CaseName());

// Soundex keeps the first letter, codes the consonants after it, skips vowels and h, w and y,
// merges neighbours with the same code and pads with zeros to four characters. The first letter's
// own code is not repeated: in Pfister, p and f both code 1, so f is dropped and s, t, r give
// P236. Leading blanks are skipped. The scan stops at the first non-letter, so Ashley-Smith gives
// A24, padded to A240. A text not starting with a letter gives 0000.
INSTANTIATE_TEST_SUITE_P(
    Soundex, ExpressionFunctionTest,
    ::testing::Values(TextCase{"Robert", "soundex(\"Robert\")", "R163"},
                      TextCase{"Rupert", "soundex(\"Rupert\")", "R163"},
                      TextCase{"Tymczak", "soundex(\"Tymczak\")", "T522"},
                      TextCase{"PfisterDropsCodeOfFirstLetter", "soundex(\"Pfister\")", "P236"},
                      TextCase{"LeadingBlanksAndPadding", "soundex(\"  Lee\")", "L000"},
                      TextCase{"StopsAtNonLetter", "soundex(\"Ashley-Smith\")", "A240"},
                      TextCase{"NotALetterFirst", "soundex(\"1abc\")", "0000"},
                      TextCase{"Empty", "soundex(\"\")", "0000"},
                      TextCase{"Field", "soundex(last)", "S530"}),
    testing::CaseName());

INSTANTIATE_TEST_SUITE_P(
    Numbers, ExpressionFunctionTest,
    ::testing::Values(
        TextCase{"Asc", "asc(\"A\")", "65"}, TextCase{"AscUnsigned", "asc(\"\xE9\")", "233"},
        TextCase{"AscEmpty", "asc(\"\")", "0"}, TextCase{"LenOfField", "len(last)", "20"},
        TextCase{"At", "at(\"c\",\"abcabc\")", "3"},
        TextCase{"AtMissing", "at(\"z\",\"abc\")", "0"},
        TextCase{"Val", "val(\"  12.5abc\")", "12.5"}, TextCase{"ValNegative", "val(\"-3\")", "-3"},
        TextCase{"ValNotANumber", "val(\"abc\")", "0"}, TextCase{"Abs", "abs(-3.5)", "3.5"},
        TextCase{"IntTruncates", "int(-3.7)", "-3"}, TextCase{"MaxNumbers", "max(3,5)", "5"},
        TextCase{"MinNumbers", "min(3,5)", "3"}, TextCase{"MaxText", "max(\"abc\",\"abd\")", "abd"},
        TextCase{"MinDateWithEmpty", "min(show_date, ctod(\"\"))", "03/14/2025"},
        TextCase{"Mod", "mod(7,3)", "1"}, TextCase{"ModTakesSignOfDivisor", "mod(-1,3)", "2"},
        TextCase{"ModNegativeDivisor", "mod(1,-3)", "-2"},
        TextCase{"ModByZeroGivesDividend", "mod(-3,0)", "-3"},
        TextCase{"Round", "round(2.675,2)", "2.68"},
        TextCase{"RoundHalfAwayFromZero", "round(-2.5,0)", "-3"},
        TextCase{"RoundToHundreds", "round(1250,-2)", "1300"},
        TextCase{"RoundHuge", "round(10^300,2) = 10^300", "T"},
        TextCase{"RecordNumber", "recno()", "7"}, TextCase{"Deleted", "deleted()", "F"},
        TextCase{"Day", "day(show_date)", "14"}, TextCase{"Dow", "dow(show_date)", "6"},
        TextCase{"Month", "month(show_date)", "3"}, TextCase{"Year", "year(show_date)", "2025"},
        TextCase{"YearOfEmpty", "year(ctod(\"\"))", "0"}),
    testing::CaseName());

// iif evaluates only the chosen branch, so the 1/0 in the other one raises nothing. ctod reads a
// two-digit year 99 as 1999 and turns an impossible date such as February 30 into the empty date.
INSTANTIATE_TEST_SUITE_P(
    Choice, ExpressionFunctionTest,
    ::testing::Values(TextCase{"IifText", "iif(obed, \"yes\", \"no\")", "yes"},
                      TextCase{"IifNumber", "iif(rally, 1, 2)", "2"},
                      TextCase{"IifSkipsOtherBranch", "iif(.T., 1, 1/0)", "1"},
                      TextCase{"CtodShortYear", "ctod(\"3/4/99\")", "03/04/1999"},
                      TextCase{"CtodInvalid", "ctod(\"02/30/2025\")", "  /  /    "}),
    testing::CaseName());

// Names may be cut to their first four letters or any longer prefix, in any letter case, and a
// four-letter name is used whole. ExpressionParseErrorTest covers the rejected side: three
// letters, or a name longer than the function.
class ExpressionAbbreviationTest : public TextCaseTest {};

TEST_P(ExpressionAbbreviationTest, AcceptsNamesCutToFourLetters)
{
    check();
}

// UPPE(last) shows the field keeps its full width of 20, five letters and then 15 blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionAbbreviationTest,
    ::testing::Values(TextCase{"Subs", "SUBS(\"abcdef\",2,3)", "bcd"},
                      TextCase{"Subst", "subst(\"abcdef\",2,3)", "bcd"},
                      TextCase{"Recn", "RECN()", "7"},
                      TextCase{"Uppe", "UPPE(last)", "SMITH" + blanks(15)},
                      TextCase{"Dele", "DELE()", "F"}, TextCase{"Repl", "repl(\"a\",3)", "aaa"},
                      TextCase{"Cmon", "cmon(show_date)", "March"},
                      TextCase{"Mont", "Mont(show_date)", "3"},
                      TextCase{"MixedCaseFullName", "SubStr(\"abc\",2)", "bc"},
                      TextCase{"FourLetterNameExact", "DtoS(show_date)", "20250314"}),
    testing::CaseName());

}  // namespace
}  // namespace vardel
