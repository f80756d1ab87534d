#pragma once

#include "DataModuleFixture.h"

#include <string>

namespace vardel::testing {

// A started data module with show 38 open (its results table still closed).
class ScoringFixture : public DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        openShow();
    }

    // An entry of show 38 with the fields given added to a few defaults.
    uint32_t addEntry(const std::string& reg, const std::string& htDiv, Row more)
    {
        Row row = {{"reg", reg},        {"dog", "DOG " + reg},
                   {"breed", "Beagle"}, {"arm", "1" + reg.substr(reg.size() - 2)},
                   {"ht_div", htDiv},   {"shownum", "38"}};
        row.insert(row.end(), more.begin(), more.end());
        return appendRow(dmod->TzDbf1, row);
    }

    // The right-trimmed field of results record `recNo`.
    std::string resultField(uint32_t recNo, const std::string& field)
    {
        dmod->Results.Go(recNo);
        return dmod->Results.GetFieldString(field);
    }
};

}  // namespace vardel::testing
