/*
 * Tests the label reports: armband labels, check-in envelopes, ribbon labels and score sheet
 * labels. Each fixture seeds rows into dmod's entry, results or judges tables, calls a row
 * builder, and reads the resulting ReportRow fields back. The layout tests feed hand-made rows
 * through a MemoryRowSource into a LabelPrinter with a sheet and a start position. They then find
 * texts on the single page and compare each text's box, font and alignment with offsets worked out
 * from that position.
 */
#include "ArmbandLabels.h"
#include "CheckInEnvelopes.h"
#include "RibbonLabels.h"
#include "ScoreSheetLabels.h"

#include "BookFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vardel {
namespace {

class ShowLabelsTest : public testing::BookFixture {
protected:
    // Builds one entry whose reg repeats its armband, sets each named class flag to "T" and
    // appends the entry to TzDbf1.
    void addEntry(const char* first, const char* last, const char* dog, const char* arm,
                  std::initializer_list<const char*> flags, const char* callName = "")
    {
        Row row{{"first", first}, {"last", last},         {"dog", dog},
                {"arm", arm},     {"callname", callName}, {"reg", arm}};
        for (const char* flag : flags)
            row.push_back({flag, "T"});
        appendRow(dmod->TzDbf1, row);
    }
    // Gives one field's text from each row, keeping the rows' order.
    static std::vector<std::string> column(const std::vector<ReportRow>& rows, const char* field)
    {
        std::vector<std::string> texts;
        for (const ReportRow& row : rows)
            texts.push_back(row.text(field));
        return texts;
    }
    // Prints `rows` on `sheet` from `start` and gives the one page.
    static ReportDocument print(const LabelTemplate& layout, const std::vector<ReportRow>& rows,
                                const LabelSheet& sheet, LabelPosition start)
    {
        MemoryRowSource source(rows);
        LabelPrinter printer;
        printer.setDataSource(&source);
        LabelPrintOptions options;
        // Only the start position changes; every other print option keeps its default.
        options.start = start;
        return printer.print(layout, sheet, options).document;
    }
};

using Strings = std::vector<std::string>;

TEST_F(ShowLabelsTest, ArmbandLabelsPerDayInOwnerOrder)
{
    // Agility on day 1 and rally on day 2: a label per day.
    addEntry("Pat", "Smith", "Rex", "103", {"d1t1a1a", "d2t1r1a"}, "Rexy");
    // Obedience on day 2 trial 2 only.
    addEntry("Ann", "Adams", "Bell", "101", {"d2t2na"});
    // Weight pull alone counts for no day.
    addEntry("Bo", "Cole", "Tug", "104", {"d1wtpull", "d2wtpull"});
    // The builder must skip a deleted entry; DeleteRec removes this one, the record just appended.
    addEntry("Cy", "Baker", "Gone", "102", {"d1t1fo"});
    dmod->TzDbf1.DeleteRec();

    struct Case {
        ArmbandDays days;
        Strings armbands;
    };
    // With both days, 103 gets two labels (Agility on day 1, Rally on day 2), 101 one and 104
    // none. The labels follow the owner's last name, so Adams comes before Smith.
    for (const Case& c :
         {Case{ArmbandDays::both, {"101", "103", "103"}}, Case{ArmbandDays::day1, {"103"}},
          Case{ArmbandDays::day2, {"101", "103"}}}) {
        // The options are the days, the call-name switch and the owner switch; here the dog keeps
        // its own name and the owner is printed.
        const auto rows = armbandLabelRows(dmod->TzDbf1, {c.days, false, true});
        Strings armbands;
        for (const ReportRow& row : rows)
            armbands.push_back(row.trimmed("armband"));
        // The day enum is streamed as an int, so a failure shows which case broke.
        EXPECT_EQ(armbands, c.armbands) << static_cast<int>(c.days);
    }
    // The builder leaves TzDbf1 on its NAME tag.
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "NAME");

