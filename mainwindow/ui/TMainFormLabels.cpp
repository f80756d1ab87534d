// The main window's label commands.

#include "TMainForm.h"

#include "ShowPanel1.h"
#include "TAddressLabelForms.h"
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

}  // namespace vardel
