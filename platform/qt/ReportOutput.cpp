/*
 * Renders a report's pages through ReportPainter, either into an in-memory Letter-size PDF or onto
 * a QPrinter. Saving writes the PDF to a ".tmp" sibling and renames it over the target. A failed
 * write therefore leaves the target as it was, and the temporary file is removed where possible.
 * Printing sets the printer's page from the document, paints the requested one-based page numbers
 * and returns failures as messages naming the printer. chosenPages turns the print dialog's range
 * into such a list.
 */
#include "ReportOutput.h"

#include "AnsiText.h"
#include "CodePage.h"
#include "FileIo.h"
#include "ReportPainter.h"
#include "TableError.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace vardel {

namespace {

QPageLayout::Orientation qtOrientation(const ReportDocument& document)
{
    return document.orientation == PageOrientation::landscape ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait;
}

std::vector<int> everyPage(const ReportDocument& document)
{
    std::vector<int> pages;
    // Page numbers are one-based, and the list is empty when the document has no pages.
    for (int n = 1; n <= static_cast<int>(document.pages.size()); ++n)
        pages.push_back(n);
    return pages;
}

// Paints the pages on an active painter, one sheet each. False when the device refuses a new
// sheet.
bool paintPages(QPainter& painter, QPagedPaintDevice& device, const ReportDocument& document,
                const std::vector<int>& pages)
{
    ReportPainter reportPainter(painter);
    bool first = true;
    for (int n : pages) {
        // Numbers outside the document are skipped. Asking for 0, 2 and 9 on a 3-page report
        // paints only page 2.
        if (n < 1 || n > static_cast<int>(document.pages.size()))
            continue;
        // New sheets are requested only between pages, because beginning the painter already
        // provided the first one.
        if (!first && !device.newPage())
            return false;
        first = false;
        reportPainter.paintPage(document.pages[static_cast<std::size_t>(n - 1)]);
    }
    return true;
}

std::string pathText(const std::filesystem::path& path)
{
    return utf8ToAnsi(path.string());
}

std::string saveFailure(const std::filesystem::path& path, int code)
{
    // Creating a file fails with "not found" only when its folder is missing.
    const std::string reason =
        code == err::kFileNotFound || code == err::kPathNotFound
            ? "The folder " + pathText(path.parent_path()) + " does not exist."
            : tableErrorCodeText(code);
    return "The report could not be saved as " + pathText(path) + ";" + reason;
}

}  // namespace

QByteArray reportPdf(const ReportDocument& document)
{
    // With no pages, the result is an empty byte array rather than a PDF.
    if (document.pages.empty())
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageOrientation(qtOrientation(document));
        // Zero margins let the painter's coordinates cover the whole sheet, as with the printer's
        // full-page mode.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(toQString(document.name));
        writer.setCreator(QStringLiteral("Vardel"));
        QPainter painter(&writer);
        paintPages(painter, writer, document, everyPage(document));
    }
    return buffer.data();
}

OutputOutcome saveReportPdf(const ReportDocument& document, const std::filesystem::path& path)
{
    if (document.pages.empty())
        return {false, "The report has no pages to save."};
    // The PDF is built before any file is touched.
    const QByteArray pdf = reportPdf(document);
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    FileSystem& files = FileSystem::current();
    try {
        {
            // The inner scope closes the file before the rename.
            auto file = files.open(temporary, OpenMode::Create);
            file->writeAt(0, pdf.constData(), static_cast<std::size_t>(pdf.size()));
        }
        files.rename(temporary, path);
    } catch (const IoError& error) {
        // A failed cleanup is swallowed, so the message reports the write error itself.
        try {
            files.remove(temporary);
        } catch (const IoError&) {
            // Nothing more can be done; the message below tells the user the save failed.
        }
        return {false, saveFailure(path, error.code)};
    }
    // The default outcome is what this path returns when the save succeeds.
    return {};
}

void prepareReportPrinter(QPrinter& printer, const ReportDocument& document)
{
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(qtOrientation(document));
    // Full-page mode measures from the paper edge, so printed pages line up with the zero-margin
    // PDF.
    printer.setFullPage(true);
    printer.setDocName(toQString(document.name));
}

OutputOutcome printReport(const ReportDocument& document, QPrinter& printer,
                          const std::vector<int>& pages)
{
    prepareReportPrinter(printer, document);
    // When printing to a file, the output file name stands in for the printer name.
    const std::string name = fromQString(printer.printerName().isEmpty() ? printer.outputFileName()
                                                                         : printer.printerName());
    QPainter painter;
    // If the printer refuses to begin, nothing is painted.
    if (!painter.begin(&printer))
        return {false, "The printer " + name + " did not accept the report."};
    const bool sheets = paintPages(painter, printer, document, pages);
    // The painter is ended before the printer state is checked, so errors from finishing the job
    // count too.
    painter.end();
    if (!sheets || printer.printerState() == QPrinter::Error)
        return {false, "Printing the report on " + name + " failed."};
    return {};
}

OutputOutcome printReport(const ReportDocument& document, QPrinter& printer)
{
    return printReport(document, printer, everyPage(document));
}

std::vector<int> chosenPages(const QPrinter& printer, int pageCount, int currentPage)
{
    std::vector<int> pages;
    switch (printer.printRange()) {
    case QPrinter::CurrentPage:
        // A current page outside 1 to pageCount gives an empty list.
        if (currentPage >= 1 && currentPage <= pageCount)
            pages.push_back(currentPage);
        return pages;
    case QPrinter::PageRange:
        // Each page number is tested against the dialog's ranges, so the result comes out in
        // ascending order.
        for (int n = 1; n <= pageCount; ++n)
            if (printer.pageRanges().contains(n))
                pages.push_back(n);
        return pages;
    // Every other range setting prints all pages.
    default:
        for (int n = 1; n <= pageCount; ++n)
            pages.push_back(n);
        return pages;
    }
}

}  // namespace vardel
