/*
 * Holds the numeric rules the posting code shares: score limits, qualification, tie counts, the
 * sort keys for time, and how a typed run time is read. Each is a small pure function of its
 * inputs.
 */
#include "SortFields.h"

#include "ClassKey.h"
#include "NumberRules.h"
#include "StatusWords.h"
#include "TextRules.h"

#include <algorithm>

namespace vardel {

namespace {

// Five tie marks still count as 4.
constexpr std::size_t kMostTieMarks = 4;
// Course time 40 and run 35 give 40 - 35 + 100 = 105. A faster run gives a higher key.
constexpr double kAgilityTimeBase = 100;
// A run of 116.23 seconds gives 2000 - 116.23 = 1883.77.
constexpr double kRallyTimeBase = 2000;

// "N" is the short form of "NQ" in every section.
bool typedNotQualified(const std::string& upperNq)
{
    return upperNq == "NQ" || upperNq == "N";
}

}  // namespace

double scoreNumber(const std::string& text)
{
    return decimalTextToNumber(text);
}

double highestScore(Section section)
{
    return section == Section::Agility || section == Section::Obedience ? 200 : 100;
}

std::string scoreTooHighMessage(Section section)
{
    return highestScore(section) > 100 ? "Input error - Score must be 200 or less - Try again"
                                       : "Input error - Score must be 100 or less - Try again";
}

bool qualifies(Section section, const std::string& dbKey, double score, const std::string& typedNq)
{
    std::string nq = upperCased(rightTrimmed(typedNq));
    switch (section) {
    // Agility ignores the typed Q/NQ, so typing "NQ" cannot stop a qualifying score.
    case Section::Agility: return score >= (agilityLevelThree(dbKey) ? 196 : 170);
    case Section::Obedience: return !typedNotQualified(nq) && score >= 170;
    case Section::Rally:
    case Section::FamObed: return !typedNotQualified(nq) && score >= 70;
    }
    return false;
}

int tieCount(const std::string& tie)
{
    return static_cast<int>(std::min(rightTrimmed(tie).size(), kMostTieMarks));
}

double agilityTimeKey(double courseTime, double runSeconds)
{
    return courseTime - runSeconds + kAgilityTimeBase;
}

double rallyTimeKey(double runSeconds)
{
    return kRallyTimeBase - runSeconds;
}

RunTimeReading readRunTime(Section section, const std::string& typed)
{
    // Any ":" becomes "." before the text is read, so "1:56:23" is stored as "1.56.23".
    std::string text = timeWithPoints(rightTrimmed(typed));
    RunTimeReading reading;
    if (text.find_first_not_of(' ') == std::string::npos)
        return reading;
    // Status words are checked before "N" and "NT". Neither of those is a status spelling.
    if (std::optional<std::string> word = statusWordOf(section, text)) {
        reading.kind = RunTimeReading::Kind::Status;
        reading.stored = *word;
        return reading;
    }
    std::string upper = upperCased(text);
    if (upper == "N" || upper == "NT") {
        reading.kind = RunTimeReading::Kind::NoTime;
        reading.stored = "NT";
        return reading;
    }
    reading.kind = RunTimeReading::Kind::Time;
    reading.stored = text;
    reading.seconds = timeTextToSeconds(text);
    return reading;
}

}  // namespace vardel
