/*
 * Parameterised tests of the class table lookups, run on the class table the installation ships.
 * Each case wraps one lookup in a lambda over the data module and a Notes list. The test then
 * checks the returned text and the single information-box note a fallback records. It also checks
 * that no scripted dialog call happened and which index tag the class table is left on. The Found
 * suite covers rows that exist; Missing covers each lookup's default value and its message.
 */
#include "ClassLookups.h"
#include "DataModuleFixture.h"

#include <functional>
#include <strings.h>

namespace vardel {
namespace {

using testing::CaseName;
using testing::DataModuleFixture;

// One lookup case; `name` also becomes the test name through CaseName.
struct ClassLookupCase {
    std::string name;
    std::function<std::string(Tdmod&, Notes&)> lookup;
    std::string expected;
    std::string message;  // text of the information box noted; empty: none
    std::string order;    // the class table's order afterwards

    friend void PrintTo(const ClassLookupCase& c, std::ostream* os) { *os << c.name; }
};

class ClassLookupTest : public DataModuleFixture,
                        public ::testing::WithParamInterface<ClassLookupCase> {};

// Runs on the class table the installation ships.
TEST_P(ClassLookupTest, FindsTheRowOrFallsBackWithItsMessage)
{
    const ClassLookupCase& c = GetParam();
    // Each case starts on SRTKEY, so the final tag check proves the lookup switched to the tag it
    // searches: DBKEY for flag-field lookups, NAME for dbKeyByName.
    dmod->ShowClasses.SetOrderToTag("SRTKEY");

    Notes notes;
    EXPECT_EQ(c.lookup(*dmod, notes), c.expected);

    if (c.message.empty()) {
        EXPECT_TRUE(notes.empty());
    } else {
        ASSERT_EQ(notes.size(), 1u);
        // The whole Message is compared, so the title and the other fields must match as well as
        // the text.
        EXPECT_EQ(notes[0], (Message{"Vardel 5.0", 0, c.message, {}, true}));
    }
    EXPECT_TRUE(scripted.calls().empty());  // the window shows the notes
    // strcasecmp makes the tag comparison ignore letter case.
    EXPECT_EQ(strcasecmp(dmod->ShowClasses.CurrentTag().c_str(), c.order.c_str()), 0)
        << dmod->ShowClasses.CurrentTag();
}

// These helpers bind a lookup's arguments into a lambda so every case has the same call shape;
// sortCode turns the numeric result into text so all expectations compare as strings.
auto name(std::string flagField)
{
    return [flagField](Tdmod& d, Notes& n) { return className(d, flagField, n); };
}
auto division(std::string flagField)
{
    return [flagField](Tdmod& d, Notes& n) { return classDivision(d, flagField, n); };
}
auto sortCode(std::string flagField, std::string divisionText)
{
    return [flagField, divisionText](Tdmod& d, Notes& n) {
        return std::to_string(classSortCode(d, flagField, divisionText, n));
    };
}
auto keyByName(std::string className, std::string divisionText)
{
    return [className, divisionText](Tdmod& d, Notes& n) {
        return dbKeyByName(d, className, divisionText, n);
    };
}

// A trailing division digit in the flag field does not change the class name ("D1T2A2B3" is still
// "Agility II-B"). For the sort code, the digit of the division text completes an Agility key
// ("A1B" with "Div 2" gives 5) and is ignored outside Agility. dbKeyByName accepts a blank
// division for Rally.
INSTANTIATE_TEST_SUITE_P(
    Found, ClassLookupTest,
    ::testing::Values(
        ClassLookupCase{"NameOfAgilityCode", name("D1T1A1A"), "Agility I-A", "", "DBKEY"},
        ClassLookupCase{"NameOfLevel3", name("D2T2A3"), "Agility III", "", "DBKEY"},
        ClassLookupCase{"NameOfFlagWithDivision", name("D1T2A2B3"), "Agility II-B", "", "DBKEY"},
        ClassLookupCase{"NameOfOneLetterCode", name("D1T1S"), "Sub-Novice", "", "DBKEY"},
        ClassLookupCase{"NameOfFamObed", name("D2T1FO"), "Family Obed", "", "DBKEY"},
        ClassLookupCase{"DivisionOfAgilityKey", division("D1T1A2B3"), "Div 3", "", "DBKEY"},
        ClassLookupCase{"DivisionOfLevel3Key", division("D1T1A32 "), "Div 2", "", "DBKEY"},
        ClassLookupCase{"DivisionOfObedience", division("D1T1UB"), "", "", "DBKEY"},
        ClassLookupCase{"SortCodeTakesDivisionDigit", sortCode("D1T1A1B", "Div 2"), "5", "",
                        "DBKEY"},
        ClassLookupCase{"SortCodeOfLevel3", sortCode("D2T2A3", "Div 3"), "15", "", "DBKEY"},
        ClassLookupCase{"SortCodeIgnoresDivisionOutsideAgility", sortCode("D2T2UA", "Div 3"), "21",
                        "", "DBKEY"},
        ClassLookupCase{"SortCodeOfRally", sortCode("D1T1R2B", ""), "29", "", "DBKEY"},
        ClassLookupCase{"KeyByAgilityName", keyByName("Agility III", "Div 2"), "A32 ", "", "NAME"},
        ClassLookupCase{"KeyByObedienceName", keyByName("Novice A", ""), "NA  ", "", "NAME"},
        ClassLookupCase{"KeyByRallyNameBlankDivision", keyByName("Rally 2-B", " "), "R2B ", "",
                        "NAME"}),
    CaseName());

// The defaults are "UNKNOWN ", a single blank, 99 and "9999", and each message quotes the key it
// failed on. For dbKeyByName the quoted text is the class name padded to twelve characters
// followed by the division text. So "Agility IV" gains two blanks and "novice a" four, and name
// matching is case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Missing, ClassLookupTest,
    ::testing::Values(
        ClassLookupCase{"NameOfUnknownCode", name("D1T1XX"), "UNKNOWN ",
                        "Unknown Class for DBKey [XX] - Using UNKNOWN", "DBKEY"},
        ClassLookupCase{"NameOfShortField", name("D1T1"), "UNKNOWN ",
                        "Unknown Class for DBKey [] - Using UNKNOWN", "DBKEY"},
        ClassLookupCase{"DivisionOfUnknownKey", division("D1T1A4A1"), " ",
                        "Unknown Division for DBKey [A4A1] - Using Blank", "DBKEY"},
        ClassLookupCase{"SortCodeOfUnknownDivision", sortCode("D1T1A1A", "Div 4"), "99",
                        "Unknown Sort Key for DBKey [A1A4] - Using 99", "DBKEY"},
        ClassLookupCase{"SortCodeOfUnknownCode", sortCode("D1T1ZZ", ""), "99",
                        "Unknown Sort Key for DBKey [ZZ] - Using 99", "DBKEY"},
        ClassLookupCase{"KeyByUnknownName", keyByName("Agility IV", "Div 1"), "9999",
                        "Unknown DBKey for [Agility IV  Div 1] - Using    9999", "NAME"},
        ClassLookupCase{"KeyByNameComparesCase", keyByName("novice a", ""), "9999",
                        "Unknown DBKey for [novice a    ] - Using    9999", "NAME"},
        ClassLookupCase{"KeyByNameWithWrongDivision", keyByName("Agility I-A", "Div 4"), "9999",
                        "Unknown DBKey for [Agility I-A Div 4] - Using    9999", "NAME"}),
    CaseName());

// Sort keys are written as two digits with a leading zero when below ten.
TEST(SortKeyTextTest, TwoDigitsWithLeadingZero)
{
    EXPECT_EQ(sortKeyText(7), "07");
    EXPECT_EQ(sortKeyText(32), "32");
    EXPECT_EQ(sortKeyText(99), "99");
}

}  // namespace
}  // namespace vardel
