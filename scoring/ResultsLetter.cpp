/*
 * Builds the results letter of the entry the show entry table is on: bold title lines with the
 * club and dates, a greeting, the dog's lines, a block per show day and trial listing its classes,
 * and the secretary's contact line. Class lines find the dog's row in the results table by day and
 * trial, db_key and reg, and agility lines add the standard course time. resultsLetterMail turns
 * already rendered lines into a message to the entry's owner. It puts the owners table back on its
 * former order and record before returning anything past the lookup.
 */
#include "ResultsLetter.h"

#include "ClassCodes.h"
#include "ClassLookups.h"
#include "CourseTimes.h"
#include "HighCombined.h"
#include "NumberRules.h"
#include "ProgramSettings.h"
#include "ShowOfferings.h"
#include "Tdmod.h"
#include "TextRules.h"

#include <array>
#include <cstdio>

namespace vardel {

namespace {

// The cap counts classes across every section of one trial, not per section.
constexpr std::size_t kClassesPerTrial = 5;
constexpr int kTitlePoints = 10;
constexpr int kBodyPoints = 8;
// Tab stops, in points, for the tab-indented body lines.
const std::vector<int> kBodyTabStops = {25, 50};

// Indexed by month() - 1, so January is index 0.
constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

std::string field(TTzDbf& table, const char* name)
{
    return trimmed(table.GetFieldString(name));
}

// The show's days from its dates row; none without one.
std::vector<DbfDate> showDays(Tdmod& dmod)
{
    // With no dates row the letter gets no day blocks. A num_days of 2 or more still yields only
    // two days, the second being the day after show_date.
    if (!positionOnShow(dmod, dmod.currentShowNumber))
        return {};
    const DbfDate first = dmod.ShowDates.GetFieldDate("show_date");
    if (dmod.ShowDates.GetFieldInteger("num_days") >= 2)
        return {first, first.addDays(1)};
    return {first};
}

// Example: "March 07, 2025  &  March 08, 2025". With no days the text is empty, but the caller
// still adds it as a line.
std::string datesLine(const std::vector<DbfDate>& days)
{
    if (days.size() == 2)
        return dateInWords(days[0]) + "  &  " + dateInWords(days[1]);
    if (days.size() == 1)
        return std::string(days[0].dayName()) + "  -  " + dateInWords(days[0]);
    return {};
}

// What the letter says of one class of one dog.
struct ClassOfDog {
    Section section;
    std::string day;
    std::string trial;
    const ClassCode* code;
};

// A class's result as the letter writes it: score with its Q/NQ, or "Not Scored", and the place.
struct ResultTexts {
    bool found = false;
    std::string runtime;
    std::string score;
    std::string place;
};

// Without a results file, or without a matching row, score is "Not Scored" and runtime and place
// stay empty. The haveResults test comes first, so an unopened results table is never searched.
ResultTexts resultOf(Tdmod& dmod, bool haveResults, const ClassOfDog& c, const std::string& flag)
{
    ResultTexts texts;
    TTzDbf& entries = dmod.TzDbf1;
    // The db_key comes from the flag field name and the entry's ht_div.
    const std::string dbKey = dbKeyOfFlagField(flag, entries.GetFieldString("ht_div"));
    // findResultRow leaves the results table on the found row, and every field read below comes
    // from it.
    texts.found = haveResults && findResultRow(dmod.Results, c.day + c.trial, dbKey,
                                               entries.GetFieldString("reg"));
    if (!texts.found) {
        texts.score = "Not Scored";
        return texts;
    }
    TTzDbf& results = dmod.Results;
    texts.runtime = field(results, "runtime");
    texts.score = field(results, "score");
    const std::string nq = field(results, "nq");
    const std::string& statusField = c.section == Section::Agility ? texts.runtime : texts.score;
    // The NQ text is added unless the status field contains "ABS". That field is runtime in
    // Agility and score otherwise. Example: score "185" with nq "Q" becomes "185 (Q)".
    if (!nq.empty() && statusField.find("ABS") == std::string::npos)
        texts.score += " (" + nq + ")";
    const std::string place = field(results, "place");
    if (!place.empty())
        texts.place = "Placed: " + place;
    return texts;
}

// The standard course time of the dog's agility class, as a whole number.
std::string courseTimeText(Tdmod& dmod, const ClassOfDog& c)
{
    // The level is the digit in the class code's second character.
    const int level = c.code->code[1] - '0';
    const int division = wholeNumberFromText(dmod.TzDbf1.GetFieldString("ht_div"));
    // Divisions outside 1 to 3 give "0" without opening the course times.
    if (division < 1 || division > 3)
        return "0";
    // The course times are opened only when they are not already open for the current show.
    if (!dmod.isOpenForShow(dmod.SCT, dmod.currentShowNumber))
        dmod.openCourseTimes(dmod.currentShowNumber);
    // Only the first character of the day and trial texts is passed.
    return std::to_string(
        wholeNumberFromText(courseTimeOfClass(dmod, c.day[0], c.trial[0], level, division)));
}

std::string classLine(Tdmod& dmod, bool haveResults, const ClassOfDog& c, Notes& notes)
{
    // Upper case, as the class lookups and the agility db_key take the name.
    const std::string flag =
        upperCased(flagFieldName(std::stoi(c.day), std::stoi(c.trial), *c.code));
    const std::string name = className(dmod, flag, notes);
    const ResultTexts result = resultOf(dmod, haveResults, c, flag);
    switch (c.section) {
    case Section::Agility:
        // Example shape: "<name>  (SCT: 45)   Runtime: 38.12  Q  Placed: 1".
        return name + "  (SCT: " + courseTimeText(dmod, c) + ")   Runtime: " + result.runtime +
               "  " + result.score + "  " + result.place;
    case Section::Rally:
        return name + "  Runtime: " + result.runtime + "  " + result.score + "  " + result.place;
    case Section::Obedience:
    // Obedience and FamObed share the plain line with no runtime.
    case Section::FamObed: break;
    }
    return name + "  " + result.score + "  " + result.place;
}

// The classes of the dog in one trial, in flag field order, at most five.
std::vector<ClassOfDog> classesOfTrial(TTzDbf& entries, const std::string& day,
                                       const std::string& trial)
{
    std::vector<ClassOfDog> classes;
    for (Section section : kFlagSections) {
        for (const ClassCode& code : classCodes(section)) {
            // Once five classes are collected the rest fail the size test, so later sections in
            // kFlagSections order are dropped first.
            if (classes.size() < kClassesPerTrial &&
                entries.GetFieldBool(flagFieldName(std::stoi(day), std::stoi(trial), code)))
                classes.push_back(ClassOfDog{section, day, trial, &code});
        }
    }
    return classes;
}

void addClassBlocks(Tdmod& dmod, const std::vector<DbfDate>& days, RichText& letter, Notes& notes)
{
    // When the file exists, the results are opened with their filter cleared and order REGKEY, and
    // are left that way.
    const bool haveResults = resultsFileExists(dmod);
    if (haveResults) {
        dmod.openResults(dmod.currentShowNumber);
        dmod.Results.SetFilterTo("");
        dmod.Results.SetOrderToTag("REGKEY");
    }
    for (std::size_t d = 0; d < days.size(); ++d) {
        // Day numbers are "1" and "2", taken from the position in days.
        const std::string day = std::to_string(d + 1);
        std::vector<ClassOfDog> trials[2] = {classesOfTrial(dmod.TzDbf1, day, "1"),
                                             classesOfTrial(dmod.TzDbf1, day, "2")};
        // A day with no classes in either trial gets no heading at all.
        if (trials[0].empty() && trials[1].empty())
            continue;
        // Example: "Fri " followed by the date text.
        letter.addLine(std::string(days[d].dayName()).substr(0, 3) + " " + days[d].toText());
        for (int t = 0; t < 2; ++t) {
            if (trials[t].empty())
                continue;
            letter.addLine("   Trial # " + std::to_string(t + 1));
            for (const ClassOfDog& c : trials[t])
                letter.addLine(" \t" + classLine(dmod, haveResults, c, notes));
        }
        // The blank line separates the first day from the second only.
        if (d == 0 && days.size() == 2)
            letter.addLine(" ");
    }
}

void addDogLines(TTzDbf& entries, RichText& letter)
{
    const std::string titles = field(entries, "titles");
    const std::string dog = field(entries, "dog");
    letter.addLine("\t" + (titles.empty() ? dog : titles + " " + dog));
    letter.addLine("\t\t  QRB # " + field(entries, "reg") + "    Armband #:  " +
                   field(entries, "arm") + " " + "    CallName: " + field(entries, "callname"));
    const std::string handler = field(entries, "handler");
    // Without a handler there is no handler line, so any junior id is not shown either.
    if (handler.empty())
        return;
    const std::string junior = field(entries, "juniorid");
    letter.addLine("\t\tHandler: " + handler + (junior.empty() ? "" : "     Jr ID #: " + junior));
}

}  // namespace

LetterSettings LetterSettings::read(const ProgramSettings& settings)
{
    return {rightTrimmed(settings.clubName()), rightTrimmed(settings.secretaryName()),
            rightTrimmed(settings.secretaryPhone()), rightTrimmed(settings.secretaryEmail())};
}

std::string dateInWords(DbfDate date)
{
    // An empty date gives an empty text.
    if (date.isEmpty())
        return {};
    // Room for two digits and the terminator.
    char day[3];
    std::snprintf(day, sizeof day, "%02d", date.day());
    return std::string(kMonthNames[static_cast<std::size_t>(date.month() - 1)]) + " " + day + ", " +
           std::to_string(date.year());
}

RichText resultsLetter(Tdmod& dmod, const LetterSettings& settings, Notes& notes)
{
    const std::vector<DbfDate> days = showDays(dmod);
    TTzDbf& entries = dmod.TzDbf1;
    RichText letter;
    letter.setBold(true);
    letter.setFontSize(kTitlePoints);
    letter.addLine("Trial Results - " + settings.clubName);
    letter.addLine(datesLine(days));
    letter.setBold(false);
    letter.setFontSize(kBodyPoints);
    letter.setTabStops(kBodyTabStops);
    letter.addLine(" ");
    letter.addLine("Dear " + field(entries, "first") + " " + field(entries, "last") + ",");
    letter.addLine(" ");
    letter.addLine("The following info is being sent to QRB for your dog: ");
    addDogLines(entries, letter);
    letter.addLine(" ");
    addClassBlocks(dmod, days, letter, notes);
    letter.addLine(" ");
    letter.addLine("Any Errors?  Please CONTACT the Show Secretary as soon as possible.");
    letter.addLine(settings.secretaryName + "    " + settings.secretaryPhone + "    " +
                   settings.secretaryEmail);
    return letter;
}

LetterMail resultsLetterMail(Tdmod& dmod, const LetterSettings& settings,
                             const std::vector<std::string>& lines)
{
    // "Unknown" is the text the settings hold when the e-mail is missing.
    if (settings.secretaryEmail == "Unknown")
        return {std::nullopt, kNoSecretaryEmailMessage};
    TTzDbf& owners = dmod.Owners;
    const std::string order = owners.CurrentTag();
    const uint32_t record = owners.RecNo();
    owners.SetOrderToTag("OWNERID");
    const std::string ownerId = dmod.TzDbf1.GetFieldString("owner_id");
    // A blank owner_id skips the lookup. The id is padded to five characters to match the OWNERID
    // key.
    const bool found = !trimmed(ownerId).empty() && owners.Find(paddedTo(ownerId, 5));
    // The e-mail is read while the owners table is still on the found row, before its order and
    // record are restored.
    const std::string address = found ? field(owners, "email") : std::string();
    owners.SetOrderToTag(order);
    owners.Go(record);
    if (!found)
        return {std::nullopt, kOwnerNotFoundMessage};
    if (address.empty())
        return {std::nullopt, kNoOwnerEmailMessage};
    MailMessage message;
    message.subject = "QRB Trial Results - " + settings.clubName;
    for (const std::string& line : lines)
        message.body += rightTrimmed(line) + "\r\n";
    message.senderName = settings.secretaryName;
    message.senderAddress = settings.secretaryEmail;
    message.recipients = {address};
    return {std::move(message), {}};
}

}  // namespace vardel
