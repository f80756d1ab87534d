// The main window's label commands.

#include "TMainForm.h"

#include "MainGuards.h"
#include "ShowPanel1.h"
#include "TAddressLabelForms.h"
#include "TShowLabelForms.h"
#include "Tdmod.h"

namespace vardel {

// The labels walk the entries from the first; the record on screen comes back afterwards.
void TMainForm::MailingAddressLabels1Click()
{
    if (!settleEntry())
        return;
    runOverEntries([&] {
        TAddressLabelsForm labels(dmod_, this);
        runModal(labels);
    });
}

void TMainForm::ReturnAddressLabels1Click()
{
    TReturnLabelsForm labels(dmod_, this);
    runModal(labels);
}

void TMainForm::CheckInEnvelopes1Click()
{
    if (!settleEntry())
        return;
    runOverEntries([&] {
        TCheckInEnvelopesForm labels(dmod_, this);
        runModal(labels);
    });
}

void TMainForm::Armbands1Click()
{
    if (!settleEntry() || !passes({[&] { return armbandsGuard(dmod_); }}))
        return;
    runOverEntries([&] {
        TArmbandLabelsForm labels(dmod_, this);
        runModal(labels);
    });
}

}  // namespace vardel
