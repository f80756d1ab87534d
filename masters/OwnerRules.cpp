/*
 * Pure text rules for the owner editors: splitting a typed name at its first comma, normalising
 * state and country, deciding automatic capitals, and naming what a find prompt asks for from the
 * first letter of an index tag. None of these rules touches a table.
 */
#include "OwnerRules.h"

#include "TextRules.h"

namespace vardel {

OwnerRules::Name OwnerRules::splitName(const std::string& text)
{
    std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return {text, {}, false};
    std::string first = text.substr(comma + 1);
    if (!first.empty() && first.front() == ' ')
        first.erase(0, 1);
    return {text.substr(0, comma), first, true};
}

std::string OwnerRules::storedState(const std::string& text)
{
    // The length test uses the right-trimmed text but upper-cases the original, so trailing blanks
    // survive: "oh        " becomes "OH        ", while "ont" stays as typed.
    return rightTrimmed(text).size() < 3 ? upperCased(text) : text;
}

std::string OwnerRules::storedCountry(const std::string& text)
{
    return upperCased(rightTrimmed(text)) == "USA" ? std::string("USA") : text;
}

bool OwnerRules::capitalizes(const std::string& text, bool wholeTextSelected)
{
    if (text.empty() || wholeTextSelected)
        return true;
    return text.back() == ' ' || text.back() == '-';
}

std::string OwnerRules::findWhat(const std::string& tag)
{
    if (tag.empty())
        return "Record #";
    switch (tag.front()) {
    case 'E': return "Email Address";
    case 'N': return "Last Name";
    case 'O': return "ID # (with leading zeros)";
    case 'S': return "State";
    case 'Z': return "Zip Code";
    default: return {};
    }
}

std::string OwnerRules::panelFindWhat(const std::string& tag)
{
    // Unlike findWhat, an empty tag (input order) gives no panel prompt.
    if (tag.empty())
        return {};
    switch (tag.front()) {
    case 'E': return "Email Address";
    case 'N': return "Last Name";
    case 'Z': return "Zip Code";
    default: return {};
    }
}

}  // namespace vardel
