#pragma once

#include "TTzDbf.h"

#include <QDialog>

#include <array>
#include <vector>

class QAction;
class QLabel;

namespace vardel {

class DataSource;
class DbGrid;
class DbNavigator;
class Tdmod;

// "Classes Database": the class table edited in a grid, in one of three orders, with deleted
// classes shown or hidden. While open, a class key is upper-cased before it is posted.
class Tclassform : public QDialog {
    Q_OBJECT

public:
    explicit Tclassform(Tdmod& dmod, QWidget* parent = nullptr);
    ~Tclassform() override;

    // Chooses the order of the Index menu item `index` (0 to 2).
    void selectOrder(int index);
    void HideDeletes1Click();
    void Exit1Click();
    void CloseButtonClick();

    // Controls, for the window's tests.
    DbGrid* grid() const { return grid_; }
    DbNavigator* navigator() const { return navigator_; }
    QAction* orderAction(int index) const;
    QAction* hideDeletesAction() const { return HideDeletes1; }
    QString statusText(int panel) const;

protected:
    void done(int result) override;

private:
    QWidget* buildTopBar();
    void buildMenus();
    void showRecord();
    void detachFromTable();

    Tdmod& dmod_;
    DataSource* source_ = nullptr;
    DbNavigator* navigator_ = nullptr;
    DbGrid* grid_ = nullptr;
    std::vector<QAction*> orderActions_;
    QAction* HideDeletes1 = nullptr;
    std::array<QLabel*, 3> panels_{};
    bool attached_ = false;
    TTzDbf::Handler previousBeforePost_;
    bool previousHidden_ = false;
};

}  // namespace vardel
