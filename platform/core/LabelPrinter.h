#pragma once

#include "LabelSheet.h"
#include "ReportDocument.h"
#include "ReportRows.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vardel {

// Prints a label template once per label onto the pages of a label sheet, from a start position,
// over the rows of a data source; every label window (addresses, armbands, ribbons, slips) goes
// through it. The outcome is a document, shown and printed like any report.

// One item of a label: a field of the row, an expression over the row, or a fixed text the
// window may set just before printing. Positions are millimetres from the label's top-left.
struct LabelItem {
    enum class Source { field, expression, fixed };

    Source source = Source::fixed;
    // The field's name; for other items the name the window finds the item by.
    std::string name;
    std::string text;  // fixed text
    std::function<std::string(RowSource&)> expression;
    double left = 0;
    double top = 0;
    double width = 0;
    ReportFont font{"Arial", 8};
    TextAlign align = TextAlign::left;
    bool visible = true;

    static LabelItem field(std::string name, double left, double top, double width,
                           double points = 8, bool bold = false, TextAlign align = TextAlign::left);
    static LabelItem fixed(std::string name, std::string text, double left, double top,
                           double width, double points = 8, bool bold = false,
                           TextAlign align = TextAlign::left);
    static LabelItem computed(std::string name, std::function<std::string(RowSource&)> expression,
                              double left, double top, double width, double points = 8,
                              bool bold = false, TextAlign align = TextAlign::left);
};

struct LabelTemplate {
    std::vector<LabelItem> items;
    // Lines drawn on every label, in millimetres from the label's top-left (a cutting line).
    std::vector<ReportLine> lines;

    LabelTemplate& add(LabelItem item);
    // The item named `name`. REQUIRES: there is one, else throws std::out_of_range.
    LabelItem& item(std::string_view name);
    void setText(std::string_view name, std::string text) { item(name).text = std::move(text); }
    void setVisible(std::string_view name, bool visible) { item(name).visible = visible; }
};

enum class LabelHookAnswer { print, skip, stop };

struct LabelPrintOptions {
    LabelPosition start;  // taken as 1 when below 1 or beyond the sheet
    bool centre = false;
    int labelsPerRow = 1;  // labels per data row; without a data source, the labels to print
    // The paper's printable width across, as the printer reports it, for centring; a width of
    // 0 takes the whole paper.
    double printableLeftMm = 0;
    double printableWidthMm = 0;
};

struct LabelRun {
    ReportDocument document;
    int labels = 0;        // labels placed
    bool stopped = false;  // the before-print hook said stop
};

class LabelPrinter {
public:
    // Rows are taken from the source's current row onward until its end. None: the template's
    // fixed texts, labelsPerRow times.
    void setDataSource(RowSource* source) { source_ = source; }

    // Called once per data row before its labels: skip uses no label position, stop ends the
    // job. May change the template (texts, visible flags) for this row's labels.
    std::function<LabelHookAnswer(RowSource&)> beforePrint;
    // Called after a row's labels.
    std::function<void(RowSource&)> afterPrint;

    // The template is read afresh for every label, so the hooks may change it. Nothing placed:
    // no pages and the no-data notice.
    LabelRun print(const LabelTemplate& layout, const LabelSheet& sheet,
                   const LabelPrintOptions& options);

    // The height given to an item's text box: one line of its font.
    static double lineHeightMm(const ReportFont& font);

private:
    RowSource* source_ = nullptr;
};

}  // namespace vardel
