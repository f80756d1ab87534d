/*
 * Lays out the High Combined report from the sport's work table using a BandedReport grouped by
 * day and trial. Each Column pairs a caption and a width with a function that gives a row's text.
 * drawColumns draws either the captions (when no row is given) or a row's values across the same
 * positions. beforeGroup fills the shared TrialHeading from a group's first row, and the group
 * header band then prints it. The page header shows the choice caption from the settings, and the
 * footer shows "Page n of m".
 */
#include "HighCombinedReport.h"

#include "BandedReport.h"
#include "ProgramSettings.h"
#include "ReportRows.h"
#include "ShowOfferings.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <vector>

namespace vardel {

namespace {

// These sizes use the same units as the MmBox boxes drawn in the bands.
constexpr double kMargin = 12.7;
constexpr double kLineHeight = 6;
constexpr double kPageHeaderHeight = 22;
constexpr double kGroupHeaderHeight = 22;
constexpr double kPageFooterHeight = 8;

struct Column {
    const char* caption;
    double width;
    // The row's text in the column.
    std::string (*text)(const ReportRow& row);
};

std::string field(const ReportRow& row, const char* name)
{
    return trimmed(row.text(name));
}

// "45.12/64.00"; blank when the run has neither.
std::string timeOverCourseTime(const ReportRow& row, const char* time, const char* courseTime)
{
    const std::string a = field(row, time);
    const std::string b = field(row, courseTime);
    // For example, "45.12" and "64.00" give "45.12/64.00". Only when both are empty is the cell
    // blank, so a single value still prints with its slash.
    return a.empty() && b.empty() ? std::string() : a + "/" + b;
}

std::string placementText(const ReportRow& row)
{
    const std::string placement = field(row, "placement");
    // An unplaced row holds 0 here, and it prints blank.
    return placement == "0" ? std::string() : placement;
}

std::vector<Column> agilityColumns()
{
    // The eight widths add up to 184, which the page width is expected to hold.
    return {
        {"Armband #", 24, [](const ReportRow& r) { return field(r, "armband"); }},
        {"AGI Score", 20, [](const ReportRow& r) { return field(r, "ag1_score"); }},
        {"AGI Time/SCT", 30,
         [](const ReportRow& r) { return timeOverCourseTime(r, "ag1_time", "ag1_sct"); }},
        {"AGII Score", 20, [](const ReportRow& r) { return field(r, "ag2_score"); }},
        {"AGII Time/SCT", 30,
         [](const ReportRow& r) { return timeOverCourseTime(r, "ag2_time", "ag2_sct"); }},
        {"Comb Score", 22, [](const ReportRow& r) { return field(r, "comb_score"); }},
        {"Delta Time", 22, [](const ReportRow& r) { return field(r, "delta_time"); }},
        {"Place", 16, placementText},
    };
}

std::vector<Column> obedienceColumns()
{
    // The five widths add up to 172.
    return {
        {"Armband #", 34, [](const ReportRow& r) { return field(r, "armband"); }},
        {"Open Score", 34, [](const ReportRow& r) { return field(r, "open"); }},
        {"Utility Score", 34, [](const ReportRow& r) { return field(r, "utility"); }},
        {"Combined Score", 40, [](const ReportRow& r) { return field(r, "combined"); }},
        {"Placement", 30, placementText},
    };
}

// What the group header of a day and trial prints.
struct TrialHeading {
    std::string trial;
    std::string day;
    std::string date;
};

void drawColumns(BandCanvas& canvas, const std::vector<Column>& columns, double top,
                 const ReportRow* row)
{
    const ReportFont captionFont{"Arial", 9, true};
    const ReportFont lineFont{"Arial", 9};
    double x = 0;
    for (const Column& column : columns) {
        // The first column reads left, the numbers centred under their captions.
        const TextAlign align = x == 0 ? TextAlign::left : TextAlign::centre;
        // The box is one unit shorter than the line, which leaves a gap between detail rows.
        const MmBox box{x, top, column.width, kLineHeight - 1};
        if (row)
            canvas.text(box, column.text(*row), lineFont, align);
        else
            canvas.text(box, column.caption, captionFont, align);
        x += column.width;
    }
}

}  // namespace

ReportDocument highCombinedReport(Tdmod& dmod, CombinedSport sport)
{
    ProgramSettings settings(dmod.folders().root());
    const std::string clubName = settings.clubName();
    const char choice =
        combinedChoice(sport == CombinedSport::Agility ? settings.hiCombinedAgility()
                                                       : settings.hiCombinedObedience());
    const std::vector<Column> columns =
        sport == CombinedSport::Agility ? agilityColumns() : obedienceColumns();
    // The table must already hold rows from buildHighCombined; the order is set to `report` just
    // before it is read.
    TTzDbf& table = sport == CombinedSport::Agility ? dmod.vagcomb : dmod.vobcomb;
    TrialHeading heading;

    BandedReport<ReportRow> report;
    report.name = "Report";
    report.margins = {kMargin, kMargin, kMargin, kMargin};
    // The key uses the untrimmed day and trial text, so a new group starts whenever either one
    // changes in `report` order.
    report.groupKey = [](const ReportRow& row) { return row.text("day") + row.text("trial"); };
    // `heading` is captured by reference and filled here before each group's header band draws it.
    // It lives until layout returns within this function.
    report.beforeGroup = [&](const ReportRow& first, const BandContext&) {
        heading.trial = field(first, "trial");
        heading.day = field(first, "day");
        // dateOfDay receives the first character of the trimmed day, or nothing when the day is
        // blank.
        heading.date = heading.day.empty() ? std::string() : dateOfDay(dmod, heading.day[0]);
    };
    report.pageHeader = {
        kPageHeaderHeight, [&](const ReportRow&, const BandContext&, BandCanvas& canvas) {
            canvas.text({0, 0, canvas.width(), 9}, "High Combined Entries By Trial #",
                        {"Arial", 14, true}, TextAlign::centre);
            canvas.text({0, 10, canvas.width(), 6},
                        (sport == CombinedSport::Agility ? "Agility:  " : "Obedience:  ") +
                            combinedChoiceCaption(sport, choice),
                        {"Arial", 9}, TextAlign::centre);
        }};
    report.groupHeader = {
        kGroupHeaderHeight, [&](const ReportRow&, const BandContext&, BandCanvas& canvas) {
            const ReportFont bold{"Arial", 11, true};
            canvas.text({0, 0, 30, 7}, "Trial # " + heading.trial, bold);
            canvas.text({32, 0, 22, 7}, "Day# " + heading.day, bold);
            canvas.text({56, 0, 30, 7}, heading.date, bold);
            canvas.text({88, 0, canvas.width() - 88, 7}, clubName, bold, TextAlign::right);
            // The captions sit at 12 and the rule at 19, both inside the 22-high group band.
            drawColumns(canvas, columns, 12, nullptr);
            canvas.line(0, 19, canvas.width(), 19);
        }};
    report.detail = {kLineHeight,
                     [&](const ReportRow& row, const BandContext&, BandCanvas& canvas) {
                         drawColumns(canvas, columns, 0, &row);
                     }};
    report.pageFooter = {kPageFooterHeight,
                         [](const ReportRow&, const BandContext& context, BandCanvas& canvas) {
                             // `context.pageCount` is the total number of pages in the laid-out
                             // document.
                             canvas.text({0, 2, canvas.width(), 5},
                                         "Page " + std::to_string(context.page) + " of " +
                                             std::to_string(context.pageCount),
                                         {"Arial", 8}, TextAlign::right);
                         }};
    table.SetOrderToTag("report");
    return report.layout(readReportRows(table));
}

}  // namespace vardel
