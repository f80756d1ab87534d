#pragma once

#include <QDialog>

class QPushButton;
class QTabBar;
class QTextEdit;

namespace vardel {

class DayTrialTabs;
class Tdmod;

// "Count Entries per Class": a tab per show day and per trial of the chosen day, and the counts
// of that day and trial, which "Copy To Clipboard" copies whole.
class TClassCtsForm : public QDialog {
    Q_OBJECT

public:
    TClassCtsForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TClassCtsForm() override;

    void CopyButtonClick();

    QTabBar* dayTabs() const;
    QTabBar* trialTabs() const;
    QTextEdit* countsText() const { return Memo1; }

private:
    void refreshCounts(int day, int trial);

    Tdmod& dmod_;
    DayTrialTabs* tabs_ = nullptr;
    QTextEdit* Memo1 = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* CloseButton = nullptr;
};

}  // namespace vardel
