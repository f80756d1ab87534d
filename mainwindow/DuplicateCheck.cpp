/*
 * Finds the show's entries whose registration matches a new entry's and drops the new entry to
 * move to one of them. The two messages are the question and the notice shown around that choice.
 */
#include "DuplicateCheck.h"

#include "FieldScan.h"
#include "TTzDbf.h"
#include "TextRules.h"

namespace vardel {

const Message kDuplicateQuestion{"Entry Found!", '!',
                                 "  Found an entry for this dog!;;   What do you want to do?;",
                                 "Edit_Record Add_Duplicate"};
const Message kGoingToExistingNotice{
    {}, 'I', "Going to existing record....;;Click the EDIT button to make changes", {}};

std::vector<uint32_t> entriesWithRegistration(TTzDbf& entries, const std::string& reg)
{
    // Only the key is trimmed here; each stored value is upper-cased and compared as the scan
    // returns it.
    const std::string key = upperCased(rightTrimmed(reg));
    FieldScan regs(entries, "reg");
    std::vector<uint32_t> found;
    for (uint32_t n = 1; n <= regs.recordCount(); ++n)
        if (upperCased(regs.text(n)) == key)
            found.push_back(n);
    return found;
}

void goToExistingEntry(TTzDbf& entries, uint32_t record)
{
    // Cancelling first discards the unsaved new entry instead of carrying it to the existing
    // record.
    entries.Cancel();
    entries.Go(record);
}

}  // namespace vardel
