/*
 * Tests the score-sheet label window for obedience on a two-day show where only day 1 trial 1
 * offers obedience and rally. SetUp adds two obedience classes in ring 1, a rally class in ring 2,
 * and four dogs flagged into Novice A. open builds the window for a section, puts it beneath the
 * dialogs, shows it and activates it. The test walks the day and ring tabs, the empty-selection
 * message, the Begin stage's label count and a confirmed print.
 */
#include "TScoreSheetLabelsForm1.h"

#include "AccessibleNames.h"
#include "CheckedList.h"
#include "ReportWindowFixture.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>

namespace vardel {
namespace {

// Show 38 over two days, obedience in trial 1 of day 1 only, its two classes in ring 1 and a
// rally class in ring 2; four dogs in Novice A.
class ScoreSheetLabelsFormTest : public testing::ReportWindowFixture {
protected:
    void SetUp() override
    {
        ReportWindowFixture::SetUp();
        offer(2, {"d1t1ob", "d1t1ro"});
        addClass("11", "Obedience", "Novice A", "", "NA", "1");
        addClass("11", "Obedience", "Novice B", "", "NB", "1");
        // This rally row in ring 2 gives the obedience window a second ring tab whose list has no
        // obedience class.
        addClass("11", "Rally", "Rally 1 A", "", "R1A", "2");
        // Each dog's entry flag is named from the day, the trial and the class key, so "d1t1na"
        // enters it in Novice A on day 1 trial 1.
        for (const char* arm : {"101", "102", "103", "104"})
            appendRow(dmod->TzDbf1,
                      {{"arm", arm}, {"reg", std::string("R") + arm}, {"d1t1na", "T"}});
    }
    void TearDown() override
    {
        window.reset();
        ReportWindowFixture::TearDown();
    }
    TScoreSheetLabelsForm1& open(Section section)
    {
        window = std::make_unique<TScoreSheetLabelsForm1>(*dmod, section, false);
        shown.below = window.get();
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        return *window;
    }

    std::unique_ptr<TScoreSheetLabelsForm1> window;
};

TEST_F(ScoreSheetLabelsFormTest, ChoosesClassesOfADayAndRingThenPrintsThreeLabelsADog)
{
    TScoreSheetLabelsForm1& form = open(Section::Obedience);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Score Sheet Labels"));
    EXPECT_TRUE(testing::centredWhollyOnScreen(form));
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    ASSERT_EQ(form.dayTabs()->count(), 2);
    EXPECT_EQ(form.dayTabs()->tabText(0), QStringLiteral("Day 1 - Sat 03/07/2026"));
    EXPECT_EQ(form.dayTabs()->tabText(1), QStringLiteral("Day 2 - No Obedience Classes"));
    ASSERT_EQ(form.ringTabs()->count(), 2);
    QListWidget* list = form.classes()->list();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Trial # 1  Novice A"));
    EXPECT_FALSE(form.button("PrintButton")->isVisible());

    // The second ring shows a single placeholder item instead of an empty list.
    form.RingTabChange(1);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("No Obedience Classes for this ring"));
    form.RingTabChange(0);

    // With nothing checked, Begin only shows the message and stays on the class stage.
    form.BeginClick();
    EXPECT_EQ(shown.lastText(), "No Classes have been selected");
    EXPECT_FALSE(form.button("PrintButton")->isVisible());

    list->item(0)->setCheckState(Qt::Checked);
    form.BeginClick();
    EXPECT_TRUE(form.button("PrintButton")->isVisible());
    // Four dogs at three labels each give 12 labels, which fit on one sheet.
    EXPECT_TRUE(form.infoTexts().contains(QStringLiteral(" Labels to print = 12")));
    EXPECT_TRUE(form.infoTexts().contains(QStringLiteral("You will need 1 sheet of labels")));

    shown.clear();
    // The yes answer is queued for the question the print asks before it builds the labels.
    shown.answerYes(true);
    form.PrintClick();
    ASSERT_EQ(shown.previewedDocuments().size(), 1u);
    const std::vector<std::string> page = pageTexts(shown.previewedDocuments()[0].pages[0]);
    EXPECT_EQ(std::count(page.begin(), page.end(), "R101"), 3);
    EXPECT_EQ(shown.lastText(), "All Done!");
    EXPECT_TRUE(form.isVisible());
    // After printing, the window stays open and returns to the class stage.
    EXPECT_FALSE(form.button("PrintButton")->isVisible()) << "back to the classes";
    EXPECT_TRUE(list->isVisible());
}

}  // namespace
}  // namespace vardel
