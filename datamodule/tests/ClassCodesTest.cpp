/*
 * Checks the class-code helpers against the show entry template and against fixed expected values.
 * The helpers cover flag field positions and names, each section's field range and name, and the
 * database key and class code read from a "DnTn..." flag field name. They also cover the
 * level/division code derived from a key. The template test checks in both directions: each
 * computed position must hold the expected upper-cased name, and the set of computed positions
 * must equal the set of template fields shaped like flag fields.
 */
#include "ClassCodes.h"
#include "DataModuleFixture.h"
#include "TextRules.h"

#include <cctype>
#include <set>

namespace vardel {
namespace {

using testing::DataModuleFixture;

class ClassCodesTemplateTest : public DataModuleFixture {};

// The template the show entry tables are copied from is the authority on field positions.
TEST_F(ClassCodesTemplateTest, FlagFieldPositionsMatchTheShowTemplate)
{
    // Field(n) takes a 1-based position, as the second loop's range 1..FieldCount shows; the
    // template stores the names upper-cased.
    TTzDbf& entry = dmod->Show;
    std::set<int> positions;
    for (Section section : kFlagSections) {
        auto codes = classCodes(section);
        // Each section's codes are placed four times, once for every day 1–2 and trial 1–2 pair.
        for (int day : {1, 2}) {
            for (int trial : {1, 2}) {
                for (std::size_t i = 0; i < codes.size(); ++i) {
                    int position = flagFieldPosition(section, day, trial, i);
                    std::string name = flagFieldName(day, trial, codes[i]);
                    SCOPED_TRACE(name);
                    EXPECT_EQ(entry.Field(position), upperCased(name));
                    EXPECT_GE(position, flagFieldRange(section).first);
                    EXPECT_LE(position, flagFieldRange(section).last);
                    // A set is used so a position produced twice collapses, and then the equality
                    // and count checks below catch it.
                    positions.insert(position);
                }
            }
        }
    }
    // Every "DnTn..." field of the template is one of them, and no position is used twice.
    std::set<int> flagFields;
    for (int n = 1; n <= entry.FieldCount(); ++n) {
        std::string name = entry.Field(n);
        // A bare "D1T1" is only four characters and is excluded; a flag field needs at least one
        // class-code character after the prefix.
        if (name.size() > 4 && name[0] == 'D' &&
            std::isdigit(static_cast<unsigned char>(name[1])) && name[2] == 'T')
            flagFields.insert(n);
    }
    EXPECT_EQ(positions, flagFields);
    // 88 is the four day/trial pairs times 22 class codes across the flag sections. That equals
    // the range widths below: 20 + 40 + 24 + 4.
    EXPECT_EQ(positions.size(), 88u);
}

TEST(ClassCodesTest, SectionRangesAndNames)
{
    struct Case {
        Section section;
        const char* name;
        int first;
        int last;
    };
    // Ranges are inclusive, e.g. Agility 15..34 spans 20 positions, five codes times four
    // day/trial pairs.
    for (const Case& c : {Case{Section::Agility, "Agility", 15, 34},
                          {Section::Obedience, "Obedience", 35, 74},
                          {Section::Rally, "Rally", 85, 108},
                          {Section::FamObed, "FamObed", 112, 115}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sectionName(c.section), c.name);
        EXPECT_EQ(flagFieldRange(c.section).first, c.first);
        EXPECT_EQ(flagFieldRange(c.section).last, c.last);
    }
}

TEST(ClassCodesTest, DbKeyOfFlagField)
{
    struct Case {
        const char* field;
        const char* heightDivision;
        const char* dbKey;
    };
    // The four-character "DnTn" prefix is dropped and the key is padded with blanks to four
    // characters. For Agility levels the height division digit is appended ("A1A" + "2" gives
    // "A1A2", "A3" + "3" gives "A33 "). Other codes ignore it ("UA" gives "UA  "), an empty
    // division appends nothing, and a prefix-only field gives four blanks.
    for (const Case& c : {Case{"D1T1A1A", "2", "A1A2"},
                          {"D2T2A2B", "1", "A2B1"},
                          {"D2T2A3", "3", "A33 "},
                          {"D1T1A1A", "", "A1A "},
                          {"D1T1UA", "2", "UA  "},
                          {"D1T2S", "1", "S   "},
                          {"D2T1GO", "3", "GO  "},
                          {"D2T1R3B", "1", "R3B "},
                          {"D2T2FO", "2", "FO  "},
                          {"D1T1", "2", "    "}}) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(dbKeyOfFlagField(c.field, c.heightDivision), c.dbKey);
    }
}

TEST(ClassCodesTest, ClassCodeOfFlagField)
{
    // The prefix is dropped and trailing blanks are trimmed; a name shorter than the prefix yields
    // "".
    EXPECT_EQ(classCodeOfFlagField("D1T1A1A"), "A1A");
    EXPECT_EQ(classCodeOfFlagField("D2T2S"), "S");
    EXPECT_EQ(classCodeOfFlagField("D1T2A3  "), "A3");
    EXPECT_EQ(classCodeOfFlagField("D1T"), "");
}

TEST(ClassCodesTest, LevelDivisionCode)
{
    struct Case {
        const char* dbKey;
        const char* code;
    };
    // The A/B letter is dropped and the level and division digits are kept ("A1B2" gives "A12");
    // level 3 keys work with or without the pad blank.
    for (const Case& c : {Case{"A1B2", "A12"},
                          {"A1A1", "A11"},
                          {"A2A3", "A23"},
                          {"A2B1", "A21"},
                          {"A31 ", "A31"},
                          {"A33", "A33"}}) {
        SCOPED_TRACE(c.dbKey);
        EXPECT_EQ(levelDivisionCode(c.dbKey), c.code);
    }
}

}  // namespace
}  // namespace vardel
