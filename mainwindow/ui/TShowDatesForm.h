#pragma once

#include "ShowDatesRules.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStatusBar;

namespace vardel {

class ProgramSettings;
class Tdmod;

// "Show Dates": the row of a show in the show dates table. In new-show mode it begins the row of
// a new show and, on Save, creates the show's folders and entry table; in edit mode it changes
// the rows of existing shows.
class TShowDatesForm : public QDialog {
    Q_OBJECT

public:
    enum class Mode { NewShow, Edit };

    TShowDatesForm(Tdmod& dmod, Mode mode, QWidget* parent = nullptr);
    ~TShowDatesForm() override;

    Mode mode() const { return mode_; }
    bool editing() const { return editing_; }

    void EditButtonClick();
    void SaveButtonClick();
    void CancelButtonClick();
    void FindButtonClick();
    void ChangeShowNumberClick();
    void RemoveAllClick();
    void DaysExit();
    void DateExit();
    void LocationExit();
    void ShowNumberExit();
    void moveTo(int step);  // the navigator: -2 first, -1 prior, 1 next, 2 last

    // Controls, for the window's tests.
    QLineEdit* showNumberEdit() const { return showNumber_; }
    QLineEdit* daysEdit() const { return days_; }
    QLineEdit* dateEdit() const { return date_; }
    QLineEdit* locationEdit() const { return location_; }
    QCheckBox* offeredBox(int day, int trial, int section) const
    {
        return offered_[day][trial][section];
    }
    QButtonGroup* weightPullType(int day) const { return wpType_[day]; }
    QButtonGroup* weightPullFormat(int day) const { return wpFormat_[day]; }
    QGroupBox* dayBox(int day) const { return dayBoxes_[day]; }
    QPushButton* button(const char* objectName) const;
    QString statusText(int panel) const;

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildToolPanel();
    QWidget* buildFields();
    QGroupBox* buildDayBox(int day);
    void beginNewShow();
    void display();
    void showDayBoxes();
    void setEditing(bool editing);
    ShowDatesRow rowFromControls() const;
    void problem(const ShowDatesProblem& problem);
    QWidget* fieldWidget(ShowDatesField field) const;
    char message(const std::string& caption, char kind, const std::string& text,
                 const std::string& buttons = {});

    Tdmod& dmod_;
    Mode mode_;
    std::unique_ptr<ProgramSettings> settings_;
    bool editing_ = false;
    bool returningFocus_ = false;  // a field's message puts the focus back: no other exit runs
    QLineEdit* showNumber_ = nullptr;
    QLineEdit* days_ = nullptr;
    QLineEdit* date_ = nullptr;
    QLineEdit* location_ = nullptr;
    QLabel* classesLabel_ = nullptr;
    QGroupBox* dayBoxes_[2] = {};
    QCheckBox* offered_[2][2][7] = {};
    QButtonGroup* wpType_[2] = {};
    QButtonGroup* wpFormat_[2] = {};
    QWidget* navigator_ = nullptr;
    QStatusBar* status_ = nullptr;
    QLabel* panels_[3] = {};
};

}  // namespace vardel
