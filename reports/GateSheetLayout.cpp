/*
 * Lays out the gate sheets from gate rows with the BandedReport engine. Rows are split into
 * classes by trial plus runkey, or by trial alone for family obedience. The landscape sheets go
 * through twoColumnDocument, which turns the rows into GateLine items (headings, dogs and blank
 * padding) so the engine's column flow puts each class heading in the column above its dogs. The
 * portrait sheets use the engine's own groups: a group header per class and one detail band per
 * dog. Each sheet describes its table as a list of Column entries, drawn the same way in the page
 * header and in each row.
 */
#include "GateSheetLayout.h"

#include "BandedReport.h"

#include <cmath>
#include <functional>

namespace vardel {

namespace {

// Used on all four sides; the two header heights belong to the two-column and the portrait sheets.
constexpr double kMarginMm = 12.7;
constexpr double kPageHeaderMm = 24;
constexpr double kFullPageHeaderMm = 23;

const ReportFont kClubFont{"Arial", 12, true};
const ReportFont kTitleFont{"Arial", 11, true};
const ReportFont kHeadingFont{"Arial", 10, true};
const ReportFont kClassFont{"Arial", 11, true};
const ReportFont kLineFont{"Arial", 10};
const ReportFont kSmallFont{"Arial", 9};
const ReportFont kBigFont{"Arial", 12, true};
const ReportFont kFooterFont{"Arial", 7};

// One column of a sheet: its heading, place and what it prints of a row.
struct Column {
    std::string heading;
    // left and width are millimetres from the start of the column's own area; drawHeadings adds an
    // x offset for the second column, drawLine uses them as given.
    double left;
    double width;
    // An empty result leaves the cell blank, as the rally SCORE column does.
    std::function<std::string(const ReportRow&)> text;
    ReportFont font = kLineFont;
};

std::string field(const ReportRow& row, const char* name)
{
    return row.trimmed(name);
}

// twoColumnDocument calls this twice, with x at 0 and at the column offset, so both columns get
// the headings.
void drawHeadings(BandCanvas& canvas, const std::vector<Column>& columns, double x, double top)
{
    for (const Column& column : columns)
        canvas.text({x + column.left, top, column.width, 5}, column.heading, kHeadingFont);
}

void drawLine(BandCanvas& canvas, const std::vector<Column>& columns, const ReportRow& row,
              double height)
{
    for (const Column& column : columns)
        canvas.text({column.left, 0, column.width, height}, column.text(row), column.font);
}

// Only the orientation is set and there are no pages, which is the nothing-to-print case.
ReportDocument nothingToPrint(PageOrientation orientation)
{
    ReportDocument document;
    document.orientation = orientation;
    return document;
}

// Two columns: the engine flows only detail lines through its columns, so a class's heading is
// a line of its own, and blank lines push a class that must not be split to the next column.
struct GateLine {
    enum class Kind { heading, dog, blank };
    // A blank line draws nothing and only takes a line's room.
    Kind kind = Kind::blank;
    // Points into the rows given to columnLines, so those rows must outlive the lines.
    const ReportRow* row = nullptr;
};

std::string classKey(const ReportRow& row)
{
    // The fields are joined untrimmed; consecutive rows with an equal key form one class.
    return row.text("trial") + row.text("runkey");
}

// `keepTogether`: a class that fits in a column starts a new column rather than being split;
// otherwise only its heading and first dog are kept together.
std::vector<GateLine> columnLines(const std::vector<ReportRow>& rows, int linesPerColumn,
                                  bool keepTogether)
{
    std::vector<GateLine> lines;
    // Lines counted modulo the column length read 0 at the top of each column; padColumn adds
    // blanks until the next column begins.
    auto usedInColumn = [&] { return static_cast<int>(lines.size()) % linesPerColumn; };
    auto padColumn = [&] {
        while (usedInColumn() != 0)
            lines.push_back({});
    };
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t end = first;
        // first..end spans one class: the rows whose key matches rows[first].
        while (end < rows.size() && classKey(rows[end]) == classKey(rows[first]))
            ++end;
        const int size = static_cast<int>(end - first);
        // The room the class asks for is all its dogs plus the heading when keepTogether and that
        // fits, else the heading and first dog. With 10 lines per column and keepTogether, an
        // 8-dog class needs 9.
        const int needed = keepTogether && size + 1 <= linesPerColumn ? size + 1 : 2;
        // After a 3-dog class 4 lines are used; 4 + 1 + 9 = 14 exceeds 10, so the column is padded
        // and the class starts the next one. Without keepTogether, 4 + 1 + 2 = 7 fits, so one
        // blank follows and the class flows across the column break.
        if (usedInColumn() != 0) {
            // A blank line between classes, unless the class then starts the next column.
            if (usedInColumn() + 1 + needed > linesPerColumn)
                padColumn();
            else
                lines.push_back({});
        }
        lines.push_back({GateLine::Kind::heading, &rows[first]});
        for (std::size_t row = first; row < end; ++row)
            lines.push_back({GateLine::Kind::dog, &rows[row]});
        first = end;
    }
    return lines;
}

using LineReport = BandedReport<GateLine>;

// The heading of a class in its column: texts at these x positions.
using HeadingTexts = std::function<std::vector<std::string>(const ReportRow&)>;

ReportDocument twoColumnDocument(const std::vector<ReportRow>& rows, const std::string& clubName,
                                 const std::string& title, const std::vector<Column>& columns,
                                 double columnOffset, double lineMm, bool keepTogether,
                                 const HeadingTexts& heading, const std::vector<double>& headingX)
{
    if (rows.empty())
        return nothingToPrint(PageOrientation::landscape);
    LineReport report;
    report.orientation = PageOrientation::landscape;
    report.margins = {kMarginMm, kMarginMm, kMarginMm, kMarginMm};
    report.columns = 2;
    report.columnOffset = columnOffset;
    // The body is the landscape page's short side, kLetterWidthMm, less the top and bottom margins
    // and the page header.
    const double body = kLetterWidthMm - 2 * kMarginMm - kPageHeaderMm;
    // The 1e-6 stops a body that is an exact multiple of lineMm, whose quotient can come out just
    // under the whole number, from losing a line.
    report.linesPerPage = static_cast<int>(std::floor(body / lineMm + 1e-6));
    // The [=] captures copy columns, heading and the other values into the bands. The header draws
    // the club, the title, the headings for both columns and a rule at 22 mm in the 24 mm band.
    report.pageHeader = {
        kPageHeaderMm, [=](const GateLine&, const BandContext&, BandCanvas& canvas) {
            canvas.text({0, 0, canvas.width(), 6}, clubName, kClubFont, TextAlign::centre);
            canvas.text({0, 7, canvas.width(), 6}, title, kTitleFont, TextAlign::centre);
            for (int column = 0; column < 2; ++column)
                drawHeadings(canvas, columns, column * columnOffset, 16);
            canvas.line(0, 22, canvas.width(), 22);
        }};
    report.detail = {lineMm, [=](const GateLine& line, const BandContext&, BandCanvas& canvas) {
                         if (line.kind == GateLine::Kind::dog) {
                             drawLine(canvas, columns, *line.row, lineMm);
                         } else if (line.kind == GateLine::Kind::heading) {
                             const std::vector<std::string> texts = heading(*line.row);
                             for (std::size_t i = 0; i < texts.size(); ++i) {
                                 // Each heading text runs from its x to the next one, the last to
                                 // 4 mm before the second column: {0, 18, 70} with offset 127 give
                                 // widths 18, 52 and 53 mm.
                                 const double right =
                                     i + 1 < headingX.size() ? headingX[i + 1] : columnOffset - 4;
                                 canvas.text({headingX[i], 0, right - headingX[i], lineMm},
                                             texts[i], kClassFont);
                             }
                         }
                     }};
    // columnLines pads against linesPerPage so its blanks fall where the engine breaks columns.
    const std::vector<GateLine> lines = columnLines(rows, report.linesPerPage, keepTogether);
    return report.layout(lines);
}

using RowReport = BandedReport<ReportRow>;

ReportDocument fullPageDocument(const std::vector<ReportRow>& rows, const std::string& clubName,
                                const std::string& title, const std::vector<Column>& columns,
                                FullPageOptions options, const HeadingTexts& heading,
                                bool scoreLine)
{
    if (rows.empty())
        return nothingToPrint(PageOrientation::portrait);
    constexpr double kLineMm = 6.5;
    RowReport report;
    report.orientation = PageOrientation::portrait;
    report.margins = {kMarginMm, kMarginMm, kMarginMm, kMarginMm};
    // Groups are classes; each is kept together on a page and page numbers run on through the
    // document.
    report.groupKey = classKey;
    report.newPagePerGroup = options.pageBreaks;
    report.keepGroupTogether = true;
    report.restartPageNumbers = false;
    // The club name is the first page's title; the other pages keep its place empty.
    report.pageHeader = {
        kFullPageHeaderMm, [=](const ReportRow&, const BandContext& context, BandCanvas& canvas) {
            if (context.documentPage == 1)
                canvas.text({0, 0, canvas.width(), 6}, clubName, kClubFont, TextAlign::centre);
            canvas.text({0, 7, canvas.width(), 6}, title, kTitleFont, TextAlign::centre);
            drawHeadings(canvas, columns, 0, 15);
            canvas.line(0, 21, canvas.width(), 21);
        }};
    // Blank lines before a class unless it starts a page of its own.
    const double gap = options.pageBreaks ? 1 : 6;
    // The group header is gap + 7 mm tall, 8 mm with page breaks and 13 mm without. Up to three
    // heading texts go at 0, 22 and 80 mm; trialAndClass gives two.
    report.groupHeader = {gap + 7,
                          [=](const ReportRow& first, const BandContext&, BandCanvas& canvas) {
                              const std::vector<std::string> texts = heading(first);
                              const double x[] = {0, 22, 80};
                              const double width[] = {22, 58, 40};
                              for (std::size_t i = 0; i < texts.size() && i < 3; ++i)
                                  canvas.text({x[i], gap, width[i], 7}, texts[i], kClassFont);
                          }};
    report.detail = {kLineMm, [=](const ReportRow& row, const BandContext&, BandCanvas& canvas) {
                         drawLine(canvas, columns, row, kLineMm);
                         // Rules the last column 0.5 mm above the line's bottom; on the rally
                         // sheet that is the empty SCORE column, 168 to 190.5 mm.
                         if (scoreLine) {
                             const Column& score = columns.back();
                             canvas.line(score.left, kLineMm - 0.5, score.left + score.width,
                                         kLineMm - 0.5);
                         }
                     }};
    return report.layout(rows);
}

std::vector<std::string> trialClassDivision(const ReportRow& row)
{
    // Agility headings: trial, class and height division, with "Trial #" and no blank after it.
    return {"Trial #" + field(row, "trial"), field(row, "classname"), field(row, "htdiv")};
}

std::vector<std::string> trialAndClass(const ReportRow& row)
{
    return {"Trial # " + field(row, "trial"), field(row, "classname")};
}

std::string armband(const ReportRow& row)
{
    return field(row, "arm");
}

}  // namespace

