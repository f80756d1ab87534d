#pragma once

#include "RunOrderLists.h"

#include <optional>
#include <string>
#include <vector>

namespace vardel {

class Tdmod;

// "Agility", "Obedience", "Rally" or "FamObed" by the class name's first letter.
std::string sectionOfClass(const std::string& className);

struct OfferedClass {
    std::string className;
    std::string division;  // "Div 1".."Div 3", one blank for rally, empty otherwise
};
// The classes day `day` and trial `trial` offer by the show dates row the table is positioned
// on, in creation order.
std::vector<OfferedClass> offeredClasses(Tdmod& dmod, int day, int trial);

// Opening the running order window: opens the show's running order and creates its rows when
// it has none, else refreshes it against the show's offerings. Leaves the table in order
// RUNKEY. False when the show has no show dates row.
bool prepareRunOrder(Tdmod& dmod, int showNumber);

// One row per offered class of every day and trial, unassigned, positions counting up across
// the show. REQUIRES: the running order is open and the show dates table is on the show.
void createRunOrderRows(Tdmod& dmod, int showNumber);

// Rebuilds the rows from the show's offerings, keeping ring, db_key and position of every class
// that is still offered (through the work table vRunOrd).
void refreshRunOrder(Tdmod& dmod, int showNumber);

// The three lists of a day ('1' or '2'), each in ring and position order.
DayLists runOrderDay(Tdmod& dmod, char day);

// Replaces the day's rows by the lists: ring by list, positions from 01 within each list.
void saveRunOrderDay(Tdmod& dmod, int showNumber, char day, const DayLists& lists);

// The message that stops work needing a complete running order of the open show, or nothing.
std::optional<std::string> runOrderProblem(Tdmod& dmod);

inline constexpr const char* kShowNotDefinedMessage =
    "That Show hasn't been defined - check the number";

// Tasks / "Define Running Order": the open show's number, or when none is open the number the
// secretary types; 0 when cancelled or when the show is not in the show dates table (then the
// secretary is told so).
int chooseRunOrderShow(Tdmod& dmod, int currentShow);

}  // namespace vardel
