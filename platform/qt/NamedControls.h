#pragma once

class QAction;
class QMenu;
class QPushButton;
class QString;
class QWidget;

namespace vardel {

// A push button or menu item with its object name, by which the tests and the tools find it.
QPushButton* makeButton(const char* caption, const char* objectName, QWidget* parent);
QAction* menuItem(QMenu& menu, const QString& caption, const char* objectName);

}  // namespace vardel
