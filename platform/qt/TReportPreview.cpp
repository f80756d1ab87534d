/*
 * Shows a report in a dialog: a bar of page, zoom, search, print, save and close controls sits
 * above a stacked widget that holds the ReportPageView of the pages, or the document's notice when
 * there are none. The navigation and zoom handlers pass their requests to the page view. The
 * view's currentPageChanged signal comes back to set the page box and the enabled states. Find
 * keeps its last match in found_, so pressing it again steps on through the matches. Print and
 * save go through dialogs() and the report output functions, and a failed outcome shows its
 * message.
 */
#include "TReportPreview.h"

#include "AnsiText.h"
#include "CodePage.h"
#include "Dialogs.h"
#include "ReportOutput.h"
#include "ReportPageView.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vardel {

namespace {

// Zoom In multiplies the view's zoom by this factor and Zoom Out by its reciprocal (0.8), so one
// press of each gives back the same scale.
constexpr double kZoomStep = 1.25;

// A file name proposed from the report's name: the characters a file name cannot hold go.
std::string fileNameFor(const std::string& reportName)
{
    std::string name = ansiToUtf8(reportName);
    // Example: "Sales 1/2: North" becomes "Sales 1-2- North.pdf".
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':')
            c = '-';
    // An empty name gives "Report.pdf".
    return (name.empty() ? std::string("Report") : name) + ".pdf";
}

}  // namespace

TReportPreview::TReportPreview(ReportDocument document, QPrinter& printer, QWidget* parent)
    : QDialog(parent), document_(std::move(document)), printer_(printer)
{
    // The dialog and its controls get object names so that they can be looked up with findChild.
    setObjectName(QStringLiteral("TReportPreview"));
    setWindowTitle(QStringLiteral("Preview - ") + toQString(document_.name));
    // Adds minimize and maximize buttons to the title bar, which a QDialog does not have by
    // default.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // Must come before updateNavigation, which uses the buttons and PageView that this creates.
    buildControls();
    // The whole available screen even where no window manager maximizes windows.
    setGeometry(screen()->availableGeometry());
    // Also marked maximized, so that a window manager that does maximize windows treats it as
    // maximized.
    setWindowState(windowState() | Qt::WindowMaximized);
    updateNavigation();
}

TReportPreview::~TReportPreview() = default;

// Makes a text-only tool button owned by the dialog and named for lookup, and connects its clicked
// signal to the given member handler; the caller keeps the pointer.
QToolButton* TReportPreview::addButton(const QString& caption, const char* name,
                                       void (TReportPreview::*handler)())
{
    auto* button = new QToolButton(this);
    button->setText(caption);
    button->setObjectName(QLatin1String(name));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(button, &QToolButton::clicked, this, handler);
    return button;
}

