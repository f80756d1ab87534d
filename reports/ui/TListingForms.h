#pragma once

#include "ReportDocument.h"
#include "TextListingForm.h"

#include <memory>
#include <string>
#include <vector>

class QPrinter;

namespace vardel {

class Tdmod;

// The secretary's listings of the open show, each a text listing window already filled; the
// caller shows it modally. They read the entries from the first (the caller puts them back).

// "List Of Special Notes".
std::unique_ptr<TextListingForm> specialNotesForm(Tdmod& dmod, QWidget* parent = nullptr);
// "Amounts Paid Listed in Database".
std::unique_ptr<TextListingForm> amountsPaidForm(Tdmod& dmod, QWidget* parent = nullptr);
// "Web Table of Entries": the mini catalog rebuilt (its notes shown first), the lines in the
// window; "Save As" writes plain text, "Print" the plain lines under "Web Listing Show Results",
// "Done" closes.
std::unique_ptr<TextListingForm> webTableForm(Tdmod& dmod, QWidget* parent = nullptr);

// Prints lines as the plain-line listings do: Arial 10, the title on top of every page, the lines
// from the fourth line down; afterwards "All Data sent to Printer" or "The print job did not
// finish printing".
void printPlainLines(const std::string& title, const std::vector<std::string>& lines,
                     QPrinter& printer);
// The pages those lines make.
ReportDocument plainLinePages(const std::string& title, const std::vector<std::string>& lines);

}  // namespace vardel
