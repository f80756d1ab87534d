#pragma once

#include "ClassCodes.h"
#include "Notes.h"
#include "ReportChoices.h"
#include "ReportDocument.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabBar;
class QVBoxLayout;

namespace vardel {

class CheckedList;
class Tdmod;

// What a report window lets the secretary choose before printing.
enum class ReportChoice {
    dayTrialClasses,  // the section's days, their trials and the classes of the running order
    day,              // a tab per show day, each with its date; nothing else
    daySecond,        // the section's days and their second tabs (the gate sheets' rings)
    none              // no tabs: the report covers the whole show
};

struct ReportSetup {
    std::string className;  // object name, and the settings section of the window's place
    std::string caption;
    Section section = Section::Agility;
    std::string printCaption = "Preview && Print";
    std::vector<std::string> labels;  // the instructions above the tabs, top to bottom
    std::string busyNotice;           // shown while the work table fills; empty: none
    ReportChoice choice = ReportChoice::dayTrialClasses;
    bool shortWeekdays = false;  // day tabs read "Day 1 - Sat  03/07/2026"
    int width = 760;             // the first size, before the window has a place of its own
    int height = 540;
};

// What the secretary chose when the print button was pressed.
struct ReportSelection {
    int day = 1;
    int trial = 1;                       // the number of the chosen second tab
    std::string dateText;                // the chosen day's date, "MM/DD/YYYY"
    std::vector<std::string> classKeys;  // the checked classes, top to bottom
};

// The report window every report that prints by day, trial and class is made of: day tabs,
// trial tabs, the class check list with its hidden class keys, "Select All" / "Select Opposite"
// with the counter, the print button, and the window's place.
//
// How a report window specialises it:
//   1. derive, and hand a ReportSetup to the base constructor; add option groups to
//      optionsLayout() in the derived constructor;
//   2. override buildReport(): it fills the work table for the selection and lays the report out
//      (the base runs it under the hourglass, then shows the notes and the preview, then
//      afterPreview()); a document without pages and without a notice is not previewed;
//   3. override closeTables() for the tables the window leaves open until it closes;
//   4. a window that chooses rings instead of trials overrides secondTabs() and classesOf().
//   5. a window that chooses less than classes sets ReportSetup::choice: the controls it does
//      not need are hidden, the print step asks for no checked class, and dayChosen() tells
//      the window which day was chosen; it puts its own controls in choiceLayout().
// Tests call the handlers directly and read the controls through the accessors.
class TReportForm : public QDialog {
    Q_OBJECT

public:
    TReportForm(Tdmod& dmod, ReportSetup setup, QWidget* parent = nullptr);
    ~TReportForm() override;

    // Handlers.
    void DayTabChange(int index);
    void TrialTabChange(int index);
    void SelectAllClick();
    void SelectOppositeClick();
    void ClassListClickCheck(QListWidgetItem* item);
    void PrintClick();

    // Controls and state, for the windows' tests.
    Tdmod& dmod() const { return dmod_; }
    const ReportSetup& setup() const { return setup_; }
    QTabBar* dayTabs() const { return dayTabs_; }
    QTabBar* trialTabs() const { return trialTabs_; }
    QListWidget* classList() const;
    const std::vector<std::string>& classKeys() const { return keys_; }
    QPushButton* button(const char* objectName) const;
    QLabel* selectedLabel() const;
    QLabel* busyNotice() const { return busyNotice_; }
    int selectedCount() const;
    int day() const;
    int trial() const;

protected:
    // One tab of the second row: its caption and the trial (or ring) it chooses.
    struct ChoiceTab {
        std::string text;
        int number = 0;
    };
    // The second row of tabs for a day: "Trial # 1" and "Trial # 2" for the trials that offer
    // the section.
    virtual std::vector<ChoiceTab> secondTabs(int day);
    // The classes listed for the day and the chosen second tab.
    virtual std::vector<ClassChoice> classesOf(int day, int second);
    // The print step, under the hourglass: fills the work table for the selection and lays out
    // the report. The notes are shown before the preview.
    virtual ReportDocument buildReport(const ReportSelection& selection, Notes& notes) = 0;
    // After the preview has closed: the running order back in order RUNKEY on its first row.
    virtual void afterPreview();
    // When the window closes: the tables it kept open.
    virtual void closeTables() {}
    // After a day was chosen (also each time the window opens on day 1); 0 when there is none.
    virtual void dayChosen(int /*day*/) {}
    // After the secretary chose a tab of the second row (not when a new day selects its first).
    virtual void trialChosen(int /*day*/, int /*second*/) {}
    // Before the hourglass: false stops the print step (the window has said why, or asked).
    virtual bool readyToPrint(const ReportSelection& /*selection*/) { return true; }

    // Where the derived window puts its option groups (beside the class list, under the buttons).
    QVBoxLayout* optionsLayout() const { return options_; }
    // The column of the class list (hidden without a class choice), below the tabs.
    QVBoxLayout* choiceLayout() const { return choiceColumn_; }

    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void buildControls();
    QWidget* buildButtons();
    void fillDayTabs();
    void showDay(int index);
    void rebuildClassList();
    ReportSelection selection() const;

    Tdmod& dmod_;
    ReportSetup setup_;
    std::vector<DayTab> days_;
    std::vector<ChoiceTab> seconds_;
    std::vector<std::string> keys_;
    QTabBar* dayTabs_ = nullptr;
    QTabBar* trialTabs_ = nullptr;
    CheckedList* classes_ = nullptr;
    QLabel* busyNotice_ = nullptr;
    QVBoxLayout* options_ = nullptr;
    QVBoxLayout* choiceColumn_ = nullptr;
};

// The end of every report's print step: the notes of its lookups in order, then the preview.
void showNotesAndPreview(const Notes& notes, const ReportDocument& document);

// A label text as it shows on screen: "&&" is one ampersand.
QString labelText(const std::string& text);

}  // namespace vardel
