#pragma once

#include "ClassCodes.h"

#include <functional>
#include <string>
#include <vector>

namespace vardel {

class Tdmod;
class TTzDbf;

// What a report window offers to choose from: one tab per show day, one per trial of the chosen
// day that offers the section, and the classes of that day and trial from the running order.

struct DayTab {
    int day = 1;
    std::string text;      // "Day 1 - Saturday  03/07/2026" or "Day 2 - No Agility Classes"
    std::string dateText;  // the day's date, "MM/DD/YYYY"
    bool offered = false;
};

// Whether a trial of the open show's dates row offers what a window shows.
using TrialOffers = std::function<bool(TTzDbf& dates, int day, int trial)>;

// The tabs of the open show's days; none when the show has no dates row. A day neither of whose
// trials offers anything reads "Day n - " + `noClassesWording` (and a one-day show then gets no
// tab); without a wording every day shows its date.
std::vector<DayTab> showDayTabs(Tdmod& dmod, const TrialOffers& offers,
                                const std::string& noClassesWording);
// The trials (1, 2) of `day` that offer something.
std::vector<int> offeringTrials(Tdmod& dmod, const TrialOffers& offers, int day);

// Whether the dates row offers the section in that day and trial.
TrialOffers sectionOffers(Section section);

// The same for one section.
std::vector<DayTab> reportDayTabs(Tdmod& dmod, Section section);
std::vector<int> reportTrials(Tdmod& dmod, Section section, int day);

struct ClassChoice {
    std::string text;  // "Ring 2    Agility I-A - Div 1"
    std::string key;   // class key: day + trial + db_key ("12A1A1"); Rally 3 adds the division
};

// How a class reads in a list: "Ring n" and four blanks first when the show uses two rings, the
// class name, then the division after `divisionSeparator` (none when it is null or the division
// is blank). The report windows list Rally 3 once per division; the score windows place it as
// one class.
struct ClassListStyle {
    const char* divisionSeparator = " - ";
    bool rallyThreeByDivision = true;
};

// The classes of the day and trial in the running order's RUNKEY order, deleted rows skipped.
// Opens the show's running order; leaves it in order RUNKEY.
std::vector<ClassChoice> reportClasses(Tdmod& dmod, Section section, int day, int trial,
                                       ClassListStyle style = {});

}  // namespace vardel
