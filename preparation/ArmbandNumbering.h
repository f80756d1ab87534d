#pragma once

#include "Message.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vardel {

class TTzDbf;
class Tdmod;

// The radio groups of the auto-assign panel, one per combination of sections a show offers.
enum class ArmbandGroupChoice {
    AgilityAndObedienceOrRally,
    AgilityOnly,
    ObedienceAndRally,
    ObedienceOnly,
    RallyOnly,
    FamilyObedienceOnly,
};
inline constexpr int kArmbandGroupChoices = 6;

// `obedience` is regular obedience on some day and trial.
ArmbandGroupChoice armbandGroupChoice(bool agility, bool obedience, bool rally);
// The choice matching what the open show's row of the show dates table offers.
ArmbandGroupChoice offeredArmbandGroupChoice(Tdmod& dmod);

// How the entries are spread over the number groups 1 to 9.
struct ArmbandPlan {
    bool sequential = false;
    bool agilityByDivision = false;  // "A": the height division digit
    bool obedienceByClass = false;   // Utility, Grad and Sub-Novice each get their own group
    bool rallyByLevel = false;       // "R": the level digit
    int obedienceBase = 4;
    int rallyBase = 7;
    // Also where a family obedience entry goes when the chosen option names no block for it.
    int famObedBase = 7;
};
// The plan of option 0 or 1 of a group; option 1 and the family obedience group are sequential.
ArmbandPlan armbandPlan(ArmbandGroupChoice choice, int option);

// The group 1..9 of an entry by its class list and height division; 0 when it has none (no
// class, or an agility entry without a division of 1 to 3).
int armbandGroup(const ArmbandPlan& plan, const std::string& classSort,
                 const std::string& heightDivision);

// The number right-aligned in `digits`; a veteran's number without blanks and with "V".
std::string armbandText(int number, int digits, bool veteran);

// The number part of an armband ("205V" gives 205); 0 when blank.
int armbandNumber(const std::string& armband);

// How many numbers each group (index 1..9) and the sequential series have given since the
// program started or the last Clear All.
struct ArmbandCounters {
    std::array<int, 10> given{};
    int sequentialGiven = 0;

    void reset() { *this = ArmbandCounters(); }
};
// The counters of the running program, shared by every opening of the armband window.
ArmbandCounters& programArmbandCounters();

// One entry to number, in the order it is visited.
struct ArmbandCandidate {
    uint32_t recNo = 0;
    std::string classSort;
    std::string heightDivision;
    bool veteran = false;
};

struct ArmbandAssignment {
    uint32_t recNo = 0;
    std::string armband;
};

struct ArmbandNumbering {
    std::vector<ArmbandAssignment> assignments;  // empty when `refusal` is set
    std::vector<uint32_t> withoutGroup;          // left as they were
    std::optional<Message> refusal;              // a group ran out of numbers: nothing written
    ArmbandCounters counters;                    // the counters after the assignments
};

// Numbers the candidates in order. A group starts at group x 100 (3 digits) or x 1000 (4 digits)
// and holds that many numbers; the sequential series starts at `start` and ends at the largest
// number of `digits`. Numbers in `inUse` are passed over. A group that runs out refuses the whole
// numbering rather than spill into the next group's block.
ArmbandNumbering planArmbands(const std::vector<ArmbandCandidate>& candidates,
                              const ArmbandPlan& plan, int digits, int start,
                              const ArmbandCounters& counters, const std::set<int>& inUse);

// Numbers the entries in the table's current order from its first entry: deleted ones and those
// entered in weight pull only are passed over and keep their armbands, which stay in use. Writes
// nothing when the numbering is refused; updates `counters` otherwise; ends on the first entry.
ArmbandNumbering assignArmbands(TTzDbf& entries, const ArmbandPlan& plan, int digits, int start,
                                ArmbandCounters& counters);

// Blanks every entry's armband and resets the counters; ends on the first entry.
void clearAllArmbands(TTzDbf& entries, ArmbandCounters& counters);

// The message of entries left without a number, when there are any.
std::optional<Message> unnumberedMessage(const ArmbandNumbering& numbering);

}  // namespace vardel
