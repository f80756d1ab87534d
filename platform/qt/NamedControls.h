#pragma once

#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QWidget;

namespace vardel {

// A push button or menu item with its object name, by which the tests and the tools find it.
QPushButton* makeButton(const char* caption, const char* objectName, QWidget* parent);
QAction* menuItem(QMenu& menu, const QString& caption, const char* objectName);

// Checkable items of `menu` of which one is checked at a time, as a window's choice of order or
// filter; choosing the item i calls `chosen(i)`. Returns the items in order.
struct NamedChoice {
    QString caption;
    const char* objectName = nullptr;  // null: the item has no name
    QString statusTip = {};
};
std::vector<QAction*> choiceItems(QMenu& menu, const std::vector<NamedChoice>& choices,
                                  const std::function<void(int)>& chosen);

}  // namespace vardel
