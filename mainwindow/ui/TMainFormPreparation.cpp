// The main window's commands that open the show preparation windows.

#include "TMainForm.h"

#include "AnsiText.h"
#include "ArmbandNumbering.h"
#include "Dialogs.h"
#include "Message.h"
#include "RunningOrder.h"
#include "ShowPanel1.h"
#include "TAddArmForm.h"
#include "TAssignJudgeForm.h"
#include "TRunOrderForm2.h"
#include "TSCTForm3.h"
#include "Tdmod.h"

namespace vardel {

void TMainForm::DefineClassorRunningOrder1Click()
{
    // With a show open its number is passed to runOrderShow, otherwise 0. The choice may ask for a
    // number, or carry a refusal; a refusal that still names a show is shown and the window opens
    // anyway.
    RunOrderShowChoice choice =
        runOrderShow(dmod_, dmod_.TzDbf1.Active() ? dmod_.currentShowNumber : 0);
    if (choice.askNumber) {
        const Message& question = kWhichShowQuestion;
        Dialogs::TextAnswer answer = dialogs().messageDialogWithText(
            question.caption, question.kind, question.text, question.buttons, "");
        // Any button but 'O' abandons the command; the typed text then decides the show.
        if (answer.button != 'O')
            return;
        choice = runOrderShowTyped(dmod_, answer.text);
    }
    if (choice.refusal)
        showMessage(*choice.refusal);
    // Show 0 means there is no show to define the running order for.
    if (choice.show == 0)
        return;
    TRunOrderForm2 runOrder(dmod_, choice.show, this);
    runModal(runOrder);
}

void TMainForm::StandardCourseTimes1Click()
{
    TSCTForm3 courseTimes(dmod_, this);
    runModal(courseTimes);
}

void TMainForm::AddArmbands1Click()
{
    if (!settleEntry())
        return;
    // runOverEntries puts the order and the record on screen back after the window closes.
    runOverEntries([&] {
        TAddArmForm armbands(dmod_, programArmbandCounters(), this);
        runModal(armbands);
        // The window chose its own order and may have hidden deleted entries.
        dmod_.TzDbf1.SetHideDeletedRecs(false);
        action("HideDeletes1Click")->setText(QStringLiteral("Hide Deletes"));
    });
}

void TMainForm::JudgeAssignments1Click()
{
    TAssignJudgeForm assignments(dmod_, this);
    runModal(assignments);
}

}  // namespace vardel
