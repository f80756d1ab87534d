/*
 * Applies the owner state and country rules to the current owner record. Each reads the typed
 * field text and writes back the rule's result only when it differs from the typed text. Both do
 * nothing unless the table is editing or inserting.
 */
#include "OwnerFieldRules.h"

#include "OwnerRules.h"
#include "TTzDbf.h"

namespace vardel {

namespace {

bool editing(const TTzDbf& table)
{
    return table.State() == DataSetState::Edit || table.State() == DataSetState::Insert;
}

}  // namespace

void applyStateRule(TTzDbf& owners)
{
    if (!editing(owners))
        return;
    const std::string typed = owners.GetFieldText("state");
    const std::string stored = OwnerRules::storedState(typed);
    if (stored != typed)
        owners.PutFieldText("state", stored);
}

void applyCountryRule(TTzDbf& owners)
{
    if (!editing(owners))
        return;
    const std::string typed = owners.GetFieldText("country");
    const std::string stored = OwnerRules::storedCountry(typed);
    if (stored != typed)
        owners.PutFieldText("country", stored);
}

}  // namespace vardel
