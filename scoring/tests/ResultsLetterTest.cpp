/*
 * Tests resultsLetter, which builds a rich-text letter of one dog's results for show 38, and
 * resultsLetterMail, which turns letter lines into a mail message for the owner or else a refusal.
 * The fixture sets the club and secretary settings and adds a show-dates row, one entry for reg
 * R01 in division 2, and results rows. letterLines renders the letter as plain text and splits it
 * into lines, so tests can compare exact text while the RichText stays available for format
 * checks. The mail test also checks that the owners table keeps its order and record.
 */
#include "ResultsLetter.h"
#include "CourseTimes.h"
#include "ProgramSettings.h"
#include "ScoringFixture.h"

#include <sstream>
#include <vector>

namespace vardel {
namespace {

using testing::ScoringFixture;

// Show 38 from Friday 03/07/2025, with one dog: Ann Smith's Rover, division 2.
class ResultsLetterTest : public ScoringFixture {
protected:
    void SetUp() override
    {
        // Run first so that dmod and the tables exist before the settings and rows are set up.
        ScoringFixture::SetUp();
        // These four settings show up in the heading line "Trial Results - Valley Dog Club" and in
        // the closing contact line of the letter.
        settings.clubName = "Valley Dog Club";
        settings.secretaryName = "Sue Jones";
        settings.secretaryPhone = "555-123-4567";
        settings.secretaryEmail = "sue@example.org";
    }
    void addShow(int days)
    {
        // With two days the letter lists 03/07 and 03/08 and shows a separate block for each day.
        // Trial flags are set only for day 1 trial 1 and day 2 trial 2.
        appendRow(dmod->ShowDates, {{"show_num", "38"},
                                    {"num_days", std::to_string(days)},
                                    {"show_date", "03/07/2025"},
                                    {"d1t1ag", "T"},
                                    {"d1t1ob", "T"},
                                    {"d2t2ro", "T"},
                                    {"d2t2fo", "T"}});
    }
    void addDog(Row classes)
    {
        // The owner and dog fields are placed ahead of the caller's class fields; the entry always
        // goes in as R01, division "2".
        classes.insert(classes.begin(), {{"first", "Ann"},
                                         {"last", "Smith"},
                                         {"titles", "CH"},
                                         {"dog", "Rover"},
                                         {"callname", "Rov"},
                                         {"owner_id", "00007"}});
        addEntry("R01", "2", classes);
    }
    void addResult(const std::string& dayTrial, const std::string& dbKey, Row fields)
    {
        // Reopens the show 38 results table on each call, so the first call also makes the table
        // exist.
        dmod->openResults(38);
        // dayTrial holds two characters: the first is the day and the second the trial, so "22"
        // means day 2 trial 2.
        fields.insert(fields.begin(), {{"day", dayTrial.substr(0, 1)},
                                       {"trial", dayTrial.substr(1, 1)},
                                       {"db_key", dbKey},
                                       {"reg", "R01"}});
        appendRow(dmod->Results, fields);
    }
    std::vector<std::string> letterLines(Notes& notes)
    {
        // Kept in a member so that tests can check paragraph formats after reading the text.
        letter = resultsLetter(*dmod, settings, notes);
        std::vector<std::string> lines;
        std::istringstream text(letter.plainText());
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    LetterSettings settings;
    RichText letter;
};

// Agility first, then obedience, in one block per trial; an absent run shows its word without a
// Q/NQ mark, a class without a row "Not Scored"; the two days apart by a " " line.
TEST_F(ResultsLetterTest, ListsEachTrialsClassesWithTheirResults)
{
    addShow(2);
    addDog({{"d1t1a1a", "T"},
            {"d1t1a1b", "T"},
            {"d1t1a2b", "T"},
            {"d1t1ob", "T"},
            {"d2t2r1a", "T"},
            {"d2t2fo", "T"},
            {"handler", "Tim Smith"},
            {"juniorid", "J55"}});
    // Course times for day 1: the letter shows 64 as SCT for Agility I-A and I-B, and 58 for
    // Agility II-B.
    dmod->openCourseTimes(38);
    positionOnCourseTimeDay(*dmod, 38, '1');
    dmod->SCT.Edit();
    dmod->SCT.PutFieldText("t1a12", "64");
    dmod->SCT.PutFieldText("t1a22", "58");
    dmod->SCT.Post();
    // An ABSENT run shows its word and score but no "(Q)" or "(NQ)" mark.
    addResult("11", "A1A2", {{"runtime", "ABSENT"}, {"score", "0"}, {"nq", "NQ"}});
    addResult("11", "A1B2", {{"runtime", "41.20"}, {"score", "195"}, {"nq", "Q"}, {"place", "1"}});
    addResult("11", "OB", {{"score", "185"}, {"nq", "Q"}});
    addResult("22", "R1A", {{"runtime", "1.45.30"}, {"score", "95"}, {"nq", "Q"}, {"place", "2"}});
    addResult("22", "FO", {{"score", "ABSENT"}, {"nq", "NQ"}});
    // This result is for division 1 while the entry is in division 2, so Agility II-B still reads
    // "Not Scored".
    addResult("11", "A2B1", {{"runtime", "30.00"}, {"score", "200"}, {"nq", "Q"}});  // division 1

    Notes notes;
    EXPECT_EQ(letterLines(notes),
              (std::vector<std::string>{
                  "Trial Results - Valley Dog Club",
                  "March 07, 2025  &  March 08, 2025",
                  " ",
                  "Dear Ann Smith,",
                  " ",
                  "The following info is being sent to QRB for your dog: ",
                  "\tCH Rover",
                  "\t\t  QRB # R01    Armband #:  101     CallName: Rov",
                  "\t\tHandler: Tim Smith     Jr ID #: J55",
                  " ",
                  "Fri 03/07/2025",
                  "   Trial # 1",
                  " \tAgility I-A  (SCT: 64)   Runtime: ABSENT  0  ",
                  " \tAgility I-B  (SCT: 64)   Runtime: 41.20  195 (Q)  Placed: 1",
                  " \tAgility II-B  (SCT: 58)   Runtime:   Not Scored  ",
                  " \tOpen B  185 (Q)  ",
                  " ",
                  "Sat 03/08/2025",
                  "   Trial # 2",
                  " \tRally 1-A  Runtime: 1.45.30  95 (Q)  Placed: 2",
                  " \tFamily Obed  ABSENT  ",
                  " ",
                  "Any Errors?  Please CONTACT the Show Secretary as soon as possible.",
                  "Sue Jones    555-123-4567    sue@example.org",
              }));
    EXPECT_TRUE(notes.empty());
    const std::vector<Paragraph>& paragraphs = letter.paragraphs();
    // Paragraphs 1 and 2 are the date line and the blank line after it; their first runs carry
    // different CharFormat values.
    EXPECT_EQ(paragraphs[1].runs.front().format, (CharFormat{true, false, 10}));
    EXPECT_EQ(paragraphs[2].runs.front().format, (CharFormat{false, false, 8}));
    EXPECT_EQ(paragraphs[6].tabStops, (std::vector<int>{25, 50}));
}

// A one-day show names its weekday; a trial lists five classes at most; without a results file
// every class is "Not Scored" and no results table is made.
TEST_F(ResultsLetterTest, SixthClassIsLeftOutAndNoResultsFileMeansNotScored)
{
    // With a single day, the date line names the weekday instead of giving a range of dates.
    addShow(1);
    addDog({{"d1t1a1a", "T"},
            {"d1t1a1b", "T"},
            {"d1t1a2a", "T"},
            {"d1t1a2b", "T"},
            {"d1t1a3", "T"},
            {"d1t1ob", "T"}});

    Notes notes;
    const std::vector<std::string> lines = letterLines(notes);

    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[1], "Friday  -  March 07, 2025");
    EXPECT_EQ(lines[8], " ");  // no handler line
    EXPECT_EQ(lines[9], "Fri 03/07/2025");
    const std::vector<std::string> classes(lines.begin() + 11, lines.begin() + 16);
    EXPECT_EQ(classes.back(), " \tAgility III  (SCT: 0)   Runtime:   Not Scored  ");
    for (const std::string& line : classes)
        EXPECT_NE(line.find("Not Scored"), std::string::npos) << line;
    EXPECT_EQ(lines[16], " ");
    // No results table exists, so every class is Not Scored and nothing is written to disk.
    EXPECT_FALSE(std::filesystem::exists(root / "catdata" / "cat00038" / "results.dbf"));
}

struct MailCase {
    const char* name;
    const char* secretaryEmail;
    const char* ownerId;  // of the entry; the owners table holds 00007 and 00009
    // When this is empty, a message is expected, and no message is expected otherwise.
    const char* refusal;  // empty: the message is handed over
};

TEST_F(ResultsLetterTest, MailGoesToTheOwnerOrSaysWhyNot)
{
    addShow(1);
    // The trailing spaces in the address are trimmed away in the recipients list.
    appendRow(dmod->Owners,
              {{"owner_id", "00007"}, {"first", "Ann"}, {"email", "ann@example.org  "}});
    appendRow(dmod->Owners, {{"owner_id", "00009"}, {"first", "Bob"}});
    // Order and position are set before any case runs; each case then checks that the mail lookup
    // restores both.
    dmod->Owners.SetOrderToTag("NAME");
    dmod->Owners.Go(2);
    const MailCase cases[] = {
        {"Sent", "sue@example.org", "00007", ""},
        {"NoSecretaryEmail", "Unknown", "00007", kNoSecretaryEmailMessage},
        {"OwnerMissing", "sue@example.org", "00008", kOwnerNotFoundMessage},
        {"BlankOwnerId", "sue@example.org", "", kOwnerNotFoundMessage},
        {"OwnerWithoutEmail", "sue@example.org", "00009", kNoOwnerEmailMessage},
    };
    for (const MailCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the entries table so that each case has only its own single entry.
        dmod->TzDbf1.Zap();
        addDog({{"owner_id", c.ownerId}});
        settings.secretaryEmail = c.secretaryEmail;

        const LetterMail mail = resultsLetterMail(*dmod, settings, {"Line one  ", "\tTwo"});

        EXPECT_EQ(mail.refusal, c.refusal);
        EXPECT_EQ(mail.message.has_value(), std::string(c.refusal).empty());
        EXPECT_EQ(dmod->Owners.CurrentTag(), "NAME");
        EXPECT_EQ(dmod->Owners.RecNo(), 2u);
    }
    dmod->TzDbf1.Zap();
    // With no override, owner_id stays at the 00007 that addDog puts first, so the mail goes to
    // Ann.
    addDog({});
    settings.secretaryEmail = "sue@example.org";
    const LetterMail sent = resultsLetterMail(*dmod, settings, {"Line one  ", "\tTwo"});
    ASSERT_TRUE(sent.message.has_value());
    EXPECT_EQ(sent.message->subject, "QRB Trial Results - Valley Dog Club");
    EXPECT_EQ(sent.message->body, "Line one\r\n\tTwo\r\n");
    EXPECT_EQ(sent.message->senderName, "Sue Jones");
    EXPECT_EQ(sent.message->senderAddress, "sue@example.org");
    EXPECT_EQ(sent.message->recipients, std::vector<std::string>{"ann@example.org"});
    EXPECT_TRUE(sent.message->showDialog);
}

}  // namespace
}  // namespace vardel
