/*
 * Saves report documents as PDF files or prints them, then reads the results back through the
 * PopplerTools helpers. Item boxes are in millimetres, while the PDF word boxes are in points, so
 * the checks multiply by kPointsPerMm. The fixture gives each test a temporary folder under root
 * and removes any installed in-memory file system afterwards. Tests cover paper size and
 * orientation, cutting text at its box, font substitution, save failures that leave an earlier
 * file untouched, and the pages a printer receives.
 */
#include "ReportOutput.h"

#include "CaseName.h"
#include "MemoryFileSystem.h"
#include "PopplerTools.h"
#include "TemporaryFolderTest.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace vardel {
namespace {

using testing::pdfFonts;
using testing::pdfInfo;
using testing::pdfPageText;

// There are about 2.835 points per millimetre, so 20 mm is about 56.7 points.
constexpr double kPointsPerMm = 72 / 25.4;

// The box is left, top, width and height in millimetres, and the alignment defaults to left.
ReportText textAt(double left, double top, double width, double height, std::string text,
                  TextAlign align = TextAlign::left)
{
    ReportText item;
    item.box = {left, top, width, height};
    item.text = std::move(text);
    item.align = align;
    return item;
}

// Builds three pages, each with a heading 20 mm from the top and a footer at 250 mm, under a
// document name that the info check must find. The third word ends in a character outside ASCII,
// and the page-text check looks for it in UTF-8.
ReportDocument threePages()
{
    ReportDocument document;
    document.name = "Judge's Book";
    for (const char* word : {"Alpha", "Bravo", "Caf\xE9"}) {
        ReportPage page;
        page.items.push_back(textAt(20, 20, 80, 8, std::string(word) + " heading"));
        page.items.push_back(textAt(20, 250, 80, 8, std::string(word) + " footer"));
        document.pages.push_back(std::move(page));
    }
    return document;
}

struct WordBox {
    std::string text;
    double xMin, yMin, xMax, yMax;
};

// Captures 1 to 4 are the four coordinates and capture 5 is the word's text; a word written with
// its attributes in any other order is skipped.
std::vector<WordBox> wordBoxes(const std::filesystem::path& pdf)
{
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<WordBox> boxes;
    const std::string html = testing::pdfWordBoxes(pdf);
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it)
        boxes.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                         std::stod((*it)[4])});
    return boxes;
}

int pdfPageCount(const std::string& info)
{
    std::smatch match;
    static const std::regex pages(R"(Pages:\s+(\d+)\n)");
    // Returns -1 when the info has no Pages line, so the page-count check fails and prints the
    // info.
    return std::regex_search(info, match, pages) ? std::stoi(match[1]) : -1;
}

// The fonts pdffonts lists, without the tag of a subset ("ABCDEF+").
std::vector<std::string> fontNames(const std::string& listing)
{
    std::vector<std::string> names;
    std::istringstream lines(listing);
    std::string line;
    bool table = false;
    while (std::getline(lines, line)) {
        // Only lines after the dashed rule are font rows, and the first field of each row is the
        // name.
        if (table && !line.empty()) {
            std::string name = line.substr(0, line.find(' '));
            // Without a "+", find gives npos and npos + 1 wraps to 0, so the whole name stays;
            // "ABCDEF+LiberationSans" becomes "LiberationSans".
            names.push_back(name.substr(name.find('+') + 1));
        }
        table = table || line.starts_with("---");
    }
    return names;
}

class ReportOutputTest : public testing::TemporaryFolderTest {
protected:
    void TearDown() override
    {
        // A test that installs a MemoryFileSystem leaves it in place, so it is removed here before
        // the folder is.
        FileSystem::install(nullptr);
        TemporaryFolderTest::TearDown();
    }

