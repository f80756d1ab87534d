/*
 * Status and find-box texts for the juniors table's index order, plus the start and end of a new
 * junior record for the name dialog: beginNewJunior appends a record and sets its id, and
 * finishNewJunior later posts or cancels that pending record.
 */
#include "JuniorRules.h"

#include "TTzDbf.h"

namespace vardel {

std::string juniorOrderText(const std::string& tag)
{
    // An empty tag reads as a blank, which matches neither letter and so gets the input-order
    // text.
    const char first = tag.empty() ? ' ' : tag.front();
    const char* name = first == 'N' ? "Name" : first == 'J' ? "Jr ID #" : "Input Order";
    return std::string("Current Index = ") + name;
}

std::string juniorFindSubject(const std::string& tag)
{
    const char first = tag.empty() ? ' ' : tag.front();
    return first == 'N' ? "Last Name" : first == 'J' ? "Jr ID #" : "Record #";
}

void beginNewJunior(TTzDbf& juniors, const std::string& id)
{
    juniors.Append();
    juniors.PutFieldText("jrnum", id);
}

std::string finishNewJunior(TTzDbf& juniors, bool save)
{
    const DataSetState state = juniors.State();
    if (state != DataSetState::Insert && state != DataSetState::Edit)
        return {};
    if (!save) {
        juniors.Cancel();
        return {};
    }
    // Posts before reading, so the id returned is the value that was stored.
    juniors.Post();
    return juniors.GetFieldString("jrnum");
}

}  // namespace vardel
