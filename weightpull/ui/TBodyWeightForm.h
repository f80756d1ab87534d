#pragma once

#include "ModalRunning.h"
#include "ReportChoices.h"
#include "WeightPullReports.h"

#include <QDialog>

#include <functional>

#include <string>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QTabBar;

namespace vardel {

class DataSource;
class DbNavigator;
class TTzDbf;
class Tdmod;
class TypedGrid;

// "Input Body Weight for Weight Pull Entries": the entries pulling on the chosen day, their body
// weight and class section typed into the grid, the division and weight class worked out on
// every posting; the two entry lists and the judge's book labels of the day.
//
// While the window is open the entry table is filtered to the chosen day's pullers and every
// posting of an entry runs the body weight rule; closing the window lifts both. Tests call the
// handlers and read the controls through the accessors.
class TBodyWeightForm : public QDialog, public ModalRunning {
    Q_OBJECT

public:
    explicit TBodyWeightForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TBodyWeightForm() override;

    // Handlers.
    void DayChosen(int index);
    // The Index menu's orders: last name, call name, dog's name, QRB #, input order.
    void OrderClick(int order);
    void FindClick();
    void ListByOwnersClick();
    void ListByWeightClassClick();
    void JudgeLabelsByOwnerClick();
    void JudgeLabelsByWeightClassClick();
    // Posts the row being typed (an open cell editor first). Every action calls it first.
    void settleRow();

    // Controls and state, for the tests.
    int day() const { return day_; }
    QTabBar* dayTabs() const { return dayTabs_; }
    TypedGrid* grid() const { return grid_; }
    DbNavigator* navigator() const { return navigator_; }
    QString statusText(int panel) const;
    QPushButton* button(const char* objectName) const;
    QAction* action(const char* objectName) const;
    QString headerText(const char* field) const;

protected:
    void done(int result) override;

private:
    void buildControls();
    void buildMenus(QWidget& menuHolder);
    void applyRule();
    bool checkTyped(const std::string& field, const QString& text);
    void onFieldLeft(const std::string& field);
    void onRowDone();
    void refreshPosition();
    void printList(WeightPullList list);
    // Builds the day's label table in `order` at its first row for the judge's book labels.
    void prepareJudgeLabels(const char* order);
    // Opens the judge's book label window on the label table as prepared.
    void openJudgeBookLabels();
    void lift();

    Tdmod& dmod_;
    std::vector<DayTab> days_;
    int day_ = 1;
    QTabBar* dayTabs_ = nullptr;
    DataSource* source_ = nullptr;
    TypedGrid* grid_ = nullptr;
    DbNavigator* navigator_ = nullptr;
    QLabel* panels_[3] = {};
    std::vector<QLabel*> header_;
    std::vector<QAction*> orderActions_;
    std::string orderLabel_ = "Input Order";
    std::string findText_;
    int scrollObserver_ = 0;
    std::function<void(TTzDbf&)> previousBeforePost_;
    bool ruleAttached_ = false;
    bool checking_ = false;
};

}  // namespace vardel
