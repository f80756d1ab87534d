/*
 * Prints a QTextDocument page by page. print puts the printer in full-page mode and opens a
 * painter on it. paint lays out a clone of the document in the body rectangle left by the margins,
 * and draws each page as a slice of that layout moved into the body. paintMargins then writes the
 * title and page number. Millimetres are turned into pixels with the painter device's own DPI, so
 * the same code serves a printer or any other paint device.
 */
#include "RichTextPagePrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>

#include <memory>

namespace vardel {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kScreenDpi = 96;
constexpr double kMarginFontScreenPixels = 13;

// For example, 25 mm at 600 DPI is 25 / 25.4 * 600, about 590.6 pixels.
double toPixels(double mm, double dpi)
{
    return mm / kMmPerInch * dpi;
}

QFont marginFont()
{
    QFont font(QStringLiteral("Courier New"));
    // The TypeWriter hint asks for a monospaced substitute when Courier New is absent.
    font.setStyleHint(QFont::TypeWriter);
    // 13 pixels of the screen, in points so that the printer draws the same size.
    font.setPointSizeF(kMarginFontScreenPixels * 72 / kScreenDpi);
    return font;
}

}  // namespace

void RichTextPagePrinter::print(const QTextDocument& document, QPrinter& printer,
                                const QString& title)
{
    // The margins count from the paper's edge; the printer is shared, so its mode is restored.
    const bool fullPage = printer.fullPage();
    // Full-page mode puts the coordinate origin at the paper's edge, matching paperRect.
    printer.setFullPage(true);
    {
        QPainter painter(&printer);
        // If the painter could not begin on the printer, nothing is drawn.
        if (painter.isActive())
            paint(document, painter, printer.paperRect(QPrinter::DevicePixel), title,
                  [&printer] { printer.newPage(); });
    }
    printer.setFullPage(fullPage);
}

int RichTextPagePrinter::paint(const QTextDocument& document, QPainter& painter,
                               const QRectF& paper, const QString& title,
                               const std::function<void()>& newPage)
{
    const double dpiX = painter.device()->logicalDpiX();
    const double dpiY = painter.device()->logicalDpiY();
    // Paper less all four margins. On A4 at 600 DPI (about 4961 pixels wide), the body runs from
    // 590.6 to about 4606.7 horizontally.
    const QRectF body(QPointF(toPixels(kLeftMm, dpiX), toPixels(kTopMm, dpiY)),
                      QPointF(paper.width() - toPixels(kRightMm, dpiX),
                              paper.height() - toPixels(kBottomMm, dpiY)));

    // The clone keeps the caller's document free of the paint device, margin and page size set
    // below.
    std::unique_ptr<QTextDocument> copy(document.clone());
    // Lays out with the device's font metrics, so line breaks match what is printed.
    copy->documentLayout()->setPaintDevice(painter.device());
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    // The body already leaves out the margins; any root-frame margin would be added on top.
    frame.setMargin(0);
    copy->rootFrame()->setFrameFormat(frame);
    // Page size equal to the body splits the layout into pages of body height.
    copy->setPageSize(body.size());

    const int pages = copy->pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            newPage();
        painter.save();
        // Moves the slice for this page, which begins at page * body height in the layout, up to
        // the body's top edge.
        painter.translate(body.left(), body.top() - page * body.height());
        const QRectF visible(0, page * body.height(), body.width(), body.height());
        // The clip keeps lines of the next and previous pages out of the margins.
        painter.setClipRect(visible);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = visible;
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
        // Called after restore, so the margin text uses paper coordinates.
        paintMargins(painter, paper, title, page + 1);
    }
    return pages;
}

void RichTextPagePrinter::paintMargins(QPainter& painter, const QRectF& paper, const QString& title,
                                       int pageNumber)
{
    const double dpiX = painter.device()->logicalDpiX();
    const double dpiY = painter.device()->logicalDpiY();
    const double left = toPixels(kLeftMm, dpiX);
    const double width = paper.width() - left - toPixels(kRightMm, dpiX);
    const double top = toPixels(kTopMm, dpiY);
    const double bottom = toPixels(kBottomMm, dpiY);
    painter.save();
    painter.setFont(marginFont());
    // Title on the right, centred vertically in the band above the body.
    painter.drawText(QRectF(left, 0, width, top), Qt::AlignRight | Qt::AlignVCenter, title);
    // "Page n" in the band below the body.
    painter.drawText(QRectF(left, paper.height() - bottom, width, bottom),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Page %1").arg(pageNumber));
    painter.restore();
}

}  // namespace vardel
