/*
 * Checks that the grid form's window place goes through the settings file under the key
 * "TShwGridForm1": a saved rectangle places the opened form, and closing it, by reject or by
 * accept, writes the current rectangle back. Before each test the fixture opens the show with one
 * record. The expectations fix WindowRect's order as top, left, height, width, so {40, 30, 300,
 * 500} opens at x 30, y 40.
 */
#include "ProgramSettings.h"
#include "TShwGridForm1.h"
#include "Tdmod.h"
#include "WindowRect.h"

#include "DataModuleFixture.h"

#include <QGuiApplication>
#include <QScreen>

namespace vardel {
namespace {

class ShwGridFormPlaceTest : public testing::DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        openShow();
        appendRow(dmod->TzDbf1, {{"reg", "R1"}});
        dmod->TzDbf1.First();
    }
    // Reads from a fresh ProgramSettings, so the test sees what the settings file holds rather
    // than the form's own state.
    WindowRect saved() const
    {
        return readWindowPlace(ProgramSettings(dmod->folders().root()).file(), "TShwGridForm1");
    }
};

TEST_F(ShwGridFormPlaceTest, OpensWhereItWasLeftAndRemembersWhereItIsClosed)
{
    {
        ProgramSettings settings(dmod->folders().root());
        writeWindowPlace(settings.file(), "TShwGridForm1", WindowRect{40, 30, 300, 500});
    }
    TShwGridForm1 grid(*dmod);
    grid.show();
    EXPECT_EQ(grid.pos(), QPoint(30, 40));  // the frame where it was left
    // After a move to x 70, y 80 and a resize to 600 by 350, the stored rectangle must be {80, 70,
    // 350, 600}.
    grid.move(70, 80);
    grid.resize(600, 350);
    grid.reject();
    EXPECT_EQ(saved(), (WindowRect{80, 70, 350, 600}));
}

TEST_F(ShwGridFormPlaceTest, WithoutASavedPlaceItIsCentredAtItsDesignSize)
{
    ASSERT_TRUE(saved().centred());
    TShwGridForm1 grid(*dmod);
    grid.show();
    EXPECT_EQ(grid.size(), QSize(682, 371));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centring counts the frame width, so the borders are included.
    EXPECT_EQ(grid.x(), screen.x() + (screen.width() - grid.frameGeometry().width()) / 2);
    grid.accept();
    EXPECT_EQ(saved(), (WindowRect{grid.y(), grid.x(), 371, 682}));
}

}  // namespace
}  // namespace vardel
