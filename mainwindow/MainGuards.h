#pragma once

#include "ClassCodes.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

namespace vardel {

class Tdmod;
class ProgramSettings;

// Why a menu command may not run: shown with the message dialog, then the command stops.
struct GuardMessage {
    std::string caption;  // empty: the program title
    char kind = 0;        // message dialog kind letter
    std::string text;
};
using GuardResult = std::optional<GuardMessage>;

enum class OfferedSection { Agility, Obedience, Rally, FamilyObedience, WeightPull };
// The offered section of a class section.
OfferedSection offeredSectionOf(Section section);

// The open show's row offers the section. The wording is that of the reports, of the score
// input and High In Trial commands, of the weight pull High In Trial and of the score labels.
enum class OfferedWording {
    Report,
    RallyTwoColumnReport,
    Scores,
    WeightPullHighInTrial,
    ScoreLabels
};
GuardResult offeredGuard(Tdmod& dmod, OfferedSection section, OfferedWording wording);

// Every entry that is not deleted and has no armband is entered in weight pull on a day.
// `beforePrinting` gives the warning wording of the catalog commands.
GuardResult armbandsGuard(Tdmod& dmod, bool beforePrinting = false);
GuardResult clubGuard(const ProgramSettings& settings);
GuardResult clubAndSecretaryGuard(const ProgramSettings& settings);
// The show's running order has rows and no class is left in ring "0".
GuardResult runOrderGuard(Tdmod& dmod);
// The show's running order has rows (classes still in ring "0" are fine).
GuardResult runOrderMadeGuard(Tdmod& dmod);
GuardResult runOrderFileGuard(Tdmod& dmod);
GuardResult entriesGuard(Tdmod& dmod);

// The first guard that fails, in the order given; each is checked only once those before it
// passed (a guard may open a table the next one reads).
GuardResult firstFailing(std::initializer_list<std::function<GuardResult()>> guards);

}  // namespace vardel
