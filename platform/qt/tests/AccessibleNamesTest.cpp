/*
 * Checks unnamedControls, which walks a window's visible controls and lists each one that has no
 * caption, label buddy or accessible name, as its class name and object name in creation order.
 * One test builds controls that lack all three and then hides some of them. The other gives each
 * kind of control one of these and expects an empty list.
 */
#include "AccessibleNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(AccessibleNames, ControlsWithoutLabelOrNameAreListed)
{
    QWidget window;
    auto* bare = new QLineEdit(&window);
    bare->setObjectName(QStringLiteral("bare"));
    auto* icon = new QToolButton(&window);
    icon->setObjectName(QStringLiteral("icon"));
    auto* box = new QCheckBox(&window);
    box->setObjectName(QStringLiteral("box"));
    EXPECT_EQ(unnamedControls(window),
              QStringList({"QLineEdit bare", "QToolButton icon", "QCheckBox box"}));
    // Hidden, on its own or with its panel, a control is not listed.
    icon->hide();
    auto* panel = new QWidget(&window);
    // This edit is unnamed and has no object name; only the hidden panel keeps it off the list.
    new QLineEdit(panel);
    panel->hide();
    EXPECT_EQ(unnamedControls(window), QStringList({"QLineEdit bare", "QCheckBox box"}));
}

TEST(AccessibleNames, CaptionsBuddiesAndSetNamesCount)
{
    QWidget window;
    auto* label = new QLabel(QStringLiteral("&Owner"), &window);
    auto* owner = new QLineEdit(&window);
    label->setBuddy(owner);
    new QCheckBox(QStringLiteral("Veteran"), &window);
    auto* picks = new QComboBox(&window);
    picks->setEditable(true);  // its inner line edit is part of the combo box
    auto* picksLabel = new QLabel(QStringLiteral("Breed"), &window);
    picksLabel->setBuddy(picks);
    auto* icon = new QToolButton(&window);
    icon->setAccessibleName(QStringLiteral("Next"));
    // On failure the joined list shows which controls still lack a name.
    EXPECT_TRUE(unnamedControls(window).isEmpty())
        << unnamedControls(window).join(", ").toStdString();
}

}  // namespace
}  // namespace vardel
