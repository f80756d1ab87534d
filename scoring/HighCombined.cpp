/*
 * Fills the High Combined work table of one sport and then places its rows. buildHighCombined
 * empties the table and walks the show's undeleted entries in armband order. For each entry,
 * addEntryRows adds one row per eligible day and trial, and fills in scores from the results table
 * through findResultRow when that table exists. DogOfTrial carries the entries cursor, the results
 * cursor, the day, the trial and the setting's choice letter through these helpers. Each seek
 * moves the results cursor, so a run's fields are read right after the find that positioned it;
 * placeHighCombined then numbers the scored rows within each day and trial.
 */
#include "HighCombined.h"

#include "NumberRules.h"
#include "NumberText.h"
#include "ProgramFolders.h"
#include "ProgramSettings.h"
#include "ShowOfferings.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <filesystem>

namespace vardel {

namespace {

constexpr std::size_t kArmbandWidth = 11;  // the work tables' `armband`
// db_key and reg are padded to these widths so that the key built in findResultRow can be compared
// with the one rebuilt from each results row's fields.
constexpr std::size_t kDbKeyWidth = 4;
constexpr std::size_t kRegWidth = 10;
constexpr int kScoreWidth = 6;
constexpr int kDeltaWidth = 7;  // `delta_time` keeps both decimals
// Both runs' time keys hold 100 plus the margin under the course time.
constexpr double kTwoRunsTimeBase = 200;

// Opens the sport's table before handing back the reference, so callers never get an unopened
// table.
TTzDbf& workTable(Tdmod& dmod, CombinedSport sport)
{
    if (sport == CombinedSport::Agility) {
        dmod.openAgilityCombinedTable();
        return dmod.vagcomb;
    }
    dmod.openObedienceCombinedTable();
    return dmod.vobcomb;
}

const char* combinedField(CombinedSport sport)
{
    return sport == CombinedSport::Agility ? "comb_score" : "combined";
}

// One dog of the show on one day and trial, while its row is built.
struct DogOfTrial {
    TTzDbf& entries;
    TTzDbf* results;  // null without results
    std::string day;
    std::string trial;
    char choice;

