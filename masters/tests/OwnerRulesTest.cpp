/*
 * Table-driven checks of the owner text rules: name splitting, state and country normalising,
 * automatic capitals and find prompts.
 */
#include "OwnerRules.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(OwnerRulesTest, SplitNameAtFirstComma)
{
    struct Case {
        const char* text;
        const char* last;
        const char* first;
        bool comma;
    };
    // A second comma stays in the first name, and an empty text gives empty parts and no comma.
    const Case cases[] = {
        {"Smith, John", "Smith", "John", true},
        {"Smith,John", "Smith", "John", true},
        {"Smith", "Smith", "", false},
        {"Smith,  John", "Smith", " John", true},  // only one blank is dropped
        {"Smith, John, Jr", "Smith", "John, Jr", true},
        {"", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        OwnerRules::Name name = OwnerRules::splitName(c.text);
        EXPECT_EQ(name.last, c.last);
        EXPECT_EQ(name.first, c.first);
        EXPECT_EQ(name.hadComma, c.comma);
    }
}

TEST(OwnerRulesTest, StateUpperCasedOnlyWhenShort)
{
    // Only texts shorter than three characters once right-trimmed are upper-cased. Trailing blanks
    // are kept, and three- or four-letter states stay as typed.
    const std::pair<const char*, const char*> cases[] = {
        {"oh", "OH"}, {"oh        ", "OH        "}, {"o", "O"}, {"Ohio", "Ohio"}, {"ont", "ont"},
        {"", ""},
    };
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(OwnerRules::storedState(typed), stored);
    }
}

TEST(OwnerRulesTest, CountryUsaNormalised)
{
    // Trailing blanks and case are forgiven, but a leading blank leaves " usa" unchanged, and "us"
    // does not match.
    const std::pair<const char*, const char*> cases[] = {
        {"usa ", "USA"},      {"Usa", "USA"}, {"USA", "USA"},
        {"Canada", "Canada"}, {"us", "us"},   {" usa", " usa"},
    };
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(OwnerRules::storedCountry(typed), stored);
    }
}

TEST(OwnerRulesTest, AutomaticCapitals)
{
    // A capital comes at the start, after a blank or a hyphen, or when the key replaces selected
    // text. After "Ma" the key stays lower-case.
    EXPECT_TRUE(OwnerRules::capitalizes("", false));
    EXPECT_TRUE(OwnerRules::capitalizes("mary", true));
    EXPECT_TRUE(OwnerRules::capitalizes("Mary ", false));
    EXPECT_TRUE(OwnerRules::capitalizes("Smith-", false));
    EXPECT_FALSE(OwnerRules::capitalizes("Ma", false));
}

TEST(OwnerRulesTest, FindWhatFromFirstLetterOfTag)
{
    const std::pair<const char*, const char*> cases[] = {
        {"EMAILSRT", "Email Address"},
        {"NAME", "Last Name"},
        {"OWNERID", "ID # (with leading zeros)"},
        {"STATE", "State"},
        {"ZIP", "Zip Code"},
        {"", "Record #"},
    };
    for (const auto& [tag, what] : cases) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(OwnerRules::findWhat(tag), what);
    }
    // The panel search has no prompt for id order or for input order.
    EXPECT_EQ(OwnerRules::panelFindWhat("OWNERID"), "");
    EXPECT_EQ(OwnerRules::panelFindWhat("ZIP"), "Zip Code");
    EXPECT_EQ(OwnerRules::panelFindWhat(""), "");
}

}  // namespace
}  // namespace vardel
