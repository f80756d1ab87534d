#pragma once

#include "ReportChoices.h"

#include <QDialog>

#include <map>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QTabBar;

namespace vardel {

class DataSource;
class DayTrialTabs;
class DbCheckBox;
class DbComboBox;
class DbGrid;
class DbLineEdit;
class Tdmod;
struct JuniorFormHeader;

// "Total Juniors Form": the junior handlers' results of the chosen day and trial, built from the
// entries and the results when the trial is chosen, corrected in a grid and editor, and printed
// on the fill-in form; the blank forms print from here too.
class TTotalJrForm : public QDialog {
    Q_OBJECT

public:
    TTotalJrForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TTotalJrForm() override;

    void EditButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();
    void SaveButtonClick();
    void CancelButtonClick();
    void PrintButtonClick();
    void RecreateButtonClick();
    void BlankClubButtonClick();
    void BlankButtonClick();
    void PackClick();

    QTabBar* dayTabs() const;
    QTabBar* trialTabs() const;
    DbGrid* grid() const { return Grid; }
    QPushButton* button(const std::string& name) const { return buttons_.at(name); }
    DbComboBox* dogPicks() const { return DogCombo; }
    DbComboBox* classPicks() const { return ClassCombo; }
    int day() const;
    int trial() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QPushButton* addButton(const QString& caption, const char* name);
    void loadTrial();
    void showRows();
    void refreshButtons();
    void fillPicks();
    JuniorFormHeader header(bool clubInfo, bool trialTicked) const;
    void leaveEditing();

    Tdmod& dmod_;
    DataSource* source_ = nullptr;
    DayTrialTabs* tabs_ = nullptr;
    DbGrid* Grid = nullptr;
    DbLineEdit* JrNumEdit = nullptr;
    DbLineEdit* JrNameEdit = nullptr;
    DbComboBox* DogCombo = nullptr;
    DbComboBox* ClassCombo = nullptr;
    DbLineEdit* ScoreEdit = nullptr;
    DbLineEdit* PlaceEdit = nullptr;
    DbLineEdit* ArmEdit = nullptr;
    DbCheckBox* HitCheck = nullptr;
    DbCheckBox* HiJrCheck = nullptr;
    std::map<std::string, QPushButton*> buttons_;
    int observer_ = 0;
    int scrollObserver_ = 0;
};

}  // namespace vardel
