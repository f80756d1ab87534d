#pragma once

#include "ReportChoices.h"
#include "WeightPullCheckIn.h"

#include <QDialog>

#include <vector>

class QButtonGroup;
class QPushButton;
class QTabBar;

namespace vardel {

class Tdmod;

// "Check-In Report for Weight Pull Entries": a tab per weight pull day and the pre-entries or
// day-of-show choice; "Preview && Print" fills the check-in table and previews the list.
class TWtPullCheckInForm1 : public QDialog {
    Q_OBJECT

public:
    explicit TWtPullCheckInForm1(Tdmod& dmod, QWidget* parent = nullptr);
    ~TWtPullCheckInForm1() override;

    void DayTabChange(int index);
    void PrintClick();

    QTabBar* dayTabs() const { return dayTabs_; }
    // "Pre-Entries Only" is button 0, "Day Of Show Entries Only" button 1.
    QButtonGroup* entries() const { return entries_; }
    QPushButton* printButton() const { return print_; }

private:
    Tdmod& dmod_;
    std::vector<DayTab> days_;
    QTabBar* dayTabs_ = nullptr;
    QButtonGroup* entries_ = nullptr;
    QPushButton* print_ = nullptr;
};

}  // namespace vardel
