/*
 * Lays out a report's pages in one column inside a scroll area, each page converted from
 * millimetres to screen pixels at the current zoom, with a fixed gap between and around them.
 * Scroll bar ranges, page rectangles and the current page all derive from one stride, the page
 * height plus the gap. Painting draws only the pages that meet the exposed area. Each page is
 * rendered once into an image and kept in a most-recently-used cache, which is emptied whenever
 * the zoom changes. Scrolls made by the code set a flag, so scrollContentsBy does not recompute
 * the current page from the middle of the view while they run.
 */
#include "ReportPageView.h"

#include "ReportPainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace vardel {

namespace {

// Pixels between pages and around the column, the same at every zoom.
constexpr int kGap = 12;
// Pages kept drawn besides those in view: enough to page back and forth without redrawing.
constexpr int kKeptPages = 8;
constexpr double kMmPerInch = 25.4;
constexpr double kMetresPerInch = 0.0254;
// Translucent, so the marked item stays readable beneath it.
const QColor kHighlightFill(255, 255, 0, 90);
const QColor kHighlightEdge(255, 140, 0);

}  // namespace

ReportPageView::ReportPageView(const ReportDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), current_(document.pages.empty() ? 0 : 1)
{
    // With the bar always shown, the viewport's width does not change when the content grows past
    // the view's height, so a page-width fit is not thrown off by it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(24);
    horizontalScrollBar()->setSingleStep(24);
    setAccessibleName(QStringLiteral("Pages"));
    // Ranges start from the default zoom of 96 dpi; the fit is applied later, from resizeEvent or
    // setFit.
    updateScrollBars();
}

int ReportPageView::pageCount() const
{
    return static_cast<int>(document_.pages.size());
}

QSize ReportPageView::pageSize() const
{
    // Example: a page 215.9 mm wide at 96 dpi is 215.9 / 25.4 * 96 = 816 pixels.
    return QSize(qRound(document_.pageWidthMm() / kMmPerInch * dpi_),
                 qRound(document_.pageHeightMm() / kMmPerInch * dpi_));
}

int ReportPageView::stride() const
{
    return pageSize().height() + kGap;
}

// In the viewport's coordinates: pages narrower than the view stand in its middle.
QRect ReportPageView::pageRect(int index) const
{
    const QSize size = pageSize();
    // Centred when the page plus a gap on each side fits, otherwise a gap in from the left and
    // moved by the horizontal bar. Example: an 816-pixel page in a 900-pixel view fits (840 ≤
    // 900), so x = 42.
    const int x = size.width() + 2 * kGap <= viewport()->width()
                      ? (viewport()->width() - size.width()) / 2
                      : kGap - horizontalScrollBar()->value();
    // Page `index` starts kGap + index * stride down the content; subtracting the scroll value
    // turns that into viewport coordinates.
    const int y = kGap + index * stride() - verticalScrollBar()->value();
    return QRect(QPoint(x, y), size);
}

