// The main window's import of the previous version's master data.

#include "TMainForm.h"

#include "TImportOldForm1.h"

namespace vardel {

void TMainForm::ImportFrom1Click()
{
    if (!settleEntry())
        return;
    TImportOldForm1 window(dmod_, this);
    runModal(window);
}

}  // namespace vardel
