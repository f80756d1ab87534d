/*
 * Test fixture built on DataModuleFixture that opens a show, stores club and secretary details
 * through ProgramSettings, and makes the show two days long. Tests add owners and entries with
 * addOwner and addEntry, and can shorten the show afterwards with setDays. sender() reads the
 * stored details back, and linesOf turns built RichText into plain strings for comparison. setDays
 * writes dmod->ShowDates, so it must run after openShow.
 */
#pragma once

#include "DataModuleFixture.h"
#include "ProgramSettings.h"
#include "RichText.h"
#include "SenderInfo.h"
#include "Tdmod.h"

#include <string>
#include <vector>

namespace vardel::testing {

// Show 38 from Saturday 03/07/2026, one or two days, with its club and secretary set and the
// owners and entries each test adds.
class ConfirmationFixture : public DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        openShow();
        ProgramSettings settings(root);
        settings.setClubName("Prairie Dog Club");
        settings.setSecretaryName("Sam Lee");
        settings.setSecretaryAddress("1 Elm St");
        settings.setSecretaryCity("Dayton");
        settings.setSecretaryState("OH");
        settings.setSecretaryZip("45402");
        settings.setSecretaryPhone("555-0100");
        settings.setSecretaryEmail("sam@example.org");
        setDays(2);
    }

    // Appends the show's date row only when ShowDates is empty and then edits the first row. A
    // second call, as a one-day test makes after SetUp, therefore changes num_days instead of
    // adding a row.
    void setDays(int days)
    {
        TTzDbf& dates = dmod->ShowDates;
        if (dates.RecordCount() == 0)
            appendRow(dates, {{"show_num", "38"}, {"show_date", "03/07/2026"}});
        dates.First();
        dates.Edit();
        dates.PutFieldInteger("num_days", days);
        dates.Post();
    }

    // Builds a fresh ProgramSettings on each call, so settings a test changes after SetUp, such as
    // the comment line, are seen.
    SenderInfo sender() const { return senderInfo(ProgramSettings(root)); }

    // The text of each paragraph.
    static std::vector<std::string> linesOf(const RichText& text)
    {
        std::vector<std::string> lines;
        for (const Paragraph& paragraph : text.paragraphs())
            lines.push_back(paragraph.text());
        return lines;
    }

    void addOwner(const char* id, const char* email, const char* last = "Smith")
    {
        appendRow(dmod->Owners, {{"owner_id", id},
                                 {"first", "Pat"},
                                 {"last", last},
                                 {"address", "12 Oak Rd"},
                                 {"city", "Xenia"},
                                 {"state", "OH"},
                                 {"zip", "45385"},
                                 {"email", email}});
    }

    // An entry of owner `ownerId` with these further fields (class flags, notes); positioned on it.
    uint32_t addEntry(const char* reg, const char* ownerId, const Row& more = {},
                      const char* last = "Smith")
    {
        // Every entry gets these defaults; owner name fields are copied onto the entry, so
        // listings can show a name even when the owner id has no Owners row.
        Row row = {{"reg", reg},          {"dog", std::string("Dog ") + reg},
                   {"first", "Pat"},      {"last", last},
                   {"owner_id", ownerId}, {"arm", "101"},
                   {"breed", "Collie"},   {"callname", "Rex"},
                   {"ht", "18"},          {"ht_div", "2"}};
        // Extra fields are appended after the defaults. The missing-heights case relies on a later
        // "ht" or "ht_div" taking effect over the default.
        row.insert(row.end(), more.begin(), more.end());
        // Returns the new record number, which tests use to Go back to the record and delete it.
        return appendRow(dmod->TzDbf1, row);
    }
};

}  // namespace vardel::testing
