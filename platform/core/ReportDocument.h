#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace vardel {

// What every printed paper is before it reaches the screen, a printer or a PDF: pages of Letter
// paper holding items placed in millimetres from the page's top-left corner. Texts are ANSI, as
// in the tables; the renderer converts them at the Qt edge.

inline constexpr double kLetterWidthMm = 215.9;
inline constexpr double kLetterHeightMm = 279.4;

enum class PageOrientation { portrait, landscape };
enum class TextAlign { left, centre, right };

struct MmBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool operator==(const MmBox&) const = default;
};

// "Arial" and "Times New Roman" are the families layouts ask for; the renderer maps them to
// metric-compatible installed fonts, and an unknown family falls back to the default one.
struct ReportFont {
    std::string family = "Arial";
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const ReportFont&) const = default;
};

// The Arial font of that size, the one most layouts use.
inline ReportFont arialFont(double points, bool bold = false)
{
    ReportFont font;
    font.points = points;
    font.bold = bold;
    return font;
}

// A text drawn inside its box, vertically centred, never outside it: what does not fit is cut
// off at the box's edges. `wrap` breaks it into lines at blanks.
struct ReportText {
    MmBox box;
    std::string text;
    ReportFont font;
    TextAlign align = TextAlign::left;
    bool wrap = false;
};

struct ReportLine {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double thicknessMm = 0.2;
};

// A rectangle with an optional border and an optional fill (0xRRGGBB).
struct ReportRect {
    MmBox box;
    bool border = true;
    double borderMm = 0.2;
    bool filled = false;
    unsigned fill = 0xFFFFFF;
};

// A printed check box: marked, it shows "X" on silver; unmarked, a blank on white. `name` is the
// caption it stands for ("Division 1"), kept for tests and text search; it is not drawn.
struct ReportMarkBox {
    MmBox box;
    bool marked = false;
    std::string name;
};

// An image (PNG bytes) scaled into its box, keeping its proportions.
struct ReportPicture {
    MmBox box;
    std::shared_ptr<const std::string> png;
};

using ReportItem = std::variant<ReportText, ReportLine, ReportRect, ReportMarkBox, ReportPicture>;

struct ReportPage {
    std::vector<ReportItem> items;
};

struct ReportDocument {
    std::string name = "Report";
    PageOrientation orientation = PageOrientation::portrait;
    std::vector<ReportPage> pages;
    // Shown by the preview in place of pages when there are none (the engine's "no data" notice).
    std::string notice;

    double pageWidthMm() const
    {
        return orientation == PageOrientation::portrait ? kLetterWidthMm : kLetterHeightMm;
    }
    double pageHeightMm() const
    {
        return orientation == PageOrientation::portrait ? kLetterHeightMm : kLetterWidthMm;
    }
};

// The texts of a page in the order they were placed.
std::vector<std::string> pageTexts(const ReportPage& page);
// The first text item on the page whose text is `text`, or nullptr.
const ReportText* findText(const ReportPage& page, const std::string& text);
// The mark box named `name` on the page, or nullptr.
const ReportMarkBox* findMarkBox(const ReportPage& page, const std::string& name);

}  // namespace vardel
