/*
 * Builds the e-mail address listings of the show entry table and of the mailing list as rich text.
 * The show listings look up each entry's owner in the owner table. They count the entries whose
 * owner is missing, and addSkippedOwners reports that count at the end. The comma listings switch
 * to the NAME tag, drop rows that repeat the previous name and collect the addresses for
 * commaGroups. Afterwards they put the earlier tag back. emailSentListing takes its total from a
 * raw scan of the emailsent field, then lists the matching rows.
 */
#include "EmailListings.h"

#include "ConfirmationParts.h"
#include "ControlsSuspended.h"
#include "FieldScan.h"
#include "Tdmod.h"
#include "TextRules.h"

namespace vardel {

namespace {

// commaGroups starts a new line at every multiple of this. For example, 45 addresses give lines of
// 20, 20 and 5.
constexpr std::size_t kAddressesPerLine = 20;
constexpr const char* kCommaExplanation =
    "Addresses are separated by a comma and can be copied directly into the SEND TO field of an "
    "email.  Now split into groups of 20.";

std::string fullName(TTzDbf& table)
{
    return trimmed(table.GetFieldString("first")) + " " + trimmed(table.GetFieldString("last"));
}

void addNamesHeading(RichText& text, const std::string& title)
{
    text.setBold(true);
    text.setFontSize(10);
    text.addLine(title);
    text.setBold(false);
    text.addLine(" ");
    text.addLine("Full Name\tEmail Address");
    text.addLine(" ");
}

// Nothing is added when no entry was skipped. A count of 1 reads "entry was" and any other count
// reads "entries were".
void addSkippedOwners(RichText& text, int skipped)
{
    if (skipped == 0)
        return;
    text.addLine(" ");
    text.addLine(std::to_string(skipped) + (skipped == 1 ? " entry was" : " entries were") +
                 " left out: owner not found in the Owners database");
}

void addCommaLines(RichText& text, const std::vector<std::string>& addresses)
{
    for (const std::string& line : commaGroups(addresses))
        text.addLine(line);
}

}  // namespace

// Every address gets a trailing comma, the last on a line included. A new line starts at index 0,
// 20, 40 and so on, with a lone " " pushed before each line after the first. So 45 addresses give
// five strings: 20 addresses, " ", 20, " ", 5. An empty list gives no lines.
std::vector<std::string> commaGroups(const std::vector<std::string>& addresses)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        if (i % kAddressesPerLine == 0) {
            if (i > 0)
                lines.push_back(" ");
            lines.emplace_back();
        }
        lines.back() += addresses[i] + ",";
    }
    return lines;
}

RichText showEmailNames(Tdmod& dmod)
{
    RichText text;
    addNamesHeading(text, "Email Addresses in Current Show");
    TTzDbf& entries = dmod.TzDbf1;
    ControlsSuspended quiet(entries);
    std::string previousOwner;
    int skipped = 0;
    bool listedAny = false;
    for (entries.First(); !entries.Eof(); entries.Next()) {
        if (entries.Deleted())
            continue;
        const std::string ownerId = entries.GetFieldString("owner_id");
        // Only consecutive entries with the same owner_id are collapsed; the same owner further
        // down is listed again. listedAny ensures the first listed entry is never taken as a
        // repeat.
        if (listedAny && ownerId == previousOwner)
            continue;
        const OwnerContact owner = ownerContact(dmod, ownerId);
        // A skipped entry leaves previousOwner unchanged, so a following entry of the same missing
        // owner is looked up and counted again.
        if (!owner.found) {
            ++skipped;
            continue;
        }
        previousOwner = ownerId;
        listedAny = true;
        // An owner without an e-mail is still listed, by name only.
        std::string line = paddedTo(fullName(entries), 10);
        if (!owner.email.empty())
            line += "\t" + owner.email;
        text.addLine(line);
    }
    addSkippedOwners(text, skipped);
    return text;
}

