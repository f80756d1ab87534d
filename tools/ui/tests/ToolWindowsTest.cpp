/*
 * Runs the same checks over the four tool windows through a table of factories, each window
 * created with a plain QWidget as parent. With no stored place, every window must open centred and
 * wholly on the screen, and every control must have an accessible name. A stored place off the
 * screen and larger than it must be pulled inside the screen's available area.
 */
#include "AccessibleNames.h"
#include "ProgramSettings.h"
#include "ScriptedDialogs.h"
#include "TAboutBox.h"
#include "TCalculatorForm.h"
#include "Thelpform.h"
#include "ToolsFixture.h"
#include "Tpopcalform.h"
#include "WindowChecks.h"
#include "WindowRect.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>

#include <functional>
#include <memory>

namespace vardel {
namespace {

// The four small windows as the main window makes them: with the main window as parent, so
// before they are shown Qt gives them a tiny default size.
struct ToolWindow {
    const char* className;
    std::function<std::unique_ptr<QWidget>(const std::filesystem::path&, QWidget*)> make;
};

// Turns each window type into a factory matching the std::function signature in ToolWindow.
template <typename Window>
std::unique_ptr<QWidget> makeWindow(const std::filesystem::path& root, QWidget* parent)
{
    return std::make_unique<Window>(root, parent);
}

const ToolWindow kToolWindows[] = {
    {"Tpopcalform", makeWindow<Tpopcalform>},
    {"TCalculatorForm", makeWindow<TCalculatorForm>},
    {"TAboutBox", makeWindow<TAboutBox>},
    {"Thelpform", makeWindow<Thelpform>},
};

class ToolWindowsTest : public ToolsFolderTest {
protected:
    void SetUp() override
    {
        ToolsFolderTest::SetUp();
        setDialogs(&scripted);  // the help viewer reports its missing file
    }
    void TearDown() override
    {
        setDialogs(nullptr);
        ToolsFolderTest::TearDown();
    }

    ScriptedDialogs scripted;
    // Never shown; it only serves as the parent.
    QWidget mainWindow;
};

TEST_F(ToolWindowsTest, OpenCentredOnTheScreenAtTheirShownSize)
{
    for (const ToolWindow& tool : kToolWindows) {
        SCOPED_TRACE(tool.className);
        std::unique_ptr<QWidget> window = tool.make(root, &mainWindow);
        window->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(testing::centredWhollyOnScreen(*window));
        EXPECT_EQ(unnamedControls(*window), QStringList());
        window->hide();
    }
}

TEST_F(ToolWindowsTest, AStoredPlaceOffTheScreenOrTooLargeIsPulledIn)
{
    {
        ProgramSettings settings(root);
        for (const ToolWindow& tool : kToolWindows)
            writeWindowPlace(settings.file(), tool.className, WindowRect{3000, -2000, 4000, 5000});
    }
    for (const ToolWindow& tool : kToolWindows) {
        SCOPED_TRACE(tool.className);
        std::unique_ptr<QWidget> window = tool.make(root, &mainWindow);
        window->show();
        QCoreApplication::processEvents();
        const QRect area = window->screen()->availableGeometry();
        // frameGeometry includes the title bar and border, so the whole window, frame included,
        // must fit.
        EXPECT_TRUE(area.contains(window->frameGeometry()))
            << window->x() << "," << window->y() << " " << window->width() << "x"
            << window->height();
        window->hide();
    }
}

}  // namespace
}  // namespace vardel
