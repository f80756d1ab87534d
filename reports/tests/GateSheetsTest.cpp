/*
 * Exercises the gate sheets: filling the gate table from the dogs' class flags or from checked
 * classes, listing a ring's classes, counting rings, and laying out the agility, rally and family
 * obedience sheets. The table tests run on a fixture with the work tables and show 38's running
 * order open. They add dogs and running-order rows, call a fill, and read the gate table back in
 * RunKey order with chosen fields joined by "|". The layout tests build gate rows in memory and
 * read drawn pages back with bodyLines, splitting lines by top and columns by left edge. Column
 * starts and heading bottoms are given as millimetre offsets from kMargin.
 */
#include "GateSheets.h"
#include "GateSheetLayout.h"

#include "BookFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace vardel {
namespace {

// Show 38 (Saturday 03/07/2026 and Sunday), its running order and the gate table open.
class GateSheetsTest : public testing::BookFixture {
protected:
    // The fills and class lists read the running order, so it must be open for show 38 before any
    // placeClass or fill call.
    void SetUp() override
    {
        BookFixture::SetUp();
        dmod->openWorkTables();
        dmod->openRunOrder(38);
    }

    // The defaults come first and the given fields after them, so a test can override one: dog
    // 103's expected rows show the later ht_div is the one used. The record number is returned so
    // a test can go to the dog and delete it.
    uint32_t addDog(const char* arm, const Row& fields)
    {
        Row row = {{"arm", arm},
                   {"reg", std::string("R") + arm},
                   {"dog", std::string("Dog ") + arm},
                   {"breed", "Beagle"},
                   {"first", "Pat"},
                   {"last", "Lane"},
                   {"ht_div", "1"}};
        row.insert(row.end(), fields.begin(), fields.end());
        return appendRow(dmod->TzDbf1, row);
    }

    // The two characters of dayTrial are the day and trial numbers, so "12" places the class on
    // day 1, trial 2.
    void placeClass(const char* dayTrial, const char* section, const char* name, const char* div,
                    const char* dbKey, const char* ring, const char* runKey)
    {
        appendRow(dmod->RunOrder, {{"day_num", std::string(1, dayTrial[0])},
                                   {"trial_num", std::string(1, dayTrial[1])},
                                   {"section", section},
                                   {"classname", name},
                                   {"div", div},
                                   {"db_key", dbKey},
                                   {"ring", ring},
                                   {"run_key", runKey}});
    }

    // The gate table's rows in order RunKey, the fields joined by "|".
    std::vector<std::string> gateTable(std::initializer_list<const char*> fields)
    {
        // The filter is cleared and the RunKey tag set, so every gate row is read in one fixed
        // order whatever an earlier call left on the table.
        dmod->Vgate.SetFilterTo("");
        dmod->Vgate.SetOrderToTag("RunKey");
        std::vector<std::string> texts;
        for (const ReportRow& row : readReportRows(dmod->Vgate)) {
            std::string text;
            for (const char* name : fields)
                text += (text.empty() ? "" : "|") + row.trimmed(name);
            texts.push_back(text);
        }
        return texts;
    }

    std::vector<std::string> noteTexts() const
    {
        std::vector<std::string> texts;
        for (const Message& note : notes)
            texts.push_back(note.text);
        return texts;
    }

