/*
 * Defines the rally score window. It passes a full ScoreWindowSetup to TScoresForm: grid columns,
 * the typed time field, help text, a one-time notice and menu captions. The only behaviour it
 * overrides is printing, where a Rally 3 class is printed once per height division instead of once
 * for the whole class.
 */
#include "TRallyScoresForm1.h"

#include "Dialogs.h"
#include "LoadedClassBook.h"
#include "ScoreBookLines.h"

#include <QRadioButton>

namespace vardel {

namespace {

ScoreWindowSetup rallySetup()
{
    ScoreWindowSetup setup;
    setup.className = "TRallyScoresForm1";
    setup.caption = "Input/Update Rally Scores";
    setup.section = Section::Rally;
    setup.book = BookKind::Rally;
    setup.classStyle = {nullptr, false};
    // The grid shows these fields in this order. Only the first two give the extra column
    // arguments; the rest take the defaults.
    setup.columns = {{"reg", "QRB #", 0, Qt::AlignLeft, true},
                     {"breed", "Breed", 0, Qt::AlignLeft, true},
                     {"div", "Div"},
                     {"armband", "Armband"},
                     {"tie", "Tie"},
                     {"runtime", "Run Time"},
                     {"score", "Score"},
                     {"nq", "Q/NQ"},
                     {"place", "Place"}};
    // Typing in a row starts at the run time column, since setRowFields receives this field.
    setup.firstTypedField = "runtime";
    setup.timeField = "runtime";
    setup.timeEndsLine = "ADE";
    setup.helpBeforeLoad = {
        "Results are entered by the Selected Class in Running Order by Armband #.", " ",
        "First Select the Day and then the Trial #,   Now Select the Class from the drop-down "
        "list.  Click LOAD ENTRIES",
        " ", " IF the STOP WATCH does NOT work for an exhibitor,  enter NT then the ACTUAL SCORE"};
    setup.helpAfterLoad = {
        "In the RUNTIME column - (use PERIODS)                                                     "
        "        In the SCORE column -",
        "       Enter the Actual Runtime in minutes, seconds & 100th's      1.56.23         Enter "
        "the Actual Score      95   or  95.5",
        "       or      n or N       for No Time       (becomes NT and  NQ if NO SCORE Entered)",
        "       or an   a or A         for  Absent          (becomes   ABSENT)                     "
        "                 NQ scores should be zero (not blanks)",
        "       or an   e or E         for  Excused       (becomes   EXCUSE)                       "
        "    Use a  +  in TIE field for Run-off winners ",
        "       or a   d  or D       for Disqualified  (becomes   DISQUA)                          "
        "    (Up to 4 plus signs may be used)"};
    // A non-empty caption makes showEvent queue ShowNotice, so this text appears once when the
    // window first opens.
    setup.noticeCaption = "New Rules for Jan 2010 ";
    setup.noticeText =
        "Based on the Jan 1, 2010 Rules -;;1. If there is a Stop Watch Malfunction - just enter  "
        "NT  under Runtime and then input the dog's SCORE.;2. To indicate a Judge's Dog  (which "
        "shouldn't get a Placement) Put a  J  in the Place Field while inputting the scores";
    setup.armbandOrderCaption = "Armband # Order by Class";
    setup.placingsTag = "AGSCORE";
    setup.registrationOrderCaption = "QRB # Order by Class";
    // A non-empty caption gives the window a View menu with a High In Trial item.
    setup.hitCaption = "H.I.T. Determination";
    setup.ribbonCaption = "Print Labels for Qualifying Ribbons";
    setup.captions = {
        "Height Divisions COMBINED for Rally 3 Placements BUT Results printed separately",
        "On Judge's Book"};
    return setup;
}

}  // namespace

TRallyScoresForm1::TRallyScoresForm1(Tdmod& dmod, QWidget* parent)
    : TScoresForm(dmod, rallySetup(), parent)
{
}

// Rally 3 prints one book page set per height division that has dogs, placements split across
// them.
void TRallyScoresForm1::printClass(const ClassKey& key)
{
    // Only class keys beginning with "R3" take the split path; every other rally class prints
    // through the base window unchanged.
    if (!key.dbKey.starts_with("R3")) {
        TScoresForm::printClass(key);
        return;
    }
    dialogs().messageDialog("Rally 3 Results", 'I',
                            "NOTE:      For Rally 3;;     Each Height Division will have a "
                            "separate ;     Judge's Book page per QRB's request.;;     Placements "
                            "will be split across the pages",
                            "");
    // The three division codes are fixed. A division is printed only when copyLoadedClassIntoBook
    // reports more than zero rows copied. For example, with dogs only in divisions 1 and 3, two
    // book page sets print and division 2 is skipped. The Include Class Counts choice is read for
    // each division printed.
    for (const char* division : {"1", "2", "3"}) {
        if (copyLoadedClassIntoBook(dmod(), BookKind::Rally, division) > 0)
            printLoadedClass(dmod(), BookKind::Rally, includeCountsYes()->isChecked());
    }
}

}  // namespace vardel
