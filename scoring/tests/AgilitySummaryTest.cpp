/*
 * Checks the agility judge's summary from end to end. Results rows added through the fixture feed
 * fillAgilitySummary, and summaryRows reads back one row per class and place for a given day and
 * trial. summaryWinners then picks each class's winning place-1 division and the High In Trial dog
 * from those rows, and agilitySummaryReport lays rows and winners out as pages. The db_key's last
 * character picks the division columns a result lands in, so "A2B3" fills arm3, score3 and the
 * rest of the third division of class "A2B". The winner tests build rows directly with placeOne
 * and do not use the tables.
 */
#include "AgilitySummary.h"
#include "AgilitySummaryReport.h"
#include "ScoringFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vardel {
namespace {

using testing::ScoringFixture;

class AgilitySummaryTest : public ScoringFixture {
protected:
    // Each call reopens the results table of show 38 before appending. The day and trial are the
    // two characters of dayTrial, so "21" means day 2, trial 1.
    void addResult(const std::string& dayTrial, const std::string& dbKey, Row fields)
    {
        dmod->openResults(38);
        // The key fields go ahead of the caller's fields, so every appended row carries day, trial
        // and db_key whatever else is passed.
        fields.insert(
            fields.begin(),
            {{"day", dayTrial.substr(0, 1)}, {"trial", dayTrial.substr(1, 1)}, {"db_key", dbKey}});
        appendRow(dmod->Results, fields);
    }
    // The summary row of a class and place, as the report gets it.
    ReportRow summaryRow(int day, int trial, const std::string& code, char place)
    {
        // Matches on the three-character class code and on the first character of the place text,
        // and returns the first row that matches.
        for (const ReportRow& row : summaryRows(*dmod, day, trial))
            if (row.text("dbkey3") == code && row.text("place")[0] == place)
                return row;
        // A missing row fails the test but still returns an empty row, so the expectations that
        // follow report blank fields instead of crashing.
        ADD_FAILURE() << "no row " << code << place;
        return {};
    }
};

TEST_F(AgilitySummaryTest, PlacedAgilityRowsLandInTheirClassPlaceAndDivision)
{
    // Place 2 in the third division of II B with handicap set. The test expects the armband marked
    // "(H)" and a difference of 55 − 41.25 = 13.75.
    addResult("11", "A2B3",
              {{"armband", "205"},
               {"handicap", "T"},
               {"place", "2"},
               {"score", "190"},
               {"runtime", "41.25"},
               {"sct_act", "55"},
               {"tie", "+"}});
    // Per the check below, "A32" lands in class "A3 " (padded to three characters) as division 2,
    // and giant gives the "(G)" mark.
    addResult("11", "A32",
              {{"armband", "301"},
               {"giant", "T"},
               {"place", "1"},
               {"score", "200"},
               {"runtime", "50.5"},
               {"sct_act", "58"}});
    addResult("21", "A1A1",
              {{"armband", "101"},
               {"place", "1"},
               {"score", "195"},
               {"runtime", "30"},
               {"sct_act", "40"}});
    // Not placed, not agility, deleted: none of them print.
    addResult("11", "A1A1", {{"armband", "102"}, {"score", "150"}});
    // A non-agility code is ignored even though it has a place.
    addResult("11", "NA", {{"armband", "103"}, {"place", "1"}, {"score", "199"}});
    addResult("11", "A1A2", {{"armband", "104"}, {"place", "1"}, {"score", "190"}});
    // Deletes the record just appended (armband 104). Together with the unplaced 102, this leaves
    // the A1A place-1 row of day 1 trial 1 blank.
    dmod->Results.DeleteRec();

    fillAgilitySummary(*dmod, 2);
    // 80 = 2 × 2 × 5 × 4. Each day and trial gets 20 rows (five classes, places 1 to 4, checked
    // below), repeated over two days of two trials.
    EXPECT_EQ(dmod->vHitSum.RecordCount(), 2u * 2u * 5u * 4u);

    const ReportRow second = summaryRow(1, 1, "A2B", '2');
    EXPECT_EQ(second.trimmed("arm3"), "205(H)");
    EXPECT_EQ(second.trimmed("score3"), "190");
    EXPECT_EQ(second.trimmed("runtime3"), "41.25");
    // The course time is printed with two decimals, so "55" comes out as "55.00".
    EXPECT_EQ(second.trimmed("act3"), "55.00");
    EXPECT_EQ(second.trimmed("tie3"), "+");
    EXPECT_EQ(second.trimmed("delta3"), "13.75");
    EXPECT_EQ(second.trimmed("arm1"), "");
    EXPECT_EQ(second.trimmed("classname"), "AGILITY II CLASS B");

    EXPECT_EQ(summaryRow(1, 1, "A3 ", '1').trimmed("arm2"), "301(G)");
    EXPECT_EQ(summaryRow(2, 1, "A1A", '1').trimmed("arm1"), "101");
    const ReportRow untouched = summaryRow(1, 1, "A1A", '1');
    for (const char* field : {"arm1", "arm2", "arm3"})
        EXPECT_EQ(untouched.trimmed(field), "") << field;

    // Print order: Agility III first, then I A, I B, II A, II B, each with places 1 to 4.
    const std::vector<ReportRow> rows = summaryRows(*dmod, 1, 1);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.front().text("dbkey3"), "A3 ");
    EXPECT_EQ(rows[4].text("dbkey3"), "A1A");
    EXPECT_EQ(rows.back().text("dbkey3"), "A2B");
    EXPECT_EQ(rows.back().trimmed("place"), "4");

