#include "ArmbandLabels.h"
#include "CheckInEnvelopes.h"

#include "BookFixture.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

class ShowLabelsTest : public testing::BookFixture {
protected:
    void addEntry(const char* first, const char* last, const char* dog, const char* arm,
                  std::initializer_list<const char*> flags, const char* callName = "")
    {
        Row row{{"first", first}, {"last", last},         {"dog", dog},
                {"arm", arm},     {"callname", callName}, {"reg", arm}};
        for (const char* flag : flags)
            row.push_back({flag, "T"});
        appendRow(dmod->TzDbf1, row);
    }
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
    addEntry("Cy", "Baker", "Gone", "102", {"d1t1fo"});
    dmod->TzDbf1.DeleteRec();

    struct Case {
        ArmbandDays days;
        Strings armbands;
    };
    for (const Case& c :
         {Case{ArmbandDays::both, {"101", "103", "103"}}, Case{ArmbandDays::day1, {"103"}},
          Case{ArmbandDays::day2, {"101", "103"}}}) {
        const auto rows = armbandLabelRows(dmod->TzDbf1, {c.days, false, true});
        Strings armbands;
        for (const ReportRow& row : rows)
            armbands.push_back(row.trimmed("armband"));
        EXPECT_EQ(armbands, c.armbands) << static_cast<int>(c.days);
    }
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "NAME");

    const auto named = armbandLabelRows(dmod->TzDbf1, {ArmbandDays::both, false, true});
    EXPECT_EQ(column(named, "dog"), (Strings{"Bell", "Rex", "Rex"}));
    EXPECT_EQ(column(named, "owner"), (Strings{"Ann Adams", "Pat Smith", "Pat Smith"}));
    // The call name where there is one; no owner.
    const auto called = armbandLabelRows(dmod->TzDbf1, {ArmbandDays::both, true, false});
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
        double labelLeft, labelTop;  // of the start label on the paper
        double armbandLeft, armbandTop, armbandPoints;
    };
    for (const Case& c : {
             Case{&kSheet30, {2, 2}, 4.8 + 66.7 + 3.1, 12.7 + 25.4, 4.2, 7.4, 30},
             Case{&kSheet10, {3, 1}, 4.0, 12.7 + 2 * 50.8, 6.3, 12.7, 56},
             Case{&kSheet4, {2, 2}, 6.3 + 127.0 + 12.7, 6.3 + 95.2 + 12.7, 5.3, 22.2, 120},
         }) {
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
    EXPECT_EQ(kSheet4.orientation, PageOrientation::landscape);
}

TEST_F(ShowLabelsTest, CheckInEnvelopesContinueAnOwnersDogsOnAFurtherLabel)
{
    for (int i = 1; i <= 7; ++i) {
        const std::string arm = std::to_string(200 + i);
        const std::string dog = "Dog " + std::to_string(i);
        addEntry("Pat", "Smith", dog.c_str(), arm.c_str(), {"d1t1a1a"});
    }
    addEntry("Ann", "Adams", "Bell", "101", {"d1t1a1a"});
    addEntry("Ann", "Adams", "Gone", "102", {"d1t1a1a"});
    dmod->TzDbf1.DeleteRec();
    // A namesake first name under another last name is another owner.
    addEntry("Ann", "Smith", "Kit", "301", {});

    const auto rows = checkInEnvelopeRows(dmod->TzDbf1);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(column(rows, "owner"),
              (Strings{"Adams, Ann", "Smith, Ann", "Smith, Pat", "Smith, Pat"}));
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
    const ReportDocument thirty = print(checkInEnvelopeTemplate(kSheet30), rows, kSheet30, {1, 3});
    ASSERT_EQ(thirty.pages.size(), 1u);
    const double left = 4.8 + 2 * (66.7 + 3.1);
    const ReportText* owner = findText(thirty.pages[0], "Smith, Pat");
    ASSERT_NE(owner, nullptr);
    EXPECT_NEAR(owner->box.left, left + 4.0, 0.01);
    EXPECT_NEAR(owner->box.top, 12.7 + 2.6, 0.01);
    EXPECT_TRUE(owner->font.bold);
    const ReportText* fifth = findText(thirty.pages[0], "205    Dog 5");
    ASSERT_NE(fifth, nullptr);
    EXPECT_NEAR(fifth->box.top, 12.7 + 20.4, 0.01);
    EXPECT_EQ(fifth->font.points, 7);

    // The small labels carry the owner alone: row 20, column 4 is the sheet's last label.
    const ReportDocument eighty = print(checkInEnvelopeTemplate(kSheet80), rows, kSheet80, {20, 4});
    ASSERT_EQ(eighty.pages.size(), 1u);
    EXPECT_EQ(pageTexts(eighty.pages[0]), (Strings{"Smith, Pat"}));
    const ReportText* small = findText(eighty.pages[0], "Smith, Pat");
    EXPECT_NEAR(small->box.left, 7.1 + 3 * (44.4 + 8.0) + 2.4, 0.01);
    EXPECT_NEAR(small->box.top, 12.7 + 19 * 12.7 + 3.7, 0.01);
}

}  // namespace
}  // namespace vardel
