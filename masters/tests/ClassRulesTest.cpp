/*
 * Checks the before-post key rule on the data module's class table, and the texts and captions of
 * the breed and class windows.
 */
#include "ReferenceTables.h"

#include "DataModuleFixture.h"

namespace vardel {
namespace {

class ClassRulesTest : public testing::DataModuleFixture {};

TEST_F(ClassRulesTest, ClassKeyIsStoredUpperCasedOnPost)
{
    TTzDbf& classes = dmod->ShowClasses;
    classes.BeforePost = upperCaseClassKey;
    classes.Append();
    classes.PutFieldText("section", "Agility");
    classes.PutFieldText("db_key", "a1b2");
    classes.Post();
    EXPECT_EQ(classes.GetFieldString("db_key"), "A1B2");
    classes.Append();
    classes.PutFieldText("section", "Rally");
    classes.Post();
    // A record posted without a key keeps a blank field, four blanks wide as GetFieldText pads it.
    EXPECT_EQ(classes.GetFieldText("db_key"), "    ");
    // Detaches the hook so that it does not stay on the table.
    classes.BeforePost = nullptr;
}

TEST(ReferenceTablesTest, PositionAndCaptions)
{
    EXPECT_EQ(shortRecordPositionText(7, 32), "Rec #   7 /  32");
    EXPECT_EQ(shortRecordPositionText(1234, 1234), "Rec # 1234 / 1234");
    EXPECT_EQ(breedNotFoundText("LAB"), "Could not find Breed LAB");
    EXPECT_EQ(deletedClassesCaption(false), "Hide Deletes");
    EXPECT_EQ(deletedClassesCaption(true), "Show Deletes");
}

}  // namespace
}  // namespace vardel
