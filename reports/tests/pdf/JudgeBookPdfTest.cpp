/*
 * Fills an agility judge's book, lays it out, saves it as a PDF, and reads each page's text back
 * through the Poppler helpers. The test checks the page size, the heading and club lines on every
 * page, and which dogs fall on which page.
 */
#include "JudgeBookFill.h"
#include "JudgeBookLayout.h"
#include "PopplerTools.h"
#include "ProgramSettings.h"
#include "ReportOutput.h"

#include "BookFixture.h"

namespace vardel {
namespace {

class JudgeBookPdfTest : public testing::BookFixture {};

TEST_F(JudgeBookPdfTest, TextsLandOnTheirPagesReadBackByAnIndependentReader)
{
    ProgramSettings(dmod->folders().root()).setClubName("Prairie Dog Club");
    // Twenty dogs go to one class and two to another; the twentieth dog spills onto page 2 and the
    // second class starts page 3.
    addEntries(20, 100, {{"d1t1a1a", "T"}, {"ht_div", "1"}});
    addEntries(2, 300, {{"d1t1a1b", "T"}, {"ht_div", "1"}});
    fillJudgeBook(*dmod, BookKind::Agility, {"11A1A1", "11A1B1"}, false);
    Notes notes;
    ReportDocument book = judgeBookDocument(*dmod, BookKind::Agility, {}, notes);
    ASSERT_EQ(book.pages.size(), 3u);

    const std::filesystem::path pdf = root / "book.pdf";
    ASSERT_TRUE(saveReportPdf(book, pdf).ok);
    // 792 × 612 points is US Letter turned sideways.
    EXPECT_NE(testing::pdfInfo(pdf).find("792 x 612 pts"), std::string::npos) << "landscape";
    const std::string first = testing::pdfPageText(pdf, 1);
    const std::string second = testing::pdfPageText(pdf, 2);
    const std::string third = testing::pdfPageText(pdf, 3);
    for (const std::string* page : {&first, &second, &third}) {
        EXPECT_NE(page->find("Kelvaran Agility Judge's Book"), std::string::npos);
        EXPECT_NE(page->find("Prairie Dog Club"), std::string::npos);
        EXPECT_NE(page->find("Printed from Vardel"), std::string::npos);
    }
    EXPECT_NE(first.find("Dog 118"), std::string::npos);
    EXPECT_EQ(first.find("Dog 119"), std::string::npos);
    EXPECT_NE(second.find("Dog 119"), std::string::npos);
    EXPECT_NE(third.find("Dog 301"), std::string::npos);
    EXPECT_EQ(third.find("Dog 119"), std::string::npos);
}

}  // namespace
}  // namespace vardel
