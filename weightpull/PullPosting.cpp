/*
 * Applies the weight pull result rules to a results row. postPull on a PullRow either turns a
 * status code into its stored word and zeroes the sort fields, or checks the typed weight and
 * derives the weight per body weight and the three sort values. The TTzDbf overload reads the
 * row's fields, runs it and writes them back only when accepted. enterPull finds a puller's row by
 * the REG tag, puts the typed values, posts or cancels, and restores the earlier order.
 * pulledWeight and pulledWithRatio classify stored rows.
 */
#include "PullPosting.h"

#include "NumberRules.h"
#include "TTzDbf.h"
#include "TextRules.h"

#include <algorithm>
#include <cstdio>

namespace vardel {

namespace {

constexpr double kRatioBase = 100;
// `srt_bwt` is five wide with two decimals.
constexpr double kSrtBwtLowest = -9.99;
constexpr double kSrtBwtHighest = 99.99;
constexpr std::size_t kStatusWidth = 4;
constexpr std::size_t kRegWidth = 10;

struct StatusCode {
    const char* typed;
    const char* word;
};

// Searched in order; each word is cut to four characters before being returned, so "Disqualified"
// is stored as "Disq".
constexpr StatusCode kStatusCodes[] = {
    {"E", "EXC"},           {"EX", "EXC"}, {"EXC", "EXC"}, {"D", "Disqualified"},
    {"DQ", "Disqualified"}, {"F", "Foul"}, {"H", "HW"},    {"R", "Error"},
};

}  // namespace

std::string pullStatusWord(const std::string& text)
{
    // Case and trailing blanks are ignored; blank text answers empty without searching the table.
    std::string upper = upperCased(rightTrimmed(text));
    if (upper.empty())
        return "";
    for (const StatusCode& code : kStatusCodes) {
        std::string word = std::string(code.word).substr(0, kStatusWidth);
        // A word posted before reads back as its first four characters.
        if (upper == code.typed || upper == upperCased(word) || upper == upperCased(code.word))
            return word;
    }
    return "";
}

std::string weightPerBodyWeight(double pulled, double bodyWeight)
{
    // A body weight of 0 or below gives no ratio rather than a division by zero.
    if (bodyWeight <= 0)
        return "";
    char text[32];
    // For 750 pulled at 50 pounds the ratio 15 formats as "15.000" and is cut to "15.00"; 75 at 8
    // formats as " 9.375" and is cut to " 9.37", truncated, not rounded.
    std::snprintf(text, sizeof text, "%6.3f", pulled / bodyWeight);
    return std::string(text).substr(0, 5);
}

WeightPullOutcome postPull(PullRow& row)
{
    // The time is converted before the status check, so a status row also stores the converted
    // time.
    std::string time = timeWithPoints(row.runTime);
    std::string status = pullStatusWord(row.maxPulled);
    if (!status.empty()) {
        row.maxPulled = status;
        row.runTime = time;
        row.srtPulled = 0;
        row.srtTime = 0;
        row.place = "";
        return {true, ""};
    }
    std::string refusal = weightRefusal("Weight pulled", row.maxPulled, kMaxWeightPulled);
    if (!refusal.empty())
        return {false, refusal};
    double pulled = decimalTextToNumber(row.maxPulled);
    row.wtPerBod = weightPerBodyWeight(pulled, decimalTextToNumber(row.bodyWeight));
    // The ratio is read back from its stored five-character text, so sorting uses the truncated
    // value: "15.00" gives 85. The result is clamped to what the field holds, and a row without a
    // ratio sorts as 0.
    row.srtBwt = row.wtPerBod.empty() ? 0
                                      : std::clamp(kRatioBase - decimalTextToNumber(row.wtPerBod),
                                                   kSrtBwtLowest, kSrtBwtHighest);
    // Heavier pulls give smaller sort values (750 gives 4250), so sorting ascending puts the
    // heaviest pull first.
    row.srtPulled = kPulledBase - pulled;
    row.srtTime = decimalTextToNumber(time);
    row.place = upperCased(row.place);
    return {true, ""};
}

WeightPullOutcome postPull(TTzDbf& results)
{
    PullRow row{results.GetFieldString("bodywt"),  results.GetFieldString("maxpulled"),
                results.GetFieldString("runtime"), results.GetFieldString("wtperbod"),
                results.GetFieldString("place"),   results.GetFieldFloat("srt_pulled"),
                results.GetFieldFloat("srt_bwt"),  results.GetFieldFloat("srt_time")};
    WeightPullOutcome outcome = postPull(row);
    if (outcome.changed) {
        results.PutFieldText("maxpulled", row.maxPulled);
        results.PutFieldText("runtime", row.runTime);
        results.PutFieldText("wtperbod", row.wtPerBod);
        results.PutFieldText("place", row.place);
        results.PutFieldFloat("srt_pulled", row.srtPulled);
        results.PutFieldFloat("srt_bwt", row.srtBwt);
        results.PutFieldFloat("srt_time", row.srtTime);
    }
    return outcome;
}

WeightPullOutcome enterPull(TTzDbf& results, const std::string& day, const std::string& reg,
                            const std::string& pulled, const std::string& runTime)
{
    // The tag is remembered so the caller's order is restored on both paths, found or not.
    std::string remembered = results.CurrentTag();
    results.SetOrderToTag("REG");
    // The key is the day followed by the QRB # upper-cased and padded to ten; the reg and day of
    // the row found are checked again before it is edited.
    bool found = results.Find(day + paddedTo(upperCased(rightTrimmed(reg)), kRegWidth));
    WeightPullOutcome outcome;
    if (!found || !sameText(results.GetFieldString("reg"), reg) ||
        results.GetFieldString("day") != day) {
        outcome.message = "QRB # " + rightTrimmed(reg) + " has no weight pull row for day " + day +
                          ": load its class first.";
    } else {
        results.Edit();
        results.PutFieldText("maxpulled", pulled);
        results.PutFieldText("runtime", runTime);
        outcome = postPull(results);
        // A refused weight cancels the edit, so the values put above are not kept.
        if (outcome.changed)
            results.Post();
        else
            results.Cancel();
    }
    results.SetOrderToTag(remembered);
    return outcome;
}

bool pulledWeight(TTzDbf& results)
{
    double srtPulled = results.GetFieldFloat("srt_pulled");
    // Status rows and untyped rows have srt_pulled 0; a value between 0 and kPulledBase means a
    // weight above 0 was pulled. The maxpulled checks also exclude a status word still stored.
    return srtPulled > 0 && srtPulled < kPulledBase &&
           pullStatusWord(results.GetFieldString("maxpulled")).empty() &&
           !results.GetFieldString("maxpulled").empty();
}

bool pulledWithRatio(TTzDbf& results)
{
    return pulledWeight(results) && !rightTrimmed(results.GetFieldString("wtperbod")).empty();
}

}  // namespace vardel
