#pragma once

#include "ReportDocument.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <list>
#include <map>
#include <optional>

namespace vardel {

// The pages of a report one below the other, as on a desk, at a zoom given in dots per inch of
// the screen. Only pages that come into view are drawn, and the last few drawn are kept for as
// long as the zoom stays, so a document of hundreds of pages opens at once.
class ReportPageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Fit { pageWidth, wholePage, none };

    // REQUIRES: `document` outlives the view.
    explicit ReportPageView(const ReportDocument& document, QWidget* parent = nullptr);

    int pageCount() const;
    // 1-based; 0 without pages. The page in the middle of the view, or the one last shown.
    int currentPage() const { return current_; }
    // Scrolls page `page` (clamped) to the top of the view.
    void showPage(int page);

    int dpi() const { return dpi_; }
    Fit fit() const { return fit_; }
    // Follows the view's size from now on.
    void setFit(Fit fit);
    // Multiplies the zoom (within its limits); the fit is dropped.
    void zoomBy(double factor);

    // Marks `box` of page `page` (1-based) and scrolls it into view.
    void highlight(int page, const MmBox& box);
    void clearHighlight();
    std::optional<std::pair<int, MmBox>> highlighted() const { return highlight_; }

    // How many times a page was drawn for the screen since the view was made.
    int pagesDrawn() const { return pagesDrawn_; }

    static constexpr int kMinDpi = 12;
    static constexpr int kMaxDpi = 288;

signals:
    void currentPageChanged(int page);
    void zoomChanged(int dpi);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize pageSize() const;
    int stride() const;
    QRect pageRect(int index) const;
    const QImage& pageImage(int index, int keep);
    void setDpi(int dpi);
    void applyFit();
    void updateScrollBars();
    void setCurrent(int page);
    void scrollToPageTop(int page);

    const ReportDocument& document_;
    int dpi_ = 96;
    Fit fit_ = Fit::pageWidth;
    int current_ = 0;
    bool scrolling_ = false;
    std::optional<std::pair<int, MmBox>> highlight_;
    std::map<int, QImage> cache_;
    std::list<int> recent_;
    int pagesDrawn_ = 0;
};

}  // namespace vardel
