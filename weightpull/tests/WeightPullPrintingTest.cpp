/*
 * Tests the printed weight pull outputs: filling the CheckDB check-in table and laying out its
 * list, filling WpLabs and printing judge book labels three per dog on a 30-label sheet, and
 * filling vWpRibbons with ribbon labels and their texts. The fixture opens the work tables and
 * adds a two-day ShowDates row for show 38, starting 03/07/2026 with both days pulling. Entries go
 * into TzDbf1 and posted results into WpResults. Each fill is checked by reading the filled table
 * back as ReportRows, and printing runs through a LabelPrinter over an in-memory row source.
 */
#include "JudgeBookLabels.h"
#include "LabelSheet.h"
#include "WeightPullCheckIn.h"
#include "WeightPullFixture.h"
#include "WeightPullRibbons.h"

#include <algorithm>
#include <variant>

namespace vardel {
namespace {

// Show 38 over two days from Saturday 03/07/2026, pulling on both.
class WeightPullPrintingTest : public testing::WeightPullFixture {
protected:
    void SetUp() override
    {
        WeightPullFixture::SetUp();
        // Opens the work tables that the fill functions below write into, such as CheckDB, WpLabs
        // and vWpRibbons.
        dmod->openWorkTables();
        appendRow(dmod->ShowDates, {{"show_num", "38"},
                                    {"num_days", "2"},
                                    {"show_date", "03/07/2026"},
                                    {"d1wp", "T"},
                                    {"d2wp", "T"}});
    }

    // An entry pulling on the days its fields say.
    void addEntry(const std::string& reg, const std::string& last, Row fields)
    {
        // The fixed fields are appended after the caller's, so every entry has owner first name
        // Pat and a dog name, call name and handler derived from reg.
        for (const auto& field : Row{{"reg", reg},
                                     {"dog", "DOG " + reg},
                                     {"callname", "Call" + reg},
                                     {"first", "Pat"},
                                     {"last", last},
                                     {"breed", "Husky"},
                                     {"handler", "Hand " + reg}})
            fields.push_back(field);
        appendRow(dmod->TzDbf1, fields);
    }

    // Each value is trimmed so that fixed-width padding does not affect comparisons.
    static std::vector<std::string> column(const std::vector<ReportRow>& rows, const char* field)
    {
        std::vector<std::string> values;
        for (const ReportRow& row : rows)
            values.push_back(row.trimmed(field));
        return values;
    }

