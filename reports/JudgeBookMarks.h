#pragma once

#include "JudgeBookKind.h"

#include <map>
#include <set>
#include <string>

namespace vardel {

// The class boxes of a book's class header for one class. Boxes are named by their group caption
// and letter ("Agility I A", "Novice B", "Rally 3 A"), or by their caption alone ("Agility III",
// "Division 2", "Family Obedience").
struct ClassBoxMarks {
    std::set<std::string> marked;
    std::set<std::string> hidden;
    // Group captions printed in place of the usual ones ("Novice" reads "Sub-Novice").
    std::map<std::string, std::string> captions;

    bool isMarked(const std::string& box) const { return marked.contains(box); }
    bool isHidden(const std::string& box) const { return hidden.contains(box); }
    std::string caption(const std::string& group) const
    {
        auto found = captions.find(group);
        return found == captions.end() ? group : found->second;
    }
};

// Every box unmarked, then those of `dbKey` (as the book's lines store it: "A1B2", "A31", "UA",
// "GN", "R3A2", "FO") marked. An empty key (the blank book) marks nothing.
ClassBoxMarks classBoxMarks(BookKind kind, const std::string& dbKey);

}  // namespace vardel
