/*
 * Expands the entries of the open show in TzDbf1 into rows of the catalog, the mini catalog and
 * the weight pull labels. Each class has one logical flag field per day and trial, located through
 * flagFieldPosition, and every set flag yields a row. Class name, division, sort key and db_key
 * come from the class lookups. buildCatalog recreates the catalog without an index and puts the
 * results in order REGKEY so copyResultsIntoCatalogRow can merge each row's scores; after the
 * appends it indexes the catalog and restores the results order.
 */
#include "WorkTableBuilds.h"

#include "ClassCodes.h"
#include "ClassLookups.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <array>
#include <optional>
#include <strings.h>

namespace vardel {

namespace {

// Widths to which the db_key and the registration number are blank-padded in the REGKEY search key
// built by copyResultsIntoCatalogRow.
constexpr std::size_t kRegWidth = 10;
constexpr std::size_t kDbKeyWidth = 4;

// Result fields copied as text, then those copied as numbers; each name is used for both the
// results field and the catalog field.
constexpr std::array<const char*, 5> kResultTexts = {"score", "tie", "nq", "runtime", "place"};
constexpr std::array<const char*, 4> kResultNumbers = {"srt_score", "srt_time", "sct_act",
                                                       "srt_tie"};

// Only the first character decides, and the match is case-sensitive. "Agility" and "A" both give
// Agility, while "agility" or an empty text give no section.
std::optional<Section> sectionOfText(const std::string& text)
{
    switch (text.empty() ? ' ' : text.front()) {
    case 'A': return Section::Agility;
    case 'O': return Section::Obedience;
    case 'R': return Section::Rally;
    case 'F': return Section::FamObed;
    default: return std::nullopt;
    }
}

// Anything other than "2", including an empty text or "3", counts as 1.
int digitOf(const std::string& text)
{
    return text == "2" ? 2 : 1;
}

void copyText(TTzDbf& from, TTzDbf& to, const char* fromField, const char* toField)
{
    to.PutFieldText(toField, from.GetFieldText(fromField));
}

void copyBool(TTzDbf& from, TTzDbf& to, const char* fromField, const char* toField)
{
    to.PutFieldBool(toField, from.GetFieldBool(fromField));
}

void copySameTexts(TTzDbf& from, TTzDbf& to, std::initializer_list<const char*> fields)
{
    for (const char* field : fields)
        copyText(from, to, field, field);
}

// The catalog's division: "Div " + ht_div for agility and rally level 3 (a "3" as sixth character
// of the flag name), the class table's division for rally levels 1 and 2, blank otherwise.
std::string catalogDivision(Tdmod& dmod, Section section, const std::string& flagName, Notes& notes)
{
    std::string htDiv = dmod.TzDbf1.GetFieldText("ht_div");
    if (section == Section::Agility)
        return "Div " + htDiv;
    if (section == Section::Rally)
        return partOf(flagName, 5, 1) == "3" ? "Div " + htDiv
                                             : classDivision(dmod, flagName, notes);
    return "";
}

// Fills one catalog record between ClearRecord and AppendRec. The results are merged into the same
// record buffer before the append, so a dog without a results row keeps the cleared result fields.
void putCatalogRow(Tdmod& dmod, Section section, const std::string& flagName,
                   const std::string& day, const std::string& trial, const std::string& sectionText,
                   Notes& notes)
{
    TTzDbf& entry = dmod.TzDbf1;
    TTzDbf& catalog = dmod.Catalog;
    std::string division = catalogDivision(dmod, section, flagName, notes);
    // db_key comes from the flag name and the entry's ht_div; the same key drives the results
    // lookup below.
    std::string dbKey = dbKeyOfFlagField(flagName, entry.GetFieldText("ht_div"));
    catalog.ClearRecord();
    catalog.PutFieldText("day", day);
    catalog.PutFieldText("trial", trial);
    catalog.PutFieldText("section", sectionText);
    catalog.PutFieldText("class", className(dmod, flagName, notes));
    catalog.PutFieldText("div", division);
    catalog.PutFieldText("srtkey", sortKeyText(classSortCode(dmod, flagName, division, notes)));
    catalog.PutFieldText("db_key", dbKey);
    catalog.PutFieldInteger("shownum", entry.GetFieldInteger("shownum"));
    copySameTexts(entry, catalog, {"reg", "breed", "first", "last", "handler", "dog", "juniorid"});
    for (const char* flag : {"giant", "veteran", "handicap"})
        copyBool(entry, catalog, flag, flag);
    copyText(entry, catalog, "arm", "armband");
    catalog.PutFieldText("ht", entry.GetFieldString("ht"));
    // junior is set whenever the entry's juniorid is not empty.
    catalog.PutFieldBool("junior", !entry.GetFieldString("juniorid").empty());
    copyResultsIntoCatalogRow(dmod.Results, catalog, day, trial, dbKey, entry.GetFieldText("reg"));
    catalog.AppendRec();
}

// Gives the titles, a blank and the dog's name, or only the name when there are no titles.
std::string dogFull(TTzDbf& entry)
{
    std::string titles = entry.GetFieldString("titles");
    std::string dog = entry.GetFieldString("dog");
    return titles.empty() ? dog : titles + " " + dog;
}

// Unlike catalogDivision, this gives FamObed the class table's division, and gives it to rally at
// every level. The final return covers section values outside the four cases.
std::string miniCatalogDivision(Tdmod& dmod, Section section, const std::string& flagName,
                                Notes& notes)
{
    switch (section) {
    case Section::Agility: return "Div " + dmod.TzDbf1.GetFieldText("ht_div");
    case Section::Rally:
    case Section::FamObed: return classDivision(dmod, flagName, notes);
    case Section::Obedience: return "";
    }
    return "";
}

// The class is identified by the flag name of the day 1, trial 1 block at this class index,
// whichever of the four flags are set. That name drives the class, division, sort key and db_key
// lookups.
void putMiniCatalogRow(Tdmod& dmod, Section section, std::size_t index,
                       const std::array<bool, 4>& flags, Notes& notes)
{
    TTzDbf& entry = dmod.TzDbf1;
    TTzDbf& minCat = dmod.MinCat;
    std::string flagName = entry.Field(flagFieldPosition(section, 1, 1, index));
    std::string division = miniCatalogDivision(dmod, section, flagName, notes);
    minCat.ClearRecord();
    minCat.PutFieldText("section", std::string(sectionName(section)));
    minCat.PutFieldText("class", className(dmod, flagName, notes));
    minCat.PutFieldText("div", division);
    minCat.PutFieldText("srtkey", sortKeyText(classSortCode(dmod, flagName, division, notes)));
    minCat.PutFieldText("db_key", dbKeyOfFlagField(flagName, entry.GetFieldText("ht_div")));
    copySameTexts(entry, minCat, {"reg", "breed", "first", "last", "handler", "owner_id"});
    copyBool(entry, minCat, "veteran", "veteran");
    copyBool(entry, minCat, "handicap", "handicap");
    copyText(entry, minCat, "arm", "armband");
    minCat.PutFieldText("dogfull", dogFull(entry));
    minCat.PutFieldText("ht", entry.GetFieldString("ht"));
    // flags[i] follows the block order of addMiniCatalogRows, so d1t1, d1t2, d2t1 and d2t2 match
    // blocks 0 to 3.
    const std::array<const char*, 4> names = {"d1t1", "d1t2", "d2t1", "d2t2"};
    for (std::size_t i = 0; i < names.size(); ++i)
        minCat.PutFieldBool(names[i], flags[i]);
    minCat.AppendRec();
}

void addMiniCatalogRows(Tdmod& dmod, Notes& notes)
{
    TTzDbf& entry = dmod.TzDbf1;
    for (Section section : kFlagSections) {
        for (std::size_t index = 0; index < classCodes(section).size(); ++index) {
            std::array<bool, 4> flags{};
            bool any = false;
            // block / 2 + 1 gives the day and block % 2 + 1 the trial. Blocks 0, 1, 2 and 3 give
            // day 1 trial 1, day 1 trial 2, day 2 trial 1 and day 2 trial 2.
            for (int block = 0; block < 4; ++block) {
                int position = flagFieldPosition(section, block / 2 + 1, block % 2 + 1, index);
                flags[static_cast<std::size_t>(block)] = entry.GetFieldBool(entry.Field(position));
                any = any || flags[static_cast<std::size_t>(block)];
            }
            // A class with none of its four flags set adds no row.
            if (any)
                putMiniCatalogRow(dmod, section, index, flags, notes);
        }
    }
}

void putWeightPullLabel(TTzDbf& entry, TTzDbf& labels, const std::string& day)
{
    // The day picks the entry's per-day fields: day "2" reads d2wpsec, d2wpclass, d2bodywt and
    // d2wpdiv. The wpsec value lands in the label's regch.
    std::string prefix = "d" + day;
    labels.ClearRecord();
    copySameTexts(entry, labels, {"dog", "reg", "breed", "first", "last", "handler", "callname"});
    labels.PutFieldText("regch", entry.GetFieldText(prefix + "wpsec"));
    labels.PutFieldText("wclass", entry.GetFieldText(prefix + "wpclass"));
    labels.PutFieldText("bodywt", entry.GetFieldText(prefix + "bodywt"));
    labels.PutFieldText("wdiv", entry.GetFieldText(prefix + "wpdiv"));
    labels.AppendRec();
}

}  // namespace

bool copyResultsIntoCatalogRow(TTzDbf& results, TTzDbf& catalog, const std::string& day,
                               const std::string& trial, const std::string& dbKey,
                               const std::string& reg)
{
    // The order is switched only when REGKEY is not already current, compared without regard to
    // case, so the repeated calls from buildCatalog leave it in place.
    if (strcasecmp(results.CurrentTag().c_str(), "REGKEY") != 0)
        results.SetOrderToTag("REGKEY");
    // Example: day "1", trial "2", db_key "AB" and reg "12345" give "12AB  12345     ". Short
    // values are padded, but longer ones are not cut.
    std::string key = day + trial + paddedTo(dbKey, kDbKeyWidth) + paddedTo(reg, kRegWidth);
    // When no row matches, the function returns before writing anything, so the catalog buffer
    // keeps what it already held.
    if (!results.Find(key))
        return false;
    for (const char* field : kResultTexts)
        catalog.PutFieldText(field, results.GetFieldText(field));
    for (const char* field : kResultNumbers)
        catalog.PutFieldFloat(field, results.GetFieldFloat(field));
    return true;
}

void buildCatalog(Tdmod& dmod, int showNumber, const std::string& day, const std::string& trial,
                  const std::string& section, Notes& notes)
{
    dmod.openCatalogForBuild(showNumber);
    std::optional<Section> kind = sectionOfText(section);
    TTzDbf& entry = dmod.TzDbf1;
    // Entries are walked from the first row in the entry table's current order.
    entry.First();
    dmod.openResults(showNumber);
    // The current results order is saved so it can be restored after the build. The filter is
    // cleared and stays cleared, so Find can reach every results row.
    std::string resultsOrder = dmod.Results.CurrentTag();
    dmod.Results.SetFilterTo("");
    dmod.Results.SetOrderToTag("REGKEY");
    // An unrecognised section adds no rows, but the empty catalog is still flushed and indexed
    // below.
    if (kind) {
        std::size_t classes = classCodes(*kind).size();
        for (; !entry.Eof(); entry.Next()) {
            if (entry.Deleted())
                continue;
            for (std::size_t i = 0; i < classes; ++i) {
                // digitOf turns day and trial into the 1 or 2 that select the flag block, so only
                // the flags for this day and trial are read.
                std::string flagName =
                    entry.Field(flagFieldPosition(*kind, digitOf(day), digitOf(trial), i));
                if (entry.GetFieldBool(flagName))
                    putCatalogRow(dmod, *kind, flagName, day, trial, section, notes);
            }
        }
    }
    // The appended rows are flushed before indexCatalog builds the tags over them.
    dmod.Catalog.FlushDbf();
    dmod.indexCatalog(showNumber);
    dmod.Results.SetOrderToTag(resultsOrder);
}

void buildMiniCatalog(Tdmod& dmod, Notes& notes)
{
    // Zap empties the table first so that no rows from an earlier build remain.
    dmod.MinCat.Zap();
    TTzDbf& entry = dmod.TzDbf1;
    for (entry.First(); !entry.Eof(); entry.Next()) {
        if (!entry.Deleted())
            addMiniCatalogRows(dmod, notes);
    }
    dmod.MinCat.FlushDbf();
}

void buildWeightPullLabels(Tdmod& dmod, const std::string& day, bool dayOfShowOnly)
{
    // The work tables are opened before WpLabs is emptied and filled.
    dmod.openWorkTables();
    TTzDbf& labels = dmod.WpLabs;
    labels.Zap();
    TTzDbf& entry = dmod.TzDbf1;
    // The entry order is switched to NAME and stays that way after the build.
    entry.SetOrderToTag("NAME");
    for (entry.First(); !entry.Eof(); entry.Next()) {
        if (entry.Deleted())
            continue;
        // With dayOfShowOnly, an entry needs the day's dos flag, such as dos1, before its weight
        // pull flag, such as d1wtpull, is checked at all.
        if (dayOfShowOnly && !entry.GetFieldBool("dos" + day))
            continue;
        if (entry.GetFieldBool("d" + day + "wtpull"))
            putWeightPullLabel(entry, labels, day);
    }
    labels.FlushDbf();
    // Leaves the labels positioned on their first row.
    labels.First();
}

}  // namespace vardel
