/*
 * Simple linear searches over a page's items, mostly for tests.
 */
#include "ReportDocument.h"

namespace vardel {

std::vector<std::string> pageTexts(const ReportPage& page)
{
    std::vector<std::string> texts;
    for (const ReportItem& item : page.items)
        if (const auto* text = std::get_if<ReportText>(&item))
            texts.push_back(text->text);
    return texts;
}

// Returns the first exact, case-sensitive match. The pointer points into page.items, so it holds
// only while that vector is unchanged.
const ReportText* findText(const ReportPage& page, const std::string& text)
{
    for (const ReportItem& item : page.items)
        if (const auto* candidate = std::get_if<ReportText>(&item);
            candidate && candidate->text == text)
            return candidate;
    return nullptr;
}

const ReportMarkBox* findMarkBox(const ReportPage& page, const std::string& name)
{
    for (const ReportItem& item : page.items)
        if (const auto* box = std::get_if<ReportMarkBox>(&item); box && box->name == name)
            return box;
    return nullptr;
}

}  // namespace vardel
