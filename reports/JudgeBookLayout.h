#pragma once

#include "JudgeBookKind.h"
#include "Notes.h"
#include "ReportDocument.h"

namespace vardel {

class Tdmod;

struct BookPrintOptions {
    bool includeCounts = true;    // "Include Class Counts?"
    bool includeResults = false;  // "Include Results?": course time and yards too
    bool clubInfo = true;         // club name and number in the page header
    bool blank = false;           // the blank book: no date, judge, count, times or page numbers
};

// The judge's book of the rows in the book's line table, read from its first row: a class per
// group of pages, its class header set once per class (judge lookups, whose notes are added
// once per class, date, marks, course time), "Page n of m" counted per class.
ReportDocument judgeBookDocument(Tdmod& dmod, BookKind kind, const BookPrintOptions& options,
                                 Notes& notes);

// A line's score as the book prints it: "ABSENT" "Absent", "EXC" "Excused", "DQ" "Disqualified",
// anything else the trimmed score followed by the trimmed tie mark.
std::string bookScoreText(const std::string& score, const std::string& tie);

}  // namespace vardel
