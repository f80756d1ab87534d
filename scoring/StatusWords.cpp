/*
 * Maps typed status abbreviations, and the words already stored, to one of three statuses. It then
 * gives the word each section stores. putStatus turns a line into a status row, zeroing its sort
 * values and clearing its result fields.
 */
#include "StatusWords.h"

#include "ScoreLine.h"
#include "TextRules.h"

#include <array>
#include <string_view>

namespace vardel {

namespace {

enum class Status { Absent, Excused, Disqualified };

struct Spelling {
    std::string_view text;  // upper case
    Status status;
};

// Typed abbreviations and the stored words themselves, upper-cased.
constexpr std::array<Spelling, 11> kSpellings = {{
    {"A", Status::Absent},
    {"AB", Status::Absent},
    {"ABS", Status::Absent},
    {"ABSENT", Status::Absent},
    {"E", Status::Excused},
    {"EX", Status::Excused},
    {"EXC", Status::Excused},
    {"D", Status::Disqualified},
    {"DQ", Status::Disqualified},
    {"DISQUALI", Status::Disqualified},
    {"DISQUALIFIED", Status::Disqualified},
}};

// Cuts "Disqualified" to "Disquali", which is also in the spelling table, so a stored cut word is
// read back as Disqualified.
constexpr std::size_t kRunTimeWidth = 8;

std::optional<Status> statusOf(const std::string& typed)
{
    // Only trailing blanks are trimmed. " A" with a leading blank matches no spelling.
    std::string key = upperCased(rightTrimmed(typed));
    for (const Spelling& s : kSpellings) {
        if (s.text == key)
            return s.status;
    }
    return std::nullopt;
}

std::string storedWord(Section section, Status status)
{
    switch (status) {
    case Status::Absent: return "ABSENT";
    case Status::Excused: return "EXC";
    case Status::Disqualified:
        // The same status is stored as "Disquali" in runtime sections and as "DQ" in score
        // sections.
        return statusInRunTime(section) ? std::string("Disqualified").substr(0, kRunTimeWidth)
                                        : "DQ";
    }
    return {};
}

}  // namespace

bool statusInRunTime(Section section)
{
    return section == Section::Agility || section == Section::Rally;
}

std::optional<std::string> statusWordOf(Section section, const std::string& typed)
{
    std::optional<Status> status = statusOf(typed);
    if (!status)
        return std::nullopt;
    return storedWord(section, *status);
}

bool isStatusText(const std::string& text)
{
    return statusOf(text).has_value();
}

// srt_tie is not touched, so tie marks stay on a status row.
void putStatus(ScoreLine& line, Section section, const std::string& word)
{
    if (statusInRunTime(section)) {
        line.runtime = word;
        line.score = "0";
        line.srtTime = 0;
    } else {
        line.score = word;
    }
    line.srtScore = 0;
    line.nq.clear();
    line.place.clear();
}

}  // namespace vardel
