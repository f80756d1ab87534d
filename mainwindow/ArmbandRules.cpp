/*
 * Works out the armband an entry is saved with. Left blank with automatic numbering on, it becomes
 * 100 plus the record number, stepped past numbers other entries' armbands already use. Otherwise
 * the typed text is kept, right-trimmed, with a V added for veterans.
 */
#include "ArmbandRules.h"

#include "FieldScan.h"
#include "NumberRules.h"
#include "TTzDbf.h"
#include "TextRules.h"

namespace vardel {

std::set<int> armbandNumbersInUse(TTzDbf& entries, uint32_t except)
{
    std::set<int> inUse;
    FieldScan arms(entries, "arm");
    for (uint32_t n = 1; n <= arms.recordCount(); ++n) {
        if (n == except)
            continue;
        std::string arm = arms.text(n);
        // A trailing V is dropped, so "105V" reserves 105. Text that gives no positive number
        // reserves nothing.
        if (!arm.empty() && arm.back() == 'V')
            arm.pop_back();
        int number = wholeNumberFromText(arm);
        if (number > 0)
            inUse.insert(number);
    }
    return inUse;
}

std::string automaticArmband(uint32_t recordNumber, bool veteran, const std::set<int>& inUse)
{
    // Record 7 gives 107; if 107 and 108 are both in use it gives 109, or "109V" for a veteran.
    int number = 100 + static_cast<int>(recordNumber);
    while (inUse.contains(number))
        ++number;
    return std::to_string(number) + (veteran ? "V" : "");
}

std::string veteranArmband(const std::string& armband)
{
    std::string trimmed = rightTrimmed(armband);
    // Any V already present, not only a trailing one, stops a second V being added.
    if (trimmed.find('V') == std::string::npos)
        trimmed += 'V';
    return trimmed;
}

std::string armbandOnSave(TTzDbf& entries, bool automatic, const std::string& typed, bool veteran,
                          uint32_t recordNumber)
{
    // The entry's own record is left out of the used numbers, so re-saving it does not step past
    // its own armband.
    if (automatic && rightTrimmed(typed).empty())
        return automaticArmband(recordNumber, veteran, armbandNumbersInUse(entries, recordNumber));
    return veteran ? veteranArmband(typed) : rightTrimmed(typed);
}

}  // namespace vardel
