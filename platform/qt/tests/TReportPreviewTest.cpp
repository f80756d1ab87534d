/*
 * Tests TReportPreview against generated multi-page report documents: opening, navigation, zoom,
 * lazy drawing, find, save and print. The fixture routes every prompt through ScriptedDialogs, so
 * the calls can be counted and answered without a real window. The printer writes a PDF into the
 * temporary folder, so a print can be checked by reading that file back. The scripted dialogs are
 * installed after the base SetUp and removed before the base TearDown, so they stay in place for
 * the whole test.
 */
#include "TReportPreview.h"

#include "AccessibleNames.h"
#include "PopplerTools.h"
#include "ReportPageView.h"
#include "ScriptedDialogs.h"
#include "TemporaryFolderTest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace vardel {
namespace {

// Pages headed "Page n", with "Needle" in the body of the pages given.
ReportDocument numberedPages(int count, std::vector<int> needles = {})
{
    // Each page has a heading box reading "Page n" and a rule under it. A page listed in needles
    // also gets a text box at {60, 200, 50, 6}, the same box the Find test expects to be
    // highlighted.
    ReportDocument document;
    document.name = "Gate Sheet";
    for (int n = 1; n <= count; ++n) {
        ReportPage page;
        ReportText heading;
        heading.box = {20, 15, 100, 8};
        heading.text = "Page " + std::to_string(n);
        page.items.push_back(heading);
        page.items.push_back(ReportLine{20, 24, 195, 24, 0.3});
        // For example, numberedPages(6, {3, 5}) puts the needle text on pages 3 and 5 only.
        if (std::find(needles.begin(), needles.end(), n) != needles.end()) {
            ReportText needle;
            needle.box = {60, 200, 50, 6};
            needle.text = "A needle in the hay";
            page.items.push_back(needle);
        }
        document.pages.push_back(std::move(page));
    }
    return document;
}

class TReportPreviewTest : public testing::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        // The preview's save, print and message prompts go to scripted; TearDown resets this to
        // nullptr while scripted still exists.
        setDialogs(&scripted);
        // PDF output to a file means a confirmed print can be checked with pdfPageText.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((root / "printed.pdf").string()));
    }
    void TearDown() override
    {
        setDialogs(nullptr);
        TemporaryFolderTest::TearDown();
    }

    // Looks a control up by object name and records a non-fatal failure naming it when it is
    // absent.
    template <typename T>
    static T* control(const TReportPreview& preview, const char* name)
    {
        T* found = preview.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // processEvents lets the maximize and the layout take effect, so the viewport size is real
    // before anything is measured.
    static void showAndSettle(TReportPreview& preview)
    {
        preview.show();
        QApplication::processEvents();
    }

    ScriptedDialogs scripted;
    QPrinter printer{QPrinter::HighResolution};
};

TEST_F(TReportPreviewTest, OpensMaximizedOnPageOneAtPageWidth)
{
    TReportPreview preview(numberedPages(5), printer);
    showAndSettle(preview);
    EXPECT_TRUE(preview.isMaximized());
    EXPECT_TRUE(unnamedControls(preview).isEmpty())
        << unnamedControls(preview).join(", ").toStdString();
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_EQ(control<QSpinBox>(preview, "PageBox")->value(), 1);
    EXPECT_EQ(control<QLabel>(preview, "PageCountLabel")->text(), "of 5");
    // On page 1, Prior is disabled.
    EXPECT_FALSE(control<QToolButton>(preview, "PriorButton")->isEnabled());

    // Zoomed so that the paper's width (8.5 inches) fills the view but for its margins.
    const ReportPageView& view = preview.pageView();
    EXPECT_EQ(view.fit(), ReportPageView::Fit::pageWidth);
    // room is the viewport width less 24 pixels of margin. Page-width fit picks the largest whole
    // dpi whose 8.5-inch width fits: for room 1000, dpi 117 gives 994.5 and dpi 118 would give
    // 1003.
    const int room = view.viewport()->width() - 24;
    EXPECT_LE(view.dpi() * 8.5, room);
    EXPECT_GT((view.dpi() + 1) * 8.5, room);
}