    static LabelRun printLabels(const LabelTemplate& layout, const std::vector<ReportRow>& rows,
                                int perRow, LabelPosition start = {})
    {
        LabelPrinter printer;
        // The source is passed by address, so it must outlive the print call; both are locals of
        // this function.
        MemoryRowSource source(rows);
        printer.setDataSource(&source);
        LabelPrintOptions options;
        options.start = start;
        // The count of labels each data row produces: kJudgeBookLabelsPerDog gives three per dog,
        // while ribbons use 1.
        options.labelsPerRow = perRow;
        return printer.print(layout, kSheet30, options);
    }
};

TEST_F(WeightPullPrintingTest, CheckInRowsFollowTheDayAndTheDayOfShowFlag)
{
    addEntry("R1", "Young", {{"d1wtpull", "T"}});                     // pre-entered, day 1
    addEntry("R2", "Adams", {{"d1wtpull", "T"}, {"dos1", "T"}});      // day of show, day 1
    addEntry("R3", "Baker", {{"d1wtpull", "T"}, {"d2wtpull", "T"}});  // both days, pre-entered
    addEntry("R4", "Cole", {{"d2wtpull", "T"}, {"dos2", "T"}});       // day of show, day 2
    addEntry("R5", "Dunn", {{"d1t1na", "T"}});                        // not pulling
    // R6 is marked deleted, so it must not appear in any check-in list even though it pulls on day
    // 1.
    const uint32_t gone = appendRow(dmod->TzDbf1, {{"reg", "R6"}, {"d1wtpull", "T"}});
    dmod->TzDbf1.Go(gone);
    dmod->TzDbf1.Delete();
    struct Case {
        int day;
        WeightPullEntries which;
        std::vector<std::string> regs;  // in WtPull order: last name
    };
    // Day 1 pre-entries leave out R2, whose dos1 flag makes it a day-of-show entry, and list Baker
    // before Young. R3 appears on both days because it pulls on both. The day-of-show flag is
    // checked separately for each day.
    const Case cases[] = {
        {1, WeightPullEntries::preEntries, {"R3", "R1"}},
        {1, WeightPullEntries::dayOfShow, {"R2"}},
        {2, WeightPullEntries::preEntries, {"R3"}},
        {2, WeightPullEntries::dayOfShow, {"R4"}},
    };
    for (const Case& c : cases) {
        // Each fill must replace CheckDB's rows; otherwise a later case would still see the
        // earlier case's dogs.
        fillWeightPullCheckIn(*dmod, c.day, c.which);
        const std::vector<ReportRow> rows = readReportRows(dmod->CheckDB);
        EXPECT_EQ(column(rows, "reg"), c.regs) << c.day << static_cast<int>(c.which);
        for (const ReportRow& row : rows)
            EXPECT_EQ(row.trimmed("day"), std::to_string(c.day));
    }
    fillWeightPullCheckIn(*dmod, 1, WeightPullEntries::dayOfShow);
    const ReportRow row = readReportRows(dmod->CheckDB).at(0);
    EXPECT_EQ(row.trimmed("dogfull"), "DOG R2");
    EXPECT_EQ(row.trimmed("callname"), "CallR2");
    EXPECT_EQ(row.trimmed("handler"), "Hand R2");
    EXPECT_EQ(row.trimmed("breed"), "Husky");
    EXPECT_EQ(row.trimmed("class"), "") << "the other fields stay empty";
}

TEST_F(WeightPullPrintingTest, CheckInListShowsItsTitlesAndABoxRowPerDog)
{
    // Padded names are printed trimmed as "last, first", so "Adams  " and "Ann  " become "Adams,
    // Ann".
    const std::vector<ReportRow> rows = {ReportRow::of({{"last", "Adams  "},
                                                        {"first", "Ann  "},
                                                        {"reg", "R1"},
                                                        {"dogfull", "Ace"},
                                                        {"callname", "Acey"}}),
                                         ReportRow::of({{"last", "Baker"},
                                                        {"first", "Bob"},
                                                        {"reg", "R2"},
                                                        {"dogfull", "Bell"},
                                                        {"callname", "Belly"}})};
    for (WeightPullEntries which : {WeightPullEntries::preEntries, WeightPullEntries::dayOfShow}) {
        const ReportDocument document =
            weightPullCheckInDocument(rows, "Prairie Dog Club", "03/07/2026", which);
        // Two dogs fit on a single page.
        ASSERT_EQ(document.pages.size(), 1u);
        const std::vector<std::string> texts = pageTexts(document.pages[0]);
        auto has = [&](const std::string& text) {
            return std::find(texts.begin(), texts.end(), text) != texts.end();
        };
        // The club name and date are joined by three spaces into one title line.
        EXPECT_TRUE(has("Prairie Dog Club   03/07/2026"));
        EXPECT_TRUE(has(which == WeightPullEntries::preEntries
                            ? "CHECK-IN LIST FOR PRE-ENTRIES ONLY"
                            : "CHECK-IN LIST FOR DAY OF SHOW ENTRIES ONLY"));
        EXPECT_TRUE(has("Enter the Dog's Weight & Check-Off  Reg  or  GrCH  below and then "
                        "re-enter these values into the program"));
        for (const char* heading :
             {"Owner's Name", "QRB #", "Dog's Name", "Call Name", "WEIGHT", "Reg   Gr CH"})
            EXPECT_TRUE(has(heading)) << heading;
        for (const char* text : {"Adams, Ann", "Baker, Bob", "R1", "Ace", "Belly"})
            EXPECT_TRUE(has(text)) << text;
        int boxes = 0;
        for (const ReportItem& item : document.pages[0].items)
            if (const auto* box = std::get_if<ReportMarkBox>(&item)) {
                EXPECT_FALSE(box->marked);
                ++boxes;
            }
        EXPECT_EQ(boxes, 6) << "WEIGHT, Reg and GrCH for each dog";
    }
}

TEST_F(WeightPullPrintingTest, JudgeBookLabelsThreePerDogInTheChosenOrder)
{
    // Class order differs from owner order.
    addEntry("R1", "Adams",
             {{"d1wtpull", "T"}, {"d1wpsec", "Reg"}, {"d1wpclass", "70"}, {"d1bodywt", "68"}});
    addEntry("R2", "Baker",
             {{"d1wtpull", "T"}, {"d1wpsec", "GrCH"}, {"d1wpclass", "50"}, {"dos1", "T"}});
    addEntry("R3", "Cole", {{"d1wtpull", "T"}, {"d1wpsec", "Reg"}, {"d1wpclass", "50"}});
    addEntry("R4", "Dunn", {{"d2wtpull", "T"}});
    struct Case {
        int day;
        bool dayOfShowOnly;
        JudgeBookOrder order;
        std::vector<std::string> regs;
    };
    // By weight class, GrCH 50 (R2) comes before Reg 50 (R3) and Reg 70 (R1), unlike owner order.
    // Day-of-show only keeps R2, and day 2 lists only R4, which has no section or class.
    const Case cases[] = {
        {1, false, JudgeBookOrder::owner, {"R1", "R2", "R3"}},
        {1, false, JudgeBookOrder::weightClass, {"R2", "R3", "R1"}},
        {1, true, JudgeBookOrder::owner, {"R2"}},
        {2, false, JudgeBookOrder::owner, {"R4"}},
    };
    for (const Case& c : cases) {
        // The returned count equals the number of WpLabs rows, one per dog.
        const int count = prepareJudgeBookLabels(*dmod, c.day, c.dayOfShowOnly, c.order);
        EXPECT_EQ(count, static_cast<int>(c.regs.size()));
        EXPECT_EQ(column(readReportRows(dmod->WpLabs), "reg"), c.regs)
            << c.day << c.dayOfShowOnly << static_cast<int>(c.order);
    }

    // Refilled in owner order so that rows.at(0) is Adams's R1.
    prepareJudgeBookLabels(*dmod, 1, false, JudgeBookOrder::owner);
    const std::vector<ReportRow> rows = readReportRows(dmod->WpLabs);
    const LabelRun run =
        printLabels(judgeBookLabelTemplate(), {rows.at(0)}, kJudgeBookLabelsPerDog);
    EXPECT_EQ(run.labels, 3);
    const std::vector<std::string> texts = pageTexts(run.document.pages.at(0));
    for (const char* text :
         {"DOG R1", "CallR1", "R1", "Hand R1", "Husky", "Reg", "70", "68", "Pat Adams"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 3) << text;
}

TEST_F(WeightPullPrintingTest, ElevenDogsFillOneSheetAndThreeLabelsOfTheNext)
{
    std::vector<ReportRow> rows;
    // Every template field is supplied, blank except dog, so only the dog names tell the labels
    // apart.
    for (int i = 0; i < 11; ++i)
        rows.push_back(ReportRow::of({{"dog", "Dog" + std::to_string(i)},
                                      {"callname", ""},
                                      {"reg", ""},
                                      {"handler", ""},
                                      {"breed", ""},
                                      {"regch", ""},
                                      {"wclass", ""},
                                      {"bodywt", ""},
                                      {"first", ""},
                                      {"last", ""}}));
    const LabelRun run = printLabels(judgeBookLabelTemplate(), rows, kJudgeBookLabelsPerDog);
    // 11 dogs at 3 labels each is 33: 30 fill the first sheet and 3 spill onto a second.
    EXPECT_EQ(run.labels, 33);
    ASSERT_EQ(run.document.pages.size(), 2u);
    const std::vector<std::string> last = pageTexts(run.document.pages[1]);
    // Dog10, the eleventh dog, has the second page to itself; counting every Dog-prefixed text
    // shows that no other dog's label carried over.
    EXPECT_EQ(std::count(last.begin(), last.end(), "Dog10"), 3);
    EXPECT_EQ(std::count_if(last.begin(), last.end(),
                            [](const std::string& t) { return t.rfind("Dog", 0) == 0; }),
              3);
}

// Four placed dogs, two more that pulled, a foul, a deleted placed row and a judge's dog.
class WeightPullRibbonsTest : public WeightPullPrintingTest {
protected:
    // P1 to P4 hold places 1 to 4, Q1 pulled without a place, Q2 is the judge's dog and F1 has a
    // status word. D1, placed 1, is deleted and so must never get a ribbon.
    void SetUp() override
    {
        WeightPullPrintingTest::SetUp();
        addPosted("1", "P1", "Reg", "Unlimited", "60", "1490", "1");
        addPosted("1", "P2", "Reg", "Unlimited", "60", "1200", "2");
        addPosted("1", "P3", "Reg", "Unlimited", "60", "1100", "3");
        addPosted("1", "P4", "Reg", "Unlimited", "60", "1000", "4");
        addPosted("1", "Q1", "Reg", "Unlimited", "60", "900");
        addPosted("1", "Q2", "Reg", "Unlimited", "60", "800", "J");
        addPosted("1", "F1", "Reg", "Unlimited", "60", "F");
        const uint32_t gone = addPosted("1", "D1", "Reg", "Unlimited", "60", "1500", "1");
        dmod->WpResults.Go(gone);
        dmod->WpResults.Delete();
        // The fill reads results in the MBODY order set here, which the reg check below expects as
        // P1 to P4.
        dmod->WpResults.SetOrderToTag("MBODY");
    }
};

TEST_F(WeightPullRibbonsTest, LabelCountsFollowTheChoices)
{
    struct Case {
        bool two;
        bool qualifying;
        int labels;
    };
    // One label per placed dog gives 4, and two each doubles that to 8. Qualifying adds one each
    // for the two dogs that pulled without placing, giving 6. Both together give 4×2+2=10, so the
    // second copy applies only to placed dogs.
    for (const Case& c : {Case{false, false, 4}, Case{true, false, 8}, Case{false, true, 6},
                          Case{true, true, 10}}) {
        const int count = fillWeightPullRibbons(*dmod, {c.two, c.qualifying}, "Club",
                                                DbfDate::fromText("03/07/2026"));
        EXPECT_EQ(count, c.labels) << c.two << c.qualifying;
        // The table holds exactly count rows each time, so each fill replaces the previous one's
        // rows.
        EXPECT_EQ(static_cast<int>(readReportRows(dmod->vWpRibbons).size()), c.labels);
    }
    fillWeightPullRibbons(*dmod, {true, false}, "Club", DbfDate::fromText("03/07/2026"));
    EXPECT_EQ(column(readReportRows(dmod->vWpRibbons), "reg"),
              (std::vector<std::string>{"P1", "P1", "P2", "P2", "P3", "P3", "P4", "P4"}))
        << "in the results' order";
}

TEST_F(WeightPullRibbonsTest, LabelTextsOfAPlacedDog)
{
    // Zap removes the fixture's rows, so the only result left is W1 on day 2.
    dmod->WpResults.Zap();
    addResult("2", "W1", "GrCH", "Unlimited",
              {{"dog", "Winner"},
               {"first", "Ann  "},
               {"last", "Adams "},
               {"maxpulled", "1490"},
               {"runtime", "45.10"},
               {"wtperbod", "24.83"},
               {"place", "1"},
               {"srt_pulled", "3510"},
               {"bodywt", "60"}});
    // Default options give one label per placed dog.
    fillWeightPullRibbons(*dmod, {}, "Prairie Dog Club", DbfDate::fromText("03/07/2026"));
    const std::vector<ReportRow> rows = readReportRows(dmod->vWpRibbons);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].trimmed("fullclass"), "GrCH Unlimited");
    EXPECT_EQ(rows[0].trimmed("place"), "1st");
    EXPECT_EQ(rows[0].trimmed("owner"), "Adams, Ann");
    EXPECT_EQ(rows[0].trimmed("pulled"), "1490");
    EXPECT_EQ(rows[0].trimmed("time"), "45.10");
    EXPECT_EQ(rows[0].trimmed("clubname"), "Prairie Dog Club");
    EXPECT_EQ(rows[0].trimmed("showdate"), "03/08/2026") << "day 2 is the day after the show date";

