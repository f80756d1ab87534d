/*
 * Builds one scan of the entries table. It reads every class flag column, for each flag section's
 * class codes on days 1 and 2 and trials 1 and 2. For each class key it records a caption and an
 * entry count, and for each record number what kinds of class that entry is in.
 */
#include "EnteredClasses.h"

#include "FieldScan.h"
#include "TextRules.h"

#include <string_view>

namespace vardel {

namespace {

bool isJumping(std::string_view code)
{
    // These are the codes EntryClasses::jumping marks.
    return code == "OA" || code == "OB" || code == "UA" || code == "UB" || code == "GO";
}

}  // namespace

std::string classKey(int day, int trial, const std::string& dbKey)
{
    // For example, (1, 1, "A1A2") gives "11A1A2".
    return std::to_string(day) + std::to_string(trial) + dbKey;
}

EnteredClassScan scanEnteredClasses(TTzDbf& entries)
{
    EnteredClassScan scan;
    FieldScan heightDivision(entries, "ht_div");
    const uint32_t count = heightDivision.recordCount();
    // One slot per record number plus the unused slot 0.
    scan.entries.resize(count + 1);
    for (Section section : kFlagSections) {
        for (const ClassCode& code : classCodes(section)) {
            for (int day : {1, 2}) {
                for (int trial : {1, 2}) {
                    const std::string flagName = flagFieldName(day, trial, code);
                    FieldScan flag(entries, flagName);
                    for (uint32_t recNo = 1; recNo <= count; ++recNo) {
                        if (!flag.flag(recNo) || flag.deleted(recNo))
                            continue;
                        const std::string division = heightDivision.text(recNo);
                        const std::string dbKey =
                            rightTrimmed(dbKeyOfFlagField(upperCased(flagName), division));
                        auto [entered, added] = scan.classes.try_emplace(
                            classKey(day, trial, dbKey),
                            EnteredClass{day, trial, dbKey, section, std::string(code.caption)});
                        // The division is added to the caption only when the class is created, so
                        // it appears once.
                        if (added && section == Section::Agility && !division.empty())
                            entered->second.caption += " Div " + division;
                        ++entered->second.entries;
                        EntryClasses& entry = scan.entries[recNo];
                        entry.anyClass = true;
                        entry.agility = entry.agility || section == Section::Agility;
                        entry.jumping = entry.jumping || isJumping(code.code);
                    }
                }
            }
        }
    }
    return scan;
}

}  // namespace vardel
