/*
 * Checks typed weights before posting and compares stored texts loosely. weightRefusal tries its
 * cases in order (blank, leading minus, any character other than digits, points and commas, more
 * than one point or a lone point, then a value above the limit), and the first that applies gives
 * the message.
 */
#include "WeightInput.h"

#include "TextRules.h"

#include <cctype>
#include <cstdlib>

namespace vardel {

std::string weightRefusal(const std::string& what, const std::string& typed, double limit)
{
    std::string text = trimmed(typed);
    if (text.empty())
        return what + " is blank: enter it in pounds.";
    if (text.front() == '-')
        return what + " " + text + " is negative: enter it in pounds.";
    int points = 0;
    for (char c : text) {
        if (c == '.')
            ++points;
        else if (c == ',')
            continue;  // a thousands separator, dropped when the number is read
        else if (std::isdigit(static_cast<unsigned char>(c)) == 0)
            return what + " " + text + " is not a number: enter it in pounds.";
    }
    if (points > 1 || text == ".")
        return what + " " + text + " is not a number: enter it in pounds.";
    if (std::strtod(text.c_str(), nullptr) > limit) {
        // The limit is cut to whole pounds for the message, so 4999 shows as "4999".
        std::string most = std::to_string(static_cast<int>(limit));
        return what + " " + text + " is above " + most + " pounds: check the weight.";
    }
    return "";
}

bool sameText(const std::string& a, const std::string& b)
{
    return upperCased(rightTrimmed(a)) == upperCased(rightTrimmed(b));
}

}  // namespace vardel
