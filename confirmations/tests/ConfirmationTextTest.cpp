/*
 * Tests the confirmation text, its mail message, the two sets of send refusal checks and the
 * emailsent flag. Most tests add entries through the fixture, call currentConfirmation to gather
 * the owner, entry and class summary, then compare confirmationText's paragraphs. Class flags are
 * fields named D, day, T, trial, then a class key; for example, D1T2R3A prints as Rally 3-A under
 * day 1, trial 2. Weight pull uses its own per-day field and lands in trial 1.
 */
#include "ConfirmationText.h"
#include "EmailSending.h"

#include "CaseName.h"
#include "ConfirmationFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vardel {
namespace {

using testing::ConfirmationFixture;

class ConfirmationTextTest : public ConfirmationFixture {
protected:
    // Expects no notes, so every class a test sets must exist in the class table.
    std::vector<std::string> confirmationLines()
    {
        Notes notes;
        const Confirmation confirmation = currentConfirmation(*dmod, sender(), notes);
        EXPECT_TRUE(notes.empty());
        return linesOf(confirmationText(confirmation));
    }
};

// The armband line carries the shoulder height and the division because the entry has both agility
// and obedience classes; the veteran and handicap flags follow after a tab. An empty paragraph
// separates day 1 from day 2. The day 2 weight pull follows Grad Novice in trial 1.
TEST_F(ConfirmationTextTest, WholeTextOfATwoDayEntryInAgilityAndObedience)
{
    addOwner("00001", "pat@example.com");
    addEntry("R1", "00001",
             {{"titles", "CH"},
              {"D1T1A1A", "T"},
              {"D1T1NA", "T"},
              {"D1T2R3A", "T"},
              {"D2T1GN", "T"},
              {"d2wtpull", "T"},
              {"veteran", "T"},
              {"handicap", "T"},
              {"handler", "Jo Kid"},
              {"juniorid", "J77"}});
    const std::vector<std::string> expected = {
        "Entry Confirmation - Prairie Dog Club",
        "Owner:  Pat Smith    12 Oak Rd   Xenia, OH   45385",
        "Email: pat@example.com",
        "Dog Info:   CH Dog R1  (Collie)",
        "QRB # R1   Call Name: Rex",
        "Armband #:  101   \tShoulder Height = 18    Height Division = 2\tVETERAN Handicapped "
        "Handler",
        "Handler: Jo Kid     Jr ID #: J77",
        " ",
        "        Classes Entered:",
        "Sat 03/07/2026",
        "   Trial # 1",
        "      Agility I-A",
        "      Novice A",
        "   Trial # 2",
        "      Rally 3-A",
        "",
        "Sun 03/08/2026",
        "   Trial # 1",
        "      Grad Novice",
        "      Weight Pull",
        " ",
        "Any Errors?  Please CONTACT the Show Secretary as soon as possible.",
        "Sam Lee    1 Elm St  Dayton, OH  45402    555-0100    sam@example.org",
    };
    EXPECT_EQ(confirmationLines(), expected);
}

using Fields = std::vector<std::pair<std::string, std::string>>;

// name feeds CaseName for the test label; armbandLine is the expected sixth paragraph.
struct HeightCase {
    const char* name;
    Fields classes;
    const char* armbandLine;
};

class ConfirmationHeightTest : public ConfirmationTextTest,
                               public ::testing::WithParamInterface<HeightCase> {};

// handicap is set in every case, yet the expected lines show "Handicapped Handler" only in the
// cases that also print a height division.
TEST_P(ConfirmationHeightTest, HeightAndNotesTextFollowTheClassesEntered)
{
    addOwner("00001", "pat@example.com");
    Fields fields = GetParam().classes;
    fields.push_back({"handicap", "T"});
    addEntry("R1", "00001", fields);
    EXPECT_EQ(confirmationLines().at(5), GetParam().armbandLine);
}

// Obedience alone prints only the shoulder height, and rally 3 alone only the division. Rally 1
// alone prints neither, leaving two bare tabs. Empty ht and ht_div print MISSING for each.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfirmationHeightTest,
    ::testing::Values(
        HeightCase{
            "ObedienceOnly", {{"D1T1UA", "T"}}, "Armband #:  101   \tShoulder Height = 18    \t"},
        HeightCase{"AgilityAndObedience",
                   {{"D1T1A1A", "T"}, {"D2T2NA", "T"}},
                   "Armband #:  101   \tShoulder Height = 18    Height Division = 2\tHandicapped "
                   "Handler"},
        HeightCase{"Rally3Only",
                   {{"D1T2R3B", "T"}},
                   "Armband #:  101   \tHeight Division = 2\tHandicapped Handler"},
        HeightCase{"Rally1Only", {{"D1T1R1A", "T"}}, "Armband #:  101   \t\t"},
        HeightCase{"MissingHeights",
                   {{"D1T1UA", "T"}, {"D1T1A2A", "T"}, {"ht", ""}, {"ht_div", ""}},
                   "Armband #:  101   \tShoulder Height MISSING    Height Division "
                   "MISSING\tHandicapped Handler"}),
    testing::CaseName());

