/*
 * Tests the mailing list: view filters that combine a category with the stored-record views, the
 * last-show text, the find prompt per order, and the merge of one show's entries into the mailing
 * table. The merge fixture opens the mail tables and adds two owners, 00041 and 00012. It also
 * records every text the default crunch callback is handed. Counters and printed listings are
 * checked on the mailing table itself.
 */
#include "MailingList.h"

#include "DataModuleFixture.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(MailViewTest, FiltersCombineWithTheStoredViews)
{
    // Each case replays its actions on a fresh MailView, then checks the filter returned by the
    // last action together with both flags.
    enum Step { Category, StoredOnlyOn, StoredOnlyOff, HideOn, HideOff };
    struct Action {
        Step step;
        const char* category = "";
    };
    struct Case {
        const char* name;
        std::vector<Action> actions;
        const char* filter;
        bool storedOnly;
        bool hideStored;
    };
    // A category is wrapped in parentheses once a stored condition is joined to it with .and.
    // Stored-only and hide-stored switch each other off. Choosing a category returns that category
    // alone, even while stored-only stays set.
    const Case cases[] = {
        {"ObedienceSurvivesStoredOnlyOnAndOff",
         {{Category, "OBED=.T."}, {StoredOnlyOn}, {StoredOnlyOff}},
         "OBED=.T.",
         false,
         false},
        {"NoCategoryLeavesNoFilter", {{StoredOnlyOn}, {StoredOnlyOff}}, "", false, false},
        {"StoredOnlyWithoutCategory", {{StoredOnlyOn}}, "Stored=.T.", true, false},
        {"StoredOnlyWithObedRally",
         {{Category, "OBED=.T. .or. RALLY=.T."}, {StoredOnlyOn}},
         "(OBED=.T. .or. RALLY=.T.) .and. Stored=.T.",
         true,
         false},
        {"HideStoredWithObedRally",
         {{Category, "OBED=.T. .or. RALLY=.T."}, {HideOn}},
         "(OBED=.T. .or. RALLY=.T.) .and. Stored=.F.",
         false,
         true},
        {"HideStoredEndsStoredOnly", {{StoredOnlyOn}, {HideOn}}, "Stored=.F.", false, true},
        {"HideStoredOffKeepsCategory",
         {{Category, "AGILITY=.T."}, {HideOn}, {HideOff}},
         "AGILITY=.T.",
         false,
         false},
        {"NewCategoryReplacesTheViewFilter",
         {{StoredOnlyOn}, {Category, "RALLY=.T."}},
         "RALLY=.T.",
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailView view;
        std::string filter;
        for (const Action& action : c.actions) {
            switch (action.step) {
            case Category: filter = view.chooseCategory(action.category); break;
            case StoredOnlyOn: filter = view.setStoredOnly(true); break;
            case StoredOnlyOff: filter = view.setStoredOnly(false); break;
            case HideOn: filter = view.setHideStored(true); break;
            case HideOff: filter = view.setHideStored(false); break;
            }
        }
        EXPECT_EQ(filter, c.filter);
        EXPECT_EQ(view.storedOnly(), c.storedOnly);
        EXPECT_EQ(view.hideStored(), c.hideStored);
    }
}

TEST(MailingListTest, LastShowTakesEachNumberOnce)
{
    // The show number is appended once, after trailing blanks are dropped. It counts as present
    // only as a whole item, so 38 is still added to "138, 380".
    const std::tuple<const char*, int, const char*> cases[] = {
        {"12, 20", 38, "12, 20, 38"},
        {"12, 20                        ", 38, "12, 20, 38"},
        {"", 38, "38"},
        {"   ", 7, "7"},
        {"12, 38, 40", 38, "12, 38, 40"},
        {"38", 38, "38"},
        {"138, 380", 38, "138, 380, 38"},
        {"1, 2, 3, 4, 5, 6, 7, 8, 9, 10", 38, "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 38"},
    };
    for (const auto& [before, show, after] : cases) {
        SCOPED_TRACE(before);
        EXPECT_EQ(lastShowWith(before, show), after);
    }
}

TEST(MailingListTest, AlreadyProcessedWhenLastShowIsNotSmaller)
{
    // A non-numeric or empty last show never counts as processed. Otherwise the show counts once
    // the last show is at least its number, as 38 or 40 are against 38.
    const std::tuple<const char*, int, bool> cases[] = {
        {"Unknown", 38, false}, {"37", 38, false}, {"38", 38, true},
        {"40", 38, true},       {"", 1, false},
    };
    for (const auto& [last, show, processed] : cases) {
        SCOPED_TRACE(last);
        EXPECT_EQ(alreadyProcessed(last, show), processed);
    }
}

TEST(MailingListTest, FindPromptNamesTheCurrentOrder)
{
    EXPECT_EQ(mailFindWhat("NAME"), "Last Name");
    EXPECT_EQ(mailFindWhat("ZIP"), "Zip Code");
    EXPECT_EQ(mailFindWhat("EMAILSRT"), "Email Address");
    // The empty tag has no prompt here.
    EXPECT_EQ(mailFindWhat(""), "");
}

class MailMergeTest : public testing::DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        dmod->openMail();
        appendRow(dmod->Owners, {{"owner_id", "00041"},
                                 {"first", "John"},
                                 {"last", "Smith"},
                                 {"address", "12 Elm St"},
                                 {"city", "Dayton"},
                                 {"state", "OH"},
                                 {"zip", "45402"},
                                 {"country", "USA"},
                                 {"phone", "937-555-0101"},
                                 {"email", "js@example.com"}});
        // Ann's owner record has only a city and an email.
        appendRow(dmod->Owners, {{"owner_id", "00012"},
                                 {"first", "Ann"},
                                 {"last", "Jones"},
                                 {"city", "Chicago"},
                                 {"email", "aj@example.com"}});
        openShow();
    }

    // Both helpers return the new record number; TzDbf1 holds the show's entries.
    uint32_t addMail(const Row& fields) { return appendRow(dmod->Mail, fields); }
    uint32_t addEntry(const Row& fields) { return appendRow(dmod->TzDbf1, fields); }

    // Goes to the mailing list record of that person; false when there is none.
    bool findPerson(const std::string& first, const std::string& last)
    {
        TTzDbf& mail = dmod->Mail;
        // Scans in the table's current order and stops on the match, so the field checks that
        // follow read that person.
        for (mail.First(); !mail.Eof(); mail.Next())
            if (mail.GetFieldString("first") == first && mail.GetFieldString("last") == last)
                return true;
        return false;
    }

    void merge(const CrunchLastShow& crunch = {})
    {
        // Input order: the second dog of an exhibitor is not next to the first.
        dmod->TzDbf1.SetOrderToTag("");
        // Merges show 38. Without a callback of its own, the default returns the text unchanged
        // and logs it in crunched.
        mergeShow(
            *dmod, dmod->TzDbf1, 38, crunch ? crunch : [this](const std::string& text) {
                crunched.push_back(text);
                return text;
            });
    }

    std::vector<std::string> crunched;
};

