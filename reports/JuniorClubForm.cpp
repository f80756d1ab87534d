/*
 * Fills the junior table (dmod.JRInfo) for one day and trial from the entries table (dmod.TzDbf1)
 * and prints it as the junior club form. buildJuniorRows walks the entries that have a junior id.
 * For each class flag set for that day and trial it adds or refreshes one row, taking score and
 * place from dmod.Results, and on trial 1 it adds a weight pull row. juniorPrintRows picks out
 * that day's and trial's rows and pads them to whole pages. juniorFormDocument then draws a header
 * and six blocks per page. These functions move the cursors and change the index orders of the
 * three tables.
 */
#include "JuniorClubForm.h"

#include "BandedReport.h"
#include "ClassCodes.h"
#include "ClassLookups.h"
#include "JudgeLookups.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <memory>

namespace vardel {

namespace {

// The field names, in order, of the rows emptyRow builds. Each of those rows holds an empty text
// in every field, so its block prints blank.
constexpr const char* kJuniorFields[] = {"day",     "trial",   "jrnum",     "jrname",    "reg",
                                         "dog",     "agility", "obedience", "fullclass", "dbkey3",
                                         "score",   "place",   "htdiv",     "hit",       "hi_jr",
                                         "judgeid", "rally",   "arm",       "wtpull"};
constexpr int kBlocksPerPage = 6;
constexpr unsigned kSilver = 0xC0C0C0;

std::string text(int number)
{
    return std::to_string(number);
}

// Moves the results to the row of that class and dog; false when there is none.
bool findResult(TTzDbf& results, int day, int trial, const std::string& dbKey,
                const std::string& reg)
{
    // The seek key joins day, trial, the code padded to 4 and the registration padded to 10.
    // buildJuniorRows orders the results by REGKEY before the first call.
    return results.Find(text(day) + text(trial) + paddedTo(dbKey, 4) + paddedTo(reg, 10));
}

struct JuniorClass {
    std::string flagField;
    std::string dbKey;  // with the agility division
    bool agility = false;
};

// Writes score and place of the results row (or its absence) into the junior buffer.
void putResult(TTzDbf& juniors, TTzDbf& results, bool found)
{
    // With no result the score reads "NoScore" and the place is empty.
    juniors.PutFieldText("score", found ? juniorScore(results) : std::string("NoScore"));
    juniors.PutFieldText("place", found ? results.GetFieldString("place") : std::string());
}

void addClassRow(Tdmod& dmod, int day, int trial, const JuniorClass& junior, JuniorBuild& build,
                 Notes& notes)
{
    TTzDbf& entry = dmod.TzDbf1;
    TTzDbf& juniors = dmod.JRInfo;
    TTzDbf& results = dmod.Results;
    const std::string jrnum = entry.GetFieldText("juniorid");
    const std::string reg = entry.GetFieldText("reg");
    const std::string code = juniorClassCode(junior.flagField);
    const bool found = findResult(results, day, trial, junior.dbKey, reg);
    // The junior rows are sought by JRKEY: day, trial, junior number padded to 11, registration
    // padded to 10 and the three-character code. So one junior, dog and class on a day and trial
    // maps to a single row.
    juniors.SetOrderToTag("JRKEY");
    if (juniors.Find(text(day) + text(trial) + paddedTo(jrnum, 11) + paddedTo(reg, 10) + code)) {
        // An existing row keeps its other fields and gets only fresh score and place, so a rebuild
        // updates rows rather than adding them again.
        putResult(juniors, results, found);
        juniors.ReplaceRec();
        ++build.refreshed;
        return;
    }
    // The judge is looked up by day, trial and the code that includes the agility division, while
    // the row stores the padded three-character code in dbkey3.
    const std::string classKey = text(day) + text(trial) + junior.dbKey;
    juniors.ClearRecord();
    juniors.PutFieldText("day", text(day));
    juniors.PutFieldText("trial", text(trial));
    juniors.PutFieldText("jrnum", jrnum);
    juniors.PutFieldText("jrname", entry.GetFieldText("handler"));
    juniors.PutFieldText("fullclass", className(dmod, junior.flagField, notes));
    juniors.PutFieldBool("agility", junior.agility);
    // A class row is always one of agility or obedience, so exactly one of the two boxes is marked
    // on the form.
    juniors.PutFieldBool("obedience", !junior.agility);
    juniors.PutFieldBool("wtpull", false);
    juniors.PutFieldText("dbkey3", code);
    juniors.PutFieldText("reg", reg);
    juniors.PutFieldText("dog", entry.GetFieldText("dog"));
    juniors.PutFieldText("arm", entry.GetFieldText("arm"));
    juniors.PutFieldText("judgeid", assignedJudgeId(dmod, classKey));
    putResult(juniors, results, found);
    juniors.AppendRec();
    ++build.added;
}

void addWeightPullRow(Tdmod& dmod, int day, JuniorBuild& build)
{
    TTzDbf& entry = dmod.TzDbf1;
    TTzDbf& juniors = dmod.JRInfo;
    const std::string prefix = "d" + text(day);
    const std::string jrnum = entry.GetFieldText("juniorid");
    const std::string reg = entry.GetFieldText("reg");
    juniors.SetOrderToTag("JRKEY");
    // A weight pull row is stored under trial "1" and code "WP " and is only ever added. If one is
    // found, the call returns and leaves it unchanged.
    if (juniors.Find(text(day) + "1" + paddedTo(jrnum, 11) + paddedTo(reg, 10) + "WP "))
        return;
    const std::string weightClass = trimmed(entry.GetFieldString(prefix + "wpclass"));
    std::string fullClass = trimmed(entry.GetFieldString(prefix + "wpsec")) + " " + weightClass;
    // Weight classes starting with 'U' get no unit. Class "35" becomes the section text, a space
    // and "35 lbs", and an empty class also gets " lbs".
    if (weightClass.empty() || weightClass[0] != 'U')
        fullClass += " lbs";
    juniors.ClearRecord();
    juniors.PutFieldText("day", text(day));
    juniors.PutFieldText("trial", "1");
    juniors.PutFieldText("jrnum", jrnum);
    juniors.PutFieldText("jrname", entry.GetFieldText("handler"));
    juniors.PutFieldText("fullclass", fullClass);
    juniors.PutFieldBool("wtpull", true);
    juniors.PutFieldText("dbkey3", "WP");
    juniors.PutFieldText("reg", reg);
    juniors.PutFieldText("dog", entry.GetFieldText("dog"));
    juniors.PutFieldText("arm", entry.GetFieldText("arm"));
    juniors.AppendRec();
    ++build.added;
}

std::shared_ptr<const std::vector<std::string>> juniorFieldNames()
{
    // One static list serves as the field names of every empty row, which share it through the
    // pointer.
    static const auto names = std::make_shared<const std::vector<std::string>>(
        std::begin(kJuniorFields), std::end(kJuniorFields));
    return names;
}

ReportRow emptyRow()
{
    return ReportRow(juniorFieldNames(), std::vector<std::string>(std::size(kJuniorFields)));
}

}  // namespace

std::string juniorClassCode(const std::string& flagField)
{
    // The code is padded to three characters, the width used in the junior key and in dbkey3.
    return paddedTo(classCodeOfFlagField(flagField), 3);
}

std::string juniorScore(TTzDbf& results)
{
    const std::string runtime = trimmed(results.GetFieldString("runtime"));
    std::string score = trimmed(results.GetFieldString("score"));
    if (!runtime.empty()) {
        // Only the first character of the runtime counts, upper-cased: "abs" gives "Absent" and
        // "dq" gives "DisQual". Any other runtime keeps the score.
        switch (upperCased(runtime.substr(0, 1))[0]) {
        case 'A': score = "Absent"; break;
        case 'D': score = "DisQual"; break;
        case 'E': score = "Excused"; break;
        case 'N': score = "NoTime"; break;
        default: break;
        }
    }
    if (score.empty())
        score = "NoScore";
    // At most six characters are kept, so "Excused" prints as "Excuse" and "NoScore" as "NoScor".
    return score.substr(0, 6);
}

JuniorBuild buildJuniorRows(Tdmod& dmod, int day, int trial, Notes& notes)
{
    JuniorBuild build;
    TTzDbf& entries = dmod.TzDbf1;
    // The results are opened with no filter and ordered by REGKEY before the loop, because
    // findResult seeks by that key for every class.
    dmod.openResults(dmod.currentShowNumber);
    dmod.Results.SetFilterTo("");
    dmod.Results.SetOrderToTag("REGKEY");
    for (entries.First(); !entries.Eof(); entries.Next()) {
        if (entries.Deleted() || trimmed(entries.GetFieldString("juniorid")).empty())
            continue;
        const std::string division = entries.GetFieldString("ht_div");
        for (Section section : {Section::Agility, Section::Obedience}) {
            for (const ClassCode& code : classCodes(section)) {
                // Every agility and obedience class code is checked through the entry's flag field
                // for this day and trial, and only set flags add a row.
                const std::string flag = upperCased(flagFieldName(day, trial, code));
                if (!entries.GetFieldBool(flag))
                    continue;
                // The entry's height division joins the code, and right-trimming keeps trailing
                // blanks out of the results and judge keys.
                const JuniorClass junior{flag, rightTrimmed(dbKeyOfFlagField(flag, division)),
                                         section == Section::Agility};
                addClassRow(dmod, day, trial, junior, build, notes);
            }
        }
        // Weight pull is entered per day, so it is considered only while building trial 1, the
        // trial its rows are stored under.
        if (trial == 1 && entries.GetFieldBool("d" + text(day) + "wtpull"))
            addWeightPullRow(dmod, day, build);
    }
    // The junior table is flushed once, after every entry, before its rows are read for printing.
    dmod.JRInfo.FlushDbf();
    return build;
}

std::vector<ReportRow> juniorPrintRows(TTzDbf& juniors, int day, int trial)
{
    std::vector<ReportRow> rows;
    for (const ReportRow& row : readReportRows(juniors, RowsFrom::first, true))
        if (row.trimmed("day") == text(day) && row.trimmed("trial") == text(trial))
            rows.push_back(row);
    // The rows are padded with empty ones to a multiple of six, and always to at least one page: 7
    // rows become 12, and none become 6.
    while (rows.empty() || rows.size() % kBlocksPerPage != 0)
        rows.push_back(emptyRow());
    return rows;
}

std::vector<ReportRow> blankJuniorRows()
{
    // The blank form is one page of six empty blocks.
    return std::vector<ReportRow>(kBlocksPerPage, emptyRow());
}

ReportDocument juniorFormDocument(const std::vector<ReportRow>& rows,
                                  const JuniorFormHeader& header)
{
    const ReportFont label = arialFont(8);
    const ReportFont value = arialFont(10, true);
    BandedReport<ReportRow> report;
    report.margins = {6.35, 6.35, 14.0, 11.4};
    report.linesPerPage = kBlocksPerPage;

    // The title goes above the header on the first page; later pages keep its room empty, so
    // every page has the same six blocks in the same places.
    report.pageHeader.height = 46;
    report.pageHeader.draw = [&header, label, value](const ReportRow&, const BandContext& context,
                                                     BandCanvas& canvas) {
        // documentPage counts across the whole document, so the title is drawn only on its first
        // page.
        if (context.documentPage == 1) {
            // The club's mark: a framed "QRB" at the left.
            canvas.rect({0, 1, 30, 19});
            canvas.text({0, 1, 30, 19}, "QRB", arialFont(18, true), TextAlign::centre);
            canvas.text({32, 0, canvas.width() - 32, 15}, "QRB TOTAL JUNIOR", arialFont(36, true),
                        TextAlign::centre);
            canvas.text({32, 15, canvas.width() - 32, 6}, "CLUB FORM", arialFont(12, true),
                        TextAlign::centre);
        }
        const double top = 22;
        // Each header field has a 22-wide caption, its value after it and an underline ending 2
        // short of the field's right edge. All of it sits top (22) below the title's room.
        auto field = [&](double x, double y, double width, const char* caption,
                         const std::string& shown) {
            y += top;
            canvas.text({x, y, 22, 6}, caption, label);
            canvas.text({x + 22, y, width - 22, 6}, shown, value);
            canvas.line(x + 22, y + 6, x + width - 2, y + 6);
        };
        field(0, 0, 120, "Club Name", header.clubName);
        field(120, 0, canvas.width() - 120, "Date of Event", header.dateText);
        field(0, 8, 120, "Location", header.location);
        field(120, 8, canvas.width() - 120, "Club ID #", header.clubId);
        field(0, 16, 120, "Date Received", "");
        canvas.text({120, top + 16, 22, 6}, "Trial Number", label);
        for (int trial : {1, 2}) {
            // The trial boxes sit at x 142 and 156. The one equal to header.trial is marked, and
            // neither is marked when the trial is 0 or another number.
            const double x = 142 + (trial - 1) * 14;
            canvas.markBox({x, top + 16.5, 5, 5}, header.trial == trial, "Trial " + text(trial));
            canvas.text({x + 6, top + 16, 6, 6}, text(trial), label);
        }
    };

    report.detail.height = 35.5;
    report.detail.draw = [label, value](const ReportRow& row, const BandContext& context,
                                        BandCanvas& canvas) {
        const double blockWidth = canvas.width();
        // Every second block (by its number on the form) is shaded.
        canvas.rect({0, 0.5, blockWidth, 34.5}, (context.rowIndex + 1) % 2 == 0, kSilver);
        auto field = [&](double x, double y, double captionWidth, double width, const char* caption,
                         const std::string& shown) {
            canvas.text({x, y, captionWidth, 6}, caption, label);
            canvas.text({x + captionWidth, y, width - captionWidth, 6}, shown, value);
            canvas.line(x + captionWidth, y + 6, x + width - 2, y + 6);
        };
        auto mark = [&](double x, double y, const char* caption, bool marked) {
            canvas.markBox({x, y + 0.5, 5, 5}, marked, caption);
            canvas.text({x + 6, y, 40, 6}, caption, label);
        };
        field(2, 2, 20, 96, "Junior Name", row.trimmed("jrname"));
        field(98, 2, 14, 48, "Junior #", row.trimmed("jrnum"));
        field(146, 2, 14, blockWidth - 146, "Judge #", row.trimmed("judgeid"));
        field(2, 10, 20, 96, "Dog's QRB #", row.trimmed("reg"));
        mark(98, 10, "Agility", row.flag("agility"));
        mark(122, 10, "Obedience", row.flag("obedience"));
        mark(150, 10, "Weight Pull", row.flag("wtpull"));
        mark(2, 18, "High In Trial", row.flag("hit"));
        mark(40, 18, "High Scoring Junior", row.flag("hi_jr"));
        // The two weight-pulled fields are always drawn with an empty value.
        field(98, 18, 32, blockWidth - 98, "Most Weight Pulled", "");
        field(2, 26, 12, 66, "Class", row.trimmed("fullclass"));
        field(68, 26, 11, 30, "Score", row.trimmed("score"));
        field(98, 26, 16, 24, "Placement", row.trimmed("place"));
        field(122, 26, 52, blockWidth - 122, "Most Weight Pulled per Body Pound", "");
    };
    return report.layout(rows);
}

}  // namespace vardel
