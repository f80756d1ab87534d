#pragma once

// Checks the window tests of every folder share: where a shown window lies on its screen, and
// the screen the offscreen platform gives them.

#include <QByteArray>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace vardel::testing {

// A shown window lies wholly inside its screen's available area, centred there (within a pixel
// for odd sizes).
inline ::testing::AssertionResult centredWhollyOnScreen(const QWidget& window)
{
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (area.contains(frame) && std::abs(frame.center().x() - area.center().x()) <= 1 &&
        std::abs(frame.center().y() - area.center().y()) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "frame " << frame.width() << "x" << frame.height() << " at " << frame.x() << ","
           << frame.y() << " on " << area.width() << "x" << area.height();
}

// Gives the offscreen platform one screen of the size given, unless another platform is asked
// for. Call before the QApplication is made; `folder` holds the screen description meanwhile.
inline void useOffscreenScreen(const QTemporaryDir& folder, int width, int height)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    std::ofstream(config.toStdString())
        << R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": )" << width
        << R"(, "height": )" << height
        << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
}

}  // namespace vardel::testing
