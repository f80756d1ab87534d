/*
 * Posts a typed results row by its section's rule. postScoreLine copies the row and sends it to
 * the Agility, Rally or score-only rule. Each rule reads the typed run time or score, turns a
 * status word or a no-time into its fixed row, and refuses a score above the section's highest.
 * Otherwise it fills the sort fields and Q/NQ. The copy replaces the row only when no over-time
 * answer is still needed. isTypedNumber and typedTextRefusal check text before it is written.
 */
#include "ScorePosting.h"

#include "ClassKey.h"
#include "SortFields.h"
#include "StatusWords.h"
#include "TextRules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace vardel {

namespace {

// Added to the class's standard course time, not to the row's current sct_act.
constexpr double kExtraSeconds = 5;

// A score as the deduction writes it: two decimals, at least three characters (185.50).
std::string scoreText(double score)
{
    char text[32];
    // 185.5 gives "185.50" and 186 gives "186.00".
    std::snprintf(text, sizeof text, "%3.2f", score);
    return text;
}

// A score above the section's highest: cleared, NQ, and no sort value left from earlier typing.
PostingOutcome refuseScore(ScoreLine& line, Section section)
{
    line.score.clear();
    line.nq = "NQ";
    line.srtScore = 0;
    line.srtTime = 0;
    // The tie count is still taken from the tie text, so run-off marks survive a refused score.
    line.srtTie = tieCount(line.tie);
    return {.needsOverTimeAnswer = false, .message = scoreTooHighMessage(section)};
}

PostingOutcome postAgility(ScoreLine& line, const PostingClass& postingClass,
                           std::optional<bool> deducted)
{
    // A blank run time leaves the row untouched, and the typed runtime is not even normalised.
    const RunTimeReading time = readRunTime(Section::Agility, line.runtime);
    if (time.kind == RunTimeReading::Kind::Blank)
        return {};
    line.runtime = time.stored;
    if (time.kind == RunTimeReading::Kind::Status) {
        putStatus(line, Section::Agility, time.stored);
        return {};
    }
    // A no-time run gets score 0 and NQ. sct_act and srt_tie keep their earlier values.
    if (time.kind == RunTimeReading::Kind::NoTime) {
        line.score = "0";
        line.srtScore = 0;
        line.srtTime = 0;
        line.nq = "NQ";
        line.place.clear();
        return {};
    }
    double score = scoreNumber(line.score);
    PostingOutcome outcome;
    if (score > highestScore(Section::Agility)) {
        outcome = refuseScore(line, Section::Agility);
    } else {
        double courseTime = line.sctAct;
        // A negative margin means the run was over time. With sct_act 40 and a run of 43.5 the
        // margin is -3.5.
        double margin = courseTime - time.seconds;
        bool over = false;
        if (margin < 0) {
            // A handicapped handler's adjusted time is never replaced by the extra seconds.
            const double extended = postingClass.courseTime + kExtraSeconds;
            if (extraTimeDog(line, postingClass.dbKey) && !line.handicap &&
                extended != courseTime) {
                courseTime = extended;
                margin = courseTime - time.seconds;
                // Example with a veteran dog, class time 40 and a run of 43.5: the time is
                // extended to 45, the margin becomes 1.5, and the run is not over.
                over = margin < 0;
            } else {
                over = true;
            }
        }
        // The "0" put in while the time is typed is no score to deduct from.
        if (over && score > 0) {
            if (!deducted)
                return {.needsOverTimeAnswer = true, .message = {}};
            if (!*deducted) {
                // On a "No" answer the margin is subtracted: 190 with margin -3.5 becomes
                // "186.50". A deduction larger than the score gives 0.
                score = std::max(0.0, score + margin);
                line.score = scoreText(score);
            }
        }
        // The extended or adjusted time is stored, so the next posting compares against it.
        line.sctAct = courseTime;
        line.srtScore = score;
        line.srtTime = agilityTimeKey(courseTime, time.seconds);
        line.nq = qualifies(Section::Agility, postingClass.dbKey, score, line.nq) ? "Q" : "NQ";
        line.srtTie = tieCount(line.tie);
    }
    // Also runs after a refused score, so place is always upper-cased on that path.
    line.place = upperCased(line.place);
    return outcome;
}

PostingOutcome postRally(ScoreLine& line)
{
    const RunTimeReading time = readRunTime(Section::Rally, line.runtime);
    if (time.kind == RunTimeReading::Kind::Blank)
        return {};
    line.runtime = time.stored;
    if (time.kind == RunTimeReading::Kind::Status) {
        putStatus(line, Section::Rally, time.stored);
        return {};
    }
    const bool noTime = time.kind == RunTimeReading::Kind::NoTime;
    const double score = scoreNumber(line.score);
    if (score > highestScore(Section::Rally))
        return refuseScore(line, Section::Rally);
    // A no-time run ranks below every timed run of its score, whatever time was typed before.
    line.srtTime = noTime ? 0 : rallyTimeKey(time.seconds);
    line.srtScore = score;
    if (qualifies(Section::Rally, "", score, line.nq)) {
        line.nq = "Q";
    } else if (!noTime || score > 0) {
        line.nq = "NQ";
    } else {
        // A no-time run with a score of 0 or blank becomes a zero row with its place cleared, as
        // in Agility.
        line.score = "0";
        line.srtScore = 0;
        line.srtTime = 0;
        line.nq = "NQ";
        line.place.clear();
    }
    line.srtTie = tieCount(line.tie);
    return {};
}

// Obedience and family obedience: the status word or the score in the score column.
PostingOutcome postScoreOnly(ScoreLine& line, Section section)
{
    // A blank score changes nothing, including an earlier Q/NQ.
    if (line.score.empty())
        return {};
    if (std::optional<std::string> word = statusWordOf(section, line.score)) {
        putStatus(line, section, *word);
        return {};
    }
    const double score = scoreNumber(line.score);
    if (score > highestScore(section))
        return refuseScore(line, section);
    line.srtScore = score;
    line.nq = qualifies(section, "", score, line.nq) ? "Q" : "NQ";
    line.srtTie = tieCount(line.tie);
    return {};
}

}  // namespace