// Seven class flags in one trial, counting weight pull, must all appear; the slice takes the seven
// paragraphs after "   Trial # 1".
TEST_F(ConfirmationTextTest, SixClassesOfOneTrialAreAllListed)
{
    addOwner("00001", "pat@example.com");
    addEntry("R1", "00001",
             {{"D1T1A2B", "T"},
              {"D1T1OB", "T"},
              {"D1T1GO", "T"},
              {"D1T1R2B", "T"},
              {"D1T1R3B", "T"},
              {"D1T1FO", "T"},
              {"d1wtpull", "T"}});
    const std::vector<std::string> lines = confirmationLines();
    const auto trial = std::find(lines.begin(), lines.end(), "   Trial # 1");
    ASSERT_NE(trial, lines.end());
    const std::vector<std::string> classes(trial + 1, trial + 8);
    EXPECT_EQ(classes,
              (std::vector<std::string>{"      Agility II-B", "      Open B", "      Grad Open",
                                        "      Rally 2-B", "      Rally 3-B", "      Family Obed",
                                        "      Weight Pull"}));
}

// Only notes flagged printit, on entries with the current record's reg and not deleted, are
// printed, in record order. The R2 note, the unflagged note and the deleted one are left out. With
// setDays(1) no second day block appears.
TEST_F(ConfirmationTextTest, OneDayShowHasNoSecondDayAndPrintsTheDogsMarkedNotes)
{
    setDays(1);
    addOwner("00001", "pat@example.com");
    addEntry("R2", "00001", {{"notes", "Other dog"}, {"printit", "T"}});
    addEntry("R1", "00001", {{"notes", "Bitch in season"}, {"printit", "T"}});
    const uint32_t deleted = addEntry("R1", "00001", {{"notes", "Deleted one"}, {"printit", "T"}});
    addEntry("R1", "00001", {{"notes", "Not to print"}});
    addEntry("R1", "00001", {{"notes", "Crate space"}, {"printit", "T"}, {"D1T1UA", "T"}});
    dmod->TzDbf1.Go(deleted);
    dmod->TzDbf1.DeleteRec();
    // Last makes the final R1 entry current, so its Utility A class is the one listed.
    dmod->TzDbf1.Last();
    const std::vector<std::string> lines = confirmationLines();
    // Compares only the last ten paragraphs: the classes, the notes and the closing lines.
    const std::vector<std::string> tail(lines.end() - 10, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "        Classes Entered:", "Sat 03/07/2026", "   Trial # 1",
                        "      Utility A", " ", "*** Bitch in season ***", "*** Crate space ***",
                        " ", "Any Errors?  Please CONTACT the Show Secretary as soon as possible.",
                        "Sam Lee    1 Elm St  Dayton, OH  45402    555-0100    sam@example.org"}));
}

// The leading spaces on the owner's address are dropped from the recipients. The subject gains a
// "QRB " prefix. Body lines end in CR LF, and the stored comment line appears as its own line.
TEST_F(ConfirmationTextTest, MailCarriesTheTextLinesToTheOwner)
{
    ProgramSettings(root).setCommentLine("Questions? Call us & ask");
    addOwner("00001", "  pat@example.com");
    addEntry("R1", "00001", {{"D1T1UA", "T"}});
    Notes notes;
    const Confirmation confirmation = currentConfirmation(*dmod, sender(), notes);
    const MailMessage mail = confirmationMail(confirmation.sender, confirmation.owner.email,
                                              confirmationText(confirmation));
    EXPECT_EQ(mail.subject, "QRB Entry Confirmation - Prairie Dog Club");
    EXPECT_EQ(mail.recipients, std::vector<std::string>{"pat@example.com"});
    EXPECT_EQ(mail.senderName, "Sam Lee");
    EXPECT_EQ(mail.senderAddress, "sam@example.org");
    EXPECT_TRUE(
        mail.body.starts_with("Entry Confirmation - Prairie Dog Club\r\nOwner:  Pat Smith"));
    // Lines are right-trimmed: the empty notes column leaves no blanks before CR LF.
    EXPECT_NE(mail.body.find("Shoulder Height = 18\r\n"), std::string::npos);
    EXPECT_NE(mail.body.find("\r\nQuestions? Call us & ask\r\n"), std::string::npos);
    EXPECT_TRUE(mail.body.ends_with("sam@example.org\r\n"));
}

