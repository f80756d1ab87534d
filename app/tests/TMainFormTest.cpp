#include "TMainForm.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace vardel {
namespace {

// The action a user reaches through the menu bar by these two texts, or nullptr.
QAction* menuAction(QMainWindow& window, const QString& menuText, const QString& itemText)
{
    for (QAction* top : window.menuBar()->actions()) {
        if (top->text() != menuText || top->menu() == nullptr)
            continue;
        for (QAction* item : top->menu()->actions()) {
            if (item->text() == itemText)
                return item;
        }
    }
    return nullptr;
}

TEST(TMainFormTest, CaptionIsProgramTitle)
{
    TMainForm form;
    EXPECT_EQ(form.windowTitle().toStdString(), "Vardel 5.0");
}

TEST(TMainFormTest, FileExitClosesWindowAndEndsEventLoop)
{
    TMainForm form;
    form.show();
    QAction* exitAction = menuAction(form, QStringLiteral("&File"), QStringLiteral("E&xit"));
    ASSERT_NE(exitAction, nullptr);

    QTimer::singleShot(0, exitAction, &QAction::trigger);
    // Ends the loop with another code should the window stay open.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(1); });
    watchdog.start(5000);

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace vardel