bool isTypedNumber(const std::string& text)
{
    // Blanks are trimmed first. A "-" is not a digit, so "-5" is refused. "." alone is refused
    // because it has no digit, and "1.2.3" because it has two points.
    std::string number = trimmed(text);
    if (number.starts_with('+'))
        number.erase(0, 1);
    int digits = 0;
    int points = 0;
    for (char c : number) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

namespace {

// Seconds (56.23), or minutes, seconds and hundredths (1.56.23); ":" may stand for ".".
bool isTimeText(const std::string& text)
{
    // Two separators allow minutes.seconds.hundredths, as in "1.56.23". No sign is accepted.
    std::string time = trimmed(text);
    int digits = 0;
    int separators = 0;
    for (char c : time) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else if (c == '.' || c == ':')
            ++separators;
        else
            return false;
    }
    return digits > 0 && separators <= 2;
}

}  // namespace

PostingOutcome postScoreLine(ScoreLine& line, const PostingClass& postingClass,
                             std::optional<bool> deducted)
{
    // The rules work on a copy so that a pending over-time question leaves the caller's row
    // exactly as typed.
    ScoreLine posted = line;
    PostingOutcome outcome;
    switch (postingClass.section) {
    case Section::Agility: outcome = postAgility(posted, postingClass, deducted); break;
    case Section::Rally: outcome = postRally(posted); break;
    case Section::Obedience:
    case Section::FamObed: outcome = postScoreOnly(posted, postingClass.section); break;
    }
    if (!outcome.needsOverTimeAnswer)
        line = posted;
    return outcome;
}

bool extraTimeDog(const ScoreLine& line, const std::string& dbKey)
{
    // The dbKey is padded to four characters before it is read as a class key.
    const ClassKey key{"", "", paddedTo(dbKey, 4)};
    return line.vet || line.giant || key.divisionDigit(Section::Agility) == "1";
}

std::string typedTextRefusal(Section section, const std::string& field, const std::string& text)
{
    // Blank text is always accepted.
    if (trimmed(text).empty())
        return {};
    if (field == "score") {
        // Only sections that keep the status in the score accept status words there. In Agility,
        // "A" typed as a score is refused as not a number.
        if (!statusInRunTime(section) && statusWordOf(section, text))
            return {};
        if (!isTypedNumber(text))
            return "Input error - Score must be a number - Try again";
        return {};
    }
    if (field == "runtime") {
        const std::string upper = upperCased(trimmed(text));
        // Status words, "N" and "NT" are accepted in the run time for any section.
        if (statusWordOf(section, text) || upper == "N" || upper == "NT")
            return {};
        if (!isTimeText(text))
            return section == Section::Rally
                       ? "Input error - Run Time must be minutes, seconds and 100ths (1.56.23) or "
                         "seconds (56.23) - Try again"
                       : "Input error - Run Time must be seconds and 100ths (65.23) - Try again";
    }
    // Columns other than score and runtime are never refused.
    return {};
}

}  // namespace vardel
