/*
 * Builds two tab-separated text listings of the entries, the special notes and the amounts paid,
 * each walking the entries from first to end in their current order and leaving the table at its
 * end. listingDocument turns such lines into rich text with the first line, the title, in bold.
 */
#include "EntryListings.h"

#include "TTzDbf.h"
#include "TextRules.h"

#include <algorithm>
#include <cctype>

namespace vardel {

namespace {

std::string fullName(TTzDbf& entries)
{
    // Padded to 30 so the armband column starts at the same place on each line.
    return paddedTo(entries.GetFieldString("first") + " " + entries.GetFieldString("last"), 30);
}

std::string withoutTabs(std::string text)
{
    // Tabs in a note would add columns, since the listings separate their columns with tabs.
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

// A stored amount that reads as a whole number: optional blanks, an optional sign, digits.
bool readAmount(const std::string& stored, long& amount)
{
    // Blanks alone read as 0. " +12 " reads 12 and "-5" reads -5; "12.50", "$12" or a sign alone
    // fail.
    const std::string text = trimmed(stored);
    if (text.empty()) {
        amount = 0;
        return true;
    }
    std::size_t first = text[0] == '-' || text[0] == '+' ? 1 : 0;
    if (first == text.size() || !std::all_of(text.begin() + static_cast<long>(first), text.end(),
                                             [](unsigned char c) { return std::isdigit(c); }))
        return false;
    amount = std::stol(text);
    return true;
}

}  // namespace

std::vector<std::string> specialNotesLines(TTzDbf& entries)
{
    std::vector<std::string> lines = {"Special Notes in Database", "",
                                      "Full Name\tArmband # + Printit\t            Note", ""};
    for (entries.First(); !entries.Eof(); entries.Next()) {
        const std::string note = withoutTabs(trimmed(entries.GetFieldString("notes")));
        // Entries without a note are left out, and each listed note is followed by a blank line.
        if (trimmed(note).empty())
            continue;
        lines.push_back(fullName(entries) + "\t" +
                        paddedTo(trimmed(entries.GetFieldString("arm")), 5) +
                        (entries.GetFieldBool("printit") ? "+ Yes" : "+ No") + "\t" + note);
        lines.push_back("");
    }
    return lines;
}

std::vector<std::string> amountsPaidLines(TTzDbf& entries)
{
    std::vector<std::string> lines = {"Amounts Paid Listed in Database", "",
                                      "Full Name\tArmband #\tAmount   Check/Cash", ""};
    std::vector<std::string> unread;
    for (entries.First(); !entries.Eof(); entries.Next()) {
        const std::string armband = entries.GetFieldString("arm");
        long amount = 0;
        std::string amountText = "     ";
        // A readable amount prints as "$" and the number right-aligned to 4, e.g. 25 as "$  25";
        // otherwise five blanks are printed and the entry is named at the end, by armband or,
        // without one, by record number.
        if (readAmount(entries.GetFieldString("amount"), amount))
            amountText = "$" + rightAlignedTo(std::to_string(amount), 4);
        else
            unread.push_back(trimmed(armband).empty() ? "Rec # " + std::to_string(entries.RecNo())
                                                      : trimmed(armband));
        // Check wins when both check and cash are set; neither leaves the column empty.
        const std::string paid = entries.GetFieldBool("check")  ? "Check"
                                 : entries.GetFieldBool("cash") ? "Cash"
                                                                : "";
        lines.push_back(fullName(entries) + "\t" + paddedTo(armband, 5) + "\t" + amountText + "\t" +
                        paid);
    }
    if (!unread.empty()) {
        std::string names;
        for (const std::string& name : unread)
            names += (names.empty() ? "" : ", ") + name;
        lines.push_back("");
        lines.push_back("Amounts that are not numbers (left blank): " + names);
    }
    return lines;
}

RichText listingDocument(const std::vector<std::string>& lines)
{
    RichText document;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Bold is set before each line, so only the first line is bold.
        document.setBold(i == 0);
        document.addLine(lines[i]);
    }
    return document;
}

}  // namespace vardel