    // The owner is written as first name, then last name.
    const auto named = armbandLabelRows(dmod->TzDbf1, {ArmbandDays::both, false, true});
    EXPECT_EQ(column(named, "dog"), (Strings{"Bell", "Rex", "Rex"}));
    EXPECT_EQ(column(named, "owner"), (Strings{"Ann Adams", "Pat Smith", "Pat Smith"}));
    // The call name where there is one; no owner.
    const auto called = armbandLabelRows(dmod->TzDbf1, {ArmbandDays::both, true, false});
    // With the call-name switch on, Rex becomes Rexy, while Bell, which has no call name, keeps
    // its name; with the owner switch off, each owner text is empty.
    EXPECT_EQ(column(called, "dog"), (Strings{"Bell", "Rexy", "Rexy"}));
    EXPECT_EQ(column(called, "owner"), (Strings{"", "", ""}));
}

TEST_F(ShowLabelsTest, ArmbandLayoutsSitOnTheirSheetsFromTheStart)
{
    const std::vector<ReportRow> rows{
        ReportRow::of({{"dog", "Rex"}, {"armband", "103"}, {"owner", "Pat Smith"}})};
    struct Case {
        const LabelSheet* sheet;
        LabelPosition start;
        // The start position is {row, column}, and the label's corner grows by one row or column
        // step for each one before it.
        double labelLeft, labelTop;  // of the start label on the paper
        double armbandLeft, armbandTop, armbandPoints;
    };
    for (const Case& c : {
             // For kSheet30 at {2, 2}, the label sits one column step (66.7 + 3.1) right of the
             // sheet's left offset and one row step (25.4) below its top; kSheet10 at {3, 1} adds
             // two row steps of 50.8 and no column step.
             Case{&kSheet30, {2, 2}, 4.8 + 66.7 + 3.1, 12.7 + 25.4, 4.2, 7.4, 30},
             Case{&kSheet10, {3, 1}, 4.0, 12.7 + 2 * 50.8, 6.3, 12.7, 56},
             Case{&kSheet4, {2, 2}, 6.3 + 127.0 + 12.7, 6.3 + 95.2 + 12.7, 5.3, 22.2, 120},
         }) {
        // The armband's box must equal the label's corner plus the template's offset for that
        // sheet, within 0.01.
        const ReportDocument document = print(armbandTemplate(*c.sheet), rows, *c.sheet, c.start);
        ASSERT_EQ(document.pages.size(), 1u) << c.sheet->name;
        EXPECT_EQ(document.orientation, c.sheet->orientation);
        const ReportText* armband = findText(document.pages[0], "103");
        ASSERT_NE(armband, nullptr);
        EXPECT_NEAR(armband->box.left, c.labelLeft + c.armbandLeft, 0.01) << c.sheet->name;
        EXPECT_NEAR(armband->box.top, c.labelTop + c.armbandTop, 0.01) << c.sheet->name;
        EXPECT_EQ(armband->font.points, c.armbandPoints);
        EXPECT_TRUE(armband->font.bold);
        EXPECT_EQ(armband->align, TextAlign::centre);
        ASSERT_NE(findText(document.pages[0], "Pat Smith"), nullptr);
    }
    // kSheet4 is landscape, so its case also checks that the document takes its orientation from
    // the sheet.
    EXPECT_EQ(kSheet4.orientation, PageOrientation::landscape);
}

TEST_F(ShowLabelsTest, CheckInEnvelopesContinueAnOwnersDogsOnAFurtherLabel)
{
    // Pat Smith enters seven dogs, armbands 201 to 207, more than fit on one envelope label.
    for (int i = 1; i <= 7; ++i) {
        const std::string arm = std::to_string(200 + i);
        const std::string dog = "Dog " + std::to_string(i);
        addEntry("Pat", "Smith", dog.c_str(), arm.c_str(), {"d1t1a1a"});
    }
    addEntry("Ann", "Adams", "Bell", "101", {"d1t1a1a"});
    // Ann Adams's second dog is deleted at once and must not appear on her label.
    addEntry("Ann", "Adams", "Gone", "102", {"d1t1a1a"});
    dmod->TzDbf1.DeleteRec();
    // A namesake first name under another last name is another owner.
    addEntry("Ann", "Smith", "Kit", "301", {});

    // Ann Smith has no class flags but still gets a label, so envelopes do not filter on classes.
    const auto rows = checkInEnvelopeRows(dmod->TzDbf1);
    // The owners sort by last name, then first name, and Pat's seven dogs fill five lines on one
    // label and two on a second, which gives four rows.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(column(rows, "owner"),
              (Strings{"Adams, Ann", "Smith, Ann", "Smith, Pat", "Smith, Pat"}));
    // A dog line pads the armband to seven characters and then adds the dog's name; unused lines
    // are empty.
    EXPECT_EQ(rows[0].text("dog1"), "101    Bell");
    EXPECT_EQ(rows[0].text("dog2"), "");
    EXPECT_EQ(rows[2].text("dog1"), "201    Dog 1");
    EXPECT_EQ(rows[2].text("dog5"), "205    Dog 5");
    EXPECT_EQ(rows[3].text("dog1"), "206    Dog 6");
    EXPECT_EQ(rows[3].text("dog2"), "207    Dog 7");
    EXPECT_EQ(rows[3].text("dog3"), "");
}