void TReportPreview::buildControls()
{
    // Each control is kept in a member so that updateNavigation can enable or disable it.
    FirstButton =
        addButton(QStringLiteral("First"), "FirstButton", &TReportPreview::FirstButtonClick);
    PriorButton =
        addButton(QStringLiteral("Prior"), "PriorButton", &TReportPreview::PriorButtonClick);
    NextButton = addButton(QStringLiteral("Next"), "NextButton", &TReportPreview::NextButtonClick);
    LastButton = addButton(QStringLiteral("Last"), "LastButton", &TReportPreview::LastButtonClick);

    auto* pageLabel = new QLabel(QStringLiteral("Pa&ge"), this);
    PageBox = new QSpinBox(this);
    PageBox->setObjectName(QStringLiteral("PageBox"));
    // With no pages the range is 0..0 and the box shows 0; otherwise it is 1..pageCount. With
    // keyboard tracking off, valueChanged fires only when the entry is finished, so typing "12"
    // does not jump to page 1 first.
    PageBox->setRange(pageCount() > 0 ? 1 : 0, pageCount());
    PageBox->setKeyboardTracking(false);
    pageLabel->setBuddy(PageBox);
    // PageBoxChange asks the view for the page, and the view's currentPageChanged then sets this
    // box while its signals are blocked, so the two do not loop.
    connect(PageBox, &QSpinBox::valueChanged, this, &TReportPreview::PageBoxChange);
    PageCountLabel = new QLabel(QStringLiteral("of %1").arg(pageCount()), this);
    PageCountLabel->setObjectName(QStringLiteral("PageCountLabel"));

    ZoomInButton =
        addButton(QStringLiteral("Zoom In"), "ZoomInButton", &TReportPreview::ZoomInButtonClick);
    ZoomOutButton =
        addButton(QStringLiteral("Zoom Out"), "ZoomOutButton", &TReportPreview::ZoomOutButtonClick);
    PageWidthButton = addButton(QStringLiteral("Page Width"), "PageWidthButton",
                                &TReportPreview::PageWidthButtonClick);
    WholePageButton = addButton(QStringLiteral("Whole Page"), "WholePageButton",
                                &TReportPreview::WholePageButtonClick);

    auto* findLabel = new QLabel(QStringLiteral("F&ind:"), this);
    FindEdit = new QLineEdit(this);
    FindEdit->setObjectName(QStringLiteral("FindEdit"));
    findLabel->setBuddy(FindEdit);
    connect(FindEdit, &QLineEdit::returnPressed, this, &TReportPreview::FindButtonClick);
    FindButton =
        addButton(QStringLiteral("Find Next"), "FindButton", &TReportPreview::FindButtonClick);

    PrintButton =
        addButton(QStringLiteral("Print..."), "PrintButton", &TReportPreview::PrintButtonClick);
    SaveButton =
        addButton(QStringLiteral("Save as PDF..."), "SaveButton", &TReportPreview::SaveButtonClick);
    // Not made with addButton, whose handler must be a TReportPreview member; this one calls
    // QDialog::accept. It is left out of updateNavigation's list, so it stays enabled when there
    // are no pages.
    CloseButton = new QToolButton(this);
    CloseButton->setText(QStringLiteral("Close"));
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(CloseButton, &QToolButton::clicked, this, &QDialog::accept);

    auto* bar = new QHBoxLayout;
    // The list type is spelled out because the controls have different pointer types; the later
    // lists hold only QToolButton pointers, so the type is deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{
             FirstButton, PriorButton, pageLabel, PageBox, PageCountLabel, NextButton, LastButton})
        bar->addWidget(control);
    bar->addSpacing(16);
    for (QWidget* control : {ZoomInButton, ZoomOutButton, PageWidthButton, WholePageButton})
        bar->addWidget(control);
    bar->addSpacing(16);
    bar->addWidget(findLabel);
    // Stretch factor 1 gives the find box the spare width, and the stretch after it pushes Print,
    // Save and Close to the right edge.
    bar->addWidget(FindEdit, 1);
    bar->addWidget(FindButton);
    bar->addStretch(1);
    for (QWidget* control : {PrintButton, SaveButton, CloseButton})
        bar->addWidget(control);

    // The view gets the member document_, since the constructor's argument has been moved from.
    PageView = new ReportPageView(document_, this);
    PageView->setObjectName(QStringLiteral("PageView"));
    connect(PageView, &ReportPageView::currentPageChanged, this,
            &TReportPreview::currentPageChanged);
    NoticeLabel = new QLabel(toQString(document_.notice), this);
    NoticeLabel->setObjectName(QStringLiteral("NoticeLabel"));
    NoticeLabel->setAlignment(Qt::AlignCenter);
    NoticeLabel->setWordWrap(true);
    Pages = new QStackedWidget(this);
    Pages->addWidget(PageView);
    Pages->addWidget(NoticeLabel);
    // The cast gives the two branches of the conditional one pointer type.
    Pages->setCurrentWidget(pageCount() > 0 ? static_cast<QWidget*>(PageView) : NoticeLabel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(Pages, 1);
}

int TReportPreview::currentPage() const
{
    return PageView->currentPage();
}

int TReportPreview::pageCount() const
{
    return static_cast<int>(document_.pages.size());
}

void TReportPreview::currentPageChanged(int page)
{
    // Without the blocker, setValue would call PageBoxChange and show the page that was just shown
    // a second time.
    const QSignalBlocker quiet(PageBox);
    PageBox->setValue(page);
    updateNavigation();
}

void TReportPreview::updateNavigation()
{
    // First and Prior need a page after the first, and Next and Last need a page before the last:
    // on page 3 of 3 only First and Prior are enabled. The other controls depend only on whether
    // there are any pages.
    const bool any = pageCount() > 0;
    FirstButton->setEnabled(currentPage() > 1);
    PriorButton->setEnabled(currentPage() > 1);
    NextButton->setEnabled(currentPage() < pageCount());
    LastButton->setEnabled(currentPage() < pageCount());
    for (QWidget* control : std::initializer_list<QWidget*>{
             PageBox, ZoomInButton, ZoomOutButton, PageWidthButton, WholePageButton, FindEdit,
             FindButton, PrintButton, SaveButton})
        control->setEnabled(any);
}

void TReportPreview::FirstButtonClick()
{
    PageView->showPage(1);
}

