/*
 * Lays out the agility judge's summary sheet as a banded report over one trial's summary rows.
 * Rows are grouped by class code, and each group is kept together. The group header draws the
 * class name, its assigned course times and the division column headings. Each detail band is one
 * place line, and the group footer holds the start, finish and signature lines. The title band
 * carries the placement rule and the five winner blocks, and the first page's footer shows High In
 * Trial from the same SummaryWinners. summaryCourseTimes builds the course time captions that the
 * headers look up by class code.
 */
#include "AgilitySummaryReport.h"

#include "BandedReport.h"
#include "BookPictures.h"
#include "CourseTimes.h"
#include "SortFields.h"
#include "Tdmod.h"
#include "TextRules.h"

namespace vardel {

namespace {

// Portrait Letter; positions in millimetres from the margins.
constexpr double kMargin = 6.35;
constexpr double kPageHeaderHeight = 31;
constexpr double kTitleHeight = 80;
constexpr double kClassHeaderHeight = 20;
constexpr double kLineHeight = 7;
constexpr double kClassFooterHeight = 12;
constexpr double kPageFooterHeight = 9;
constexpr double kSummaryHeight = 5;
// The division blocks of a class: the place label, then per division armband, score and time.
constexpr double kDivisionLeft = 18;
// Each division block starts kDivisionWidth after the one before: division 3 starts at 18 + 2 × 61
// = 140 mm.
constexpr double kDivisionWidth = 61;

constexpr const char* kRuleText =
    "The winner of each class division shall be the dog scoring the highest score of all dogs in "
    "the class division. The dog scoring the next highest score shall be placed second and so "
    "forth. Each successive dog is placed second, third, then fourth.  If two or more dogs earn "
    "the same score, the winner shall be the dog with the greatest difference between its "
    "running time and the Assigned Course Time (ACT minus running time.) If the two dogs remain "
    "tied, the tie shall stand. This same procedure is used to determine the High in Trial "
    "award.";

// A caption with its value written on a rule after it.
void captioned(BandCanvas& canvas, double x, double y, double captionWidth, double valueWidth,
               const std::string& caption, const std::string& value, double points = 10)
{
    // The caption is bold, the value plain just after it, and the rule runs under the value only,
    // 5 mm below the top.
    canvas.text({x, y, captionWidth, 5}, caption, arialFont(points, true));
    canvas.text({x + captionWidth, y, valueWidth, 5}, value, arialFont(points));
    canvas.line(x + captionWidth, y + 5, x + captionWidth + valueWidth, y + 5);
}

std::string placeLabel(const std::string& place)
{
    static const char* const labels[] = {"1st:", "2nd:", "3rd:", "4th:"};
    // The place's first digit picks the label: "3" gives "3rd:". A blank place or anything outside
    // 1 to 4 prints no label.
    const int n = place.empty() ? 0 : place[0] - '0';
    return n >= 1 && n <= 4 ? labels[n - 1] : "";
}

// Zero prints as nothing: a place without a dog, or a dog without a time.
std::string unlessZero(const std::string& text)
{
    // A value that reads as 0 prints as blank. Otherwise only trailing blanks are removed.
    return scoreNumber(text) == 0 ? "" : rightTrimmed(text);
}

void drawPageHeader(BandCanvas& canvas, const SummaryHeading& heading, bool firstPage)
{
    const double width = canvas.width();
    canvas.add(ReportPicture{{0, 0, 22, 22}, bookLogo()});
    // The title is centred in the space right of the 22 mm logo and prints larger on the first
    // page.
    canvas.text({24, 0, width - 48, 9}, "AGILITY -- JUDGE'S SUMMARY SHEET",
                arialFont(firstPage ? 18 : 16, true), TextAlign::centre);
    captioned(canvas, 24, 11, 22, 90, "Host Club: ", heading.clubName);
    captioned(canvas, 140, 11, 18, 45, "Club ID#:", heading.clubId);
    captioned(canvas, 24, 18, 12, 40, "Date:", heading.date);
    if (firstPage) {
        captioned(canvas, 80, 18, 18, 105, "Location:", heading.location);
        canvas.text({24, 25, 12, 5}, "Trial", arialFont(10, true));
        for (int trial : {1, 2}) {
            // The two trial boxes sit at 36 and 52 mm. Only the box for heading.trial is ticked.
            const double x = 36 + (trial - 1) * 16;
            const std::string name = "# " + std::to_string(trial);
            canvas.text({x, 25, 7, 5}, name, arialFont(10, true));
            canvas.markBox({x + 7.5, 25.5, 4, 4}, heading.trial == trial, name);
        }
    } else {
        // Later pages show the trial number as text instead of the two boxes.
        captioned(canvas, 80, 18, 12, 12, "Trial", std::to_string(heading.trial));
    }
}

void drawWinnerBlock(BandCanvas& canvas, double x, double y, const char* title,
                     const ClassWinner* winner)
{
    // The 31 mm box holds a 5 mm title and five 5 mm lines starting at y + 5.5.
    canvas.rect({x, y, 38, 31});
    canvas.text({x, y, 38, 5}, title, arialFont(10, true), TextAlign::centre);
    // With no winner, the captions still print, each with an empty value.
    const std::string lines[][2] = {
        {"Dog #", winner ? winner->armband : ""},
        {"Division", winner ? std::to_string(winner->division) : ""},
        {"ACT", winner ? winner->act : ""},
        {"Less Run Time", winner ? winner->runtime : ""},
        {"Difference", winner ? winner->differenceText() : ""},
    };
    double lineTop = y + 5.5;
    for (const auto& [caption, value] : lines) {
        canvas.text({x + 1, lineTop, 21, 5}, caption, arialFont(7));
        canvas.text({x + 22, lineTop, 15, 5}, value, arialFont(8, true), TextAlign::right);
        lineTop += 5;
    }
}

void drawTitle(BandCanvas& canvas, const SummaryWinners& winners)
{
    const double width = canvas.width();
    canvas.text({0, 0, width, 7}, "Determining Class Division and High in Trial Winners ",
                arialFont(14, true), TextAlign::centre);
    canvas.add(ReportText{{0, 8, width, 38}, kRuleText, arialFont(12), TextAlign::left, true});
    // The blocks in the order the winners are decided.
    static const char* const blocks[][2] = {
        {"AGI-A", "A1A"}, {"AGI-B", "A1B"}, {"AGII-A", "A2A"}, {"AGII-B", "A2B"}, {"AGIII", "A3 "}};
    double x = 0;
    // Blocks are placed 40.5 mm apart, so the fifth starts at 162 mm; they follow the order in
    // which winners are decided.
    for (const auto& [title, code] : blocks) {
        drawWinnerBlock(canvas, x, 47, title, winners.winnerOf(code));
        x += 40.5;
    }
}

void drawClassHeader(BandCanvas& canvas, const ReportRow& row, const SummaryHeading& heading)
{
    canvas.line(0, 0.5, canvas.width(), 0.5, 0.4);
    canvas.text({0, 1.5, 80, 6}, row.trimmed("classname"), arialFont(11, true));
    // Course times are looked up by the row's dbkey3 text. A class with no entry prints a blank
    // caption.
    const auto times = heading.courseTimes.find(row.text("dbkey3"));
    canvas.text({80, 1.5, canvas.width() - 80, 6},
                times == heading.courseTimes.end() ? "" : times->second, arialFont(9),
                TextAlign::right);
    for (int division = 1; division <= 3; ++division) {
        const double x = kDivisionLeft + (division - 1) * kDivisionWidth;
        canvas.text({x, 8, kDivisionWidth - 3, 5}, "Division " + std::to_string(division),
                    arialFont(10, true), TextAlign::centre);
        canvas.text({x, 13.5, 25, 5}, "Dog #", arialFont(9, true));
        canvas.text({x + 26, 13.5, 15, 5}, "Score", arialFont(9, true));
        canvas.text({x + 42, 13.5, 16, 5}, "Time", arialFont(9, true));
    }
}

void drawPlaceLine(BandCanvas& canvas, const ReportRow& row)
{
    const std::string label = placeLabel(row.trimmed("place"));
    canvas.text({0, 0, 14, kLineHeight}, label, arialFont(10, true));
    for (int division = 1; division <= 3; ++division) {
        const std::string digit = std::to_string(division);
        const double x = kDivisionLeft + (division - 1) * kDivisionWidth;
        canvas.text({x, 0, 25, kLineHeight}, row.trimmed("arm" + digit), arialFont(10));
        canvas.text({x + 26, 0, 15, kLineHeight}, unlessZero(row.text("score" + digit)),
                    arialFont(10));
        canvas.text({x + 42, 0, 16, kLineHeight}, unlessZero(row.text("runtime" + digit)),
                    arialFont(10));
        // Each division gets a thin underline just above the bottom of the band.
        canvas.line(x, kLineHeight - 0.5, x + kDivisionWidth - 3, kLineHeight - 0.5, 0.1);
    }
}

void drawClassFooter(BandCanvas& canvas)
{
    captioned(canvas, 0, 3, 22, 35, "Start Time:", "", 9);
    captioned(canvas, 62, 3, 24, 35, "Finish Time:", "", 9);
    captioned(canvas, 126, 3, 32, canvas.width() - 158, "Judge's Signature:", "", 9);
}

void drawHighInTrial(BandCanvas& canvas, const SummaryWinners& winners)
{
    // High In Trial fields are filled only when an index is set. On a run-off or with no dog they
    // print blank beside their captions.
    const ClassWinner* hit = winners.highInTrial ? &winners.classes[*winners.highInTrial] : nullptr;
    canvas.rect({0, 0, canvas.width(), 8}, true, 0xF0F0F0);
    captioned(canvas, 2, 1.5, 60, 24, "High Scoring Dog in Trial: Dog No.", hit ? hit->armband : "",
              10);
    captioned(canvas, 92, 1.5, 13, 35, "Class:", hit ? summaryHitClass(hit->classCode) : "", 10);
    captioned(canvas, 145, 1.5, 18, 12, "Division:", hit ? std::to_string(hit->division) : "", 10);
}

}  // namespace

std::map<std::string, std::string> summaryCourseTimes(Tdmod& dmod, int day, int trial)
{
    dmod.openCourseTimes(dmod.currentShowNumber);
    std::map<std::string, std::string> lines;
    for (const SummaryClass& c : summaryClasses()) {
        // The level is the second character of the code: "A2B" gives 2 and "A3 " gives 3.
        const int level = c.code[1] - '0';
        std::string times;
        for (int division = 1; division <= 3; ++division) {
            if (division > 1)
                times += " / ";
            // Day and trial are passed as digit characters: day 2 becomes '2'.
            times += trimmed(courseTimeOfClass(dmod, static_cast<char>('0' + day),
                                               static_cast<char>('0' + trial), level, division));
        }
        // Every class gets a caption even when its times are blank, such as "(Assigned  Course
        // Time 30 / 32 / 35 Seconds)", or " /  / " between the words when nothing is entered.
        lines[c.code] = "(Assigned  Course Time " + times + " Seconds)";
    }
    return lines;
}

ReportDocument agilitySummaryReport(const SummaryHeading& heading,
                                    const std::vector<ReportRow>& rows,
                                    const SummaryWinners& winners)
{
    BandedReport<ReportRow> report;
    report.margins = {kMargin, kMargin, kMargin, kMargin};
    // Classes flow onto the same page, a class is moved whole rather than split, and page numbers
    // run on through the report.
    report.newPagePerGroup = false;
    report.keepGroupTogether = true;
    report.restartPageNumbers = false;
    report.groupKey = [](const ReportRow& row) { return row.text("dbkey3"); };
    report.pageHeader = {kPageHeaderHeight,
                         [&](const ReportRow&, const BandContext& context, BandCanvas& canvas) {
                             // The document page number chooses between the first-page header,
                             // with location and trial boxes, and the shorter header for later
                             // pages.
                             drawPageHeader(canvas, heading, context.documentPage == 1);
                         }};
    report.title = {kTitleHeight, [&](const ReportRow&, const BandContext&, BandCanvas& canvas) {
                        drawTitle(canvas, winners);
                    }};
    report.groupHeader = {kClassHeaderHeight,
                          [&](const ReportRow& row, const BandContext&, BandCanvas& canvas) {
                              drawClassHeader(canvas, row, heading);
                          }};
    report.detail = {kLineHeight, [](const ReportRow& row, const BandContext&, BandCanvas& canvas) {
                         drawPlaceLine(canvas, row);
                     }};
    report.groupFooter = {kClassFooterHeight, [](const ReportRow&, const BandContext&,
                                                 BandCanvas& canvas) { drawClassFooter(canvas); }};
    report.pageFooter = {kPageFooterHeight,
                         [&](const ReportRow&, const BandContext& context, BandCanvas& canvas) {
                             // Only the first page's footer shows High In Trial; later footers
                             // keep their height but draw nothing.
                             if (context.documentPage == 1)
                                 drawHighInTrial(canvas, winners);
                         }};
    report.summary = {kSummaryHeight, [](const ReportRow&, const BandContext&, BandCanvas& canvas) {
                          // The summary band ends the report with the form mark in small
                          // right-aligned type.
                          canvas.text({0, 0, canvas.width(), kSummaryHeight}, "FO40fbl/Rev. 11/02",
                                      arialFont(7), TextAlign::right);
                      }};
    // Rows are laid out in the order given; summaryRows supplies them in srtkey order.
    return report.layout(rows);
}

}  // namespace vardel