TEST_F(ShowLabelsTest, CheckInEnvelopeDogLinesAreCutAtTheFieldWidth)
{
    // The name is 50 characters: the seven-character armband column plus 38 letters makes a
    // 45-character line, so 12 letters are dropped.
    const std::string longName(50, 'L');
    addEntry("F", "Long", longName.c_str(), "1", {});
    const auto rows = checkInEnvelopeRows(dmod->TzDbf1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text("dog1"), "1      " + std::string(38, 'L'));
}

TEST_F(ShowLabelsTest, CheckInEnvelopeLayouts)
{
    const std::vector<ReportRow> rows{ReportRow::of({{"owner", "Smith, Pat"},
                                                     {"dog1", "201    Dog 1"},
                                                     {"dog2", ""},
                                                     {"dog3", ""},
                                                     {"dog4", ""},
                                                     {"dog5", "205    Dog 5"}})};
    // The start {1, 3} is row 1, column 3, so the label's left edge adds two column steps to the
    // sheet's left offset.
    const ReportDocument thirty = print(checkInEnvelopeTemplate(kSheet30), rows, kSheet30, {1, 3});
    ASSERT_EQ(thirty.pages.size(), 1u);
    const double left = 4.8 + 2 * (66.7 + 3.1);
    const ReportText* owner = findText(thirty.pages[0], "Smith, Pat");
    ASSERT_NE(owner, nullptr);
    EXPECT_NEAR(owner->box.left, left + 4.0, 0.01);
    // The owner sits 4.0 in from the label's left edge and 2.6 down from its top.
    EXPECT_NEAR(owner->box.top, 12.7 + 2.6, 0.01);
    EXPECT_TRUE(owner->font.bold);
    const ReportText* fifth = findText(thirty.pages[0], "205    Dog 5");
    ASSERT_NE(fifth, nullptr);
    // The fifth dog line sits 20.4 below the label's top, in 7-point type.
    EXPECT_NEAR(fifth->box.top, 12.7 + 20.4, 0.01);
    EXPECT_EQ(fifth->font.points, 7);

    // The small labels carry the owner alone: row 20, column 4 is the sheet's last label.
    const ReportDocument eighty = print(checkInEnvelopeTemplate(kSheet80), rows, kSheet80, {20, 4});
    // On kSheet80 the owner is the page's only text, even though the row has dog lines.
    ASSERT_EQ(eighty.pages.size(), 1u);
    EXPECT_EQ(pageTexts(eighty.pages[0]), (Strings{"Smith, Pat"}));
    const ReportText* small = findText(eighty.pages[0], "Smith, Pat");
    // Row 20, column 4 puts the label three column steps (44.4 + 8.0) across and nineteen row
    // steps of 12.7 down, and the text sits 2.4 in and 3.7 down inside the label.
    EXPECT_NEAR(small->box.left, 7.1 + 3 * (44.4 + 8.0) + 2.4, 0.01);
    EXPECT_NEAR(small->box.top, 12.7 + 19 * 12.7 + 3.7, 0.01);
}

}  // namespace
}  // namespace vardel

