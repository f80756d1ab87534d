#include "EntryPanelFixture.h"

#include "TReadinessForm.h"

#include <QDialog>
#include <QTreeWidget>

namespace vardel {
namespace {

// The fixture's show with two entries: Alpha (agility, no height, no owner) and Bravo (ready but
// for the show's missing judges and running order); the club is named for the ring papers.
class MainFormReadinessTest : public EntryPanelFixture {
protected:
    void SetUp() override
    {
        EntryPanelFixture::SetUp();
        ProgramSettings(root).setClubName("Valley Dog Club");
        appendRow(dmod->TzDbf1,
                  {{"reg", "R1"}, {"dog", "Alpha"}, {"arm", "101"}, {"d1t1a1a", "T"}});
        appendRow(dmod->TzDbf1,
                  {{"reg", "R2"}, {"dog", "Bravo"}, {"arm", "102"}, {"owner_id", "00007"}});
        dmod->TzDbf1.First();
        form->setModalRunner(
            [this](QDialog& window) { opened.push_back(window.windowTitle().toStdString()); });
    }
    // The row of the first problem whose text holds `part`; -1 when none does.
    int rowOf(const std::string& part) const
    {
        const auto& problems = form->readinessWindow()->problems();
        for (size_t row = 0; row < problems.size(); ++row)
            if (problems[row].text.find(part) != std::string::npos)
                return static_cast<int>(row);
        return -1;
    }

    std::vector<std::string> opened;
};

TEST_F(MainFormReadinessTest, TheCheckListsTheProblemsAndMendsEachInItsWindow)
{
    showActive();
    form->action("CheckShowReadiness1Click")->trigger();
    TReadinessForm* readiness = form->readinessWindow();
    ASSERT_NE(readiness, nullptr);
    EXPECT_TRUE(readiness->isVisible());
    EXPECT_FALSE(readiness->isModal());
    const int height = rowOf("Alpha (R1): no height for agility");
    ASSERT_GE(height, 0);
    ASSERT_GE(rowOf("The running order has not been made"), 0);

    // An entry's problem puts the entry panel on that entry.
    readiness->mendRow(height);
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("reg"), "R1");
    EXPECT_TRUE(opened.empty());
    // A class's problem opens the window where it is mended.
    readiness->mendRow(rowOf("The running order has not been made"));
    EXPECT_EQ(opened, std::vector<std::string>{"Running Order and Assigned Classes"});

    form->CloseShow1Click();
    EXPECT_FALSE(readiness->isVisible());
}

TEST_F(MainFormReadinessTest, TheRingPapersShowTheProblemsWithoutWaiting)
{
    dmod->openRunOrder(38);
    appendRow(dmod->RunOrder, {{"day_num", "1"},
                               {"trial_num", "1"},
                               {"section", "Agility"},
                               {"classname", "Agility I-A"},
                               {"db_key", "A1A"},
                               {"ring", "1"}});
    showActive();
    form->GateSheets2Click();
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_NE(form->readinessWindow(), nullptr);
    EXPECT_TRUE(form->readinessWindow()->isVisible());
    EXPECT_GE(rowOf("no judge assigned"), 0);
}

}  // namespace
}  // namespace vardel
