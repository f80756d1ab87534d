/*
 * Tests the classes window on the data module's ShowClasses table, which the form puts in section
 * order and whose hiding of deleted records it switches and resets on opening. It also checks that
 * a before-post hook upper-casing the class key is fitted while the form exists and removed when
 * the form is destroyed.
 */
#include "Tclassform.h"
#include "Tdmod.h"

#include "DataModuleFixture.h"

#include <QAction>

namespace vardel {
namespace {

class ClassFormTest : public testing::DataModuleFixture {
protected:
    TTzDbf& classes() { return dmod->ShowClasses; }
};

TEST_F(ClassFormTest, OpensInSectionOrderShowingDeletedClasses)
{
    // Hiding is switched on before the form is built, to show that opening the form turns it off.
    classes().SetHideDeletedRecs(true);
    Tclassform form(*dmod);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Classes Database"));
    EXPECT_EQ(classes().CurrentTag(), "COMBO");
    EXPECT_TRUE(form.orderAction(0)->isChecked());
    EXPECT_EQ(form.statusText(2), QStringLiteral("Index=Section"));
    EXPECT_FALSE(classes().HideDeletedRecs());
    EXPECT_EQ(form.hideDeletesAction()->text(), QStringLiteral("Hide Deletes"));
    const uint32_t count = classes().RecordCount();
    ASSERT_GT(count, 0u);
    // The record number is padded to three places and the count follows " /  " unpadded; record 7
    // of 40 reads "Rec #   7 /  40".
    EXPECT_EQ(form.statusText(1).toStdString(),
              "Rec # " + std::string(3 - std::to_string(classes().RecNo()).size(), ' ') +
                  std::to_string(classes().RecNo()) + " /  " + std::to_string(count));
}

TEST_F(ClassFormTest, OrdersSelectTheirTagsAndTexts)
{
    Tclassform form(*dmod);
    const char* tags[] = {"COMBO", "NAME", "SRTKEY"};
    const char* texts[] = {"Index=Section", "Index=Class", "Index=Sort Code"};
    // Order 0 is already selected on opening, so the orders are taken in reverse to make each
    // selection a change.
    for (int i : {2, 1, 0}) {
        form.selectOrder(i);
        EXPECT_EQ(classes().CurrentTag(), tags[i]);
        EXPECT_EQ(form.statusText(2).toStdString(), texts[i]);
        EXPECT_TRUE(form.orderAction(i)->isChecked());
    }
}

TEST_F(ClassFormTest, ClassKeyIsUpperCasedOnlyWhileTheWindowIsOpen)
{
    {
        Tclassform form(*dmod);
        classes().Edit();
        classes().PutFieldText("db_key", "a1b2");
        classes().Post();
        EXPECT_EQ(classes().GetFieldString("db_key"), "A1B2");
    }
    // Destroying the form clears BeforePost, so a key posted afterwards keeps its lower case.
    EXPECT_FALSE(static_cast<bool>(classes().BeforePost));
    classes().Edit();
    classes().PutFieldText("db_key", "a1b2");
    classes().Post();
    EXPECT_EQ(classes().GetFieldString("db_key"), "a1b2");
}

TEST_F(ClassFormTest, HideDeletesTogglesAndReopeningShowsThemAgain)
{
    classes().First();
    const uint32_t deleted = classes().RecNo();
    // The first record is marked deleted before the form opens.
    classes().DeleteRec();
    {
        Tclassform form(*dmod);
        form.HideDeletes1Click();
        EXPECT_TRUE(classes().HideDeletedRecs());
        EXPECT_EQ(form.hideDeletesAction()->text(), QStringLiteral("Show Deletes"));
        // Hiding moves the table off the deleted record it was on.
        EXPECT_NE(classes().RecNo(), deleted);
        form.HideDeletes1Click();
        EXPECT_FALSE(classes().HideDeletedRecs());
        // Hiding is left on when this form closes; the next form must still open with deleted
        // records shown.
        form.HideDeletes1Click();
    }
    Tclassform form(*dmod);
    EXPECT_FALSE(classes().HideDeletedRecs());
    EXPECT_EQ(form.hideDeletesAction()->text(), QStringLiteral("Hide Deletes"));
    classes().Go(deleted);
    EXPECT_EQ(classes().RecNo(), deleted);
}

}  // namespace
}  // namespace vardel
