/*
 * Tests Tpopcalform: its title and close button text, that every WindowActivate event selects the
 * clock's today and turns the calendar page to it even after the user moved away, that with no
 * fixed today the system date is used, and that the close button hides the shown window.
 */
#include "Tpopcalform.h"
#include "Clock.h"
#include "ToolsFixture.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

namespace vardel {
namespace {

// Today is fixed by each test and freed afterwards, whatever its checks found.
class TpopcalformTest : public ToolsFolderTest {
protected:
    void TearDown() override
    {
        Clock::setToday(DbfDate());
        ToolsFolderTest::TearDown();
    }
};

TEST_F(TpopcalformTest, EveryActivationTurnsTheCalendarToToday)
{
    Tpopcalform form(root);
    Clock::setToday(DbfDate::fromYmd(2024, 3, 15));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Calendar"));
    EXPECT_EQ(form.closeButton()->text(), QStringLiteral("Close"));

    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&form, &activate);
    EXPECT_EQ(form.calendar()->selectedDate(), QDate(2024, 3, 15));

    // Selection and page are moved to another year first, so the next activation must bring both
    // back rather than leave them where they were.
    form.calendar()->setSelectedDate(QDate(2023, 7, 1));
    form.calendar()->setCurrentPage(2023, 7);
    Clock::setToday(DbfDate::fromYmd(2024, 3, 16));
    QCoreApplication::sendEvent(&form, &activate);
    EXPECT_EQ(form.calendar()->selectedDate(), QDate(2024, 3, 16));
    EXPECT_EQ(form.calendar()->monthShown(), 3);
    EXPECT_EQ(form.calendar()->yearShown(), 2024);
}

TEST_F(TpopcalformTest, TheRealClockGivesTheSystemDate)
{
    Tpopcalform form(root);
    form.FormActivate();
    EXPECT_EQ(form.calendar()->selectedDate(), QDate::currentDate());
}

TEST_F(TpopcalformTest, CloseHidesTheLongLivedWindow)
{
    Tpopcalform form(root);
    form.show();
    form.closeButton()->click();
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace vardel
