/*
 * Draws the exhibitor mini catalog. printMiniCatalog reads the show's side through catalogShow,
 * rebuilds the catalog table and reads its rows in SRTKEYARM order, then hands them to
 * miniCatalogDocument. That function picks the legend and marks once, from the first row's section
 * through catalogMarks, and feeds each row to a CatalogDrawer, flagging a new class whenever the
 * row's srtkey differs from the previous row's. The drawer owns the DrawnPaper and the current
 * class heading: it starts pages, repeats the heading with "(Cont.)" when a class runs past a
 * page, and writes each dog's marks, armband, name and wrapped details.
 */
#include "MiniCatalog.h"

#include "CheckInLists.h"
#include "DbfDate.h"
#include "ProgramSettings.h"
#include "ShowOfferings.h"
#include "Tdmod.h"
#include "TextWidths.h"
#include "WorkTableBuilds.h"

namespace vardel {

namespace {

constexpr double kMmPerInch = 25.4;
const ReportFont kHeaderFont = arialFont(12, true);
const ReportFont kLegendFont = arialFont(7, true);
const ReportFont kDogFont = arialFont(9);
const ReportFont kArmbandFont = arialFont(9, true);
const ReportFont kDetailFont = arialFont(8);
// A dog's details start on the next line when fewer characters than this fit after its name.
constexpr int kLeastDetailChars = 8;

// Blank fill-in marks printed before each dog: kTwoTrialMarks is two pairs of blanks split by a
// bar, kTwoMarks a single pair.
const char* kTwoTrialMarks = "_____  _____ | _____  _____";
const char* kTwoMarks = "______  ______";

// Gives the suffix of the show dates row's offering flags, so catalogShow reads fields such as
// "d1t1ro" for "Rally". Any word other than the three named gets "fo", which is how "FamObed" is
// reached.
std::string sectionCode(const std::string& section)
{
    if (section == "Agility")
        return "ag";
    if (section == "Obedience")
        return "ob";
    if (section == "Rally")
        return "ro";
    return "fo";
}

// Shared by the drawer and by the empty catalog, so both get the same page. Each margin is half an
// inch, 12.7 mm.
DrawnPaperSetup catalogSetup()
{
    DrawnPaperSetup setup;
    setup.leadingNumerator = 2;
    setup.leadingDenominator = 5;
    setup.leftMm = kMmPerInch / 2;
    setup.rightMm = kMmPerInch / 2;
    setup.topMm = kMmPerInch / 2;
    setup.reservedLines = 8;
    return setup;
}

// Draws the catalog onto the paper row by row.
class CatalogDrawer {
public:
    CatalogDrawer(const CatalogShow& show, CatalogMarks marks)
        : show_(show), marks_(std::move(marks)), paper_(catalogSetup())
    {
    }

    // Each page gets the club name and the dates line, each followed by a quarter inch (6.35 mm),
    // before the body begins. Only the first page then prints the legend lines, so the legend sits
    // above the first class only.
    void startPage(bool first)
    {
        paper_.startPage();
        paper_.centred(show_.clubName, kHeaderFont);
        paper_.moveDownMm(kMmPerInch / 4);
        paper_.centred("Exhibitor Catalog for:  " + show_.datesText, kHeaderFont);
        paper_.moveDownMm(kMmPerInch / 4);
        paper_.beginBody();
        if (!first)
            return;
        for (const std::string& legend : marks_.legend) {
            paper_.nextLine();
            paper_.text(paper_.leftMm(), legend, kLegendFont);
        }
    }

    // A page is full: the next one, with the class heading again when the class goes on.
    void continueOnNewPage(bool sameClass)
    {
        startPage(false);
        if (sameClass && !heading_.empty()) {
            paper_.nextLine();
            paper_.centred(heading_ + "   (Cont.)", kHeaderFont);
        }
    }

    // A page that has reached its usable lines is replaced before writing; the heading is repeated
    // only when the row continues the current class. A new class also needs at least two lines
    // left, or it starts on a fresh page with no repeated heading. heading_ is then set, so it
    // always names the class of the last dog written.
    void row(const ReportRow& row, bool newClass)
    {
        if (paper_.line() >= paper_.usableLines())
            continueOnNewPage(!newClass);
        if (newClass) {
            if (paper_.linesLeft() < 2)
                continueOnNewPage(false);
            heading_ = catalogClassHeading(row);
            paper_.nextLine(2);
            paper_.centred(heading_, kHeaderFont);
        }
        dogLine(row);
    }

