#pragma once

#include "ClassCodes.h"
#include "HighInTrial.h"
#include "ModalRunning.h"
#include "TableColumn.h"

#include <QDialog>

#include <map>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QWidget;

namespace vardel {

class DataSource;
class DayTrialTabs;
class DbGrid;
class DbLineEdit;
class DbNavigator;
class Tdmod;

// What a section's High In Trial window is made of.
struct HitWindowSetup {
    Section section = Section::Agility;
    std::string className;  // object name and settings section of the window's place
    std::string caption;
    std::vector<TableColumn> columns;
    std::string transferItem;       // the Tasks item that keeps the current row
    std::string noEntriesText;      // the label of a trial without rows
    bool summarySheetItem = false;  // Reports "Judge's Summary Sheet"
};

// The High In Trial window of one section: day and trial tabs, the catalog of the chosen trial in
// the section's orders, a record panel, navigator and grid over it, the two labels of the scoring
// check, the report by current index and the transfer into the winners table. Tests call the
// handlers and read the controls through the accessors.
class THighInTrialForm : public QDialog, public ModalRunning {
    Q_OBJECT

public:
    THighInTrialForm(Tdmod& dmod, HitWindowSetup setup, QWidget* parent = nullptr);
    ~THighInTrialForm() override;

    // Handlers.
    void trialChosen(int day, int trial);
    void selectOrder(int index);
    void ReportbyCurrentIndex1Click();
    void JudgesSummarySheet1Click();
    void HideDeletes1Click();
    void TransferClick();
    void CloseButtonClick();

    // Controls and state.
    Section section() const { return setup_.section; }
    DayTrialTabs* tabs() const { return tabs_; }
    DbGrid* grid() const { return grid_; }
    DbNavigator* navigator() const { return navigator_; }
    QLabel* label1() const { return label1_; }
    QLabel* label2() const { return label2_; }
    QWidget* recordPanel() const { return recordPanel_; }
    QLineEdit* ownerName() const { return ownerName_; }
    // The record panel's editor of a catalog field, or null.
    DbLineEdit* editor(const std::string& field) const;
    QString statusText(int panel) const;
    QAction* orderAction(int index) const;
    int currentOrder() const { return currentOrder_; }
    QAction* hideDeletesAction() const { return HideDeletes1; }
    QAction* transferAction() const { return Transfer1; }
    QAction* reportAction() const { return ReportbyCurrentIndex1; }
    QAction* summarySheetAction() const { return JudgesSummarySheet1; }

protected:
    void done(int result) override;

private:
    void buildMenus();
    QWidget* buildRecordPanel();
    void buildStatusBar(QWidget* bar);
    void showTrial(bool hasRows);
    void onRecordChanged();

    Tdmod& dmod_;
    HitWindowSetup setup_;
    QMenuBar* menuBar_ = nullptr;
    std::vector<HitOrder> orders_;
    DataSource* source_ = nullptr;
    DayTrialTabs* tabs_ = nullptr;
    QWidget* recordPanel_ = nullptr;
    DbGrid* grid_ = nullptr;
    DbNavigator* navigator_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* ownerName_ = nullptr;
    QLabel* positionPanel_ = nullptr;
    QLabel* orderPanel_ = nullptr;
    std::map<std::string, DbLineEdit*> editors_;
    std::vector<QAction*> orderActions_;
    QAction* HideDeletes1 = nullptr;
    QAction* Transfer1 = nullptr;
    QAction* ReportbyCurrentIndex1 = nullptr;
    QAction* JudgesSummarySheet1 = nullptr;
    int currentOrder_ = 0;
    bool hideDeleted_ = false;
    bool columnsSized_ = false;
    int day_ = 0;
    int trial_ = 0;
};

}  // namespace vardel
