/*
 * Fills and reads the gate sheet work table Vgate from the show entry table (TzDbf1) and the
 * running order (RunOrder). fillGateByFlags writes one row for each entry and each set class flag,
 * and looks up ring, class name and run key in the running order. fillGateForClasses writes rows
 * only for the classes whose keys gateClasses produced for one day and ring. Both fills start with
 * emptyGate, which also drops the filter gateRows leaves, and both flush Vgate at the end.
 * gateRows reads one day and ring back in RunKey order; gateRingCount, gateClasses and gateRows
 * return the table they read to its first row.
 */
#include "GateSheets.h"

#include "ClassLookups.h"
#include "NumberRules.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <algorithm>

namespace vardel {

namespace {

// The fields an entry hands to its gate rows, by section.
const std::vector<const char*>& copiedFields(Section section)
{
    static const std::vector<const char*> agility = {"breed",   "first",    "last",      "arm",
                                                     "handler", "callname", "deepchest", "giant",
                                                     "jmpsort", "crawl"};
    static const std::vector<const char*> familyObedience = {"breed", "first",   "last",
                                                             "arm",   "handler", "callname"};
    // Every section except agility gets the six-field list.
    return section == Section::Agility ? agility : familyObedience;
}

// Writes into the current Vgate record, so it must run after ClearRecord and before AppendRec.
// Agility stores the entry's veteran flag as vet; other sections store the dog field as dogname.
void putEntryFields(Tdmod& dmod, Section section)
{
    TTzDbf& entry = dmod.TzDbf1;
    TTzDbf& gate = dmod.Vgate;
    for (const char* name : copiedFields(section))
        gate.PutFieldText(name, entry.GetFieldText(name));
    if (section == Section::Agility) {
        gate.PutFieldBool("vet", entry.GetFieldBool("veteran"));
    } else {
        gate.PutFieldText("dogname", entry.GetFieldText("dog"));
    }
}

void appendFlagRow(Tdmod& dmod, Section section, int day, int trial, const std::string& flagName,
                   Notes& notes)
{
    TTzDbf& entry = dmod.TzDbf1;
    TTzDbf& gate = dmod.Vgate;
    TTzDbf& runOrder = dmod.RunOrder;
    // The running order is searched by day + trial + db_key. For example, day 1, trial 2 and
    // db_key "A1A1" give "12A1A1". Find depends on the DbKeyRing order that fillGateByFlags sets.
    const std::string dbKey = dbKeyOfFlagField(flagName, entry.GetFieldString("ht_div"));
    const std::string key = std::to_string(day) + std::to_string(trial) + dbKey;
    // Clearing first keeps values of the previously appended row from carrying into this one.
    gate.ClearRecord();
    gate.PutFieldText("day", std::to_string(day));
    gate.PutFieldText("trial", std::to_string(trial));
    gate.PutFieldText("db_key", dbKey);
    if (runOrder.Find(key)) {
        gate.PutFieldText("ring", runOrder.GetFieldText("ring"));
        gate.PutFieldText("classname", runOrder.GetFieldText("classname"));
        gate.PutFieldText("htdiv", runOrder.GetFieldText("div"));
        gate.PutFieldText("runkey", runOrder.GetFieldText("run_key"));
    } else {
        notes.push_back({"", 0, "Key [" + key + "] not found in RunOrder;No record added", ""});
    }
    // Entry fields are copied whether or not the class was found.
    putEntryFields(dmod, section);
    gate.AppendRec();
}

void emptyGate(Tdmod& dmod)
{
    TTzDbf& gate = dmod.Vgate;
    // Drops the filter that gateRows leaves, so the row count is not restricted to one day and
    // ring.
    gate.SetFilterTo("");
    if (gate.RecordCount() > 0)
        gate.Zap();
}

// A checked class: where it runs and which entries belong to it.
struct GateClass {
    // The first two characters of a gateClasses key.
    std::string runKey;
    // 2 only when the key's trial digit is '2'; any other digit gives 1.
    int trial = 1;
    std::string code;      // "A1A", "A3", "R2B"
    std::string division;  // agility only
};

// Splits a gateClasses key (run key, day, trial, db_key). The day digit at position 2 is not read,
// because the caller passes the day. For agility, "0712A1B2" gives run key "07", trial 2, code
// "A1B" and division "2", while "0711A31" gives code "A3" and division "1". Callers pass only keys
// of five or more characters, so key[3] exists.
GateClass gateClassOf(Section section, const std::string& key)
{
    GateClass chosen;
    chosen.runKey = key.substr(0, 2);
    chosen.trial = key[3] == '2' ? 2 : 1;
    const std::string dbKey = key.substr(4);
    if (section != Section::Agility) {
        chosen.code = rightTrimmed(dbKey);
        return chosen;
    }
    // Level 3 has no A or B: its division follows the two-letter code.
    const std::size_t codeLength = dbKey.starts_with("A3") ? 2 : 3;
    // The min guards a db_key shorter than the code length; the division then stays empty.
    chosen.code = dbKey.substr(0, std::min(codeLength, dbKey.size()));
    if (dbKey.size() > codeLength)
        chosen.division = dbKey.substr(codeLength, 1);
    return chosen;
}

void appendClassRows(Tdmod& dmod, Section section, int day, int ring, const GateClass& chosen,
                     Notes& notes)
{
    TTzDbf& entry = dmod.TzDbf1;
    TTzDbf& gate = dmod.Vgate;
    // The entry's flag field, for example "D1T2A1B" for day 1, trial 2, code A1B.
    const std::string flag =
        "D" + std::to_string(day) + "T" + std::to_string(chosen.trial) + chosen.code;
    std::string name;
    bool named = false;
    // Only Rally 3 rows get a division label, and it comes from each entry's own ht_div, not from
    // the key.
    const bool rallyThree = section == Section::Rally && chosen.code.starts_with("R3");
    for (entry.First(); !entry.Eof(); entry.Next()) {
        if (entry.Deleted() || !entry.GetFieldBool(flag))
            continue;
        const std::string htDiv = entry.GetFieldString("ht_div");
        if (section == Section::Agility && htDiv != chosen.division)
            continue;
        // The class name is looked up at the first matching entry only. A class with no dogs
        // therefore causes no lookup and no note.
        if (!named) {
            name = className(dmod, flag, notes);
            named = true;
        }
        gate.ClearRecord();
        gate.PutFieldText("day", std::to_string(day));
        gate.PutFieldText("trial", std::to_string(chosen.trial));
        gate.PutFieldText("ring", std::to_string(ring));
        gate.PutFieldText("db_key", chosen.code);
        gate.PutFieldText("runkey", chosen.runKey);
        gate.PutFieldText("classname", name);
        if (section == Section::Agility)
            gate.PutFieldText("htdiv", "Div " + chosen.division);
        else if (rallyThree)
            gate.PutFieldText("htdiv", "Div " + htDiv);
        // The same fields are copied for every section.
        for (const char* field : {"deepchest", "giant", "arm", "first", "last", "callname", "breed",
                                  "handler", "jmpsort", "crawl"})
            gate.PutFieldText(field, entry.GetFieldText(field));
        gate.PutFieldBool("vet", entry.GetFieldBool("veteran"));
        gate.PutFieldText("dogname", entry.GetFieldText("dog"));
        gate.AppendRec();
    }
}

}  // namespace

int gateRingCount(Tdmod& dmod)
{
    dmod.openRunOrder(dmod.currentShowNumber);
    TTzDbf& runOrder = dmod.RunOrder;
    int highest = 0;
    // Deleted rows are ignored when finding the highest ring number.
    for (runOrder.First(); !runOrder.Eof(); runOrder.Skip(1))
        if (!runOrder.Deleted())
            highest = std::max(highest, wholeNumberFromText(runOrder.GetFieldString("ring")));
    runOrder.First();
    // The result is capped at two: a highest ring of 3 still gives 2, and an empty or all-deleted
    // running order gives 1.
    return highest >= 2 ? 2 : 1;
}

std::vector<ClassChoice> gateClasses(Tdmod& dmod, Section section, int day, int ring,
                                     GateClassOrder order)
{
    dmod.openRunOrder(dmod.currentShowNumber);
    TTzDbf& runOrder = dmod.RunOrder;
    // The tag chosen sets the order in which the choices come out.
    runOrder.SetOrderToTag(order == GateClassOrder::byRing ? "RingKEY" : "CATKEY");
    const std::string dayText = std::to_string(day);
    const std::string ringText = std::to_string(ring);
    std::vector<ClassChoice> choices;
    for (runOrder.First(); !runOrder.Eof(); runOrder.Skip(1)) {
        // day_num is compared without trimming, while section and ring are trimmed first.
        if (runOrder.Deleted() || runOrder.GetFieldString("day_num") != dayText ||
            trimmed(runOrder.GetFieldString("section")) != sectionName(section) ||
            trimmed(runOrder.GetFieldString("ring")) != ringText)
            continue;
        const std::string trial = runOrder.GetFieldString("trial_num");
        std::string text =
            "Trial # " + trial + "  " + trimmed(runOrder.GetFieldString("classname"));
        const std::string division = trimmed(runOrder.GetFieldString("div"));
        if (section == Section::Agility && !division.empty())
            text += " - " + division;
        // The key layout is run_key + day + trial + db_key, which is what gateClassOf splits.
        choices.push_back({text, runOrder.GetFieldText("run_key") + dayText + trial +
                                     runOrder.GetFieldText("db_key")});
    }
    runOrder.First();
    if (choices.empty())
        choices.push_back({kNoClassesForRing, ""});
    return choices;
}

void fillGateByFlags(Tdmod& dmod, Section section, Notes& notes)
{
    emptyGate(dmod);
    dmod.openRunOrder(dmod.currentShowNumber);
    // appendFlagRow's Find searches in this order, keyed by day + trial + db_key.
    dmod.RunOrder.SetOrderToTag("DbKeyRing");
    TTzDbf& entry = dmod.TzDbf1;
    const auto codes = classCodes(section);
    for (entry.First(); !entry.Eof(); entry.Next()) {
        if (entry.Deleted())
            continue;
        // Each entry is tested against 2 days × 2 trials × the section's class codes; every set
        // flag appends one row.
        for (int day : {1, 2})
            for (int trial : {1, 2})
                for (std::size_t index = 0; index < codes.size(); ++index) {
                    // The name as the table header spells it (D1T1A1A).
                    const std::string flag =
                        entry.Field(flagFieldPosition(section, day, trial, index));
                    if (entry.GetFieldBool(flag))
                        appendFlagRow(dmod, section, day, trial, flag, notes);
                }
    }
    dmod.Vgate.FlushDbf();
}

void fillGateForClasses(Tdmod& dmod, Section section, int day, int ring,
                        const std::vector<std::string>& keys, Notes& notes)
{
    emptyGate(dmod);
    for (const std::string& key : keys) {
        // "No Classes for this ring" carries no class.
        if (key.size() < 5)
            continue;
        appendClassRows(dmod, section, day, ring, gateClassOf(section, key), notes);
    }
    dmod.Vgate.FlushDbf();
}

std::vector<ReportRow> gateRows(Tdmod& dmod, int day, int ring)
{
    TTzDbf& gate = dmod.Vgate;
    gate.SetOrderToTag("RunKey");
    // For day 1, ring 2 the filter reads day+ring = "12". It stays set after return until
    // emptyGate clears it.
    gate.SetFilterTo("day+ring = \"" + std::to_string(day) + std::to_string(ring) + "\"");
    std::vector<ReportRow> rows = readReportRows(gate);
    // Rows are already read; this only returns the cursor to the top.
    gate.First();
    return rows;
}

}  // namespace vardel