std::string gateJumpText(const ReportRow& row)
{
    // jmpsort "16" and crawl "04" give "16 - 04", and "16 - 04-Dp" when deepchest is set.
    std::string text = field(row, "jmpsort") + " - " + field(row, "crawl");
    if (row.flag("deepchest"))
        text += "-Dp";
    return text;
}

std::string gateHandlerOrOwner(const ReportRow& row)
{
    const std::string handler = field(row, "handler");
    // A handler field that is blank after trimming falls back to first and last name joined by one
    // blank.
    return handler.empty() ? field(row, "first") + " " + field(row, "last") : handler;
}

std::string gateDogName(const ReportRow& row, bool callNames)
{
    // The call name is read only when chosen; a blank one also gives the registered name.
    const std::string callName = callNames ? field(row, "callname") : std::string();
    return callName.empty() ? field(row, "dogname") : callName;
}

std::string runningOrderTitle(int ring, const std::string& dateText, bool withRing)
{
    if (!withRing)
        return "Running Order for " + dateText;
    return "Running Order for Ring # " + std::to_string(ring) + "  " + dateText;
}

ReportDocument agilityTwoColumnDocument(const std::vector<ReportRow>& rows,
                                        const std::string& clubName, const std::string& title,
                                        GateFormat format)
{
    // The call-name format puts the call name second and the breed fourth; the breed format puts
    // the breed second and the handler or owner fourth.
    const bool callName = format == GateFormat::callName;
    auto second = [callName](const ReportRow& row) {
        return callName ? gateDogName(row, true) : field(row, "breed");
    };
    auto fourth = [callName](const ReportRow& row) {
        return callName ? field(row, "breed") : gateHandlerOrOwner(row);
    };
    const std::vector<Column> columns = {
        {"Armband", 0, 16, armband},
        {callName ? "Call Name" : "Breed", 17, 34, second},
        {"Jmp-Crawl-Deep", 52, 30, gateJumpText},
        {"Handler/Owner", 83, 40, fourth},
    };
    // Offset 127 mm, 5 mm lines and classes allowed to split; the last column ends at 123 mm, 4 mm
    // before the second column.
    return twoColumnDocument(rows, clubName, title, columns, 127, 5, false, trialClassDivision,
                             {0, 18, 70});
}

