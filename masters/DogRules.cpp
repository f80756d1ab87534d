/*
 * Text and keystroke rules of the dog master window: find-box captions by index tag, owner address
 * and pick-list strings built from right-trimmed fields, zero-padded owner ids and the breed box's
 * automatic capitals. The functions are static and keep no state.
 */
#include "DogRules.h"

#include "TextRules.h"

#include <cstdio>

namespace vardel {

std::string DogRules::findWhat(const std::string& tag)
{
    if (tag.empty())
        return "Record #";
    // Only the first letter decides, except for tags starting with 'O'; any other letter gives an
    // empty caption.
    switch (tag.front()) {
    case 'D': return "Dog's Name #";
    case 'R': return "QRB #";
    case 'O':
        // OWNERID against OWNERNAME: the sixth letter tells them apart.
        if (tag.size() > 5 && tag[5] == 'I')
            return "Owner's ID";
        if (tag.size() > 5 && tag[5] == 'N')
            return "Owner's Last Name";
        return {};
    default: return {};
    }
}

std::string DogRules::addressLine(const std::string& address, const std::string& city,
                                  const std::string& state, const std::string& zip,
                                  const std::string& country)
{
    // Three spaces separate the parts and ", " follows the city, e.g. "12 Elm St   Dover, DE
    // 19901   USA".
    return rightTrimmed(address) + "   " + rightTrimmed(city) + ", " + rightTrimmed(state) + "   " +
           rightTrimmed(zip) + "   " + rightTrimmed(country);
}

std::string DogRules::ownerItem(const std::string& last, const std::string& first)
{
    return rightTrimmed(last) + ", " + rightTrimmed(first);
}

std::string DogRules::ownerIdText(int number)
{
    char text[16];
    // Pads to at least five digits, so 42 gives "00042" while 123456 stays six digits long.
    std::snprintf(text, sizeof text, "%05d", number);
    return text;
}

bool DogRules::breedCapitalizes(const std::string& text, char key)
{
    // Only lowercase ASCII letters can be turned into capitals.
    if (key < 'a' || key > 'z')
        return false;
    // The first letter typed into an empty box is capitalized, as is a letter after a space,
    // period, hyphen, comma, opening parenthesis or slash.
    if (text.empty())
        return true;
    const char last = text.back();
    return last == ' ' || last == '.' || last == '-' || last == ',' || last == '(' || last == '/';
}

}  // namespace vardel
