/*
 * Tests WindowPlacement::apply and capture on plain widgets. A top of -1 centres the window on its
 * screen's available area, and a window sized by its layout is centred at the size it has when
 * shown. Saved values come back unchanged, a place off the screen is pulled back until the frame
 * fits, and a size larger than the screen is shrunk. Expected positions are worked out from the
 * available geometry of whichever screen the test runs on.
 */
#include "WindowPlacement.h"

#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace vardel {
namespace {

QRect availableArea(const QWidget& window)
{
    return window.screen()->availableGeometry();
}

// A dialog-like window whose size comes from its layout only when it is shown, and whose
// default size before that (100 x 30 for a window with a parent) is far from it.
struct LayoutSizedWindow {
    QWidget parent;
    // A child of `parent` with the Qt::Dialog flag, so it is a separate window that `parent` owns
    // and deletes.
    QWidget* window = new QWidget(&parent, Qt::Dialog);

    explicit LayoutSizedWindow(QSize content)
    {
        auto* label = new QLabel(QStringLiteral("content"), window);
        label->setFixedSize(content);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(label);
        // With the fixed-size constraint and no margins, the window takes the label's size when it
        // is laid out.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
};

TEST(WindowPlacement, TopOfMinusOneCentresTheWindowOnTheScreen)
{
    QWidget window;
    window.resize(300, 200);
    WindowPlacement::apply(window, WindowRect{-1, -1, -1, -1});
    const QRect screen = availableArea(window);
    EXPECT_EQ(window.size(), QSize(300, 200));
    // If the area starts at x 0 and is 1024 wide, the window lands at (1024 - 300) / 2 = 362.
    EXPECT_EQ(window.x(), screen.x() + (screen.width() - 300) / 2);
    EXPECT_EQ(window.y(), screen.y() + (screen.height() - 200) / 2);
}

TEST(WindowPlacement, CentringUsesTheSizeTheLayoutGivesWhenShown)
{
    LayoutSizedWindow sized(QSize(320, 180));
    QWidget& window = *sized.window;
    WindowPlacement::apply(window, WindowRect{-1, -1, -1, -1});  // from the constructor
    window.show();
    const QRect screen = availableArea(window);
    const QSize frame = window.frameGeometry().size();  // the size plus title bar and borders
    EXPECT_EQ(window.size(), QSize(320, 180));
    // Centring is done by the frame, not the client size, so the title bar and borders count.
    EXPECT_EQ(window.x(), screen.x() + (screen.width() - frame.width()) / 2);
    EXPECT_EQ(window.y(), screen.y() + (screen.height() - frame.height()) / 2);
    // Hidden and shown again, it stays where the user left it.
    window.move(10, 20);
    window.hide();
    window.show();
    EXPECT_EQ(window.pos(), QPoint(10, 20));
}

TEST(WindowPlacement, SavedValuesAreAppliedAndCapturedBack)
{
    QWidget window;
    const WindowRect saved{40, 25, 310, 420};
    WindowPlacement::apply(window, saved);
    window.show();
    EXPECT_EQ(window.pos(), QPoint(25, 40));
    EXPECT_EQ(window.size(), QSize(420, 310));
    // capture gives back the same top, left, height and width that apply was given.
    EXPECT_EQ(WindowPlacement::capture(window), saved);
}

struct OffScreenCase {
    const char* what;
    WindowRect saved;
};

TEST(WindowPlacement, APlaceOffTheScreenIsPulledBackIn)
{
    QWidget probe;
    const QRect screen = availableArea(probe);
    // There are three saved places: beyond the bottom right, far beyond the top left, and
    // straddling the right edge. Each keeps its saved 300 x 200 size.
    for (const OffScreenCase& c :
         {OffScreenCase{"right and below", {screen.bottom() + 500, screen.right() + 900, 200, 300}},
          {"left and above", {-4000, -2500, 200, 300}},
          {"half over the right edge", {50, screen.right() - 100, 200, 300}}}) {
        SCOPED_TRACE(c.what);
        QWidget window;
        WindowPlacement::apply(window, c.saved);
        window.show();
        EXPECT_EQ(window.size(), QSize(300, 200));
        EXPECT_TRUE(screen.contains(window.frameGeometry())) << window.x() << "," << window.y();
        // Pulled in only as far as needed: it touches the edge it went over.
        if (c.saved.left > screen.left())
            EXPECT_EQ(window.frameGeometry().right(), screen.right());
        else
            EXPECT_EQ(window.x(), screen.left());
    }
}

TEST(WindowPlacement, ASizeLargerThanTheScreenIsShrunkToIt)
{
    QWidget probe;
    const QRect screen = availableArea(probe);
    // The first place is far larger than the screen at a fixed spot. The second is centred at 5000
    // x 5000. Both must end up shrunk and inside the screen.
    for (const WindowRect saved : {WindowRect{10, 10, screen.height() + 400, screen.width() + 600},
                                   WindowRect{-1, -1, 5000, 5000}}) {
        QWidget window;
        WindowPlacement::apply(window, saved);
        window.show();
        EXPECT_LE(window.width(), screen.width());
        EXPECT_LE(window.height(), screen.height());
        EXPECT_TRUE(screen.contains(window.frameGeometry()))
            << window.x() << "," << window.y() << " " << window.width() << "x" << window.height();
    }
}

}  // namespace
}  // namespace vardel
