#pragma once

#include "EntryConfirmation.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;
class TTzDbf;

// The texts of one entry that the slip and the confirmation text share, read from the entry and
// its owner.

// Texts are right-trimmed but for the armband.
struct ConfirmationEntry {
    std::string first;  // the entry's owner name fields
    std::string last;
    std::string ownerId;
    std::string titles;
    std::string dog;
    std::string callName;
    std::string reg;
    std::string breed;
    std::string armband;  // as stored
    std::string height;
    std::string heightDivision;
    std::string handler;
    std::string juniorId;
    std::string note;
    bool printNote = false;
    bool veteran = false;
    bool handicap = false;
};

// The owner table row of the entry's owner id; `found` false leaves the texts blank.
struct OwnerContact {
    bool found = false;
    std::string address;
    std::string city;
    std::string state;
    std::string zip;
    std::string email;
};

// The entry the table is positioned on.
ConfirmationEntry confirmationEntry(TTzDbf& entry);
// Seeks the owner id in the owner table, leaving it in order OWNERID.
// REQUIRES: the owner table is open.
OwnerContact ownerContact(Tdmod& dmod, const std::string& ownerId);

// Titles, a blank and the dog's name; the name alone without titles.
std::string dogFullName(const ConfirmationEntry& entry);

// The height line. The text shows the shoulder height for obedience and the height division for
// agility or Rally 3, both when both apply; the slip has room for one: the division replaces the
// height.
enum class HeightFor { Text, Slip };
std::string heightText(const EntryConfirmation& summary, const ConfirmationEntry& entry,
                       HeightFor where);
// "VETERAN " and, for agility or Rally 3, "Handicapped Handler".
std::string veteranText(const EntryConfirmation& summary, const ConfirmationEntry& entry);
// "Handler: " + handler and the junior id when given; blank without a handler.
std::string handlerText(const ConfirmationEntry& entry);

// The special notes to print for a dog: of every entry of the show not deleted with this
// registration number whose note is set to print, at most four, in record order. Reads without
// moving the table.
std::vector<std::string> printedNotesOfDog(TTzDbf& entries, const std::string& reg);

}  // namespace vardel
