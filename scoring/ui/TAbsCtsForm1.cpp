/*
 * Fills the absentee counts window. The constructor builds day tabs with each day's trials.
 * countLines, asked for the chosen day and trial, counts absentees in the results table and
 * formats them per offered section.
 */
#include "TAbsCtsForm1.h"

#include "AbsenteeCounts.h"
#include "Tdmod.h"

namespace vardel {

TAbsCtsForm1::TAbsCtsForm1(Tdmod& dmod, QWidget* parent)
    : TCountsForm(dmod,
                  // The counts line up in a fixed-pitch font, as their labels are padded.
                  {"TAbsCtsForm1", "Absentee Counts per Trial", "Absentee counts",
                   CountsLayout::FixedPitch, 460, 340},
                  parent)
{
    fillTabs(absenteeDayTabs(dmod), [this](int day) { return absenteeTrials(this->dmod(), day); });
}

std::vector<std::string> TAbsCtsForm1::countLines(int day, int trial)
{
    // Day 2 and trial 1 are passed as the characters '2' and '1'.
    const AbsenteeCounts counts = countAbsentees(dmod().Results, static_cast<char>('0' + day),
                                                 static_cast<char>('0' + trial));
    return absenteeLines(counts, offeredSections(dmod()));
}

}  // namespace vardel
