#pragma once

#include "ReportDocument.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRawFont>
#include <QRectF>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <tuple>

class QPainter;
class QPaintDevice;

namespace vardel {

// The installed family a layout's family prints with: "Arial" as "Liberation Sans", "Times New
// Roman" and "Times" as "Liberation Serif", "Courier New" and "Courier" as "Liberation Mono"
// (metric-compatible, so a layout measured for one fits the other). Any other family that is
// installed prints as itself; one that is not, as "Liberation Sans".
QString installedFontFamily(const std::string& family);

// The one drawing routine of report pages, shared by the preview, the printer and PDF. The
// painter's origin must be the paper's top-left corner; the scale comes from the resolution of
// the painter's device, so millimetres and points come out at their true size on every device.
// Keep one ReportPainter for all pages of a run: fonts and pictures are prepared once.
class ReportPainter {
public:
    // REQUIRES: `painter` is active on its device for the painter's lifetime.
    explicit ReportPainter(QPainter& painter);

    void paintPage(const ReportPage& page);

    // Device pixels per millimetre of `device`.
    static double pixelsPerMm(const QPaintDevice& device);
    // `box` in device pixels at `pixelsPerMm`.
    static QRectF deviceRect(const MmBox& box, double pixelsPerMm);

private:
    // A line of text laid out once: where each character's glyph stands on the baseline.
    struct Shaped {
        QList<quint32> glyphs;  // empty when the font gives no glyphs of its own: drawn as text
        QList<QPointF> positions;
        double width = 0;
    };
    struct PreparedFont {
        QFont font;
        QFontMetricsF metrics;
        QRawFont raw;
        // Lines already laid out: reports repeat the same texts page after page.
        QHash<QString, Shaped> shaped;
    };

    void paint(const ReportText& text);
    void paint(const ReportLine& line);
    void paint(const ReportRect& rect);
    void paint(const ReportMarkBox& box);
    void paint(const ReportPicture& picture);

    PreparedFont& prepared(const ReportFont& font);
    const Shaped& shapedOf(const QString& text, PreparedFont& font);
    void drawCharacters(const QString& line, const Shaped& shaped, qsizetype first, qsizetype count,
                        const QPointF& origin, const PreparedFont& font);
    // Changing the painter's state costs a state change in a PDF page's content; these skip
    // the changes that would set what is set already.
    void usePen(const QPen& pen);
    void useFont(const PreparedFont& font);
    void drawLine(const QString& line, const QRectF& box, double baseline, TextAlign align,
                  PreparedFont& font);

    QPainter& painter_;
    double scale_;
    const PreparedFont* font_ = nullptr;
    std::map<std::tuple<std::string, double, bool, bool, bool>, std::unique_ptr<PreparedFont>>
        fonts_;
    // By the PNG bytes' address: the same picture on every page is decoded once and, on PDF,
    // embedded once. Holding the bytes keeps the address from being reused meanwhile.
    std::map<const std::string*, std::pair<std::shared_ptr<const std::string>, QImage>> pictures_;
};

}  // namespace vardel
