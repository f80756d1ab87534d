/*
 * Base fixture for the report tests. It opens a show and appends the date record of show 38: two
 * days from 03/07/2026, with day 1 trial 1 ticked for agility, obedience and rally, day 1 trial 2
 * for obedience and day 2 trial 2 for agility. Tests add their entries with addEntries or
 * appendRow, and rowsOf reads any table's rows back for comparison.
 */
#pragma once

#include "DataModuleFixture.h"
#include "ReportRows.h"
#include "Tdmod.h"

#include <string>
#include <vector>

namespace vardel::testing {

// Show 38 (two days from Saturday 03/07/2026) with entries added by the test.
class BookFixture : public DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        // The show is opened before the date record is appended.
        openShow();
        appendRow(dmod->ShowDates, {{"show_num", "38"},
                                    {"num_days", "2"},
                                    {"show_date", "03/07/2026"},
                                    {"location", "Fairgrounds"},
                                    {"d1t1ag", "T"},
                                    {"d1t1ob", "T"},
                                    {"d1t2ob", "T"},
                                    {"d1t1ro", "T"},
                                    {"d2t2ag", "T"}});
    }

    // Appends `count` entries with armbands from `firstArmband` and these extra fields.
    void addEntries(int count, int firstArmband, const Row& fields)
    {
        for (int i = 0; i < count; ++i) {
            // The generated fields are appended after the given ones. Armband 5, for example, adds
            // arm "5", reg "R5", dog "Dog 5" and breed "Breed 5".
            Row row = fields;
            const std::string n = std::to_string(firstArmband + i);
            row.push_back({"arm", n});
            row.push_back({"reg", "R" + n});
            row.push_back({"dog", "Dog " + n});
            row.push_back({"breed", "Breed " + n});
            appendRow(dmod->TzDbf1, row);
        }
    }

    static std::vector<ReportRow> rowsOf(TTzDbf& table) { return readReportRows(table); }
};

}  // namespace vardel::testing
