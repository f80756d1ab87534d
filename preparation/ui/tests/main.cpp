#include "WindowChecks.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Window tests need a QApplication for the whole run; they never need a screen. The offscreen
// screen is given the width of a 1280x1024 screen and the height of a 1366x768 one, the least
// room the windows must fit in.
int main(int argc, char* argv[])
{
    QTemporaryDir configDir;
    vardel::testing::useOffscreenScreen(configDir, 1280, 768);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