    // Reads a flag field such as "d1t2a1b" from the current entries row, so the entries cursor
    // must stay on the dog while its rows are built.
    bool entered(std::string_view suffix) const
    {
        return entries.GetFieldBool("d" + day + "t" + trial + std::string(suffix));
    }
    // Seeks the dog's results row of the class.
    bool findResult(const std::string& dbKey) const
    {
        // Callers reach this only when `results` is set, because addDogRow checks it first. A
        // success leaves the results cursor on the matching row, where putRun or the score reads
        // pick it up.
        return findResultRow(*results, day + trial, dbKey, entries.GetFieldString("reg"));
    }
};

std::string scoreText(double value, int width)
{
    // Zero or negative values give blank text. A dog without scores therefore prints no 0.00, and
    // a negative margin also prints blank.
    return value > 0 ? formatNumber(value, width, 2) : std::string();
}

// A run's fields from the current results row, into ag1_... or ag2_...
void putRun(TTzDbf& table, TTzDbf& results, const std::string& prefix)
{
    table.PutFieldText(prefix + "_score", results.GetFieldString("score"));
    table.PutFieldText(prefix + "_time", results.GetFieldString("runtime"));
    // Written without the field's leading blanks, so six characters keep both decimals.
    table.PutFieldText(prefix + "_sct",
                       trimmed(formatNumber(results.GetFieldFloat("sct_act"), 7, 2)));
    table.PutFieldText(prefix + "_sort",
                       trimmed(formatNumber(results.GetFieldFloat("srt_time"), 8, 2)));
}

void putAgilityResults(TTzDbf& table, const DogOfTrial& dog)
{
    const std::string division = dog.entries.GetFieldString("ht_div");
    // The B class is tried first, and its A class only with choice 'A'. If a1b is entered but has
    // no result row, the a1a row is still tried under 'A'.
    const bool agilityOne =
        (dog.entered("a1b") && dog.findResult("A1B" + division)) ||
        (dog.choice == 'A' && dog.entered("a1a") && dog.findResult("A1A" + division));
    if (agilityOne)
        putRun(table, *dog.results, "ag1");
    // Unlike Agility I, the A class of Agility II is also tried under choice 'N'; only 'B' rules
    // it out.
    const bool agilityTwo =
        (dog.entered("a2b") && dog.findResult("A2B" + division)) ||
        (dog.choice != 'B' && dog.entered("a2a") && dog.findResult("A2A" + division));
    if (agilityTwo)
        putRun(table, *dog.results, "ag2");
    // A run that was not found leaves its fields as ClearRecord left them in addDogRow.
    const double combined = decimalTextToNumber(table.GetFieldString("ag1_score")) +
                            decimalTextToNumber(table.GetFieldString("ag2_score"));
    table.PutFieldText("comb_score", scoreText(combined, kScoreWidth));
    // Each run's sort key is 100 plus its margin. For example, keys 104.50 and 102.25 give 206.75
    // - 200 = 6.75.
    const double margin = decimalTextToNumber(table.GetFieldString("ag1_sort")) +
                          decimalTextToNumber(table.GetFieldString("ag2_sort")) - kTwoRunsTimeBase;
    table.PutFieldText("delta_time", scoreText(margin, kDeltaWidth));
}

void putObedienceResults(TTzDbf& table, const DogOfTrial& dog)
{
    std::string utility;
    // When "ua" is entered, only the UA row is sought and UB is never tried for this dog.
    if (dog.entered("ua")) {
        if (dog.findResult("UA"))
            utility = dog.results->GetFieldString("score");
    } else if (dog.entered("ub") && dog.findResult("UB")) {
        utility = dog.results->GetFieldString("score");
    }
    std::string open;
    // No entry flag is checked for Open: the OB row wins, and OA is sought only when OB is absent.
    if (dog.findResult("OB") || dog.findResult("OA"))
        open = dog.results->GetFieldString("score");
    table.PutFieldText("utility", utility);
    table.PutFieldText("open", open);
    table.PutFieldText(
        "combined",
        scoreText(decimalTextToNumber(open) + decimalTextToNumber(utility), kScoreWidth));
}

// Adds the dog's row for its day and trial; false when its armband is already listed there.
bool addDogRow(TTzDbf& table, CombinedSport sport, const DogOfTrial& dog,
               const std::string& armband)
{
    // The seek key is the armband padded to eleven characters plus the day and trial, in the work
    // table's `armband` order set by buildHighCombined. A hit means a second entry with this
    // armband, which is then not added.
    if (table.Find(paddedTo(armband, kArmbandWidth) + dog.day + dog.trial))
        return false;
    table.ClearRecord();
    table.PutFieldText("day", dog.day);
    table.PutFieldText("trial", dog.trial);
    table.PutFieldText("armband", armband);
    // Without a results table, a row holds only its day, trial and armband.
    if (dog.results) {
        if (sport == CombinedSport::Agility)
            putAgilityResults(table, dog);
        else
            putObedienceResults(table, dog);
    }
    table.AppendRec();
    return true;
}

int showDays(Tdmod& dmod)
{
    if (!positionOnShow(dmod, dmod.currentShowNumber))
        return 0;
    // A num_days of 2 or more counts as two days. When the show is not found, the count is 0 and
    // no rows are added at all.
    return dmod.ShowDates.GetFieldInteger("num_days") >= 2 ? 2 : 1;
}

void addEntryRows(CombinedSport sport, TTzDbf& table, const DogOfTrial& base, int days,
                  std::vector<std::string>& messages)
{
    const std::string armband = base.entries.GetFieldString("arm");
    // Trials 1 and 2 are always tried; combinedEligible decides which ones get a row.
    for (int day = 1; day <= days; ++day) {
        for (int trial = 1; trial <= 2; ++trial) {
            // A fresh copy for each pass keeps the day and trial of one pass out of the next.
            DogOfTrial dog = base;
            dog.day = std::to_string(day);
            dog.trial = std::to_string(trial);
            if (!combinedEligible(sport, dog.choice,
                                  [&](std::string_view suffix) { return dog.entered(suffix); }))
                continue;
            if (!addDogRow(table, sport, dog, armband))
                messages.push_back(duplicateArmbandMessage(armband, dog.day[0], dog.trial[0]));
        }
    }
}

}  // namespace

bool resultsFileExists(Tdmod& dmod)
{
    const std::filesystem::path folder = dmod.folders().showDataFolder(dmod.currentShowNumber);
    // The file name is matched without regard to case inside the show's data folder.
    return std::filesystem::is_regular_file(findFileNoCase(folder, "results.dbf"));
}

bool findResultRow(TTzDbf& results, const std::string& dayTrial, const std::string& dbKey,
                   const std::string& reg)
{
    // For example, day "1", trial "2", db_key "A1B" and reg "X123" give "12" + "A1B " + "X123"
    // padded to ten characters.
    const std::string key = dayTrial + paddedTo(dbKey, kDbKeyWidth) + paddedTo(reg, kRegWidth);
    if (!results.Find(key))
        return false;
    // Find may land on a row marked deleted. The loop walks forward over rows with the same key
    // until it reaches an undeleted one, and any row with a different key ends the search with
    // false.
    for (; !results.Eof(); results.Next()) {
        const std::string rowKey = results.GetFieldString("day") + results.GetFieldString("trial") +
                                   paddedTo(results.GetFieldString("db_key"), kDbKeyWidth) +
                                   paddedTo(results.GetFieldString("reg"), kRegWidth);
        if (rowKey != key)
            return false;
        if (!results.Deleted())
            return true;
    }
    return false;
}

char combinedChoice(const std::string& setting)
{
    // For example, " all" becomes 'A', "b only" becomes 'B', and "normal" or empty text becomes
    // 'N'.
    const std::string text = upperCased(trimmed(setting));
    if (!text.empty() && (text[0] == 'B' || text[0] == 'A'))
        return text[0];
    return 'N';
}

std::string combinedChoiceCaption(CombinedSport sport, char choice)
{
    if (sport == CombinedSport::Agility) {
        switch (choice) {
        case 'B': return "Ag-I B   and   Ag-II B";
        case 'A': return "Ag-I A  or  Ag-I B    and    Ag-II A  or  Ag-II B";
        default: return "Ag-I B   and   Ag-II A  or  Ag-II B";
        }
    }
    switch (choice) {
    case 'B': return "Open B   and  Utility B";
    case 'A': return "Open A or Open B   and    Utility A or Utility B";
    default: return "Open B   and   Utility A or Utility B";
    }
}

bool combinedEligible(CombinedSport sport, char choice,
                      const std::function<bool(std::string_view classSuffix)>& entered)
{
    if (sport == CombinedSport::Agility) {
        const bool first = entered("a1b") || (choice == 'A' && entered("a1a"));
        const bool second = entered("a2b") || (choice != 'B' && entered("a2a"));
        return first && second;
    }
    const bool utility = entered("ub") || (choice != 'B' && entered("ua"));
    const bool open = entered("ob") || (choice == 'A' && entered("oa"));
    return utility && open;
}

std::string duplicateArmbandMessage(const std::string& armband, char day, char trial)
{
    // The armband is followed by "]" with no opening bracket; the day and trial are single
    // characters.
    return "Your database contains a Duplicate Armband # " + armband + "] for Day # " +
           std::string(1, day) + "  Trial # " + std::string(1, trial) + "\r\n\r\n" +
           "There will be only one listing in this report";
}

CombinedBuild buildHighCombined(Tdmod& dmod, CombinedSport sport)
{
    ProgramSettings settings(dmod.folders().root());
    const char choice =
        combinedChoice(sport == CombinedSport::Agility ? settings.hiCombinedAgility()
                                                       : settings.hiCombinedObedience());
    const int days = showDays(dmod);
    TTzDbf& table = workTable(dmod, sport);
    // The `armband` order must be in force before rows are added, because addDogRow's duplicate
    // check seeks on it.
    table.SetOrderToTag("armband");
    if (table.RecordCount() > 0)
        table.Zap();

    CombinedBuild build;
    build.resultsAvailable = resultsFileExists(dmod);
    TTzDbf* results = nullptr;
    if (build.resultsAvailable) {
        dmod.openResults(dmod.currentShowNumber);
        results = &dmod.Results;
        // The filter is cleared and the order set to REGKEY, which is the order findResultRow's
        // key expects.
        results->SetFilterTo("");
        results->SetOrderToTag("REGKEY");
    }
    TTzDbf& entries = dmod.TzDbf1;
    entries.SetOrderToTag("ARMBAND");
    for (entries.First(); !entries.Eof(); entries.Next()) {
        if (entries.Deleted())
            continue;
        addEntryRows(sport, table, DogOfTrial{entries, results, {}, {}, choice}, days,
                     build.messages);
    }
    // Placements are set only when results exist, since without them no row has a combined score.
    if (build.resultsAvailable)
        placeHighCombined(table, sport);
    // The report reads the table in `report` order from its first row, so the table is left there.
    table.SetOrderToTag("report");
    table.First();
    if (table.RecordCount() == 0)
        build.messages.push_back(sport == CombinedSport::Agility ? kNoAgilityCombinedMessage
                                                                 : kNoObedienceCombinedMessage);
    return build;
}

void placeHighCombined(TTzDbf& table, CombinedSport sport)
{
    // The `calc` order supplies the ranking; this loop only numbers the rows. The counter restarts
    // at each new day and trial. Rows with a combined score of 0 or less are passed over without
    // taking a number, so scores 190.50, 188.00 and 0 in one trial get 1, 2 and none.
    table.SetOrderToTag("calc");
    std::string previous;
    int counter = 0;
    for (table.First(); !table.Eof(); table.Next()) {
        const std::string dayTrial = table.GetFieldString("day") + table.GetFieldString("trial");
        if (dayTrial != previous) {
            previous = dayTrial;
            counter = 0;
        }
        if (decimalTextToNumber(table.GetFieldString(combinedField(sport))) <= 0)
            continue;
        table.Edit();
        table.PutFieldInteger("placement", ++counter);
        table.Post();
    }
}

}  // namespace vardel
