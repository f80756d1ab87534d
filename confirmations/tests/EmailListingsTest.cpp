/*
 * Tests the e-mail listings: comma-joined address groups, the show's owner address listing, the
 * sent and not-sent listings, and the mailing-list address listings. Each fixture test adds owners
 * and entries, deletes one record, sets a tag, then compares the paragraphs each builder returns.
 */
#include "EmailListings.h"

#include "ConfirmationFixture.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

using testing::ConfirmationFixture;

// 45 addresses split into groups of 20, 20 and 5. Each group is one line ending in a comma, with "
// " lines between groups. An empty input gives no lines at all.
TEST(CommaGroupsTest, FortyFiveAddressesMakeLinesOfTwentyTwentyAndFive)
{
    std::vector<std::string> addresses;
    for (int i = 1; i <= 45; ++i)
        addresses.push_back("o" + std::to_string(i) + "@x.org");
    const std::vector<std::string> lines = commaGroups(addresses);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], " ");
    EXPECT_EQ(lines[3], " ");
    for (auto [line, count, first] : {std::tuple{0, 20, 1}, {2, 20, 21}, {4, 5, 41}}) {
        const std::string& text = lines[static_cast<std::size_t>(line)];
        EXPECT_EQ(std::count(text.begin(), text.end(), ','), count) << text;
        EXPECT_TRUE(text.starts_with("o" + std::to_string(first) + "@x.org,")) << text;
        EXPECT_TRUE(text.ends_with(",")) << text;
    }
    EXPECT_TRUE(commaGroups({}).empty());
}

class EmailListingsTest : public ConfirmationFixture {};

// Owner 00001 appears once though it has two entries. The owner without an email is listed by name
// with no tab. The deleted entry is absent. The entry whose owner id is missing is counted in the
// closing sentence. Names are padded to a common width, so the shortest gets two trailing spaces.
TEST_F(EmailListingsTest, OwnersAreListedOnceAndMissingOnesAreNamed)
{
    addOwner("00001", "ann@example.com", "Adams");
    addOwner("00002", "", "Brown");
    addOwner("00003", "cy@example.com", "Cole");
    addEntry("R1", "00001", {}, "Adams");
    addEntry("R2", "00001", {}, "Adams");
    addEntry("R3", "00002", {}, "Brown");
    addEntry("R4", "00009", {}, "Ghost");
    addEntry("R5", "00003", {}, "Cole");
    const uint32_t deleted = addEntry("R6", "00003", {}, "Zed");
    dmod->TzDbf1.Go(deleted);
    dmod->TzDbf1.DeleteRec();
    dmod->TzDbf1.SetOrderToTag("NAME");

    EXPECT_EQ(linesOf(showEmailNames(*dmod)),
              (std::vector<std::string>{
                  "Email Addresses in Current Show", " ", "Full Name\tEmail Address", " ",
                  "Pat Adams \tann@example.com", "Pat Brown ", "Pat Cole  \tcy@example.com", " ",
                  "1 entry was left out: owner not found in the Owners database"}));

    // showEmailString must leave the entries table on the tag it found. Its first address group
    // skips the owner without an email.
    dmod->TzDbf1.SetOrderToTag("REGNUM");
    const std::vector<std::string> commas = linesOf(showEmailString(*dmod));
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "REGNUM");
    ASSERT_GE(commas.size(), 5u);
    EXPECT_EQ(commas[0], "Email Addresses in Show Database");
    EXPECT_EQ(commas[4], "ann@example.com,cy@example.com,");
}

// Totals count every record, including the hidden deleted one. So "sent" totals 2 (R1 and the
// deleted R4) but lists only R1. A blank emailsent counts as not sent, joining R2 in the other
// listing. Rows follow the ARMBAND order with the name padded to 30 and the armband padded to 8.
TEST_F(EmailListingsTest, SentAndNotSentTotalsCountEveryRecordTheRowsFollowTheView)
{
    addOwner("00001", "ann@example.com");
    addEntry("R1", "00001", {{"emailsent", "T"}, {"arm", "101"}});
    addEntry("R2", "00001", {{"emailsent", "F"}, {"arm", "102"}});
    addEntry("R3", "00001", {{"arm", "103"}});
    const uint32_t deleted = addEntry("R4", "00001", {{"emailsent", "T"}, {"arm", "104"}});
    TTzDbf& entries = dmod->TzDbf1;
    entries.Go(deleted);
    entries.DeleteRec();
    entries.SetHideDeletedRecs(true);
    entries.SetOrderToTag("ARMBAND");

    const std::vector<std::string> sent = linesOf(emailSentListing(entries, true));
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "Confirmations Sent Via Email Listing      ***  Total = 2  ***", " ", " ",
                        "Full Name\tArmband #\tDog's Name", " ",
                        "Pat Smith                     \t101     \tDog R1"}));
    const std::vector<std::string> notSent = linesOf(emailSentListing(entries, false));
    EXPECT_EQ(notSent.front(), "Confirmations NOT Sent Via Email Listing      ***  Total = 2  ***");
    EXPECT_EQ(std::vector<std::string>(notSent.begin() + 5, notSent.end()),
              (std::vector<std::string>{"Pat Smith                     \t102     \tDog R2",
                                        "Pat Smith                     \t103     \tDog R3"}));
}

// Both mailing-list builders leave the Mail tag as they found it. The address line holds exactly
// two addresses, while the name listing holds the two rows sharing a name and nothing else.
TEST_F(EmailListingsTest, MailingListGivesItsOwnAddressesWithoutStoredOrDeletedRows)
{
    dmod->openMail();
    TTzDbf& mail = dmod->Mail;
    appendRow(mail, {{"first", "Ann"}, {"last", "Adams"}, {"email", "ann@x.org"}});
    appendRow(mail, {{"first", "Ann"}, {"last", "Adams"}, {"email", "ann2@x.org"}});
    appendRow(mail, {{"first", "Bo"}, {"last", "Bell"}, {"email", "bo@x.org"}, {"stored", "T"}});
    appendRow(mail, {{"first", "Cy"}, {"last", "Cole"}, {"email", ""}});
    const uint32_t deleted =
        appendRow(mail, {{"first", "Di"}, {"last", "Dunn"}, {"email", "di@x.org"}});
    mail.Go(deleted);
    mail.DeleteRec();
    mail.SetOrderToTag("EMAILSRT");

    const std::vector<std::string> commas = linesOf(mailingEmailString(mail));
    EXPECT_EQ(mail.CurrentTag(), "EMAILSRT");
    ASSERT_EQ(commas.size(), 3u);
    EXPECT_TRUE(commas[0].starts_with("Addresses are separated by a comma"));
    EXPECT_EQ(commas[2], "ann@x.org,bo@x.org,");

    mail.SetOrderToTag("NAME");
    const std::vector<std::string> names = linesOf(mailingEmailNames(mail));
    EXPECT_EQ(names[0], "Email Addresses in Database");
    EXPECT_EQ(std::vector<std::string>(names.begin() + 4, names.end()),
              (std::vector<std::string>{"Ann Adams \tann@x.org", "Ann Adams \tann2@x.org"}));
}

}  // namespace
}  // namespace vardel
