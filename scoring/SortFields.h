#pragma once

#include "ClassCodes.h"

#include <optional>
#include <string>

namespace vardel {

// The sort-field and qualification rules shared by the posting rules of the score windows.
// Typed numbers are read with the decimal text-to-number rule.

// The numeric value of a typed score or time ("$", leading blanks and "+" ignored; blank is 0).
double scoreNumber(const std::string& text);

// The highest score the section accepts: 200 (Agility, Obedience) or 100 (Rally, FamObed).
double highestScore(Section section);
// The refusal for a score above highestScore.
std::string scoreTooHighMessage(Section section);

// Whether a score qualifies. Agility: 170, or 196 for level III ("A3..."); the typed Q/NQ is
// ignored. Obedience: 170, FamObed and Rally: 70, unless "NQ" or "N" was typed. `typedNq` is
// compared upper-cased and right-trimmed.
bool qualifies(Section section, const std::string& dbKey, double score, const std::string& typedNq);

// `srt_tie` for a `tie` text: the number of its characters (trailing blanks ignored, at most 4);
// 0 for a blank text, so clearing the marks clears the run-off.
int tieCount(const std::string& tie);

// Agility: the course time that applies minus the run time, plus 100 (larger is faster).
double agilityTimeKey(double courseTime, double runSeconds);
// Rally: 2000 minus the run time in seconds.
double rallyTimeKey(double runSeconds);

// What a typed run time (Agility, Rally) stands for.
struct RunTimeReading {
    enum class Kind { Blank, Status, NoTime, Time };
    Kind kind = Kind::Blank;
    std::string stored;  // the text to store in `runtime`
    double seconds = 0;  // Kind::Time only
};
// The first two ":" become "."; a status abbreviation or an already stored status word gives
// Kind::Status with the stored word; "N" or "NT" (any case) gives Kind::NoTime with "NT";
// anything else non-blank is a time.
RunTimeReading readRunTime(Section section, const std::string& typed);

}  // namespace vardel
