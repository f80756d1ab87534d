/*
 * Converts run order items between their list text and their trial, class and division. It also
 * edits one day's three lists the way the running order window's drags, drops and buttons do. The
 * move functions touch only the lists given and report whether anything changed.
 */
#include "RunOrderLists.h"

#include <algorithm>
#include <set>

namespace vardel {

namespace {

std::string trimmedRight(std::string text)
{
    // For an all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string textFrom(const std::string& text, std::size_t position)
{
    // Plain substr would throw past the end; this gives an empty text instead.
    return position < text.size() ? text.substr(position) : std::string();
}

bool validList(int list)
{
    return list >= 0 && list < 3;
}

}  // namespace

std::string runOrderItemText(const std::string& trial, const std::string& className,
                             const std::string& division)
{
    std::string text = "Trial # " + trial + "   " + trimmedRight(className);
    if (division.find_first_not_of(' ') != std::string::npos)
        text += " - " + division;
    return text;
}

RunOrderItem parseRunOrderItem(const std::string& text)
{
    RunOrderItem item;
    std::size_t hash = text.find("# ");
    std::size_t start = hash == std::string::npos ? 0 : hash;
    item.trial = textFrom(text, start + 2).substr(0, 1);
    // In "Trial # 1   Novice A", "# " is at 6, the trial "1" at 8, and the name starts at 12.
    std::size_t nameStart = start + 6;
    std::size_t div = text.find("Div");
    std::size_t dash = text.find("- ");
    // For "Trial # 1   Agility I-A - Div 1" the class is the text before " - Div" and the division
    // is the five characters "Div 1".
    if (div != std::string::npos && div >= nameStart) {
        std::size_t end = text.find(" - Div");
        end = end == std::string::npos || end < nameStart ? div : end;
        item.className = trimmedRight(text.substr(nameStart, end - nameStart));
        item.division = text.substr(div, 5);
    } else if (dash == std::string::npos || dash < nameStart) {
        item.className = trimmedRight(textFrom(text, nameStart));
        item.division = " ";
    } else {
        std::size_t first = text.find('-', nameStart);
        item.className = trimmedRight(text.substr(nameStart, first - nameStart));
        item.division = textFrom(text, first + 2);
    }
    return item;
}

bool moveWithinList(std::vector<std::string>& list, int from, int to)
{
    int count = static_cast<int>(list.size());
    if (count < 2 || from < 0 || from >= count)
        return false;
    if (to < 0 || to >= count)
        to = count - 1;
    if (to == from)
        return false;
    // After the erase, `to` is the item's final index: moving 1 to 3 in a,b,c,d gives a,c,d,b.
    std::string moved = list[static_cast<std::size_t>(from)];
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, moved);
    return true;
}

bool moveBetweenLists(DayLists& day, int from, const std::vector<int>& rows, int to)
{
    if (!validList(from) || !validList(to) || from == to)
        return false;
    auto& source = day.lists[static_cast<std::size_t>(from)];
    auto& target = day.lists[static_cast<std::size_t>(to)];
    // The set drops duplicate and out-of-range rows and sorts the rest, so items arrive in list
    // order: rows {3,1,1} of a,b,c,d append b,d and leave a,c.
    std::set<int> taken;
    for (int row : rows) {
        if (row >= 0 && row < static_cast<int>(source.size()))
            taken.insert(row);
    }
    for (int row : taken)
        target.push_back(source[static_cast<std::size_t>(row)]);
    // Erasing from the highest row down keeps the lower indices valid.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        source.erase(source.begin() + *it);
    return !taken.empty();
}

bool moveAllToRing(DayLists& day, int ring)
{
    if ((ring != 1 && ring != 2) || day.lists[0].empty())
        return false;
    auto& target = day.lists[static_cast<std::size_t>(ring)];
    target.insert(target.end(), day.lists[0].begin(), day.lists[0].end());
    day.lists[0].clear();
    return true;
}

bool reverseRing(DayLists& day, int ring)
{
    if (ring != 1 && ring != 2)
        return false;
    auto& list = day.lists[static_cast<std::size_t>(ring)];
    std::reverse(list.begin(), list.end());
    // The list is reversed anyway; only with two or more items does that change it.
    return list.size() > 1;
}

}  // namespace vardel
