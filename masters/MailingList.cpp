/*
 * Keeps the mailing list's view and merges show entries into it. MailView builds the table's
 * filter expression from a sport category and the stored views, while countMail and mailFindWhat
 * feed the window's counters and find prompt. mergeShow walks a show table, reads each entry's
 * sports from its class flag fields and looks the person up by a padded name key. It then either
 * updates that record's `lastshow`, sports and contact data or appends a new record; lastShowWith
 * and holdsShow keep each show number in `lastshow` only once. mailListing renders the full or the
 * stored listing as rich text.
 */
#include "MailingList.h"

#include "ControlsSuspended.h"
#include "FieldScan.h"
#include "NumberRules.h"
#include "ShowFileNames.h"
#include "TTzDbf.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <string_view>

namespace vardel {

namespace {

// Widths of the two parts of the NAME key: a longer name is cut to its width, a shorter one
// padded.
constexpr std::size_t kLastWidth = 20;   // `last` in the mailing list and the show table
constexpr std::size_t kFirstWidth = 30;  // `first`

// The class flag fields of each sport, by field number in the show table; family obedience
// and weight pull do not count.
struct FieldRange {
    int first;
    int last;
};
// Inclusive ranges of field numbers; fields outside these three ranges are never read.
constexpr FieldRange kAgilityFlags{15, 34};
constexpr FieldRange kObedienceFlags{35, 74};
constexpr FieldRange kRallyFlags{85, 108};

constexpr const char* kContactFields[] = {"address", "city",  "state", "zip",
                                          "country", "phone", "email"};

bool anyFlagSet(TTzDbf& show, FieldRange range)
{
    // Reads the flags straight from the current record by field number; a field counts only when
    // it holds exactly "T".
    const uint32_t recNo = show.RecNo();
    for (int field = range.first; field <= range.last; ++field)
        if (show.Peek(field, recNo) == "T")
            return true;
    return false;
}

struct Sports {
    bool obedience = false;
    bool rally = false;
    bool agility = false;
};

Sports sportsOfEntry(TTzDbf& show)
{
    return {anyFlagSet(show, kObedienceFlags), anyFlagSet(show, kRallyFlags),
            anyFlagSet(show, kAgilityFlags)};
}

// The key of the mailing list's NAME tag without its record number: both names at full width,
// so a shorter name never matches a longer one that begins with it.
std::string nameKey(TTzDbf& show)
{
    // E.g. last "Smith", first "Jo" gives "SMITH" plus 15 blanks, then "JO" plus 28 blanks: 50
    // characters in all.
    return upperCased(paddedTo(partOf(show.GetFieldText("last"), 0, kLastWidth), kLastWidth) +
                      paddedTo(partOf(show.GetFieldText("first"), 0, kFirstWidth), kFirstWidth));
}

void copyOwnerContact(TTzDbf& owners, const std::string& ownerId, TTzDbf& mail)
{
    // When the owner id is not found, the record keeps the contact fields it had: the earlier
    // values for a found person, whatever the cleared record holds for a new one.
    if (!owners.Find(ownerId))
        return;
    for (const char* field : kContactFields)
        mail.PutFieldText(field, owners.GetFieldText(field));
}

// Sets the sports the entry has; a sport already recorded is never cleared.
void addSports(TTzDbf& mail, const Sports& sports)
{
    if (sports.obedience)
        mail.PutFieldBool("obed", true);
    if (sports.rally)
        mail.PutFieldBool("rally", true);
    if (sports.agility)
        mail.PutFieldBool("agility", true);
}

bool holdsShow(const std::string& lastShow, const std::string& number)
{
    std::size_t from = 0;
    // Testing from <= size lets the piece after the last comma, even an empty one, be compared.
    // E.g. "12, 15" with "15": the trimmed pieces are "12" and "15", so it matches, while "115"
    // would never match "15".
    while (from <= lastShow.size()) {
        std::size_t comma = lastShow.find(',', from);
        if (comma == std::string::npos)
            comma = lastShow.size();
        if (trimmed(std::string_view(lastShow).substr(from, comma - from)) == number)
            return true;
        from = comma + 1;
    }
    return false;
}

}  // namespace

std::string MailView::chooseCategory(const std::string& expression)
{
    category_ = expression;
    return category_;
}

std::string MailView::withStored(const char* storedTest) const
{
    // Without a category the stored test stands alone; otherwise the category is put in
    // parentheses so its .or. binds before .and., e.g. "(OBED=.T. .or. RALLY=.T.) .and.
    // Stored=.T.".
    if (category_.empty())
        return storedTest;
    return "(" + category_ + ")" + " .and. " + storedTest;
}

std::string MailView::setStoredOnly(bool on)
{
    storedOnly_ = on;
    // Turning the view off returns the bare category even while hide-stored is set; hideStored_ is
    // left unchanged.
    return on ? withStored("Stored=.T.") : category_;
}

std::string MailView::setHideStored(bool on)
{
    hideStored_ = on;
    if (!on)
        return category_;
    // Hide-stored ends the stored-only view, but turning stored-only on does not clear
    // hideStored_.
    storedOnly_ = false;
    return withStored("Stored=.F.");
}

MailCounts countMail(TTzDbf& mail)
{
    MailCounts counts;
    const FieldScan stored(mail, "stored");
    // Scans every record by number, whatever the filter; a record that is both deleted and stored
    // counts in both totals.
    for (uint32_t recNo = 1; recNo <= stored.recordCount(); ++recNo) {
        if (stored.deleted(recNo))
            ++counts.deleted;
        if (stored.flag(recNo))
            ++counts.stored;
    }
    return counts;
}

std::string mailFindWhat(const std::string& tag)
{
    // The input order (empty tag) gives an empty prompt.
    if (tag.empty())
        return {};
    switch (tag.front()) {
    case 'E': return "Email Address";
    case 'N': return "Last Name";
    case 'Z': return "Zip Code";
    default: return {};
    }
}

int showNumberOfTable(TTzDbf& show, const std::filesystem::path& showFile)
{
    int number = 0;
    // RecNo 0 or end of file means there is no current record, so the field is not read; a 0 in
    // the field also falls back to the file name.
    if (show.RecNo() != 0 && !show.Eof())
        number = show.GetFieldInteger("shownum");
    return number != 0 ? number : showNumberFromFileName(showFile.filename().string());
}

bool alreadyProcessed(const std::string& lastShow, int showNumber)
{
    // E.g. with last show 15, show 12 counts as processed and show 16 does not.
    return wholeNumberFromText(lastShow) >= showNumber;
}

std::string lastShowWith(const std::string& lastShow, int showNumber)
{
    const std::string number = std::to_string(showNumber);
    // Trailing blanks of the fixed-width field are dropped before appending, e.g. "12, 15   " with
    // 17 gives "12, 15, 17". A field holding only blanks takes the number alone.
    const std::string kept = rightTrimmed(lastShow);
    if (trimmed(kept).empty())
        return number;
    if (holdsShow(kept, number))
        return kept;
    return kept + ", " + number;
}

void mergeShow(Tdmod& dmod, TTzDbf& show, int showNumber, const CrunchLastShow& crunch)
{
    TTzDbf& mail = dmod.Mail;
    TTzDbf& owners = dmod.Owners;
    ControlsSuspended quietMail(mail);
    ControlsSuspended quietShow(show);
    // Clears the filter so Find searches every record. Order NAME is set because Find matches that
    // tag's key, and order OWNERID serves copyOwnerContact's lookup.
    mail.SetFilterTo("");
    mail.SetOrderToTag("NAME");
    mail.First();
    owners.SetOrderToTag("OWNERID");
    const std::string number = std::to_string(showNumber);

    for (show.First(); !show.Eof(); show.Next()) {
        const Sports sports = sportsOfEntry(show);
        const std::string ownerId = show.GetFieldText("owner_id");
        if (mail.Find(nameKey(show))) {
            // Found by name: a second dog of the same person, wherever it stands in the show's
            // order, finds the number already there.
            std::string lastShow = lastShowWith(mail.GetFieldText("lastshow"), showNumber);
            // Whatever crunch returns is cut to the field width once more.
            if (lastShow.size() > kLastShowWidth)
                lastShow = partOf(crunch(lastShow), 0, kLastShowWidth);
            mail.Edit();
            mail.PutFieldText("lastshow", lastShow);
            addSports(mail, sports);
            copyOwnerContact(owners, ownerId, mail);
            mail.Post();
        } else {
            // A new person gets the entry's names, the show number alone, and through addSports
            // and copyOwnerContact the sports and contact data.
            mail.ClearRecord();
            mail.PutFieldText("first", show.GetFieldText("first"));
            mail.PutFieldText("last", show.GetFieldText("last"));
            mail.PutFieldText("lastshow", number);
            addSports(mail, sports);
            copyOwnerContact(owners, ownerId, mail);
            mail.AppendRec();
        }
    }
    // Flushes once, after every entry is merged.
    mail.FlushDbf();
    mail.First();
}

RichText mailListing(TTzDbf& mail, MailListing which)
{
    RichText text;
    text.setBold(true);
    text.setFontSize(10);
    text.addLine(which == MailListing::Full ? "Address Info for Individuals in Database"
                                            : "Info for STORED Records in Mailing Database");
    text.addLine(" ");
    text.setFontSize(8);
    text.setTabStops({150, 200, 250, 300, 400, 450});
    text.addLine("Full Name\t" + paddedTo("Address   City, State  Zip", 50) + "\tPhone\tEmail");
    // With an empty table only the headings are returned, and the table is not moved.
    if (mail.RecordCount() == 0)
        return text;
    text.setBold(false);
    text.addLine(" ");
    const bool wantStored = which == MailListing::Stored;
    ControlsSuspended quiet(mail);
    for (mail.First(); !mail.Eof(); mail.Next()) {
        // The full listing keeps the records that are not stored and the stored listing keeps the
        // stored ones; deleted records never appear.
        if (mail.Deleted() || mail.GetFieldBool("stored") != wantStored)
            continue;
        auto field = [&](const char* name) { return mail.GetFieldString(name); };
        // The name is padded to 10 characters and the address to 50 so the tab columns line up.
        const std::string name = paddedTo(field("first") + " " + field("last"), 10);
        const std::string address = paddedTo(field("address") + "   " + field("city") + ", " +
                                                 field("state") + "   " + field("zip"),
                                             50);
        text.addLine(name + "\t" + address + "\t" + field("phone") + "   " + field("email"));
    }
    // Leaves the table on its first record after the walk.
    mail.First();
    return text;
}

}  // namespace vardel
