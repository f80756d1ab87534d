#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace vardel {

class DayTrialTabs;
class Tdmod;

// "Absentee Counts per Trial": the absent dogs of the chosen day and trial per section, counted
// from the open show's results table each time a day or trial tab is chosen.
// REQUIRES: the show's results table is open.
class TAbsCtsForm1 : public QDialog {
    Q_OBJECT

public:
    explicit TAbsCtsForm1(Tdmod& dmod, QWidget* parent = nullptr);

    DayTrialTabs* tabs() const { return tabs_; }
    QTextEdit* countsText() const { return Memo1; }

    void CopyButtonClick();
    void CloseButtonClick();

private:
    void showCounts(int day, int trial);

    Tdmod& dmod_;
    DayTrialTabs* tabs_ = nullptr;
    QTextEdit* Memo1 = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* CloseButton = nullptr;
};

}  // namespace vardel
