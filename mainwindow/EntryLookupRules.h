#pragma once

#include "EntryMarkers.h"
#include "Message.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vardel {

class Tdmod;

struct OwnerItem {
    std::string text;  // "Last, First"
    int id = 0;
};

// The pick lists: owners in order NAME, breed names that are not blank in order BREEDNAME.
std::vector<OwnerItem> ownerPickList(Tdmod& dmod);
std::vector<std::string> breedPickList(Tdmod& dmod);

// Positions the owner table on the entry's owner. Found: clears the new-owner marker and makes
// the id the current owner id; not found: sets the marker and clears the current owner id.
bool showOwnerOfEntry(Tdmod& dmod, EntryMarkers& markers);

// Sets the remembered values from the entry on screen (or the empty-show values) and looks the
// registration number up in the dog master.
void rememberEntry(Tdmod& dmod, EntryMarkers& markers);

// The height division item (1 to 3) of an `ht_div` text; 0 for blank or anything else.
int heightDivisionItem(const std::string& division);

enum class RegExit { Blank, NewDog, Duplicates, FilledFromMaster, Changed, Unchanged };
struct RegExitResult {
    RegExit outcome = RegExit::Unchanged;
    int divisionItem = -1;  // the division to select after filling from the master, else -1
    std::string breed;
    Message message;                   // Blank: what to show
    std::vector<uint32_t> duplicates;  // Duplicates: the show's entries of that dog
};
// Leaving the registration number field with `typed`: blank is refused with a message; a new
// entry is looked up in the dog master and, when the show has no entry of the dog yet, filled
// from it; with entries of the dog (Duplicates) the window asks about each (kDuplicateQuestion)
// and either goes to one (goToExistingEntry) or goes on (fillNewEntryFromDogMaster). An existing
// entry whose number changed marks the dog master for update. The number is stored upper-cased
// and right-trimmed.
RegExitResult registrationNumberExit(Tdmod& dmod, EntryMarkers& markers, const std::string& typed);

// Fills the new entry from the dog master row of its registration number.
RegExitResult fillNewEntryFromDogMaster(Tdmod& dmod, EntryMarkers& markers);

// Copies the dog master row the dog table is on into the entry; returns the division item.
int fillFromDogMaster(Tdmod& dmod);

// The owner edit window: told whether it creates an owner and the name text to start from;
// returns true on OK (a created owner's id is then the data module's current owner id).
using OwnerEditWindow = std::function<bool(bool newOwner, const std::string& ownerName)>;

// Leaving the owner pick list with `typed`. A listed owner is copied into the entry; any other
// non-blank text opens the owner edit window for a new owner. Returns true when the entry's
// owner was set (the caller then reloads the list when `markers.newOwner`).
bool ownerPickExit(Tdmod& dmod, EntryMarkers& markers, const std::string& typed,
                   const std::vector<OwnerItem>& list, const OwnerEditWindow& window);

// Entering an owner field: edits the entry's owner, or creates one for the entry's name.
bool ownerInfoChange(Tdmod& dmod, EntryMarkers& markers, const OwnerEditWindow& window);

struct BreedExitResult {
    bool changed = false;
    bool unknown = false;  // not in the breed table: ask kNewBreedQuestion, then kGiantQuestion
};
inline const Message kNewBreedQuestion{
    {}, '?', " New Breed Specified - add to Breeds Database?", "Yes No"};
inline const Message kGiantQuestion{{}, '?', "Is this a GIANT breed?", "Yes No"};
// Leaving the breed field: stores the breed typed and says whether the breed table lacks it.
BreedExitResult breedExit(Tdmod& dmod, EntryMarkers& markers, const std::string& typed);
// Adds the breed as typed to the breed table with its giant flag, and the flag to the entry.
void addBreed(Tdmod& dmod, const std::string& typed, bool giant);

// Shows the junior name window on the new junior record; true on OK.
using JuniorNameWindow = std::function<bool()>;
struct JuniorExitResult {
    std::string name;              // written to the entry's `handler`; empty when none
    bool needsNameWindow = false;  // a new junior's record is begun: show the name window
};
// Leaving the junior handler id: a known junior's name goes to the entry's `handler`; an unknown
// id begins a new junior record for the junior name window, after which the window calls
// afterJuniorNameWindow.
JuniorExitResult juniorExit(Tdmod& dmod, const std::string& id);
// Stores (on OK) or drops the new junior and writes the stored junior into the entry: its id,
// which the window may have corrected, and its name. Returns the name, empty when cancelled.
std::string afterJuniorNameWindow(Tdmod& dmod, bool accepted);

// Leaving the state field: a state shorter than 3 characters is stored upper-cased.
void stateExit(Tdmod& dmod, const std::string& typed);

}  // namespace vardel

namespace vardel {

// Automatic capitals: whether a letter typed into a name field becomes a capital. With an empty
// or fully selected field at the first position; otherwise when the text ends with a blank or
// "-".
bool capitaliseTypedKey(const std::string& text, bool allSelected, int cursor);

// Automatic capitals in the owner and breed pick lists: a letter a to z typed when the text is
// empty or ends with a blank, ".", "-", ",", "/" or the list's own mark ("&" for owners, "("
// for breeds) becomes a capital.
bool capitalisePickListKey(const std::string& text, char key, char listMark);

}  // namespace vardel
