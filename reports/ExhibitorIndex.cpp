/*
 * Builds the printed exhibitor index. printExhibitorIndex reads the entry rows in NAME order and
 * folds consecutive rows into owners with exhibitorOwners. It looks each owner up in the owner
 * table by OWNERID and turns each into an ExhibitorLine of name and trailing text; owners lacking
 * an owner-table row are gathered into one note. exhibitorIndexDocument then feeds the lines one
 * at a time to IndexDrawer, which draws headings, letter separators and wrapped text on a
 * DrawnPaper. The owner table's tag and record are saved before the lookups and put back after.
 */
#include "ExhibitorIndex.h"

#include "CheckInLists.h"
#include "DbfDate.h"
#include "ProgramSettings.h"
#include "ShowOfferings.h"
#include "Tdmod.h"
#include "TextWidths.h"

#include <cctype>

namespace vardel {

namespace {

constexpr double kMmPerInch = 25.4;
// owner() starts a new page first when fewer than this many lines are left on the current one.
constexpr int kLeastLinesForAnOwner = 5;
// Owners named in the note of those missing from the owner table; the rest are counted.
constexpr std::size_t kMissingNamed = 10;

const ReportFont kTitleFont = arialFont(12, true);
const ReportFont kDatesFont = arialFont(10, true);
const ReportFont kLineFont = arialFont(10);

// Left margin 1.5 in (38.1 mm), right and top half an inch (12.7 mm), with leading 4/9 and five
// reserved lines as DrawnPaper takes them.
DrawnPaperSetup indexSetup()
{
    DrawnPaperSetup setup;
    setup.leadingNumerator = 4;
    setup.leadingDenominator = 9;
    setup.leftMm = 1.5 * kMmPerInch;
    setup.rightMm = kMmPerInch / 2;
    setup.topMm = kMmPerInch / 2;
    setup.reservedLines = 5;
    return setup;
}

// Each char goes through unsigned char because std::toupper on a negative value is undefined.
std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Holds references to the club name, dates text and options, so those must outlive the drawer;
// letter_ keeps the first letter of the last owner drawn.
class IndexDrawer {
public:
    IndexDrawer(const std::string& clubName, const std::string& datesText,
                const ExhibitorIndexOptions& options)
        : clubName_(clubName), datesText_(datesText), options_(options), paper_(indexSetup())
    {
    }

    // hasPage is read before startPage so only the first call is treated as the first page. That
    // page gets the club name and dates as chosen plus the title. Later pages repeat the club name
    // and dates only with clubInfoEachPage, and never the title.
    void startPage()
    {
        const bool first = !paper_.hasPage();
        paper_.startPage();
        paper_.beginBody();
        if (first || options_.clubInfoEachPage) {
            if (options_.clubName) {
                paper_.nextLine();
                paper_.centred(clubName_, kTitleFont);
            }
            if (options_.showDate) {
                paper_.nextLine();
                paper_.centred(datesText_, kDatesFont);
            }
        }
        if (first) {
            paper_.nextLine();
            paper_.centred("Exhibitors Index", kTitleFont);
            paper_.nextLine();
        }
    }

    void owner(const ExhibitorLine& line)
    {
        if (paper_.linesLeft() < kLeastLinesForAnOwner)
            startPage();
        // An empty name counts as a blank. Because letter_ starts at 0, the first owner always
        // passes this test; after that, Adams then Baker puts "-- B --" (or a blank line) above
        // Baker.
        const char letter = static_cast<char>(
            std::toupper(static_cast<unsigned char>(line.name.empty() ? ' ' : line.name[0])));
        if (letter != letter_) {
            letter_ = letter;
            if (options_.separation == LetterSeparation::letters) {
                paper_.nextLine();
                paper_.centred(std::string("-- ") + letter + " --", kDatesFont);
            } else if (options_.separation == LetterSeparation::blankLine) {
                paper_.nextLine();
            }
        }
        paper_.nextLine();
        const std::string name = options_.capitals ? upper(line.name) : line.name;
        const ReportFont nameFont = arialFont(10, options_.boldNames);
        paper_.text(paper_.leftMm(), name, nameFont);
        // The text starts 1/8 in (3.175 mm) past the name's drawn width; wrapped lines start 1/2
        // in (12.7 mm) from the left margin.
        const double textX = paper_.leftMm() + textWidthMm(name, nameFont) + kMmPerInch / 8;
        const double otherX = paper_.leftMm() + kMmPerInch / 2;
        const int firstChars =
            paper_.rightEdgeMm() > textX ? xWidthsIn(paper_.rightEdgeMm() - textX, kLineFont) : 1;
        const int otherChars = xWidthsIn(paper_.rightEdgeMm() - otherX, kLineFont);
        const std::vector<std::string> texts = wrapByCharacters(line.text, firstChars, otherChars);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i == 0) {
                paper_.text(textX, texts[i], kLineFont);
                continue;
            }
            paper_.nextLine();
            paper_.text(otherX, texts[i], kLineFont);
        }
    }

    ReportDocument finish() { return paper_.finish(); }

private:
    const std::string& clubName_;
    const std::string& datesText_;
    const ExhibitorIndexOptions& options_;
    DrawnPaper paper_;
    char letter_ = 0;
};

// A blank id is never looked up. The row Find leaves current must carry exactly this owner_id, or
// the owner counts as missing.
OwnerAddress lookUpOwner(TTzDbf& owners, const std::string& ownerId)
{
    OwnerAddress address;
    if (ownerId.find_first_not_of(' ') == std::string::npos || !owners.Find(ownerId) ||
        owners.GetFieldText("owner_id") != ownerId)
        return address;
    address.found = true;
    address.address = owners.GetFieldString("address");
    address.city = owners.GetFieldString("city");
    address.state = owners.GetFieldString("state");
    address.zip = owners.GetFieldString("zip");
    address.phone = owners.GetFieldString("phone");
    return address;
}

}  // namespace

