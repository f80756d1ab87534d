#pragma once

#include <QObject>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

namespace vardel {

// A check list with its selection controls: "Select All" (which then reads "De-Select All"),
// "Select Opposite" and the counter "Selected records = n". It makes the controls; the window
// lays them out where it wants them.
class CheckedList : public QObject {
    Q_OBJECT

public:
    CheckedList(QWidget* parent, const QString& listName);

    // New items, none checked; the counter back to 0 and the toggle to "Select All".
    void setItems(const std::vector<std::string>& texts);
    void clear() { setItems({}); }
    // Rows of the checked items, top to bottom.
    std::vector<int> checkedRows() const;
    int count() const { return count_; }

    void SelectAllClick();
    void SelectOppositeClick();
    void ItemChanged(QListWidgetItem* item);

    QListWidget* list() const { return list_; }
    QPushButton* selectAllButton() const { return selectAll_; }
    QPushButton* oppositeButton() const { return opposite_; }
    QLabel* counterLabel() const { return counter_; }

private:
    void setCounter(int count);
    void setAllChecked(bool checked);

    QListWidget* list_;
    QPushButton* selectAll_;
    QPushButton* opposite_;
    QLabel* counter_;
    int count_ = 0;
    bool settingChecks_ = false;
};

}  // namespace vardel
