/*
 * Writes the places of one weight pull class. The rows of the class are gathered in MBODY order,
 * and every place is reset except "J". Then the first rows that qualify get "1" to "4". Afterwards
 * the earlier order is restored and the table is put on its first row.
 */
#include "WeightPullPlacings.h"

#include "ClassText.h"
#include "PullPosting.h"
#include "TTzDbf.h"
#include "TextRules.h"

#include <vector>

namespace vardel {

namespace {

// The numbering loop stops as soon as this many places have been given.
constexpr int kPlacesGiven = 4;

bool judgesDog(TTzDbf& results)
{
    return upperCased(results.GetFieldString("place")) == "J";
}

void putPlace(TTzDbf& results, uint32_t recNo, const std::string& place)
{
    results.Go(recNo);
    results.Edit();
    results.PutFieldText("place", place);
    results.Post();
}

}  // namespace

void calculateWeightPullPlacings(TTzDbf& results, const std::string& day, const std::string& text)
{
    std::string remembered = results.CurrentTag();
    results.SetOrderToTag("MBODY");
    // Taken before anything is written: a post may move a row within the order.
    std::vector<uint32_t> rows;
    for (results.First(); !results.Eof(); results.Next()) {
        if (inClass(results, day, text))
            rows.push_back(results.RecNo());
    }
    for (uint32_t recNo : rows) {
        results.Go(recNo);
        // Every row of the class is cleared before numbering starts, so no place from an earlier
        // run survives. A "j" is rewritten as "J".
        putPlace(results, recNo, judgesDog(results) ? "J" : "");
    }
    int counter = 0;
    for (uint32_t recNo : rows) {
        if (counter == kPlacesGiven)
            break;
        results.Go(recNo);
        // A skipped row does not advance the counter. With rows A ("J"), B and C in this order, B
        // gets "1" and C gets "2".
        if (results.Deleted() || !pulledWithRatio(results) || judgesDog(results))
            continue;
        ++counter;
        putPlace(results, recNo, std::to_string(counter));
    }
    results.SetOrderToTag(remembered);
    results.First();
}

}  // namespace vardel