void ReportPageView::updateScrollBars()
{
    // A gap above each page plus one after the last: 3 pages 1056 high give 3 * 1068 + 12 = 3216.
    const int contentHeight = pageCount() * stride() + kGap;
    const int contentWidth = pageSize().width() + 2 * kGap;
    // Content shorter than the view gives a range of 0, never a negative one.
    verticalScrollBar()->setRange(0, std::max(0, contentHeight - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void ReportPageView::setCurrent(int page)
{
    if (page == current_)
        return;
    current_ = page;
    emit currentPageChanged(page);
}

void ReportPageView::scrollToPageTop(int page)
{
    // setValue calls scrollContentsBy at once; the flag stops it from picking the middle page,
    // because the caller sets the current page itself.
    scrolling_ = true;
    // Page 1 maps to 0, so its top gap stays visible; the bar clamps the value to its range, so
    // the last pages may not reach the top.
    verticalScrollBar()->setValue((page - 1) * stride());
    scrolling_ = false;
}

void ReportPageView::showPage(int page)
{
    if (pageCount() == 0)
        return;
    page = std::clamp(page, 1, pageCount());
    scrollToPageTop(page);
    setCurrent(page);
    viewport()->update();
}

void ReportPageView::setDpi(int dpi)
{
    // Clamping first means repeated zooming stops at the limits and a fit on a tiny viewport still
    // gets a usable value.
    dpi = std::clamp(dpi, kMinDpi, kMaxDpi);
    if (dpi == dpi_)
        return;
    dpi_ = dpi;
    // Cached images have the old size; recent_ is cleared with cache_ so the two always list the
    // same pages.
    cache_.clear();
    recent_.clear();
    updateScrollBars();
    // Keeps the current page at the top after the content's height changed.
    if (current_ > 0)
        scrollToPageTop(current_);
    viewport()->update();
    emit zoomChanged(dpi_);
}

void ReportPageView::applyFit()
{
    if (fit_ == Fit::none)
        return;
    const double widthInches = document_.pageWidthMm() / kMmPerInch;
    const double heightInches = document_.pageHeightMm() / kMmPerInch;
    // The largest whole dpi at which the page fits the viewport less a gap on each side. Example:
    // a view 864 pixels wide and an 8.5-inch page give (864 - 24) / 8.5 = 98.8, floored to 98.
    const double across = (viewport()->width() - 2 * kGap) / widthInches;
    const double down = (viewport()->height() - 2 * kGap) / heightInches;
    setDpi(static_cast<int>(std::floor(fit_ == Fit::pageWidth ? across : std::min(across, down))));
}

void ReportPageView::setFit(Fit fit)
{
    fit_ = fit;
    applyFit();
}

void ReportPageView::zoomBy(double factor)
{
    fit_ = Fit::none;
    // Example: at 12 dpi a factor of 1.02 gives 12.24, which rounds back to 12, so the step
    // becomes 13.
    const int wanted = static_cast<int>(std::lround(dpi_ * factor));
    // Each step changes the zoom, however small it is.
    setDpi(wanted == dpi_ ? dpi_ + (factor > 1 ? 1 : -1) : wanted);
}

void ReportPageView::highlight(int page, const MmBox& box)
{
    // A page out of range leaves the view and any earlier highlight as they were.
    if (page < 1 || page > pageCount())
        return;
    highlight_ = std::make_pair(page, box);
    const double scale = dpi_ / kMmPerInch;
    const QRectF marked = ReportPainter::deviceRect(box, scale);
    // Top and bottom in content coordinates: the page's offset plus the box scaled from
    // millimetres at the current zoom.
    const int top = kGap + (page - 1) * stride() + static_cast<int>(marked.top());
    const int bottom = top + static_cast<int>(std::ceil(marked.height()));
    const int shown = verticalScrollBar()->value();
    scrolling_ = true;
    // Scrolls only when the box is not wholly in view, then puts its top a third of the way down.
    if (top < shown || bottom > shown + viewport()->height())
        verticalScrollBar()->setValue(top - viewport()->height() / 3);
    // The offset assumes the page starts a gap in; when the page is centred the horizontal range
    // is 0 and setValue changes nothing.
    const int left = kGap + static_cast<int>(marked.left());
    const int hshown = horizontalScrollBar()->value();
    if (left < hshown || left + marked.width() > hshown + viewport()->width())
        horizontalScrollBar()->setValue(left - viewport()->width() / 3);
    scrolling_ = false;
    setCurrent(page);
    viewport()->update();
}

void ReportPageView::clearHighlight()
{
    highlight_.reset();
    viewport()->update();
}

const QImage& ReportPageView::pageImage(int index, int keep)
{
    // `index` is 0-based; a hit moves it to the front of the recent list.
    auto found = cache_.find(index);
    if (found != cache_.end()) {
        recent_.remove(index);
        recent_.push_front(index);
        return found->second;
    }
    QImage image(pageSize(), QImage::Format_RGB32);
    // The page's resolution is the zoom, so the painter draws millimetres and points to scale.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi_ / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The painter ends with this scope, before the image is moved into the cache.
        ReportPainter(painter).paintPage(document_.pages[static_cast<std::size_t>(index)]);
    }
    ++pagesDrawn_;
    recent_.push_front(index);
    // Keeps at least kKeptPages, or as many as are being painted, dropping the least recently
    // used; the new page is already at the front, so it is never dropped.
    while (static_cast<int>(recent_.size()) > std::max(kKeptPages, keep)) {
        cache_.erase(recent_.back());
        recent_.pop_back();
    }
    return cache_.emplace(index, std::move(image)).first->second;
}

void ReportPageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    if (pageCount() == 0)
        return;
    const QRect area = event->rect();
    const int shown = verticalScrollBar()->value();
    // The first and last pages the exposed rows can touch, from content y divided by stride and
    // clamped to the document.
    const int first = std::clamp((area.top() + shown - kGap) / stride(), 0, pageCount() - 1);
    const int last = std::clamp((area.bottom() + shown - kGap) / stride(), 0, pageCount() - 1);
    for (int index = first; index <= last; ++index) {
        const QRect rect = pageRect(index);
        if (!rect.intersects(area))
            continue;
        // `keep` covers every page of this paint, so drawing one never evicts another that is
        // still to be drawn.
        painter.drawImage(rect.topLeft(), pageImage(index, last - first + 1));
        painter.setPen(Qt::black);
        painter.drawRect(rect.adjusted(-1, -1, 0, 0));
    }
    // Drawn over the page images, and only when its page lies in the painted range.
    if (highlight_ && highlight_->first - 1 >= first && highlight_->first - 1 <= last) {
        const QRectF marked = ReportPainter::deviceRect(highlight_->second, dpi_ / kMmPerInch)
                                  .translated(pageRect(highlight_->first - 1).topLeft());
        painter.fillRect(marked, kHighlightFill);
        painter.setPen(QPen(kHighlightEdge, 2));
        painter.drawRect(marked);
    }
}

void ReportPageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Ranges first, then the fit, which may change the zoom and set the ranges again.
    updateScrollBars();
    applyFit();
}

void ReportPageView::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // Everything is repainted from the scroll values, so dx and dy are not needed.
    viewport()->update();
    if (scrolling_ || pageCount() == 0)
        return;
    const int middle = verticalScrollBar()->value() + viewport()->height() / 2;
    // The page under the middle of the view; taking off half a gap splits each gap between its
    // neighbours. Example: stride 1068, view 600 high, value 800: (1100 - 6) / 1068 = 1, so page
    // 2.
    setCurrent(std::clamp((middle - kGap / 2) / stride(), 0, pageCount() - 1) + 1);
}

}  // namespace vardel
