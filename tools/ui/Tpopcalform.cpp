/*
 * Month-calendar dialog whose window hints are limited to a title bar; the Close button hides it
 * through QDialog::close. Every WindowActivate event reaching event() calls FormActivate, which
 * takes today's date from Clock, selects it and turns the calendar to that month. A
 * WindowPlaceKeeper restores the window's place and saves it in the destructor.
 */
#include "Tpopcalform.h"

#include "Clock.h"
#include "ProgramSettings.h"
#include "QtDate.h"
#include "WindowPlaceKeeper.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vardel {

Tpopcalform::Tpopcalform(std::filesystem::path programFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Calendar"));
    MonthCalendar1 = new QCalendarWidget(this);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setGridVisible(true);
    Button1 = new QPushButton(QStringLiteral("Close"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MonthCalendar1);
    layout->addLayout(buttons);
    // A single border: the calendar keeps the size it needs.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    place_ = new WindowPlaceKeeper(*this, ProgramSettings(programFolder).file(), "Tpopcalform");
}

Tpopcalform::~Tpopcalform()
{
    place_->save();
}

bool Tpopcalform::event(QEvent* event)
{
    // This fires on each activation, including when the open window is raised again, and the event
    // still goes on to QDialog.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void Tpopcalform::FormActivate()
{
    const QDate today = toQDate(Clock::today());
    MonthCalendar1->setSelectedDate(today);
    // Turns the displayed page to today's year and month.
    MonthCalendar1->setCurrentPage(today.year(), today.month());
}

}  // namespace vardel
