/*
 * Tests how judge-book lines and count rows are filled from the entry table for each book kind.
 * Each case seeds entries through the fixture, calls a fill function, then reads the book's line
 * table back through shapeOf and its count table through entered. shapeOf tells dog lines from
 * padding by the blank-line armband, so the padding rules can be checked as plain numbers.
 * Refilling replaces earlier lines, so cases can run one after another on the same tables.
 */
#include "JudgeBookFill.h"

#include "BookFixture.h"

#include <algorithm>

namespace vardel {
namespace {

class JudgeBookFillTest : public testing::BookFixture {
protected:
    // Tally of one class's lines: real dogs and blank padding lines.
    struct Shape {
        int dogs = 0;
        int blanks = 0;
    };
    // Dog and blank lines of a class in the book's line table.
    Shape shapeOf(BookKind kind, const std::string& dbKey)
    {
        Shape shape;
        // Rows of other classes are skipped by comparing the kind's class field, so several
        // classes can share one line table.
        for (const ReportRow& row : rowsOf(bookTables(*dmod, kind).lines)) {
            if (row.trimmed(bookClassField(kind)) != dbKey)
                continue;
            // A line counts as blank only when its trimmed armband equals kBlankLineArmband; every
            // other line counts as a dog.
            ++(row.trimmed("armband") == kBlankLineArmband ? shape.blanks : shape.dogs);
        }
        return shape;
    }
    // Entered count stored for a class's full key, or -1 when the count table has no row for it,
    // so a missing row fails the checks instead of passing as zero.
    int entered(BookKind kind, const std::string& fullKey)
    {
        for (const ReportRow& row : rowsOf(bookTables(*dmod, kind).counts))
            if (row.trimmed("fullkey") == fullKey)
                return std::stoi(row.trimmed("entered"));
        return -1;
    }
};

TEST_F(JudgeBookFillTest, ClassesArePaddedToWholePagesAndEmptyClassesGetNoLines)
{
    struct Case {
        BookKind kind;
        const char* flag;
        const char* classKey;
        int dogs;
        int blanks;
    };
    // Padding fills out the last page: 20 agility dogs plus 18 blanks make two pages of 19, 25
    // obedience dogs plus 15 make two of 20, and 3 family-obedience dogs plus 13 make one of 16. A
    // full page of 19 gets no blanks, and a class with no dogs gets no lines at all.
    const Case cases[] = {
        {BookKind::Agility, "d1t1a1a", "11A1A1", 19, 0},
        {BookKind::Agility, "d1t1a1a", "11A1A1", 20, 18},
        {BookKind::Obedience, "d1t1ua", "11UA", 5, 15},
        {BookKind::Obedience, "d1t1ua", "11UA", 25, 15},
        {BookKind::FamObed, "d1t1fo", "11FO", 3, 13},
        {BookKind::Agility, "d1t1a1a", "11A1A1", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.classKey) + " " + std::to_string(c.dogs));
        // Entries from the previous case are cleared so each case sees only its own dogs.
        dmod->TzDbf1.Zap();
        addEntries(c.dogs, 100, {{c.flag, "T"}, {"ht_div", "1"}});
        // The fill returns the number of dogs it placed.
        EXPECT_EQ(fillJudgeBook(*dmod, c.kind, {c.classKey}, false), c.dogs);
        // The first two characters of the class key are the day and trial, so "11A1A1" is stored
        // under "A1A1".
        const std::string dbKey = std::string(c.classKey).substr(2);
        const Shape shape = shapeOf(c.kind, dbKey);
        EXPECT_EQ(shape.dogs, c.dogs);
        EXPECT_EQ(shape.blanks, c.blanks);
        // The family-obedience count row is not looked up by full key here; its count is checked
        // through dbkey3 in the family-obedience test.
        if (c.kind != BookKind::FamObed) {
            EXPECT_EQ(entered(c.kind, c.classKey), c.dogs);
        }
    }
}

TEST_F(JudgeBookFillTest, HeightDivisionsSplitAgilityAndRallyThreeOnly)
{
    // Two dogs in division 2 and one in division 3 enter the same agility, rally 3 and rally 1
    // classes.
    addEntries(2, 100, {{"d1t1a1a", "T"}, {"d1t1r3a", "T"}, {"d1t1r1a", "T"}, {"ht_div", "2"}});
    addEntries(1, 200, {{"d1t1a1a", "T"}, {"d1t1r3a", "T"}, {"d1t1r1a", "T"}, {"ht_div", "3"}});
    fillJudgeBook(*dmod, BookKind::Agility, {"11A1A1", "11A1A2", "11A1A3"}, false);
    // Agility splits by the division digit at the end of the key, so the division 1 class gets no
    // dogs.
    EXPECT_EQ(shapeOf(BookKind::Agility, "A1A1").dogs, 0);
    EXPECT_EQ(shapeOf(BookKind::Agility, "A1A2").dogs, 2);
    EXPECT_EQ(shapeOf(BookKind::Agility, "A1A3").dogs, 1);

    fillJudgeBook(*dmod, BookKind::Rally, {"11R1A", "11R3A2", "11R3A3"}, false);
    // Rally 1 is not split, so all three dogs land in R1A, while rally 3 splits by division like
    // agility.
    EXPECT_EQ(shapeOf(BookKind::Rally, "R1A").dogs, 3);
    EXPECT_EQ(shapeOf(BookKind::Rally, "R3A2").dogs, 2);
    EXPECT_EQ(shapeOf(BookKind::Rally, "R3A3").dogs, 1);
    EXPECT_EQ(entered(BookKind::Rally, "11R3A3"), 1);
}

TEST_F(JudgeBookFillTest, ResultsAreCopiedOnlyWhenAsked)
{
    addEntries(2, 100, {{"d1t1a1a", "T"}, {"ht_div", "1"}, {"d1t1ua", "T"}});
    dmod->openResults(38);
    // R100's agility result belongs to the first agility line; R101 has only a Utility A result,
    // which shows on the obedience book's second line.
    appendRow(dmod->Results, {{"day", "1"},
                              {"trial", "1"},
                              {"db_key", "A1A1"},
                              {"reg", "R100"},
                              {"score", "195.5"},
                              {"tie", "T1"},
                              {"place", "1"},
                              {"runtime", "35.20"}});
    appendRow(dmod->Results, {{"day", "1"},
                              {"trial", "1"},
                              {"db_key", "UA"},
                              {"reg", "R101"},
                              {"score", "DQ"},
                              {"nq", "NQ"}});
    // The same class is filled twice; the size staying at 19 shows the second fill replaces the
    // first rather than appending to it.
    for (bool withResults : {false, true}) {
        fillJudgeBook(*dmod, BookKind::Agility, {"11A1A1"}, withResults);
        std::vector<ReportRow> lines = rowsOf(dmod->Vagresults);
        // Two dogs plus 17 blanks fill one 19-line agility page.
        ASSERT_EQ(lines.size(), 19u);
        EXPECT_EQ(lines[0].trimmed("score"), withResults ? "195.5" : "");
        EXPECT_EQ(lines[0].trimmed("runtime"), withResults ? "35.20" : "");
        // The second dog has no agility result, so its score stays empty even when results are
        // copied.
        EXPECT_EQ(lines[1].trimmed("score"), "");
    }
    fillJudgeBook(*dmod, BookKind::Obedience, {"11UA"}, true);
    std::vector<ReportRow> lines = rowsOf(dmod->vObResults);
    EXPECT_EQ(lines[1].trimmed("score"), "DQ");
    EXPECT_EQ(lines[1].trimmed("nq"), "NQ");
}

TEST_F(JudgeBookFillTest, FamilyObedienceHandlerFallsBackToTheOwner)
{
    // The first entry names a handler; the second leaves it empty and gives only the owner's first
    // and last names.
    addEntries(1, 100, {{"d1t1fo", "T"}, {"handler", "Pat Kim"}});
    addEntries(1, 101, {{"d1t1fo", "T"}, {"first", "Ann"}, {"last", "Lee"}});
    fillJudgeBook(*dmod, BookKind::FamObed, {"11FO"}, false);
    std::vector<ReportRow> lines = rowsOf(dmod->vFOResults);
    EXPECT_EQ(lines[0].trimmed("handler"), "Pat Kim");
    // With no handler the owner's first and last names are joined by a space.
    EXPECT_EQ(lines[1].trimmed("handler"), "Ann Lee");
    std::vector<ReportRow> counts = rowsOf(dmod->vFOCts);
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0].trimmed("dbkey3"), "FO");
    // std::stoi skips leading spaces, so the untrimmed field still parses.
    EXPECT_EQ(std::stoi(counts[0].text("entered")), 2);
}

