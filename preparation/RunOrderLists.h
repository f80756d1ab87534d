#pragma once

#include <array>
#include <string>
#include <vector>

namespace vardel {

// The three lists of one day in the running order window: index 0 "UnAssigned Classes",
// 1 "Ring 1", 2 "Ring 2". The index is the ring stored for the list's rows.
struct DayLists {
    std::array<std::vector<std::string>, 3> lists;

    friend bool operator==(const DayLists&, const DayLists&) = default;
};

// "Trial # " + trial + three blanks + class name (right-trimmed), then " - " + division when the
// division is not blank.
std::string runOrderItemText(const std::string& trial, const std::string& className,
                             const std::string& division);

struct RunOrderItem {
    std::string trial;
    std::string className;
    std::string division;  // one blank when the item has none
};
// Reads an item text back into its trial, class name and division.
RunOrderItem parseRunOrderItem(const std::string& text);

// A drag within one list: the item at `from` goes to position `to`; a `to` outside the list
// means below the last item. Nothing happens in a list of fewer than two items. True when the
// list changed.
bool moveWithinList(std::vector<std::string>& list, int from, int to);

// A drop on another list: the items at `rows` of list `from` are appended to list `to` in their
// order and removed from `from`. Invalid rows are skipped. True when anything moved.
bool moveBetweenLists(DayLists& day, int from, const std::vector<int>& rows, int to);

// "MOVE ALL to": every unassigned item is appended to ring `ring` (1 or 2).
bool moveAllToRing(DayLists& day, int ring);

// The arrow button: the ring's list in reverse order.
bool reverseRing(DayLists& day, int ring);

}  // namespace vardel
