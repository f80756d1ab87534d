/*
 * Lays out the printed check-in lists as banded reports over rows already read from a table. Each
 * list is one vector of Column values that drives both the page header band, which prints the
 * headings at the columns' places, and the detail band, which prints one line per row at the same
 * places, so headings and data line up. ownerGroupedReport gives the settings both lists share,
 * and the class list then overrides orientation, grouping and the group header. The print
 * functions prepare the table, read its rows in the order it holds, put the table back on its
 * first row and pass the rows on.
 */
#include "CheckInLayout.h"

#include "BandedReport.h"
#include "ProgramSettings.h"
#include "Tdmod.h"
#include "WorkTableBuilds.h"

#include <functional>

namespace vardel {

namespace {

constexpr double kMarginMm = 6.35;
constexpr double kLineMm = 5;
constexpr double kOwnerGapMm = 2.5;
constexpr double kClassHeaderMm = 7;
constexpr const char* kMarksFamily = "Courier New";  // the marks line up under their headings

const ReportFont kClubFont{"Arial", 12, true};
const ReportFont kTitleFont{"Arial", 11, true};
const ReportFont kHeadingFont{"Arial", 10, true};
const ReportFont kMarksHeadingFont{kMarksFamily, 10, true};
const ReportFont kLineFont{"Arial", 9};
const ReportFont kMarksFont{kMarksFamily, 10};

// One column of a list: its heading, place and what it prints of a row.
struct Column {
    // Left edge and width of the column's box within the band; pageHeaderBand and detailBand both
    // place text with them, so a heading sits exactly over its column's data.
    const char* heading;
    double left;
    double width;
    // Makes the column's text from one row; the detail band calls it once for each row it prints.
    std::function<std::string(const ReportRow&)> text;
    // Marks columns print in the monospaced marks fonts and, in the page header, get the marks
    // heading line drawn above their own heading.
    bool marks = false;
};

// Trimmed last and first names, so a stored "Smith " and " Ann" give "Smith, Ann".
std::string ownerName(const ReportRow& row)
{
    return row.trimmed("last") + ", " + row.trimmed("first");
}

// Rows with an empty division, which the check-in table stores for every section but agility, end
// in a single blank.
std::string classAndDivision(const ReportRow& row)
{
    return row.trimmed("class") + " " + row.trimmed("div");
}

std::string field(const ReportRow& row, const char* name)
{
    return row.trimmed(name);
}

using Report = BandedReport<ReportRow>;

// Club name and title centred, then the headings over a rule; `marksHeading` is the line above
// the marks column's own heading (the days), empty for none.
Report::Band pageHeaderBand(const std::string& clubName, const std::string& title,
                            const std::vector<Column>& columns, const std::string& marksHeading)
{
    // With a days line the headings move down 4.5 so the days line takes their place: it is drawn
    // at headingTop - 4.5 = 14, where the headings stand without it. The rule is 6 below the
    // headings' top and the band 8 below it, e.g. 14, 20 and 22 without a days line.
    const double headingTop = marksHeading.empty() ? 14 : 18.5;
    const double height = headingTop + 8;
    // The lambda captures the strings and the columns by copy, so the band keeps working after the
    // caller's vector is gone.
    return {height, [=](const ReportRow&, const BandContext&, BandCanvas& canvas) {
                canvas.text({0, 0, canvas.width(), 6}, clubName, kClubFont, TextAlign::centre);
                canvas.text({0, 6.5, canvas.width(), 6}, title, kTitleFont, TextAlign::centre);
                for (const Column& column : columns) {
                    if (column.marks && !marksHeading.empty())
                        canvas.text({column.left, headingTop - 4.5, column.width, 4.5},
                                    marksHeading, kMarksHeadingFont);
                    canvas.text({column.left, headingTop, column.width, 5}, column.heading,
                                column.marks ? kMarksHeadingFont : kHeadingFont);
                }
                canvas.line(0, headingTop + 6, canvas.width(), headingTop + 6);
            }};
}

Report::Band detailBand(const std::vector<Column>& columns)
{
    // Columns are captured by value for the same reason as in pageHeaderBand: the band outlives
    // the local vector it was built from.
    return {kLineMm, [columns](const ReportRow& row, const BandContext&, BandCanvas& canvas) {
                for (const Column& column : columns)
                    canvas.text({column.left, 0, column.width, kLineMm}, column.text(row),
                                column.marks ? kMarksFont : kLineFont);
            }};
}

// Settings shared by the check-in lists: landscape with equal margins, keepGroupTogether set, no
// new page and no restarted page numbers per group, and groups keyed by owner_id.
Report ownerGroupedReport()
{
    Report report;
    report.orientation = PageOrientation::landscape;
    report.margins = {kMarginMm, kMarginMm, kMarginMm, kMarginMm};
    report.newPagePerGroup = false;
    report.keepGroupTogether = true;
    report.restartPageNumbers = false;
    // The callers order the rows by owner (the OWNER tag), so one owner's rows follow one another
    // under this key.
    report.groupKey = [](const ReportRow& row) { return row.text("owner_id"); };
    // A height with no drawing function: the group header only leaves kOwnerGapMm of space before
    // each owner.
    report.groupHeader = {kOwnerGapMm, {}};
    return report;
}

}  // namespace

ReportDocument checkInByDayDocument(const std::vector<ReportRow>& rows, const std::string& clubName,
                                    const std::string& dayText, CheckInTrials trials)
{
    // Only the Trial # column is a marks column, so it alone prints in Courier New and takes the
    // marks font in the heading.
    const std::vector<Column> columns = {
        {"Owner Name", 0, 52, ownerName},
        {"QRB #", 53, 26, [](const ReportRow& row) { return field(row, "reg"); }},
        {"Dog's Full Name", 80, 72, [](const ReportRow& row) { return field(row, "dogfull"); }},
        {"Height", 153, 14, [](const ReportRow& row) { return field(row, "ht"); }},
        {"Armband #", 168, 20, [](const ReportRow& row) { return field(row, "armband"); }},
        {"Class Name & Div", 189, 50, classAndDivision},
        {"Trial #", 240, 26.7,
         [trials](const ReportRow& row) {
             // What this column shows depends on which trials the list covers as well as on the
             // row's flags; see checkInTrialMarks.
             return checkInTrialMarks(trials, row.flag("t1"), row.flag("t2"));
         },
         true},
    };
    Report report = ownerGroupedReport();
    // checkInDayTitle ends in " for ", so the day text completes the title; the empty marks
    // heading keeps the headings at 14.
    report.pageHeader =
        pageHeaderBand(clubName, checkInDayTitle(trials) + dayText, columns, std::string());
    report.detail = detailBand(columns);
    return report.layout(rows);
}

ReportDocument multiDayCheckInDocument(MultiDayList list, const std::vector<ReportRow>& rows,
                                       const std::string& clubName, const std::string& showDates)
{
    const bool byClass = list == MultiDayList::byClass;
    // Reads the four day and trial flags of a mini catalog row in the order multiDayMarks expects
    // them.
    auto marks = [list](const ReportRow& row) {
        return multiDayMarks(list, row.flag("d1t1"), row.flag("d1t2"), row.flag("d2t1"),
                             row.flag("d2t2"));
    };
    auto reg = [](const ReportRow& row) { return field(row, "reg"); };
    auto dog = [](const ReportRow& row) { return field(row, "dogfull"); };
    auto height = [](const ReportRow& row) { return field(row, "ht"); };
    auto armband = [](const ReportRow& row) { return field(row, "armband"); };
    std::vector<Column> columns;
    // The class list drops the class column, since its group headers name the class, and narrows
    // the others for portrait. Its marks heading has two blanks between the trial pairs where the
    // owner list has three, as multiDayMarks leaves a three-blank gap between the days for the
    // class list and five for the owner list.
    if (byClass)
        columns = {{"Owner's Name", 0, 48, ownerName}, {"QRB #", 49, 24, reg},
                   {"Dog's Name", 74, 62, dog},        {"Height", 137, 14, height},
                   {"Armband #", 152, 20, armband},    {"T1 T2  T1 T2", 173, 30.2, marks, true}};
    else
        columns = {{"Owner's Name", 0, 50, ownerName},
                   {"QRB #", 51, 24, reg},
                   {"Dog's Name", 76, 66, dog},
                   {"Height", 143, 14, height},
                   {"Armband #", 158, 20, armband},
                   {"Class Name & Div", 179, 50, classAndDivision},
                   {"T1 T2   T1 T2", 230, 36.7, marks, true}};

    Report report = ownerGroupedReport();
    std::string title = "Check-In List By Owners for " + showDates;
    if (byClass) {
        report.orientation = PageOrientation::portrait;
        // Grouped by db_key instead of owner_id; printMultiDayCheckIn orders the mini catalog by
        // SKEYLAST for this list.
        report.groupKey = [](const ReportRow& row) { return row.text("db_key"); };
        report.groupHeader = {kClassHeaderMm,
                              [](const ReportRow& first, const BandContext&, BandCanvas& canvas) {
                                  canvas.text({0, 1.5, canvas.width(), 5.5},
                                              classAndDivision(first) + " Class", kHeadingFont);
                              }};
        title = "Check-In List By Class for " + showDates;
    }
    // A marks heading is always given here, so both lists of the whole show use the taller header
    // with the days line.
    report.pageHeader =
        pageHeaderBand(clubName, title, columns, byClass ? "Day1  Day2" : "Day1    Day2");
    report.detail = detailBand(columns);
    return report.layout(rows);
}

// Fills and then restricts the check-in table, so the rows read are only the chosen day's, in
// owner order; the table is put back on its first row before the document is made.
ReportDocument printCheckInByDay(Tdmod& dmod, int day, const std::string& dayText,
                                 CheckInTrials trials, Notes& notes)
{
    fillCheckInTable(dmod, notes);
    restrictCheckInTable(dmod, day, trials);
    const std::vector<ReportRow> rows = readReportRows(dmod.CheckDB);
    dmod.CheckDB.First();
    return checkInByDayDocument(rows, ProgramSettings(dmod.folders().root()).clubName(), dayText,
                                trials);
}

ReportDocument printMultiDayCheckIn(Tdmod& dmod, MultiDayList list, Notes& notes)
{
    // The club name comes from the settings in the program's root folder and is read before the
    // mini catalog is opened and rebuilt.
    const std::string clubName = ProgramSettings(dmod.folders().root()).clubName();
    dmod.openMiniCatalog(dmod.currentShowNumber);
    buildMiniCatalog(dmod, notes);
    TTzDbf& catalog = dmod.MinCat;
    // The order decides how the rows group: SKEYLAST for the class list, OWNER for the owner list.
    catalog.SetOrderToTag(list == MultiDayList::byClass ? "SKEYLAST" : "OWNER");
    const std::vector<ReportRow> rows = readReportRows(catalog);
    catalog.First();
    return multiDayCheckInDocument(list, rows, clubName, showDatesText(dmod));
}

}  // namespace vardel
