/*
 * Tests the status-word helpers and the sort-field helpers. statusWordOf maps a typed
 * abbreviation, or a word already stored, to the word the section stores. readRunTime sorts a run
 * time into status, no time, time or blank, and putStatus writes a status into a ScoreLine. The
 * row tests chain these in a BeforePost hook to show that a status survives reposting. The
 * SortFields tests check qualification thresholds, number and tie parsing, score limits and time
 * keys.
 */
#include "StatusWords.h"
#include "ScoreLine.h"
#include "ScoringFixture.h"
#include "SortFields.h"

namespace vardel {
namespace {

using testing::ScoringFixture;

TEST(StatusWordsTest, TypedAbbreviationsAndStoredWordsGiveTheStoredWord)
{
    struct Case {
        const char* typed;
        const char* runTimeWord;  // Agility, Rally; "" for none
        const char* scoreWord;    // Obedience, FamObed
    };
    // Timed sections store disqualification as "Disquali" and the others as "DQ". Case and
    // trailing spaces are ignored, but a leading space is not. "a", "AB " and "abs" map to ABSENT
    // while "ABSEN" does not. Both "Disquali" and "Disqualified" map back. N and NT are not status
    // words here.
    const Case cases[] = {
        {"a", "ABSENT", "ABSENT"},
        {"AB ", "ABSENT", "ABSENT"},
        {"abs", "ABSENT", "ABSENT"},
        {"e", "EXC", "EXC"},
        {"Ex", "EXC", "EXC"},
        {"EXC", "EXC", "EXC"},
        {"d", "Disquali", "DQ"},
        {"DQ", "Disquali", "DQ"},
        // Words already stored must survive a second posting.
        {"ABSENT", "ABSENT", "ABSENT"},
        {"Disquali", "Disquali", "DQ"},
        {"Disqualified", "Disquali", "DQ"},
        {"N", "", ""},
        {"NT", "", ""},
        {"45.2", "", ""},
        {"ABSEN", "", ""},
        {"", "", ""},
        {" A", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(statusWordOf(Section::Agility, c.typed).value_or(""), c.runTimeWord);
        EXPECT_EQ(statusWordOf(Section::Rally, c.typed).value_or(""), c.runTimeWord);
        EXPECT_EQ(statusWordOf(Section::Obedience, c.typed).value_or(""), c.scoreWord);
        EXPECT_EQ(statusWordOf(Section::FamObed, c.typed).value_or(""), c.scoreWord);
        // isStatusText is true exactly where the score-field word is non-empty, in every case
        // listed.
        EXPECT_EQ(isStatusText(c.typed), *c.scoreWord != '\0');
    }
}

TEST(StatusWordsTest, RunTimeReadingKeepsAStoredStatusOnRepost)
{
    struct Case {
        const char* typed;
        RunTimeReading::Kind kind;
        const char* stored;
        double seconds;
    };
    using K = RunTimeReading::Kind;
    // A colon is stored as a period and minutes are counted: "1:05.50" is 60 + 5.5 = 65.5 s. The
    // stored words read back as Status, which is what lets a reposted row keep its status.
    const Case cases[] = {
        {"ABSENT", K::Status, "ABSENT", 0},
        {"EXC", K::Status, "EXC", 0},
        {"Disquali", K::Status, "Disquali", 0},
        {"d", K::Status, "Disquali", 0},
        {"n", K::NoTime, "NT", 0},
        {"NT", K::NoTime, "NT", 0},
        {"1:05.50", K::Time, "1.05.50", 65.5},
        {"43.5", K::Time, "43.5", 43.5},
        {"   ", K::Blank, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RunTimeReading r = readRunTime(Section::Agility, c.typed);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.stored, c.stored);
        EXPECT_DOUBLE_EQ(r.seconds, c.seconds);
    }
}

class StatusRowTest : public ScoringFixture {};

TEST_F(StatusRowTest, PostingAStatusRowAgainKeepsItsStatus)
{
    dmod->openResults(38);
    TTzDbf& r = dmod->Results;
    appendRow(r, {{"day", "1"},
                  {"trial", "1"},
                  {"db_key", "A1A2"},
                  {"reg", "X1"},
                  {"runtime", "43.5"},
                  {"score", "190"},
                  {"nq", "Q"},
                  {"place", "1"},
                  {"srt_score", "190"},
                  {"srt_time", "96.5"}});
    // A posting rule as the score windows install it, built on the helpers.
    r.BeforePost = [](TTzDbf& t) {
        // A status resets the line through putStatus; a time recomputes the agility key against
        // 40.
        ScoreLine line = readScoreLine(t);
        RunTimeReading reading = readRunTime(Section::Agility, line.runtime);
        if (reading.kind == RunTimeReading::Kind::Status)
            putStatus(line, Section::Agility, reading.stored);
        else if (reading.kind == RunTimeReading::Kind::Time)
            line.srtTime = agilityTimeKey(40, reading.seconds);
        writeScoreLine(t, line);
    };
    r.Go(1);
    // Typing "d" turns the placed, scored row into a disqualification on the first post.
    r.Edit();
    r.PutFieldText("runtime", "d");
    r.Post();
    // Two posts with no edit follow. The runtime now holds "Disquali", which reads as Status
    // again, so score 0, empty nq and place, and zero keys are rewritten rather than a time key
    // being computed.
    for (int again = 0; again < 2; ++again) {
        r.Go(1);
        r.Edit();
        r.Post();
        EXPECT_EQ(r.GetFieldString("runtime"), "Disquali");
        EXPECT_EQ(r.GetFieldString("score"), "0");
        EXPECT_EQ(r.GetFieldString("nq"), "");
        EXPECT_EQ(r.GetFieldString("place"), "");
        EXPECT_EQ(r.GetFieldFloat("srt_score"), 0);
        EXPECT_EQ(r.GetFieldFloat("srt_time"), 0);
    }
}

TEST_F(StatusRowTest, ObedienceStatusGoesIntoScore)
{
    dmod->openResults(38);
    TTzDbf& r = dmod->Results;
    appendRow(r, {{"day", "1"},
                  {"trial", "1"},
                  {"db_key", "UA"},
                  {"reg", "X1"},
                  {"score", "190"},
                  {"nq", "Q"},
                  {"srt_score", "190"},
                  {"srt_time", "5"}});
    r.Go(1);
    ScoreLine line = readScoreLine(r);
    // "E" maps to "EXC" for obedience; the dereference relies on the optional holding that word.
    putStatus(line, Section::Obedience, *statusWordOf(Section::Obedience, "E"));
    writeScoreLine(r, line);
    r.Post();
    EXPECT_EQ(r.GetFieldString("score"), "EXC");
    EXPECT_EQ(r.GetFieldFloat("srt_score"), 0);
    EXPECT_EQ(r.GetFieldFloat("srt_time"), 5);  // Obedience has no time key to clear
    EXPECT_EQ(r.GetFieldString("nq"), "");
}

TEST(SortFieldsTest, QualificationThresholdsBySection)
{
    struct Case {
        Section section;
        const char* dbKey;
        double score;
        const char* typedNq;
        bool qualifies;
    };
    // Agility ignores a typed NQ (A2B1 at 185 qualifies), and A32 needs 196. The other sections
    // treat a typed value starting with N, in any case, as NQ. The thresholds are 170 for
    // obedience and 70 for rally and family obedience, so 169.99, 169.5 and 69.5 fall short.
    const Case cases[] = {
        {Section::Agility, "A1A2", 170, "", true},   {Section::Agility, "A1A2", 169.99, "Q", false},
        {Section::Agility, "A32", 195.5, "", false}, {Section::Agility, "A31", 196, "", true},
        {Section::Agility, "A2B1", 185, "NQ", true}, {Section::Obedience, "UA", 185, "nq ", false},
        {Section::Obedience, "UA", 170, "", true},   {Section::Obedience, "S", 169.5, "Q", false},
        {Section::Rally, "R1A", 70, "", true},       {Section::Rally, "R1A", 95, "N", false},
        {Section::Rally, "R1A", 95, "NQ", false},    {Section::Rally, "R3B", 69.5, "", false},
        {Section::FamObed, "FO", 70, "", true},      {Section::FamObed, "FO", 99, "N", false},
        {Section::Obedience, "UB", 192, "n", false}, {Section::FamObed, "FO", 99, "NQ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dbKey) + " " + std::to_string(c.score) + " " + c.typedNq);
        EXPECT_EQ(qualifies(c.section, c.dbKey, c.score, c.typedNq), c.qualifies);
    }
}

TEST(SortFieldsTest, NumbersTiesLimitsAndTimeKeys)
{
    // In these examples the number is read past spaces, signs and trailing text; a leading period
    // works and blank gives 0.
    EXPECT_DOUBLE_EQ(scoreNumber(" +$187.5 x"), 187.5);
    EXPECT_DOUBLE_EQ(scoreNumber(""), 0);
    EXPECT_DOUBLE_EQ(scoreNumber(".5"), 0.5);
    // The count is the number of plus signs; trailing or all spaces add nothing.
    EXPECT_EQ(tieCount("++"), 2);
    EXPECT_EQ(tieCount("++++ "), 4);
    EXPECT_EQ(tieCount("    "), 0);
    EXPECT_EQ(highestScore(Section::Agility), 200);
    EXPECT_EQ(highestScore(Section::FamObed), 100);
    EXPECT_EQ(scoreTooHighMessage(Section::Obedience),
              "Input error - Score must be 200 or less - Try again");
    EXPECT_EQ(scoreTooHighMessage(Section::Rally),
              "Input error - Score must be 100 or less - Try again");
    // Agility key 100 + 40 − 43.5 = 96.5; rally key 2000 − 95.25 = 1904.75.
    EXPECT_DOUBLE_EQ(agilityTimeKey(40, 43.5), 96.5);
    EXPECT_DOUBLE_EQ(rallyTimeKey(95.25), 1904.75);
}

}  // namespace
}  // namespace vardel
