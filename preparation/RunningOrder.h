#pragma once

#include "Message.h"
#include "Notes.h"
#include "RunOrderCheck.h"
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
// RUNKEY. False when the show has no show dates row. Classes missing from the class table are
// noted in `notes`, here and below.
bool prepareRunOrder(Tdmod& dmod, int showNumber, Notes& notes);

// One row per offered class of every day and trial, unassigned, positions counting up across
// the show. REQUIRES: the running order is open and the show dates table is on the show.
void createRunOrderRows(Tdmod& dmod, int showNumber, Notes& notes);

// Rebuilds the rows from the show's offerings, keeping ring, db_key and position of every class
// that is still offered (through the work table vRunOrd).
void refreshRunOrder(Tdmod& dmod, int showNumber, Notes& notes);

// The three lists of a day ('1' or '2'), each in ring and position order.
DayLists runOrderDay(Tdmod& dmod, char day);

// Replaces the day's rows by the lists: ring by list, positions from 01 within each list.
void saveRunOrderDay(Tdmod& dmod, int showNumber, char day, const DayLists& lists, Notes& notes);

// Said when the show asked for has no show dates row.
inline const Message kShowNotDefined{
    {}, '!', "That Show hasn't been defined - check the number", {}};
// Asked when no show is open; its one-line text box takes the show number.
inline const Message kWhichShowQuestion{"Which Show", '?', "Enter the Show Number:", "&OK &Cancel"};

// Tasks / "Define Running Order": the show the running order window is for.
struct RunOrderShowChoice {
    int show = 0;                    // 0: no window
    bool askNumber = false;          // no show open: ask kWhichShowQuestion, then runOrderShowTyped
    std::optional<Message> refusal;  // kShowNotDefined, to show
};
// The open show (`currentShow`, 0 when none is open), refused when its show dates row is gone.
RunOrderShowChoice runOrderShow(Tdmod& dmod, int currentShow);
// The show number typed in the question's box, refused when the show dates table lacks it.
RunOrderShowChoice runOrderShowTyped(Tdmod& dmod, const std::string& typed);

}  // namespace vardel
