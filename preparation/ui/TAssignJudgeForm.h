#pragma once

#include "JudgeAssignments.h"

#include <QDialog>

#include <string>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabBar;
class QWidget;

namespace vardel {

class Tdmod;

// "Judge Assigments ": which judge takes which classes of each day and trial of the open show.
// The candidate classes are made again each time the window becomes active, and the first day
// and trial are shown then.
class TAssignJudgeForm : public QDialog {
    Q_OBJECT

public:
    // REQUIRES: a show is open (dmod.currentShowNumber).
    explicit TAssignJudgeForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TAssignJudgeForm() override;

    void FormActivate();
    void FormDeactivate();
    void AddJudgeClick();
    void ReplaceJudgeClick();
    void AddClassesClick();
    void DeleteJudgeClick();
    // The drop-down of judges: a name was chosen, "Okay", "Cancel".
    void JudgeChosen();
    void OkayClick();
    void CancelJudgeClick();
    // The class check list: "Select All Classes", "Save", "Cancel".
    void SelectAllClick();
    void SaveClick();
    void CancelClassesClick();
    void DayTabChanged(int index);
    void TrialTabChanged(int index);

    // For the window's tests.
    QTabBar* dayTabs() const { return dayTabs_; }
    QTabBar* trialTabs() const { return trialTabs_; }
    QListWidget* judgeList() const { return judges_; }
    QListWidget* classList() const { return classes_; }
    QListWidget* checkList() const { return checks_; }
    QComboBox* judgeChoice() const { return choice_; }
    QGroupBox* classBox() const { return classBox_; }
    QLabel* dateLabel() const { return date_; }
    QPushButton* button(const char* objectName) const;
    char day() const { return day_; }
    char trial() const { return trial_; }

protected:
    bool event(QEvent* event) override;

private:
    QWidget* buildButtons();
    QWidget* buildJudgeColumn();
    QWidget* buildClassBox();
    void buildTabs();
    void showDayTrial(int dayIndex, int trialIndex);
    void fillJudges(const std::string& highlighted);
    void showClasses();
    void showCheckList(bool shown);
    void showChoice(bool replacing);
    void hideChoice();
    void updateButtons();
    std::string highlightedJudge() const;
    void tell(const Notes& notes);

    Tdmod& dmod_;
    int show_;
    std::vector<AssignmentDay> days_;
    char day_ = 0;
    char trial_ = 0;
    bool replacing_ = false;
    bool checksClicked_ = false;
    bool filling_ = false;
    bool deactivated_ = false;

    QTabBar* dayTabs_ = nullptr;
    QTabBar* trialTabs_ = nullptr;
    QLabel* date_ = nullptr;
    QListWidget* judges_ = nullptr;
    QGroupBox* classBox_ = nullptr;
    QListWidget* classes_ = nullptr;
    QListWidget* checks_ = nullptr;
    QWidget* choicePanel_ = nullptr;
    QComboBox* choice_ = nullptr;
    QPushButton* okay_ = nullptr;
    QPushButton* cancelChoice_ = nullptr;
    std::vector<QAction*> taskActions_;
};

}  // namespace vardel
