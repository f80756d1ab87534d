/*
 * Builds the filled text listing windows of the secretary. Two listings take their lines from the
 * entries table and turn them into a document, while the web table window holds raw lines with
 * plain-text saving and its own print handler. printPlainLines turns lines into Arial pages
 * through LineReport, sends them to a printer and reports the outcome in a dialog.
 */
#include "TListingForms.h"

#include "AnsiText.h"
#include "Dialogs.h"
#include "EntryListings.h"
#include "LineReport.h"
#include "Message.h"
#include "ReportOutput.h"
#include "Tdmod.h"
#include "WebTable.h"

#include <QTextEdit>

namespace vardel {

namespace {

std::unique_ptr<TextListingForm> listingForm(const char* caption,
                                             const std::vector<std::string>& lines, QWidget* parent)
{
    auto form = std::make_unique<TextListingForm>(QString::fromLatin1(caption), parent);
    form->setDocument(listingDocument(lines));
    return form;
}

std::vector<std::string> linesOf(const QTextEdit& edit)
{
    std::vector<std::string> lines;
    for (const QString& line : edit.toPlainText().split(QLatin1Char('\n')))
        lines.push_back(fromQString(line));
    return lines;
}

}  // namespace

std::unique_ptr<TextListingForm> specialNotesForm(Tdmod& dmod, QWidget* parent)
{
    return listingForm("List Of Special Notes", specialNotesLines(dmod.TzDbf1), parent);
}

std::unique_ptr<TextListingForm> amountsPaidForm(Tdmod& dmod, QWidget* parent)
{
    return listingForm("Amounts Paid Listed in Database", amountsPaidLines(dmod.TzDbf1), parent);
}

std::unique_ptr<TextListingForm> webTableForm(Tdmod& dmod, QWidget* parent)
{
    // The mini catalog is opened for the current show before webTableLines reads it, and its notes
    // are shown before the window exists.
    dmod.openMiniCatalog(dmod.currentShowNumber);
    Notes notes;
    const std::vector<std::string> lines = webTableLines(dmod, notes);
    for (const Message& note : notes)
        showMessage(note);
    auto form = std::make_unique<TextListingForm>(QStringLiteral("Web Table of Entries"), parent);
    form->setLines(lines);
    form->setCloseCaption(QStringLiteral("Done"));
    form->setSaveFormat(TextListingForm::SaveFormat::PlainText, "Text files (*.txt)|*.txt", ".txt");
    form->setSaveFolder(dmod.folders().root());
    TextListingForm* shown = form.get();
    // The handler keeps a raw pointer to the form that stores it, so it lives no longer than the
    // form.
    form->setPrintHandler([shown](QPrinter& printer) {
        printPlainLines("Web Listing Show Results", linesOf(*shown->richEdit()), printer);
    });
    return form;
}

ReportDocument plainLinePages(const std::string& title, const std::vector<std::string>& lines)
{
    LinePageSetup setup;
    setup.font = arialFont(10);
    // The two empty headings after the title push the first listed line down to the fourth line of
    // each page.
    setup.headings = {LineHeading{title, arialFont(10)}, LineHeading{}, LineHeading{}};
    setup.reservedLines = 5;
    LineReport report(setup);
    for (const std::string& line : lines)
        report.addLine(line);
    ReportDocument document = report.finish();
    return document;
}

void printPlainLines(const std::string& title, const std::vector<std::string>& lines,
                     QPrinter& printer)
{
    const ReportDocument document = plainLinePages(title, lines);
    prepareReportPrinter(printer, document);
    const OutputOutcome outcome = printReport(document, printer);
    dialogs().messageDialog(
        {}, 'I', outcome.ok ? "All Data sent to Printer" : "The print job did not finish printing",
        {});
}

}  // namespace vardel