ReportDocument rallyTwoColumnDocument(const std::vector<ReportRow>& rows,
                                      const std::string& clubName, const std::string& title,
                                      bool callNames)
{
    auto dog = [callNames](const ReportRow& row) { return gateDogName(row, callNames); };
    // Armband and dog name print 12-point bold, the rest 9 point; the last column ends at 120.6
    // mm.
    const std::vector<Column> columns = {
        {"Arm #", 0, 14, armband, kBigFont},
        {"Dog's Name ", 14, 46, dog, kBigFont},
        {"Ht Div", 61, 12, [](const ReportRow& row) { return field(row, "htdiv"); }, kSmallFont},
        {"Handler/Owner", 74, 27, gateHandlerOrOwner, kSmallFont},
        {"Breed", 102, 18.6, [](const ReportRow& row) { return field(row, "breed"); }, kSmallFont},
    };
    // Offset 133.35 mm, 6 mm lines and keepTogether, so a class that fits a column is not split.
    return twoColumnDocument(rows, clubName, title, columns, 133.35, 6, true, trialAndClass,
                             {0, 20});
}

ReportDocument agilityFullPageDocument(const std::vector<ReportRow>& rows,
                                       const std::string& clubName, const std::string& title,
                                       FullPageOptions options)
{
    auto dog = [options](const ReportRow& row) { return gateDogName(row, options.callNames); };
    // The table spans 0 to 190.5 mm, as do the other portrait tables; the jump column prints
    // 10-point bold.
    const std::vector<Column> columns = {
        {"Armband", 0, 20, armband, kBigFont},
        {"Dog's Name / Call Name", 20, 72, dog, kBigFont},
        {"Jmp Ht-Crawl-Deep", 93, 36, gateJumpText, ReportFont{"Arial", 10, true}},
        {"Breed", 130, 28, [](const ReportRow& row) { return field(row, "breed"); }},
        {"Handler/Owner", 159, 31.5, gateHandlerOrOwner},
    };
    return fullPageDocument(rows, clubName, title, columns, options, trialClassDivision, false);
}

