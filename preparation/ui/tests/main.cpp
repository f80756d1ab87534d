#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

// Window tests need a QApplication for the whole run; they never need a screen. The offscreen
// screen is given the width of a 1280x1024 screen and the height of a 1366x768 one, the least
// room the windows must fit in.
int main(int argc, char* argv[])
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    QTemporaryDir configDir;
    if (platform.isEmpty() || platform == "offscreen") {
        const QString config = configDir.filePath(QStringLiteral("screen.json"));
        std::ofstream(config.toStdString())
            << R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1280, "height": 768,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
