/*
 * Two small builders that each add one control to the given layout, give it the given parent and
 * hand it back for the caller to read or keep.
 */
#include "OptionControls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vardel {

QLabel* addText(QVBoxLayout* layout, QWidget* parent, const char* text, bool bold)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setWordWrap(true);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    layout->addWidget(label);
    return label;
}

QButtonGroup* addChoice(QLayout* layout, QWidget* parent, const char* title,
                        std::initializer_list<const char*> items)
{
    auto* box = new QGroupBox(QString::fromLatin1(title), parent);
    auto* column = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    int id = 0;
    for (const char* item : items) {
        auto* button = new QRadioButton(QString::fromLatin1(item), box);
        // Ids follow the order of items: the first is 0, the second 1, and so on.
        group->addButton(button, id++);
        column->addWidget(button);
    }
    // The items must not be empty, since button 0 is checked without a test.
    group->button(0)->setChecked(true);
    layout->addWidget(box);
    return group;
}

}  // namespace vardel
