/*
 * Builds and lays out the weight pull check-in sheet. fillWeightPullCheckIn copies the day's
 * pulling entries of one kind into the check-in table and orders it by its WtPull tag.
 * printWeightPullCheckIn reads those rows and passes them to weightPullCheckInDocument, which
 * builds a portrait banded report. Its page header holds the club line, the title, the instruction
 * and the column headings, and its detail band prints one line per dog with the names filled in
 * and empty boxes to mark by hand. The table is filled before its rows are read, because reading
 * takes the table as it stands.
 */
#include "WeightPullCheckIn.h"

#include "BandedReport.h"
#include "ProgramSettings.h"
#include "Tdmod.h"

namespace vardel {

namespace {

constexpr double kMarginMm = 6.35;
constexpr double kLineMm = 8;  // room to write a weight by hand
constexpr double kBoxMm = 5;

const ReportFont kClubFont{"Arial", 12, true};
const ReportFont kTitleFont{"Arial", 11, true};
const ReportFont kInstructionFont{"Arial", 9};
const ReportFont kHeadingFont{"Arial", 9, true};
const ReportFont kLineFont{"Arial", 9};

// A column of the sheet; left and width are millimetres from the left margin, shared by the
// heading and the detail text.
struct Column {
    const char* heading;
    double left;
    double width;
    const char* field;  // nullptr: a box column
};

// Portrait Letter leaves about 203 mm between the margins.
const Column kColumns[] = {
    {"Owner's Name", 0, 46, nullptr},  {"QRB #", 47, 22, "reg"},
    {"Dog's Name", 70, 54, "dogfull"}, {"Call Name", 125, 24, "callname"},
    {"WEIGHT", 150, 18, nullptr},      {"Reg   Gr CH", 171, 30, nullptr},
};

// The trimmed last name, a comma and a space, then the trimmed first name.
std::string ownerName(const ReportRow& row)
{
    return row.trimmed("last") + ", " + row.trimmed("first");
}

}  // namespace

void fillWeightPullCheckIn(Tdmod& dmod, int day, WeightPullEntries which)
{
    TTzDbf& rows = dmod.CheckDB;
    rows.SetFilterTo("");
    rows.Zap();
    const std::string d = std::to_string(day);
    const bool dayOfShow = which == WeightPullEntries::dayOfShow;
    TTzDbf& entry = dmod.TzDbf1;
    for (entry.First(); !entry.Eof(); entry.Next()) {
        // Day fields are named by prefix: day 2 reads d2wtpull and dos2. An entry is kept only
        // when its dos flag equals the kind asked for.
        if (entry.Deleted() || !entry.GetFieldBool("d" + d + "wtpull") ||
            entry.GetFieldBool("dos" + d) != dayOfShow)
            continue;
        // The record is cleared before each dog so no field of the previous dog carries over.
        rows.ClearRecord();
        rows.PutFieldText("day", d);
        for (const char* field : {"reg", "breed", "first", "last", "handler", "callname"})
            rows.PutFieldText(field, entry.GetFieldText(field));
        // The check-in table names the dog field dogfull, and the detail band reads it under that
        // name.
        rows.PutFieldText("dogfull", entry.GetFieldText("dog"));
        rows.AppendRec();
    }
    rows.FlushDbf();
    rows.SetOrderToTag("WtPull");
    rows.First();
}

std::string weightPullCheckInTitle(WeightPullEntries which)
{
    return which == WeightPullEntries::preEntries ? "CHECK-IN LIST FOR PRE-ENTRIES ONLY"
                                                  : "CHECK-IN LIST FOR DAY OF SHOW ENTRIES ONLY";
}

ReportDocument weightPullCheckInDocument(const std::vector<ReportRow>& rows,
                                         const std::string& clubName, const std::string& dateText,
                                         WeightPullEntries which)
{
    using Report = BandedReport<ReportRow>;
    Report report;
    report.orientation = PageOrientation::portrait;
    report.margins = {kMarginMm, kMarginMm, kMarginMm, kMarginMm};
    const std::string title = clubName + "   " + dateText;
    const std::string second = weightPullCheckInTitle(which);
    constexpr double headingTop = 22;
    // The header height is the headings' top plus 7: the 5-tall heading row starts at 22 and its
    // rule lies at 28, so 29 clears both.
    report.pageHeader = {
        headingTop + 7, [=](const ReportRow&, const BandContext&, BandCanvas& canvas) {
            canvas.text({0, 0, canvas.width(), 6}, title, kClubFont, TextAlign::centre);
            canvas.text({0, 6.5, canvas.width(), 6}, second, kTitleFont, TextAlign::centre);
            canvas.text({0, 13.5, canvas.width(), 5},
                        "Enter the Dog's Weight & Check-Off  Reg  or  GrCH  below and then "
                        "re-enter these values into the program",
                        kInstructionFont, TextAlign::centre);
            for (const Column& column : kColumns)
                canvas.text({column.left, headingTop, column.width, 5}, column.heading,
                            kHeadingFont);
            canvas.line(0, headingTop + 6, canvas.width(), headingTop + 6);
        }};
    report.detail = {
        kLineMm, [](const ReportRow& row, const BandContext&, BandCanvas& canvas) {
            // Text and boxes are centred in the 8-tall line: (8 - 5) / 2 = 1.5 from its top.
            const double top = (kLineMm - kBoxMm) / 2;
            for (const Column& column : kColumns)
                if (column.field)
                    canvas.text({column.left, top, column.width, kBoxMm}, row.trimmed(column.field),
                                kLineFont);
            // The owner column has no single field, so its text is drawn here from two.
            const Column& owner = kColumns[0];
            canvas.text({owner.left, top, owner.width, kBoxMm}, ownerName(row), kLineFont);
            // The WEIGHT box starts at its column's left (150). It is 1 taller than the other
            // boxes and starts 0.5 higher, so it stays centred.
            canvas.markBox({150, top - 0.5, 16, kBoxMm + 1}, false, "WEIGHT");
            // The two tick boxes sit under the "Reg   Gr CH" heading, which starts at 171.
            canvas.markBox({172, top, kBoxMm, kBoxMm}, false, "Reg");
            canvas.markBox({186, top, kBoxMm, kBoxMm}, false, "GrCH");
        }};
    return report.layout(rows);
}

ReportDocument printWeightPullCheckIn(Tdmod& dmod, int day, const std::string& dateText,
                                      WeightPullEntries which)
{
    fillWeightPullCheckIn(dmod, day, which);
    const std::vector<ReportRow> rows = readReportRows(dmod.CheckDB);
    // The table is put back on its first row after reading, the state fillWeightPullCheckIn leaves
    // it in.
    dmod.CheckDB.First();
    return weightPullCheckInDocument(rows, ProgramSettings(dmod.folders().root()).clubName(),
                                     dateText, which);
}

}  // namespace vardel