    // All fill calls of a test add to these notes, which noteTexts reads back.
    Notes notes;
};

TEST_F(GateSheetsTest, TheFlagFillHasARowPerAgilityClassWithItsRunningOrderPlace)
{
    // Two classes are placed; division 2 of the first class is left out on purpose.
    placeClass("11", "Agility", "Agility I-A", "Div 1", "A1A1", "2", "03");
    placeClass("22", "Agility", "Agility III", "Div 1", "A31", "1", "07");
    addDog("102", {{"d1t1a1a", "T"},
                   {"deepchest", "T"},
                   {"veteran", "T"},
                   {"jmpsort", "16"},
                   {"crawl", "04"},
                   {"callname", "Zip"},
                   {"handler", "Jo Hand"}});
    // A flag name gives day, trial and class. The dog's height division digit is added to the
    // class to form the db key, so dog 101 gets A1A1 on day 1 and A31 on day 2. The d1t1ua flag
    // adds no row.
    addDog("101", {{"d1t1a1a", "T"}, {"d2t2a3", "T"}, {"d1t1ua", "T"}});
    // Division 2 of Agility I-A is not in the running order.
    addDog("103", {{"d1t1a1a", "T"}, {"ht_div", "2"}});
    // The deleted dog gives no row, and the OLD row added to the gate table below is absent
    // afterwards, so the fill starts from an empty table.
    dmod->TzDbf1.Go(addDog("104", {{"d1t1a1a", "T"}}));
    dmod->TzDbf1.DeleteRec();
    appendRow(dmod->Vgate, {{"day", "1"}, {"ring", "2"}, {"arm", "OLD"}});

    fillGateByFlags(*dmod, Section::Agility, notes);

    // Dog 103's key A1A2 isn't in the running order, so its row has no ring, run key or class
    // name. With an empty run key it sorts first under RunKey. Deep chest and veteran appear as T
    // or F.
    EXPECT_EQ(
        gateTable({"day", "trial", "ring", "db_key", "runkey", "arm", "classname", "htdiv",
                   "callname", "handler", "deepchest", "vet", "jmpsort", "crawl", "first", "last"}),
        (std::vector<std::string>{
            "1|1||A1A2||103|||||F|F|||Pat|Lane",
            "1|1|2|A1A1|03|101|Agility I-A|Div 1|||F|F|||Pat|Lane",
            "1|1|2|A1A1|03|102|Agility I-A|Div 1|Zip|Jo Hand|T|T|16|04|Pat|Lane",
            "2|2|1|A31|07|101|Agility III|Div 1|||F|F|||Pat|Lane"}));
    // The note's key is day, trial and db key run together.
    EXPECT_EQ(noteTexts(),
              std::vector<std::string>{"Key [11A1A2] not found in RunOrder;No record added"});
    // The row without a ring is on no ring's sheet.
    EXPECT_EQ(gateRows(*dmod, 1, 2).size(), 2u);
    EXPECT_EQ(gateRows(*dmod, 1, 1).size(), 0u);
}

TEST_F(GateSheetsTest, TheFamilyObedienceFillTakesItsFlagsAndTheRegisteredName)
{
    // The family obedience fill reads only the fo flags, so dog 101's agility flag adds nothing.
    // Its db key has no division, which the note pads with spaces.
    placeClass("12", "FamObed", "Family Obed", "", "FO", "1", "05");
    addDog("101", {{"d1t2fo", "T"}, {"callname", "Zip"}, {"d1t1a1a", "T"}});
    addDog("102", {{"d2t1fo", "T"}});

    fillGateByFlags(*dmod, Section::FamObed, notes);

    // The dog name column takes the registered name, while the call name stays blank when none is
    // given.
    EXPECT_EQ(gateTable({"day", "trial", "ring", "db_key", "runkey", "arm", "dogname", "callname"}),
              (std::vector<std::string>{"1|2|1|FO|05|101|Dog 101|Zip", "2|1||FO||102|Dog 102|"}));
    EXPECT_EQ(noteTexts(),
              std::vector<std::string>{"Key [21FO  ] not found in RunOrder;No record added"});
}

TEST_F(GateSheetsTest, TheClassListHoldsTheRingsClassesOfTheSectionInItsOrder)
{
    // Seven classes over two rings and two sections; record 5, the only day-2 class, is deleted
    // below.
    placeClass("12", "Agility", "Agility I-B", "Div 2", "A1B2", "1", "01");
    placeClass("11", "Agility", "Agility I-A", "Div 1", "A1A1", "1", "02");
    placeClass("11", "Agility", "Agility II-A", "Div 1", "A2A1", "2", "03");
    placeClass("11", "Rally", "Rally 1-A", " ", "R1A", "1", "04");
    placeClass("21", "Agility", "Agility III", "Div 3", "A33", "1", "05");
    placeClass("12", "Rally", "Rally 3-A", " ", "R3A", "1", "06");
    placeClass("11", "Rally", "Rally 2-B", " ", "R2B", "1", "07");
    dmod->RunOrder.Go(5);
    dmod->RunOrder.DeleteRec();

    auto texts = [](const std::vector<ClassChoice>& choices) {
        std::vector<std::string> lines;
        for (const ClassChoice& choice : choices)
            lines.push_back(choice.text + "|" + choice.key);
        return lines;
    };
    // Each choice's key is run key, day, trial and db key. Its text is the trial, the class name
    // and, for agility, " - " and the division. The by-ring order follows run key alone, so trial
    // 2's run key 01 comes before trial 1's 02.
    EXPECT_EQ(texts(gateClasses(*dmod, Section::Agility, 1, 1, GateClassOrder::byRing)),
              (std::vector<std::string>{"Trial # 2  Agility I-B - Div 2|0112A1B2",
                                        "Trial # 1  Agility I-A - Div 1|0211A1A1"}));
    EXPECT_EQ(texts(gateClasses(*dmod, Section::Agility, 1, 2, GateClassOrder::byRing)),
              (std::vector<std::string>{"Trial # 1  Agility II-A - Div 1|0311A2A1"}));
    // Trial before run key, and rally shows no division.
    EXPECT_EQ(
        texts(gateClasses(*dmod, Section::Rally, 1, 1, GateClassOrder::byTrial)),
        (std::vector<std::string>{"Trial # 1  Rally 1-A|0411R1A ", "Trial # 1  Rally 2-B|0711R2B ",
                                  "Trial # 2  Rally 3-A|0612R3A "}));
    // With the only day-2 class deleted, the list holds a single placeholder with an empty key
    // rather than nothing.
    EXPECT_EQ(texts(gateClasses(*dmod, Section::Agility, 2, 1, GateClassOrder::byRing)),
              std::vector<std::string>{"No Classes for this ring|"});
    // Record 3 is the only ring-2 class, so deleting it leaves one ring.
    EXPECT_EQ(gateRingCount(*dmod), 2);
    dmod->RunOrder.Go(3);
    dmod->RunOrder.DeleteRec();
    EXPECT_EQ(gateRingCount(*dmod), 1);
}

TEST_F(GateSheetsTest, TheClassFillTakesTheCheckedClassesDogsWithTheirDivisions)
{
    // Dog 103 is division 2 and dog 102 division 3; both take part in the division checks below.
    addDog("103", {{"d1t1a1a", "T"}, {"d1t2r3a", "T"}, {"ht_div", "2"}});
    addDog("101", {{"d1t1a1a", "T"}, {"d1t1a3", "T"}, {"d1t2r1a", "T"}, {"d1t2r3a", "T"}});
    addDog("102", {{"d1t1a3", "T"}, {"ht_div", "3"}, {"jmpsort", "20"}});
    dmod->TzDbf1.Go(addDog("104", {{"d1t1a1a", "T"}}));
    dmod->TzDbf1.DeleteRec();

    // Keys are as gateClasses builds them, and the empty key adds nothing. For agility, the key's
    // last db-key character picks the division. Dog 101 is left out of A33 because it is division
    // 1, and dog 103 out of A1A1 because it is division 2. Rows keep the ring argument and the
    // key's run key, and the db key is stored without the division.
    fillGateForClasses(*dmod, Section::Agility, 1, 2, {"0911A33 ", "0211A1A1", ""}, notes);
    EXPECT_EQ(gateTable({"day", "trial", "ring", "db_key", "runkey", "arm", "classname", "htdiv",
                         "dogname", "jmpsort"}),
              (std::vector<std::string>{"1|1|2|A1A|02|101|Agility I-A|Div 1|Dog 101|",
                                        "1|1|2|A3|09|102|Agility III|Div 3|Dog 102|20"}));

    // A second fill replaces the first's rows. Rally keys carry no division digit, so both
    // divisions' dogs of Rally 3-A are taken; the order of keys given doesn't matter, as rows come
    // back by run key.
    fillGateForClasses(*dmod, Section::Rally, 1, 1, {"0412R3A ", "0312R1A "}, notes);
    EXPECT_EQ(
        gateTable({"trial", "ring", "db_key", "runkey", "arm", "classname", "htdiv"}),
        (std::vector<std::string>{"2|1|R1A|03|101|Rally 1-A|", "2|1|R3A|04|101|Rally 3-A|Div 1",
                                  "2|1|R3A|04|103|Rally 3-A|Div 2"}));
    EXPECT_TRUE(notes.empty());
}

// Rows as the gate table gives them, built in memory.
ReportRow gateRow(const std::string& trial, const std::string& runKey, const std::string& arm,
                  std::map<std::string, std::string> fields = {})
{
    // Every field the layouts read gets a default, and the given fields then override it. Building
    // from a map orders the names alphabetically, and names and values are pushed in that same
    // order so each value stays at its name's index.
    std::map<std::string, std::string> all = {{"trial", trial},   {"runkey", runKey},
                                              {"arm", arm},       {"breed", "Beagle"},
                                              {"callname", ""},   {"first", "Pat"},
                                              {"last", "Lane"},   {"handler", ""},
                                              {"deepchest", "F"}, {"classname", "Class " + runKey},
                                              {"htdiv", ""},      {"dogname", "Dog " + arm},
                                              {"jmpsort", "16"},  {"crawl", "04"}};
    for (const auto& [name, value] : fields)
        all[name] = value;
    auto names = std::make_shared<std::vector<std::string>>();
    std::vector<std::string> values;
    for (const auto& [name, value] : all) {
        names->push_back(name);
        values.push_back(value);
    }
    return ReportRow(names, values);
}

// Consecutive armbands from firstArm, all in one trial and class, so they form one block on a
// sheet.
std::vector<ReportRow> classRows(const std::string& trial, const std::string& runKey, int firstArm,
                                 int count)
{
    std::vector<ReportRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(gateRow(trial, runKey, std::to_string(firstArm + i)));
    return rows;
}

std::vector<ReportRow> joined(std::initializer_list<std::vector<ReportRow>> parts)
{
    std::vector<ReportRow> rows;
    for (const auto& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// Headings and the second column are placed relative to this margin, in millimetres, so the tests
// give their cut lines as offsets from it.
constexpr double kMargin = 12.7;

// The texts of a page below its headings, line by line (by top), each line's texts from the
// left joined by "|"; `fromX`..`toX` chooses a column.
std::vector<std::string> bodyLines(const ReportPage& page, double headingBottom, double fromX,
                                   double toX)
{
    // Keying by the top in hundredths of a millimetre puts texts whose tops round alike on one
    // line, and the map keeps lines top to bottom. The 0.01 tolerance counts a text starting
    // exactly at fromX and leaves one at toX to the next column.
    std::map<long, std::vector<const ReportText*>> lines;
    for (const ReportItem& item : page.items) {
        const auto* text = std::get_if<ReportText>(&item);
        if (!text || text->box.top < headingBottom || text->box.left < fromX - 0.01 ||
            text->box.left >= toX - 0.01)
            continue;
        lines[std::lround(text->box.top * 100)].push_back(text);
    }
    std::vector<std::string> result;
    for (auto& [top, texts] : lines) {
        // Sorting by left edge gives the column order within a line regardless of draw order.
        std::ranges::sort(texts, {}, [](const ReportText* t) { return t->box.left; });
        std::string line;
        for (const ReportText* text : texts)
            line += (line.empty() ? "" : "|") + text->text;
        result.push_back(line);
    }
    return result;
}

// The first texts of the lines: the armbands and the "Trial #" headings.
std::vector<std::string> firstTexts(const std::vector<std::string>& lines)
{
    // A line without "|" is kept whole, as find returns npos and substr then takes it all.
    std::vector<std::string> firsts;
    for (const std::string& line : lines)
        firsts.push_back(line.substr(0, line.find('|')));
    return firsts;
}

std::vector<std::string> arms(int firstArm, int count)
{
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(std::to_string(firstArm + i));
    return texts;
}

// The heading followed by the armbands of one class block, as the expected column lists are built.
std::vector<std::string> range(const char* heading, int firstArm, int count)
{
    std::vector<std::string> texts = {heading};
    for (const std::string& arm : arms(firstArm, count))
        texts.push_back(arm);
    return texts;
}

// Joins expected lists so a column spanning several blocks reads as one sum.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(GateSheetLayoutTest, TheMarksOfALine)
{
    // The jump text is jmpsort, " - ", crawl, plus "-Dp" when deep chest is T. The handler shows
    // when set, otherwise the first and last name. The call name is used only when asked for and
    // not blank. The ring number goes into the title only when the flag is true.
    EXPECT_EQ(gateJumpText(gateRow("1", "01", "1", {{"deepchest", "T"}})), "16 - 04-Dp");
    EXPECT_EQ(gateJumpText(gateRow("1", "01", "1", {{"jmpsort", "08"}})), "08 - 04");
    EXPECT_EQ(gateHandlerOrOwner(gateRow("1", "01", "1")), "Pat Lane");
    EXPECT_EQ(gateHandlerOrOwner(gateRow("1", "01", "1", {{"handler", "Jo Hand"}})), "Jo Hand");
    EXPECT_EQ(gateDogName(gateRow("1", "01", "1", {{"callname", "Zip"}}), true), "Zip");
    EXPECT_EQ(gateDogName(gateRow("1", "01", "1", {{"callname", "Zip"}}), false), "Dog 1");
    EXPECT_EQ(gateDogName(gateRow("1", "01", "1"), true), "Dog 1");
    EXPECT_EQ(runningOrderTitle(2, "03/07/2026", true), "Running Order for Ring # 2  03/07/2026");
    EXPECT_EQ(runningOrderTitle(1, "03/07/2026", false), "Running Order for 03/07/2026");
}

TEST(GateSheetLayoutTest, NoRowsPrintNothing)
{
    // Every layout given no rows yields neither pages nor a notice.
    for (const ReportDocument& document :
         {agilityTwoColumnDocument({}, "Club", "T", GateFormat::breed),
          rallyTwoColumnDocument({}, "Club", "T", false),
          agilityFullPageDocument({}, "Club", "T", {}), rallyFullPageDocument({}, "Club", "T", {}),
          familyObedienceDocument({}, "Club", "T", GateFormat::breed)}) {
        EXPECT_TRUE(document.pages.empty());
        EXPECT_TRUE(document.notice.empty());
    }
}

TEST(GateSheetLayoutTest, TheAgilityTwoColumnSheetPutsEachClassHeadingInItsColumn)
{
    // 33 lines a column: a heading and 20 dogs, a blank line, then the next class runs over
    // into the second column, where the third class follows after a blank line.
    const std::vector<ReportRow> rows = joined({classRows("1", "01", 101, 20),
                                                classRows("2", "02", 201, 30),
                                                {gateRow("1", "03", "301", {{"deepchest", "T"}})}});
    const ReportDocument document = agilityTwoColumnDocument(
        rows, "Prairie Dog Club", "Running Order for 03/07/2026", GateFormat::breed);
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_EQ(document.orientation, PageOrientation::landscape);
    const ReportPage& page = document.pages[0];
    // The second column starts 127 mm right of the margin.
    const double second = kMargin + 127;
    // The left column holds the first heading and 20 dogs, a blank, then the second heading and 10
    // dogs: 1 + 20 + 1 + 1 + 10 = 33 lines. The right column goes on with class 2's remaining 20
    // dogs without a repeated heading.
    EXPECT_EQ(firstTexts(bodyLines(page, kMargin + 23, 0, second)),
              range("Trial #1", 101, 20) + range("Trial #2", 201, 10));
    EXPECT_EQ(firstTexts(bodyLines(page, kMargin + 23, second, 300)),
              arms(211, 20) + range("Trial #1", 301, 1));
    // Headings over both columns; a line's marks.
    EXPECT_EQ(bodyLines(page, kMargin + 15, 0, second)[0],
              "Armband|Breed|Jmp-Crawl-Deep|Handler/Owner");
    EXPECT_EQ(bodyLines(page, kMargin + 15, second, 300)[0],
              "Armband|Breed|Jmp-Crawl-Deep|Handler/Owner");
    // The class heading ends with an empty division text, since htdiv is blank in these rows.
    EXPECT_EQ(bodyLines(page, kMargin + 23, 0, second)[0], "Trial #1|Class 01|");
    EXPECT_EQ(bodyLines(page, kMargin + 23, second, 300).back(), "301|Beagle|16 - 04-Dp|Pat Lane");
    EXPECT_NE(findText(page, "Prairie Dog Club"), nullptr);
    EXPECT_NE(findText(page, "Running Order for 03/07/2026"), nullptr);

    // The call name format shows the call name or, when it is blank, the registered name.
    const ReportDocument callNames = agilityTwoColumnDocument(
        {gateRow("1", "01", "101", {{"callname", "Zip"}, {"handler", "Jo"}}),
         gateRow("1", "01", "102")},
        "Club", "T", GateFormat::callName);
    const std::vector<std::string> lines =
        bodyLines(callNames.pages.at(0), kMargin + 15, 0, second);
    EXPECT_EQ(lines, (std::vector<std::string>{"Armband|Call Name|Jmp-Crawl-Deep|Handler/Owner",
                                               "Trial #1|Class 01|", "101|Zip|16 - 04|Beagle",
                                               "102|Dog 102|16 - 04|Beagle"}));
}

TEST(GateSheetLayoutTest, TheRallyTwoColumnSheetKeepsAClassInOneColumn)
{
    // 27 lines a column: the second class no longer fits below the first and starts the next
    // column; a class longer than a column runs on.
    const std::vector<ReportRow> rows =
        joined({classRows("1", "01", 101, 20),
                {gateRow("1", "02", "201", {{"htdiv", "Div 2"}, {"callname", "Zip"}})},
                classRows("1", "02", 202, 9),
                classRows("2", "03", 301, 40)});
    // The left column has heading and 20 dogs, 21 lines. Class 02 needs 11 more plus a blank, past
    // 27, so it starts the right column. There, class 02's 11 lines, a blank, and class 03's
    // heading with 14 dogs fill the 27. The other 26 dogs of class 03 go to page 2 without a
    // heading.
    const ReportDocument document = rallyTwoColumnDocument(
        rows, "Prairie Dog Club", "Running Order for Ring # 1  03/07/2026", true);
    ASSERT_EQ(document.pages.size(), 2u);
    // The rally columns are wider, so the second one starts 133.35 mm right of the margin.
    const double second = kMargin + 133.35;
    const ReportPage& first = document.pages[0];
    EXPECT_EQ(firstTexts(bodyLines(first, kMargin + 23, 0, second)), range("Trial # 1", 101, 20));
    EXPECT_EQ(firstTexts(bodyLines(first, kMargin + 23, second, 300)),
              range("Trial # 1", 201, 10) + range("Trial # 2", 301, 14));
    // With the call-name flag the name column shows the call name, followed by division, handler
    // and breed.
    EXPECT_EQ(bodyLines(first, kMargin + 23, second, 300)[1], "201|Zip|Div 2|Pat Lane|Beagle");
    EXPECT_EQ(bodyLines(first, kMargin + 15, second, 300)[0],
              "Arm #|Dog's Name |Ht Div|Handler/Owner|Breed");
    EXPECT_EQ(firstTexts(bodyLines(document.pages[1], kMargin + 23, 0, second)), arms(315, 26));
}

TEST(GateSheetLayoutTest, TheFullPageSheetsBreakOrSpaceTheirClasses)
{
    const std::vector<ReportRow> rows =
        joined({{gateRow("1", "01", "101", {{"callname", "Zip"}, {"htdiv", "Div 1"}})},
                {gateRow("1", "01", "102", {{"deepchest", "T"}, {"htdiv", "Div 1"}})},
                {gateRow("2", "02", "201", {{"htdiv", "Div 2"}})}});
    const std::string title = "Running Order for Ring # 1  03/07/2026";

    // With the first option on and the second off, both classes stay on one page, each under its
    // own heading with the division.
    const ReportDocument spaced =
        agilityFullPageDocument(rows, "Prairie Dog Club", title, {true, false});
    ASSERT_EQ(spaced.pages.size(), 1u);
    EXPECT_EQ(bodyLines(spaced.pages[0], kMargin + 14, 0, 300),
              (std::vector<std::string>{
                  "Armband|Dog's Name / Call Name|Jmp Ht-Crawl-Deep|Breed|Handler/Owner",
                  "Trial #1|Class 01|Div 1", "101|Zip|16 - 04|Beagle|Pat Lane",
                  "102|Dog 102|16 - 04-Dp|Beagle|Pat Lane", "Trial #2|Class 02|Div 2",
                  "201|Dog 201|16 - 04|Beagle|Pat Lane"}));
    // Armbands print bold at 12 points, and so does the jump text.
    const ReportText* armband = findText(spaced.pages[0], "101");
    ASSERT_NE(armband, nullptr);
    EXPECT_TRUE(armband->font.bold);
    EXPECT_EQ(armband->font.points, 12);
    EXPECT_TRUE(findText(spaced.pages[0], "16 - 04-Dp")->font.bold);

    // With the options reversed, each class starts a new page.
    const ReportDocument broken =
        agilityFullPageDocument(rows, "Prairie Dog Club", title, {false, true});
    ASSERT_EQ(broken.pages.size(), 2u);
    EXPECT_EQ(firstTexts(bodyLines(broken.pages[0], kMargin + 22, 0, 300)),
              (std::vector<std::string>{"Trial #1", "101", "102"}));
    EXPECT_EQ(firstTexts(bodyLines(broken.pages[1], kMargin + 22, 0, 300)),
              (std::vector<std::string>{"Trial #2", "201"}));
    // The club name is the first page's title only.
    EXPECT_NE(findText(broken.pages[0], "Prairie Dog Club"), nullptr);
    EXPECT_EQ(findText(broken.pages[1], "Prairie Dog Club"), nullptr);
    EXPECT_NE(findText(broken.pages[1], title), nullptr);
    EXPECT_EQ(findText(broken.pages[0], "Dog 101")->text, "Dog 101");
}

TEST(GateSheetLayoutTest, AClassThatDoesNotFitTheRestOfAPageStartsTheNext)
{
    // Two classes of 20 dogs do not fit one page under the headings: the second starts page 2.
    const ReportDocument document = agilityFullPageDocument(
        joined({classRows("1", "01", 101, 20), classRows("1", "02", 201, 20)}), "Club", "T", {});
    // A heading and 20 dogs twice, plus the page headings, don't fit one page. The second class
    // moves whole to page 2 rather than splitting.
    ASSERT_EQ(document.pages.size(), 2u);
    EXPECT_EQ(firstTexts(bodyLines(document.pages[1], kMargin + 22, 0, 300)),
              range("Trial #1", 201, 20));
}

TEST(GateSheetLayoutTest, TheRallyFullPageSheetLeavesTheScoreColumnEmpty)
{
    const ReportDocument document = rallyFullPageDocument(
        {gateRow("1", "01", "101", {{"htdiv", "Div 3"}}), gateRow("1", "01", "102")}, "Club", "T",
        {});
    ASSERT_EQ(document.pages.size(), 1u);
    const ReportPage& page = document.pages[0];
    // The SCORE column is headed but left empty on each dog's line, and rally lines show no jump
    // text.
    EXPECT_EQ(
        bodyLines(page, kMargin + 14, 0, 300),
        (std::vector<std::string>{"Armband|Dog's Name / Call Name|Ht Div|Breed|Handler/Owner|SCORE",
                                  "Trial # 1|Class 01", "101|Dog 101|Div 3|Beagle|Pat Lane|",
                                  "102|Dog 102||Beagle|Pat Lane|"}));
    EXPECT_TRUE(findText(page, "SCORE")->font.bold);
    EXPECT_EQ(findText(page, "16 - 04"), nullptr);
    // A line to write the score on under each dog.
    const auto lines = std::ranges::count_if(page.items, [](const ReportItem& item) {
        // Only lines starting past margin plus 160 mm count, so the score rules are told apart
        // from any other lines on the page.
        const auto* line = std::get_if<ReportLine>(&item);
        return line && line->x1 > kMargin + 160;
    });
    EXPECT_EQ(lines, 2);
}

TEST(GateSheetLayoutTest, TheFamilyObedienceSheetGroupsByTrial)
{
    const std::vector<ReportRow> rows = {
        gateRow("1", "05", "101", {{"callname", "Zip"}, {"handler", "Jo"}}),
        gateRow("1", "05", "102"), gateRow("2", "09", "103")};
    const ReportDocument breeds = familyObedienceDocument(
        rows, "Prairie Dog Club", "Running Order for 03/07/2026", GateFormat::breed);
    ASSERT_EQ(breeds.pages.size(), 1u);
    // Dogs are grouped under a "Trial # n" heading with no class name. The breed format puts the
    // breed before the registered name, and a 7-point footer closes the page.
    EXPECT_EQ(bodyLines(breeds.pages[0], kMargin + 14, 0, 300),
              (std::vector<std::string>{"Armband|Breed|Dog's Name|Handler/Owner", "Trial # 1",
                                        "101|Beagle|Dog 101|Jo", "102|Beagle|Dog 102|Pat Lane",
                                        "Trial # 2", "103|Beagle|Dog 103|Pat Lane",
                                        "Created from Vardel"}));
    EXPECT_EQ(findText(breeds.pages[0], "Created from Vardel")->font.points, 7);

    // The call name format changes the third heading and shows the call name where set, falling
    // back to the registered name.
    const ReportDocument callNames =
        familyObedienceDocument(rows, "Club", "T", GateFormat::callName);
    EXPECT_EQ(bodyLines(callNames.pages.at(0), kMargin + 14, 0, 300)[0],
              "Armband|Breed|Call Name|Handler/Owner");
    EXPECT_NE(findText(callNames.pages[0], "Zip"), nullptr);
    EXPECT_NE(findText(callNames.pages[0], "Dog 102"), nullptr);
}

}  // namespace
}  // namespace vardel
