/*
 * Works out obedience jump heights from shoulder heights and lays out the stewards' report.
 * fillJumpHeights must run first: for each class key it copies every non-deleted entry in that
 * class into the Heights work table and leaves the table on its first row. jumpHeightsDocument
 * then reads those rows back and groups them by db_key. At print time it computes each dog's high
 * jump from the stored height text, and the broad jump only for classes that pass printsBroadJump.
 */
#include "JumpHeights.h"

#include "BandedReport.h"
#include "ClassLookups.h"
#include "NumberRules.h"
#include "ReportRows.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <array>
#include <cctype>

namespace vardel {

namespace {

// The heights below which each high jump applies, regular and veteran charts.
constexpr std::array<double, 8> kHighBelow = {10, 12, 14, 16, 18, 20, 22, 24};
// Veteran bounds are wider, so the same dog can get a lower jump: at 20 the regular chart stops at
// bound 22 (step 6, jump 20), the veteran chart at bound 21.5 (step 3, jump 14).
constexpr std::array<double, 8> kVeteranHighBelow = {13.5, 16, 19, 21.5, 24, 27, 29.5, 32};
// The heights below which the broad jumps 16, 18, ..., 54 apply; 56 from the last one on.
constexpr std::array<double, 20> kBroadBelow = {9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
constexpr std::array<double, 20> kVeteranBroadBelow = {
    11.5, 13.5, 15, 16, 17.5, 19, 20, 21.5, 23, 24, 25.5, 27, 28, 29.5, 31, 32, 33.5, 35, 36, 37.5};

// The first step whose bound the height is below; the step after the last bound otherwise.
template <std::size_t N>
std::size_t stepOf(const std::array<double, N>& below, double height)
{
    // A height equal to a bound is not below it and moves past it, so 16 on the regular high chart
    // gives step 4 (jump 16), while 15 gives step 3 (jump 14).
    std::size_t step = 0;
    while (step < N && !(height < below[step]))
        ++step;
    return step;
}

// Only the high jump can fall below 10; the leading blank keeps " 8" as wide as the two-digit
// jumps in the report column.
std::string inches(int value)
{
    return value < 10 ? " " + std::to_string(value) : std::to_string(value);
}

}  // namespace

std::string highJump(double shoulderHeight, bool veteran)
{
    // Zero or less gets 24, the tallest high jump, whereas broadJump gives its shortest for the
    // same case.
    if (shoulderHeight <= 0)
        return "24";
    const std::size_t step =
        veteran ? stepOf(kVeteranHighBelow, shoulderHeight) : stepOf(kHighBelow, shoulderHeight);
    // Two inches per step from 8; a height of 24 or more passes all eight bounds and gives 24.
    return inches(8 + 2 * static_cast<int>(step));
}

std::string broadJump(double shoulderHeight, bool veteran)
{
    if (shoulderHeight <= 0)
        return "16";
    const std::size_t step =
        veteran ? stepOf(kVeteranBroadBelow, shoulderHeight) : stepOf(kBroadBelow, shoulderHeight);
    // A regular height of 15 stops at bound 16 (step 7) and gives 30, twice the height; 28 and
    // more passes all twenty bounds and gives 56.
    return inches(16 + 2 * static_cast<int>(step));
}

bool printsBroadJump(const std::string& dbKey)
{
    // A one-character key only has its first character checked.
    return (!dbKey.empty() && dbKey[0] == 'O') || (dbKey.size() > 1 && dbKey[1] == 'O');
}

int fillJumpHeights(Tdmod& dmod, const std::vector<std::string>& classKeys, Notes& notes)
{
    dmod.openJumpHeightTable();
    TTzDbf& heights = dmod.Heights;
    TTzDbf& entries = dmod.TzDbf1;
    // The entry scan below moves the show's current record, so its bookmark is taken first and
    // restored afterwards unless it was 0.
    const uint32_t bookmark = entries.GetBookmark();
    int rows = 0;
    // Key "21AB" gives day "2", trial "1", dbKey "AB  " padded to four, lookup flag "D2T1AB", and
    // entry field name "d2t1ab".
    for (const std::string& key : classKeys) {
        const std::string day = key.substr(0, 1);
        const std::string trial = key.substr(1, 1);
        const std::string dbKey = paddedTo(key.substr(2), 4);
        const std::string code = rightTrimmed(dbKey);
        const std::string upperFlag = "D" + day + "T" + trial + upperCased(code);
        std::string flag;
        for (char c : upperFlag)
            flag += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string name = className(dmod, upperFlag, notes);
        const std::string division = classDivision(dmod, upperFlag, notes);
        const std::string sortKey = sortKeyText(classSortCode(dmod, upperFlag, division, notes));
        // Every entry is scanned once per class, so a dog entered in two chosen classes gets two
        // rows.
        for (entries.First(); !entries.Eof(); entries.Next()) {
            if (entries.Deleted() || !entries.GetFieldBool(flag))
                continue;
            heights.Append();
            heights.PutFieldText("day", day);
            heights.PutFieldText("trial", trial);
            heights.PutFieldText("db_key", dbKey);
            heights.PutFieldText("class", name);
            heights.PutFieldText("div", division);
            heights.PutFieldText("srtkey", sortKey);
            heights.PutFieldText("reg", entries.GetFieldText("reg"));
            heights.PutFieldText("breed", entries.GetFieldText("breed"));
            heights.PutFieldText("armband", entries.GetFieldText("arm"));
            heights.PutFieldBool("veteran", entries.GetFieldBool("veteran"));
            heights.PutFieldText("callname", entries.GetFieldText("callname"));
            heights.PutFieldText("ht", rightTrimmed(entries.GetFieldText("ht")));
            heights.Post();
            ++rows;
        }
    }
    if (bookmark != 0)
        entries.GotoBookmark(bookmark);
    heights.First();
    return rows;
}

ReportDocument jumpHeightsDocument(Tdmod& dmod, const std::string& clubName, int trial,
                                   const std::string& dateText)
{
    TTzDbf& heights = dmod.Heights;
    heights.First();
    const std::vector<ReportRow> rows = readReportRows(heights);

    BandedReport<ReportRow> report;
    report.name = "Jump Heights";
    report.margins = {12, 12, 12, 12};
    // Groups break on the raw db_key text; one class's rows are adjacent because fillJumpHeights
    // appends them class by class.
    report.groupKey = [](const ReportRow& row) { return row.text("db_key"); };
    const ReportFont heading{"Arial", 14, true};
    const ReportFont caption{"Arial", 8, true};
    const ReportFont body{"Arial", 10};
    report.pageHeader = {
        16, [=](const ReportRow&, const BandContext&, BandCanvas& canvas) {
            canvas.text({0, 0, canvas.width(), 7}, clubName, heading, TextAlign::centre);
            canvas.text({0, 8, canvas.width(), 6},
                        "Trial # " + std::to_string(trial) + " - Jump Heights - " + dateText,
                        ReportFont{"Arial", 11, true}, TextAlign::centre);
        }};
    report.groupHeader = {
        20, [=](const ReportRow& row, const BandContext&, BandCanvas& canvas) {
            canvas.text({0, 0, canvas.width(), 7},
                        upperCased(row.trimmed("class") + " " + row.trimmed("div") + " CLASS"),
                        ReportFont{"Arial", 12, true});
            // The broad jump heading appears only for groups whose db_key passes the same test the
            // detail band uses.
            const bool broad = printsBroadJump(row.trimmed("db_key"));
            // Caption x positions 0, 20, 44, 74, 110, 128 and 142 match the detail band's columns
            // below them.
            canvas.text({0, 9, 18, 4}, "Armband", caption);
            canvas.text({0, 13, 18, 4}, "Number", caption);
            canvas.text({20, 11, 22, 4}, "QRB #", caption);
            canvas.text({44, 11, 28, 4}, "Call Name", caption);
            canvas.text({74, 11, 34, 4}, "Breed", caption);
            canvas.text({110, 9, 16, 4}, "Shoulder", caption);
            canvas.text({110, 13, 16, 4}, "Height", caption);
            canvas.text({128, 9, 12, 4}, "High", caption);
            canvas.text({128, 13, 12, 4}, "Jump", caption);
            if (broad) {
                canvas.text({142, 5, 50, 4}, "Broad Jump", caption);
                canvas.text({142, 9, 50, 4}, "(Twice Shoulder Height)", caption);
                canvas.text({142, 13, 50, 4}, "(If 'VET' shown uses VETERAN CHART)", caption);
            }
            canvas.line(0, 18, canvas.width(), 18);
        }};
    report.detail = {7, [=](const ReportRow& row, const BandContext&, BandCanvas& canvas) {
                         // The jumps are never stored in the work table; they are derived from the
                         // height text each time a row prints.
                         const double height = decimalTextToNumber(row.text("ht"));
                         const bool veteran = row.flag("veteran");
                         canvas.text({0, 0, 18, 6}, row.trimmed("armband"), body);
                         canvas.text({20, 0, 22, 6}, row.trimmed("reg"), body);
                         canvas.text({44, 0, 28, 6}, row.trimmed("callname"), body);
                         canvas.text({74, 0, 34, 6}, row.trimmed("breed"), body);
                         canvas.text({110, 0, 16, 6}, row.trimmed("ht"), body);
                         canvas.text({128, 0, 12, 6}, highJump(height, veteran), body);
                         if (printsBroadJump(row.trimmed("db_key")))
                             canvas.text({142, 0, 16, 6}, broadJump(height, veteran), body);
                         if (veteran)
                             canvas.text({160, 0, 14, 6}, "VET", ReportFont{"Arial", 10, true});
                     }};
    report.pageFooter = {6, [](const ReportRow&, const BandContext& context, BandCanvas& canvas) {
                             canvas.text({0, 0, canvas.width(), 5},
                                         "Page " + std::to_string(context.page) + " of " +
                                             std::to_string(context.pageCount),
                                         ReportFont{"Arial", 8}, TextAlign::right);
                         }};
    return report.layout(rows);
}

}  // namespace vardel
