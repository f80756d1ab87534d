#pragma once

#include "ReportChoices.h"
#include "WeightPullHighs.h"

#include <QDialog>

#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QTabBar;

namespace vardel {

class DataSource;
class DbGrid;
class DbNavigator;
class Tdmod;

// "Weight Pull HIGHS in Trial ": the results of the chosen day read only, by most weight pulled
// or by weight pulled per pound of body weight, best first; only dogs that pulled a weight are
// listed (by weight per body weight only those with a body weight), so the first row is the
// high. The secretary copies the highs from here onto the club's weight pull report.
class TWeightPullHighsForm : public QDialog {
    Q_OBJECT

public:
    explicit TWeightPullHighsForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TWeightPullHighsForm() override;

    // Handlers.
    void DayChosen(int index);
    void OrderChosen(int index);

    // Controls and state, for the tests.
    int day() const { return day_; }
    const std::string& dateText() const { return dateText_; }
    HighOrder order() const { return order_; }
    QTabBar* dayTabs() const { return dayTabs_; }
    QTabBar* orderTabs() const { return orderTabs_; }
    DbGrid* grid() const { return grid_; }
    DbNavigator* navigator() const { return navigator_; }
    QAction* action(const char* objectName) const;
    QString statusText(int panel) const;
    // The shown value of a field of the current row by its caption ("Owner's Name", "Most Wt
    // Pulled").
    QString fieldText(const QString& caption) const;

protected:
    void done(int result) override;

private:
    void buildControls();
    void showRows();
    void refreshRecord();
    void lift();

    Tdmod& dmod_;
    std::vector<DayTab> days_;
    int day_ = 1;
    std::string dateText_;
    HighOrder order_ = HighOrder::MostPulled;
    QTabBar* dayTabs_ = nullptr;
    QTabBar* orderTabs_ = nullptr;
    DataSource* source_ = nullptr;
    DbGrid* grid_ = nullptr;
    DbNavigator* navigator_ = nullptr;
    std::vector<std::pair<std::string, QLineEdit*>> fields_;  // field name (empty: owner), box
    QLineEdit* value_ = nullptr;
    QLabel* valueCaption_ = nullptr;
    QLabel* positionPanel_ = nullptr;
    QLabel* orderPanel_ = nullptr;
    std::vector<QAction*> orderActions_;
    int scrollObserver_ = 0;
};

}  // namespace vardel
