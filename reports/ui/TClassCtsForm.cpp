#include "TClassCtsForm.h"

#include "ClassCounts.h"
#include "Tdmod.h"

namespace vardel {

namespace {

// Every trial of every day counts, whatever it offers.
bool anyTrial(TTzDbf&, int, int)
{
    return true;
}

}  // namespace

TClassCtsForm::TClassCtsForm(Tdmod& dmod, QWidget* parent)
    : TCountsForm(dmod, {"TClassCtsForm", "Count Entries per Class", "Entries per class"}, parent)
{
    fillTabs(showDayTabs(dmod, anyTrial, ""), [](int) { return std::vector<int>{1, 2}; });
}

std::vector<std::string> TClassCtsForm::countLines(int day, int trial)
{
    std::vector<std::string> lines = classCountLines(dmod(), dmod().currentShowNumber, day, trial);
    lines.emplace_back();  // the counts end with a line break, the last line included
    return lines;
}

}  // namespace vardel
