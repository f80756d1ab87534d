/*
 * Builds the rich-text listing used to check typed entries: a bold title naming the sort order, a
 * column header, then three or more lines per entry record. verifyListing positions on the current
 * show and holds a ControlsSuspended guard on the entries table for the whole call. It picks the
 * NAME tag or no tag, then walks every record. For each record it reads a ConfirmationEntry and an
 * EntryConfirmation, passing notes so class lookups can record problems. detailLine and
 * addDayColumns only format from those two values. The day 2 columns are added only when the
 * summary reports a two-day show.
 */
#include "VerifyListing.h"

#include "ConfirmationParts.h"
#include "ControlsSuspended.h"
#include "EntryConfirmation.h"
#include "NumberRules.h"
#include "ShowOfferings.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <algorithm>

namespace vardel {

namespace {

// Two leading tabs put the height text under the Dog Info column. The veteran text (after five
// spaces) and "Handler: " plus the trimmed handler (after a tab) are each added only when
// nonempty, so a whitespace-only handler adds nothing. For example: "\t\tHeight Division = 2
// VETERAN \tHandler: Jo Kid".
std::string detailLine(const EntryConfirmation& summary, const ConfirmationEntry& entry)
{
    std::string line = "\t\t" + heightText(summary, entry, HeightFor::Slip);
    if (const std::string veteran = veteranText(summary, entry); !veteran.empty())
        line += "     " + veteran;
    if (const std::string handler = trimmed(entry.handler); !handler.empty())
        line += "\tHandler: " + handler;
    return line;
}

// Prints one header line, then one line per row up to the longer of the two trial lists, padding
// the shorter list with empty strings. With two classes in trial 1 and one in trial 2, the second
// row ends in a bare tab. When trial 2 is empty, neither the "Trial # 2" heading nor the second
// column appears. With no classes at all, only the header prints.
void addDayColumns(RichText& text, const EntryConfirmation& summary, int day)
{
    const std::vector<std::string>& first = summary.trial(day, 1).classes;
    const std::vector<std::string>& second = summary.trial(day, 2).classes;
    text.addLine("\t\t \tDay" + std::to_string(day) + "        Trial # 1" +
                 (second.empty() ? "" : "\tTrial # 2"));
    for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        std::string line = "\t\t\t     " + (i < first.size() ? first[i] : std::string());
        if (!second.empty())
            line += "\t" + (i < second.size() ? second[i] : std::string());
        text.addLine(line);
    }
}

}  // namespace

RichText verifyListing(Tdmod& dmod, VerifyOrder order, Notes& notes)
{
    RichText text;
    // These tab stops line the record, reg, dog, breed and owner columns up under the header line
    // written below.
    text.setTabStops({30, 100, 300, 415, 490, 550});
    text.setBold(true);
    text.addLine(order == VerifyOrder::OwnerName
                     ? "Verify Data Input of Entries - Sort Order is by Owner's Last Name"
                     : "Verify Data Input of Entries - Sort Order is by Input Record #");
    text.setBold(false);
    text.addLine(" ");
    text.addLine("Rec #\tReg #\tDog Info\tBreed\tOwner ID# and Name");
    text.addLine(" ");
    positionOnShow(dmod, dmod.currentShowNumber);
    TTzDbf& entries = dmod.TzDbf1;
    ControlsSuspended quiet(entries);
    // An empty tag means plain record order, which gives the "Input Record #" listing.
    entries.SetOrderToTag(order == VerifyOrder::OwnerName ? "NAME" : "");
    for (entries.First(); !entries.Eof(); entries.Next()) {
        const ConfirmationEntry entry = confirmationEntry(entries);
        const EntryConfirmation summary = entryConfirmation(dmod, entries, notes);
        // The record number is right-aligned to width 5, so record 1 prints as four spaces and
        // "1". The owner id is padded to 6 and the full name to 30.
        text.addLine(rightAlignedTo(std::to_string(entries.RecNo()), 5) + "\t" + entry.reg + "\t" +
                     dogFullName(entry) + "\t" + entry.breed + "\t" + paddedTo(entry.ownerId, 6) +
                     "\t" + paddedTo(entry.first + " " + entry.last, 30));
        text.addLine(detailLine(summary, entry));
        addDayColumns(text, summary, 1);
        if (summary.twoDays())
            addDayColumns(text, summary, 2);
        // The empty paragraph separates one entry's block from the next.
        text.addLine("");
    }
    return text;
}

}  // namespace vardel
