#pragma once

#include "ReportDocument.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPrinter;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace vardel {

class ReportPageView;

// The window every report opens in: its pages zoomed to the page width, page by page or by
// scrolling, with zoom, text search, "Print..." on the chosen printer and "Save as PDF...". A
// report without pages shows its notice instead. Opens maximized; the caller shows it modally:
//
//   TReportPreview preview(document, printer, this);
//   preview.exec();
class TReportPreview : public QDialog {
    Q_OBJECT

public:
    // Keeps a copy of `document`; prints on `printer`, which must outlive the window.
    TReportPreview(ReportDocument document, QPrinter& printer, QWidget* parent = nullptr);
    ~TReportPreview() override;

    int currentPage() const;
    int pageCount() const;
    ReportPageView& pageView() const { return *PageView; }

    void FirstButtonClick();
    void PriorButtonClick();
    void NextButtonClick();
    void LastButtonClick();
    void PageBoxChange(int page);
    void ZoomInButtonClick();
    void ZoomOutButtonClick();
    void PageWidthButtonClick();
    void WholePageButtonClick();
    // Finds the text of the find box after the last match (or from the current page), wrapping
    // round to the first page; shows the page and marks the text's box.
    void FindButtonClick();
    void PrintButtonClick();
    void SaveButtonClick();

private:
    QToolButton* addButton(const QString& caption, const char* name,
                           void (TReportPreview::*handler)());
    void buildControls();
    void currentPageChanged(int page);
    void updateNavigation();

    ReportDocument document_;
    QPrinter& printer_;
    // The item of the last match: page index and item index.
    std::pair<int, int> found_{-1, -1};

    QToolButton* FirstButton = nullptr;
    QToolButton* PriorButton = nullptr;
    QToolButton* NextButton = nullptr;
    QToolButton* LastButton = nullptr;
    QSpinBox* PageBox = nullptr;
    QLabel* PageCountLabel = nullptr;
    QToolButton* ZoomInButton = nullptr;
    QToolButton* ZoomOutButton = nullptr;
    QToolButton* PageWidthButton = nullptr;
    QToolButton* WholePageButton = nullptr;
    QLineEdit* FindEdit = nullptr;
    QToolButton* FindButton = nullptr;
    QToolButton* PrintButton = nullptr;
    QToolButton* SaveButton = nullptr;
    QToolButton* CloseButton = nullptr;
    QStackedWidget* Pages = nullptr;
    ReportPageView* PageView = nullptr;
    QLabel* NoticeLabel = nullptr;
};

}  // namespace vardel
