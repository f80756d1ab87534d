/*
 * Turns a failed backup into a message box, so each bulk command checks one boolean before
 * changing anything.
 */
#include "BackupBeforeChange.h"

#include "BulkBackup.h"
#include "Dialogs.h"

namespace vardel {

bool backUpOrStop(Tdmod& dmod, const std::string& reason, std::initializer_list<TTzDbf*> tables)
{
    const BackupOutcome outcome = backUpBeforeChange(dmod, reason, tables);
    if (!outcome.ok)
        dialogs().messageDialog("", 'H', outcome.message, "");
    return outcome.ok;
}

}  // namespace vardel
