/*
 * Builds the agility judge's summary table and chooses its winners. fillAgilitySummary rebuilds
 * the table with four empty place rows per class for each day and trial. It then copies each
 * placed agility result into the row for its class and place, under its division's fields.
 * summaryRows reads back one trial's rows in print order. summaryWinners takes each class's
 * division winner from that class's place-1 row, then picks High In Trial, or returns a run-off
 * message when winners are fully tied. summaryClasses is the single class table shared by the
 * fill, the High In Trial names and the report.
 */
#include "AgilitySummary.h"

#include "ClassKey.h"
#include "NumberRules.h"
#include "SortFields.h"
#include "Tdmod.h"
#include "TextRules.h"

namespace vardel {

namespace {

constexpr int kPlaces = 4;

// The summary row's class code and division of a results db_key: level III is "A3 " with the
// division third, the other levels keep three characters with the division fourth.
struct SummarySlot {
    std::string code;
    char division = ' ';
};

SummarySlot slotOf(const std::string& dbKey)
{
    // Padding to four characters makes key[3] exist. Example: "A1B2" gives code "A1B" and division
    // '2'. A level III key takes its division from the third character and the code "A3 ".
    const std::string key = paddedTo(dbKey, 4);
    if (agilityLevelThree(key))
        return {"A3 ", key[2]};
    return {key.substr(0, 3), key[3]};
}

void putPlacing(TTzDbf& summary, const ReportRow& result, char division)
{
    // Field names end in the division digit: division '2' writes arm2, score2, runtime2, act2,
    // tie2 and delta2.
    const std::string digit(1, division);
    std::string armband = result.trimmed("armband");
    // When both flags are set, handicap takes the mark and giant is not shown.
    if (result.flag("handicap"))
        armband += "(H)";
    else if (result.flag("giant"))
        armband += "(G)";
    // strtod gives 0 for text that does not start with a number.
    const double act = std::strtod(result.text("sct_act").c_str(), nullptr);
    const std::string runtime = result.trimmed("runtime");
    summary.PutFieldText("arm" + digit, armband);
    summary.PutFieldText("score" + digit, result.trimmed("score"));
    summary.PutFieldText("runtime" + digit, runtime);
    summary.PutFieldText("act" + digit, twoDecimalText(act));
    summary.PutFieldText("tie" + digit, result.trimmed("tie"));
    // The difference is course time less run time: ACT 40 and runtime "35.50" store "4.50".
    summary.PutFieldText("delta" + digit, twoDecimalText(act - scoreNumber(runtime)));
}

ClassWinner winnerIn(const ReportRow& row, int division)
{
    const std::string digit = std::to_string(division);
    ClassWinner winner;
    winner.classCode = row.text("dbkey3");
    winner.division = division;
    winner.armband = row.trimmed("arm" + digit);
    winner.act = row.trimmed("act" + digit);
    winner.runtime = row.trimmed("runtime" + digit);
    winner.score = scoreNumber(row.text("score" + digit));
    winner.difference = scoreNumber(row.text("delta" + digit));
    winner.tieMarks = tieCount(row.text("tie" + digit));
    return winner;
}

// Within a class a higher score wins, then a greater difference; the earlier division keeps an
// equal place.
bool beatsInClass(const ClassWinner& challenger, const ClassWinner& best)
{
    // With equal scores and equal differences the challenger does not win, so the earlier division
    // keeps the place.
    if (challenger.score != best.score)
        return challenger.score > best.score;
    return challenger.difference > best.difference;
}

// Across classes the run-off marks break what score and difference leave equal.
int compareForHighInTrial(const ClassWinner& a, const ClassWinner& b)
{
    // Returns 1 when a ranks higher and -1 when lower; it returns 0 only when score, difference
    // and run-off marks are all equal.
    if (a.score != b.score)
        return a.score > b.score ? 1 : -1;
    if (a.difference != b.difference)
        return a.difference > b.difference ? 1 : -1;
    if (a.tieMarks != b.tieMarks)
        return a.tieMarks > b.tieMarks ? 1 : -1;
    return 0;
}

std::string runOffMessage(const ClassWinner& best, const std::vector<const ClassWinner*>& equals)
{
    auto named = [](const ClassWinner& dog) {
        return "Armband # " + dog.armband + "  from " + summaryHitClass(dog.classCode) + ";";
    };
    std::string text = "More than one dog has the same score and TIME for HIT;;A RUN-OFF is "
                       "needed between these dogs:;;" +
                       named(best);
    for (std::size_t i = 0; i < equals.size(); ++i)
        text += named(*equals[i]) + (i == 1 ? ";;" : "");
    return text + ";Add Plus Signs under TASKS\\INPUT RESULTS after the run-off";
}

}  // namespace

const std::array<SummaryClass, 5>& summaryClasses()
{
    // The sort keys "01" to "05" put level III first in print order, unlike the I A to III order
    // used for the winner blocks.
    static const std::array<SummaryClass, 5> classes = {{
        {"A3 ", "AGILITY III CLASS", "01", "Agility III", "AGIII"},
        {"A1A", "AGILITY I CLASS A", "02", "Agility I-A", "AGI-A"},
        {"A1B", "AGILITY I CLASS B", "03", "Agility I-B", "AGI-B"},
        {"A2A", "AGILITY II CLASS A", "04", "Agility II-A", "AGII-A"},
        {"A2B", "AGILITY II CLASS B", "05", "Agility II-B", "AGII-B"},
    }};
    return classes;
}

std::string summaryHitClass(const std::string& classCode)
{
    for (const SummaryClass& c : summaryClasses())
        if (rightTrimmed(c.code) == rightTrimmed(classCode))
            return c.hitName;
    return "";
}

void fillAgilitySummary(Tdmod& dmod, int days)
{
    dmod.openResults(dmod.currentShowNumber);
    dmod.openAgilitySummary(dmod.currentShowNumber);
    TTzDbf& summary = dmod.vHitSum;
    // Creates 2 trials × 5 classes × 4 places = 40 rows for each day, so a two-day show gets 80
    // rows.
    for (int day = 1; day <= days; ++day)
        for (int trial : {1, 2})
            for (const SummaryClass& c : summaryClasses())
                for (int place = 1; place <= kPlaces; ++place) {
                    summary.ClearRecord();
                    summary.PutFieldText("day", std::to_string(day));
                    summary.PutFieldText("trial", std::to_string(trial));
                    summary.PutFieldText("dbkey3", c.code);
                    summary.PutFieldText("place", std::to_string(place));
                    summary.PutFieldText("classname", c.name);
                    summary.PutFieldText("srtkey", c.sortKey);
                    summary.AppendRec();
                }

    // Each result is found by day + trial + code + place, for example "11A1B1". Results with a
    // place that has no row, such as place 5, are skipped, as are results with a division outside
    // 1 to 3.
    summary.SetOrderToTag("DbKey");
    for (const ReportRow& result : readReportRows(dmod.Results, RowsFrom::first, true)) {
        const std::string dbKey = result.text("db_key");
        const std::string place = result.trimmed("place");
        if (dbKey.empty() || dbKey[0] != 'A' || place.empty())
            continue;
        const SummarySlot slot = slotOf(dbKey);
        if (slot.division < '1' || slot.division > '3')
            continue;
        if (!summary.Find(result.text("day") + result.text("trial") + slot.code + place))
            continue;
        putPlacing(summary, result, slot.division);
        summary.ReplaceRec();
    }
    summary.FlushDbf();
}

bool trialHasAgilityScores(Tdmod& dmod, int day, int trial)
{
    dmod.openResults(dmod.currentShowNumber);
    TTzDbf& results = dmod.Results;
    // The current order and record are saved and restored so the caller's view of the results
    // stays the same after the search.
    const std::string order = results.CurrentTag();
    const uint32_t record = results.RecNo();
    results.SetOrderToTag("DBKEY");
    // Searches for the prefix day + trial + "A": day 1, trial 2 searches for "12A".
    const bool found = results.Find(std::to_string(day) + std::to_string(trial) + "A");
    results.SetOrderToTag(order);
    results.Go(record);
    return found;
}

std::vector<ReportRow> summaryRows(Tdmod& dmod, int day, int trial)
{
    TTzDbf& summary = dmod.vHitSum;
    summary.SetOrderToTag("srtkey");
    const std::string prefix = std::to_string(day) + std::to_string(trial);
    std::vector<ReportRow> rows;
    if (summary.Find(prefix)) {
        // The while condition stops the read at the end of this trial. It is cleared afterwards so
        // later reads on the table are not limited by it.
        summary.SetWhileTo("day+trial==\"" + prefix + "\"");
        rows = readReportRows(summary, RowsFrom::current);
        summary.SetWhileTo("");
    }
    return rows;
}

std::string ClassWinner::differenceText() const
{
    return twoDecimalText(difference, 7);
}

SummaryWinners summaryWinners(const std::vector<ReportRow>& rows)
{
    SummaryWinners winners;
    // Block order: I A, I B, II A, II B, III.
    for (const char* code : {"A1A", "A1B", "A2A", "A2B", "A3 "}) {
        for (const ReportRow& row : rows) {
            // Only the first place-1 row of each code is used; the break below ends the search for
            // that code.
            if (row.text("dbkey3") != code || row.trimmed("place") != "1")
                continue;
            // Only divisions with a dog compete: an empty division is never the winner.
            std::optional<ClassWinner> best;
            for (int division = 1; division <= 3; ++division) {
                ClassWinner candidate = winnerIn(row, division);
                if (!candidate.armband.empty() && (!best || beatsInClass(candidate, *best)))
                    best = std::move(candidate);
            }
            if (best)
                winners.classes.push_back(std::move(*best));
            break;
        }
    }

    const ClassWinner* best = nullptr;
    std::size_t bestIndex = 0;
    std::vector<const ClassWinner*> equals;
    for (std::size_t i = 0; i < winners.classes.size(); ++i) {
        const ClassWinner& winner = winners.classes[i];
        // The first class winner always becomes the best, since there is nothing yet to compare it
        // with.
        const int order = best ? compareForHighInTrial(winner, *best) : 1;
        if (order > 0) {
            // A better dog ends the tie the earlier ones were in.
            best = &winner;
            bestIndex = i;
            equals.clear();
        } else if (order == 0) {
            // The equals list holds only ties with the current best, because a better dog clears
            // it above.
            equals.push_back(&winner);
        }
    }
    // Three equals beside the best means four tied dogs. One or two give the run-off text.
    // Otherwise the best's index is set, which stays empty when no class has a winner.
    if (equals.size() > 2)
        winners.message = "More than 3 runs are equal for HIT - Contact Programmer";
    else if (!equals.empty())
        winners.message = runOffMessage(*best, equals);
    else if (best)
        winners.highInTrial = bestIndex;
    return winners;
}

const ClassWinner* SummaryWinners::winnerOf(const std::string& classCode) const
{
    // A linear search on the exact code, so level III must be asked for as "A3 " with its blank.
    for (const ClassWinner& winner : classes)
        if (winner.classCode == classCode)
            return &winner;
    return nullptr;
}

}  // namespace vardel
