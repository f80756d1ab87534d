#pragma once

#include "ReportDocument.h"

namespace vardel {

// The place a band draws into: items are given relative to the band's top-left corner (the left
// margin, plus the column's offset for a detail band in the second column) and land on the page
// at their page position, with the sizes the band gives them. Nothing is measured here: a text
// keeps the box it was given, and the renderer clips it to that box.
class BandCanvas {
public:
    BandCanvas(ReportPage& page, double left, double top, double width, double height)
        : page_(page), left_(left), top_(top), width_(width), height_(height)
    {
    }

    // The band's size: the width between the margins (of its column in a two-column report)
    // and its fixed height.
    double width() const { return width_; }
    double height() const { return height_; }

    void add(ReportItem item);
    void text(const MmBox& box, std::string text, const ReportFont& font = {},
              TextAlign align = TextAlign::left);
    void line(double x1, double y1, double x2, double y2, double thicknessMm = 0.2);
    void rect(const MmBox& box, bool filled = false, unsigned fill = 0xFFFFFF);
    void markBox(const MmBox& box, bool marked, std::string name);

private:
    ReportPage& page_;
    double left_;
    double top_;
    double width_;
    double height_;
};

}  // namespace vardel
