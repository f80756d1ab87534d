#include "DuplicateCheck.h"

#include "Dialogs.h"
#include "TTzDbf.h"
#include "TextRules.h"

namespace vardel {

DuplicateOutcome checkDuplicate(TTzDbf& entries, const std::string& reg)
{
    std::string key = upperCased(rightTrimmed(reg));
    int field = findField(entries.Fields(), "reg") + 1;
    uint32_t count = entries.RecordCount();
    for (uint32_t n = 1; n <= count; ++n) {
        if (upperCased(rightTrimmed(entries.Peek(field, n))) != key)
            continue;
        char answer = dialogs().messageDialog(
            "Entry Found!", '!', "  Found an entry for this dog!;;   What do you want to do?;",
            "Edit_Record Add_Duplicate");
        if (answer == 'A')
            return {};
        if (answer == 'E') {
            dialogs().messageDialog(
                {}, 'I', "Going to existing record....;;Click the EDIT button to make changes", {});
            entries.Cancel();
            entries.Go(n);
            return {true, n};
        }
    }
    return {};
}

}  // namespace vardel
