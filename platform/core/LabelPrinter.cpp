#include "LabelPrinter.h"

#include "BandedReport.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vardel {

namespace {

constexpr double kMmPerPoint = 25.4 / 72;
// Ascent plus descent of the Arial-metric fonts, in ems, rounded up.
constexpr double kLineEms = 1.15;

std::string rightTrimmed(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

LabelItem makeItem(LabelItem::Source source, std::string name, double left, double top,
                   double width, double points, bool bold, TextAlign align)
{
    LabelItem item;
    item.source = source;
    item.name = std::move(name);
    item.left = left;
    item.top = top;
    item.width = width;
    item.font.points = points;
    item.font.bold = bold;
    item.align = align;
    return item;
}

// Where the labels go: label k of the job (from 0) sits k places after the start.
class Placer {
public:
    Placer(const LabelSheet& sheet, const LabelPrintOptions& options, ReportDocument& document)
        : sheet_(sheet), document_(document)
    {
        const LabelPosition start = clampStart(sheet, options.start);
        next_ = (start.row - 1) * sheet.across + (start.column - 1);
        // The sheet table's left margin is measured from the paper's left edge, which is where
        // the document's millimetres start, so without centring the block sits exactly there.
        // Centring puts the block in the middle of the printable width instead: on the whole
        // paper that is the left margin again for the sheets with equal side margins (and half
        // the difference for the 80-label sheet), and on a printer whose unprintable edges
        // differ it keeps the block clear of the wider one. The top margin holds either way;
        // centring is across only.
        blockLeft_ = sheet.leftMm;
        if (options.centre) {
            const double width =
                options.printableWidthMm > 0 ? options.printableWidthMm : sheet.paperWidthMm();
            blockLeft_ = options.printableLeftMm + (width - sheet.blockWidthMm()) / 2;
        }
    }

    void place(const LabelTemplate& layout, RowSource* source)
    {
        const int onSheet = next_ % sheet_.perSheet();
        while (document_.pages.size() <= static_cast<std::size_t>(next_ / sheet_.perSheet()))
            document_.pages.emplace_back();
        const double x =
            blockLeft_ + (onSheet % sheet_.across) * (sheet_.labelWidthMm + sheet_.columnGapMm);
        const double y =
            sheet_.topMm + (onSheet / sheet_.across) * (sheet_.labelHeightMm + sheet_.rowGapMm);
        ReportPage& page = document_.pages.back();
        for (const LabelItem& item : layout.items) {
            if (!item.visible)
                continue;
            page.items.push_back(ReportText{
                {x + item.left, y + item.top, item.width, LabelPrinter::lineHeightMm(item.font)},
                textOf(item, source),
                item.font,
                item.align,
                false});
        }
        for (ReportLine line : layout.lines) {
            line.x1 += x;
            line.x2 += x;
            line.y1 += y;
            line.y2 += y;
            page.items.push_back(line);
        }
        ++next_;
    }

private:
    static std::string textOf(const LabelItem& item, RowSource* source)
    {
        switch (item.source) {
        case LabelItem::Source::fixed: return item.text;
        case LabelItem::Source::field:
            // Fields print without their padding, so right and centred items line up.
            return source ? rightTrimmed(source->field(item.name)) : std::string();
        case LabelItem::Source::expression:
            return source && item.expression ? item.expression(*source) : std::string();
        }
        return {};
    }

    const LabelSheet& sheet_;
    ReportDocument& document_;
    int next_ = 0;
    double blockLeft_ = 0;
};

void finish(LabelRun& run)
{
    if (run.document.pages.empty())
        run.document.notice = kNoDataNotice;
}

}  // namespace

LabelItem LabelItem::field(std::string name, double left, double top, double width, double points,
                           bool bold, TextAlign align)
{
    return makeItem(Source::field, std::move(name), left, top, width, points, bold, align);
}

LabelItem LabelItem::fixed(std::string name, std::string text, double left, double top,
                           double width, double points, bool bold, TextAlign align)
{
    LabelItem item =
        makeItem(Source::fixed, std::move(name), left, top, width, points, bold, align);
    item.text = std::move(text);
    return item;
}

LabelItem LabelItem::computed(std::string name, std::function<std::string(RowSource&)> expression,
                              double left, double top, double width, double points, bool bold,
                              TextAlign align)
{
    LabelItem item =
        makeItem(Source::expression, std::move(name), left, top, width, points, bold, align);
    item.expression = std::move(expression);
    return item;
}

LabelTemplate& LabelTemplate::add(LabelItem item)
{
    items.push_back(std::move(item));
    return *this;
}

LabelItem& LabelTemplate::item(std::string_view name)
{
    auto found = std::ranges::find(items, name, &LabelItem::name);
    if (found == items.end())
        throw std::out_of_range("label template has no item " + std::string(name));
    return *found;
}

double LabelPrinter::lineHeightMm(const ReportFont& font)
{
    return font.points * kMmPerPoint * kLineEms;
}

LabelRun LabelPrinter::print(const LabelTemplate& layout, const LabelSheet& sheet,
                             const LabelPrintOptions& options)
{
    LabelRun run;
    run.document.orientation = sheet.orientation;
    Placer placer(sheet, options, run.document);
    const int perRow = options.labelsPerRow;
    if (!source_) {
        for (int i = 0; i < perRow; ++i, ++run.labels)
            placer.place(layout, nullptr);
        finish(run);
        return run;
    }
    for (; !source_->atEnd(); source_->next()) {
        const LabelHookAnswer answer = beforePrint ? beforePrint(*source_) : LabelHookAnswer::print;
        if (answer == LabelHookAnswer::stop) {
            run.stopped = true;
            break;
        }
        if (answer == LabelHookAnswer::skip)
            continue;
        for (int i = 0; i < perRow; ++i, ++run.labels)
            placer.place(layout, source_);
        if (afterPrint)
            afterPrint(*source_);
    }
    finish(run);
    return run;
}

}  // namespace vardel