    ReportDocument finish() { return paper_.finish(); }

private:
    // Lays out one dog from the left margin: marks, a sixteenth-inch gap, the bold armband, an
    // eighth-inch gap, the name, then the details an eighth inch after the name. The details are
    // wrapped by character count: firstChars is how many x-widths fit between detailX and the
    // right edge, otherChars how many fit from the name's column to the edge.
    void dogLine(const ReportRow& row)
    {
        paper_.nextLine();
        const std::string marks = marks_.marksFor(row);
        const std::string armband = row.trimmed("armband");
        const std::string name = row.trimmed("dogfull");
        double x = paper_.leftMm();
        paper_.text(x, marks, kDogFont);
        x += textWidthMm(marks, kDogFont) + kMmPerInch / 16;
        paper_.text(x, armband, kArmbandFont);
        x += textWidthMm(armband, kArmbandFont) + kMmPerInch / 8;
        const double nameX = x;
        paper_.text(nameX, name, kDogFont);
        const double detailX = nameX + textWidthMm(name, kDogFont) + kMmPerInch / 8;

        const int otherChars = xWidthsIn(paper_.rightEdgeMm() - nameX, kDetailFont);
        int firstChars = paper_.rightEdgeMm() > detailX
                             ? xWidthsIn(paper_.rightEdgeMm() - detailX, kDetailFont)
                             : 0;
        // Example: a long name that leaves room for only 5 characters gives 5 < 8, so every detail
        // line is wrapped to otherChars and printed below, starting at the name's column.
        const bool detailsBelow = firstChars < kLeastDetailChars;
        const std::vector<std::string> lines = wrapByCharacters(
            catalogDogDetails(row), detailsBelow ? otherChars : firstChars, otherChars);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i == 0 && !detailsBelow) {
                paper_.text(detailX, lines[i], kDetailFont);
                continue;
            }
            // Each continuation line checks for a full page first and repeats the heading, since
            // the dog's class goes on.
            if (paper_.line() >= paper_.usableLines())
                continueOnNewPage(true);
            paper_.nextLine();
            paper_.text(nameX, lines[i], kDetailFont);
        }
    }

    const CatalogShow& show_;
    CatalogMarks marks_;
    DrawnPaper paper_;
    std::string heading_;
};

}  // namespace

// In the per-dog form each day and trial flag gives one character, "*" when set and "_" otherwise;
// with only d1t1 set the result is "* _| _ _ ".
std::string CatalogMarks::marksFor(const ReportRow& row) const
{
    if (!perDog)
        return marks;
    auto mark = [&](const char* field) { return row.flag(field) ? "*" : "_"; };
    return std::string(mark("d1t1")) + " " + mark("d1t2") + "| " + mark("d2t1") + " " +
           mark("d2t2") + " ";
}

// A section missing from the offerings leaves all four flags false. Any show that is not two days
// uses trial columns: offers[1] (day 1, trial 2) decides between two mark groups with a trial
// legend or, outside agility, a single blank with no legend.
CatalogMarks catalogMarks(const CatalogShow& show, const std::string& firstSection)
{
    std::array<bool, 4> offers{};
    if (auto found = show.offered.find(firstSection); found != show.offered.end())
        offers = found->second;
    const bool agility = firstSection == "Agility";
    CatalogMarks result;
    if (show.numDays != 2) {
        const bool secondTrial = offers[1];
        if (agility) {
            result.marks = secondTrial ? kTwoTrialMarks : kTwoMarks;
            if (secondTrial)
                result.legend = {"Trial 1   Trial 2"};
        } else {
            result.marks = secondTrial ? kTwoMarks : "______   ";
            if (secondTrial)
                result.legend = {"  T1    T2"};
        }
        return result;
    }
    // A two-day show offering only trial 1 on each day heads its columns with the weekdays. Every
    // other two-day mix falls to per-dog marks under a two-line legend.
    if (offers[0] && offers[2] && !offers[1] && !offers[3]) {
        if (agility) {
            result.legend = {"   " + show.weekday1 + "   " + show.weekday2};
            result.marks = kTwoTrialMarks;
        } else {
            result.legend = {show.weekday1 + "  " + show.weekday2};
            result.marks = kTwoMarks;
        }
        return result;
    }
    result.legend = {show.weekday1 + "   | " + show.weekday2, "T1-T2 | T1-T2"};
    result.perDog = true;
    return result;
}

