#pragma once

#include "EntryCounts.h"
#include "EntryMarkers.h"
#include "Message.h"

#include <string>
#include <vector>

namespace vardel {

class TTzDbf;
class Tdmod;

// Where the focus goes after a save.
enum class SaveFocus { Add, Find, Warning };

struct EntrySaveResult {
    // Why the entry was not stored (it stays being typed); empty when it was saved.
    std::string refusal;
    bool wasNew = false;
    std::string armband;
    std::string heightMessage;  // the height check's message, empty when accepted
    std::string warning;        // the first jump height warning, empty when none
    SaveFocus focus = SaveFocus::Find;
    EntryCounts counts;
    // What the window shows after the save, in this order: the refusal, or the height check's
    // message and the warning. None of them undoes a save.
    std::vector<Message> messages;
};

// The jump height warnings, first match only; empty when none applies. `heightDivisionItem` is
// the chosen division (0 none, 1 to 3).
std::string jumpHeightWarning(TTzDbf& entries, int heightDivisionItem);

// Writes the dog master row of the entry on screen (appended for a new dog, else written over
// the row of the remembered registration number) and clears both markers. An entry without a
// registration number writes nothing.
void writeDogMaster(Tdmod& dmod, EntryMarkers& markers);

// Stores and completes the entry being added or edited in the show entry table: show number,
// armband, height division, jump sort keys, the dog master (when a dog field was entered, and
// always for a new dog), class list and entry counts. An entry without a registration number is
// refused (`refusal`) and nothing is written. The height check and the warnings are shown after the
// entry is stored; nothing they say undoes the save. `heightDivisionItem` 0 stores "0".
EntrySaveResult saveEntry(Tdmod& dmod, EntryMarkers& markers, int heightDivisionItem);

}  // namespace vardel
