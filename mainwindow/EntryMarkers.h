#pragma once

#include <array>
#include <string>

namespace vardel {

// What the entry panel remembers of the entry on screen; set each time the record changes.
struct EntryMarkers {
    std::string reg;      // registration number as it was when the record was reached
    std::string breed;    // upper-cased, right-trimmed
    std::string ownerId;  // "00000" with no entries
    std::array<std::string, 2> bodyWeight;
    std::array<std::string, 2> classSection;
    bool newDog = false;        // the registration number is not in the dog master
    bool masterUpdate = false;  // a dog field was entered: write the dog master on save
    bool newOwner = false;      // the owner edit window creates an owner
};

}  // namespace vardel
