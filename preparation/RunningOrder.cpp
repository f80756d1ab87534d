/*
 * Builds and keeps the show's run order table: one row per class that the show dates row offers in
 * each day and trial, with section, db_key, ring (0 unassigned) and a two-digit run key.
 * prepareRunOrder positions on the show and then creates rows or refreshes them. A refresh copies
 * the rows aside and empties the table, then regenerates it from the offerings while keeping ring,
 * run key and db_key of classes still offered. runOrderDay reads one day into the window's three
 * lists, and saveRunOrderDay writes them back.
 */
#include "RunningOrder.h"

#include "ClassLookups.h"
#include "FieldScan.h"
#include "NumberRules.h"
#include "ShowOfferings.h"
#include "Tdmod.h"

#include <array>
#include <cstdio>

namespace vardel {

namespace {

struct OfferedBlock {
    const char* suffix;
    std::vector<const char*> classes;
    const char* division;
};

const std::vector<OfferedBlock>& offeredBlocks()
{
    // Each suffix completes a show dates flag name after "d<day>t<trial>", as "d1t2ob"; a set flag
    // offers the block's classes in this order.
    static const std::vector<OfferedBlock> blocks = {
        {"ob",
         {"Novice A", "Novice B", "Novice C", "Open A", "Open B", "Utility A", "Utility B"},
         ""},
        {"sub", {"Sub-Novice"}, ""},
        {"gn", {"Grad Novice"}, ""},
        {"go", {"Grad Open"}, ""},
        {"ro", {"Rally 1-A", "Rally 1-B", "Rally 2-A", "Rally 2-B", "Rally 3-A", "Rally 3-B"}, " "},
        {"fo", {"Family Obed"}, ""},
    };
    return blocks;
}

std::string trimmed(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string twoDigits(int position)
{
    char text[16];
    // Zero-padded so that "07" sorts before "10" as text; from 100 on it gives three digits.
    std::snprintf(text, sizeof text, "%02d", position);
    return text;
}

// A row kept from before a refresh, matched by day, trial, class name and division.
struct KeptRow {
    std::string day, trial, className, division, ring, dbKey, runKey;
};

bool sameClass(const KeptRow& kept, char day, int trial, const OfferedClass& offered)
{
    // Day and trial are compared as text, the trial as its decimal digits, and the offered names
    // right-trimmed.
    return kept.day == std::string(1, day) && kept.trial == std::to_string(trial) &&
           kept.className == trimmed(offered.className) &&
           kept.division == trimmed(offered.division);
}

struct RowPlace {
    std::string ring;
    std::string runKey;
};

// db_key is looked up for every row (an unknown class is reported); `keptDbKey` replaces it.
void appendRow(Tdmod& dmod, int showNumber, const std::string& day, const std::string& trial,
               const OfferedClass& offered, const RowPlace& place, Notes& notes,
               const std::string* keptDbKey = nullptr)
{
    TTzDbf& order = dmod.RunOrder;
    std::string dbKey = dbKeyByName(dmod, offered.className, offered.division, notes);
    order.ClearRecord();
    order.PutFieldInteger("show_num", showNumber);
    order.PutFieldText("day_num", day);
    order.PutFieldText("trial_num", trial);
    order.PutFieldText("section", sectionOfClass(offered.className));
    order.PutFieldText("classname", offered.className);
    order.PutFieldText("div", offered.division);
    order.PutFieldText("db_key", keptDbKey ? *keptDbKey : dbKey);
    order.PutFieldText("ring", place.ring);
    order.PutFieldText("run_key", place.runKey);
    order.AppendRec();
}

const KeptRow* keptRowFor(const std::vector<KeptRow>& kept, char day, int trial,
                          const OfferedClass& offered)
{
    for (const KeptRow& row : kept) {
        if (sameClass(row, day, trial, offered))
            return &row;
    }
    return nullptr;
}

void createRows(Tdmod& dmod, int showNumber, const std::vector<KeptRow>& kept, Notes& notes)
{
    // Any num_days of 2 or more gives two days, anything else one; the show dates row must already
    // be current.
    int days = dmod.ShowDates.GetFieldInteger("num_days") >= 2 ? 2 : 1;
    int position = 0;
    for (char day = '1'; day < '1' + days; ++day) {
        for (int trial = 1; trial <= 2; ++trial) {
            for (const OfferedClass& offered : offeredClasses(dmod, day - '0', trial)) {
                // The counter runs across all days and trials, so new unassigned rows get run keys
                // in offering order: if day 1 trial 1 offers only rally, its six classes get 01 to
                // 06.
                RowPlace place{"0", twoDigits(++position)};
                const KeptRow* row = keptRowFor(kept, day, trial, offered);
                if (row)
                    place = RowPlace{row->ring, row->runKey};
                appendRow(dmod, showNumber, std::string(1, day), std::to_string(trial), offered,
                          place, notes, row ? &row->dbKey : nullptr);
            }
        }
    }
    dmod.RunOrder.FlushDbf();
}

std::vector<KeptRow> keptRows(TTzDbf& work)
{
    std::vector<KeptRow> rows;
    for (work.First(); !work.Eof(); work.Next()) {
        rows.push_back({work.GetFieldString("day_num"), work.GetFieldString("trial_num"),
                        work.GetFieldString("classname"), work.GetFieldString("div"),
                        work.GetFieldString("ring"), work.GetFieldText("db_key"),
                        work.GetFieldString("run_key")});
    }
    return rows;
}

void copyIntoWorkTable(TTzDbf& order, TTzDbf& work)
{
    // With filter and index order cleared, every live record is copied in physical order and
    // deleted ones are left behind.
    work.Zap();
    order.SetFilterTo("");
    order.SetOrderToTag("");
    for (order.First(); !order.Eof(); order.Next()) {
        if (order.Deleted())
            continue;
        work.ClearRecord();
        for (const char* field : {"show_num", "day_num", "trial_num", "section", "classname", "div",
                                  "db_key", "ring", "run_key"})
            work.PutFieldText(field, order.GetFieldText(field));
        work.AppendRec();
    }
}

}  // namespace

std::string sectionOfClass(const std::string& className)
{
    // Only the first letter counts: "Sub-Novice", "Grad Open" and an empty name all give
    // Obedience.
    char first = className.empty() ? ' ' : className[0];
    switch (first) {
    case 'A': return "Agility";
    case 'R': return "Rally";
    case 'F': return "FamObed";
    default: return "Obedience";
    }
}

std::vector<OfferedClass> offeredClasses(Tdmod& dmod, int day, int trial)
{
    std::vector<OfferedClass> classes;
    std::string prefix = "d" + std::to_string(day) + "t" + std::to_string(trial);
    TTzDbf& dates = dmod.ShowDates;
    if (dates.GetFieldBool(prefix + "ag")) {
        // Division is the outer loop, so the five Div 1 agility classes come first, then Div 2 and
        // Div 3: fifteen rows.
        for (const char* division : {"Div 1", "Div 2", "Div 3"}) {
            for (const char* name :
                 {"Agility I-A", "Agility I-B", "Agility II-A", "Agility II-B", "Agility III"})
                classes.push_back({name, division});
        }
    }
    for (const OfferedBlock& block : offeredBlocks()) {
        if (!dates.GetFieldBool(prefix + block.suffix))
            continue;
        for (const char* name : block.classes)
            classes.push_back({name, block.division});
    }
    return classes;
}

bool prepareRunOrder(Tdmod& dmod, int showNumber, Notes& notes)
{
    if (!positionOnShow(dmod, showNumber))
        return false;
    dmod.openRunOrder(showNumber);
    dmod.RunOrder.SetFilterTo("");
    if (dmod.RunOrder.RecordCount() == 0)
        createRunOrderRows(dmod, showNumber, notes);
    else
        refreshRunOrder(dmod, showNumber, notes);
    dmod.RunOrder.SetOrderToTag("RUNKEY");
    return true;
}

void createRunOrderRows(Tdmod& dmod, int showNumber, Notes& notes)
{
    createRows(dmod, showNumber, {}, notes);
}

void refreshRunOrder(Tdmod& dmod, int showNumber, Notes& notes)
{
    dmod.openWorkTables();
    copyIntoWorkTable(dmod.RunOrder, dmod.vRunOrd);
    // Kept rows are read from the work copy because RunOrder is emptied next; classes no longer
    // offered are dropped, and newly offered ones go to ring 0.
    std::vector<KeptRow> kept = keptRows(dmod.vRunOrd);
    dmod.RunOrder.Zap();
    createRows(dmod, showNumber, kept, notes);
    dmod.vRunOrd.Close();
    dmod.RunOrder.SetOrderToTag("RUNKEY");
}

DayLists runOrderDay(Tdmod& dmod, char day)
{
    DayLists lists;
    TTzDbf& order = dmod.RunOrder;
    order.SetOrderToTag("RingKEY");
    order.SetFilterTo(std::string("day_num==\"") + day + "\"");
    for (order.First(); !order.Eof(); order.Next()) {
        // Rings outside 0 to 2 and deleted rows are skipped; each list keeps the RingKEY order.
        int ring = wholeNumberFromText(order.GetFieldString("ring"));
        if (ring < 0 || ring > 2 || order.Deleted())
            continue;
        lists.lists[static_cast<std::size_t>(ring)].push_back(
            runOrderItemText(order.GetFieldString("trial_num"), order.GetFieldString("classname"),
                             order.GetFieldString("div")));
    }
    order.SetFilterTo("");
    return lists;
}

void saveRunOrderDay(Tdmod& dmod, int showNumber, char day, const DayLists& lists, Notes& notes)
{
    TTzDbf& order = dmod.RunOrder;
    order.SetFilterTo("");
    FieldScan days(order, "day_num");
    // Pack runs only after the whole scan, so each of the day's rows is marked before any are
    // removed.
    for (uint32_t recNo = 1; recNo <= days.recordCount(); ++recNo) {
        if (days.text(recNo) != std::string(1, day))
            continue;
        order.Go(recNo);
        order.DeleteRec();
    }
    order.Pack();
    // The list index becomes the ring, run keys restart at 01 in each ring, and db_key is looked
    // up again from the class name and division.
    for (std::size_t ring = 0; ring < lists.lists.size(); ++ring) {
        int position = 0;
        for (const std::string& text : lists.lists[ring]) {
            RunOrderItem item = parseRunOrderItem(text);
            appendRow(dmod, showNumber, std::string(1, day), item.trial,
                      {item.className, item.division},
                      RowPlace{std::to_string(ring), twoDigits(++position)}, notes);
        }
    }
    order.FlushDbf();
}

RunOrderShowChoice runOrderShow(Tdmod& dmod, int currentShow)
{
    RunOrderShowChoice choice;
    if (currentShow <= 0) {
        choice.askNumber = true;
        return choice;
    }
    // An open show whose show dates row is gone has nothing to offer the window.
    if (positionOnShow(dmod, currentShow))
        choice.show = currentShow;
    else
        choice.refusal = kShowNotDefined;
    return choice;
}

RunOrderShowChoice runOrderShowTyped(Tdmod& dmod, const std::string& typed)
{
    RunOrderShowChoice choice;
    const int number = wholeNumberFromText(typed);
    // Text that reads as zero or less is refused without a lookup.
    if (number > 0 && positionOnShow(dmod, number))
        choice.show = number;
    else
        choice.refusal = kShowNotDefined;
    return choice;
}

}  // namespace vardel
