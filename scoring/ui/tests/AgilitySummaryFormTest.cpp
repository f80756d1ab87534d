/*
 * Tests the agility judge's summary window. It covers the tabs and labels, the run-off notice when
 * class winners tie for High In Trial, and the blank form offered for a trial with no scores. The
 * fixture sets the club name and id, offers agility in both trials of day 1 and writes three trial
 * 1 results. open makes, shows and activates the window, and previewedPage reads the texts of a
 * preview's first page as recorded by shown.
 */
#include "TAgilitySummaryForm.h"

#include "AccessibleNames.h"
#include "ProgramSettings.h"
#include "ReportWindowFixture.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace vardel {
namespace {

// Show 38, agility in both trials of day 1; two class winners of trial 1 tie for High In Trial.
class AgilitySummaryFormTest : public testing::ReportWindowFixture {
protected:
    void SetUp() override
    {
        ReportWindowFixture::SetUp();
        ProgramSettings settings(root);
        settings.setClubName("Prairie Dog Club");
        settings.setClubId("PD-7");
        offer(1, {"d1t1ag", "d1t2ag"});
        dmod->openResults(38);
        // Dogs 101 and 305 both win their class with 200 in 40.00, so neither score nor time
        // decides High In Trial between them.
        addResult("A1A1", "101", "200", "", "1");
        addResult("A2B3", "305", "200", "", "1");
        addResult("A2B3", "306", "190", "", "2");
    }
    void TearDown() override
    {
        window.reset();
        ReportWindowFixture::TearDown();
    }
    void addResult(const char* dbKey, const char* arm, const char* score, const char* tie,
                   const char* place)
    {
        appendRow(dmod->Results, {{"day", "1"},
                                  {"trial", "1"},
                                  {"db_key", dbKey},
                                  {"armband", arm},
                                  {"score", score},
                                  {"tie", tie},
                                  {"runtime", "40.00"},
                                  {"sct_act", "50"},
                                  {"place", place}});
    }
    TAgilitySummaryForm& open()
    {
        window = std::make_unique<TAgilitySummaryForm>(*dmod);
        shown.below = window.get();
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        return *window;
    }
    std::vector<std::string> previewedPage(std::size_t document = 0) const
    {
        // Returns nothing when that preview was not made or has no pages.
        const auto& documents = shown.previewedDocuments();
        if (documents.size() <= document || documents[document].pages.empty())
            return {};
        return pageTexts(documents[document].pages[0]);
    }
    static bool contains(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    std::unique_ptr<TAgilitySummaryForm> window;
};

TEST_F(AgilitySummaryFormTest, OpensOnTheTrialsAndFillsTheSummaryFromTheResults)
{
    TAgilitySummaryForm& form = open();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Agility Judge's Summary"));
    EXPECT_TRUE(testing::centredWhollyOnScreen(form));
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    ASSERT_EQ(form.dayTabs()->count(), 1);
    EXPECT_EQ(form.dayTabs()->tabText(0), QStringLiteral("Day 1 - Saturday  03/07/2026"));
    ASSERT_EQ(form.trialTabs()->count(), 2);
    EXPECT_EQ(form.trialTabs()->tabText(1), QStringLiteral("Trial # 2"));
    EXPECT_FALSE(form.classList()->isVisible());
    EXPECT_EQ(form.button("PrintButton")->text(), QStringLiteral("View Report"));
    EXPECT_EQ(form.button("CloseButton")->text(), QStringLiteral("Close"));
    EXPECT_FALSE(form.busyNotice()->isVisible());
    EXPECT_EQ(form.busyNotice()->text(), QStringLiteral("Obtaining Data - Please Wait"));
    EXPECT_EQ(dmod->vHitSum.RecordCount(), 2u * 5u * 4u);
    EXPECT_TRUE(shown.calls().empty());

    form.reject();
    // Rejecting the window closes vHitSum.
    EXPECT_FALSE(dmod->vHitSum.Active());
}

TEST_F(AgilitySummaryFormTest, ATieForHighInTrialIsToldBeforeTheFormAndAPlusDecidesIt)
{
    TAgilitySummaryForm& form = open();
    form.PrintClick();
    // The tie notice comes first, then the preview.
    ASSERT_EQ(shown.calls().size(), 2u);
    EXPECT_EQ(shown.calls()[0].text,
              "More than one dog has the same score and TIME for HIT;;A RUN-OFF is needed "
              "between these dogs:;;Armband # 101  from Agility I-A;Armband # 305  from Agility "
              "II-B;;Add Plus Signs under TASKS\\INPUT RESULTS after the run-off");
    EXPECT_EQ(shown.calls()[1].what, "preview");
    std::vector<std::string> page = previewedPage();
    EXPECT_TRUE(contains(page, "Prairie Dog Club"));
    EXPECT_TRUE(contains(page, "PD-7"));
    EXPECT_FALSE(contains(page, "Agility II-B")) << "no High In Trial while the tie stands";

    // The run-off is entered; the window made again reads it.
    form.reject();
    dmod->openResults(38);
    // Row 2 is the second result appended, dog 305's; its + tie decides the run-off in 305's
    // favour.
    dmod->Results.Go(2);
    dmod->Results.PutFieldText("tie", "+");
    dmod->Results.ReplaceRec();
    shown.clear();
    // A new window is made so the summary is read again with the plus sign in place.
    open().PrintClick();
    ASSERT_EQ(shown.calls().size(), 1u);
    page = previewedPage();
    EXPECT_TRUE(contains(page, "Agility II-B"));
    EXPECT_TRUE(contains(page, "305"));
}

TEST_F(AgilitySummaryFormTest, ATrialWithoutScoresSaysSoAndPrintsABlankFormOnlyWhenAsked)
{
    TAgilitySummaryForm& form = open();
    // Trial 2 has no results at all.
    form.TrialTabChange(1);
    ASSERT_EQ(shown.calls().size(), 1u);
    EXPECT_EQ(shown.lastText(), "No Scores found for this Trial");

    shown.clear();
    shown.answerButton('N');
    // Answering N to the blank form question previews nothing.
    form.PrintClick();
    ASSERT_EQ(shown.calls().size(), 1u);
    EXPECT_EQ(shown.lastText(),
              "No Scores for this Trial yet.;;Do you want to print a Blank Form?");
    EXPECT_EQ(shown.calls()[0].buttons, "Yes No");
    EXPECT_TRUE(shown.previewedDocuments().empty());

    shown.clear();
    shown.answerButton('Y');
    form.PrintClick();
    ASSERT_EQ(shown.previewedDocuments().size(), 1u);
    const std::vector<std::string> page = previewedPage();
    EXPECT_TRUE(contains(page, "AGILITY III CLASS"));
    EXPECT_FALSE(contains(page, "101"));
    // The blank form has the box for trial 2, the chosen trial, marked.
    const ReportMarkBox* second = findMarkBox(shown.previewedDocuments()[0].pages[0], "# 2");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->marked);
    // The window stays open after printing.
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
}  // namespace vardel
