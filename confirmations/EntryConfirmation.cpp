/*
 * Works out which classes an entry is entered in, grouped by show day and trial, with weekday
 * headings taken from the positioned show dates row. For every day-trial it tests each class flag
 * of every flag section in turn, appends the looked-up class name and sets the agility, obedience
 * and rally 3 markers. classLines then spreads one day-trial's names over a fixed number of lines.
 */
#include "EntryConfirmation.h"

#include "ClassCodes.h"
#include "ClassLookups.h"
#include "DbfDate.h"
#include "Tdmod.h"
#include "TextRules.h"

namespace vardel {

namespace {

std::string dayHeading(DbfDate date)
{
    return std::string(date.dayName().substr(0, 3)) + " " + date.toText();
}

bool isRally3(std::string_view code)
{
    return code.starts_with("R3");
}

}  // namespace

std::vector<std::string> classLines(const std::vector<std::string>& classes, std::size_t lines)
{
    // Zero lines is treated as one. perLine is the ceiling of classes over lines, so 7 classes on
    // 5 lines gives 2 a line. That yields four lines of 2, 2, 2 and 1, not five.
    if (lines == 0)
        lines = 1;
    const std::size_t perLine = (classes.size() + lines - 1) / lines;
    std::vector<std::string> result;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (i % perLine == 0)
            result.push_back(classes[i]);
        else
            result.back() += ", " + classes[i];
    }
    return result;
}

EntryConfirmation entryConfirmation(Tdmod& dmod, TTzDbf& entry, Notes& notes)
{
    EntryConfirmation summary;
    TTzDbf& dates = dmod.ShowDates;
    const DbfDate first = dates.GetFieldDate("show_date");
    // An empty show date leaves both headings empty, so twoDays is false and day 2 is not shown,
    // though its classes are still read below.
    if (!first.isEmpty()) {
        summary.dayHeadings[0] = dayHeading(first);
        // The second heading is the first date plus one day, made only when num_days is exactly 2.
        if (dates.GetFieldInteger("num_days") == 2)
            summary.dayHeadings[1] = dayHeading(first.addDays(1));
    }
    for (int day = 1; day <= 2; ++day) {
        for (int trial = 1; trial <= 2; ++trial) {
            TrialClasses& listed = summary.trials[dayTrialIndex(day, trial)];
            for (Section section : kFlagSections) {
                for (const ClassCode& code : classCodes(section)) {
                    // The flag field is named from day, trial and class code, then upper-cased for
                    // the lookup.
                    const std::string field = upperCased(flagFieldName(day, trial, code));
                    if (!entry.GetFieldBool(field))
                        continue;
                    summary.agilityEntered |= section == Section::Agility;
                    summary.obedienceEntered |= section == Section::Obedience;
                    summary.rally3Entered |= isRally3(code.code);
                    listed.classes.push_back(rightTrimmed(className(dmod, field, notes)));
                }
            }
            // Weight pull has one flag per day. It is read only with trial 1 and placed after that
            // trial's flagged classes.
            if (trial == 1 && entry.GetFieldBool("d" + std::to_string(day) + "wtpull"))
                listed.classes.push_back("Weight Pull");
            // A day-trial with no classes keeps an empty heading, so its trial title prints blank.
            if (!listed.classes.empty())
                listed.heading = "Trial # " + std::to_string(trial);
        }
    }
    return summary;
}

}  // namespace vardel
