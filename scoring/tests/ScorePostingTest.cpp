/*
 * Tests postScoreLine and typedTextRefusal, which turn what was typed on a score line into stored
 * words, Q/NQ and sort keys. Each test builds lines with typed() and posts them against a
 * PostingClass made of section, class key and course time. It then compares every posted field
 * through expectPosted. The agility cases trace the time key 100 + course time − run time, the
 * five extra seconds some dogs get, and the over-time question that must be answered before
 * anything changes. The rally cases trace the key 2000 − seconds.
 */
#include "ScorePosting.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

// Only the four typed fields are set; every flag and sort key keeps its default, so each case
// states just what differs from a fresh line.
ScoreLine typed(const std::string& runtime, const std::string& score, const std::string& nq = "",
                const std::string& tie = "")
{
    ScoreLine line;
    line.runtime = runtime;
    line.score = score;
    line.nq = nq;
    line.tie = tie;
    return line;
}

// Sort values and the actual course time are computed doubles, so expectPosted compares them
// within 1e-9 rather than exactly.
struct Expected {
    std::string runtime, score, nq;
    double srtScore, srtTime;
    double sctAct;
};

void expectPosted(const ScoreLine& line, const Expected& e)
{
    EXPECT_EQ(line.runtime, e.runtime);
    EXPECT_EQ(line.score, e.score);
    EXPECT_EQ(line.nq, e.nq);
    EXPECT_NEAR(line.srtScore, e.srtScore, 1e-9);
    EXPECT_NEAR(line.srtTime, e.srtTime, 1e-9);
    EXPECT_NEAR(line.sctAct, e.sctAct, 1e-9);
}

