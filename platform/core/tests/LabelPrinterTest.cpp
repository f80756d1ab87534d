/*
 * Checks LabelPrinter::print, which places a LabelTemplate on each label position of a LabelSheet
 * and returns a LabelRun holding the document, the number of labels used and whether a hook
 * stopped the job. Rows come from a RowSource given by setDataSource; with no source, the template
 * prints options.labelsPerRow times. spotsOf maps every text box back to a sheet, row and column
 * using SheetFacts, which describes the same sheets independently of LabelSheet. The tests also
 * cover start buttons, sheet counting with its wording, centring and the print hooks.
 */
#include "LabelPrinter.h"
#include "CaseName.h"
#include "LabelSheet.h"
#include "ReportRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vardel {
namespace {

// The label sheets as the label makers give them, written out again here so the positions the
// printer computes are checked against an independent reading of the same table.
struct SheetFacts {
    const char* name;
    const LabelSheet* sheet;
    // Size of one label, in millimetres.
    double width, height;
    int across, down;
    // Distance of the first label from the paper's left and top edges.
    double left, top;
    // Gaps between neighbouring labels. The pitch is size + gap, e.g. 66.7 + 3.1 = 69.8 across on
    // Sheet30.
    double columnGap, rowGap;
    // Paper size; wider than tall means landscape, as the Cards4 row shows.
    double paperWidth, paperHeight;
};

// Sheet30 adds up as 4.8 + 3 * 66.7 + 2 * 3.1 + 4.8 = 215.9, with a block width of 206.3.
// Sheet80's block is 4 * 44.4 + 3 * 8.0 = 201.6, and Cards4's is 2 * 127 + 12.7 = 266.7.
const std::vector<SheetFacts> kSheetFacts = {
    {"Sheet30", &kSheet30, 66.7, 25.4, 3, 10, 4.8, 12.7, 3.1, 0, 215.9, 279.4},
    {"Sheet10", &kSheet10, 101.6, 50.8, 2, 5, 4.0, 12.7, 4.7, 0, 215.9, 279.4},
    {"Cards4", &kSheet4, 127.0, 95.2, 2, 2, 6.3, 6.3, 12.7, 12.7, 279.4, 215.9},
    {"Sheet80", &kSheet80, 44.4, 12.7, 4, 20, 7.1, 12.7, 8.0, 0, 215.9, 279.4},
};

// One fixed text at the label's origin, so each label gives exactly one box whose corner is the
// label's corner.
LabelTemplate cornerTemplate(double width)
{
    LabelTemplate layout;
    layout.add(LabelItem::fixed("corner", "x", 0, 0, width));
    return layout;
}

// Names carry three trailing spaces. Printed text comes out as "a", while row.field returns "a
// ", as the hook test shows.
std::vector<ReportRow> rowsNamed(const std::vector<std::string>& names)
{
    std::vector<ReportRow> rows;
    for (const std::string& name : names)
        rows.push_back(ReportRow::of({{"name", name + "   "}, {"city", "Oslo"}}));
    return rows;
}

// The label (sheet, row, column from 1) each text box's top-left corner falls in.
struct Spot {
    int sheet;
    int row;
    int column;
    bool operator==(const Spot&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Spot& spot)
{
    return out << "sheet " << spot.sheet << " row " << spot.row << " column " << spot.column;
}

// Every item is assumed to be a ReportText. The 1e-9 keeps a box computed just under a label
// boundary in its own label: on Sheet30 column 2 lies at 74.6, and (74.6 - 4.8) / 69.8 must floor
// to 1, not 0. Offsets inside a label smaller than the pitch map to that same label.
std::vector<Spot> spotsOf(const ReportDocument& document, const SheetFacts& f)
{
    std::vector<Spot> spots;
    for (std::size_t p = 0; p < document.pages.size(); ++p)
        for (const ReportItem& item : document.pages[p].items) {
            const MmBox& box = std::get<ReportText>(item).box;
            const int column =
                static_cast<int>(std::floor((box.left - f.left) / (f.width + f.columnGap) + 1e-9));
            const int row =
                static_cast<int>(std::floor((box.top - f.top) / (f.height + f.rowGap) + 1e-9));
            spots.push_back({static_cast<int>(p) + 1, row + 1, column + 1});
        }
    return spots;
}

class LabelSheetGeometryTest : public ::testing::TestWithParam<SheetFacts> {};

TEST_P(LabelSheetGeometryTest, EveryLabelSitsWhereTheSheetTableSays)
{
    const SheetFacts& f = GetParam();
    const LabelSheet& sheet = *f.sheet;
    EXPECT_NEAR(sheet.leftMm + sheet.blockWidthMm() + sheet.rightMm, f.paperWidth, 1e-9);
    EXPECT_NEAR(sheet.topMm + f.down * f.height + (f.down - 1) * f.rowGap + sheet.bottomMm,
                f.paperHeight, 1e-9);

    LabelPrinter printer;
    LabelPrintOptions options;
    // With no data source, labelsPerRow is the number of copies, here one per position.
    options.labelsPerRow = f.across * f.down;
    const LabelRun run = printer.print(cornerTemplate(f.width), sheet, options);
    ASSERT_EQ(run.document.pages.size(), 1u);
    EXPECT_EQ(run.labels, f.across * f.down);
    EXPECT_EQ(run.document.orientation, f.paperWidth > f.paperHeight ? PageOrientation::landscape
                                                                     : PageOrientation::portrait);
    const auto& items = run.document.pages[0].items;
    ASSERT_EQ(items.size(), static_cast<std::size_t>(f.across * f.down));
    // Items come in row-major order: row by row, each across all columns.
    for (int row = 0; row < f.down; ++row)
        for (int column = 0; column < f.across; ++column) {
            SCOPED_TRACE(::testing::Message() << "row " << row + 1 << " column " << column + 1);
            const MmBox& box = std::get<ReportText>(items[row * f.across + column]).box;
            EXPECT_NEAR(box.left, f.left + column * (f.width + f.columnGap), 1e-9);
            EXPECT_NEAR(box.top, f.top + row * (f.height + f.rowGap), 1e-9);
            EXPECT_EQ(box.width, f.width);
        }
}

INSTANTIATE_TEST_SUITE_P(Sheets, LabelSheetGeometryTest, ::testing::ValuesIn(kSheetFacts),
                         testing::CaseName());

// Buttons are numbered row by row. On Sheet30, button 5 gives row (5 - 1) / 3 + 1 = 2 and column
// (5 - 1) % 3 + 1 = 2.
TEST(LabelSheetTest, StartButtonsPickRowAndColumnLikeTheSheet)
{
    struct Case {
        const LabelSheet* sheet;
        int button;
        LabelPosition expected;
    };
    for (const Case& c : std::vector<Case>{{&kSheet30, 1, {1, 1}},
                                           {&kSheet30, 5, {2, 2}},
                                           {&kSheet30, 30, {10, 3}},
                                           {&kSheet10, 5, {3, 1}},
                                           {&kSheet10, 10, {5, 2}},
                                           {&kSheet4, 3, {2, 1}}}) {
        SCOPED_TRACE(::testing::Message() << c.sheet->name << " button " << c.button);
        EXPECT_EQ(startPositionOfButton(*c.sheet, c.button), c.expected);
    }
}

TEST(LabelSheetTest, SheetCountsAndTheirWords)
{
    struct Case {
        int labels;
        int perSheet;
        int sheets;
        const char* words;
        bool lastLine;
        int last;
        const char* unit;
    };
    // Sheets are the labels divided by labels per sheet, rounded up: 36 on 30 gives 2. The
    // last-sheet line shows only when that sheet is partly used (6 labels). The unit is singular
    // for one label, and 0 labels give 0 sheets with the singular wording.
    for (const Case& c : std::vector<Case>{{31, 30, 2, "sheets of labels", true, 1, " label"},
                                           {30, 30, 1, "sheet of labels", false, 0, ""},
                                           {36, 30, 2, "sheets of labels", true, 6, " labels"},
                                           {60, 30, 2, "sheets of labels", false, 0, ""},
                                           {1, 30, 1, "sheet of labels", false, 0, ""},
                                           {0, 30, 0, "sheet of labels", false, 0, ""},
                                           {85, 80, 2, "sheets of labels", true, 5, " labels"},
                                           {9, 4, 3, "sheets of labels", true, 1, " label"}}) {
        SCOPED_TRACE(::testing::Message() << c.labels << " on " << c.perSheet);
        EXPECT_EQ(sheetsNeeded(c.labels, c.perSheet), c.sheets);
        const SheetCount count = countSheets(c.labels, c.perSheet);
        EXPECT_EQ(count.sheets, c.sheets);
        EXPECT_EQ(count.sheetWords, c.words);
        EXPECT_EQ(count.showLastSheet, c.lastLine);
        EXPECT_EQ(count.lastSheetLabels, c.last);
        EXPECT_EQ(count.lastSheetUnit, c.unit);
    }
    EXPECT_STREQ(kLastSheetWillUse, "The last sheet will use");
}

TEST(LabelPrinterTest, StartOutsideTheSheetIsTakenAsOne)
{
    const SheetFacts& f = kSheetFacts[0];
    struct Case {
        LabelPosition start;
        Spot expected;
    };
    // Each coordinate outside 1..count is replaced by 1 on its own: row 11 of 10 becomes 1, column
    // 4 of 3 becomes 1, and 0 or negative values become 1.
    for (const Case& c : std::vector<Case>{{{2, 2}, {1, 2, 2}},
                                           {{0, 2}, {1, 1, 2}},
                                           {{11, 3}, {1, 1, 3}},
                                           {{2, 4}, {1, 2, 1}},
                                           {{-3, 0}, {1, 1, 1}}}) {
        SCOPED_TRACE(::testing::Message() << c.start.row << "," << c.start.column);
        LabelPrinter printer;
        LabelPrintOptions options;
        options.start = c.start;
        const LabelRun run = printer.print(cornerTemplate(10), kSheet30, options);
        EXPECT_EQ(spotsOf(run.document, f), std::vector<Spot>{c.expected});
    }
}

TEST(LabelPrinterTest, RowsRollOverToTheNextRowAndTheNextSheet)
{
    const std::vector<ReportRow> rows = rowsNamed({"a", "b", "c", "d"});
    MemoryRowSource source(rows);
    LabelPrinter printer;
    printer.setDataSource(&source);
    LabelPrintOptions options;
    options.start = {10, 2};
    // Starting at the second-to-last label of Sheet30 (row 10, column 2), rows c and d roll onto
    // row 1 of a second page.
    const LabelRun run = printer.print(cornerTemplate(10), kSheet30, options);
    EXPECT_EQ(spotsOf(run.document, kSheetFacts[0]),
              (std::vector<Spot>{{1, 10, 2}, {1, 10, 3}, {2, 1, 1}, {2, 1, 2}}));
    EXPECT_EQ(run.labels, 4);
}

TEST(LabelPrinterTest, ATemplateWithoutDataPrintsItsFixedTextsAsManyTimesAsAsked)
{
    LabelTemplate returnAddress;
    // line2 is never given text, yet it still prints as an empty string, as pageTexts shows.
    returnAddress.add(LabelItem::fixed("line1", "", 4.8, 1.1, 38))
        .add(LabelItem::fixed("line2", "", 4.8, 4.5, 38))
        .add(LabelItem::fixed("line3", "", 4.8, 7.7, 38));
    returnAddress.setText("line1", "Kim Secretary");
    returnAddress.setText("line3", "Bergen, WA    98101");
    LabelPrinter printer;
    LabelPrintOptions options;
    // The last label of Sheet80 (row 20, column 4). Five copies take that label plus four on a
    // second sheet.
    options.start = {20, 4};
    options.labelsPerRow = 5;
    const LabelRun run = printer.print(returnAddress, kSheet80, options);
    ASSERT_EQ(run.document.pages.size(), 2u);
    EXPECT_EQ(run.labels, 5);
    std::vector<Spot> firstLines;
    // Each label gives three texts, so runs of equal spots are collapsed to one per label.
    for (const Spot& spot : spotsOf(run.document, kSheetFacts[3]))
        if (firstLines.empty() || !(spot == firstLines.back()))
            firstLines.push_back(spot);
    EXPECT_EQ(firstLines,
              (std::vector<Spot>{{1, 20, 4}, {2, 1, 1}, {2, 1, 2}, {2, 1, 3}, {2, 1, 4}}));
    EXPECT_EQ(pageTexts(run.document.pages[0]),
              (std::vector<std::string>{"Kim Secretary", "", "Bergen, WA    98101"}));
    const ReportText& line3 = std::get<ReportText>(run.document.pages[0].items[2]);
    // 7.1 + 3 * 52.4 + 4.8 = 169.1, and top 12.7 + 19 * 12.7 + 7.7 = 261.7.
    EXPECT_NEAR(line3.box.left, 7.1 + 3 * (44.4 + 8.0) + 4.8, 1e-9);
    EXPECT_NEAR(line3.box.top, 12.7 + 19 * 12.7 + 7.7, 1e-9);
    // A fixed item given no font size is printed at 8 points.
    EXPECT_EQ(line3.font, (ReportFont{"Arial", 8}));
}

TEST(LabelPrinterTest, CentringPutsTheBlockInTheMiddleOfThePrintableWidth)
{
    struct Case {
        const char* name;
        const LabelSheet* sheet;
        bool centre;
        double printableLeft;
        double printableWidth;
        double expectedLeft;
    };
    // Centred, the left is printableLeft + (printableWidth - blockWidth) / 2, and a printable
    // width of 0 means the whole paper. For example, (215.9 - 201.6) / 2 = 7.15 for Sheet80. With
    // edges 10 and 200, the left becomes 6.85, left of the printable edge, because the block is
    // wider than 200.
    for (const Case& c : std::vector<Case>{
             {"30 placed", &kSheet30, false, 0, 0, 4.8},
             {"30 centred on the paper", &kSheet30, true, 0, 0, (215.9 - 206.3) / 2},
             {"80 placed", &kSheet80, false, 0, 0, 7.1},
             {"80 centred on the paper", &kSheet80, true, 0, 0, (215.9 - 201.6) / 2},
             {"30 centred, unequal edges", &kSheet30, true, 10, 200, 10 + (200 - 206.3) / 2},
             {"30 placed ignores the edges", &kSheet30, false, 10, 200, 4.8},
             {"cards centred landscape", &kSheet4, true, 0, 0, (279.4 - 266.7) / 2}}) {
        SCOPED_TRACE(c.name);
        LabelPrinter printer;
        LabelPrintOptions options;
        options.centre = c.centre;
        options.printableLeftMm = c.printableLeft;
        options.printableWidthMm = c.printableWidth;
        const LabelRun run = printer.print(cornerTemplate(10), *c.sheet, options);
        const ReportText& text = std::get<ReportText>(run.document.pages[0].items[0]);
        EXPECT_NEAR(text.box.left, c.expectedLeft, 1e-9);
        // Centring moves the block across only; the top stays at the sheet's top margin.
        EXPECT_NEAR(text.box.top, c.sheet->topMm, 1e-9) << "centring is across only";
    }
}

TEST(LabelPrinterTest, HooksSkipWithoutUsingALabelAndStopTheJob)
{
    const std::vector<ReportRow> rows = rowsNamed({"a", "b", "c", "d", "e"});
    MemoryRowSource source(rows);
    LabelPrinter printer;
    printer.setDataSource(&source);
    std::vector<std::string> after;
    // Skip consumes no label, so c takes the second spot. Stop ends the run at d with stopped set.
    printer.beforePrint = [](RowSource& row) {
        const std::string name = row.field("name");
        if (name.starts_with("b"))
            return LabelHookAnswer::skip;
        if (name.starts_with("d"))
            return LabelHookAnswer::stop;
        return LabelHookAnswer::print;
    };
    // Called only for rows that were printed, and it sees the field unpadded-free, trailing spaces
    // and all.
    printer.afterPrint = [&](RowSource& row) { after.push_back(row.field("name")); };
    LabelTemplate layout;
    layout.add(LabelItem::field("name", 4, 4.2, 58.2, 9));
    // Default options print one label per row, starting at the first label.
    const LabelRun run = printer.print(layout, kSheet30, {});
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(run.labels, 2);
    EXPECT_EQ(spotsOf(run.document, kSheetFacts[0]), (std::vector<Spot>{{1, 1, 1}, {1, 1, 2}}));
    EXPECT_EQ(pageTexts(run.document.pages[0]), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(after, (std::vector<std::string>{"a   ", "c   "}));
}

TEST(LabelPrinterTest, EachRowTakesAsManyLabelsAsAsked)
{
    const std::vector<ReportRow> rows = rowsNamed({"a", "b"});
    MemoryRowSource source(rows);
    LabelPrinter printer;
    printer.setDataSource(&source);
    LabelTemplate layout;
    layout.add(LabelItem::field("name", 0, 0, 20));
    LabelPrintOptions options;
    options.labelsPerRow = 3;
    options.start = {1, 3};
    // Three copies per row starting at row 1, column 3 wrap into rows 2 and 3.
    const LabelRun run = printer.print(layout, kSheet30, options);
    EXPECT_EQ(pageTexts(run.document.pages[0]),
              (std::vector<std::string>{"a", "a", "a", "b", "b", "b"}));
    EXPECT_EQ(
        spotsOf(run.document, kSheetFacts[0]),
        (std::vector<Spot>{{1, 1, 3}, {1, 2, 1}, {1, 2, 2}, {1, 2, 3}, {1, 3, 1}, {1, 3, 2}}));
}

TEST(LabelPrinterTest, TemplateItemsTakeFieldsExpressionsFixedTextsAndVisibility)
{
    const std::vector<ReportRow> rows = rowsNamed({"vet", "young"});
    MemoryRowSource source(rows);
    LabelTemplate layout;
    layout.add(LabelItem::field("name", 2.4, 2.4, 60.6, 10, true, TextAlign::right))
        .add(LabelItem::computed(
            "where", [](RowSource& row) { return "in " + row.field("city"); }, 3, 10, 30))
        .add(LabelItem::fixed("club", "Club", 3.2, 19.8, 45.5))
        .add(LabelItem::fixed("mark", "VETERAN", 46.8, 6.1, 13.0, 8, true));
    layout.setText("club", "Fjord Dog Club");
    LabelPrinter printer;
    printer.setDataSource(&source);
    printer.beforePrint = [&](RowSource& row) {
        // layout is captured by reference and changed inside the hook. print reads visibility when
        // it draws each label, so VETERAN appears only on the "vet" label.
        layout.setVisible("mark", row.field("name").starts_with("vet"));
        return LabelHookAnswer::print;
    };
    const LabelRun run = printer.print(layout, kSheet30, {});
    const ReportPage& page = run.document.pages[0];
    EXPECT_EQ(pageTexts(page),
              (std::vector<std::string>{"vet", "in Oslo", "Fjord Dog Club", "VETERAN", "young",
                                        "in Oslo", "Fjord Dog Club"}));
    const ReportText* name = findText(page, "vet");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->font, (ReportFont{"Arial", 10, true}));
    EXPECT_EQ(name->align, TextAlign::right);
    // The Sheet30 left margin 4.8 plus the item's own 2.4.
    EXPECT_NEAR(name->box.left, 4.8 + 2.4, 1e-9);
    EXPECT_EQ(name->box.width, 60.6);
    EXPECT_EQ(findText(page, "Fjord Dog Club")->font, (ReportFont{"Arial", 8}));
    // Looking up an unknown item name throws rather than returning anything.
    EXPECT_THROW(layout.item("nothing"), std::out_of_range);
}

TEST(LabelPrinterTest, NothingToPrintGivesTheNotice)
{
    const std::vector<ReportRow> rows;
    MemoryRowSource source(rows);
    LabelPrinter printer;
    printer.setDataSource(&source);
    // An empty source gives no pages, only the notice, just as BandedReport does.
    const LabelRun run = printer.print(cornerTemplate(10), kSheet30, {});
    EXPECT_TRUE(run.document.pages.empty());
    EXPECT_EQ(run.document.notice, "There is no data to print.");
}

}  // namespace
}  // namespace vardel