namespace vardel {
namespace {

class RibbonLabelsTest : public testing::BookFixture {
protected:
    // Opens the results table after the fixture's setup, because addResult appends to it.
    void SetUp() override
    {
        BookFixture::SetUp();
        dmod->openResults(38);
    }
    void addResult(const char* dbKey, const char* arm, const char* nq, const char* place,
                   const char* score, double sortScore)
    {
        // Each result is for day 1, trial 1; reg is "R" plus the armband, which is how the ribbon
        // builder can match an entry whose reg is R101.
        appendRow(dmod->Results, {{"day", "1"},
                                  {"trial", "1"},
                                  {"db_key", dbKey},
                                  {"reg", (std::string("R") + arm).c_str()},
                                  {"armband", arm},
                                  {"nq", nq},
                                  {"place", place},
                                  {"score", score},
                                  {"srt_score", std::to_string(sortScore)},
                                  {"sct_act", "65.40"},
                                  {"runtime", "41.20"}});
    }
    // Gives each label's armband, trimmed, in label order.
    static std::vector<std::string> armbands(const RibbonLabels& labels)
    {
        std::vector<std::string> arms;
        for (const ReportRow& row : labels.rows)
            arms.push_back(row.trimmed("arm"));
        return arms;
    }
};

TEST_F(RibbonLabelsTest, QualifiersInPlacementOrderTwiceForThePlacedWhenAsked)
{
    // Four placed and three other qualifiers, one failing dog, another class, a deleted row.
    addResult("A1B1", "107", "Q", "", "196", 196);
    // 101 to 104 are placed 1 to 4, but they are added out of order, and 102 and 103 both score
    // 199, so the place, not the score, decides their order.
    addResult("A1B1", "101", "Q", "1", "200", 200);
    addResult("A1B1", "105", "Q", "", "198", 198);
    addResult("A1B1", "103", "Q", "3", "199", 199.2);
    addResult("A1B1", "102", "Q", "2", "199", 199.5);
    addResult("A1B1", "104", "Q", "4", "198", 198.5);
    addResult("A1B1", "106", "Q", "", "197", 197);
    // 108 failed, 109 is in another class, and 110 is deleted on the next line; none of them may
    // get a label.
    addResult("A1B1", "108", "NQ", "", "150", 150);
    addResult("A1A1", "109", "Q", "1", "200", 200);
    addResult("A1B1", "110", "Q", "1", "200", 201);
    dmod->Results.DeleteRec();

    // Only 101 has an entry in the show, so only its label can take a dog and an owner from that
    // entry.
    appendRow(dmod->TzDbf1, {{"reg", "R101"}, {"dog", "Rex"}, {"first", "Pat"}, {"last", "Smith"}});

    const RibbonClass agility{Section::Agility, "1", "1", "A1B1"};
    // Gives the four placed dogs in place order, then the unplaced qualifiers 105, 106 and 107 by
    // falling score (198, 197, 196).
    const RibbonLabels one = ribbonLabelRows(*dmod, agility, {}, "Valley Dog Club", true);
    EXPECT_EQ(armbands(one),
              (std::vector<std::string>{"101", "102", "103", "104", "105", "106", "107"}));
    const RibbonLabels two =
        ribbonLabelRows(*dmod, agility, {true, false}, "Valley Dog Club", false);
    // Asking for the placed dogs twice gives 4 × 2 + 3 = 11 labels.
    EXPECT_EQ(two.rows.size(), 11u);
    EXPECT_EQ(armbands(two), (std::vector<std::string>{"101", "101", "102", "102", "103", "103",
                                                       "104", "104", "105", "106", "107"}));
    const RibbonLabels byArmband =
        ribbonLabelRows(*dmod, agility, {false, true}, "Valley Dog Club", false);
    // With the armband option, the labels run in armband order from 101 to 107.
    EXPECT_EQ(armbands(byArmband).front(), "101");
    EXPECT_EQ(armbands(byArmband).back(), "107");

    const ReportRow& first = one.rows[0];
    EXPECT_EQ(first.text("showdate"), "03/07/2026");
    EXPECT_EQ(first.text("place"), "1st");
    // An unplaced qualifier gets a single space as its place, not an empty string.
    EXPECT_EQ(one.rows[4].text("place"), " ");
    // A score of 200 gives 10 points; row 2 is 103, whose score of 199 gives 6.
    EXPECT_EQ(first.text("achpts"), "achpts = 10");
    EXPECT_EQ(one.rows[2].text("achpts"), "achpts = 6");
    EXPECT_EQ(first.text("sct_act"), " 65.00");
    EXPECT_EQ(first.text("clubname"), "Valley Dog Club");
    // No judge assigned: one lookup for the job, its note once.
    EXPECT_EQ(first.text("judge"), "Unknown");
    EXPECT_EQ(one.rows[6].text("judge"), "Unknown");
    ASSERT_EQ(one.notes.size(), 1u);
    EXPECT_NE(one.notes[0].text.find("Judge not found"), std::string::npos);
    // The class text comes from db_key A1B1.
    EXPECT_EQ(first.text("fullclass"), "Agility I-B Div 1");
    // The show's entry gives the dog and the owner; without a call name the dog's name stays.
    EXPECT_EQ(first.text("dog"), "Rex");
    // The owner is written as last name, comma, first name, unlike the armband labels.
    EXPECT_EQ(first.text("owner"), "Smith, Pat");
}

TEST_F(RibbonLabelsTest, AchPointsOnlyForLevelOneAndTwoB)
{
    struct Case {
        const char* dbKey;
        const char* score;
        const char* points;
    };
    // Only the I-B and II-B keys earn points, in any division: 200 gives 10, 199 gives 6, 198
    // gives 4, 197 gives 2 and 196.5 gives 1, while 195 gives 0. The A1A1 and "A31 " keys get a
    // single space whatever the score.
    for (const Case& c : {Case{"A1B1", "200", "achpts = 10"}, Case{"A2B2", "199", "achpts = 6"},
                          Case{"A1B1", "198", "achpts = 4"}, Case{"A1B3", "197", "achpts = 2"},
                          Case{"A2B1", "196.5", "achpts = 1"}, Case{"A1B1", "195", "achpts = 0"},
                          Case{"A1A1", "198", " "}, Case{"A31 ", "198", " "}})
        EXPECT_EQ(achPoints(c.dbKey, c.score), c.points) << c.dbKey << " " << c.score;
}

}  // namespace
}  // namespace vardel

