#pragma once

#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;
class QTextDocument;

namespace vardel {

// Prints a text document on pages with margins of 30 mm at the top, 25 at the bottom, 25 on the
// left and 15 on the right, the title right-aligned in the top margin and "Page n" right-aligned
// in the bottom margin, both in Courier New of 13 screen pixels.
class RichTextPagePrinter {
public:
    static constexpr double kTopMm = 30;
    static constexpr double kBottomMm = 25;
    static constexpr double kLeftMm = 25;
    static constexpr double kRightMm = 15;

    // Prints every page of `document` on `printer`.
    static void print(const QTextDocument& document, QPrinter& printer, const QString& title);
    // Paints the pages on `painter`, whose device has the size of `paper` (device pixels);
    // `newPage` is called between pages. Returns the number of pages.
    static int paint(const QTextDocument& document, QPainter& painter, const QRectF& paper,
                     const QString& title, const std::function<void()>& newPage);

private:
    static void paintMargins(QPainter& painter, const QRectF& paper, const QString& title,
                             int pageNumber);
};

}  // namespace vardel