std::string catalogClassHeading(const ReportRow& row)
{
    return row.trimmed("class") + " " + row.trimmed("div") + " Class";
}

std::string catalogDogDetails(const ReportRow& row)
{
    std::string text = "  [ " + row.trimmed("reg") + " ].   " + "  " + row.trimmed("breed");
    const std::string height = row.trimmed("ht");
    if (!height.empty())
        text += "  [Ht=" + height + "]";
    return text + "  Owner:  " + row.trimmed("first") + " " + row.trimmed("last");
}

// An empty row list still yields a finished document from a fresh paper with the same setup,
// without any header. When the stop check fires, stopped is set and the document is left as
// default-constructed. srtkey is compared untrimmed.
DrawnResult miniCatalogDocument(const std::vector<ReportRow>& rows, const CatalogShow& show,
                                const StopCheck& stop)
{
    DrawnResult result;
    if (rows.empty()) {
        result.document = DrawnPaper(catalogSetup()).finish();
        return result;
    }
    CatalogDrawer drawer(show, catalogMarks(show, rows.front().trimmed("section")));
    drawer.startPage(true);
    std::string sortCode;
    bool first = true;
    for (const ReportRow& row : rows) {
        if (stop && stop()) {
            result.stopped = true;
            return result;
        }
        const std::string code = row.text("srtkey");
        drawer.row(row, first || code != sortCode);
        sortCode = code;
        first = false;
    }
    result.document = drawer.finish();
    return result;
}

// The club name and dates text are filled in before the dates row is looked for, so when
// positionOnShow fails the result keeps one day, empty weekdays and no offerings. Any num_days
// other than 2 counts as one day; weekday2 is the day after show_date, cut to three letters like
// weekday1.
CatalogShow catalogShow(Tdmod& dmod)
{
    CatalogShow show;
    show.clubName = ProgramSettings(dmod.folders().root()).clubName();
    show.datesText = showDatesText(dmod);
    if (!positionOnShow(dmod, dmod.currentShowNumber))
        return show;
    TTzDbf& dates = dmod.ShowDates;
    const DbfDate first = dates.GetFieldDate("show_date");
    show.numDays = dates.GetFieldInteger("num_days") == 2 ? 2 : 1;
    show.weekday1 = std::string(first.dayName()).substr(0, 3);
    show.weekday2 = std::string(first.addDays(1).dayName()).substr(0, 3);
    for (const char* section : {"Agility", "Obedience", "Rally", "FamObed"}) {
        const std::string code = sectionCode(section);
        show.offered[section] = {
            dates.GetFieldBool("d1t1" + code), dates.GetFieldBool("d1t2" + code),
            dates.GetFieldBool("d2t1" + code), dates.GetFieldBool("d2t2" + code)};
    }
    return show;
}

// The show is read first, the catalog is rebuilt before its rows are read, and the catalog is left
// on its first row in SRTKEYARM order. The running order is reset to CATKEY only when it is
// active.
DrawnResult printMiniCatalog(Tdmod& dmod, Notes& notes, const StopCheck& stop)
{
    const CatalogShow show = catalogShow(dmod);
    dmod.openMiniCatalog(dmod.currentShowNumber);
    buildMiniCatalog(dmod, notes);
    TTzDbf& catalog = dmod.MinCat;
    catalog.SetOrderToTag("SRTKEYARM");
    const std::vector<ReportRow> rows = readReportRows(catalog, RowsFrom::first, true);
    catalog.First();
    DrawnResult result = miniCatalogDocument(rows, show, stop);
    if (dmod.RunOrder.Active())
        dmod.RunOrder.SetOrderToTag("CATKEY");
    return result;
}

}  // namespace vardel
