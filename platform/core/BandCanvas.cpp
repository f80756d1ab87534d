/*
 * Turns band-relative drawing into page items: each item is shifted by the band's page origin and
 * then appended to the page. Band draw code can therefore work in coordinates from the band's own
 * top-left corner.
 */
#include "BandCanvas.h"

#include <utility>

namespace vardel {

namespace {

// Moves an item by the band origin. Box items move by their top-left corner only and keep their
// size; lines move at both end points.
struct Mover {
    double dx;
    double dy;

    void shift(MmBox& box) const
    {
        box.left += dx;
        box.top += dy;
    }
    void operator()(ReportText& item) const { shift(item.box); }
    void operator()(ReportRect& item) const { shift(item.box); }
    void operator()(ReportMarkBox& item) const { shift(item.box); }
    void operator()(ReportPicture& item) const { shift(item.box); }
    void operator()(ReportLine& item) const
    {
        item.x1 += dx;
        item.x2 += dx;
        item.y1 += dy;
        item.y2 += dy;
    }
};

}  // namespace

void BandCanvas::add(ReportItem item)
{
    // Every drawing helper below goes through add, so each item is shifted exactly once.
    std::visit(Mover{left_, top_}, item);
    page_.items.push_back(std::move(item));
}

void BandCanvas::text(const MmBox& box, std::string text, const ReportFont& font, TextAlign align)
{
    add(ReportText{box, std::move(text), font, align, false});
}

void BandCanvas::line(double x1, double y1, double x2, double y2, double thicknessMm)
{
    add(ReportLine{x1, y1, x2, y2, thicknessMm});
}

void BandCanvas::rect(const MmBox& box, bool filled, unsigned fill)
{
    add(ReportRect{box, true, 0.2, filled, fill});
}

void BandCanvas::markBox(const MmBox& box, bool marked, std::string name)
{
    add(ReportMarkBox{box, marked, std::move(name)});
}

}  // namespace vardel