    // Day 2 trial 1 holds only the day-2 A1A result, and day 2 trial 2 holds none.
    EXPECT_TRUE(trialHasAgilityScores(*dmod, 1, 1));
    EXPECT_TRUE(trialHasAgilityScores(*dmod, 2, 1));
    EXPECT_FALSE(trialHasAgilityScores(*dmod, 2, 2));
}

// A place-1 row of a class with its three divisions: armband, score, difference, tie marks.
struct Placed {
    std::string arm;
    std::string score;
    std::string delta;
    std::string tie = "";
};

// Divisions 2 and 3 default to empty. Course and run times are fixed per division (40/30, 42/31,
// 44/32), since these tests vary only score, difference and tie.
ReportRow placeOne(const std::string& code, const Placed& d1, const Placed& d2 = {},
                   const Placed& d3 = {})
{
    return ReportRow::of(
        {{"dbkey3", code},     {"place", "1"},        {"arm1", d1.arm},     {"score1", d1.score},
         {"delta1", d1.delta}, {"tie1", d1.tie},      {"act1", "40.00"},    {"runtime1", "30.00"},
         {"arm2", d2.arm},     {"score2", d2.score},  {"delta2", d2.delta}, {"tie2", d2.tie},
         {"act2", "42.00"},    {"runtime2", "31.00"}, {"arm3", d3.arm},     {"score3", d3.score},
         {"delta3", d3.delta}, {"tie3", d3.tie},      {"act3", "44.00"},    {"runtime3", "32.00"}});
}

