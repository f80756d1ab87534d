/*
 * Gives weight pull tests a data module with show 38 and its results table open, plus helpers that
 * add rows. addPuller writes an entry into TzDbf1 using field names that carry the day number.
 * addResult writes a WpResults row directly, and addPosted adds such a row and then runs postPull
 * on it inside an Edit/Post pair. resultField reads one field back by record number and moves the
 * WpResults cursor as it does so.
 */
#pragma once

#include "DataModuleFixture.h"
#include "PullPosting.h"

#include <string>

namespace vardel::testing {

// A started data module with show 38 open and its weight pull results table open.
class WeightPullFixture : public DataModuleFixture {
protected:
    void SetUp() override
    {
        // The base setup runs first so that dmod exists before the show and its results are
        // opened.
        DataModuleFixture::SetUp();
        openShow();
        dmod->openWpResults(38);
    }

    // An entry pulling on `day` with this body weight, section and weight class.
    uint32_t addPuller(const std::string& reg, int day, const std::string& section,
                       const std::string& weightClass, const std::string& bodyWeight = "50")
    {
        // Day 2, for example, gives the fields d2wtpull, d2bodywt, d2wpsec and d2wpclass.
        std::string d = std::to_string(day);
        return appendRow(dmod->TzDbf1, {{"reg", reg},
                                        {"dog", "DOG " + reg},
                                        {"callname", "Call" + reg},
                                        {"last", "Owner" + reg},
                                        {"breed", "Husky"},
                                        {"shownum", "38"},
                                        {"d" + d + "wtpull", "T"},
                                        {"d" + d + "bodywt", bodyWeight},
                                        {"d" + d + "wpsec", section},
                                        {"d" + d + "wpclass", weightClass}});
    }

    // A results row as typed and posted earlier.
    uint32_t addResult(const std::string& day, const std::string& reg, const std::string& section,
                       const std::string& weightClass, Row more = {})
    {
        Row row = {{"day", day},
                   {"reg", reg},
                   {"callname", "Call" + reg},
                   {"regch", section},
                   {"wclass", weightClass},
                   {"bodywt", "50"}};
        // The extra fields go after the defaults, so a field given in both places, such as the
        // bodywt that addPosted passes, appears twice with the caller's value last.
        row.insert(row.end(), more.begin(), more.end());
        return appendRow(dmod->WpResults, row);
    }

    // A results row with a result typed and posted.
    uint32_t addPosted(const std::string& day, const std::string& reg, const std::string& section,
                       const std::string& weightClass, const std::string& bodyWeight,
                       const std::string& pulled, const std::string& place = "")
    {
        uint32_t rec = addResult(day, reg, section, weightClass,
                                 {{"bodywt", bodyWeight}, {"maxpulled", pulled}, {"place", place}});
        // postPull is given the table, not a record, so the cursor is first moved to the new row
        // and put in edit mode; Post then stores what postPull wrote.
        dmod->WpResults.Go(rec);
        dmod->WpResults.Edit();
        postPull(dmod->WpResults);
        dmod->WpResults.Post();
        return rec;
    }

    std::string resultField(uint32_t recNo, const std::string& field)
    {
        // This leaves the cursor on recNo, so a caller that depends on the cursor's position must
        // move it back.
        dmod->WpResults.Go(recNo);
        return dmod->WpResults.GetFieldString(field);
    }
};

}  // namespace vardel::testing
