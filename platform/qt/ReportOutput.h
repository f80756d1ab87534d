#pragma once

#include "ReportDocument.h"

#include <QByteArray>

#include <filesystem>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace vardel {

// How writing a report to a file or a printer went; `message` is the text for the message
// dialog when it failed.
struct OutputOutcome {
    bool ok = true;
    std::string message;
};

// The report's pages as a PDF: Letter paper in the document's orientation, no margins (the items
// carry their own positions). A document without pages gives an empty array.
QByteArray reportPdf(const ReportDocument& document);

// Writes the PDF to `path` through the table store's file seam: first a temporary file beside
// it, then a rename, so a missing folder or a full disk leaves no file (and an earlier file of
// that name as it was).
OutputOutcome saveReportPdf(const ReportDocument& document, const std::filesystem::path& path);

// Sets `printer` up as every report prints: Letter, the document's orientation, the whole
// paper addressable, the document's name as the job's name.
void prepareReportPrinter(QPrinter& printer, const ReportDocument& document);

// Prints the pages numbered in `pages` (1-based, in that order; numbers outside the document
// are skipped) on `printer`. A printer that refuses the job or fails during it gives a message.
OutputOutcome printReport(const ReportDocument& document, QPrinter& printer,
                          const std::vector<int>& pages);
// The same for every page.
OutputOutcome printReport(const ReportDocument& document, QPrinter& printer);

// The pages a print dialog chose on `printer`: its page ranges when it has any, the current
// page when that was chosen, otherwise all `pageCount` pages.
std::vector<int> chosenPages(const QPrinter& printer, int pageCount, int currentPage);

}  // namespace vardel
