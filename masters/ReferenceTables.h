#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vardel {

class TTzDbf;

// Rules of the breed and class table windows.

// "Rec # " + record number right-aligned in 3 + " / " + record count right-aligned in 3.
std::string shortRecordPositionText(uint32_t recNo, uint32_t recordCount);

// "Could not find Breed " + text.
std::string breedNotFoundText(const std::string& text);

// An order of the class table: its Index menu item, tag and status text.
struct ClassOrder {
    const char* menuCaption;
    const char* tag;
    const char* statusText;
};

inline constexpr std::array<ClassOrder, 3> kClassOrders{{
    {"Section+Class+Div", "COMBO", "Index=Section"},
    {"Class+Div+Section", "NAME", "Index=Class"},
    {"Sort Code", "SRTKEY", "Index=Sort Code"},
}};

// The class table's before-post rule: a class key that is not empty is stored upper-cased.
void upperCaseClassKey(TTzDbf& classes);

// The caption of the View item that toggles deleted classes: "Hide Deletes" while they are
// shown, "Show Deletes" while hidden.
std::string deletedClassesCaption(bool hidden);

}  // namespace vardel