TEST(AgilitySummaryWinnersTest, ClassWinnerIsTheHigherScoreThenTheGreaterDifference)
{
    struct Case {
        const char* name;
        Placed d1, d2, d3;
        int division;
    };
    // Each case names the division expected to win the single class: higher score first, then
    // greater difference, then the earlier division. A blank division 1 loses even to score 0 with
    // difference −3.
    const Case cases[] = {
        {"higher score", {"101", "190", "5"}, {"201", "195", "1"}, {}, 2},
        {"equal score, greater difference", {"101", "190", "5"}, {"201", "190", "7"}, {}, 2},
        {"all equal: the earlier division", {"101", "190", "5"}, {"201", "190", "5"}, {}, 1},
        {"empty division 1 never wins", {}, {"201", "0", "-3"}, {}, 2},
        {"third division", {"101", "185", "9"}, {}, {"301", "200", "1"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With one class in the input there is one class winner, and it is also High In Trial.
        const SummaryWinners winners = summaryWinners({placeOne("A1A", c.d1, c.d2, c.d3)});
        ASSERT_EQ(winners.classes.size(), 1u);
        EXPECT_EQ(winners.classes[0].division, c.division);
        ASSERT_TRUE(winners.highInTrial.has_value());
    }

    // When every field is blank there is no class winner, no High In Trial and no message.
    const SummaryWinners none = summaryWinners({placeOne("A2A", {})});
    EXPECT_TRUE(none.classes.empty());
    EXPECT_FALSE(none.highInTrial.has_value());
    EXPECT_EQ(none.message, "");
}

TEST(AgilitySummaryWinnersTest, EqualWinnersNeedARunOffUntilAPlusDecides)
{
    // 101 and 205 tie on 200 and 12.50, while 301 scores less. The expected message lists 101
    // (I-A) before 205 (II-B), even though the II B row comes first in the vector.
    const std::vector<ReportRow> tied = {
        placeOne("A2B", {"205", "200", "12.50"}),
        placeOne("A1A", {"101", "200", "12.50"}),
        placeOne("A3 ", {"301", "195", "20"}),
    };
    SummaryWinners winners = summaryWinners(tied);
    EXPECT_FALSE(winners.highInTrial.has_value());
    EXPECT_EQ(winners.message,
              "More than one dog has the same score and TIME for HIT;;A RUN-OFF is needed "
              "between these dogs:;;Armband # 101  from Agility I-A;Armband # 205  from Agility "
              "II-B;;Add Plus Signs under TASKS\\INPUT RESULTS after the run-off");

    // The "+" after the run-off wins whichever class it is in.
    std::vector<ReportRow> decided = tied;
    // A "+" in the tie field of 205 settles the run-off in its favour.
    decided[0] = placeOne("A2B", {"205", "200", "12.50", "+"});
    winners = summaryWinners(decided);
    EXPECT_EQ(winners.message, "");
    ASSERT_TRUE(winners.highInTrial.has_value());
    EXPECT_EQ(winners.classes[*winners.highInTrial].armband, "205");
    EXPECT_EQ(summaryHitClass(winners.classes[*winners.highInTrial].classCode), "Agility II-B");

    // A better dog after a tie ends it.
    decided = tied;
    // 301 now scores 200 with a difference of 13, which beats 12.50. It wins outright and no
    // run-off message is built.
    decided[2] = placeOne("A3 ", {"301", "200", "13"});
    winners = summaryWinners(decided);
    EXPECT_EQ(winners.message, "");
    ASSERT_TRUE(winners.highInTrial.has_value());
    EXPECT_EQ(winners.classes[*winners.highInTrial].armband, "301");
}

TEST(AgilitySummaryWinnersTest, FourEqualWinnersAreTooManyForARunOffMessage)
{
    const Placed equal{"", "200", "10"};
    std::vector<ReportRow> rows;
    int arm = 100;
    for (const char* code : {"A1A", "A1B", "A2A", "A2B"}) {
        Placed dog = equal;
        // Pre-increment gives armbands 101 to 104.
        dog.arm = std::to_string(++arm);
        rows.push_back(placeOne(code, dog));
    }
    const SummaryWinners winners = summaryWinners(rows);
    EXPECT_FALSE(winners.highInTrial.has_value());
    EXPECT_EQ(winners.message, "More than 3 runs are equal for HIT - Contact Programmer");
    // Dropping the A2B dog leaves three equal runs, and the run-off message returns. Only the
    // third listing and the text after it are checked.
    rows.pop_back();
    EXPECT_NE(summaryWinners(rows).message.find("Armband # 103  from Agility II-A;;;;Add"),
              std::string::npos);
}

// Compares whole text items of the page, so a partial string never matches.
bool hasText(const ReportPage& page, const std::string& text)
{
    const std::vector<std::string> texts = pageTexts(page);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(AgilitySummaryTest, ReportShowsPlacesWinnersAndHighInTrial)
{
    addResult("11", "A2B3",
              {{"armband", "205"},
               {"handicap", "T"},
               {"place", "2"},
               {"score", "190"},
               {"runtime", "41.25"},
               {"sct_act", "55"}});
    // 201 wins II B in division 1 with 200 and a difference of 52 − 40 = 12.00, printed below as "
    // 12.00".
    addResult("11", "A2B1",
              {{"armband", "201"},
               {"place", "1"},
               {"score", "200"},
               {"runtime", "40"},
               {"sct_act", "52"}});
    fillAgilitySummary(*dmod, 1);
    const std::vector<ReportRow> rows = summaryRows(*dmod, 1, 1);
    const SummaryWinners winners = summaryWinners(rows);
    // The last field maps class code "A2B" to the course-time line printed under that class. The 1
    // is the value the "# 1" and "# 2" mark boxes reflect.
    SummaryHeading heading{
        "Valley Dog Club", "V-17", "03/07/2025",
        "Fairgrounds",     1,      {{"A2B", "(Assigned  Course Time 52 / 55 / 58 Seconds)"}}};
    const ReportDocument document = agilitySummaryReport(heading, rows, winners);
    ASSERT_EQ(document.pages.size(), 2u);
    const ReportPage& first = document.pages[0];
    EXPECT_TRUE(hasText(first, "AGILITY -- JUDGE'S SUMMARY SHEET"));
    EXPECT_TRUE(hasText(first, "Fairgrounds"));
    // Asserted before the dereference on the next lines, since findMarkBox returns a pointer.
    ASSERT_NE(findMarkBox(first, "# 1"), nullptr);
    EXPECT_TRUE(findMarkBox(first, "# 1")->marked);
    EXPECT_FALSE(findMarkBox(first, "# 2")->marked);
    // The winner block of II B and High In Trial at the foot of the first page.
    EXPECT_TRUE(hasText(first, "AGII-B"));
    EXPECT_TRUE(hasText(first, "  12.00"));
    EXPECT_TRUE(hasText(first, "Agility II-B"));
    // Agility III and I A on the first page; II B on the second with its places.
    EXPECT_TRUE(hasText(first, "AGILITY III CLASS"));
    // The II B block moves to the second page, leaving Agility III and I A on the first.
    EXPECT_FALSE(hasText(first, "AGILITY II CLASS B"));
    const ReportPage& second = document.pages[1];
    EXPECT_TRUE(hasText(second, "AGILITY II CLASS B"));
    EXPECT_TRUE(hasText(second, "(Assigned  Course Time 52 / 55 / 58 Seconds)"));
    EXPECT_TRUE(hasText(second, "205(H)"));
    // The location line appears only in the first page's heading.
    EXPECT_FALSE(hasText(second, "Location:"));
    EXPECT_FALSE(hasText(second, "Agility II-B")) << "High In Trial prints on the first page";
    EXPECT_TRUE(hasText(second, "FO40fbl/Rev. 11/02"));

    // "205(H)" sits on the "2nd:" line, in the third division's column.
    const ReportText* armband = nullptr;
    for (const ReportItem& item : second.items)
        if (const auto* text = std::get_if<ReportText>(&item); text && text->text == "205(H)")
            armband = text;
    ASSERT_NE(armband, nullptr);
    // A left edge beyond 130 puts the armband in the third division's column rather than the
    // first.
    EXPECT_GT(armband->box.left, 130.0);
    bool onSecondLine = false;
    for (const ReportItem& item : second.items)
        if (const auto* text = std::get_if<ReportText>(&item))
            onSecondLine |= text->text == "2nd:" && text->box.top == armband->box.top;
    EXPECT_TRUE(onSecondLine);
}

TEST_F(AgilitySummaryTest, BlankFormHasEveryClassAndNoWinner)
{
    // Day 1 trial 2 has no results, so every row is blank, yet each class still prints.
    fillAgilitySummary(*dmod, 1);
    const ReportDocument document =
        agilitySummaryReport(SummaryHeading{}, summaryRows(*dmod, 1, 2), SummaryWinners{});
    ASSERT_FALSE(document.pages.empty());
    // Each page that shows a class name of summaryClasses adds one to the total.
    int classes = 0;
    for (const ReportPage& page : document.pages)
        for (const SummaryClass& c : summaryClasses())
            classes += hasText(page, c.name) ? 1 : 0;
    EXPECT_EQ(classes, 5);
    // With empty winners, no High In Trial class name appears on the first page.
    EXPECT_FALSE(hasText(document.pages[0], "Agility I-A"));
}

}  // namespace
}  // namespace vardel
