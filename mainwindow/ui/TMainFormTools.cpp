// The main window's small tools and help: calendar, calculator, help files, about box.

#include "TMainForm.h"

#include "TAboutBox.h"
#include "TCalculatorForm.h"
#include "Tdmod.h"
#include "Thelpform.h"
#include "Tpopcalform.h"

namespace vardel {

void TMainForm::createToolWindows()
{
    // The calendar and calculator live for the whole run and are shown without blocking.
    calendar_ = new Tpopcalform(dmod_.folders().root(), this);
    calculator_ = new TCalculatorForm(dmod_.folders().root(), this);
}

void TMainForm::Calendar1Click()
{
    calendar_->show();
    calendar_->raise();
    calendar_->activateWindow();
}

void TMainForm::Calculator1Click()
{
    calculator_->show();
    calculator_->raise();
    calculator_->activateWindow();
}

void TMainForm::HelpAbout()
{
    TAboutBox about(dmod_.folders().root(), this);
    about.exec();
}

void TMainForm::showHelpFile(const std::string& fileName, const QString& title)
{
    Thelpform viewer(dmod_.folders().root(), this);
    viewer.setHelpFile(fileName, title);
    viewer.exec();
}

}  // namespace vardel
