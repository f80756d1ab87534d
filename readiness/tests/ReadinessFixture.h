/*
 * Gives readiness tests a show that has no problems as built. SetUp makes the show dates, the
 * owners, three entries (record numbers 1 to 3: Ace, Bo, Cy), the running order, the judges and
 * the course times, in that order. Each test then spoils one thing with the helpers.
 */
#pragma once

#include "CourseTimes.h"
#include "DataModuleFixture.h"
#include "ReadinessProblem.h"

#include <ostream>
#include <string>

namespace vardel {

// Lets googletest print a problem in failure messages, with the fix shown as its enumeration
// number.
inline void PrintTo(const ReadinessProblem& problem, std::ostream* out)
{
    *out << "{\"" << problem.text << "\", " << static_cast<int>(problem.fix) << ", "
         << problem.entryRecNo << "}";
}

namespace testing {

// Show 38, one day with agility, obedience and weight pull in trial 1: Ace in Agility I - A
// Div 2, Bo in Open A (its owner has no e-mail; its confirmation went), Cy pulling only. Ready
// as made; each case spoils one thing.
class ReadinessFixture : public DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        openShow();
        appendRow(dmod->ShowDates, {{"show_num", "38"},
                                    {"num_days", "1"},
                                    {"show_date", "03/07/2026"},
                                    {"d1t1ag", "T"},
                                    {"d1t1ob", "T"},
                                    {"d1wp", "T"}});
        appendRow(dmod->Owners, {{"owner_id", "00001"}, {"last", "Ames"}, {"email", "a@x.org"}});
        appendRow(dmod->Owners, {{"owner_id", "00002"}, {"last", "Bell"}});
        appendRow(dmod->TzDbf1, {{"reg", "101"},
                                 {"dog", "Ace"},
                                 {"arm", "1"},
                                 {"owner_id", "00001"},
                                 {"ht", "20"},
                                 {"ht_div", "2"},
                                 {"d1t1a1a", "T"}});
        appendRow(dmod->TzDbf1, {{"reg", "102"},
                                 {"dog", "Bo"},
                                 {"arm", "2"},
                                 {"owner_id", "00002"},
                                 {"emailsent", "T"},
                                 {"ht", "18"},
                                 {"d1t1oa", "T"}});
        appendRow(dmod->TzDbf1, {{"reg", "103"},
                                 {"dog", "Cy"},
                                 {"owner_id", "00001"},
                                 {"d1wtpull", "T"},
                                 {"d1bodywt", "45"}});
        // The run order table must be open for show 38 before rows are appended to it.
        dmod->openRunOrder(38);
        addRunOrder("Agility I-A", "Div 2", "A1A2");
        addRunOrder("Open A", "", "OA");
        dmod->openShowJudges(38);
        // One judge row for each entered class's db_key on day 1, trial 1.
        for (const char* dbKey : {"A1A2", "OA"})
            appendRow(dmod->ShwJudges, {{"show_num", "38"},
                                        {"day_num", "1"},
                                        {"trial_num", "1"},
                                        {"judge", "Jane Doe"},
                                        {"db_key", dbKey}});
        dmod->openCourseTimes(38);
        // Positions the SCT table on day 1's row; t1a12 is the course time for Ace's level 1,
        // division 2 class, and t1a1yds is level 1's yards.
        positionOnCourseTimeDay(*dmod, 38, '1');
        set(dmod->SCT, dmod->SCT.RecNo(), "t1a12", "40");
        set(dmod->SCT, dmod->SCT.RecNo(), "t1a1yds", "150");
    }

    // The ring defaults to "1"; passing "0" or "" makes the class count as unassigned.
    void addRunOrder(const std::string& name, const std::string& division, const std::string& dbKey,
                     const std::string& ring = "1")
    {
        appendRow(dmod->RunOrder, {{"day_num", "1"},
                                   {"trial_num", "1"},
                                   {"classname", name},
                                   {"div", division},
                                   {"db_key", dbKey},
                                   {"ring", ring}});
    }

    // Each call goes to the record, edits it and posts it.
    static void set(TTzDbf& table, uint32_t recNo, const std::string& field,
                    const std::string& value)
    {
        table.Go(recNo);
        table.Edit();
        table.PutFieldText(field, value);
        table.Post();
    }
    void setEntry(uint32_t recNo, const std::string& field, const std::string& value)
    {
        set(dmod->TzDbf1, recNo, field, value);
    }
    void setCourseTime(const std::string& field, const std::string& value)
    {
        // Reopens and repositions first, so the value lands on day 1's row of show 38 whatever the
        // test did to the table before.
        dmod->openCourseTimes(38);
        positionOnCourseTimeDay(*dmod, 38, '1');
        set(dmod->SCT, dmod->SCT.RecNo(), field, value);
    }
};

}  // namespace testing
}  // namespace vardel