TEST_F(MailMergeTest, RunTwiceAddsPeopleShowsAndSportsOnce)
{
    // John is already on the list, with shows 12 and 20 and one sport set.
    addMail({{"first", "John"}, {"last", "Smith"}, {"lastshow", "12, 20"}, {"obed", "T"}});
    addEntry({{"first", "John"}, {"last", "Smith"}, {"owner_id", "00041"}, {"d1t1a1a", "T"}});
    addEntry({{"first", "Ann"}, {"last", "Jones"}, {"owner_id", "00012"}, {"d2t2r3b", "T"}});
    addEntry({{"first", "Pat"}, {"last", "Lee"}, {"owner_id", "00099"}, {"d1t1fo", "T"}});
    addEntry({{"first", "John"}, {"last", "Smith"}, {"owner_id", "00041"}, {"d2t1go", "T"}});

    // The second run must change nothing: record count, last shows and sports stay the same, so
    // the merge can be repeated.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        merge();
        // Three people in all: John's two entries merge into one record, and Pat, unknown on the
        // owner file, is still added.
        EXPECT_EQ(dmod->Mail.RecordCount(), 3u);
        // The merge leaves the mailing table in NAME order.
        EXPECT_EQ(dmod->Mail.CurrentTag(), "NAME");

        ASSERT_TRUE(findPerson("John", "Smith"));
        TTzDbf& mail = dmod->Mail;
        EXPECT_EQ(mail.GetFieldString("lastshow"), "12, 20, 38");
        EXPECT_TRUE(mail.GetFieldBool("obed"));  // from the list, never cleared
        EXPECT_TRUE(mail.GetFieldBool("agility"));
        EXPECT_FALSE(mail.GetFieldBool("rally"));
        // The contact fields come from John's owner record, 00041.
        EXPECT_EQ(mail.GetFieldString("address"), "12 Elm St");
        EXPECT_EQ(mail.GetFieldString("email"), "js@example.com");
        EXPECT_EQ(mail.GetFieldString("phone"), "937-555-0101");

        ASSERT_TRUE(findPerson("Ann", "Jones"));
        EXPECT_EQ(mail.GetFieldString("lastshow"), "38");
        if (run == 1) {
            EXPECT_EQ(mail.Peek(11, mail.RecNo()), " ");
        }
        EXPECT_TRUE(mail.GetFieldBool("rally"));
        EXPECT_FALSE(mail.GetFieldBool("obed"));
        EXPECT_FALSE(mail.GetFieldBool("agility"));
        EXPECT_EQ(mail.GetFieldString("city"), "Chicago");

        // Unknown owner id: no contact data; family obedience is no sport of the list.
        ASSERT_TRUE(findPerson("Pat", "Lee"));
        EXPECT_EQ(mail.GetFieldString("lastshow"), "38");
        EXPECT_EQ(mail.GetFieldString("city"), "");
        EXPECT_FALSE(mail.GetFieldBool("obed") || mail.GetFieldBool("rally") ||
                     mail.GetFieldBool("agility"));
    }
    // No last show grew past the field, so the crunch callback was never called.
    EXPECT_TRUE(crunched.empty());
}

