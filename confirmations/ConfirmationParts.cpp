/*
 * Gathers the texts that a confirmation slip and a confirmation text share for one entry: a copy
 * of the current entry record, the owner's contact row found by owner id, and formatted lines for
 * the dog's name, height, veteran status and handler. The formatting helpers read only that copy
 * and the EntryConfirmation summary, never a table, so confirmationEntry must run while the entry
 * table is on the wanted record. printedNotesOfDog reads the whole entry table field by field by
 * record number.
 */
#include "ConfirmationParts.h"

#include "FieldScan.h"
#include "Tdmod.h"
#include "TextRules.h"

namespace vardel {

namespace {

// The most notes printedNotesOfDog returns; the scan stops as soon as it holds this many.
constexpr std::size_t kPrintedNotes = 4;

}  // namespace

ConfirmationEntry confirmationEntry(TTzDbf& entry)
{
    // Every field but the armband goes through GetFieldString; the armband uses GetFieldText to
    // keep its stored padding.
    auto text = [&entry](const char* name) { return entry.GetFieldString(name); };
    ConfirmationEntry facts;
    facts.first = text("first");
    facts.last = text("last");
    facts.ownerId = text("owner_id");
    facts.titles = text("titles");
    facts.dog = text("dog");
    facts.callName = text("callname");
    facts.reg = text("reg");
    facts.breed = text("breed");
    facts.armband = entry.GetFieldText("arm");  // as stored, blank-padded
    facts.height = text("ht");
    facts.heightDivision = text("ht_div");
    facts.handler = text("handler");
    facts.juniorId = text("juniorid");
    facts.note = text("notes");
    facts.printNote = entry.GetFieldBool("printit");
    facts.veteran = entry.GetFieldBool("veteran");
    facts.handicap = entry.GetFieldBool("handicap");
    return facts;
}

OwnerContact ownerContact(Tdmod& dmod, const std::string& ownerId)
{
    TTzDbf& owners = dmod.Owners;
    owners.SetOrderToTag("OWNERID");
    OwnerContact contact;
    // A blank or all-space id returns at once without a seek; in both failure cases `found` stays
    // false and every text stays empty.
    if (trimmed(ownerId).empty() || !owners.Find(ownerId))
        return contact;
    contact.found = true;
    // Owner fields are trimmed on both sides, unlike the entry fields.
    contact.address = trimmed(owners.GetFieldString("address"));
    contact.city = trimmed(owners.GetFieldString("city"));
    contact.state = trimmed(owners.GetFieldString("state"));
    contact.zip = trimmed(owners.GetFieldString("zip"));
    contact.email = trimmed(owners.GetFieldString("email"));
    return contact;
}

std::string dogFullName(const ConfirmationEntry& entry)
{
    const std::string titles = trimmed(entry.titles);
    // For example, titles "CH" and dog "Dash" give "CH Dash"; blank titles give "Dash" with no
    // leading blank.
    return titles.empty() ? trimmed(entry.dog) : titles + " " + trimmed(entry.dog);
}

std::string heightText(const EntryConfirmation& summary, const ConfirmationEntry& entry,
                       HeightFor where)
{
    const std::string height = trimmed(entry.height);
    const std::string division = trimmed(entry.heightDivision);
    const bool divisionShown = summary.agilityEntered || summary.rally3Entered;
    std::string text;
    // The shoulder height is left out only on a slip that shows the division. Obedience plus
    // agility gives "Shoulder Height = 16    Height Division = 2" as text but only "Height
    // Division = 2" on the slip; agility alone never shows a height.
    if (summary.obedienceEntered && !(where == HeightFor::Slip && divisionShown)) {
        text = height.empty() ? "Shoulder Height MISSING" : "Shoulder Height = " + height;
        // The four blanks separate the height from the division and are added even when no
        // division follows.
        if (where == HeightFor::Text)
            text += "    ";
    }
    if (divisionShown)
        text += division.empty() ? "Height Division MISSING" : "Height Division = " + division;
    return text;
}

std::string veteranText(const EntryConfirmation& summary, const ConfirmationEntry& entry)
{
    // The trailing blank of "VETERAN " separates it from the handicap text that may follow.
    std::string text = entry.veteran ? "VETERAN " : "";
    if ((summary.agilityEntered || summary.rally3Entered) && entry.handicap)
        text += "Handicapped Handler";
    return text;
}

std::string handlerText(const ConfirmationEntry& entry)
{
    const std::string handler = trimmed(entry.handler);
    if (handler.empty())
        return {};
    const std::string junior = trimmed(entry.juniorId);
    // The junior id is added only after a handler, giving "Handler: <name>     Jr ID #: <id>".
    return "Handler: " + handler + (junior.empty() ? "" : "     Jr ID #: " + junior);
}

std::vector<std::string> printedNotesOfDog(TTzDbf& entries, const std::string& reg)
{
    // The scans read by record number, which is why the table's position and order are left alone.
    const FieldScan regs(entries, "reg");
    const FieldScan notes(entries, "notes");
    const FieldScan printFlags(entries, "printit");
    const std::string wanted = rightTrimmed(reg);
    std::vector<std::string> printed;
    // Record numbers run from 1 through recordCount.
    for (uint32_t recNo = 1; recNo <= regs.recordCount() && printed.size() < kPrintedNotes;
         ++recNo) {
        // The registration must equal the right-trimmed argument exactly, so the case and any
        // leading blanks must match.
        if (regs.deleted(recNo) || regs.text(recNo) != wanted)
            continue;
        const std::string note = trimmed(notes.text(recNo));
        // A note needs both text and a set print flag; a flagged blank note is skipped and does
        // not count toward the four.
        if (!note.empty() && printFlags.flag(recNo))
            printed.push_back(note);
    }
    return printed;
}

}  // namespace vardel
