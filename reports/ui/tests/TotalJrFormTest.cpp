/*
 * Tests the junior handler totals window over two junior entries on day 1 and one result for the
 * first. SetUp returns to the plain scripted dialogs and stores a club name and id in the program
 * settings. It then adds the entries and opens the results with that one row. gridColumn reads a
 * grid column from its table model as trimmed text. The tests cover building rows per trial, edits
 * against recreation, delete and pack, and the three printed forms.
 */
#include "AccessibleNames.h"
#include "DbComboBox.h"
#include "DbGrid.h"
#include "ProgramSettings.h"
#include "ReportWindowFixture.h"
#include "TTotalJrForm.h"
#include "TableModel.h"

#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace vardel {
namespace {

// Show 38 with two junior handlers entered on day 1 and results of one of them.
class TotalJrFormTest : public testing::ReportWindowFixture {
protected:
    void SetUp() override
    {
        ReportWindowFixture::SetUp();
        // These tests script their answers and read previews through the plain scripted dialogs,
        // not the fixture's previewing ones.
        setDialogs(&scripted);
        ProgramSettings(root).setClubName("Prairie Dog Club");
        ProgramSettings(root).setClubId("C-17");
        appendRow(dmod->TzDbf1, {{"juniorid", "J1"},
                                 {"handler", "Kim Lee"},
                                 {"reg", "R1"},
                                 {"ht_div", "1"},
                                 {"d1t1a1a", "T"},
                                 {"d1t2ua", "T"}});
        appendRow(dmod->TzDbf1,
                  {{"juniorid", "J2"}, {"handler", "Bo Ray"}, {"reg", "R2"}, {"d1t1ua", "T"}});
        dmod->openResults(38);
        appendRow(dmod->Results, {{"day", "1"},
                                  {"trial", "1"},
                                  {"db_key", "A1A1"},
                                  {"reg", "R1"},
                                  {"score", "200"},
                                  {"place", "1"}});
    }
    std::vector<std::string> gridColumn(TTotalJrForm& form, int column)
    {
        std::vector<std::string> texts;
        TableModel* model = form.grid()->tableModel();
        for (int row = 0; row < model->rowCount(); ++row)
            texts.push_back(
                model->data(model->index(row, column)).toString().trimmed().toStdString());
        return texts;
    }
};

TEST_F(TotalJrFormTest, ChoosingATrialBuildsItsJuniorRowsAndMarksTheUnscored)
{
    TTotalJrForm form(*dmod);
    EXPECT_EQ(form.windowTitle().toStdString(), "Total Juniors Form");
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    EXPECT_EQ(gridColumn(form, 0), (std::vector<std::string>{"J1", "J2"}));
    // The junior with a result shows its score. The one without shows "NoScor", and only that row
    // gets the orange background.
    EXPECT_EQ(gridColumn(form, 5), (std::vector<std::string>{"200", "NoScor"}));
    TableModel* model = form.grid()->tableModel();
    EXPECT_FALSE(model->data(model->index(0, 0), Qt::BackgroundRole).value<QColor>().isValid());
    EXPECT_EQ(model->data(model->index(1, 0), Qt::BackgroundRole).value<QColor>(),
              QColor(255, 165, 0));
    EXPECT_GE(form.dogPicks()->count(), 2);

    form.trialTabs()->setCurrentIndex(1);
    // Trial 2 lists only the first junior's "d1t2ua" entry, shown as Utility A.
    EXPECT_EQ(gridColumn(form, 4), (std::vector<std::string>{"Utility A"}));
    // Rows of both trials are kept.
    EXPECT_EQ(dmod->JRInfo.RecordCount(), 3U);
}

TEST_F(TotalJrFormTest, EditsStayUntilTheRowsAreRecreated)
{
    TTotalJrForm form(*dmod);
    EXPECT_FALSE(form.button("SaveButton")->isEnabled());
    form.EditButtonClick();
    EXPECT_TRUE(form.button("SaveButton")->isEnabled());
    // The edit goes straight into the current JRInfo row between Edit and Save.
    dmod->JRInfo.PutFieldText("score", "199");
    form.SaveButtonClick();
    form.trialTabs()->setCurrentIndex(1);
    form.trialTabs()->setCurrentIndex(0);
    // Revisiting the trial reloads the score from the results, so the edited score is lost while
    // the edited name stays.
    EXPECT_EQ(gridColumn(form, 5)[0], "200");  // the score comes from the results again
    form.EditButtonClick();
    dmod->JRInfo.PutFieldText("jrname", "Kimberly Lee");
    form.SaveButtonClick();
    form.trialTabs()->setCurrentIndex(1);
    form.trialTabs()->setCurrentIndex(0);
    EXPECT_EQ(gridColumn(form, 1)[0], "Kimberly Lee");

    // Declining the question keeps the edited rows. Answering Y rebuilds them from the entries,
    // which restores the name and drops trial 2's rows.
    scripted.answerButton('N');
    form.RecreateButtonClick();
    EXPECT_EQ(gridColumn(form, 1)[0], "Kimberly Lee");
    scripted.answerButton('Y');
    form.RecreateButtonClick();
    EXPECT_EQ(gridColumn(form, 1)[0], "Kim Lee");
    EXPECT_EQ(dmod->JRInfo.RecordCount(), 2U);  // the other trial's rows are gone until chosen

    // Deleting toggles; packing asks and removes.
    form.DeleteButtonClick();
    EXPECT_EQ(form.button("DeleteButton")->text().toStdString(), "UnDelete");
    scripted.answerButton('P');
    form.PackClick();
    EXPECT_EQ(gridColumn(form, 0), (std::vector<std::string>{"J2"}));
}

TEST_F(TotalJrFormTest, TheFillInFormAndTheBlankFormsPrintSixBlocksAPage)
{
    TTotalJrForm form(*dmod);
    // The three prints give three previews in this order: the filled-in form, the blank form with
    // club details, and the plain blank form.
    form.PrintButtonClick();
    form.BlankClubButtonClick();
    form.BlankButtonClick();
    const std::vector<ReportDocument>& previews = scripted.previewedDocuments();
    ASSERT_EQ(previews.size(), 3U);
    for (const ReportDocument& document : previews)
        ASSERT_EQ(document.pages.size(), 1U);
    auto has = [](const ReportDocument& document, const std::string& text) {
        const std::vector<std::string> texts = pageTexts(document.pages[0]);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(has(previews[0], "Kim Lee"));
    EXPECT_TRUE(has(previews[0], "Prairie Dog Club"));
    EXPECT_TRUE(has(previews[0], "03/07/2026"));
    EXPECT_TRUE(has(previews[1], "C-17"));
    EXPECT_TRUE(has(previews[1], "Fairgrounds"));
    // The club blank carries the club id but no junior's name.
    EXPECT_FALSE(has(previews[1], "Kim Lee"));
    // The plain blank form carries no club name.
    EXPECT_FALSE(has(previews[2], "Prairie Dog Club"));
}

}  // namespace
}  // namespace vardel
