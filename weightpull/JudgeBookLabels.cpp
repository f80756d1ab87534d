/*
 * Prepares and describes the weight pull judge's book labels: prepareJudgeBookLabels rebuilds the
 * label table for a day, orders it and counts its rows, and judgeBookLabelTemplate lays out what
 * each label prints.
 */
#include "JudgeBookLabels.h"

#include "Tdmod.h"
#include "TextRules.h"
#include "WorkTableBuilds.h"

namespace vardel {

int prepareJudgeBookLabels(Tdmod& dmod, int day, bool dayOfShowOnly, JudgeBookOrder order)
{
    buildWeightPullLabels(dmod, std::to_string(day), dayOfShowOnly);
    TTzDbf& labels = dmod.WpLabs;
    labels.SetOrderToTag(order == JudgeBookOrder::owner ? "OWNER" : "WCLASS");
    int count = 0;
    // Counting walks the whole table, so the cursor is put back on the first row afterwards for
    // printing.
    for (labels.First(); !labels.Eof(); labels.Next())
        ++count;
    labels.First();
    return count;
}

LabelTemplate judgeBookLabelTemplate()
{
    using I = LabelItem;
    constexpr bool B = true;
    LabelTemplate t;
    t.add(I::field("dog", 2.5, 1.5, 62, 8));
    t.add(I::field("callname", 2.5, 5.6, 30, 9, B));
    t.add(I::field("reg", 36, 5.6, 28, 8));
    t.add(I::field("handler", 2.5, 9.7, 62, 8));
    t.add(I::field("breed", 2.5, 13.8, 36, 8));
    t.add(I::field("regch", 40, 13.8, 9, 9, B));
    t.add(I::field("wclass", 49, 13.8, 15.5, 9, B));
    // The owner is not a stored field; it is computed per row from the right-trimmed first and
    // last names.
    t.add(I::computed(
        "owner",
        [](RowSource& row) {
            return rightTrimmed(row.field("first")) + " " + rightTrimmed(row.field("last"));
        },
        2.5, 17.9, 44, 8));
    t.add(I::field("bodywt", 49, 17.9, 15.5, 8));
    return t;
}

}  // namespace vardel
