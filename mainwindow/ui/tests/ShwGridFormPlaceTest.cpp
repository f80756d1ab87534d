#include "ProgramSettings.h"
#include "TShwGridForm1.h"
#include "Tdmod.h"
#include "WindowGeometry.h"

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
    WindowGeometry saved() const
    {
        return readWindowGeometry(ProgramSettings(dmod->folders().root()), "TShwGridForm1");
    }
};

TEST_F(ShwGridFormPlaceTest, OpensWhereItWasLeftAndRemembersWhereItIsClosed)
{
    {
        ProgramSettings settings(dmod->folders().root());
        writeWindowGeometry(settings, "TShwGridForm1", WindowGeometry{40, 30, 300, 500});
    }
    TShwGridForm1 grid(*dmod);
    EXPECT_EQ(grid.geometry(), QRect(30, 40, 500, 300));
    grid.move(70, 80);
    grid.resize(600, 350);
    grid.reject();
    EXPECT_EQ(saved(), (WindowGeometry{80, 70, 350, 600}));
}

TEST_F(ShwGridFormPlaceTest, WithoutASavedPlaceItIsCentredAtItsDesignSize)
{
    ASSERT_TRUE(saved().centred());
    TShwGridForm1 grid(*dmod);
    EXPECT_EQ(grid.size(), QSize(682, 371));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(grid.x(), screen.x() + (screen.width() - grid.frameGeometry().width()) / 2);
    grid.accept();
    EXPECT_EQ(saved(), (WindowGeometry{grid.y(), grid.x(), 371, 682}));
}

}  // namespace
}  // namespace vardel