// Agility under a 40-second course time: each typed form, the extra seconds, the thresholds.
TEST(ScorePostingTest, AgilityTypedForms)
{
    struct Case {
        const char* name;
        std::string dbKey;
        ScoreLine line;
        Expected posted;
    };
    // Each helper takes the line by value and returns the changed copy, so a case can be built in
    // one expression inside the array initializer.
    auto vet = [](ScoreLine line) {
        line.vet = true;
        return line;
    };
    auto giant = [](ScoreLine line) {
        line.giant = true;
        return line;
    };
    auto atCourseTime = [](ScoreLine line, double sct) {
        line.sctAct = sct;
        return line;
    };
    // Worked key: 35.5 s against 40 gives 100 + 40 − 35.5 = 104.5. A veteran, a giant or key A31
    // over by less than five gets sctAct 45, so 43.50 gives 100 + 45 − 43.5 = 101.5. In agility
    // the typed Q/NQ is replaced by the score test: 190 typed NQ becomes Q, while A32 needs 196.
    // Status words zero the score and keys and empty nq; "NT" sets nq to NQ.
    const Case cases[] = {
        {"within time",
         "A1A2",
         atCourseTime(typed("35.5", "190", "NQ"), 40),
         {"35.5", "190", "Q", 190, 104.5, 40}},
        {"colon read as point",
         "A1A2",
         atCourseTime(typed("38:25", "200"), 40),
         {"38.25", "200", "Q", 200, 101.75, 40}},
        {"no period is whole seconds",
         "A2B2",
         atCourseTime(typed("39", "180"), 40),
         {"39", "180", "Q", 180, 101, 40}},
        {"veteran over by less than five",
         "A1B2",
         vet(atCourseTime(typed("43.50", "200"), 40)),
         {"43.50", "200", "Q", 200, 101.5, 45}},
        {"giant over by less than five",
         "A2A3",
         giant(atCourseTime(typed("44", "190"), 40)),
         {"44", "190", "Q", 190, 101, 45}},
        {"division 1 level 3",
         "A31",
         atCourseTime(typed("42", "196"), 40),
         {"42", "196", "Q", 196, 103, 45}},
        {"level 3 needs 196",
         "A32",
         atCourseTime(typed("30", "195.99"), 40),
         {"30", "195.99", "NQ", 195.99, 110, 40}},
        {"170 qualifies below level 3",
         "A2B2",
         atCourseTime(typed("30", "170"), 40),
         {"30", "170", "Q", 170, 110, 40}},
        {"absent", "A1A2", atCourseTime(typed("a", "185", "Q"), 40), {"ABSENT", "0", "", 0, 0, 40}},
        {"excused", "A1A2", atCourseTime(typed("ex ", "185"), 40), {"EXC", "0", "", 0, 0, 40}},
        {"disqualified",
         "A1A2",
         atCourseTime(typed("dq", "185"), 40),
         {"Disquali", "0", "", 0, 0, 40}},
        {"no time", "A1A2", atCourseTime(typed("n", "185", "Q"), 40), {"NT", "0", "NQ", 0, 0, 40}},
        {"blank time changes nothing",
         "A1A2",
         atCourseTime(typed("", "185", "x"), 40),
         {"", "185", "x", 0, 0, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Posting changes the line in place, so each case works on a copy of the const array
        // entry.
        ScoreLine line = c.line;
        PostingOutcome outcome = postScoreLine(line, {Section::Agility, c.dbKey, 40});
        // None of these cases ends over its course time, extended or not, so none asks the
        // question and none is refused.
        EXPECT_FALSE(outcome.needsOverTimeAnswer);
        EXPECT_EQ(outcome.message, "");
        expectPosted(line, c.posted);
    }
}

// Over the course time: nothing changes until the question is answered; "No" deducts.
TEST(ScorePostingTest, AgilityOverTimeAsksAndDeducts)
{
    const PostingClass agility2{Section::Agility, "A1B2", 40};
    ScoreLine line = typed("43.50", "200");
    line.sctAct = 40;
    // The copy is kept to prove that the first call, left without an answer, alters no field at
    // all.
    const ScoreLine before = line;
    PostingOutcome outcome = postScoreLine(line, agility2);
    EXPECT_TRUE(outcome.needsOverTimeAnswer);
    EXPECT_EQ(line, before);

    ScoreLine deducted = line;
    // Answer "No": 43.50 is 3.5 s over 40, so 200 − 3.5 = 196.50 is stored, with time key 100 + 40
    // − 43.5 = 96.5.
    postScoreLine(deducted, agility2, false);
    expectPosted(deducted, {"43.50", "196.50", "Q", 196.5, 96.5, 40});

    // Answer "Yes" on a score already lowered: the typed "196.5" is expected to stay as it is and
    // is not reduced again.
    ScoreLine already = line;
    already.score = "196.5";
    postScoreLine(already, agility2, true);
    expectPosted(already, {"43.50", "196.5", "Q", 196.5, 96.5, 40});

    // The "0" the window puts in while the time is typed asks nothing.
    ScoreLine placeholder = typed("43.50", "0");
    placeholder.sctAct = 40;
    // A score of "0" posts without a question; it still gets the time key 96.5 and becomes NQ.
    EXPECT_FALSE(postScoreLine(placeholder, agility2).needsOverTimeAnswer);
    expectPosted(placeholder, {"43.50", "0", "NQ", 0, 96.5, 40});
}

// A division 1 dog at 46 seconds: the first posting extends its time to 45 and is still over;
// posting again keeps 45. A handicapped handler's adjusted time is never replaced.
TEST(ScorePostingTest, AgilityExtraSecondsOnlyOnce)
{
    const PostingClass division1{Section::Agility, "A2A1", 40};
    ScoreLine line = typed("46", "190");
    line.sctAct = 40;
    // At 46 s the dog is six over 40, more than five, yet sctAct still becomes 45; the key is 100
    // + 45 − 46 = 99.
    postScoreLine(line, division1, true);
    expectPosted(line, {"46", "190", "Q", 190, 99, 45});
    // The time is still over 45, so the question comes back; the next answer leaves sctAct at 45
    // and adds no further five.
    EXPECT_TRUE(postScoreLine(line, division1).needsOverTimeAnswer);
    postScoreLine(line, division1, true);
    EXPECT_EQ(line.sctAct, 45);

    ScoreLine handicapped = typed("52", "190");
    handicapped.vet = true;
    handicapped.handicap = true;
    // The handler's sctAct of 50 stays 50 even though the class says 40, giving key 100 + 50 − 52
    // = 98.
    handicapped.sctAct = 50;
    postScoreLine(handicapped, {Section::Agility, "A1A2", 40}, true);
    expectPosted(handicapped, {"52", "190", "Q", 190, 98, 50});
}

// A refused score: cleared, NQ, no sort value kept from before; place upper-cased; tie cleared.
TEST(ScorePostingTest, RefusalsAndSortFieldsNeverStale)
{
    struct Case {
        Section section;
        std::string dbKey;
        ScoreLine line;
        std::string message;
    };
    ScoreLine agility = typed("30", "201", "Q");
    agility.sctAct = 40;
    const Case cases[] = {
        {Section::Agility, "A1A2", agility, "Input error - Score must be 200 or less - Try again"},
        {Section::Obedience, "UA", typed("", "200.5"),
         "Input error - Score must be 200 or less - Try again"},
        {Section::Rally, "R1A", typed("1.02.00", "101"),
         "Input error - Score must be 100 or less - Try again"},
        {Section::FamObed, "FO", typed("", "101"),
         "Input error - Score must be 100 or less - Try again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbKey);
        ScoreLine line = c.line;
        // Stale sort values are seeded on every case, so the test proves that a refusal clears
        // them rather than that they began at zero.
        line.srtScore = 190;
        line.srtTime = 105;
        line.srtTie = 2;
        // The limits are inclusive: 201 and 200.5 exceed the 200 of agility and obedience, and 101
        // exceeds the 100 of rally and family obedience.
        PostingOutcome outcome = postScoreLine(line, {c.section, c.dbKey, 40});
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(line.score, "");
        EXPECT_EQ(line.nq, "NQ");
        EXPECT_EQ(line.srtScore, 0);
        EXPECT_EQ(line.srtTime, 0);
        EXPECT_EQ(line.srtTie, 0);
    }

    // "++" gives srtTie 2; posting again with a blank tie sets it back to 0.
    ScoreLine judged = typed("30", "190", "", "++");
    judged.sctAct = 40;
    judged.place = "j";
    postScoreLine(judged, {Section::Agility, "A1A2", 40});
    EXPECT_EQ(judged.place, "J");
    EXPECT_EQ(judged.srtTie, 2);
    judged.tie = "";
    postScoreLine(judged, {Section::Agility, "A1A2", 40});
    EXPECT_EQ(judged.srtTie, 0);
}

TEST(ScorePostingTest, RallyTypedForms)
{
    struct Case {
        const char* name;
        ScoreLine line;
        Expected posted;
    };
    // The line already holds a rally time key of 1900, so this case shows that a no-time entry
    // clears the key to 0.
    ScoreLine timedBefore = typed("n", "88");
    timedBefore.srtTime = 1900;
    // Rally key is 2000 − seconds: "1.45.10" reads as 105.1 s, giving 1894.9, and "95" without a
    // period is 95 s, giving 1905. Unlike agility, a typed N forces NQ and a score below 70 is NQ.
    // NT with a score keeps the score and Q.
    const Case cases[] = {
        {"minutes seconds hundredths",
         typed("1.45.10", "95"),
         {"1.45.10", "95", "Q", 95, 1894.9, 0}},
        {"seconds only", typed("56.23", "70"), {"56.23", "70", "Q", 70, 1943.77, 0}},
        {"no period is whole seconds", typed("95", "80"), {"95", "80", "Q", 80, 1905, 0}},
        {"N in Q/NQ", typed("58", "90", "n"), {"58", "90", "NQ", 90, 1942, 0}},
        {"below 70", typed("58", "69.5", "Q"), {"58", "69.5", "NQ", 69.5, 1942, 0}},
        {"no time with score", typed("n", "88"), {"NT", "88", "Q", 88, 0, 0}},
        {"no time after a timed run", timedBefore, {"NT", "88", "Q", 88, 0, 0}},
        {"no time without score", typed("NT", ""), {"NT", "0", "NQ", 0, 0, 0}},
        {"absent", typed("abs", "90", "Q"), {"ABSENT", "0", "", 0, 0, 0}},
        {"disqualified", typed("D", "90"), {"Disquali", "0", "", 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreLine line = c.line;
        // Rally posts with course time 0, and the expected sctAct stays 0.
        EXPECT_EQ(postScoreLine(line, {Section::Rally, "R1A", 0}).message, "");
        expectPosted(line, c.posted);
    }
}

TEST(ScorePostingTest, ObedienceAndFamilyObedience)
{
    struct Case {
        Section section;
        ScoreLine line;
        Expected posted;
    };
    // Obedience qualifies at 170 and family obedience at 70; a typed nq starting with N forces NQ.
    // Status words go into the score field here, and a blank family obedience score stays blank
    // with an empty nq.
    const Case cases[] = {
        {Section::Obedience, typed("", "170"), {"", "170", "Q", 170, 0, 0}},
        {Section::Obedience, typed("", "169.5", "Q"), {"", "169.5", "NQ", 169.5, 0, 0}},
        {Section::Obedience, typed("", "192", "nq"), {"", "192", "NQ", 192, 0, 0}},
        {Section::Obedience, typed("", "192", "N"), {"", "192", "NQ", 192, 0, 0}},
        {Section::Obedience, typed("", "abs", "Q"), {"", "ABSENT", "", 0, 0, 0}},
        {Section::Obedience, typed("", "d"), {"", "DQ", "", 0, 0, 0}},
        {Section::Obedience, typed("", "e"), {"", "EXC", "", 0, 0, 0}},
        {Section::FamObed, typed("", "70"), {"", "70", "Q", 70, 0, 0}},
        {Section::FamObed, typed("", "69"), {"", "69", "NQ", 69, 0, 0}},
        {Section::FamObed, typed("", ""), {"", "", "", 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.score + " " + c.line.nq);
        ScoreLine line = c.line;
        // Neither section is timed, so the course time is 0 and the key only names the class.
        postScoreLine(line, {c.section, c.section == Section::FamObed ? "FO" : "UA", 0});
        expectPosted(line, c.posted);
    }
}

TEST(ScorePostingTest, TypedTextRefusals)
{
    struct Case {
        Section section;
        const char* field;
        const char* text;
        bool refused;
    };
    // A run time may use a period or a colon, or a status abbreviation; "4x", a minus sign and
    // three periods are refused. Agility scores must be numbers, so "abs" is refused there but
    // accepted in obedience, whose score field carries status words. Surrounding spaces and a
    // blank score pass, and "x" passes in the tie field.
    const Case cases[] = {
        {Section::Agility, "runtime", "43.50", false},
        {Section::Agility, "runtime", "43:50", false},
        {Section::Agility, "runtime", "a", false},
        {Section::Agility, "runtime", "nt", false},
        {Section::Agility, "runtime", "4x", true},
        {Section::Agility, "runtime", "-3", true},
        {Section::Agility, "runtime", "1.2.3.4", true},
        {Section::Rally, "runtime", "1.56.23", false},
        {Section::Agility, "score", "195.57", false},
        {Section::Agility, "score", "abs", true},
        {Section::Agility, "score", "-5", true},
        {Section::Agility, "score", "19.5.1", true},
        {Section::Obedience, "score", "abs", false},
        {Section::Obedience, "score", "1g5", true},
        {Section::FamObed, "score", " 95 ", false},
        {Section::Rally, "score", "", false},
        {Section::Obedience, "tie", "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        // An empty result means the text is accepted; any other string is the refusal message.
        EXPECT_EQ(!typedTextRefusal(c.section, c.field, c.text).empty(), c.refused);
    }
    EXPECT_EQ(typedTextRefusal(Section::Agility, "score", "x"),
              "Input error - Score must be a number - Try again");
}

}  // namespace
}  // namespace vardel
