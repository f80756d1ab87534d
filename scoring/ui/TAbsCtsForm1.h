#pragma once

#include "TCountsForm.h"

namespace vardel {

// "Absentee Counts per Trial": the absent dogs of the chosen day and trial per section, counted
// from the open show's results table each time a day or trial tab is chosen.
// REQUIRES: the show's results table is open.
class TAbsCtsForm1 : public TCountsForm {
    Q_OBJECT

public:
    explicit TAbsCtsForm1(Tdmod& dmod, QWidget* parent = nullptr);

protected:
    std::vector<std::string> countLines(int day, int trial) override;
};

}  // namespace vardel