ReportDocument rallyFullPageDocument(const std::vector<ReportRow>& rows,
                                     const std::string& clubName, const std::string& title,
                                     FullPageOptions options)
{
    auto dog = [options](const ReportRow& row) { return gateDogName(row, options.callNames); };
    // SCORE prints nothing; the true passed to fullPageDocument rules a writing line under it.
    const std::vector<Column> columns = {
        {"Armband", 0, 20, armband, kBigFont},
        {"Dog's Name / Call Name", 20, 66, dog, kBigFont},
        {"Ht Div", 87, 15, [](const ReportRow& row) { return field(row, "htdiv"); }},
        {"Breed", 103, 30, [](const ReportRow& row) { return field(row, "breed"); }},
        {"Handler/Owner", 134, 33, gateHandlerOrOwner},
        {"SCORE", 168, 22.5, [](const ReportRow&) { return std::string(); }, kBigFont},
    };
    return fullPageDocument(rows, clubName, title, columns, options, trialAndClass, true);
}

ReportDocument familyObedienceDocument(const std::vector<ReportRow>& rows,
                                       const std::string& clubName, const std::string& title,
                                       GateFormat format)
{
    if (rows.empty())
        return nothingToPrint(PageOrientation::portrait);
    // Built on the engine directly rather than on fullPageDocument: groups are trials, not
    // classes, lines are 5.5 mm, and a footer is added.
    constexpr double kLineMm = 5.5;
    const bool callName = format == GateFormat::callName;
    auto dog = [callName](const ReportRow& row) { return gateDogName(row, callName); };
    const std::vector<Column> columns = {
        {"Armband", 0, 22, armband},
        {"Breed", 23, 45, [](const ReportRow& row) { return field(row, "breed"); }},
        {callName ? "Call Name" : "Dog's Name", 69, 55, dog},
        {"Handler/Owner", 125, 65.5, gateHandlerOrOwner},
    };
    RowReport report;
    report.orientation = PageOrientation::portrait;
    report.margins = {kMarginMm, kMarginMm, kMarginMm, kMarginMm};
    // The untrimmed trial field is the group key; groups are kept together, never forced onto a
    // new page, and page numbers run on.
    report.groupKey = [](const ReportRow& row) { return row.text("trial"); };
    report.newPagePerGroup = false;
    report.keepGroupTogether = true;
    report.restartPageNumbers = false;
    report.pageHeader = {
        kFullPageHeaderMm, [=](const ReportRow&, const BandContext&, BandCanvas& canvas) {
            canvas.text({0, 0, canvas.width(), 6}, clubName, kClubFont, TextAlign::centre);
            canvas.text({0, 7, canvas.width(), 6}, title, kTitleFont, TextAlign::centre);
            drawHeadings(canvas, columns, 0, 15);
            canvas.line(0, 21, canvas.width(), 21);
        }};
    // A 10 mm group header with "Trial # " and the trimmed trial 3 mm down.
    report.groupHeader = {
        10, [](const ReportRow& first, const BandContext&, BandCanvas& canvas) {
            canvas.text({0, 3, 60, 7}, "Trial # " + field(first, "trial"), kClassFont);
        }};
    report.detail = {kLineMm, [=](const ReportRow& row, const BandContext&, BandCanvas& canvas) {
                         drawLine(canvas, columns, row, kLineMm);
                     }};
    report.pageFooter = {5, [](const ReportRow&, const BandContext&, BandCanvas& canvas) {
                             canvas.text({0, 0, canvas.width(), 5}, "Created from Vardel",
                                         kFooterFont, TextAlign::right);
                         }};
    return report.layout(rows);
}

}  // namespace vardel
