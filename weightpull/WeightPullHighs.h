#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vardel {

class TTzDbf;

// The two tabs of the highs window.
enum class HighOrder {
    MostPulled,     // order PULLED: the most weight pulled first
    PerBodyWeight,  // order MBODY: the highest weight per body weight first
};

// The index tag and the caption of the value shown ("Most Wt Pulled", "High Wt/Body Wt").
const char* highOrderTag(HighOrder order);
const char* highValueCaption(HighOrder order);

struct HighRow {
    uint32_t recNo = 0;
    std::string reg;
    std::string callName;
    std::string ownerName;  // first and last name
    std::string value;      // `maxpulled` or `wtperbod`, by the order
};

// The highs of `day` in the tab's order, equal values in record order. Only dogs that pulled a
// weight above 0 pounds are listed (status rows and rows without a result are left out), and by
// weight per body weight only those with a body weight. The table keeps its order and record.
std::vector<HighRow> weightPullHighs(TTzDbf& results, const std::string& day, HighOrder order);

// The filter expression that shows the results table's rows of `weightPullHighs`, for the window's
// grid over the table.
std::string weightPullHighsFilter(const std::string& day, HighOrder order);

}  // namespace vardel