    std::filesystem::path saved(const ReportDocument& document, const char* name = "report.pdf")
    {
        const std::filesystem::path path = root / name;
        // A failed save only records a failure with its message and still returns the path, so the
        // caller's checks run and report as well.
        const OutputOutcome outcome = saveReportPdf(document, path);
        EXPECT_TRUE(outcome.ok) << outcome.message;
        return path;
    }
};

TEST_F(ReportOutputTest, EachPageCarriesItsOwnTextsOnLetterPaper)
{
    const std::filesystem::path pdf = saved(threePages());
    const std::string info = pdfInfo(pdf);
    EXPECT_EQ(pdfPageCount(info), 3) << info;
    // US letter in portrait is 612 by 792 points.
    EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
    EXPECT_NE(info.find("Judge's Book"), std::string::npos) << info;

    const std::vector<std::string> words = {"Alpha", "Bravo", "Caf\xC3\xA9"};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const std::string text = pdfPageText(pdf, n);
        for (int other = 1; other <= 3; ++other) {
            const std::string heading = words[other - 1] + " heading";
            // Each page's text must hold its own heading and neither of the other two.
            EXPECT_EQ(text.find(heading) != std::string::npos, other == n) << text;
        }
        // The heading stands above the footer, as placed.
        EXPECT_LT(text.find("heading"), text.find("footer"));
    }
}

TEST_F(ReportOutputTest, LandscapeDocumentsPrintOnLandscapeLetter)
{
    ReportDocument document = threePages();
    document.orientation = PageOrientation::landscape;
    // The item runs from 240 mm to 270 mm, past the 215.9 mm portrait width but inside the 279.4
    // mm landscape width.
    document.pages.back().items.push_back(textAt(240, 190, 30, 8, "Far corner"));
    const std::filesystem::path pdf = saved(document);
    EXPECT_NE(pdfInfo(pdf).find("792 x 612 pts (letter)"), std::string::npos) << pdfInfo(pdf);
    // An item past the portrait width still lands on the paper.
    EXPECT_NE(pdfPageText(pdf, 3).find("Far corner"), std::string::npos);
}

struct CutCase {
    const char* name;
    ReportText item;
    std::vector<std::string> kept;
    std::vector<std::string> cut;
};

