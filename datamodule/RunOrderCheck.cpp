/*
 * Opens the current show's running order, then reports the first problem found: no records at all,
 * or a record whose ring text is "0". It returns nullopt only when every record has a ring other
 * than "0".
 */
#include "RunOrderCheck.h"

#include "FieldScan.h"
#include "Tdmod.h"

namespace vardel {

std::optional<std::string> runOrderProblem(Tdmod& dmod)
{
    dmod.openRunOrder(dmod.currentShowNumber);
    FieldScan ring(dmod.RunOrder, "ring");
    if (ring.recordCount() == 0)
        return "You have not specified the Running Order for the classes.;Please correct under "
               "Tasks/Define Running Order";
    // Record numbers start at 1, so the scan runs from 1 through recordCount inclusive and stops
    // at the first unassigned record.
    for (uint32_t recNo = 1; recNo <= ring.recordCount(); ++recNo) {
        if (ring.text(recNo) == "0")
            return "You have some UnAssigned Classes in the Running Order.;Please correct under "
                   "Tasks/Define Running Order";
    }
    return std::nullopt;
}

}  // namespace vardel
