#pragma once

#include "TReportForm.h"

namespace vardel {

// "Agility Judge's Summary": a tab per show day and per trial; the summary table is made again
// from the results each time the window opens, and "View Report" prints the chosen trial's form
// (a blank form, when asked, for a trial without scores).
class TAgilitySummaryForm : public TReportForm {
    Q_OBJECT

public:
    explicit TAgilitySummaryForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TAgilitySummaryForm() override;

protected:
    ReportDocument buildReport(const ReportSelection& selection, Notes& notes) override;
    bool readyToPrint(const ReportSelection& selection) override;
    void trialChosen(int day, int trial) override;
    void closeTables() override;
    void showEvent(QShowEvent* event) override;

private:
    bool blankForm_ = false;
};

}  // namespace vardel
