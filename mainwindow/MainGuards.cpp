/*
 * Decides whether a main-window menu command may run. Each guard returns an empty GuardResult to
 * let the command through, or a GuardMessage for the message dialog. The offered guards first move
 * the show dates table onto the current show, then ask that section's offered check. armbandsGuard
 * scans the entry table field by field, and the settings guards compare stored names with
 * "Unknown". The run order guards read the current show's running order, and firstFailing calls
 * guards one by one so a later guard can read what an earlier one opened.
 */
#include "MainGuards.h"

#include "ClassCodes.h"
#include "FieldScan.h"
#include "ProgramSettings.h"
#include "RunOrderCheck.h"
#include "ShowOfferings.h"
#include "Tdmod.h"

namespace vardel {

namespace {

// Maps a section to the word put inside the refusal texts; a value not listed gives an empty word.
const char* sectionWord(OfferedSection section)
{
    switch (section) {
    case OfferedSection::Agility: return "Agility";
    case OfferedSection::Obedience: return "Obedience";
    case OfferedSection::Rally: return "Rally";
    case OfferedSection::FamilyObedience: return "Family Obedience";
    case OfferedSection::WeightPull: return "Weight Pull";
    }
    return "";
}

bool offered(Tdmod& dmod, OfferedSection section)
{
    // The offered checks read the show dates table's current row, so it is positioned on the
    // current show first.
    positionOnShow(dmod, dmod.currentShowNumber);
    switch (section) {
    case OfferedSection::Agility: return agilityOffered(dmod);
    case OfferedSection::Obedience: return obedienceOffered(dmod);
    case OfferedSection::Rally: return rallyOffered(dmod);
    case OfferedSection::FamilyObedience: return familyObedienceOffered(dmod);
    case OfferedSection::WeightPull: return weightPullOffered(dmod);
    }
    return false;
}

std::string offeredText(OfferedSection section, OfferedWording wording)
{
    // Report and Scores insert the section word, RallyTwoColumnReport and WeightPullHighInTrial
    // have fixed texts, and ScoreLabels speaks of entries only for weight pull. Example: Scores
    // with Obedience gives "There are NO Obedience Classes for this Show".
    std::string word = sectionWord(section);
    switch (wording) {
    case OfferedWording::Report:
        return "This Report is for " + word + " Classes ONLY - this show doesn't have any.";
    case OfferedWording::RallyTwoColumnReport:
        return "This Report is for Rallyy Classes ONLY - this show doesn't have any.";
    case OfferedWording::Scores: return "There are NO " + word + " Classes for this Show";
    case OfferedWording::WeightPullHighInTrial:
        return "This is for Weight Pull Classes ONLY - this show doesn't have any.";
    case OfferedWording::ScoreLabels:
        return section == OfferedSection::WeightPull
                   ? "There are NO Weight Pull Entries for this Show"
                   : "There are NO " + word + " Classes for this Show";
    }
    return std::string();
}

// Whether the record is entered in any agility, obedience, rally or family obedience class.
bool enteredInAnyClass(TTzDbf& entries, uint32_t recNo)
{
    // Tries each class code of each flag section on all four day-trials. dt runs 0..3, giving day
    // dt/2+1 and trial dt%2+1, so dt 2 is day 2 trial 1. It stops at the first flag holding "T";
    // weight pull fields are not among these flags.
    for (Section section : kFlagSections)
        for (const ClassCode& code : classCodes(section))
            for (int dt = 0; dt < 4; ++dt)
                if (FieldScan(entries, flagFieldName(dt / 2 + 1, dt % 2 + 1, code)).text(recNo) ==
                    "T")
                    return true;
    return false;
}

GuardResult message(std::string text)
{
    // Refusals built here have an empty caption, so the dialog shows the program title, and kind
    // 0.
    return GuardMessage{std::string(), 0, std::move(text)};
}

}  // namespace

OfferedSection offeredSectionOf(Section section)
{
    switch (section) {
    case Section::Agility: return OfferedSection::Agility;
    case Section::Obedience: return OfferedSection::Obedience;
    case Section::Rally: return OfferedSection::Rally;
    case Section::FamObed: break;
    }
    // FamObed leaves the switch and, like any value not listed, maps to FamilyObedience.
    return OfferedSection::FamilyObedience;
}

GuardResult offeredGuard(Tdmod& dmod, OfferedSection section, OfferedWording wording)
{
    if (offered(dmod, section))
        return std::nullopt;
    return message(offeredText(section, wording));
}

GuardResult armbandsGuard(Tdmod& dmod, bool beforePrinting)
{
    TTzDbf& entries = dmod.TzDbf1;
    // With no entry table open there is nothing to check, so the command may run.
    if (!entries.Active())
        return std::nullopt;
    FieldScan arm(entries, "arm");
    FieldScan day1(entries, "d1wtpull");
    FieldScan day2(entries, "d2wtpull");
    // Records are numbered from 1; deleted records and those that already have armband text are
    // skipped.
    for (uint32_t n = 1; n <= arm.recordCount(); ++n) {
        if (arm.deleted(n) || !arm.text(n).empty())
            continue;
        // Weight pullers need no armband, unless they are entered in other classes too.
        bool pullsOnly =
            (day1.text(n) == "T" || day2.text(n) == "T") && !enteredInAnyClass(entries, n);
        // One record still needing an armband is enough to refuse; the two wordings differ only in
        // the "before printing" tail.
        if (!pullsOnly) {
            return message(beforePrinting
                               ? "There are records with NO ARMBAND NUMBER assigned!!!;Go to "
                                 "TASKS\\Assign Armband Numbers   before printing"
                               : "There are records with NO ARMBAND NUMBER assigned!!!;Go to "
                                 "TASKS\\Assign Armband Numbers");
        }
    }
    return std::nullopt;
}

GuardResult clubGuard(const ProgramSettings& settings)
{
    // A club name still reading "Unknown" counts as never entered.
    if (settings.clubName() == "Unknown")
        return message("Enter Club Info under Options first");
    return std::nullopt;
}

GuardResult clubAndSecretaryGuard(const ProgramSettings& settings)
{
    // Either name still reading "Unknown" refuses, and the message asks for both at once.
    if (settings.clubName() == "Unknown" || settings.secretaryName() == "Unknown")
        return message("Enter Club Info and Secretary Info under Options first");
    return std::nullopt;
}

GuardResult runOrderGuard(Tdmod& dmod)
{
    // The text of the problem runOrderProblem reports becomes the refusal unchanged.
    if (std::optional<std::string> problem = runOrderProblem(dmod))
        return message(*problem);
    return std::nullopt;
}

GuardResult runOrderMadeGuard(Tdmod& dmod)
{
    // The current show's running order is opened first so the scan below reads that show's rows;
    // one record is enough to pass.
    dmod.openRunOrder(dmod.currentShowNumber);
    if (FieldScan(dmod.RunOrder, "ring").recordCount() > 0)
        return std::nullopt;
    return GuardMessage{std::string(), 0,
                        "You have not specified the Running Order for the classes.;Please do so "
                        "under Tasks"};
}

GuardResult runOrderFileGuard(Tdmod& dmod)
{
    // Only whether the current show's running order exists is checked, not its contents; this
    // refusal has its own caption and kind '!'.
    if (dmod.runOrderExists(dmod.currentShowNumber))
        return std::nullopt;
    return GuardMessage{"Missing Data", '!', "You must Define the Your Running Order first"};
}

GuardResult entriesGuard(Tdmod& dmod)
{
    // An inactive entry table and an empty one both refuse.
    if (dmod.TzDbf1.Active() && dmod.TzDbf1.RecordCount() > 0)
        return std::nullopt;
    return message("This Show has no entries yet!");
}

GuardResult firstFailing(std::initializer_list<std::function<GuardResult()>> guards)
{
    // Guards are called one at a time and the first refusal is returned unchanged; those after it
    // are never called, and an empty list gives an empty result.
    for (const std::function<GuardResult()>& guard : guards)
        if (GuardResult refusal = guard())
            return refusal;
    return {};
}

}  // namespace vardel
