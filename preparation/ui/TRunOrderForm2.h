#pragma once

#include "RunOrderLists.h"

#include <QDialog>

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace vardel {

class RunOrderList;
class Tdmod;

// "Running Order and Assigned Classes": the classes of each day, dragged from the unassigned
// list into the two rings and ordered there. Opening it creates or refreshes the show's running
// order. Lists: 0 "UnAssigned Classes", 1 "Ring 1", 2 "Ring 2".
class TRunOrderForm2 : public QDialog {
    Q_OBJECT

public:
    // A show without a show dates row is refused with a message; the window then does not
    // open (exec returns Rejected at once).
    TRunOrderForm2(Tdmod& dmod, int showNumber, QWidget* parent = nullptr);
    ~TRunOrderForm2() override;

    int exec() override;
    // False when the show could not be prepared.
    bool ready() const { return ready_; }

    // What a drop does: `rows` of list `from` dropped on list `to` at `dropRow` (-1 below the
    // last item). Within one list only the first row moves.
    void dropItems(int from, const std::vector<int>& rows, int to, int dropRow);
    void MoveAllClick(int ring);
    void ArrowClick(int ring);
    void SaveChangesClick();
    void CancelChangesClick();
    // The day tab `index` was chosen: asks to save the shown day's changes first.
    void DayTabChanged(int index);

    // For the window's tests.
    bool changed() const { return changed_; }
    int day() const { return day_; }
    const DayLists& dayLists() const { return lists_; }
    RunOrderList* list(int index) const { return views_[static_cast<std::size_t>(index)]; }
    QTabBar* dayTabs() const { return tabs_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }
    QLineEdit* showNumberEdit() const { return showNumber_; }

protected:
    void done(int result) override;

private:
    QWidget* buildHeader();
    QWidget* buildLists();
    QWidget* buildRingColumn(int ring);
    void showDay(int day);
    void display();
    void setChanged(bool changed);
    void askToSave();
    void onDropped(int target, RunOrderList* source, int row);

    Tdmod& dmod_;
    int show_;
    DayLists lists_;
    int day_ = 1;
    bool changed_ = false;
    bool ready_ = false;
    QLineEdit* showNumber_ = nullptr;
    QTabBar* tabs_ = nullptr;
    std::array<RunOrderList*, 3> views_{};
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace vardel
