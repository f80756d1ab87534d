// The main window's commands that open the show preparation windows.

#include "TMainForm.h"

#include "RunningOrder.h"
#include "TRunOrderForm2.h"
#include "TSCTForm3.h"
#include "Tdmod.h"

namespace vardel {

void TMainForm::DefineClassorRunningOrder1Click()
{
    int show = chooseRunOrderShow(dmod_, dmod_.TzDbf1.Active() ? dmod_.currentShowNumber : 0);
    if (show == 0)
        return;
    TRunOrderForm2 runOrder(dmod_, show, this);
    runOrder.exec();
}

void TMainForm::StandardCourseTimes1Click()
{
    TSCTForm3 courseTimes(dmod_, this);
    courseTimes.exec();
}

}  // namespace vardel
