#pragma once

#include "ReportDocument.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vardel::testing {

// A drawn page read back as lines: the texts standing on one line (same top) joined by " | "
// from left to right, the lines from top to bottom. Blank texts are left out.
inline std::vector<std::string> drawnLines(const ReportPage& page)
{
    struct Placed {
        double top;
        double left;
        std::string text;
    };
    std::vector<Placed> placed;
    for (const ReportItem& item : page.items)
        if (const auto* text = std::get_if<ReportText>(&item))
            if (text->text.find_first_not_of(' ') != std::string::npos)
                placed.push_back({text->box.top, text->box.left, text->text});
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.top < b.top - 0.01 || a.top > b.top + 0.01)
            return a.top < b.top;
        return a.left < b.left;
    });
    std::vector<std::string> lines;
    double lastTop = -1000;
    for (const Placed& p : placed) {
        if (p.top > lastTop + 0.01 || p.top < lastTop - 0.01)
            lines.push_back(p.text);
        else
            lines.back() += " | " + p.text;
        lastTop = p.top;
    }
    return lines;
}

}  // namespace vardel::testing
