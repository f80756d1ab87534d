/*
 * Works out and writes armband numbers for a show's entries. A plan chosen from the show's offered
 * sections decides between one sequential series and blocks of 100 or 1000 numbers per group 1..9.
 * The group comes from the entry's class list and height division. planArmbands computes every
 * number in memory, passing over numbers held by entries not being renumbered. It advances
 * counters that last between runs through programArmbandCounters. assignArmbands gathers the
 * candidates, calls planArmbands, and writes the results only when no group ran out.
 */
#include "ArmbandNumbering.h"

#include "FieldScan.h"
#include "NumberRules.h"
#include "ShowOfferings.h"
#include "TTzDbf.h"
#include "Tdmod.h"
#include "TextRules.h"

namespace vardel {

namespace {

int groupSize(int digits)
{
    // This is the size of each group's block: group 3 spans 300..399 with 3 digits and 3000..3999
    // with 4.
    return digits == 4 ? 1000 : 100;
}

int largestNumber(int digits)
{
    return digits == 4 ? 9999 : 999;
}

int digitOf(char c)
{
    // Only '1'..'9' count; '0', letters and blanks give 0, which callers treat as no group or no
    // level.
    return c >= '1' && c <= '9' ? c - '0' : 0;
}

int obedienceGroup(const ArmbandPlan& plan, const std::string& code)
{
    // With the default base 4 and no split by class, Novice is 4, Open 5, Utility 5, and Grad and
    // Sub-Novice 6. Split by class with base 1, they are 1, 2, 3 and 4.
    switch (code[0]) {
    case 'N': return plan.obedienceBase;
    case 'O': return plan.obedienceBase + 1;
    case 'U': return plan.obedienceBase + (plan.obedienceByClass ? 2 : 1);
    default: return plan.obedienceBase + (plan.obedienceByClass ? 3 : 2);  // Grad, Sub-Novice
    }
}

int rallyGroup(const ArmbandPlan& plan, const std::string& code)
{
    const int level = code.size() > 1 ? digitOf(code[1]) : 0;
    if (level == 0)
        return 0;
    // The level is the second character. By level, "R2" is group 2; otherwise it is 7 + 2 - 1 = 8
    // with the default rally base.
    return plan.rallyByLevel ? level : plan.rallyBase + level - 1;
}

// The next free number of a block [first, last] after `given` numbers were taken from it.
// Returns 0 when the block has no free number left; `given` counts the numbers passed over too.
int nextFree(int first, int last, int& given, const std::set<int>& inUse)
{
    // Example: with first 400, given 2 and 402 in use, 402 is passed over, 403 is returned, and
    // given ends at 4.
    while (first + given <= last) {
        const int number = first + given++;
        if (!inUse.contains(number))
            return number;
    }
    return 0;
}

Message fullGroupMessage(int first, int last)
{
    return Message{{},
                   '!',
                   "There is no armband number left between " + std::to_string(first) + " and " +
                       std::to_string(last) +
                       ".;Armbands were NOT assigned. Choose 4 digits, or Clear All Numbers "
                       "first.",
                   {}};
}

bool pullsWeightOnly(const std::string& classSort)
{
    // Only an entry whose whole class list is "WP" counts as weight pull only.
    return rightTrimmed(classSort) == "WP";
}

}  // namespace

ArmbandGroupChoice armbandGroupChoice(bool agility, bool obedience, bool rally)
{
    if (agility)
        return obedience || rally ? ArmbandGroupChoice::AgilityAndObedienceOrRally
                                  : ArmbandGroupChoice::AgilityOnly;
    if (obedience)
        return rally ? ArmbandGroupChoice::ObedienceAndRally : ArmbandGroupChoice::ObedienceOnly;
    return rally ? ArmbandGroupChoice::RallyOnly : ArmbandGroupChoice::FamilyObedienceOnly;
}

ArmbandGroupChoice offeredArmbandGroupChoice(Tdmod& dmod)
{
    // The offering tests read the show dates row, so it is put on the open show first.
    positionOnShow(dmod, dmod.currentShowNumber);
    return armbandGroupChoice(agilityOffered(dmod), obedienceOffered(dmod), rallyOffered(dmod));
}

ArmbandPlan armbandPlan(ArmbandGroupChoice choice, int option)
{
    ArmbandPlan plan;
    // Any option other than 0, and the family obedience choice with any option, numbers in one
    // sequential series.
    if (option != 0 || choice == ArmbandGroupChoice::FamilyObedienceOnly) {
        plan.sequential = true;
        return plan;
    }
    switch (choice) {
    case ArmbandGroupChoice::AgilityAndObedienceOrRally:
        plan.agilityByDivision = true;
        plan.famObedBase = 6;
        break;
    case ArmbandGroupChoice::AgilityOnly: plan.agilityByDivision = true; break;
    case ArmbandGroupChoice::ObedienceAndRally: plan.rallyByLevel = true; break;
    case ArmbandGroupChoice::ObedienceOnly:
        plan.obedienceByClass = true;
        plan.obedienceBase = 1;
        break;
    case ArmbandGroupChoice::RallyOnly: plan.rallyByLevel = true; break;
    case ArmbandGroupChoice::FamilyObedienceOnly: break;
    }
    return plan;
}

int armbandGroup(const ArmbandPlan& plan, const std::string& classSort,
                 const std::string& heightDivision)
{
    const std::string code = upperCased(rightTrimmed(classSort));
    if (code.empty())
        return 0;
    switch (code[0]) {
    case 'A':
        // Without a split by division, agility entries go to the obedience base group.
        if (!plan.agilityByDivision)
            return plan.obedienceBase;
        // An agility entry with division "2" goes to group 2. A division starting with 0, 4..9, a
        // letter or nothing has no group.
        return heightDivision.empty() || digitOf(heightDivision[0]) > 3
                   ? 0
                   : digitOf(heightDivision[0]);
    case 'F': return plan.famObedBase;
    case 'N':
    case 'O':
    case 'U':
    case 'G':
    case 'S': return obedienceGroup(plan, code);
    case 'R': return rallyGroup(plan, code);
    default: return 0;
    }
}

std::string armbandText(int number, int digits, bool veteran)
{
    const std::string plain = std::to_string(number);
    if (veteran)
        return plain + "V";
    // With 3 digits, 5 becomes "  5", and a number as long as `digits` or longer is unchanged. A
    // veteran's 205 becomes "205V" with no padding.
    return plain.size() >= static_cast<std::size_t>(digits)
               ? plain
               : std::string(static_cast<std::size_t>(digits) - plain.size(), ' ') + plain;
}

int armbandNumber(const std::string& armband)
{
    std::string text = rightTrimmed(armband);
    if (!text.empty() && (text.back() == 'V' || text.back() == 'v'))
        text.pop_back();
    return wholeNumberFromText(text);
}

ArmbandCounters& programArmbandCounters()
{
    // The counters are built on the first call and kept for the life of the program, so they carry
    // over between openings until clearAllArmbands resets them.
    static ArmbandCounters counters;
    return counters;
}

ArmbandNumbering planArmbands(const std::vector<ArmbandCandidate>& candidates,
                              const ArmbandPlan& plan, int digits, int start,
                              const ArmbandCounters& counters, const std::set<int>& inUse)
{
    ArmbandNumbering result;
    // The counters are advanced on the result's copy; the caller's stay untouched until the caller
    // adopts result.counters.
    result.counters = counters;
    const int size = groupSize(digits);
    for (const ArmbandCandidate& entry : candidates) {
        int first = start;
        int last = largestNumber(digits);
        int* given = &result.counters.sequentialGiven;
        if (!plan.sequential) {
            const int group = armbandGroup(plan, entry.classSort, entry.heightDivision);
            if (group == 0) {
                result.withoutGroup.push_back(entry.recNo);
                continue;
            }
            // For example, group 2 with 3 digits runs from 200 to 299 and is counted by given[2].
            first = group * size;
            last = first + size - 1;
            given = &result.counters.given[static_cast<std::size_t>(group)];
        }
        const int number = nextFree(first, last, *given, inUse);
        if (number == 0) {
            // A full block refuses the whole run. The assignments are dropped, the counters go
            // back to their starting values, and later candidates are not visited. withoutGroup
            // keeps what was gathered so far.
            result.assignments.clear();
            result.refusal = fullGroupMessage(first, last);
            result.counters = counters;
            return result;
        }
        result.assignments.push_back({entry.recNo, armbandText(number, digits, entry.veteran)});
    }
    return result;
}

ArmbandNumbering assignArmbands(TTzDbf& entries, const ArmbandPlan& plan, int digits, int start,
                                ArmbandCounters& counters)
{
    // The numbers are worked out over the record numbers of the order before anything is
    // written: writing armbands moves entries in the armband order.
    std::vector<ArmbandCandidate> candidates;
    std::set<uint32_t> numbered;
    for (entries.First(); !entries.Eof(); entries.Next()) {
        // Deleted and weight-pull-only entries are not candidates, so their armbands count as in
        // use below.
        if (entries.Deleted() || pullsWeightOnly(entries.GetFieldString("class_sort")))
            continue;
        candidates.push_back({entries.RecNo(), entries.GetFieldString("class_sort"),
                              entries.GetFieldString("ht_div"), entries.GetFieldBool("veteran")});
        numbered.insert(entries.RecNo());
    }
    std::set<int> inUse;
    // Every record's armband is read by record number. A number held by a record outside the
    // candidates is in use and cannot be given again.
    FieldScan arms(entries, "arm");
    for (uint32_t n = 1; n <= arms.recordCount(); ++n)
        if (!numbered.contains(n) && armbandNumber(arms.text(n)) > 0)
            inUse.insert(armbandNumber(arms.text(n)));

    ArmbandNumbering result = planArmbands(candidates, plan, digits, start, counters, inUse);
    if (!result.refusal) {
        for (const ArmbandAssignment& a : result.assignments) {
            // The armbands are written by record number in the planned order, and the counters are
            // adopted only after a run that was not refused.
            entries.Go(a.recNo);
            entries.Edit();
            entries.PutFieldText("arm", a.armband);
            entries.Post();
        }
        counters = result.counters;
    }
    entries.First();
    return result;
}

void clearAllArmbands(TTzDbf& entries, ArmbandCounters& counters)
{
    const uint32_t count = entries.RecordCount();
    // Walks by record number rather than the table's order, so the walk does not depend on where a
    // blanked entry moves in that order. Blank armbands, and record numbers the table does not
    // land on, are passed over.
    for (uint32_t n = 1; n <= count; ++n) {
        entries.Go(n);
        if (entries.RecNo() != n || entries.GetFieldString("arm").empty())
            continue;
        entries.Edit();
        entries.PutFieldText("arm", "");
        entries.Post();
    }
    counters.reset();
    entries.First();
}

std::optional<Message> unnumberedMessage(const ArmbandNumbering& numbering)
{
    if (numbering.withoutGroup.empty())
        return std::nullopt;
    return Message{{},
                   'I',
                   std::to_string(numbering.withoutGroup.size()) +
                       " entries have no class or height division to number them by;and kept "
                       "their armbands.",
                   {}};
}

}  // namespace vardel