void TReportPreview::PriorButtonClick()
{
    PageView->showPage(currentPage() - 1);
}

void TReportPreview::NextButtonClick()
{
    PageView->showPage(currentPage() + 1);
}

void TReportPreview::LastButtonClick()
{
    PageView->showPage(pageCount());
}

void TReportPreview::PageBoxChange(int page)
{
    PageView->showPage(page);
}

void TReportPreview::ZoomInButtonClick()
{
    PageView->zoomBy(kZoomStep);
}

void TReportPreview::ZoomOutButtonClick()
{
    PageView->zoomBy(1 / kZoomStep);
}

void TReportPreview::PageWidthButtonClick()
{
    PageView->setFit(ReportPageView::Fit::pageWidth);
}

void TReportPreview::WholePageButtonClick()
{
    PageView->setFit(ReportPageView::Fit::wholePage);
}

void TReportPreview::FindButtonClick()
{
    const QString wanted = FindEdit->text();
    const int pages = pageCount();
    if (wanted.isEmpty() || pages == 0)
        return;
    // Go on after the last match while its page is shown; otherwise start at the shown page.
    const bool goOn = found_.first >= 0 && found_.first + 1 == currentPage();
    // found_.first is a 0-based page index, while currentPage() is 1-based. Example: with the last
    // match at page index 2, item 5, and page 3 shown, the search goes on at index 2, item 6. If
    // page 5 is shown instead, it starts at index 4, item 0.
    const int startPage = goOn ? found_.first : currentPage() - 1;
    const int startItem = goOn ? found_.second + 1 : 0;
    // Takes pages + 1 steps. Step 0 covers the start page from startItem onward, the middle steps
    // cover the other pages with wraparound, and the last step goes back to the start page for the
    // items before startItem. With 3 pages and a start at index 1, item 4, the order is 1 (items 4
    // on), 2, 0, then 1 (items 0 to 3).
    for (int step = 0; step <= pages; ++step) {
        const int page = (startPage + step) % pages;
        const std::vector<ReportItem>& items =
            document_.pages[static_cast<std::size_t>(page)].items;
        const int from = step == 0 ? startItem : 0;
        const int to = step == pages ? startItem : static_cast<int>(items.size());
        for (int i = from; i < to; ++i) {
            // Only ReportText items are searched, case-insensitively; highlight takes the 1-based
            // page number.
            const auto* text = std::get_if<ReportText>(&items[static_cast<std::size_t>(i)]);
            if (text && toQString(text->text).contains(wanted, Qt::CaseInsensitive)) {
                found_ = {page, i};
                PageView->highlight(page + 1, text->box);
                return;
            }
        }
    }
    // After a failed search the state is reset, so the next press starts again from the shown
    // page.
    found_ = {-1, -1};
    PageView->clearHighlight();
    // Built by appending: g++ 12 misreads a literal + string + literal as an overflow.
    std::string text(1, '"');
    text += fromQString(wanted);
    text += "\" was not found.";
    dialogs().messageDialog(std::string(), 'I', text, std::string());
}

void TReportPreview::PrintButtonClick()
{
    if (pageCount() == 0)
        return;
    // The printer is prepared and given the full page range before the print dialog opens.
    prepareReportPrinter(printer_, document_);
    printer_.setFromTo(1, pageCount());
    if (!dialogs().printDialog())
        return;
    // An empty choice of pages prints nothing.
    const std::vector<int> pages = chosenPages(printer_, pageCount(), currentPage());
    if (pages.empty())
        return;
    // A wait cursor is shown while the pages are written, and it is restored before any error
    // message appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const OutputOutcome outcome = printReport(document_, printer_, pages);
    QApplication::restoreOverrideCursor();
    if (!outcome.ok)
        dialogs().messageDialog(std::string(), '!', outcome.message, std::string());
}

void TReportPreview::SaveButtonClick()
{
    if (pageCount() == 0)
        return;
    std::optional<std::filesystem::path> path =
        dialogs().saveFile("Save as PDF", QDir::homePath().toStdString(), "PDF files (*.pdf)",
                           fileNameFor(document_.name));
    if (!path)
        return;
    // ".pdf" is added only when there is no extension: "Q1" becomes "Q1.pdf", but "Q1.txt" is kept
    // as given.
    if (path->extension().empty())
        path->replace_extension(".pdf");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const OutputOutcome outcome = saveReportPdf(document_, *path);
    QApplication::restoreOverrideCursor();
    if (!outcome.ok)
        dialogs().messageDialog(std::string(), '!', outcome.message, std::string());
}

}  // namespace vardel
