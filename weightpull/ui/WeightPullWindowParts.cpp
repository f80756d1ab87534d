/*
 * Builds widgets that the weight pull windows share: a day tab bar that does not stretch, a form
 * of three data-bound labels for the current dog, and a navigator limited to four buttons that
 * move the cursor. Each helper gives its widgets the caller's parent and adds them to the caller's
 * layout where one is passed. It returns the widgets so the window can keep and test them.
 */
#include "WeightPullWindowParts.h"

#include "DbLabel.h"
#include "DbNavigator.h"

#include <QFormLayout>
#include <QTabBar>
#include <QVBoxLayout>

#include <utility>

namespace vardel {

QTabBar* addDayTabs(QVBoxLayout& layout, QWidget* parent)
{
    auto* tabs = new QTabBar(parent);
    tabs->setObjectName(QStringLiteral("DayTabs"));
    tabs->setAccessibleName(QStringLiteral("Days"));
    tabs->setExpanding(false);
    layout.addWidget(tabs);
    return tabs;
}

std::vector<QLabel*> addDogHeader(QVBoxLayout& layout, QWidget* parent, DataSource* source)
{
    std::vector<QLabel*> values;
    auto* header = new QFormLayout;
    // Each pair holds the caption shown and the source field bound, and the returned vector
    // follows this order.
    const std::pair<const char*, const char*> fields[] = {
        {"Dog's Registerd Name", "dog"}, {"Breed", "breed"}, {"QRB #", "reg"}};
    for (const auto& [caption, field] : fields) {
        auto* value = new DbLabel(parent);
        value->setObjectName(QString::fromLatin1(field));
        value->setAccessibleName(QString::fromLatin1(caption));
        value->setFrameShape(QFrame::StyledPanel);
        // Bound to the field, the label follows `source` as its current record changes.
        value->bind(source, field);
        header->addRow(QString::fromLatin1(caption), value);
        values.push_back(value);
    }
    layout.addLayout(header);
    return values;
}

DbNavigator* makeNavigator(QWidget* parent, DataSource* source)
{
    auto* navigator = new DbNavigator(parent);
    // Only moving buttons are shown, so the header cannot be edited through this navigator.
    navigator->setVisibleButtons({DbNavigator::Button::First, DbNavigator::Button::Prior,
                                  DbNavigator::Button::Next, DbNavigator::Button::Last});
    navigator->bind(source);
    return navigator;
}

}  // namespace vardel
