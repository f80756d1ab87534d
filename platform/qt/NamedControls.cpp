/*
 * Builds push buttons and menu actions that carry object names, and groups checkable menu items so
 * that choosing one reports its index.
 */
#include "NamedControls.h"

#include <QAction>
#include <QActionGroup>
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

std::vector<QAction*> choiceItems(QMenu& menu, const std::vector<NamedChoice>& choices,
                                  const std::function<void(int)>& chosen)
{
    // The group is parented to the menu, so both are destroyed together. A QActionGroup is
    // exclusive by default, which keeps only one item checked.
    auto* group = new QActionGroup(&menu);
    std::vector<QAction*> items;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        QAction* item = menuItem(menu, choices[i].caption, choices[i].objectName);
        item->setCheckable(true);
        item->setStatusTip(choices[i].statusTip);
        group->addAction(item);
        // The index is captured by value for each item, and the menu as context cuts the
        // connection when the menu goes.
        QObject::connect(item, &QAction::triggered, &menu,
                         [chosen, i] { chosen(static_cast<int>(i)); });
        items.push_back(item);
    }
    return items;
}

}  // namespace vardel
