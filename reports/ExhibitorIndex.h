#pragma once

#include "DrawnPaper.h"
#include "Notes.h"
#include "ReportRows.h"

#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// The exhibitor index: every owner of the show's entries, by last name, with the address and,
// as chosen, the phone and the armbands of the owner's dogs.

enum class LetterSeparation { letters, blankLine, none };

struct ExhibitorIndexOptions {
    bool armbands = false;
    bool phones = false;
    bool boldNames = false;
    bool capitals = false;
    bool clubName = false;
    bool showDate = false;
    bool clubInfoEachPage = false;
    LetterSeparation separation = LetterSeparation::letters;
};

// One owner of the index: consecutive entries with the same owner id.
struct ExhibitorOwner {
    std::string ownerId;
    std::string name;  // "Lee, Ann"
    std::vector<std::string> armbands;
};

// The owners of entry rows in their order (by name), deleted rows skipped.
std::vector<ExhibitorOwner> exhibitorOwners(const std::vector<ReportRow>& entries);

// "Entries:  12, 13, 14".
std::string exhibitorEntriesText(const std::vector<std::string>& armbands);

// An owner's row of the owner table; `found` false when there is none.
struct OwnerAddress {
    bool found = false;
    std::string address;
    std::string city;
    std::string state;
    std::string zip;
    std::string phone;
};

// What follows the owner's name: address, city, state and zip, then the phone and the entries as
// chosen. An owner not in the owner table gets the chosen entries alone.
std::string exhibitorLineText(const ExhibitorOwner& owner, const OwnerAddress& address,
                              const ExhibitorIndexOptions& options);

// One printed owner: the name and the text after it.
struct ExhibitorLine {
    std::string name;
    std::string text;
};

// The index of `lines` in their order; `clubName` and `datesText` print as the options say.
// `stop` is asked before each owner.
DrawnResult exhibitorIndexDocument(const std::vector<ExhibitorLine>& lines,
                                   const std::string& clubName, const std::string& datesText,
                                   const ExhibitorIndexOptions& options,
                                   const StopCheck& stop = {});

// "Saturday  -  March 7, 2026" or "March 7, 2026  &  March 8, 2026"; empty without a show
// dates row.
std::string exhibitorDatesText(Tdmod& dmod);

// The print step: the entries in order NAME, the owners looked up by OWNERID (the owners the
// owner table lacks are noted, and print without an address). The entry table is left in order
// NAME. REQUIRES: a show open.
DrawnResult printExhibitorIndex(Tdmod& dmod, const ExhibitorIndexOptions& options, Notes& notes,
                                const StopCheck& stop = {});

}  // namespace vardel
