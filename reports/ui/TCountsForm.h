#pragma once

#include "DayTrialTabs.h"

#include <QDialog>

#include <string>
#include <vector>

class QPushButton;
class QTabBar;
class QTextEdit;

namespace vardel {

class Tdmod;

// How a counts window shows its text: tabbed columns, or blank-padded columns in a fixed-pitch
// font.
enum class CountsLayout { Tabbed, FixedPitch };

struct CountsWindowSetup {
    std::string className;  // object name, and the settings section of the window's place
    std::string caption;
    std::string textName;  // the accessible name of the counts
    CountsLayout layout = CountsLayout::Tabbed;
    int width = 520;
    int height = 640;
};

// The window of counts per show day and trial: the day and trial tabs, the counts of the chosen
// day and trial (made afresh at each choice), "Copy To Clipboard", which copies them whole, and
// "Close". A specialisation gives the counts and fills the tabs from its constructor.
class TCountsForm : public QDialog {
    Q_OBJECT

public:
    ~TCountsForm() override;

    DayTrialTabs* tabs() const { return tabs_; }
    QTabBar* dayTabs() const { return tabs_->dayTabs(); }
    QTabBar* trialTabs() const { return tabs_->trialTabs(); }
    QTextEdit* countsText() const { return Memo1; }
    void CopyButtonClick();
    void CloseButtonClick();

protected:
    TCountsForm(Tdmod& dmod, const CountsWindowSetup& setup, QWidget* parent);

    // The lines of a chosen day and trial.
    virtual std::vector<std::string> countLines(int day, int trial) = 0;
    // Shows the first trial of the first day.
    void fillTabs(std::vector<DayTab> days, DayTrialTabs::TrialsOfDay trialsOf);
    Tdmod& dmod() const { return dmod_; }

private:
    void showCounts(int day, int trial);

    Tdmod& dmod_;
    DayTrialTabs* tabs_ = nullptr;
    QTextEdit* Memo1 = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* CloseButton = nullptr;
};

}  // namespace vardel