TEST_F(MailMergeTest, UnknownOwnerKeepsTheContactDataOnFile)
{
    addMail({{"first", "Pat"}, {"last", "Lee"}, {"city", "Akron"}, {"lastshow", "20"}});
    addEntry({{"first", "Pat"}, {"last", "Lee"}, {"owner_id", "00099"}});
    // A person already on file keeps their city when the entry's id 00099 has no owner record, and
    // only gains the show number.
    merge();
    ASSERT_TRUE(findPerson("Pat", "Lee"));
    EXPECT_EQ(dmod->Mail.GetFieldString("city"), "Akron");
    EXPECT_EQ(dmod->Mail.GetFieldString("lastshow"), "20, 38");
}

TEST_F(MailMergeTest, NameIsMatchedAtFullWidth)
{
    addMail({{"first", "Johnny"}, {"last", "Smith"}, {"lastshow", "20"}});
    // The entry "john smith" does not merge into "Johnny Smith". The names must match across the
    // whole field, so a second record is added and Johnny's last shows are untouched.
    addEntry({{"first", "john"}, {"last", "smith"}});
    merge();
    EXPECT_EQ(dmod->Mail.RecordCount(), 2u);
    ASSERT_TRUE(findPerson("Johnny", "Smith"));
    EXPECT_EQ(dmod->Mail.GetFieldString("lastshow"), "20");
}

