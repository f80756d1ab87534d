/*
 * Tests the lookups on the dog master, the open show's entries, owners, course times and the
 * running order. Besides the returned values, most tests check that a lookup leaves the table it
 * searches on the index tag, and where shown the record, it was on before. Lookups that need a
 * show return a fallback when none is open.
 */
#include "EntryLookups.h"
#include "DataModuleFixture.h"

namespace vardel {
namespace {

using testing::DataModuleFixture;

class EntryLookupsTest : public DataModuleFixture {
protected:
    // Leaves Dogs on DOGNAME so the tests can see that a lookup by registration restores that
    // order.
    void addDogs()
    {
        appendRow(dmod->Dogs, {{"reg", "QRB100"}, {"dog", "Rex"}, {"callname", "Rexy"}});
        appendRow(dmod->Dogs, {{"reg", "QRB200"}, {"dog", "Fido"}});
        dmod->Dogs.SetOrderToTag("DOGNAME");
    }
};

TEST_F(EntryLookupsTest, CallNameByRegKeepsTheDogMasterOrder)
{
    addDogs();
    // Trailing blanks in the registration are ignored. A known dog without a call name gives "",
    // while an unknown registration gives a single blank.
    EXPECT_EQ(callNameByReg(*dmod, "QRB100   "), "Rexy");
    EXPECT_EQ(callNameByReg(*dmod, "QRB200"), "");
    EXPECT_EQ(callNameByReg(*dmod, "QRB999"), " ");
    EXPECT_EQ(dmod->Dogs.CurrentTag(), "DOGNAME");
}

TEST_F(EntryLookupsTest, DogNameByRegFallsBackToTheLastEntryOfTheShow)
{
    addDogs();
    EXPECT_EQ(dogNameByReg(*dmod, "QRB200"), "Fido");
    // With no show open, the fallback is the registration number itself.
    EXPECT_EQ(dogNameByReg(*dmod, "QRB300"), "QRB300");  // no show open

    openShow();
    appendRow(dmod->TzDbf1, {{"reg", "QRB300"}, {"dog", "Early Name"}});
    appendRow(dmod->TzDbf1, {{"reg", "QRB301"}, {"dog", "Other Dog"}});
    appendRow(dmod->TzDbf1, {{"reg", "QRB300"}, {"dog", "Later Name"}});
    // The record is moved to 2 so the test can check the lookup returns to it; the later of two
    // entries for QRB300 supplies the name.
    dmod->TzDbf1.Go(2);
    EXPECT_EQ(dogNameByReg(*dmod, "QRB300 "), "Later Name");
    EXPECT_EQ(dogNameByReg(*dmod, "QRB999"), "QRB999");
    EXPECT_EQ(dmod->TzDbf1.RecNo(), 2u);
    EXPECT_EQ(dmod->Dogs.CurrentTag(), "DOGNAME");
}

TEST_F(EntryLookupsTest, OwnerNameByRegRestoresEntryOrderAndRecord)
{
    EXPECT_EQ(ownerNameByReg(*dmod, "QRB300"), "");  // no show open
    openShow();
    appendRow(dmod->TzDbf1, {{"reg", "QRB301"}, {"last", "Adams"}, {"first", "Bo"}});
    appendRow(dmod->TzDbf1, {{"reg", "QRB300"}, {"last", "Smith  "}, {"first", "Jo"}});
    appendRow(dmod->TzDbf1, {{"reg", "QRB302"}, {"last", "Young"}, {"first", "Al"}});
    dmod->TzDbf1.SetOrderToTag("NAME");
    dmod->TzDbf1.Go(3);

    // The name is built as "Last, First", with trailing blanks of the last name trimmed.
    EXPECT_EQ(ownerNameByReg(*dmod, "QRB300"), "Smith, Jo");
    EXPECT_EQ(ownerNameByReg(*dmod, "QRB999"), "");
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "NAME");
    EXPECT_EQ(dmod->TzDbf1.RecNo(), 3u);
    dmod->TzDbf1.Skip(-1);
    EXPECT_EQ(dmod->TzDbf1.RecNo(), 2u);  // the NAME order: Adams, Smith, Young
}

TEST_F(EntryLookupsTest, OwnerEmailById)
{
    appendRow(dmod->Owners, {{"owner_id", "00007"}, {"email", "jo@example.org"}});
    appendRow(dmod->Owners, {{"owner_id", "00012"}});
    EXPECT_EQ(ownerEmail(*dmod, "00007"), "jo@example.org");
    EXPECT_EQ(ownerEmail(*dmod, "00012"), "");
    EXPECT_EQ(ownerEmail(*dmod, "00008"), "");
    // Ends on OWNERID, the tag the lookup by id uses.
    EXPECT_EQ(dmod->Owners.CurrentTag(), "OWNERID");
}

TEST_F(EntryLookupsTest, NextOwnerIdCountsDeletedOwners)
{
    // An empty owner table starts at "00001".
    EXPECT_EQ(nextOwnerId(*dmod), "00001");
    appendRow(dmod->Owners, {{"owner_id", "00007"}});
    appendRow(dmod->Owners, {{"owner_id", "00012"}});
    dmod->Owners.DeleteRec();
    appendRow(dmod->Owners, {{"owner_id", " 0009"}});
    appendRow(dmod->Owners, {{"owner_id", "abc"}});
    // One above the highest numeric id, five digits with zeros. The deleted "00012" still counts,
    // while " 0009" and "abc" do not raise the result.
    EXPECT_EQ(nextOwnerId(*dmod), "00013");
}

TEST_F(EntryLookupsTest, NextOwnerIdGoesOnPast32767)
{
    appendRow(dmod->Owners, {{"owner_id", "32767"}});
    // Ids go on past 32767; the count is not held to 16 bits.
    EXPECT_EQ(nextOwnerId(*dmod), "32768");
    appendRow(dmod->Owners, {{"owner_id", "32768"}});
    appendRow(dmod->Owners, {{"owner_id", "40000"}});
    EXPECT_EQ(nextOwnerId(*dmod), "40001");
}

TEST_F(EntryLookupsTest, NextOwnerIdGoesPastIdsAboutToBeAdded)
{
    appendRow(dmod->Owners, {{"owner_id", "00007"}});
    // Ids about to be added take part in the maximum: 20 + 1 gives "00021". A listed 3 below the
    // table's 7 gives "00008".
    EXPECT_EQ(nextOwnerId(*dmod, {"00003", "00020", "00011"}), "00021");
    EXPECT_EQ(nextOwnerId(*dmod, {"00003"}), "00008");
}

TEST_F(EntryLookupsTest, CourseYardsByDayTrialAndLevel)
{
    openShow();
    dmod->openCourseTimes(38);
    appendRow(dmod->SCT,
              {{"day", "1"}, {"t1a1yds", "120"}, {"t1a2yds", "125"}, {"t2a3yds", "150 "}});
    // The table is closed here, so courseYards must open the course times itself.
    dmod->SCT.Close();
    struct Case {
        const char* day;
        const char* trial;
        const char* dbKey;
        const char* yards;
    };
    // The trial and the key's level digit choose the "t<trial>a<level>yds" field; the division
    // part of the key is ignored and trailing blanks are trimmed. A field not filled in, or a day
    // without a row, gives "".
    for (const Case& c : {Case{"1", "1", "A1A2", "120"},
                          {"1", "1", "A2B1", "125"},
                          {"1", "2", "A33 ", "150"},
                          {"1", "2", "A1A1", ""},
                          {"2", "1", "A1A1", ""}}) {
        SCOPED_TRACE(std::string(c.day) + c.trial + c.dbKey);
        EXPECT_EQ(courseYards(*dmod, c.day, c.trial, c.dbKey), c.yards);
    }
}

TEST_F(EntryLookupsTest, CourseYardsFollowTheShowOpenedAfterAnother)
{
    openShow();
    for (int show : {39, 38}) {
        dmod->openCourseTimes(show);
        appendRow(dmod->SCT, {{"day", "1"}, {"t1a1yds", show == 38 ? "120" : "200"}});
    }
    ASSERT_EQ(courseYards(*dmod, "1", "1", "A1A1"), "120");
    // Close Show and Open of show 39: the course time table is still on show 38's file.
    dmod->currentShowNumber = 39;
    // The yards follow currentShowNumber, not the file SCT was last left on.
    EXPECT_EQ(courseYards(*dmod, "1", "1", "A1A1"), "200");
    EXPECT_NE(dmod->SCT.DbfFileName().find("cat00039"), std::string::npos);
}

TEST_F(EntryLookupsTest, HighestRingOfTheRunningOrder)
{
    openShow();
    // An empty running order gives 0; otherwise the largest ring value wins, whatever the row
    // order.
    EXPECT_EQ(highestRing(*dmod), 0);
    for (const char* ring : {"0", "2", "1"})
        appendRow(dmod->RunOrder, {{"ring", ring}});
    EXPECT_EQ(highestRing(*dmod), 2);
}

}  // namespace
}  // namespace vardel
