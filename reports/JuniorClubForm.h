#pragma once

#include "Notes.h"
#include "ReportDocument.h"
#include "ReportRows.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;
class TTzDbf;

// The total junior club form: the junior handlers' results of one day and trial, kept in the
// show's junior table where the secretary can correct them, and printed six blocks a page.

// The junior table's class column of a flag field's class: the class code blank-padded to 3.
std::string juniorClassCode(const std::string& flagField);

// The score a junior row shows for the result row the results table is on: its score, or the
// word of a run time that starts with "A", "D", "E" or "N"; "NoScore" when blank; cut to six.
std::string juniorScore(TTzDbf& results);

struct JuniorBuild {
    int added = 0;
    int refreshed = 0;
};

// Adds to the open junior table a row for every agility and regular or non-regular obedience
// class of that day and trial a junior handler is entered in (entries not deleted, with a junior
// id), and on trial 1 one for the day's weight pull; a row already there keeps its edits and gets
// its score and place again from the results. Opens the show's results (their filter lifted,
// their order left REGKEY). Missing classes and judges are noted in `notes`.
// REQUIRES: `JRInfo` and a show open.
JuniorBuild buildJuniorRows(Tdmod& dmod, int day, int trial, Notes& notes);

// What the form prints above the blocks; the boxes of the trial are ticked when `trial` is 1 or 2.
struct JuniorFormHeader {
    std::string clubName;
    std::string clubId;
    std::string dateText;
    std::string location;
    int trial = 0;
};

// The junior table's rows of that day and trial in its order, then empty rows up to a multiple of
// six (six empty rows when there is none).
std::vector<ReportRow> juniorPrintRows(TTzDbf& juniors, int day, int trial);
// Six empty rows: the blank forms.
std::vector<ReportRow> blankJuniorRows();

// The fill-in form: Letter portrait, the title on the first page, the header on every page and a
// block per row, six a page, every second block shaded.
ReportDocument juniorFormDocument(const std::vector<ReportRow>& rows,
                                  const JuniorFormHeader& header);

}  // namespace vardel
