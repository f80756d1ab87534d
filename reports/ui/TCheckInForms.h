#pragma once

#include "CheckInLists.h"
#include "TReportForm.h"

class QCheckBox;
class QPlainTextEdit;

namespace vardel {

// "Check-In List by Day": a tab per show day and the two trial boxes, printing the day's list by
// owner from the check-in table.
class TCheckInByDayForm : public TReportForm {
    Q_OBJECT

public:
    explicit TCheckInByDayForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TCheckInByDayForm() override;

    QCheckBox* trial1Box() const { return trial1_; }
    QCheckBox* trial2Box() const { return trial2_; }
    QPlainTextEdit* sample() const { return sample_; }

protected:
    ReportDocument buildReport(const ReportSelection& selection, Notes& notes) override;
    // Both boxes off, then each on when its trial of the day offers a class.
    void dayChosen(int day) override;

private:
    QCheckBox* trial1_ = nullptr;
    QCheckBox* trial2_ = nullptr;
    QPlainTextEdit* sample_ = nullptr;
};

// "Multi-Day Check-In List by Class" and "Multi-Day Check-In List by Owner": nothing to choose,
// the whole show from the mini catalog.
class TMultiDayCheckInForm : public TReportForm {
    Q_OBJECT

public:
    TMultiDayCheckInForm(Tdmod& dmod, MultiDayList list, QWidget* parent = nullptr);
    ~TMultiDayCheckInForm() override;

    MultiDayList list() const { return list_; }
    QPlainTextEdit* sample() const { return sample_; }

protected:
    ReportDocument buildReport(const ReportSelection& selection, Notes& notes) override;

private:
    MultiDayList list_;
    QPlainTextEdit* sample_ = nullptr;
};

}  // namespace vardel
