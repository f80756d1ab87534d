// The main window's commands that carry results between the PCs of a show.

#include "TMainForm.h"

#include "Dialogs.h"
#include "Drives.h"
#include "ShowPanel1.h"
#include "TMergeForm1.h"
#include "TResultsToDiskForm.h"
#include "Tdmod.h"

#include <QAction>
#include <QActionGroup>

namespace vardel {

DriveList& TMainForm::drives()
{
    static SystemDriveList system;
    return drives_ ? *drives_ : system;
}

bool TMainForm::openShowFirst(const char* why)
{
    if (dmod_.TzDbf1.Active())
        return true;
    dialogs().informationBox("", why);
    FileOpen();
    return dmod_.TzDbf1.Active();
}

// Both windows close the results and course-time tables; a window that had them open before
// finds them open again, with what the command wrote.
void TMainForm::runOverResultTables(QDialog& window)
{
    const int show = dmod_.currentShowNumber;
    const bool results = dmod_.isOpenForShow(dmod_.Results, show);
    const bool courseTimes = dmod_.isOpenForShow(dmod_.SCT, show);
    runModal(window);
    if (results && !dmod_.isOpenForShow(dmod_.Results, show))
        dmod_.openResults(show);
    if (courseTimes && !dmod_.isOpenForShow(dmod_.SCT, show))
        dmod_.openCourseTimes(show);
}

void TMainForm::TransferResultsToDisk1Click()
{
    if (!settleEntry() || !openShowFirst("You must open the show you wish to transfer the results"))
        return;
    // The window says which show goes to the disk; the main window shows none meanwhile.
    QAction* order = orders_->checkedAction();
    setNoShowState();
    {
        TResultsToDiskForm window(dmod_, drives(), this);
        runOverResultTables(window);
    }
    if (!dmod_.TzDbf1.Active())
        return;
    setShowOpenState();
    if (order)
        order->setChecked(true);
    entryPanel_->refreshRecord();
}

void TMainForm::MergeResultsData1Click()
{
    if (!settleEntry() ||
        !openShowFirst("You must open the show you wish to merge the results into"))
        return;
    {
        TMergeForm1 window(dmod_, drives(), this);
        runOverResultTables(window);
    }
    entryPanel_->refreshRecord();
}

}  // namespace vardel