TEST_F(MailMergeTest, TooLongLastShowIsCrunchedAndCut)
{
    addMail({{"first", "John"}, {"last", "Smith"}, {"lastshow", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10"}});
    addEntry({{"first", "John"}, {"last", "Smith"}});
    std::vector<std::string> asked;
    // The joined list is 33 characters and overflows the field, so the callback gets it once.
    // Whatever it returns is cut to the field's 30 characters.
    merge([&](const std::string& text) {
        asked.push_back(text);
        return "9, 10, 38 and a text far longer than the field";
    });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 38");
    ASSERT_TRUE(findPerson("John", "Smith"));
    EXPECT_EQ(dmod->Mail.GetFieldText("lastshow"), "9, 10, 38 and a text far longe");
}

TEST_F(MailMergeTest, ShowNumberFromTheEntryOrTheFileName)
{
    const std::filesystem::path file = dmod->TzDbf1.DbfFileName();
    dmod->TzDbf1.First();
    // With no entry, the number comes from the fixture's own file name.
    EXPECT_EQ(showNumberOfTable(dmod->TzDbf1, file), 38);  // no entry
    addEntry({{"first", "A"}, {"shownum", "0"}});
    // A zero show number on the current entry falls back to the number in the given file name.
    EXPECT_EQ(showNumberOfTable(dmod->TzDbf1, "/x/QRB-00041-10-03-2009.dbf"), 41);
    addEntry({{"first", "B"}, {"shownum", "12"}});
    // A nonzero show number on the entry wins over the file name.
    EXPECT_EQ(showNumberOfTable(dmod->TzDbf1, file), 12);
}

TEST_F(MailMergeTest, CountersReadEveryRecord)
{
    addMail({{"first", "A"}, {"stored", "T"}});
    addMail({{"first", "B"}, {"stored", "F"}});
    addMail({{"first", "C"}, {"stored", "T"}});
    // DeleteRec marks the record just appended, so C is both stored and deleted.
    dmod->Mail.DeleteRec();
    addMail({{"first", "D"}});
    dmod->Mail.DeleteRec();
    dmod->Mail.SetFilterTo("Stored=.F.");
    // The counts ignore the filter: under Stored=.F. they still find two stored records, A and C,
    // and two deleted ones.
    const MailCounts counts = countMail(dmod->Mail);
    EXPECT_EQ(counts.deleted, 2);
    EXPECT_EQ(counts.stored, 2);
}

TEST_F(MailMergeTest, ListingsShowActiveOrStoredRecords)
{
    // An empty table gives only the title, a blank line and the column heading.
    EXPECT_EQ(mailListing(dmod->Mail, MailListing::Full).plainText(),
              "Address Info for Individuals in Database\n \nFull Name\t"
              "Address   City, State  Zip                        \tPhone\tEmail");
    addMail({{"first", "Ann"},
             {"last", "Jones"},
             {"address", "1 Oak Rd"},
             {"city", "Akron"},
             {"state", "OH"},
             {"zip", "44301"},
             {"phone", "330-555-0100"},
             {"email", "aj@example.com"}});
    addMail({{"first", "Bo"}, {"last", "Li"}, {"stored", "T"}});
    addMail({{"first", "Cy"}, {"last", "Gone"}});
    dmod->Mail.DeleteRec();
    dmod->Mail.SetOrderToTag("NAME");

    const RichText full = mailListing(dmod->Mail, MailListing::Full);
    // Of Ann, stored Bo and deleted Cy, only Ann's row appears, as the last of five paragraphs.
    ASSERT_EQ(full.paragraphs().size(), 5u);
    EXPECT_EQ(full.paragraphs()[0].runs[0].format, (CharFormat{true, false, 10}));
    EXPECT_EQ(full.paragraphs()[2].runs[0].format, (CharFormat{true, false, 8}));
    EXPECT_EQ(full.paragraphs()[2].tabStops, (std::vector<int>{150, 200, 250, 300, 400, 450}));
    EXPECT_EQ(full.paragraphs()[4].runs[0].format, (CharFormat{false, false, 8}));
    // Names are padded to ten characters before the tab.
    EXPECT_EQ(full.paragraphs()[4].text(),
              "Ann Jones \t1 Oak Rd   Akron, OH   44301                      \t"
              "330-555-0100   aj@example.com");

    const RichText stored = mailListing(dmod->Mail, MailListing::Stored);
    EXPECT_EQ(stored.paragraphs().front().text(), "Info for STORED Records in Mailing Database");
    ASSERT_EQ(stored.paragraphs().size(), 5u);
    // A stored record with blank contact fields still prints its fixed-width separators.
    EXPECT_EQ(stored.paragraphs()[4].text(), "Bo Li     \t   , " + std::string(45, ' ') + "\t   ");
    // The listing leaves the table on the first record of NAME order, the deleted "Gone".
    EXPECT_EQ(dmod->Mail.GetFieldString("last"), "Gone");  // back on the first record
}

}  // namespace
}  // namespace vardel