// Prints a case by its name in test output instead of as raw bytes.
void PrintTo(const CutCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<CutCase> cutCases()
{
    // A run of 36 letters cannot fit a 40 mm box, so the words on its far side must be cut.
    const std::string run(36, 'x');
    // Five long words go in a box 35 mm wide and only 6 mm tall; the case expects MIDDLEWORD kept
    // and the first and last words gone.
    ReportText wrapping = textAt(20, 100, 35, 6,
                                 "FIRSTLINEWORD SECONDLINEWORD MIDDLEWORD FOURTHLINEWORD "
                                 "FIFTHLINEWORD");
    wrapping.wrap = true;
    return {
        {"LeftAligned",
         textAt(20, 40, 40, 8, "KEEPME " + run + " GONEWORD"),
         {"KEEPME"},
         {"GONEWORD"}},
        {"RightAligned",
         textAt(120, 40, 40, 8, "GONEWORD " + run + " KEEPME", TextAlign::right),
         {"KEEPME"},
         {"GONEWORD"}},
        {"Centred",
         textAt(20, 40, 40, 8, "GONEFIRST " + run + " KEEPME " + run + " GONELAST",
                TextAlign::centre),
         {"KEEPME"},
         {"GONEFIRST", "GONELAST"}},
        {"WrappedLinesOutsideTheBox", wrapping, {"MIDDLEWORD"}, {"FIRSTLINEWORD", "FIFTHLINEWORD"}},
    };
}

class ReportOutputCutTest : public ReportOutputTest,
                            public ::testing::WithParamInterface<CutCase> {};

// What does not fit is gone from the file, not hidden under a neighbour; what is left stays
// inside its box (a letter cut in half may reach past the edge by less than its width).
TEST_P(ReportOutputCutTest, TextTooLongForItsBoxIsCutAtTheBox)
{
    const CutCase& c = GetParam();
    ReportDocument document;
    ReportPage page;
    page.items.push_back(c.item);
    // The neighbour starts 2 mm past the box's right edge at the same top; text that merely ran on
    // underneath it would still be found in the page text.
    page.items.push_back(textAt(c.item.box.right() + 2, c.item.box.top, 40, 8, "NEIGHBOUR"));
    document.pages.push_back(page);
    const std::filesystem::path pdf = saved(document);

    const std::string text = pdfPageText(pdf, 1);
    EXPECT_NE(text.find("NEIGHBOUR"), std::string::npos) << text;
    for (const std::string& word : c.kept)
        EXPECT_NE(text.find(word), std::string::npos) << word << " in " << text;
    for (const std::string& word : c.cut)
        EXPECT_EQ(text.find(word), std::string::npos) << word << " in " << text;

    // 3 mm is about 8.5 points, which leaves room for a letter cut part way through at the box
    // edge.
    const double slack = 3 * kPointsPerMm;
    for (const WordBox& word : wordBoxes(pdf)) {
        if (word.text == "NEIGHBOUR")
            continue;
        SCOPED_TRACE(word.text);
        EXPECT_GE(word.xMin, c.item.box.left * kPointsPerMm - slack);
        EXPECT_LE(word.xMax, c.item.box.right() * kPointsPerMm + slack);
        // Vertically a word only has to overlap the box: its bottom at or below the box's top, and
        // its top at or above the box's bottom.
        EXPECT_GE(word.yMax, c.item.box.top * kPointsPerMm);
        EXPECT_LE(word.yMin, c.item.box.bottom() * kPointsPerMm);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportOutputCutTest, ::testing::ValuesIn(cutCases()),
                         testing::CaseName());

TEST_F(ReportOutputTest, FamiliesPrintWithLiberationAndUnknownOnesWithTheSans)
{
    // Pairs each family with the embedded font that pdffonts must report for it; an unknown or
    // empty family falls back to LiberationSans.
    const std::vector<std::pair<std::string, std::string>> families = {
        {"Arial", "LiberationSans"},   {"Times New Roman", "LiberationSerif"},
        {"Times", "LiberationSerif"},  {"Courier New", "LiberationMono"},
        {"Courier", "LiberationMono"}, {"No Such Family 77", "LiberationSans"},
        {"", "LiberationSans"},
    };
    ReportDocument document;
    for (const auto& [family, expected] : families) {
        ReportText text = textAt(20, 20, 120, 10, "Printed in " + family);
        text.font.family = family;
        text.font.points = 12;
        // There is one family per page, so page i + 1 holds family i.
        document.pages.push_back(ReportPage{{text}});
    }
    const std::filesystem::path pdf = saved(document);
    for (std::size_t i = 0; i < families.size(); ++i) {
        SCOPED_TRACE(families[i].first);
        const std::string n = std::to_string(i + 1);
        const std::string fonts =
            testing::commandOutput("pdffonts -f " + n + " -l " + n + " " + testing::quoted(pdf));
        EXPECT_EQ(fontNames(fonts), std::vector<std::string>{families[i].second}) << fonts;
        EXPECT_NE(pdfPageText(pdf, static_cast<int>(i) + 1).find("Printed in"), std::string::npos);
    }
}

TEST_F(ReportOutputTest, SavingIntoAMissingFolderFailsWithAMessageAndLeavesNoFile)
{
    const std::filesystem::path path = root / "missing" / "report.pdf";
    const OutputOutcome outcome = saveReportPdf(threePages(), path);
    EXPECT_FALSE(outcome.ok);
    // The message joins the save failure and its cause with a semicolon.
    EXPECT_EQ(outcome.message, "The report could not be saved as " + path.string() +
                                   ";The folder " + (root / "missing").string() +
                                   " does not exist.");
    EXPECT_FALSE(std::filesystem::exists(root / "missing"));
    // The missing folder is not created, and nothing is left in root.
    EXPECT_TRUE(std::filesystem::is_empty(root));
}

TEST_F(ReportOutputTest, AFullDiskLeavesTheEarlierFileAsItWas)
{
    MemoryFileSystem memory;
    memory.put("/out/report.pdf", {'o', 'l', 'd'});
    // An old file is already in place, and writes to the in-memory file system fail once past the
    // limit, part way through the PDF.
    memory.failWritesAfter(1000);
    FileSystem::install(&memory);

    const OutputOutcome outcome = saveReportPdf(threePages(), "/out/report.pdf");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message,
              "The report could not be saved as /out/report.pdf;Disk write error (probable cause: "
              "Disk Full).");
    EXPECT_EQ(memory.bytes("/out/report.pdf"), (std::vector<char>{'o', 'l', 'd'}));
    // No temporary file is left behind after the failed save.
    EXPECT_FALSE(memory.exists("/out/report.pdf.tmp"));

    // Passing -1 lifts the limit, so the same call then succeeds and replaces the old bytes.
    memory.failWritesAfter(-1);
    EXPECT_TRUE(saveReportPdf(threePages(), "/out/report.pdf").ok);
    const std::vector<char>& written = memory.bytes("/out/report.pdf");
    EXPECT_EQ(std::string(written.begin(), written.begin() + 5), "%PDF-");
}

TEST_F(ReportOutputTest, APrinterPrintsTheChosenPagesInTheDocumentsOrientation)
{
    ReportDocument document = threePages();
    document.orientation = PageOrientation::landscape;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::filesystem::path pdf = root / "printed.pdf";
    printer.setOutputFileName(QString::fromStdString(pdf.string()));

    // Page 9 is past the three pages, so only pages 2 and 3 are printed.
    const OutputOutcome outcome = printReport(document, printer, {2, 3, 9});
    ASSERT_TRUE(outcome.ok) << outcome.message;
    const std::string info = pdfInfo(pdf);
    EXPECT_EQ(pdfPageCount(info), 2) << info;
    EXPECT_NE(info.find("792 x 612 pts (letter)"), std::string::npos) << info;
    EXPECT_NE(pdfPageText(pdf, 1).find("Bravo heading"), std::string::npos);
    EXPECT_NE(pdfPageText(pdf, 2).find("Caf\xC3\xA9 heading"), std::string::npos);
}

TEST_F(ReportOutputTest, APrinterThatRefusesTheJobGivesAMessage)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The output file lies in a folder that does not exist, so the printer refuses the job.
    const std::string target = (root / "missing" / "printed.pdf").string();
    printer.setOutputFileName(QString::fromStdString(target));

    const ReportDocument document = threePages();
    const OutputOutcome outcome = printReport(document, printer);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "The printer " + target + " did not accept the report.");
    // A refused job leaves the document's pages as they were.
    EXPECT_EQ(document.pages.size(), 3u);
}

TEST(ChosenPages, FollowTheRangeThePrintDialogLeftOnThePrinter)
{
    QPrinter printer;
    // With the default range every one of the 3 pages is chosen; the current-page argument counts
    // only for CurrentPage.
    EXPECT_EQ(chosenPages(printer, 3, 2), (std::vector<int>{1, 2, 3}));
    printer.setPrintRange(QPrinter::CurrentPage);
    EXPECT_EQ(chosenPages(printer, 3, 2), (std::vector<int>{2}));
    printer.setPrintRange(QPrinter::PageRange);
    QPageRanges ranges;
    ranges.addRange(2, 3);
    ranges.addPage(5);
    printer.setPageRanges(ranges);
    // With 4 pages, page 5 of the range is dropped.
    EXPECT_EQ(chosenPages(printer, 4, 1), (std::vector<int>{2, 3}));
}

}  // namespace
}  // namespace vardel
