/*
 * Stores a show entry and keeps the dog master in step with it. saveEntry refuses an entry whose
 * registration number is blank. Otherwise it posts the show number, armband and height division,
 * then writes the jump sort keys in a second edit and post. It writes the dog master through
 * writeDogMaster when the markers call for it, then refreshes the class sort and counts and
 * gathers the messages. jumpHeightWarning uses anyFlag to check each section's class flags against
 * the chosen heights.
 */
#include "EntrySave.h"

#include "ArmbandRules.h"
#include "ClassCodes.h"
#include "Clock.h"
#include "DerivedFields.h"
#include "Tdmod.h"
#include "TextRules.h"

namespace vardel {

namespace {

// Checks four flag fields for each class code, with dt 0 to 3 giving (1,1), (1,2), (2,1) and
// (2,2). An empty suffix start checks every code of the section; otherwise only codes whose suffix
// begins with it are checked.
bool anyFlag(TTzDbf& entries, Section section, std::string_view onlySuffixStart = {})
{
    for (const ClassCode& code : classCodes(section)) {
        if (!onlySuffixStart.empty() && !code.suffix.starts_with(onlySuffixStart))
            continue;
        for (int dt = 0; dt < 4; ++dt)
            if (entries.GetFieldBool(flagFieldName(dt / 2 + 1, dt % 2 + 1, code)))
                return true;
    }
    return false;
}

// Only a record in Browse state is put into Edit; a record already being inserted or edited is
// left as it is.
void startEditing(TTzDbf& entries)
{
    if (entries.State() == DataSetState::Browse)
        entries.Edit();
}

void copyDogFields(TTzDbf& entries, TTzDbf& dogs)
{
    // Ten text fields and two flags are copied, and lastdate is stamped with today.
    for (const char* name :
         {"reg", "dog", "titles", "breed", "first", "last", "owner_id", "callname", "ht", "ht_div"})
        dogs.PutFieldText(name, entries.GetFieldString(name));
    dogs.PutFieldBool("deepchest", entries.GetFieldBool("deepchest"));
    dogs.PutFieldBool("giant", entries.GetFieldBool("giant"));
    dogs.PutFieldDate("lastdate", Clock::today());
}

}  // namespace

// Only the first match is returned, in this order: Agility, Obedience, then Rally classes whose
// suffix starts with "r3".
std::string jumpHeightWarning(TTzDbf& entries, int heightDivisionItem)
{
    if (anyFlag(entries, Section::Agility) && heightDivisionItem == 0)
        return "You haven't chosen an Agility Jump Height Division!";
    if (anyFlag(entries, Section::Obedience) && entries.GetFieldString("ht").empty())
        return "You haven't chosen an Obedience Jump Height!";
    if (anyFlag(entries, Section::Rally, "r3") && heightDivisionItem == 0)
        return "You haven't chosen a Rally Jump Height Division!";
    return {};
}

void writeDogMaster(Tdmod& dmod, EntryMarkers& markers)
{
    TTzDbf& dogs = dmod.Dogs;
    TTzDbf& entries = dmod.TzDbf1;
    // A blank number writes nothing and leaves the markers untouched.
    if (rightTrimmed(entries.GetFieldString("reg")).empty())
        return;
    dogs.SetOrderToTag("REGNUM");
    // The row is sought under the remembered number, so a number changed on screen still rewrites
    // its old row; the current field is used only when nothing is remembered.
    std::string old =
        rightTrimmed(markers.reg.empty() ? entries.GetFieldString("reg") : markers.reg);
    // A new dog, a blank old number or a failed seek all append a row; the key is upper-cased and
    // padded to 10 characters.
    bool found = !markers.newDog && !old.empty() && dogs.Find(paddedTo(upperCased(old), 10));
    if (found) {
        dogs.Edit();
    } else {
        dogs.Append();
    }
    copyDogFields(entries, dogs);
    dogs.Post();
    // The current number is remembered, so the next write finds the row under its new number.
    markers.reg = entries.GetFieldString("reg");
    markers.newDog = false;
    markers.masterUpdate = false;
}

EntrySaveResult saveEntry(Tdmod& dmod, EntryMarkers& markers, int heightDivisionItem)
{
    TTzDbf& entries = dmod.TzDbf1;
    EntrySaveResult result;
    if (rightTrimmed(entries.GetFieldString("reg")).empty()) {
        result.refusal = "You MUST enter a Registration Number!";
        result.messages.push_back(Message{{}, 0, result.refusal, {}, true});
        return result;
    }
    // The posts below move the cursor, and a panel following the table re-reads its markers.
    const EntryMarkers typed = markers;
    // This is read before startEditing, which would leave an insert alone anyway.
    result.wasNew = entries.State() == DataSetState::Insert;
    startEditing(entries);
    entries.PutFieldInteger("shownum", dmod.currentShowNumber);
    // A new entry counts as RecordCount()+1, so 40 records give 41; an edited entry uses its own
    // record number.
    uint32_t number = result.wasNew ? entries.RecordCount() + 1 : entries.RecNo();
    result.armband =
        armbandOnSave(entries, dmod.preferences.numbersArmbandsOnSave(),
                      entries.GetFieldString("arm"), entries.GetFieldBool("veteran"), number);
    entries.PutFieldText("arm", result.armband);
    // Items 1 to 3 become "1" to "3"; anything else, such as 0 or -1, becomes "0".
    std::string division = heightDivisionItem >= 1 && heightDivisionItem <= 3
                               ? std::to_string(heightDivisionItem)
                               : "0";
    entries.PutFieldText("ht_div", division);
    HeightCheck check = checkHeightAndDivision(entries.GetFieldString("ht"), division);
    // A failed height check keeps only its message, and the entry is still posted.
    if (!check.accepted)
        result.heightMessage = check.message;
    entries.Post();

    // The keys are computed from the posted record in a separate edit.
    JumpSortKeys keys = jumpSortKeysOf(entries);
    entries.Edit();
    entries.PutFieldText("jmpsort", keys.jmpsort);
    entries.PutFieldText("crawl", keys.crawl);
    entries.Post();
    // A new dog always reaches the dog master, so the next entry of it is found there.
    if (typed.masterUpdate || (result.wasNew && typed.newDog)) {
        markers = typed;
        writeDogMaster(dmod, markers);
    }
    updateClassSort(entries);
    // The number is remembered even when the dog master is not written.
    markers.reg = entries.GetFieldString("reg");
    result.counts = countEntries(entries);

    // The height message comes before the warning; a warning also moves the focus to it.
    if (!result.heightMessage.empty())
        result.messages.push_back(Message{{}, 'I', result.heightMessage, {}, false});
    result.warning = jumpHeightWarning(entries, heightDivisionItem);
    if (!result.warning.empty()) {
        result.messages.push_back(Message{{}, 0, result.warning, {}, true});
        result.focus = SaveFocus::Warning;
    } else {
        result.focus = result.wasNew ? SaveFocus::Add : SaveFocus::Find;
    }
    return result;
}

}  // namespace vardel
