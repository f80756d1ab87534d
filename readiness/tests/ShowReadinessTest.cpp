#include "ShowReadiness.h"

#include "CourseTimes.h"
#include "DataModuleFixture.h"

#include <functional>
#include <ostream>

namespace vardel {

void PrintTo(const ReadinessProblem& problem, std::ostream* out)
{
    *out << "{\"" << problem.text << "\", " << static_cast<int>(problem.fix) << ", "
         << problem.entryRecNo << "}";
}

namespace {

// Show 38, one day with agility, obedience and weight pull in trial 1: Ace in Agility I - A
// Div 2, Bo in Open A (its owner has no e-mail; its confirmation went), Cy pulling only. Ready
// as made; each case spoils one thing.
class ShowReadinessTest : public testing::DataModuleFixture {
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
        dmod->openRunOrder(38);
        addRunOrder("Agility I-A", "Div 2", "A1A2");
        addRunOrder("Open A", "", "OA");
        dmod->openShowJudges(38);
        for (const char* dbKey : {"A1A2", "OA"})
            appendRow(dmod->ShwJudges, {{"show_num", "38"},
                                        {"day_num", "1"},
                                        {"trial_num", "1"},
                                        {"judge", "Jane Doe"},
                                        {"db_key", dbKey}});
        dmod->openCourseTimes(38);
        positionOnCourseTimeDay(*dmod, 38, '1');
        set(dmod->SCT, dmod->SCT.RecNo(), "t1a12", "40");
        set(dmod->SCT, dmod->SCT.RecNo(), "t1a1yds", "150");
    }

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
        dmod->openCourseTimes(38);
        positionOnCourseTimeDay(*dmod, 38, '1');
        set(dmod->SCT, dmod->SCT.RecNo(), field, value);
    }
};

TEST_F(ShowReadinessTest, AReadyShowHasNoProblems)
{
    EXPECT_EQ(showReadinessProblems(*dmod), std::vector<ReadinessProblem>{});
}

TEST_F(ShowReadinessTest, EachFaultIsListedWithTheWindowThatMendsIt)
{
    using Fix = ReadinessFix;
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::vector<ReadinessProblem> problems;
    };
    const std::string ace = "Armband 1, Ace (101): ";
    const std::string bo = "Armband 2, Bo (102): ";
    const std::vector<Case> cases = {
        {"no armband",
         [&] { setEntry(1, "arm", ""); },
         {{"Ace (101): no armband number", Fix::ArmbandNumbers, 1}}},
        {"armband twice",
         [&] { setEntry(2, "arm", "1"); },
         {{"Armband 1, Bo (102): armband 1 is also on Armband 1, Ace (101)", Fix::Entry, 2}}},
        {"agility height",
         [&] { setEntry(1, "ht", ""); },
         {{ace + "no height for agility", Fix::Entry, 1}}},
        {"agility height division",
         [&] { setEntry(1, "ht_div", ""); },
         {{"Day 1 Trial 1 Agility I-A Div 2: offered, but no entries", Fix::ShowDates, 0},
          {"Day 1 Trial 1 Agility I - A: entered, but not in the running order", Fix::RunningOrder,
           0},
          {ace + "no height division for agility", Fix::Entry, 1}}},
        {"jump height",
         [&] { setEntry(2, "ht", ""); },
         {{bo + "no height for the jumps of Open, Utility or Grad Open", Fix::Entry, 2}}},
        {"owner missing",
         [&] { setEntry(2, "owner_id", "00009"); },
         {{bo + "owner 00009 is not in the owners table", Fix::Entry, 2}}},
        {"confirmation unsent",
         [&] { setEntry(2, "emailsent", "F"); },
         {{bo + "confirmation not sent and the owner has no e-mail address", Fix::Entry, 2}}},
        {"body weight",
         [&] { setEntry(3, "d1bodywt", ""); },
         {{"Cy (103): no body weight for the weight pull of day 1", Fix::BodyWeights, 3}}},
        {"course time",
         [&] { setCourseTime("t1a12", ""); },
         {{"Day 1 Trial 1 Agility I-A Div 2: no course time", Fix::CourseTimes, 0}}},
        {"yards",
         [&] { setCourseTime("t1a1yds", "0"); },
         {{"Day 1 Trial 1 Agility level 1: no yards", Fix::CourseTimes, 0}}},
        {"judge",
         [&] { set(dmod->ShwJudges, 2, "db_key", "UA"); },
         {{"Day 1 Trial 1 Open A: no judge assigned", Fix::JudgeAssignments, 0}}},
        {"ring 0",
         [&] { set(dmod->RunOrder, 2, "ring", "0"); },
         {{"Day 1 Trial 1 Open A: no ring in the running order", Fix::RunningOrder, 0}}},
        {"offered without entries",
         [&] { addRunOrder("Utility A", "", "UA"); },
         {{"Day 1 Trial 1 Utility A: offered, but no entries", Fix::ShowDates, 0}}},
        {"no running order",
         [&] { dmod->RunOrder.Zap(); },
         {{"The running order has not been made", Fix::RunningOrder, 0}}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.spoil();
        EXPECT_EQ(showReadinessProblems(*dmod), c.problems) << c.name;
    }
}

}  // namespace
}  // namespace vardel