// After UA is deleted from the class table and packed, the lookup fails. The class prints as
// UNKNOWN and exactly one note names the key.
TEST_F(ConfirmationTextTest, AClassMissingFromTheClassTableIsNoted)
{
    addOwner("00001", "pat@example.com");
    addEntry("R1", "00001", {{"D1T1UA", "T"}});
    TTzDbf& classes = dmod->ShowClasses;
    classes.SetOrderToTag("DBKEY");
    ASSERT_TRUE(classes.Find("UA"));
    classes.DeleteRec();
    classes.Pack();
    Notes notes;
    const Confirmation confirmation = currentConfirmation(*dmod, sender(), notes);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].text, "Unknown Class for DBKey [UA] - Using UNKNOWN");
    EXPECT_EQ(confirmation.summary.trial(1, 1).classes, std::vector<std::string>{"UNKNOWN"});
}

struct RefusalCase {
    const char* name;
    const char* secretaryEmail;
    bool ownerFound;
    const char* ownerEmail;
    // The refusal text expected, or empty when currentConfirmation may send.
    const char* message;  // empty: the message may be sent
};

class SendRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// The checks run in a fixed order: an "Unknown" secretary email refuses even when the owner is
// fine, then a missing owner, then an empty owner email. Every refusal is an information box.
TEST_P(SendRefusalTest, SendChecksInOrder)
{
    SenderInfo sender{"Club", "Sam", "", "", "", "", "", GetParam().secretaryEmail, "Unknown"};
    OwnerContact owner{GetParam().ownerFound, "", "", "", "", GetParam().ownerEmail};
    const std::optional<Message> refusal = confirmationSendRefusal(sender, owner);
    if (std::string(GetParam().message).empty()) {
        EXPECT_FALSE(refusal);
        return;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, GetParam().message);
    EXPECT_TRUE(refusal->informationBox);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SendRefusalTest,
    ::testing::Values(
        RefusalCase{
            "SecretaryEmailUnknown", "Unknown", true, "a@b.c",
            "You need to fill-in your information under Task\\Defaults before you can send"},
        RefusalCase{"OwnerMissing", "s@b.c", false, "", "Owner ID not found"},
        RefusalCase{"OwnerWithoutEmail", "s@b.c", true, "",
                    "There is NO Owner Email Address for this record - aborting"},
        RefusalCase{"AllSet", "s@b.c", true, "a@b.c", ""}),
    testing::CaseName());

// The entry panel checks the owner address first, treating whitespace-only as none, before a club
// or secretary name of "Unknown". It returns an empty optional only when all three are known.
TEST(EntryPanelSendRefusalTest, OwnerEmailFirstThenClubAndSecretary)
{
    SenderInfo known{"Club", "Sam", "", "", "", "", "", "s@b.c", "Unknown"};
    SenderInfo noClub = known;
    noClub.clubName = "Unknown";
    SenderInfo noSecretary = known;
    noSecretary.name = "Unknown";
    EXPECT_EQ(entryPanelSendRefusal("  ", noClub)->text,
              "There is NO Owner Email Address for this record - aborting");
    EXPECT_EQ(entryPanelSendRefusal("a@b.c", noClub)->text,
              "Enter Club Info and Secretary Info under Options first");
    EXPECT_EQ(entryPanelSendRefusal("a@b.c", noSecretary)->text,
              "Enter Club Info and Secretary Info under Options first");
    EXPECT_FALSE(entryPanelSendRefusal("a@b.c", known));
}

class RecordEmailSentTest : public ConfirmationFixture {};

// On a browsed record, recordEmailSent(true) writes the flag straight to the file: Peek reads the
// stored value, and the position does not change. During an edit, recordEmailSent(false) only
// changes the edit buffer and leaves the state Edit. The caller's Post then saves both changes.
TEST_F(RecordEmailSentTest, ShownEntryIsWrittenToTheFileAndAnEditedOneToItsRecord)
{
    addOwner("00001", "pat@example.com");
    const uint32_t first = addEntry("R1", "00001");
    addEntry("R2", "00001");
    TTzDbf& entries = dmod->TzDbf1;
    entries.Go(first);
    recordEmailSent(entries, true);
    EXPECT_EQ(entries.RecNo(), first);
    EXPECT_TRUE(entries.GetFieldBool("emailsent"));
    EXPECT_EQ(entries.Peek(findField(entries.Fields(), "emailsent") + 1, first), "T");

    entries.Edit();
    entries.PutFieldText("callname", "Max");
    recordEmailSent(entries, false);
    EXPECT_EQ(entries.State(), DataSetState::Edit);
    entries.Post();
    entries.Go(first);
    EXPECT_FALSE(entries.GetFieldBool("emailsent"));
    EXPECT_EQ(entries.GetFieldString("callname"), "Max");
}

}  // namespace
}  // namespace vardel
