/*
 * Table-driven checks of the dog master's text rules: find prompts per tag, address and owner
 * lines built from trimmed parts, zero-padded owner ids and breed capitals.
 */
#include "DogRules.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(DogRulesTest, FindWhatFromTag)
{
    const std::pair<const char*, const char*> cases[] = {
        {"DOGNAME", "Dog's Name #"}, {"OWNERID", "Owner's ID"}, {"OWNERNAME", "Owner's Last Name"},
        {"REGNUM", "QRB #"},         {"", "Record #"},
    };
    for (const auto& [tag, what] : cases) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(DogRules::findWhat(tag), what);
    }
}

TEST(DogRulesTest, AddressLineTrimsEachPart)
{
    // The trimmed parts are joined by three blanks, with a comma only after the city.
    EXPECT_EQ(DogRules::addressLine("12 Elm St   ", "Dayton    ", "OH  ", "45402  ", "USA   "),
              "12 Elm St   Dayton, OH   45402   USA");
}

TEST(DogRulesTest, OwnerItemAndId)
{
    EXPECT_EQ(DogRules::ownerItem("Smith     ", "John   "), "Smith, John");
    // Ids are zero-padded to five digits.
    EXPECT_EQ(DogRules::ownerIdText(42), "00042");
    EXPECT_EQ(DogRules::ownerIdText(32767), "32767");
}

TEST(DogRulesTest, BreedCapitals)
{
    EXPECT_TRUE(DogRules::breedCapitalizes("", 'b'));
    for (const char* text : {"Border ", "St.", "Bull-", "Terrier,", "Dog (", "Mix/"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(DogRules::breedCapitalizes(text, 'c'));
    }
    // A letter in mid-word, a digit, or a key that is already a capital gives no capital.
    EXPECT_FALSE(DogRules::breedCapitalizes("Bo", 'r'));
    EXPECT_FALSE(DogRules::breedCapitalizes("", '1'));
    EXPECT_FALSE(DogRules::breedCapitalizes("", 'B'));
}

}  // namespace
}  // namespace vardel
