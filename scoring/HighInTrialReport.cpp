/*
 * Lays out the High In Trial listing as a landscape banded report: a page header with the title,
 * the order name, a Rally note and the column titles, one detail line per catalog row, and a "Page
 * n of m" footer. The kColumns table drives both the titles and the detail texts, so lineTexts
 * must return its texts in kColumns order. The RunTime and Delta columns are drawn only in timed
 * sections, though their texts are always computed. Page numbers run through the whole document.
 */
#include "HighInTrialReport.h"

#include "BandedReport.h"
#include "HighInTrial.h"
#include "NumberRules.h"

#include <cstdlib>

namespace vardel {

namespace {

// Landscape Letter; every position below is in millimetres from the left margin.
constexpr ReportMargins kMargins{10, 10, 10, 10};
// The header band is 28 mm: the column titles sit at 21 to 26 and the rule is drawn at 27
// (kHeaderHeight - 1), just inside the band.
constexpr double kHeaderHeight = 28;
constexpr double kTitlesTop = 21;
constexpr double kLineHeight = 5;
constexpr double kFooterHeight = 6;

// A column with timedOnly set is drawn, both title and detail, only when timedSection is true for
// the section.
struct Column {
    const char* title;
    double left;
    double width;
    TextAlign align;
    bool timedOnly;
};

// Each column starts 1 mm after the previous one ends, e.g. Arm spans 0 to 12 and Score starts at
// 13. Owner ends at 259.
constexpr Column kColumns[] = {
    {"Arm", 0, 12, TextAlign::left, false},     {"Score", 13, 14, TextAlign::left, false},
    {"RunTime", 28, 14, TextAlign::left, true}, {"Delta", 43, 15, TextAlign::right, true},
    {"Dog", 61, 60, TextAlign::left, false},    {"Class", 122, 26, TextAlign::left, false},
    {"Div", 149, 12, TextAlign::left, false},   {"QRB #", 162, 22, TextAlign::left, false},
    {"Breed", 185, 36, TextAlign::left, false}, {"Owner", 222, 37, TextAlign::left, false},
};

// Returns ten texts, index i belonging to kColumns[i]. srt_time is parsed with strtod, so text
// that is not a number counts as 0.
std::vector<std::string> lineTexts(Section section, const ReportRow& row)
{
    const double srtTime = std::strtod(row.text("srt_time").c_str(), nullptr);
    return {row.trimmed("armband"), row.trimmed("score"),
            row.trimmed("runtime"), hitDeltaText(section, srtTime),
            row.trimmed("dog"),     row.trimmed("class"),
            row.trimmed("div"),     row.trimmed("reg"),
            row.trimmed("breed"),   row.trimmed("first") + " " + row.trimmed("last")};
}

void drawHeader(BandCanvas& canvas, Section section, const HitReportHeading& heading)
{
    const double width = canvas.width();
    canvas.text({0, 0, width, 8},
                "High In Trial Records For " + heading.dayDate + " Trial #" +
                    std::to_string(heading.trial),
                {"Arial", 14, true}, TextAlign::centre);
    canvas.text({0, 8, width, 6}, "Sorted By " + heading.orderName, {"Arial", 10},
                TextAlign::centre);
    // The Rally note fills 14 to 19, between the order line and the column titles at 21.
    if (section == Section::Rally)
        canvas.text({0, 14, width, 5}, "DELTA = 2000 - Runtime converted to Seconds",
                    {"Arial", 8, false, true}, TextAlign::centre);
    const bool timed = timedSection(section);
    for (const Column& column : kColumns)
        if (timed || !column.timedOnly)
            canvas.text({column.left, kTitlesTop, column.width, 5}, column.title,
                        {"Arial", 9, true}, column.align);
    canvas.line(0, kHeaderHeight - 1, width, kHeaderHeight - 1);
}

}  // namespace

// Example: an Agility srt_time of 112.5 passes 12.5 to twoDecimalText. Obedience and Rally pass
// the value unchanged.
std::string hitDeltaText(Section section, double srtTime)
{
    return twoDecimalText(section == Section::Agility ? srtTime - 100 : srtTime);
}

ReportDocument highInTrialReport(Section section, const HitReportHeading& heading,
                                 const std::vector<ReportRow>& rows)
{
    BandedReport<ReportRow> report;
    report.orientation = PageOrientation::landscape;
    report.margins = kMargins;
    report.restartPageNumbers = false;
    // section and heading are captured by value, so the band keeps its own heading after the
    // caller's copy is gone.
    report.pageHeader = {kHeaderHeight, [section, heading](const ReportRow&, const BandContext&,
                                                           BandCanvas& canvas) {
                             drawHeader(canvas, section, heading);
                         }};
    report.detail = {kLineHeight,
                     [section](const ReportRow& row, const BandContext&, BandCanvas& canvas) {
                         const bool timed = timedSection(section);
                         const std::vector<std::string> texts = lineTexts(section, row);
                         // Walks kColumns by index to pair each column with its text. Hidden
                         // columns skip drawing but keep their slot, so indices stay aligned.
                         for (std::size_t i = 0; i < std::size(kColumns); ++i) {
                             const Column& column = kColumns[i];
                             if (timed || !column.timedOnly)
                                 canvas.text({column.left, 0, column.width, kLineHeight}, texts[i],
                                             {"Arial", 9}, column.align);
                         }
                     }};
    report.pageFooter = {kFooterHeight,
                         [](const ReportRow&, const BandContext& context, BandCanvas& canvas) {
                             canvas.text({0, 1, canvas.width(), 5},
                                         "Page " + std::to_string(context.page) + " of " +
                                             std::to_string(context.pageCount),
                                         {"Arial", 8}, TextAlign::right);
                         }};
    return report.layout(rows);
}

}  // namespace vardel
