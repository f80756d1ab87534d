#pragma once

#include "ReportChoices.h"

#include <QDialog>

#include <vector>

class QPushButton;
class QTabBar;
class QTextEdit;

namespace vardel {

class Tdmod;

// "Count Entries per Class": a tab per show day and per trial of the chosen day, and the counts
// of that day and trial, which "Copy To Clipboard" copies whole.
class TClassCtsForm : public QDialog {
    Q_OBJECT

public:
    TClassCtsForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TClassCtsForm() override;

    void DayTabChange(int index);
    void TrialTabChange(int index);
    void CopyButtonClick();

    QTabBar* dayTabs() const { return DayTabs; }
    QTabBar* trialTabs() const { return TrialTabs; }
    QTextEdit* countsText() const { return Memo1; }

private:
    void refillTrials();
    void refreshCounts();

    Tdmod& dmod_;
    std::vector<DayTab> days_;
    std::vector<int> trials_;
    QTabBar* DayTabs = nullptr;
    QTabBar* TrialTabs = nullptr;
    QTextEdit* Memo1 = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* CloseButton = nullptr;
};

}  // namespace vardel
