// The show readiness check: Tasks / "Check Show Readiness", and the list shown before the ring
// papers print.

#include "TMainForm.h"

#include "ShowPanel1.h"
#include "TReadinessForm.h"
#include "Tdmod.h"

namespace vardel {

void TMainForm::CheckShowReadiness1Click()
{
    if (!settleEntry())
        return;
    showReadiness(false);
}

void TMainForm::showReadinessBeforePrinting()
{
    showReadiness(true);
}

void TMainForm::showReadiness(bool onlyWithProblems)
{
    // The window is made once, parented to this form, and rechecked on each later call; its mend
    // callback comes back to mendReadinessProblem.
    if (!readiness_) {
        readiness_ = new TReadinessForm(
            dmod_, dmod_.folders().root(),
            [this](const ReadinessProblem& problem) { mendReadinessProblem(problem); }, this);
    } else {
        readiness_->recheck();
    }
    // Before printing, the list appears only when there are problems, and it is raised without
    // activateWindow.
    if (onlyWithProblems && readiness_->problems().empty())
        return;
    readiness_->show();
    readiness_->raise();
    if (!onlyWithProblems)
        readiness_->activateWindow();
}

void TMainForm::mendReadinessProblem(const ReadinessProblem& problem)
{
    // Does nothing with no show open or with an entry left unsettled.
    if (state_ == FormState::NoShow || !settleEntry())
        return;
    // RecNo 0 means no entry; numbers past the table's count are skipped too, and the fix still
    // runs.
    if (problem.entryRecNo != 0 && problem.entryRecNo <= dmod_.TzDbf1.RecordCount()) {
        dmod_.TzDbf1.Go(problem.entryRecNo);
        entryPanel_->refreshRecord();
        refreshStatus();
    }
    switch (problem.fix) {
    case ReadinessFix::Entry:
        // An entry problem is mended in the main window, so that window is brought forward.
        raise();
        activateWindow();
        break;
    case ReadinessFix::ArmbandNumbers: AddArmbands1Click(); break;
    case ReadinessFix::CourseTimes: StandardCourseTimes1Click(); break;
    case ReadinessFix::JudgeAssignments: JudgeAssignments1Click(); break;
    case ReadinessFix::RunningOrder: DefineClassorRunningOrder1Click(); break;
    case ReadinessFix::ShowDates: ShowDates1Click(); break;
    case ReadinessFix::BodyWeights: BodyWeights1Click(); break;
    }
}

}  // namespace vardel