    // One label per row; the template adds fixed captions such as Place, Wt/Bod, Body Wt and Time,
    // and shows pulled as "Most Pulled: 1490lbs".
    const LabelRun run = printLabels(weightPullRibbonTemplate(), rows, 1);
    const std::vector<std::string> texts = pageTexts(run.document.pages.at(0));
    for (const char* text : {"03/08/2026", "Prairie Dog Club", "GrCH Unlimited", "Winner", "Place",
                             "1st", "W1", "Wt/Bod", "24.83", "Adams, Ann", "Body Wt", "60",
                             "Most Pulled: 1490lbs", "Time", "45.10"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

TEST_F(WeightPullRibbonsTest, ClassAndPlaceTexts)
{
    struct Case {
        const char* section;
        const char* weightClass;
        const char* full;
    };
    // Section and class are trimmed. A numeric class gains " lbs", "unlimited" and "U" both print
    // as Unlimited, and the section keeps its own spelling.
    for (const Case& c :
         {Case{"Reg ", "50       ", "Reg 50 lbs"}, Case{"GrCh", "unlimited", "GrCh Unlimited"},
          Case{"Reg", "U", "Reg Unlimited"}})
        EXPECT_EQ(weightPullFullClass(c.section, c.weightClass), c.full);
    // Only places 1 to 4 get ordinal texts; anything else, including a judge's J or a blank,
    // prints as a single space.
    for (const auto& [place, text] : std::vector<std::pair<std::string, std::string>>{{"1", "1st"},
                                                                                      {"2", "2nd"},
                                                                                      {"3", "3rd"},
                                                                                      {"4", "4th"},
                                                                                      {"5", " "},
                                                                                      {"J", " "},
                                                                                      {"", " "}})
        EXPECT_EQ(weightPullPlaceText(place), text) << place;
}

}  // namespace
}  // namespace vardel
