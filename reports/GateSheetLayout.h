#pragma once

#include "ReportDocument.h"
#include "ReportRows.h"

#include <string>
#include <vector>

namespace vardel {

// The five printed gate sheets, laid out from `Vgate` rows in order RunKey (one day and ring).
// No rows give a document without pages and without a notice: nothing to print.

// What the second column of the two-column agility sheet and the family obedience sheet show:
// format 1 the breed (and the handler), format 2 the call name.
enum class GateFormat { breed, callName };

struct FullPageOptions {
    bool callNames = false;   // "Call Name": the call name, else the registered name
    bool pageBreaks = false;  // "Page Break Between Classes", else blank lines between them
};

// "16 - 04" with "-Dp" after it for a deep-chested dog.
std::string gateJumpText(const ReportRow& row);
// The handler, or when there is none the owner's first and last name.
std::string gateHandlerOrOwner(const ReportRow& row);
// The call name when chosen and not blank, else the registered name.
std::string gateDogName(const ReportRow& row, bool callNames);
// "Running Order for Ring # 2  03/07/2026", or without the ring "Running Order for 03/07/2026".
std::string runningOrderTitle(int ring, const std::string& dateText, bool withRing);

// Landscape, two columns across, each class's heading in its column above its dogs.
ReportDocument agilityTwoColumnDocument(const std::vector<ReportRow>& rows,
                                        const std::string& clubName, const std::string& title,
                                        GateFormat format);
// Landscape, two columns at 12.7 mm and 146.05 mm; a class stays in one column when it fits.
ReportDocument rallyTwoColumnDocument(const std::vector<ReportRow>& rows,
                                      const std::string& clubName, const std::string& title,
                                      bool callNames);
// Portrait, a class kept together on a page. The agility sheet prints the jump text, the rally
// one the height division and an empty SCORE column.
ReportDocument agilityFullPageDocument(const std::vector<ReportRow>& rows,
                                       const std::string& clubName, const std::string& title,
                                       FullPageOptions options);
ReportDocument rallyFullPageDocument(const std::vector<ReportRow>& rows,
                                     const std::string& clubName, const std::string& title,
                                     FullPageOptions options);
// Portrait, grouped by trial, with the "Created from Vardel" footer.
ReportDocument familyObedienceDocument(const std::vector<ReportRow>& rows,
                                       const std::string& clubName, const std::string& title,
                                       GateFormat format);

}  // namespace vardel
