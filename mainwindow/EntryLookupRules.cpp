/*
 * Field-exit and lookup rules for the entry form. They work on the data module's entry table
 * (TzDbf1) and its owners, dogs, breeds and juniors tables. EntryMarkers keeps what the entry held
 * when loaded and whether the dog or owner is new or the master record needs updating. Lookups
 * switch the table's index tag before Find, so a table's order after any call here depends on that
 * lookup. dmod.currentOwnerId is shared with the caller's owner window: after that window returns
 * true, the owner to use is looked up from it.
 */
#include "EntryLookupRules.h"

#include "DerivedFields.h"
#include "DuplicateCheck.h"
#include "NumberRules.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <algorithm>
#include <cstdio>

namespace vardel {

namespace {

void startEditing(TTzDbf& entries)
{
    // An entry already being edited or inserted is left in that state.
    if (entries.State() == DataSetState::Browse)
        entries.Edit();
}

bool editing(TTzDbf& table)
{
    return table.State() == DataSetState::Edit || table.State() == DataSetState::Insert;
}

// The order is switched even for a blank id, which returns false without searching. Ids are padded
// to five characters before Find.
bool findOwner(Tdmod& dmod, const std::string& id)
{
    dmod.Owners.SetOrderToTag("OWNERID");
    return !rightTrimmed(id).empty() && dmod.Owners.Find(paddedTo(id, 5));
}

// With `withId` false, only the name is copied and the entry keeps its own owner id.
void copyOwnerIntoEntry(Tdmod& dmod, bool withId)
{
    TTzDbf& entries = dmod.TzDbf1;
    startEditing(entries);
    entries.PutFieldText("first", dmod.Owners.GetFieldString("first"));
    entries.PutFieldText("last", dmod.Owners.GetFieldString("last"));
    if (withId)
        entries.PutFieldText("owner_id", dmod.Owners.GetFieldString("owner_id"));
}

std::string fiveDigits(int id)
{
    char text[16];
    // 7 becomes "00007", the form owner ids take in the table.
    std::snprintf(text, sizeof text, "%05d", id);
    return text;
}

// Writes the junior the juniors table is on into the entry: its id and its name as handler.
std::string writeJuniorIntoEntry(Tdmod& dmod, const std::string& id)
{
    TTzDbf& juniors = dmod.Juniors;
    std::string name = juniors.GetFieldString("jrfirst") + " " + juniors.GetFieldString("jrlast");
    TTzDbf& entries = dmod.TzDbf1;
    startEditing(entries);
    if (entries.GetFieldString("juniorid") != id)
        entries.PutFieldText("juniorid", id);
    entries.PutFieldText("handler", name);
    return name;
}

}  // namespace

// Owners in NAME order as "Last, First" with their numeric id; the table is left at its end.
std::vector<OwnerItem> ownerPickList(Tdmod& dmod)
{
    std::vector<OwnerItem> items;
    TTzDbf& owners = dmod.Owners;
    owners.SetOrderToTag("NAME");
    for (owners.First(); !owners.Eof(); owners.Next())
        items.push_back({owners.GetFieldString("last") + ", " + owners.GetFieldString("first"),
                         ownerIdFromText(owners.GetFieldString("owner_id"))});
    return items;
}

std::vector<std::string> breedPickList(Tdmod& dmod)
{
    std::vector<std::string> names;
    TTzDbf& breeds = dmod.Breeds;
    breeds.SetOrderToTag("BREEDNAME");
    // Breeds with an empty name are skipped.
    for (breeds.First(); !breeds.Eof(); breeds.Next()) {
        std::string name = breeds.GetFieldString("breed_name");
        if (!name.empty())
            names.push_back(name);
    }
    return names;
}

bool showOwnerOfEntry(Tdmod& dmod, EntryMarkers& markers)
{
    TTzDbf& entries = dmod.TzDbf1;
    // A new unsaved entry counts as present even on an empty table, so its owner id is still
    // looked up.
    bool onEntry = entries.Active() && (editing(entries) || entries.RecordCount() > 0);
    std::string id = onEntry ? entries.GetFieldString("owner_id") : std::string();
    bool found = findOwner(dmod, id);
    // No matching owner marks the owner as new and clears currentOwnerId.
    markers.newOwner = !found;
    dmod.currentOwnerId = found ? dmod.Owners.GetFieldString("owner_id") : std::string();
    return found;
}

void rememberEntry(Tdmod& dmod, EntryMarkers& markers)
{
    TTzDbf& entries = dmod.TzDbf1;
    bool empty = !entries.Active() || entries.RecordCount() == 0 || entries.Eof();
    markers.reg = empty ? std::string() : entries.GetFieldString("reg");
    markers.breed = empty ? std::string() : upperCased(entries.GetFieldString("breed"));
    // An empty table gives owner id "00000" rather than a blank.
    markers.ownerId = empty ? std::string("00000") : entries.GetFieldString("owner_id");
    for (int day = 0; day < 2; ++day) {
        std::string prefix = "d" + std::to_string(day + 1);
        markers.bodyWeight[day] = empty ? std::string() : entries.GetFieldString(prefix + "bodywt");
        markers.classSection[day] =
            empty ? std::string() : entries.GetFieldString(prefix + "wpsec");
    }
    showOwnerOfEntry(dmod, markers);
    markers.masterUpdate = false;
    dmod.Dogs.SetOrderToTag("REGNUM");
    // A blank registration, or one not in the dog master, marks the dog as new.
    markers.newDog = markers.reg.empty() || !dmod.Dogs.Find(paddedTo(upperCased(markers.reg), 10));
}

int heightDivisionItem(const std::string& division)
{
    std::string d = rightTrimmed(division);
    // "2" gives 2; anything else, such as "4" or a blank, gives 0.
    return d == "1" || d == "2" || d == "3" ? d[0] - '0' : 0;
}

int fillFromDogMaster(Tdmod& dmod)
{
    TTzDbf& dogs = dmod.Dogs;
    TTzDbf& entries = dmod.TzDbf1;
    startEditing(entries);
    for (const char* name : {"dog", "titles", "first", "last", "callname", "owner_id", "ht"})
        entries.PutFieldText(name, dogs.GetFieldString(name));
    entries.PutFieldBool("deepchest", dogs.GetFieldBool("deepchest"));
    entries.PutFieldBool("giant", dogs.GetFieldBool("giant"));
    entries.PutFieldText("breed", dogs.GetFieldString("breed"));
    std::string division = dogs.GetFieldString("ht_div");
    // When the dog master has no height division but has a height, the division is worked out from
    // the height.
    if (division.empty() && !dogs.GetFieldString("ht").empty())
        division = heightDivision(dogs.GetFieldString("ht"));
    entries.PutFieldText("ht_div", division);
    return heightDivisionItem(division);
}

RegExitResult registrationNumberExit(Tdmod& dmod, EntryMarkers& markers, const std::string& typed)
{
    RegExitResult result;
    std::string reg = upperCased(rightTrimmed(typed));
    // A blank registration only returns the required-field message; nothing is written or
    // searched.
    if (reg.empty()) {
        result.outcome = RegExit::Blank;
        result.message = Message{{}, 0, "You MUST enter a Registration Number!", {}, true};
        return result;
    }
    TTzDbf& entries = dmod.TzDbf1;
    if (editing(entries) && entries.GetFieldString("reg") != reg)
        entries.PutFieldText("reg", reg);
    TTzDbf& dogs = dmod.Dogs;
    dogs.SetOrderToTag("REGNUM");
    std::string key = paddedTo(reg, 10);
    // For a new entry: not in the dog master means a new dog; matches already in the show return
    // Duplicates for the caller to ask about; otherwise the entry is filled from the master.
    if (entries.State() == DataSetState::Insert) {
        if (!dogs.Find(key)) {
            markers.newDog = true;
            result.outcome = RegExit::NewDog;
            return result;
        }
        result.duplicates = entriesWithRegistration(entries, reg);
        if (!result.duplicates.empty()) {
            result.outcome = RegExit::Duplicates;
            return result;
        }
        return fillNewEntryFromDogMaster(dmod, markers);
    }
    // For an existing entry, the same registration as when loaded, ignoring case and trailing
    // spaces, returns the default result.
    if (reg == upperCased(rightTrimmed(markers.reg)))
        return result;
    // A changed registration flags the master for update, and newDog is set from the registration
    // the entry was loaded with.
    markers.masterUpdate = true;
    markers.newDog = markers.reg.empty() || !dogs.Find(paddedTo(upperCased(markers.reg), 10));
    result.outcome = RegExit::Changed;
    return result;
}

RegExitResult fillNewEntryFromDogMaster(Tdmod& dmod, EntryMarkers& markers)
{
    RegExitResult result;
    TTzDbf& dogs = dmod.Dogs;
    dogs.SetOrderToTag("REGNUM");
    // The registration is read back from the entry, so this works both directly and after the
    // caller's duplicate question.
    if (!dogs.Find(paddedTo(upperCased(rightTrimmed(dmod.TzDbf1.GetFieldString("reg"))), 10)))
        return result;
    result.divisionItem = fillFromDogMaster(dmod);
    result.breed = dogs.GetFieldString("breed");
    markers.newDog = false;
    showOwnerOfEntry(dmod, markers);
    result.outcome = RegExit::FilledFromMaster;
    return result;
}

bool ownerPickExit(Tdmod& dmod, EntryMarkers& markers, const std::string& typed,
                   const std::vector<OwnerItem>& list, const OwnerEditWindow& window)
{
    std::string text = rightTrimmed(typed);
    if (text.empty())
        return false;
    bool set = false;
    auto item =
        std::find_if(list.begin(), list.end(), [&](const OwnerItem& i) { return i.text == text; });
    // Text not in the pick list opens the new-owner window with that text. Whatever currentOwnerId
    // holds after it returns true is then looked up and copied.
    if (item == list.end()) {
        markers.newOwner = true;
        if (window(true, text) && findOwner(dmod, dmod.currentOwnerId)) {
            copyOwnerIntoEntry(dmod, true);
            set = true;
        }
    } else if (findOwner(dmod, fiveDigits(item->id))) {
        copyOwnerIntoEntry(dmod, true);
        dmod.currentOwnerId = dmod.Owners.GetFieldString("owner_id");
        set = true;
    }
    // The markers are refreshed and the master flagged for update even when no owner was set.
    showOwnerOfEntry(dmod, markers);
    markers.masterUpdate = true;
    return set;
}

bool ownerInfoChange(Tdmod& dmod, EntryMarkers& markers, const OwnerEditWindow& window)
{
    TTzDbf& entries = dmod.TzDbf1;
    // An entry whose owner exists opens the window to edit that owner, and only the name is copied
    // back.
    if (findOwner(dmod, entries.GetFieldString("owner_id"))) {
        if (!window(false, {}))
            return false;
        copyOwnerIntoEntry(dmod, false);
        return true;
    }
    std::string last = entries.GetFieldString("last");
    std::string first = entries.GetFieldString("first");
    dmod.Owners.SetOrderToTag("NAME");
    // Otherwise the owner is looked up by name, key last name padded to 20 plus first name,
    // upper-cased. A miss marks the owner as new for the window.
    markers.newOwner = !dmod.Owners.Find(upperCased(paddedTo(last, 20) + first));
    dmod.Owners.SetOrderToTag("OWNERID");
    if (!window(markers.newOwner, last + ", " + first) || !findOwner(dmod, dmod.currentOwnerId))
        return false;
    copyOwnerIntoEntry(dmod, true);
    dmod.currentOwnerId = dmod.Owners.GetFieldString("owner_id");
    return true;
}

BreedExitResult breedExit(Tdmod& dmod, EntryMarkers& markers, const std::string& typed)
{
    BreedExitResult result;
    std::string text = rightTrimmed(typed);
    std::string upper = upperCased(text);
    // A breed equal to the one loaded, ignoring case and trailing spaces, returns the default
    // result.
    if (upper == upperCased(rightTrimmed(markers.breed)))
        return result;
    result.changed = true;
    markers.masterUpdate = true;
    // A cleared breed counts as a change but is not written to the entry.
    if (text.empty())
        return result;
    TTzDbf& entries = dmod.TzDbf1;
    startEditing(entries);
    entries.PutFieldText("breed", text);
    TTzDbf& breeds = dmod.Breeds;
    breeds.SetOrderToTag("BREEDNAME");
    // A Find success alone is not taken as a match; the found name must equal the typed one,
    // ignoring case.
    bool found = breeds.Find(upper) && upperCased(breeds.GetFieldString("breed_name")) == upper;
    result.unknown = !found;
    return result;
}

// Appends and posts the breed, then sets the entry's giant flag the same way.
void addBreed(Tdmod& dmod, const std::string& typed, bool giant)
{
    TTzDbf& breeds = dmod.Breeds;
    breeds.Append();
    breeds.PutFieldText("breed_name", rightTrimmed(typed));
    breeds.PutFieldBool("gaint", giant);
    breeds.Post();
    startEditing(dmod.TzDbf1);
    dmod.TzDbf1.PutFieldBool("giant", giant);
}

JuniorExitResult juniorExit(Tdmod& dmod, const std::string& id)
{
    JuniorExitResult result;
    std::string jr = rightTrimmed(id);
    if (jr.empty())
        return result;
    dmod.openJuniors();
    TTzDbf& juniors = dmod.Juniors;
    juniors.SetOrderToTag("JRNUM");
    // An id is padded to 11 characters for the JRNUM lookup.
    if (!juniors.Find(paddedTo(jr, 11))) {
        // A new junior: its record is begun with the id, for the junior name window.
        juniors.Append();
        juniors.PutFieldText("jrnum", jr);
        result.needsNameWindow = true;
        return result;
    }
    result.name = writeJuniorIntoEntry(dmod, jr);
    return result;
}

std::string afterJuniorNameWindow(Tdmod& dmod, bool accepted)
{
    TTzDbf& juniors = dmod.Juniors;
    if (editing(juniors)) {  // the window may have stored or dropped it itself
        if (accepted)
            juniors.Post();
        else
            juniors.Cancel();
    }
    // A rejected window, or no stored junior, writes nothing and returns an empty name.
    if (!accepted || juniors.RecordCount() == 0 || juniors.Eof())
        return {};
    // The id may have been corrected in the window: the stored junior's id is the one used.
    std::string jr = rightTrimmed(juniors.GetFieldString("jrnum"));
    juniors.SetOrderToTag("JRNUM");
    if (jr.empty() || !juniors.Find(paddedTo(jr, 11)))
        return {};
    return writeJuniorIntoEntry(dmod, jr);
}

void stateExit(Tdmod& dmod, const std::string& typed)
{
    std::string state = rightTrimmed(typed);
    TTzDbf& owners = dmod.Owners;
    // Only text shorter than three characters is written, upper-cased, onto the current owner
    // record, which is left in edit state without posting.
    if (state.size() >= 3 || !owners.Active() || owners.Eof() || owners.RecordCount() == 0)
        return;
    if (!editing(owners))
        owners.Edit();
    owners.PutFieldText("state", upperCased(state));
}

}  // namespace vardel

namespace vardel {

// True at the start of an empty or fully selected box with the cursor at 0, or right after a space
// or hyphen: "Mary-" capitalises the next key.
bool capitaliseTypedKey(const std::string& text, bool allSelected, int cursor)
{
    if ((text.empty() || allSelected) && cursor == 0)
        return true;
    return !text.empty() && (text.back() == ' ' || text.back() == '-');
}

// Only lower-case letters are capitalised, and only at the start or after space, '.', '-', ',',
// '/' or `listMark`: "Smith, " gives true, "O'" gives false.
bool capitalisePickListKey(const std::string& text, char key, char listMark)
{
    if (key < 'a' || key > 'z')
        return false;
    if (text.empty())
        return true;
    const char last = text.back();
    return last == ' ' || last == '.' || last == '-' || last == ',' || last == '/' ||
           last == listMark;
}

}  // namespace vardel
