#pragma once

#include "ModalRunning.h"
#include "ReportChoices.h"
#include "WeightPullClasses.h"

#include <QDialog>

#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

namespace vardel {

class DataSource;
class DbNavigator;
class Tdmod;
class TypedGrid;

// "Input Weight Pull Results": a class of the chosen day (class section and weight class) is
// loaded into the results table and typed a dog at a time: the most weight pulled or a status
// letter and the time, posted through the pull rule; then placed, printed, and its ribbon labels.
//
// A day where some puller has no body weight yet takes no results. While a class is loaded the
// results table is filtered to it and every posting runs the pull rule; choosing another day or
// class, or closing, lifts both. Tests call the handlers and read the controls.
class TWeightPullResultsForm : public QDialog, public ModalRunning {
    Q_OBJECT

public:
    explicit TWeightPullResultsForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TWeightPullResultsForm() override;

    // Handlers.
    void DayChosen(int index);
    void ClassChange(int index);
    void LoadEntriesClick();
    // The Index menu's orders: last name, call name, QRB #, placings.
    void OrderClick(int order);
    void FindClick();
    void PrintResultsClick();
    void CalculatePlacingsClick();
    void DeleteHighlightedClick();
    void RibbonLabelsClick();
    // Posts the row being typed (an open cell editor first). Every action calls it first.
    void settleRow();

    // Controls and state, for the tests.
    int day() const { return day_; }
    bool classLoaded() const { return loaded_; }
    QTabBar* dayTabs() const { return dayTabs_; }
    QComboBox* classBox() const { return classBox_; }
    TypedGrid* grid() const { return grid_; }
    DbNavigator* navigator() const { return navigator_; }
    QMenu* tasksMenu() const { return tasksMenu_; }
    QString statusText() const;
    QStringList helpLines() const;
    QPushButton* button(const char* objectName) const;
    QAction* action(const char* objectName) const;

protected:
    void done(int result) override;

private:
    void buildControls();
    void buildMenus();
    void setHelp(const std::vector<const char*>& lines);
    void unloadClass();
    void updateControls();
    void attachRule();
    void detachRule();
    bool checkTyped(const std::string& field, const QString& text);
    void onFieldLeft(const std::string& field);
    void onFieldEntered(const std::string& field, uint32_t recNo);
    void reloadRows();
    std::string classText() const;
    // Opens the weight pull ribbon label window on the loaded class.
    void openRibbonLabels();

    Tdmod& dmod_;
    std::vector<DayTab> days_;
    DayClasses classes_[2];
    int day_ = 1;
    bool loaded_ = false;
    bool ruleAttached_ = false;
    bool checking_ = false;
    bool hiddenDeletedBefore_ = false;
    int order_ = 0;
    QTabBar* dayTabs_ = nullptr;
    QComboBox* classBox_ = nullptr;
    QPlainTextEdit* help_ = nullptr;
    DataSource* source_ = nullptr;
    TypedGrid* grid_ = nullptr;
    DbNavigator* navigator_ = nullptr;
    QLabel* orderPanel_ = nullptr;
    QMenu* tasksMenu_ = nullptr;
    std::vector<QWidget*> classControls_;  // enabled only while a class is loaded
    std::vector<QAction*> classActions_;
    std::vector<QAction*> orderActions_;
};

}  // namespace vardel