RichText showEmailString(Tdmod& dmod)
{
    RichText text;
    text.addLine("Email Addresses in Show Database");
    text.addLine("");
    text.addLine(kCommaExplanation);
    text.addLine(" ");
    TTzDbf& entries = dmod.TzDbf1;
    ControlsSuspended quiet(entries);
    // The current tag is saved so it can be restored once the NAME walk is done.
    const std::string order = entries.CurrentTag();
    entries.SetOrderToTag("NAME");
    std::vector<std::string> addresses;
    std::string previousName;
    int skipped = 0;
    for (entries.First(); !entries.Eof(); entries.Next()) {
        if (entries.Deleted())
            continue;
        const std::string name = fullName(entries);
        // Repeats are judged by the entry's first and last name, not owner_id. Only adjacent rows
        // in the NAME tag's order can match.
        if (name == previousName)
            continue;
        previousName = name;
        const OwnerContact owner = ownerContact(dmod, entries.GetFieldString("owner_id"));
        // Missing owners are counted, while owners found without an e-mail are dropped without
        // mention.
        if (!owner.found)
            ++skipped;
        else if (!owner.email.empty())
            addresses.push_back(owner.email);
    }
    entries.SetOrderToTag(order);
    addCommaLines(text, addresses);
    addSkippedOwners(text, skipped);
    return text;
}

RichText mailingEmailString(TTzDbf& mail)
{
    RichText text;
    text.addLine(kCommaExplanation);
    text.addLine(" ");
    ControlsSuspended quiet(mail);
    const std::string order = mail.CurrentTag();
    mail.SetOrderToTag("NAME");
    std::vector<std::string> addresses;
    std::string previousName;
    for (mail.First(); !mail.Eof(); mail.Next()) {
        if (mail.Deleted())
            continue;
        const std::string name = fullName(mail);
        if (name == previousName)
            continue;
        previousName = name;
        // Mailing rows carry their own e-mail, so no owner lookup is needed and nothing is counted
        // as skipped.
        if (const std::string email = trimmed(mail.GetFieldString("email")); !email.empty())
            addresses.push_back(email);
    }
    mail.SetOrderToTag(order);
    // After the tag is restored, the table is put on its first row rather than left at its end.
    mail.First();
    addCommaLines(text, addresses);
    return text;
}

RichText mailingEmailNames(TTzDbf& mail)
{
    RichText text;
    addNamesHeading(text, "Email Addresses in Database");
    ControlsSuspended quiet(mail);
    for (mail.First(); !mail.Eof(); mail.Next()) {
        const std::string email = trimmed(mail.GetFieldString("email"));
        // Rows with the stored flag set are left out, along with deleted rows and rows without an
        // address. Repeated names are not collapsed here.
        if (mail.Deleted() || mail.GetFieldBool("stored") || email.empty())
            continue;
        text.addLine(paddedTo(fullName(mail), 10) + "\t" + email);
    }
    mail.First();
    return text;
}

RichText emailSentListing(TTzDbf& entries, bool sent)
{
    // The total scans emailsent for record numbers 1 to recordCount, so deleted records count too.
    // The listing below follows the rows the table itself yields.
    const FieldScan flags(entries, "emailsent");
    int total = 0;
    for (uint32_t recNo = 1; recNo <= flags.recordCount(); ++recNo)
        total += flags.flag(recNo) == sent ? 1 : 0;

    RichText text;
    text.setBold(true);
    text.setFontSize(12);
    text.addLine(std::string(sent ? "Confirmations Sent Via Email Listing"
                                  : "Confirmations NOT Sent Via Email Listing") +
                 "      ***  Total = " + std::to_string(total) + "  ***");
    text.addLine(" ");
    text.addLine(" ");
    text.setFontSize(10);
    // Stops for the armband and dog-name columns, which the header and each row place after tabs.
    text.setTabStops({200, 255, 325});
    text.addLine("Full Name\tArmband #\tDog's Name");
    text.setBold(false);
    text.addLine(" ");
    ControlsSuspended quiet(entries);
    for (entries.First(); !entries.Eof(); entries.Next()) {
        // Rows are picked only by whether their flag equals sent.
        if (entries.GetFieldBool("emailsent") != sent)
            continue;
        text.addLine(paddedTo(fullName(entries), 30) + "\t" +
                     paddedTo(trimmed(entries.GetFieldString("arm")), 8) + "\t" +
                     trimmed(entries.GetFieldString("dog")));
    }
    return text;
}

}  // namespace vardel
