#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(WindowPlacement, TopOfMinusOneCentresTheWindowOnTheScreen)
{
    QWidget window;
    window.resize(300, 200);
    WindowPlacement::apply(window, WindowRect{-1, -1, -1, -1});
    const QRect screen = window.screen()->geometry();
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(window.x(), screen.x() + (screen.width() - 300) / 2);
    EXPECT_EQ(window.y(), screen.y() + (screen.height() - 200) / 2);
}

TEST(WindowPlacement, SavedValuesAreAppliedAndCapturedBack)
{
    QWidget window;
    const WindowRect saved{40, 25, 310, 420};
    WindowPlacement::apply(window, saved);
    EXPECT_EQ(window.pos(), QPoint(25, 40));
    EXPECT_EQ(window.size(), QSize(420, 310));
    EXPECT_EQ(WindowPlacement::capture(window), saved);
}

}  // namespace
}  // namespace vardel
