/*
 * Lists the highs of one weight pull day from the results table for either tab of the highs
 * window. `weightPullHighs` walks the table in the tab's index order and collects the rows to
 * show. `weightPullHighsFilter` builds a filter expression that selects the same rows for a grid
 * over the table. The walk saves the table's order tag and bookmark first and puts them back at
 * the end, so the caller keeps its order and position.
 */
#include "WeightPullHighs.h"

#include "PullPosting.h"
#include "TTzDbf.h"
#include "TextRules.h"

namespace vardel {

const char* highOrderTag(HighOrder order)
{
    return order == HighOrder::MostPulled ? "PULLED" : "MBODY";
}

const char* highValueCaption(HighOrder order)
{
    return order == HighOrder::MostPulled ? "Most Wt Pulled" : "High Wt/Body Wt";
}

std::vector<HighRow> weightPullHighs(TTzDbf& results, const std::string& day, HighOrder order)
{
    std::string remembered = results.CurrentTag();
    uint32_t bookmark = results.GetBookmark();
    results.SetOrderToTag(highOrderTag(order));
    std::vector<HighRow> highs;
    for (results.First(); !results.Eof(); results.Next()) {
        // Deleted rows and rows of other days are skipped before the order's own test decides
        // whether the row is listed.
        if (results.Deleted() || results.GetFieldString("day") != day)
            continue;
        bool listed =
            order == HighOrder::MostPulled ? pulledWeight(results) : pulledWithRatio(results);
        if (!listed)
            continue;
        highs.push_back(
            {results.RecNo(), results.GetFieldString("reg"), results.GetFieldString("callname"),
             rightTrimmed(results.GetFieldString("first")) + " " + results.GetFieldString("last"),
             results.GetFieldString(order == HighOrder::MostPulled ? "maxpulled" : "wtperbod")});
    }
    results.SetOrderToTag(remembered);
    // Only a non-zero bookmark is gone to; with 0 the table stays where the loop ended.
    if (bookmark != 0)
        results.GotoBookmark(bookmark);
    return highs;
}

std::string weightPullHighsFilter(const std::string& day, HighOrder order)
{
    // Status rows and rows without a result sort as 0, a weight of 0 pounds as the base.
    std::string filter = "day=\"" + day + "\" .AND. srt_pulled>0 .AND. srt_pulled<" +
                         std::to_string(static_cast<int>(kPulledBase));
    // The ratio tab also needs a non-blank `wtperbod` after trimming, so a row without a body
    // weight is not shown.
    if (order == HighOrder::PerBodyWeight)
        filter += " .AND. LEN(TRIM(wtperbod))>0";
    return filter;
}

}  // namespace vardel
