/*
 * Scans the entries once and passes the same scan to both checks, so the class problems come
 * before the entry problems.
 */
#include "ShowReadiness.h"

#include "ClassReadiness.h"
#include "EntryReadiness.h"
#include "Tdmod.h"

namespace vardel {

std::vector<ReadinessProblem> showReadinessProblems(Tdmod& dmod)
{
    const EnteredClassScan scan = scanEnteredClasses(dmod.TzDbf1);
    std::vector<ReadinessProblem> problems = classProblems(dmod, scan);
    std::vector<ReadinessProblem> entries = entryProblems(dmod, scan);
    problems.insert(problems.end(), entries.begin(), entries.end());
    return problems;
}

}  // namespace vardel
