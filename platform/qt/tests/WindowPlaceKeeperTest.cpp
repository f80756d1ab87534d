/*
 * Tests that a dialog given a WindowPlaceKeeper restores the place stored under its name in a
 * settings file each time it opens, and that a dialog never shown leaves the stored place as it
 * was. Each test uses a settings file in its own temporary folder.
 */
#include "WindowPlaceKeeper.h"

#include "SettingsFile.h"
#include "WindowRect.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vardel {
namespace {

// A dialog that keeps its place as the program's windows do.
class PlacedDialog : public QDialog {
public:
    explicit PlacedDialog(const SettingsFile& settings)
    {
        setLayout(new QVBoxLayout);
        resize(320, 200);
        new WindowPlaceKeeper(*this, settings, "PlacedDialog");
    }
};

TEST(WindowPlaceKeeper, AWindowOpenedAndClosedTenTimesStaysWhereItWasLeft)
{
    QTemporaryDir folder;
    const SettingsFile settings(folder.filePath(QStringLiteral("gendefs.ini")).toStdString());
    {
        PlacedDialog first(settings);
        first.show();
        // Processes pending events so the dialog is fully shown before it is moved.
        QApplication::processEvents();
        first.move(70, 80);
        first.accept();
    }
    for (int opening = 0; opening < 10; ++opening) {
        PlacedDialog again(settings);
        again.show();
        QApplication::processEvents();
        EXPECT_EQ(again.pos(), QPoint(70, 80)) << "opening " << opening;
        EXPECT_EQ(again.size(), QSize(320, 200)) << "opening " << opening;
        again.reject();
    }
    // WindowRect holds top, left, height and width, so move(70, 80) is stored as top 80 and left
    // 70.
    EXPECT_EQ(readWindowPlace(settings, "PlacedDialog"), (WindowRect{80, 70, 200, 320}));
}

TEST(WindowPlaceKeeper, AWindowNeverShownLeavesTheStoredPlaceAlone)
{
    QTemporaryDir folder;
    SettingsFile settings(folder.filePath(QStringLiteral("gendefs.ini")).toStdString());
    // A top of -1 marks a centred place, and the dialog that is never shown must leave it in
    // place.
    writeWindowPlace(settings, "PlacedDialog", WindowRect{-1, -1, -1, -1});
    {
        PlacedDialog hidden(settings);
    }
    EXPECT_TRUE(readWindowPlace(settings, "PlacedDialog").centred());
}

}  // namespace
}  // namespace vardel
