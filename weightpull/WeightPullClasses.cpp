/*
 * Lists a day's weight pull classes and loads one class into the results table. Both walk the
 * entries through forEachPuller, which visits each undeleted entry pulling that day and then
 * returns the entry table to its bookmark. A class is named by its classText and compared with
 * sameText. loadClass first removes untyped result rows, then creates or refreshes a row for each
 * entry of the class, found through the REG tag. Last it filters the results to the class key and
 * orders them by NAME.
 */
#include "WeightPullClasses.h"

#include "ClassText.h"
#include "DerivedFields.h"
#include "TTzDbf.h"
#include "TextRules.h"
#include "WeightInput.h"

#include <algorithm>

namespace vardel {

namespace {

constexpr std::size_t kRegWidth = 10;

std::string entryClassText(TTzDbf& entries, int day)
{
    return classText(entries.GetFieldText(dayField(day, "wpsec")),
                     entries.GetFieldText(dayField(day, "wpclass")));
}

// Calls `visit` on every entry that is not deleted and pulls on `day`; the entry table keeps its
// current record.
template <typename Visit>
void forEachPuller(TTzDbf& entries, int day, Visit visit)
{
    // A bookmark of 0 is not restored, and the table is then left past its last row.
    uint32_t bookmark = entries.GetBookmark();
    const std::string flag = dayField(day, "wtpull");
    for (entries.First(); !entries.Eof(); entries.Next()) {
        if (!entries.Deleted() && entries.GetFieldBool(flag))
            visit();
    }
    if (bookmark != 0)
        entries.GotoBookmark(bookmark);
}

void removeUntypedRows(TTzDbf& results)
{
    std::vector<uint32_t> untyped;
    // Record numbers are collected first and deleted afterwards, so deleting does not disturb the
    // walk; Pack runs only when something was deleted.
    for (results.First(); !results.Eof(); results.Next()) {
        if (results.GetFieldString("maxpulled").empty())
            untyped.push_back(results.RecNo());
    }
    for (uint32_t recNo : untyped) {
        results.Go(recNo);
        results.DeleteRec();
    }
    if (!untyped.empty())
        results.Pack();
}

void copyEntry(TTzDbf& entries, TTzDbf& results, int day)
{
    for (const char* field : {"dog", "breed", "callname", "first", "last", "handler", "juniorid"})
        results.PutFieldText(field, entries.GetFieldText(field));
    results.PutFieldText("bodywt", entries.GetFieldText(dayField(day, "bodywt")));
    // The junior flag is derived and is set whenever a junior id is present.
    results.PutFieldBool("junior", !entries.GetFieldString("juniorid").empty());
}

}  // namespace

DayClasses dayClasses(TTzDbf& entries, int day)
{
    DayClasses found;
    forEachPuller(entries, day, [&] {
        std::string text = entryClassText(entries, day);
        // An entry with neither section nor weight class is counted as missing its body weight and
        // is left out of the list.
        if (rightTrimmed(text).empty())
            found.missingBodyWeight = true;
        else
            found.classes.push_back(text);
    });
    // The sort ignores case, so texts that differ only in case end up adjacent and unique keeps
    // the first of each: "GrCh 50" and "GrCH 50" become one entry.
    std::stable_sort(
        found.classes.begin(), found.classes.end(),
        [](const std::string& a, const std::string& b) { return upperCased(a) < upperCased(b); });
    found.classes.erase(std::unique(found.classes.begin(), found.classes.end(), sameText),
                        found.classes.end());
    return found;
}

std::string missingBodyWeightMessage(int day)
{
    return "There are some records that do NOT have a body weight for Day " + std::to_string(day) +
           ".;;Inputting Max Pulled results not possible until ALL body wts have been entered.;;"
           "From the Main Screen go to TASK/Input Wt Pull Stuff/Body Weights";
}

LoadOutcome loadClass(TTzDbf& entries, TTzDbf& results, int day, const std::string& text)
{
    const std::string d = std::to_string(day);
    results.SetFilterTo("");
    // The filter is lifted first so rows of every day and class are seen, including untyped rows
    // left by earlier loads.
    removeUntypedRows(results);

    LoadOutcome outcome;
    results.SetOrderToTag("REG");
    forEachPuller(entries, day, [&] {
        std::string entryText = entryClassText(entries, day);
        std::string reg = entries.GetFieldString("reg");
        if (rightTrimmed(entryText).empty() || !sameText(entryText, text) || reg.empty())
            return;
        // The same key shape enterPull uses: the day, then the QRB # upper-cased and padded to
        // ten.
        std::string key = d + paddedTo(upperCased(reg), kRegWidth);
        // The reg of the row found is compared again, so only a row of this puller is refreshed.
        if (results.Find(key) && sameText(results.GetFieldText("reg"), reg)) {
            results.Edit();
            // A refreshed row keeps its regch, wclass and result; only the names and the body
            // weight are copied from the entry.
            copyEntry(entries, results, day);
            results.Post();
            ++outcome.refreshed;
            return;
        }
        results.ClearRecord();
        results.PutFieldText("day", d);
        results.PutFieldText("reg", reg);
        results.PutFieldText("regch", entries.GetFieldText(dayField(day, "wpsec")));
        results.PutFieldText("wclass", entries.GetFieldText(dayField(day, "wpclass")));
        copyEntry(entries, results, day);
        results.AppendRec();
        ++outcome.appended;
    });

    bool any = false;
    // The search runs with no filter and stops at the first row of the class; if no row matches,
    // nothing was loaded.
    for (results.First(); !results.Eof() && !any; results.Next())
        any = inClass(results, d, text);
    if (!any) {
        outcome.message = "No Entries for this class";
        return outcome;
    }
    // The filter upper-cases section and class the way classKey does, so "GrCh" rows match "GrCH".
    // Day 1 with "Reg  50       " filters on "1REG 50       ".
    results.SetFilterTo("day+upper(regch+wclass)==\"" + classKey(d, text) + "\"");
    results.SetOrderToTag("NAME");
    results.First();
    outcome.loaded = true;
    return outcome;
}

}  // namespace vardel
