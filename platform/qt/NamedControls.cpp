#include "NamedControls.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace vardel {

QPushButton* makeButton(const char* caption, const char* objectName, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(objectName));
    return button;
}

QAction* menuItem(QMenu& menu, const QString& caption, const char* objectName)
{
    QAction* action = menu.addAction(caption);
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

}  // namespace vardel
