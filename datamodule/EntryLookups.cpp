/*
 * Answers dog, owner, course-length and ring questions for the windows, either by seeking in an
 * index order or by scanning one field with FieldScan. Seeks that switch a shared table's index
 * tag read the current tag first and set it back afterwards; ownerNameByReg also returns the entry
 * table to its bookmarked record. ownerEmail and the private seek helper leave their table in the
 * order they set. Scans read records by number, so deleted rows count and no cursor moves.
 * courseYards and highestRing open the current show's course time or running order table
 * themselves before reading.
 */
#include "EntryLookups.h"

#include "FieldScan.h"
#include "NumberRules.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <algorithm>
#include <cstdio>

namespace vardel {

namespace {

bool seekDog(Tdmod& dmod, const std::string& reg)
{
    dmod.Dogs.SetOrderToTag("REGNUM");
    return dmod.Dogs.Find(rightTrimmed(reg));
}

// The dog of the last entry of the open show with that registration number, else the number.
std::string dogOfLastEntry(TTzDbf& entries, const std::string& reg)
{
    std::string sought = rightTrimmed(reg);
    FieldScan regs(entries, "reg");
    FieldScan dogs(entries, "dog");
    // Walks from the last record down, so the latest matching entry wins. The loop stops when
    // recNo reaches 0, so an empty table returns the number unchanged.
    for (uint32_t recNo = regs.recordCount(); recNo >= 1; --recNo) {
        if (regs.text(recNo) == sought)
            return dogs.text(recNo);
    }
    return reg;
}

}  // namespace

std::string callNameByReg(Tdmod& dmod, const std::string& reg)
{
    // The tag is read before seekDog switches to REGNUM, so it can be put back after the field is
    // read.
    std::string order = dmod.Dogs.CurrentTag();
    std::string callName = seekDog(dmod, reg) ? dmod.Dogs.GetFieldString("callname") : " ";
    dmod.Dogs.SetOrderToTag(order);
    return callName;
}

std::string dogNameByReg(Tdmod& dmod, const std::string& reg)
{
    std::string order = dmod.Dogs.CurrentTag();
    bool found = seekDog(dmod, reg);
    std::string dog = found ? dmod.Dogs.GetFieldString("dog") : std::string();
    dmod.Dogs.SetOrderToTag(order);
    if (found)
        return dog;
    // The show's entries are only consulted when the entry table is open; otherwise the number
    // comes back exactly as passed, untrimmed.
    return dmod.TzDbf1.Active() ? dogOfLastEntry(dmod.TzDbf1, reg) : reg;
}

std::string ownerNameByReg(Tdmod& dmod, const std::string& reg)
{
    TTzDbf& entries = dmod.TzDbf1;
    if (!entries.Active())
        return "";
    std::string order = entries.CurrentTag();
    uint32_t record = entries.GetBookmark();
    entries.SetOrderToTag("REGNUM");
    std::string owner;
    if (entries.Find(rightTrimmed(reg)))
        owner = entries.GetFieldString("last") + ", " + entries.GetFieldString("first");
    entries.SetOrderToTag(order);
    // A zero bookmark is not passed to GotoBookmark, so the record is not restored in that case.
    if (record != 0)
        entries.GotoBookmark(record);
    return owner;
}

std::string ownerEmail(Tdmod& dmod, const std::string& ownerId)
{
    dmod.Owners.SetOrderToTag("OWNERID");
    if (dmod.Owners.Find(ownerId))
        return dmod.Owners.GetFieldString("email");
    return "";
}

std::string nextOwnerId(Tdmod& dmod)
{
    return nextOwnerId(dmod, {});
}

std::string nextOwnerId(Tdmod& dmod, const std::vector<std::string>& alsoTaken)
{
    FieldScan ids(dmod.Owners, "owner_id");
    int largest = 0;
    for (uint32_t recNo = 1; recNo <= ids.recordCount(); ++recNo)
        largest = std::max(largest, ownerIdFromText(ids.text(recNo)));
    for (const std::string& id : alsoTaken)
        largest = std::max(largest, ownerIdFromText(id));
    char text[16];
    // %05d pads to five digits; a larger number prints more digits, which still fit in the 16-byte
    // buffer.
    std::snprintf(text, sizeof text, "%05d", largest + 1);
    return text;
}

std::string courseYards(Tdmod& dmod, const std::string& day, const std::string& trial,
                        const std::string& dbKey)
{
    if (!dmod.isOpenForShow(dmod.SCT, dmod.currentShowNumber))
        dmod.openCourseTimes(dmod.currentShowNumber);
    // For trial "1" and dbKey "A2B1", the field name is "t1a2yds".
    std::string field = "t" + trial + "a" + partOf(dbKey, 1, 1) + "yds";
    // Checking for the field first returns empty for an unknown name, where FieldScan would throw
    // EDataSetError.
    if (findField(dmod.SCT.Fields(), field) < 0)
        return "";
    FieldScan days(dmod.SCT, "day");
    FieldScan yards(dmod.SCT, field);
    // The first row of the day, as a seek in the table's DBKEY order (day + record number) finds.
    for (uint32_t recNo = 1; recNo <= days.recordCount(); ++recNo) {
        if (days.text(recNo) == rightTrimmed(day))
            return yards.text(recNo);
    }
    return "";
}

int highestRing(Tdmod& dmod)
{
    dmod.openRunOrder(dmod.currentShowNumber);
    FieldScan rings(dmod.RunOrder, "ring");
    int highest = 0;
    for (uint32_t recNo = 1; recNo <= rings.recordCount(); ++recNo)
        highest = std::max(highest, wholeNumberFromText(rings.text(recNo)));
    return highest;
}

}  // namespace vardel
