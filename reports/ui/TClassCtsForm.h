#pragma once

#include "TCountsForm.h"

namespace vardel {

// "Count Entries per Class": the entries of each class of the chosen day and trial, per section,
// with the totals and the deleted entries left out.
class TClassCtsForm : public TCountsForm {
    Q_OBJECT

public:
    explicit TClassCtsForm(Tdmod& dmod, QWidget* parent = nullptr);

protected:
    std::vector<std::string> countLines(int day, int trial) override;
};

}  // namespace vardel