// Consecutive rows with the same owner_id make one owner named from the first row. Ids A, A, blank
// (Lee, Ann), blank (Lee, Ann), blank (Moe, Jo) give three owners with 2, 2 and 1 armbands; equal
// ids that are not adjacent make separate owners.
std::vector<ExhibitorOwner> exhibitorOwners(const std::vector<ReportRow>& entries)
{
    std::vector<ExhibitorOwner> owners;
    for (const ReportRow& row : entries) {
        if (row.deleted())
            continue;
        const std::string& ownerId = row.text("owner_id");
        std::string name = row.trimmed("last") + ", " + row.trimmed("first");
        // Entries without an owner id are not one owner: their names tell them apart.
        const bool noId = ownerId.find_first_not_of(' ') == std::string::npos;
        if (owners.empty() || owners.back().ownerId != ownerId ||
            (noId && owners.back().name != name))
            owners.push_back({ownerId, std::move(name), {}});
        owners.back().armbands.push_back(row.trimmed("arm"));
    }
    return owners;
}

std::string exhibitorEntriesText(const std::vector<std::string>& armbands)
{
    std::string text = "Entries:  ";
    for (std::size_t i = 0; i < armbands.size(); ++i)
        text += (i == 0 ? "" : ", ") + armbands[i];
    return text;
}

std::string exhibitorLineText(const ExhibitorOwner& owner, const OwnerAddress& address,
                              const ExhibitorIndexOptions& options)
{
    std::string text;
    // An owner not found gets no address, so the text is the five blanks and the entries, or empty
    // without armbands.
    if (address.found) {
        text = address.address + "   " + address.city + ", " + address.state + "  " + address.zip;
        if (options.phones)
            text += "  " + address.phone;
    }
    if (options.armbands)
        text += "     " + exhibitorEntriesText(owner.armbands);
    return text;
}

DrawnResult exhibitorIndexDocument(const std::vector<ExhibitorLine>& lines,
                                   const std::string& clubName, const std::string& datesText,
                                   const ExhibitorIndexOptions& options, const StopCheck& stop)
{
    DrawnResult result;
    if (lines.empty()) {
        result.document = DrawnPaper(indexSetup()).finish();
        return result;
    }
    IndexDrawer drawer(clubName, datesText, options);
    drawer.startPage();
    for (const ExhibitorLine& line : lines) {
        // Checked before each owner; a stop returns stopped with no finished document.
        if (stop && stop()) {
            result.stopped = true;
            return result;
        }
        drawer.owner(line);
    }
    result.document = drawer.finish();
    return result;
}

std::string exhibitorDatesText(Tdmod& dmod)
{
    if (!positionOnShow(dmod, dmod.currentShowNumber))
        return "";
    TTzDbf& dates = dmod.ShowDates;
    const DbfDate first = dates.GetFieldDate("show_date");
    // Only a two-day show lists both dates; any other count shows the first date after its day
    // name.
    if (dates.GetFieldInteger("num_days") != 2)
        return std::string(first.dayName()) + "  -  " + longDateText(first);
    return longDateText(first) + "  &  " + longDateText(first.addDays(1));
}

DrawnResult printExhibitorIndex(Tdmod& dmod, const ExhibitorIndexOptions& options, Notes& notes,
                                const StopCheck& stop)
{
    const std::string clubName = ProgramSettings(dmod.folders().root()).clubName();
    const std::string datesText = exhibitorDatesText(dmod);
    TTzDbf& entries = dmod.TzDbf1;
    entries.SetOrderToTag("NAME");
    const std::vector<ExhibitorOwner> owners =
        exhibitorOwners(readReportRows(entries, RowsFrom::first, true));
    entries.First();

    TTzDbf& ownerTable = dmod.Owners;
    // The record is put back only when it is within 1..RecordCount, so an empty table is not
    // moved.
    const std::string ownerOrder = ownerTable.CurrentTag();
    const uint32_t ownerRecord = ownerTable.RecNo();
    ownerTable.SetOrderToTag("OWNERID");
    std::vector<ExhibitorLine> lines;
    std::vector<std::string> missing;
    for (const ExhibitorOwner& owner : owners) {
        const OwnerAddress address = lookUpOwner(ownerTable, owner.ownerId);
        if (!address.found) {
            const bool noId = owner.ownerId.find_first_not_of(' ') == std::string::npos;
            missing.push_back(owner.name +
                              (noId ? " (no owner id)" : " (owner id " + owner.ownerId + ")"));
        }
        lines.push_back({owner.name, exhibitorLineText(owner, address, options)});
    }
    ownerTable.SetOrderToTag(ownerOrder);
    if (ownerRecord >= 1 && ownerRecord <= ownerTable.RecordCount())
        ownerTable.Go(ownerRecord);

    // Semicolons separate the note's parts; with 13 missing it names the first ten and ends "and 3
    // more".
    if (!missing.empty()) {
        std::string text = "These owners are not in the Owners database;and are listed without "
                           "an address:;";
        for (std::size_t i = 0; i < missing.size() && i < kMissingNamed; ++i)
            text += ";" + missing[i];
        if (missing.size() > kMissingNamed)
            text += ";and " + std::to_string(missing.size() - kMissingNamed) + " more";
        notes.push_back(Message{"", 'I', text, "", false});
    }
    return exhibitorIndexDocument(lines, clubName, datesText, options, stop);
}

}  // namespace vardel
