/*
 * Maps the numbered start buttons to label positions, keeps start positions on the sheet, and
 * counts the sheets a job needs and the wording shown for them.
 */
#include "LabelSheet.h"

namespace vardel {

LabelPosition startPositionOfButton(const LabelSheet& sheet, int button)
{
    // With 3 across, button 5 gives row 4 / 3 + 1 = 2 and column 4 % 3 + 1 = 2.
    return {(button - 1) / sheet.across + 1, (button - 1) % sheet.across + 1};
}

LabelPosition clampStart(const LabelSheet& sheet, LabelPosition start)
{
    if (start.row < 1 || start.row > sheet.down)
        start.row = 1;
    if (start.column < 1 || start.column > sheet.across)
        start.column = 1;
    return start;
}

int sheetsNeeded(int labels, int perSheet)
{
    if (labels <= 0 || perSheet <= 0)
        return 0;
    // Rounds up: 31 labels at 30 per sheet need 2 sheets.
    return (labels + perSheet - 1) / perSheet;
}

SheetCount countSheets(int labels, int perSheet)
{
    SheetCount count;
    count.sheets = sheetsNeeded(labels, perSheet);
    count.sheetWords = count.sheets > 1 ? "sheets of labels" : "sheet of labels";
    if (count.sheets > 1) {
        // 31 labels at 30 per sheet leave 1 on the last sheet, worded " label".
        count.lastSheetLabels = labels - (count.sheets - 1) * perSheet;
        count.showLastSheet = count.lastSheetLabels < perSheet;
        count.lastSheetUnit = count.lastSheetLabels == 1 ? " label" : " labels";
    }
    // A single sheet or a full last sheet clears the last-sheet number and unit.
    if (!count.showLastSheet) {
        count.lastSheetLabels = 0;
        count.lastSheetUnit.clear();
    }
    return count;
}

}  // namespace vardel
