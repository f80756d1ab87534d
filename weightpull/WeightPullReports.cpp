/*
 * Builds the printed entry lists and class results as pages of positioned texts and lines.
 * `entryListLines` and `resultsLines` turn table rows into lines of column texts. The document
 * functions add the club, date and title, then hand everything to `columnsDocument`. That function
 * lays the lines out under repeated column heads and starts a new page whenever the next line
 * would reach the footer area. Each page is numbered at its foot.
 */
#include "WeightPullReports.h"

#include "TTzDbf.h"
#include "TextRules.h"

#include <cctype>

namespace vardel {

namespace {

// A column's head text and width in millimetres. The widths, added in order, set where each column
// starts.
struct Column {
    const char* head;
    double widthMm;
};

// Layout in millimetres: the side and top margin, the height of one body line, and the space kept
// free at the bottom for the page number.
constexpr double kMarginMm = 12;
constexpr double kLineMm = 5.5;
constexpr double kFooterMm = 15;

// These seven columns add up to 176 mm, one for each text of an `entryListLines` line.
constexpr Column kListColumns[] = {{"Owner's Name", 50}, {"Call Name", 30}, {"Body Wt", 16},
                                   {"Reg/GrCH", 18},     {"Div", 10},       {"Weight Class", 26},
                                   {"QRB #", 26}};
// These nine columns add up to 244 mm, matching the nine texts of a `resultsLines` line.
constexpr Column kResultColumns[] = {
    {"Owner's Name", 44},  {"Call Name", 28},      {"QRB #", 24},
    {"Dog's Body Wt", 22}, {"Most Wt Pulled", 26}, {"Highest Wt Pulled/LB of Body Wt", 48},
    {"Place", 12},         {"Time", 16},           {"Junior ID#", 24}};

// Gives "Last, First" with trailing blanks cut from both parts, e.g. "Smith   " and "Ann  " give
// "Smith, Ann".
std::string ownerName(TTzDbf& table)
{
    return rightTrimmed(table.GetFieldString("last")) + ", " +
           rightTrimmed(table.GetFieldString("first"));
}

// Title lines centred above the heads; the lines below, a new page with the heads again when the
// page is full.
template <std::size_t N>
ReportDocument columnsDocument(const std::string& name, PageOrientation orientation,
                               const std::vector<std::string>& titles, const Column (&columns)[N],
                               const std::vector<std::vector<std::string>>& lines)
{
    ReportDocument document;
    document.name = name;
    document.orientation = orientation;
    const double width = document.pageWidthMm() - 2 * kMarginMm;
    const double bottom = document.pageHeightMm() - kFooterMm;
    std::size_t next = 0;
    // The do-while always makes at least one page, so an empty list still prints its titles and
    // heads.
    do {
        ReportPage page;
        double y = kMarginMm;
        for (std::size_t i = 0; i < titles.size(); ++i) {
            // The first title (club and date) is 11 points bold and the later titles 14.
            page.items.push_back(ReportText{{kMarginMm, y, width, 7},
                                            titles[i],
                                            arialFont(i == 0 ? 11 : 14, true),
                                            TextAlign::centre});
            y += 8;
        }
        y += 3;
        // A head that needs two lines wraps in its own box.
        double x = kMarginMm;
        for (const Column& column : columns) {
            page.items.push_back(ReportText{{x, y, column.widthMm - 1, 9},
                                            column.head,
                                            arialFont(9, true),
                                            TextAlign::left,
                                            true});
            x += column.widthMm;
        }
        y += 10;
        page.items.push_back(ReportLine{kMarginMm, y, kMarginMm + width, y, 0.3});
        y += 1.5;
        // `next` is kept across pages, so the next page resumes at the first line that did not fit
        // above `bottom`.
        for (; next < lines.size() && y + kLineMm <= bottom; ++next, y += kLineMm) {
            x = kMarginMm;
            for (std::size_t c = 0; c < N; ++c) {
                // A line with fewer texts than columns leaves the remaining cells blank; texts
                // beyond the last column are not printed.
                const std::string& text = c < lines[next].size() ? lines[next][c] : std::string();
                page.items.push_back(
                    ReportText{{x, y, columns[c].widthMm - 1, kLineMm}, text, arialFont(10)});
                x += columns[c].widthMm;
            }
        }
        page.items.push_back(
            ReportText{{kMarginMm, document.pageHeightMm() - kFooterMm + 4, width, 6},
                       "Page " + std::to_string(document.pages.size() + 1),
                       arialFont(8),
                       TextAlign::right});
        document.pages.push_back(std::move(page));
    } while (next < lines.size());
    return document;
}

}  // namespace

std::string listedWeightClass(const std::string& weightClass)
{
    const std::string text = rightTrimmed(weightClass);
    // "Unlimited  " is returned as stored, trailing blanks included, while "30  " gives "30 lbs".
    // An empty class gives " lbs".
    if (!text.empty() && std::toupper(static_cast<unsigned char>(text.front())) == 'U')
        return weightClass;
    return text + " lbs";
}

std::vector<std::vector<std::string>> entryListLines(TTzDbf& labels)
{
    std::vector<std::vector<std::string>> lines;
    for (; !labels.Eof(); labels.Next()) {
        lines.push_back(
            {ownerName(labels), labels.GetFieldString("callname"), labels.GetFieldString("bodywt"),
             labels.GetFieldString("regch"), labels.GetFieldString("wdiv"),
             listedWeightClass(labels.GetFieldString("wclass")), labels.GetFieldString("reg")});
    }
    return lines;
}

ReportDocument entryListDocument(WeightPullList list,
                                 const std::vector<std::vector<std::string>>& lines,
                                 const std::string& clubName, const std::string& dateText)
{
    const std::string title = list == WeightPullList::ByOwner
                                  ? "Weight Pull Entries by Owner's Name"
                                  : "Weight Pull Entries by Weight Class";
    // The title serves both as the document name and as the second title line, below the club and
    // date.
    return columnsDocument(title, PageOrientation::portrait, {clubName + "   " + dateText, title},
                           kListColumns, lines);
}

std::string resultsTitle(const std::string& classText)
{
    const std::string text = upperCased(rightTrimmed(classText));
    // Any 'U' in the upper-cased text counts as unlimited. "Reg  50       " gives "Weight Pull
    // Results for the  REG  50LBS Class", and "GrCH Unlimited" ends in "UNLIMITED Class".
    const bool unlimited = text.find('U') != std::string::npos;
    return "Weight Pull Results for the  " + text + (unlimited ? " Class" : "LBS Class");
}

std::vector<std::vector<std::string>> resultsLines(TTzDbf& results)
{
    std::vector<std::vector<std::string>> lines;
    for (results.First(); !results.Eof(); results.Next()) {
        lines.push_back({ownerName(results), results.GetFieldString("callname"),
                         results.GetFieldString("reg"), results.GetFieldString("bodywt"),
                         results.GetFieldString("maxpulled"), results.GetFieldString("wtperbod"),
                         results.GetFieldString("place"), results.GetFieldString("runtime"),
                         results.GetFieldString("juniorid")});
    }
    // Rewinds the table after the walk, so the caller finds it on its first row.
    results.First();
    return lines;
}

ReportDocument resultsDocument(const std::string& classText,
                               const std::vector<std::vector<std::string>>& lines,
                               const std::string& clubName, const std::string& dateText)
{
    return columnsDocument("Weight Pull Results", PageOrientation::landscape,
                           {clubName + "   " + dateText, resultsTitle(classText)}, kResultColumns,
                           lines);
}

}  // namespace vardel