TEST_F(TReportPreviewTest, NavigationMovesThroughThePages)
{
    TReportPreview preview(numberedPages(5), printer);
    showAndSettle(preview);
    auto* pageBox = control<QSpinBox>(preview, "PageBox");
    struct Step {
        const char* action;
        int page;
    };
    // Each step clicks a button, then checks the page reached and which buttons are enabled there.
    const Step steps[] = {{"NextButton", 2},
                          {"LastButton", 5},
                          {"PriorButton", 4},
                          {"FirstButton", 1},
                          {"NextButton", 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        control<QToolButton>(preview, step.action)->click();
        EXPECT_EQ(preview.currentPage(), step.page);
        EXPECT_EQ(pageBox->value(), step.page);
        // Next is disabled only on the last page (5), and First only on page 1.
        EXPECT_EQ(control<QToolButton>(preview, "NextButton")->isEnabled(), step.page < 5);
        EXPECT_EQ(control<QToolButton>(preview, "FirstButton")->isEnabled(), step.page > 1);
    }
    // Changing the spin box also moves the current page.
    pageBox->setValue(3);
    EXPECT_EQ(preview.currentPage(), 3);

    // Scrolling by hand makes the page in the middle of the view the current one.
    preview.pageView().verticalScrollBar()->setValue(0);
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_EQ(pageBox->value(), 1);
}

TEST_F(TReportPreviewTest, ZoomStepsAndFits)
{
    TReportPreview preview(numberedPages(3), printer);
    showAndSettle(preview);
    ReportPageView& view = preview.pageView();
    // Holds the page-width dpi so that the later fits can be compared with it.
    const int width = view.dpi();
    control<QToolButton>(preview, "ZoomInButton")->click();
    // Each zoom-in multiplies the dpi by 1.25 and rounds it (117 becomes 146), and it drops the
    // fit mode.
    EXPECT_EQ(view.dpi(), std::lround(width * 1.25));
    EXPECT_EQ(view.fit(), ReportPageView::Fit::none);
    control<QToolButton>(preview, "ZoomOutButton")->click();
    // Two zoom-out steps after one zoom-in end below the starting dpi.
    control<QToolButton>(preview, "ZoomOutButton")->click();
    EXPECT_LT(view.dpi(), width);
    control<QToolButton>(preview, "WholePageButton")->click();
    // The whole paper (11 inches high) fits the view.
    EXPECT_LE(view.dpi() * 11.0, view.viewport()->height() - 24);
    control<QToolButton>(preview, "PageWidthButton")->click();
    // Going back to page-width fit gives exactly the dpi the preview opened with.
    EXPECT_EQ(view.dpi(), width);
}

TEST_F(TReportPreviewTest, ALongReportDrawsOnlyThePagesInView)
{
    // With 500 pages, only the one or two pages visible at page width get drawn.
    TReportPreview preview(numberedPages(500), printer);
    showAndSettle(preview);
    const ReportPageView& view = preview.pageView();
    EXPECT_GE(view.pagesDrawn(), 1);
    EXPECT_LE(view.pagesDrawn(), 2);
    control<QToolButton>(preview, "LastButton")->click();
    // The pages are drawn on repaint, so events are processed before pagesDrawn is read.
    QApplication::processEvents();
    EXPECT_EQ(preview.currentPage(), 500);
    EXPECT_LE(view.pagesDrawn(), 4);
    // Pages drawn at this zoom are kept: going back redraws nothing.
    const int drawn = view.pagesDrawn();
    control<QToolButton>(preview, "FirstButton")->click();
    QApplication::processEvents();
    EXPECT_EQ(view.pagesDrawn(), drawn);
}

TEST_F(TReportPreviewTest, FindGoesToThePagesHoldingTheTextInTurn)
{
    TReportPreview preview(numberedPages(6, {3, 5}), printer);
    showAndSettle(preview);
    // The search is case-insensitive: "NEEDLE" finds "needle".
    control<QLineEdit>(preview, "FindEdit")->setText("NEEDLE");
    // After page 5, the search wraps back to the first match on page 3.
    const int expected[] = {3, 5, 3};
    for (int page : expected) {
        control<QToolButton>(preview, "FindButton")->click();
        EXPECT_EQ(preview.currentPage(), page);
        auto marked = preview.pageView().highlighted();
        ASSERT_TRUE(marked.has_value());
        EXPECT_EQ(marked->first, page);
        EXPECT_EQ(marked->second, (MmBox{60, 200, 50, 6}));
    }
    // No message appears while matches are found.
    EXPECT_TRUE(scripted.calls().empty());

    control<QLineEdit>(preview, "FindEdit")->setText("haystack");
    control<QToolButton>(preview, "FindButton")->click();
    EXPECT_FALSE(preview.pageView().highlighted().has_value());
    ASSERT_EQ(scripted.calls().size(), 1u);
    // A failed search clears the highlight and shows exactly one message.
    EXPECT_EQ(scripted.lastText(), "\"haystack\" was not found.");
}

TEST_F(TReportPreviewTest, SaveAsPdfWritesTheChosenFile)
{
    TReportPreview preview(numberedPages(3), printer);
    // The answered path has no extension; the file checked below is gate.pdf, so ".pdf" is added.
    scripted.answerPath(root / "gate");
    control<QToolButton>(preview, "SaveButton")->click();
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls()[0].what, "save");
    EXPECT_EQ(scripted.calls()[0].buttons, "PDF files (*.pdf)");
    // The suggested file name is the document name plus ".pdf".
    EXPECT_TRUE(scripted.calls()[0].text.ends_with("/Gate Sheet.pdf"));
    EXPECT_NE(testing::pdfPageText(root / "gate.pdf", 2).find("Page 2"), std::string::npos);

    scripted.answerPath(root / "missing" / "gate.pdf");
    control<QToolButton>(preview, "SaveButton")->click();
    // The three calls are the first save prompt, the second save prompt and then the warning ('!')
    // about the folder that does not exist.
    ASSERT_EQ(scripted.calls().size(), 3u);
    EXPECT_EQ(scripted.calls()[2].kind, '!');
    EXPECT_TRUE(scripted.lastText().starts_with("The report could not be saved as "));
    // A failed save does not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(root / "missing"));
}