namespace vardel {
namespace {

// Agility I-A in two divisions with their own judges, and Novice A.
class ScoreSheetLabelsTest : public testing::BookFixture {
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        dmod->openShowJudges(38);
        // Gives each Agility I-A division its own judge on day 1, trial 1, so the label must pick
        // the judge by division, not by class.
        for (const auto& [key, judge] :
             {std::pair{"A1A1", "Ann Baker"}, {"A1A2", "Carl Dunn"}, {"NA", "Eve Ford"}})
            appendRow(dmod->ShwJudges,
                      {{"day_num", "1"}, {"trial_num", "1"}, {"judge", judge}, {"db_key", key}});
        // The judges table is closed again, so the code under test finds it closed.
        dmod->ShwJudges.Close();
    }
    // Every dog is a 14-inch Beagle with reg "R" plus its armband; `more` adds its class and mark
    // flags.
    void addDog(const char* arm, const char* htDiv, Row more)
    {
        Row row{{"arm", arm},
                {"reg", std::string("R") + arm},
                {"breed", "Beagle"},
                {"ht", "14"},
                {"ht_div", htDiv}};
        row.insert(row.end(), more.begin(), more.end());
        appendRow(dmod->TzDbf1, row);
    }
    static std::vector<std::string> armbands(const ScoreSheetLabels& labels)
    {
        std::vector<std::string> arms;
        for (const ReportRow& row : labels.rows)
            arms.push_back(row.trimmed("armband"));
        return arms;
    }
};

TEST_F(ScoreSheetLabelsTest, AgilityDivisionsDayOfShowAndTheDivisionsOwnJudge)
{
    // 101 is in height division 1 and the rest are in division 2. 204, added last, is deleted, and
    // the flags dos1 and dos2 mark day-of-show entries for days 1 and 2.
    addDog("203", "2", {{"d1t1a1a", "T"}, {"dos1", "T"}, {"giant", "T"}});
    addDog("201", "2", {{"d1t1a1a", "T"}, {"veteran", "T"}, {"deepchest", "T"}});
    addDog("101", "1", {{"d1t1a1a", "T"}, {"dos1", "T"}});
    addDog("202", "2", {{"d1t1a1a", "T"}, {"dos2", "T"}});
    addDog("204", "2", {{"d1t1a1a", "T"}});
    dmod->TzDbf1.DeleteRec();

    // Run key 03 + day 1 + trial 1 + Agility I-A Div 2.
    const ScoreSheetLabels all =
        scoreSheetLabelRows(*dmod, Section::Agility, 1, false, {"0311A1A2"});
    // Only the division 2 dogs that are still entered remain, in armband order, although 203 was
    // added first.
    EXPECT_EQ(armbands(all), (std::vector<std::string>{"201", "202", "203"}));
    ASSERT_FALSE(all.rows.empty());
    EXPECT_EQ(all.rows[0].text("judge"), "Carl Dunn") << "the judge of division 2";
    EXPECT_EQ(all.rows[0].trimmed("classdiv"), "Agility I-A Div 2");
    // The row's db_key drops the division digit, and its section is the single letter of the
    // section.
    EXPECT_EQ(all.rows[0].text("db_key"), "A1A");
    EXPECT_EQ(all.rows[0].text("section"), "A");
    EXPECT_TRUE(all.notes.empty());

    const ScoreSheetLabels dayOfShow =
        scoreSheetLabelRows(*dmod, Section::Agility, 1, true, {"0311A1A2"});
    // For day 1's day-of-show list only 203 qualifies: 202 is marked for day 2, and 101 is in the
    // other division.
    EXPECT_EQ(armbands(dayOfShow), (std::vector<std::string>{"203"}));

    // Classes follow their run keys whatever order they were ticked in.
    const ScoreSheetLabels both =
        scoreSheetLabelRows(*dmod, Section::Agility, 1, false, {"0311A1A2", "0111A1A1"});
    // Run key 01 sorts before 03, so the division 1 dog comes first and its judge is on the first
    // row.
    EXPECT_EQ(armbands(both), (std::vector<std::string>{"101", "201", "202", "203"}));
    EXPECT_EQ(both.rows[0].text("judge"), "Ann Baker");
}

TEST_F(ScoreSheetLabelsTest, MarksAndThreeObedienceLabelsPerDog)
{
    // A single hand-made row with the veteran and deep-chest marks on and giant off.
    const std::vector<ReportRow> rows{ReportRow::of({{"trial", "1"},
                                                     {"reg", "R1"},
                                                     {"armband", "101"},
                                                     {"judge", "J"},
                                                     {"breed", "B"},
                                                     {"shldr_ht", "14"},
                                                     {"classdiv", "C"},
                                                     {"vet", "T"},
                                                     {"deepch", "T"},
                                                     {"giant", "F"},
                                                     {"jmpsort", "16"},
                                                     {"crawl", "20"}})};
    // Prints the row with the section's score sheet template on kSheet30, centred and with the
    // given number of labels per row, and returns the first page's texts, or none if nothing was
    // printed.
    auto texts = [&](Section section, int perRow) {
        MemoryRowSource source(rows);
        LabelPrinter printer;
        printer.setDataSource(&source);
        LabelPrintOptions options;
        options.labelsPerRow = perRow;
        options.centre = true;
        const LabelRun run = printer.print(
            scoreSheetTemplate(section, "03/07/2026", "Valley Dog Club", "123"), kSheet30, options);
        return run.document.pages.empty() ? std::vector<std::string>{}
                                          : pageTexts(run.document.pages[0]);
    };
    auto count = [](const std::vector<std::string>& all, const char* text) {
        return std::count(all.begin(), all.end(), text);
    };
    // Agility shows the VETERAN and Deep Ch marks, leaves out Giant because its field is "F", and
    // shows the club name once.
    const auto agility = texts(Section::Agility, scoreSheetLabelsPerRow(Section::Agility));
    EXPECT_EQ(count(agility, "VETERAN"), 1);
    EXPECT_EQ(count(agility, "Deep Ch"), 1);
    EXPECT_EQ(count(agility, "Giant"), 0);
    EXPECT_EQ(count(agility, "VET Ht"), 0);
    EXPECT_EQ(count(agility, "Valley Dog Club"), 1);

    // Obedience prints three labels per dog, so the armband and the VET Ht mark each appear three
    // times, and VETERAN never appears.
    EXPECT_EQ(scoreSheetLabelsPerRow(Section::Obedience), 3);
    const auto obedience = texts(Section::Obedience, 3);
    EXPECT_EQ(count(obedience, "VET Ht"), 3);
    EXPECT_EQ(count(obedience, "101"), 3);
    EXPECT_EQ(count(obedience, "VETERAN"), 0);

    // Rally and Family Obedience labels carry none of the four marks.
    for (Section plain : {Section::Rally, Section::FamObed}) {
        const auto none = texts(plain, scoreSheetLabelsPerRow(plain));
        for (const char* mark : {"VETERAN", "Deep Ch", "VET Ht", "Giant"})
            EXPECT_EQ(count(none, mark), 0) << mark;
    }
}

}  // namespace
}  // namespace vardel
