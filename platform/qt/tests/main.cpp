#include "TableError.h"

#include <QApplication>

#include <gtest/gtest.h>

// fontconfig keeps caches that it frees only when Qt shuts down.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// The controls need a QApplication for the whole run, never a screen; table errors are
// exceptions the tests catch, not the end of the program.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    vardel::ReportingOff quiet;
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
