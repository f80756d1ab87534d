#include "QtTestMain.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// fontconfig keeps caches that it frees only when Qt shuts down; a test that ends the process
// with std::exit, as the fatal-error handler does, must not fail on them.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// Qt tests need a QApplication for the whole run; they never need a screen. A test executable
// may ask for an offscreen screen of a given size: the room its windows must fit in.
int main(int argc, char* argv[])
{
    QTemporaryDir configDir;
    const vardel::testing::TestScreen screen = vardel::testing::testScreen();
    if (screen.width > 0 && screen.height > 0)
        vardel::testing::useOffscreenScreen(configDir, screen.width, screen.height);
    else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Qt runs threads of its own, so a death test must start a fresh process, not just fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
