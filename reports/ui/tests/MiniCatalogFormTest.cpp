/*
 * Tests TMiniCatalogForm over a two-day show. SetUp names the club, offers agility and obedience
 * on both days, and adds one entry in two trials and one agility entry. It then shows and
 * activates the form with the recorder's below set to it. Tests check the labels, menus and
 * buttons, the single-page preview read back as text lines, and that an Escape sent before a print
 * aborts only that print.
 */
#include "TMiniCatalogForm.h"

#include "AccessibleNames.h"
#include "DrawnLines.h"
#include "ProgramSettings.h"
#include "ReportWindowFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vardel {
namespace {

// Show 38 over two days, agility and obedience in trial 1 of both days.
class MiniCatalogFormTest : public testing::ReportWindowFixture {
protected:
    void SetUp() override
    {
        ReportWindowFixture::SetUp();
        // A temporary ProgramSettings writes the club name under root.
        ProgramSettings(root).setClubName("Prairie Dog Club");
        offer(2, {"d1t1ag", "d2t1ag", "d1t1ob", "d2t1ob"});
        // Entry 101 is marked on both days; the window's label says an armband is printed once
        // across trials.
        addEntries(1, 101, {{"d1t1ua", "T"}, {"d2t1ua", "T"}, {"first", "Ann"}, {"last", "Lee"}});
        addEntries(1, 102, {{"d1t1a1a", "T"}, {"ht_div", "1"}});
        form = std::make_unique<TMiniCatalogForm>(*dmod);
        shown.below = form.get();
        form->show();
        form->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        form.reset();
        ReportWindowFixture::TearDown();
    }
    int messages(const std::string& text) const
    {
        int count = 0;
        for (const auto& call : shown.calls())
            count += call.what == "message" && call.text == text;
        return count;
    }

    std::unique_ptr<TMiniCatalogForm> form;
};

TEST_F(MiniCatalogFormTest, TheWindowShowsItsFormatAndNamesEveryControl)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Mini Catalog"));
    QStringList labels;
    for (QLabel* label : form->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Current Format - Change under Tools")));
    EXPECT_TRUE(
        labels.contains(QStringLiteral("Each Armband # is printed once for Multiple Trials")));
    EXPECT_EQ(form->printButton()->text(), QStringLiteral("&Print"));
    EXPECT_EQ(form->closeButton()->text(), QStringLiteral("Cl&ose"));
    EXPECT_TRUE(form->sample()->isReadOnly());
    QStringList menus;
    for (QAction* menu : form->menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            menus << menu->text() + "/" + item->text();
    EXPECT_EQ(menus, (QStringList{"File/Exit", "Tools/Catalog Defaults"}));
    EXPECT_TRUE(unnamedControls(*form).empty());

    // The Tools item only shows a placeholder message.
    form->CatalogDefaults1Click();
    EXPECT_EQ(shown.lastText(), "Nothing yet, waiting for suggestions :)");
    // Exit hides the window.
    form->Exit1Click();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MiniCatalogFormTest, PrintPreviewsTheWholeShowsCatalog)
{
    form->PrintButtonClick();
    ASSERT_EQ(shown.previewedDocuments().size(), 1u);
    const ReportDocument& document = shown.previewedDocuments()[0];
    ASSERT_EQ(document.pages.size(), 1u);
    // drawnLines turns the page into text lines; the catalog fills eight of them, ending with the
    // page number.
    const std::vector<std::string> lines = testing::drawnLines(document.pages[0]);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], "   Sat   Sun");
    EXPECT_EQ(lines[3], "Agility I-A Div 1 Class");
    // Only the first 40 characters are compared, up to armband 102 and the start of its dog text.
    EXPECT_EQ(lines[4].substr(0, 40), "_____  _____ | _____  _____ | 102 | Dog ");
    EXPECT_EQ(lines[5], "Utility A  Class");
    EXPECT_EQ(lines[7], "Page 1");
    EXPECT_EQ(messages("Printing aborted"), 0);
    // The print button is enabled again once printing ends.
    EXPECT_TRUE(form->printButton()->isEnabled());
}

// Escape while the catalog is drawn stops it: nothing is previewed and the window says so. The
// stop belongs to that one print: the next one runs to its end and is not called aborted.
TEST_F(MiniCatalogFormTest, EscapeWhileDrawingAbortsThatPrintOnly)
{
    // The key is queued, not sent, so it only reaches the form when events are processed during
    // PrintButtonClick.
    QCoreApplication::postEvent(form.get(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    form->PrintButtonClick();
    EXPECT_TRUE(shown.previewedDocuments().empty());
    EXPECT_EQ(messages("Printing aborted"), 1);
    EXPECT_TRUE(form->isVisible());  // the key stopped the drawing, not the window

    // The second print previews normally, and the aborted message count stays at one.
    form->PrintButtonClick();
    EXPECT_EQ(shown.previewedDocuments().size(), 1u);
    EXPECT_EQ(messages("Printing aborted"), 1);
}

}  // namespace
}  // namespace vardel
