/*
 * Checks the obedience jump heights window on a two-day show whose day 1 holds Open A in both
 * trials and one entered dog. The set-up builds a show table from the structure of dmod->Show, a
 * running order and one entry, in the order the window reads them. The test walks a print without
 * a selection, then with every class selected, and checks the previewed page and that the Heights
 * work table is left empty.
 */
#include "AccessibleNames.h"
#include "PreparationFixture.h"
#include "ProgramSettings.h"
#include "TJumpHtsForm2.h"
#include "WindowChecks.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace vardel {
namespace {

class JumpHtsFormTest : public testing::PreparationFixture {
protected:
    void SetUp() override
    {
        PreparationFixture::SetUp();
        addShow(2, {"d1t1ob", "d1t2ob"});
        std::filesystem::path file = root / "shows" / "QRB-00038-03-08-2025.dbf";
        // The show table starts as an empty copy of the structure of dmod->Show before it is
        // opened.
        dmod->Show.CopyStruTo(file.string());
        dmod->openShowTable(file);
        dmod->currentShowNumber = 38;
        ProgramSettings(root).setClubName("Valley Dog Club");
        dmod->openRunOrder(38);
        for (const char* trial : {"1", "2"})
            appendRow(dmod->RunOrder, {{"day_num", "1"},
                                       {"trial_num", trial},
                                       {"section", "Obedience"},
                                       {"classname", "Open A"},
                                       {"db_key", "OA"},
                                       {"ring", "1"}});
        // The only dog entered, in trial 1 of day 1's Open A.
        appendRow(dmod->TzDbf1, {{"arm", "101"}, {"reg", "R1"}, {"ht", "15.5"}, {"d1t1oa", "T"}});
    }
};

// A secretary's sequence: nothing checked, then the class of trial 1 checked and printed; the
// work table is empty again afterwards.
TEST_F(JumpHtsFormTest, ChecksAClassAndPrintsItsJumps)
{
    TJumpHtsForm2 form(*dmod);
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Obedience Jump Heights"));
    EXPECT_EQ(form.dayTabs()->tabText(1), QStringLiteral("Day 2 - No Obed Classes"));
    ASSERT_EQ(form.classList()->count(), 1);
    EXPECT_EQ(form.classList()->item(0)->text(), QStringLiteral("Open A"));

    form.PrintClick();
    // Printing with nothing checked gives a message and no document.
    EXPECT_EQ(scripted.lastText(), "No Classes have been selected");
    form.SelectAllClick();
    EXPECT_EQ(form.selectedLabel()->text(), QStringLiteral("Selected records = 1"));
    form.PrintClick();
    ASSERT_EQ(scripted.previewedDocuments().size(), 1u);
    const ReportDocument& document = scripted.previewedDocuments()[0];
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_NE(findText(document.pages[0], "OPEN A  CLASS"), nullptr);
    EXPECT_NE(findText(document.pages[0], "Broad Jump"), nullptr);
    EXPECT_NE(findText(document.pages[0], "30"), nullptr);
    // The work table filled for the report is empty once printing is done.
    EXPECT_EQ(dmod->Heights.RecordCount(), 0u);

    EXPECT_TRUE(testing::centredWhollyOnScreen(form));
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
}

}  // namespace
}  // namespace vardel
