// File / "Restore a Backup...".

#include "TMainForm.h"

#include "TRestoreBackupForm.h"
#include "Tdmod.h"

namespace vardel {

void TMainForm::RestoreBackup1Click()
{
    // The files are replaced under the tables, so every table is closed first and the start
    // tables opened again afterwards; the secretary then opens the show anew.
    TRestoreBackupForm restore(
        dmod_.folders().root(),
        [this] {
            if (!closeShow())
                return false;
            dmod_.closeAllTables();
            return true;
        },
        [this] { dmod_.dmodCreate(); }, this);
    runModal(restore);
}

}  // namespace vardel