TEST_F(JudgeBookFillTest, LoadedClassGetsItsCountRowAndBlankLines)
{
    // Lines go straight into the agility line table, as a loaded class would, with no entries
    // behind them.
    dmod->openAgilityBookTables();
    for (int i = 0; i < 3; ++i)
        appendRow(dmod->Vagresults, {{"day", "2"},
                                     {"trial", "1"},
                                     {"db_key", "A31"},
                                     {"armband", std::to_string(300 + i)}});
    completeLoadedClass(*dmod, BookKind::Agility);
    EXPECT_EQ(shapeOf(BookKind::Agility, "A31").dogs, 3);
    // Three loaded dogs get 16 blanks to fill a 19-line page, and the count row is keyed from day
    // 2, trial 1 and A31.
    EXPECT_EQ(shapeOf(BookKind::Agility, "A31").blanks, 16);
    EXPECT_EQ(entered(BookKind::Agility, "21A31"), 3);
}

TEST_F(JudgeBookFillTest, BlankBookIsOnePageOfBlankLines)
{
    for (BookKind kind : {BookKind::Agility, BookKind::Obedience, BookKind::FamObed}) {
        fillBlankBook(*dmod, kind);
        std::vector<ReportRow> lines = rowsOf(bookTables(*dmod, kind).lines);
        // A blank book is exactly one page: its line count equals bookLinesPerPage for the kind,
        // and every line carries the blank armband.
        EXPECT_EQ(static_cast<int>(lines.size()), bookLinesPerPage(kind));
        EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), [](const ReportRow& row) {
            return row.trimmed("armband") == kBlankLineArmband;
        }));
    }
}

}  // namespace
}  // namespace vardel
