/*
 * Turns a book's class code into the class-header boxes to mark, hide or recaption. One parser per
 * book kind reads the code character by character. A code that is too short or starts with the
 * wrong letter marks nothing.
 */
#include "JudgeBookMarks.h"

namespace vardel {

namespace {

const char* romanLevel(char level)
{
    // Any character other than '1' or '2' reads "III".
    return level == '1' ? "I" : level == '2' ? "II" : "III";
}

void markDivision(ClassBoxMarks& marks, char digit)
{
    if (digit >= '1' && digit <= '3')
        marks.marked.insert(std::string("Division ") + digit);
}

void agilityMarks(ClassBoxMarks& marks, const std::string& key)
{
    if (key.size() < 3 || key[0] != 'A')
        return;
    const char level = key[1];
    // Level 3 has no letter box, so "A31" marks "Agility III" and "Division 1".
    if (level == '3') {
        marks.marked.insert("Agility III");
        markDivision(marks, key[2]);
        return;
    }
    // "A1B2" marks "Agility I B" and "Division 2". A division digit outside 1 to 3 marks nothing.
    marks.marked.insert(std::string("Agility ") + romanLevel(level) + " " + key[2]);
    if (key.size() >= 4)
        markDivision(marks, key[3]);
}

void rallyMarks(ClassBoxMarks& marks, const std::string& key)
{
    if (key.size() < 3 || key[0] != 'R')
        return;
    marks.marked.insert(std::string("Rally ") + key[1] + " " + key[2]);
    // Only Rally 3 codes carry a division: "R3A2" marks "Rally 3 A" and "Division 2", while "R1B"
    // marks only "Rally 1 B".
    if (key[1] == '3' && key.size() >= 4)
        markDivision(marks, key[3]);
}

void obedienceMarks(ClassBoxMarks& marks, const std::string& key)
{
    // Sub-novice and grad-novice use the Novice group under a new caption, with the A and C boxes
    // hidden and B marked.
    if (key == "S" || key == "GN") {
        marks.captions["Novice"] = key == "S" ? "Sub-Novice" : "Grad-Novice";
        marks.hidden = {"Novice A", "Novice C"};
        marks.marked.insert("Novice B");
        return;
    }
    if (key == "GO") {
        marks.captions["Open"] = "Grad-Open";
        marks.hidden = {"Open A"};
        marks.marked.insert("Open B");
        return;
    }
    // Other codes are matched on their first two characters. A shorter key is taken whole, and an
    // unknown pair marks nothing.
    const std::string two = key.substr(0, 2);
    static const std::map<std::string, std::string> boxes = {
        {"NA", "Novice A"}, {"NB", "Novice B"},  {"NC", "Novice C"}, {"OA", "Open A"},
        {"OB", "Open B"},   {"UA", "Utility A"}, {"UB", "Utility B"}};
    if (auto found = boxes.find(two); found != boxes.end())
        marks.marked.insert(found->second);
}

}  // namespace

ClassBoxMarks classBoxMarks(BookKind kind, const std::string& dbKey)
{
    ClassBoxMarks marks;
    if (dbKey.empty())
        return marks;
    switch (kind) {
    case BookKind::Agility: agilityMarks(marks, dbKey); break;
    case BookKind::Rally: rallyMarks(marks, dbKey); break;
    case BookKind::Obedience: obedienceMarks(marks, dbKey); break;
    case BookKind::FamObed: marks.marked.insert("Family Obedience"); break;
    }
    return marks;
}

}  // namespace vardel
