#pragma once

#include "TReportForm.h"

namespace vardel {

// "Obedience Jump Heights": the obedience classes of a day and trial checked off and printed,
// class by class, with each dog's shoulder height, high jump and broad jump for the stewards.
class TJumpHtsForm2 : public TReportForm {
    Q_OBJECT

public:
    explicit TJumpHtsForm2(Tdmod& dmod, QWidget* parent = nullptr);

protected:
    ReportDocument buildReport(const ReportSelection& selection, Notes& notes) override;
    void afterPreview() override;
    void closeTables() override;
};

}  // namespace vardel
