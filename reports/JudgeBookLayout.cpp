/*
 * Builds the judge's book as a banded report over the rows of the book's line table, grouped into
 * classes by day, trial and class code. At the start of each group, the class's first row supplies
 * its header and footer values: date, trial, judge and judge number, entered count, course time
 * and box marks. These values are kept in one shared ClassValues that the band callbacks read.
 * Entered counts are read once from the count table under the same key. The page header carries
 * club details from the program settings and, unless the book is blank, page numbers.
 */
#include "JudgeBookLayout.h"

#include "BandedReport.h"
#include "JudgeBookFill.h"
#include "JudgeBookForm.h"
#include "JudgeLookups.h"
#include "NumberRules.h"
#include "ProgramSettings.h"
#include "ReportRows.h"
#include "ShowOfferings.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <map>

namespace vardel {

namespace {

ReportMargins marginsOf(BookKind kind)
{
    // Obedience and family obedience have their own margins, and agility and rally share 12.7 on
    // every side.
    switch (kind) {
    case BookKind::Obedience: return {10.16, 10.16, 12.7, 12.7};
    case BookKind::FamObed: return {12.7, 6.35, 6.35, 6.35};
    case BookKind::Agility:
    case BookKind::Rally: break;
    }
    return {12.7, 12.7, 12.7, 12.7};
}

std::string classKeyOf(BookKind kind, const ReportRow& line)
{
    // Joins the trimmed fields with no separator: day "1", trial "2" and code "A1B2" give
    // "12A1B2". The same key groups the lines and finds their counts.
    return line.trimmed("day") + line.trimmed("trial") + line.trimmed(bookClassField(kind));
}

// Dogs entered per class key, from the book's count table.
std::map<std::string, std::string> enteredCounts(Tdmod& dmod, BookKind kind)
{
    std::map<std::string, std::string> counts;
    for (const ReportRow& row : readReportRows(bookTables(dmod, kind).counts)) {
        // Family obedience count rows are keyed the same way as its lines; the other books' count
        // rows carry the key ready-made in "fullkey".
        const std::string key =
            kind == BookKind::FamObed ? classKeyOf(kind, row) : row.trimmed("fullkey");
        counts[key] = trimmed(row.text("entered"));
    }
    return counts;
}

// The judge's assignment is kept per class; a Rally 3 book of one division seeks its class.
std::string judgeLookupKey(BookKind kind, const std::string& classKey)
{
    // A six-character key with "R3" after day and trial drops its last character, the division:
    // "12R3A2" looks up the judge under "12R3A".
    if (kind == BookKind::Rally && classKey.size() == 6 && classKey.substr(2, 2) == "R3")
        return classKey.substr(0, 5);
    return classKey;
}

// The agility course time of the class's division and the yards of its level, from the day's
// row of the show's course times; blanks without one.
void setCourseTime(Tdmod& dmod, const std::string& classKey, ClassValues& values)
{
    TTzDbf& times = dmod.SCT;
    // Course time and yards stay blank when the key is too short, the table is not active, or no
    // row matches the day, which is the key's first character.
    if (classKey.size() < 5 || !times.Active() || !times.Find(classKey.substr(0, 1)))
        return;
    const std::string trialLevel =
        std::string("t") + classKey[1] + "a" + classKey[3];  // t1a1: trial 1, level 1
    values.courseTime = trimmed(times.GetFieldString(trialLevel + classKey.back()));
    const std::string yards = trimmed(times.GetFieldString(trialLevel + "yds"));
    values.yards = yards + " Yards";
}

ClassValues classValuesOf(Tdmod& dmod, BookKind kind, const BookPrintOptions& options,
                          const ReportRow& first, const std::map<std::string, std::string>& counts,
                          Notes& notes)
{
    ClassValues values;
    const std::string classKey = classKeyOf(kind, first);
    const std::string dbKey = first.trimmed(bookClassField(kind));
    // A blank book keeps the defaults: no box marks, trial 0 and empty texts, and no lookups are
    // made.
    if (options.blank)
        return values;
    values.marks = classBoxMarks(kind, dbKey);
    values.trial = wholeNumberFromText(first.trimmed("trial"));
    const std::string day = first.trimmed("day");
    values.date = day.empty() ? std::string() : dateOfDay(dmod, day[0]);
    values.judge = judgeName(dmod, judgeLookupKey(kind, classKey), notes);
    // The judge number is found by the name just looked up, not by the class key.
    values.judgeNumber = judgeIdByName(dmod, values.judge, notes);
    if (options.includeCounts)
        if (auto found = counts.find(classKey); found != counts.end())
            values.entered = found->second;
    if (options.includeResults && kind == BookKind::Agility)
        setCourseTime(dmod, classKey, values);
    return values;
}

}  // namespace

std::string bookScoreText(const std::string& score, const std::string& tie)
{
    // The comparisons are case-sensitive on the trimmed score, so only these exact upper-case
    // words are spelled out. Score "95 " with tie "A" gives "95A".
    const std::string word = trimmed(score);
    if (word == "ABSENT")
        return "Absent";
    if (word == "EXC")
        return "Excused";
    if (word == "DQ")
        return "Disqualified";
    return word + trimmed(tie);
}

ReportDocument judgeBookDocument(Tdmod& dmod, BookKind kind, const BookPrintOptions& options,
                                 Notes& notes)
{
    const JudgeBookForm form(kind);
    const std::map<std::string, std::string> counts = enteredCounts(dmod, kind);
    PageHeaderValues header;
    if (options.clubInfo) {
        ProgramSettings settings(dmod.folders().root());
        header.clubName = settings.clubName();
        header.clubNumber = settings.clubId();
    }
    // The course times are opened under the same condition for which classValuesOf calls
    // setCourseTime.
    if (options.includeResults && !options.blank && kind == BookKind::Agility)
        dmod.openCourseTimes(dmod.currentShowNumber);
    // Shared by the class header and footer callbacks and replaced by beforeGroup at each new
    // class, so both draw the class whose lines are laid out.
    ClassValues current;

    BandedReport<ReportRow> book;
    book.name = "Report";
    book.orientation = PageOrientation::landscape;
    book.margins = marginsOf(kind);
    book.linesPerPage = bookLinesPerPage(kind);
    book.repeatGroupHeader = true;
    book.groupKey = [kind](const ReportRow& line) { return classKeyOf(kind, line); };
    book.beforeGroup = [&](const ReportRow& first, const BandContext&) {
        current = classValuesOf(dmod, kind, options, first, counts, notes);
    };
    book.pageHeader = {form.pageHeaderHeight(),
                       [&](const ReportRow&, const BandContext& context, BandCanvas& canvas) {
                           // A per-page copy leaves the shared club texts alone. A blank book
                           // leaves the page and page count empty.
                           PageHeaderValues values = header;
                           if (!options.blank) {
                               values.page = std::to_string(context.page);
                               values.pageCount = std::to_string(context.pageCount);
                           }
                           form.drawPageHeader(canvas, values);
                       }};
    book.groupHeader = {form.classHeaderHeight(),
                        [&](const ReportRow&, const BandContext&, BandCanvas& canvas) {
                            form.drawClassHeader(canvas, current);
                        }};
    book.detail = {JudgeBookForm::kLineHeight,
                   [&](const ReportRow& line, const BandContext&, BandCanvas& canvas) {
                       form.drawLine(canvas, line);
                   }};
    book.pageFooter = {form.footerHeight(),
                       [&](const ReportRow&, const BandContext&, BandCanvas& canvas) {
                           form.drawFooter(canvas, current);
                       }};
    // The callbacks capture locals such as form, current, header and counts by reference, so they
    // are used only within this layout call. The line table is read here, after every band is set.
    return book.layout(readReportRows(bookTables(dmod, kind).lines));
}

}  // namespace vardel
