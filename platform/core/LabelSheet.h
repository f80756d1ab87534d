#pragma once

#include "ReportDocument.h"

#include <string>

namespace vardel {

// The pre-cut label sheets the program prints on, and the rules every label window shares: which
// label a numbered start button picks, and how many sheets a job needs and how that is worded.
// All sheets are Letter paper; labels are filled row by row, left to right.

struct LabelSheet {
    const char* name;
    double labelWidthMm;
    double labelHeightMm;
    int across;
    int down;
    // Margins of the label block from the paper's edges; the paper's own orientation applies.
    double leftMm;
    double rightMm;
    double topMm;
    double bottomMm;
    double columnGapMm;
    double rowGapMm;
    PageOrientation orientation;

    int perSheet() const { return across * down; }
    double blockWidthMm() const { return across * labelWidthMm + (across - 1) * columnGapMm; }
    double paperWidthMm() const
    {
        return orientation == PageOrientation::portrait ? kLetterWidthMm : kLetterHeightMm;
    }
};

// "Avery Labels #  5160", 3 across and 10 down.
inline constexpr LabelSheet kSheet30{
    "30-label sheet", 66.7, 25.4, 3, 10, 4.8, 4.8, 12.7, 12.7, 3.1, 0, PageOrientation::portrait};
// "Avery Labels #  5163", 2 across and 5 down.
inline constexpr LabelSheet kSheet10{
    "10-label sheet", 101.6, 50.8, 2, 5, 4.0, 4.0, 12.7, 12.7, 4.7, 0, PageOrientation::portrait};
// Card stock, 2 across and 2 down, printed landscape. Only its left and top margins are fixed;
// the right and bottom ones are what the paper leaves (279.4 - 6.3 - 266.7, 215.9 - 6.3 - 203.1).
inline constexpr LabelSheet kSheet4{
    "4-card sheet", 127.0, 95.2, 2, 2, 6.3, 6.4, 6.3, 6.5, 12.7, 12.7, PageOrientation::landscape};
// "Avery Labels #  5267", 4 across and 20 down.
inline constexpr LabelSheet kSheet80{
    "80-label sheet", 44.4, 12.7, 4, 20, 7.1, 7.2, 12.7, 12.7, 8.0, 0, PageOrientation::portrait};

// A label's place on a sheet, both from 1.
struct LabelPosition {
    int row = 1;
    int column = 1;
    bool operator==(const LabelPosition&) const = default;
};

// The label the start button numbered `button` (from 1) stands for: the buttons are laid out
// like the sheet, as many across as the sheet has labels across.
LabelPosition startPositionOfButton(const LabelSheet& sheet, int button);

// A start row or column below 1 or beyond the sheet is taken as 1.
LabelPosition clampStart(const LabelSheet& sheet, LabelPosition start);

inline constexpr const char* kLastSheetWillUse = "The last sheet will use";

// What a label window shows about a job of `labels` labels: the sheets it needs, "sheet of
// labels" or "sheets of labels", and, when there is more than one sheet and the last is not
// full, the labels of the last sheet with " label" or " labels". The texts around the numbers
// are each window's own.
struct SheetCount {
    int sheets = 0;
    std::string sheetWords;
    bool showLastSheet = false;
    int lastSheetLabels = 0;
    std::string lastSheetUnit;
};

int sheetsNeeded(int labels, int perSheet);
SheetCount countSheets(int labels, int perSheet);

}  // namespace vardel