TEST_F(TReportPreviewTest, PrintGoesToThePrinterTheDialogConfirmed)
{
    TReportPreview preview(numberedPages(3), printer);
    // By default the scripted print dialog declines, so no file is written.
    control<QToolButton>(preview, "PrintButton")->click();
    EXPECT_FALSE(std::filesystem::exists(root / "printed.pdf"));  // the dialog said no

    scripted.answerYes(true);
    control<QToolButton>(preview, "PrintButton")->click();
    EXPECT_NE(testing::pdfPageText(root / "printed.pdf", 3).find("Page 3"), std::string::npos);
    // Both print clicks asked the dialog once each, and the successful print shows no message.
    EXPECT_EQ(scripted.calls().size(), 2u);

    printer.setOutputFileName(QString::fromStdString((root / "missing" / "p.pdf").string()));
    scripted.answerYes(true);
    control<QToolButton>(preview, "PrintButton")->click();
    // The fourth call is the message saying that the printer refused the report.
    ASSERT_EQ(scripted.calls().size(), 4u);
    EXPECT_EQ(scripted.calls()[3].what, "message");
    EXPECT_TRUE(scripted.lastText().ends_with("did not accept the report."));
    // A failed print leaves the preview's page count unchanged.
    EXPECT_EQ(preview.pageCount(), 3);
}

TEST_F(TReportPreviewTest, AReportWithoutPagesShowsItsNotice)
{
    // A document with no pages, only a notice text.
    ReportDocument empty;
    empty.notice = "There is no data for this report.";
    TReportPreview preview(empty, printer);
    showAndSettle(preview);
    EXPECT_TRUE(unnamedControls(preview).isEmpty());
    auto* notice = control<QLabel>(preview, "NoticeLabel");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), "There is no data for this report.");
    // The notice replaces the page view, and every action but Close is disabled.
    EXPECT_FALSE(preview.pageView().isVisible());
    for (const char* name : {"PrintButton", "SaveButton", "NextButton", "FindButton"})
        EXPECT_FALSE(control<QToolButton>(preview, name)->isEnabled()) << name;
    EXPECT_TRUE(control<QToolButton>(preview, "CloseButton")->isEnabled());
}

}  // namespace
}  // namespace vardel
