/*
 * Checks the label rows and templates for addresses. Entry labels come from the owners named by
 * the entries' owner ids, and mailing rows come from the mail table. Judge list items and judge
 * labels come from the judges table, and the return address template is placed on the small and
 * large sheets. The fixture adds owner and entry rows to BookFixture's show 38. names collects
 * each row's trimmed "name" so that whole lists can be compared at once.
 */
#include "AddressLabels.h"

#include "BookFixture.h"
#include "ProgramSettings.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

// Show 38 with owners in the owner table and entries pointing at them.
class AddressLabelsTest : public testing::BookFixture {
protected:
    // Only the name and city vary between owners; the address is made from the last name, and
    // state, zip and country are fixed, so namesakes differ by their city.
    void addOwner(const char* id, const char* first, const char* last, const char* city)
    {
        appendRow(dmod->Owners, {{"owner_id", id},
                                 {"first", first},
                                 {"last", last},
                                 {"address", std::string("1 ") + last + " Road"},
                                 {"city", city},
                                 {"state", "IL"},
                                 {"zip", "61000"},
                                 {"country", "USA"}});
    }
    // Returns the record number of the new entry.
    uint32_t addEntry(const char* ownerId, const char* first, const char* last)
    {
        return appendRow(dmod->TzDbf1, {{"owner_id", ownerId}, {"first", first}, {"last", last}});
    }
    static std::vector<std::string> names(const std::vector<ReportRow>& rows)
    {
        std::vector<std::string> all;
        for (const ReportRow& row : rows)
            all.push_back(row.trimmed("name"));
        return all;
    }
};

// Expects one label per owner id among the live entries, sorted by name. The two "Pat Smith"
// owners keep separate labels, told apart by their cities, while two entries of the same owner
// give a single label.
TEST_F(AddressLabelsTest, OneEntryLabelPerOwnerIdInNameOrder)
{
    addOwner("00001", "Pat", "Smith", "Harlow");
    addOwner("00002", "Pat", "Smith", "Ridgeway");  // a namesake
    addOwner("00003", "Ann", "Adams", "Lowell");
    addEntry("00001", "Pat", "Smith");
    addEntry("00003", "Ann", "Adams");
    addEntry("00001", "Pat", "Smith");  // a second dog
    addEntry("00002", "Pat", "Smith");
    addEntry("00003", "Ann", "Adams");
    // Deletes the entry just added; Ann Adams keeps her earlier live entry and so still gets her
    // label.
    dmod->TzDbf1.DeleteRec();
    addEntry("00009", "Lee", "Nobody");  // an owner id the owner table lacks
    addEntry("", "Kim", "Ford");         // none at all
    addEntry("", "Kim", "Ford");

    const EntryAddressLabels labels = entryAddressLabels(*dmod);
    EXPECT_EQ(names(labels.rows),
              (std::vector<std::string>{"Ann Adams", "Pat Smith", "Pat Smith"}));
    EXPECT_EQ(labels.rows[1].trimmed("cityline"), "Harlow, IL   61000");
    EXPECT_EQ(labels.rows[2].trimmed("cityline"), "Ridgeway, IL   61000");
    EXPECT_EQ(labels.rows[0].trimmed("address"), "1 Adams Road");
    // Lee Nobody, whose id is not in the owner table, and Kim Ford, who has no id on either of two
    // entries, count as two missing owners.
    EXPECT_EQ(labels.missingOwners, 2);
    // Both missing owners share one note: its heading, then ";;" and "name [id]" items joined by
    // ";", with Kim Ford's empty id shown as "[]".
    ASSERT_EQ(labels.notes.size(), 1u);
    EXPECT_EQ(labels.notes[0].text,
              "No label is printed for these owners: their Owner ID is not in the Owners "
              "database;;Kim Ford [];Lee Nobody [00009]");
}

// All active rows leave out the deleted Dunn and the stored Cole. Snail mail only also leaves out
// Baker, who has an email address.
TEST_F(AddressLabelsTest, MailingRowsLeaveOutDeletedStoredAndForSnailMailTheEmailed)
{
    dmod->openMail();
    TTzDbf& mail = dmod->Mail;
    auto add = [&](const char* last, bool stored, const char* email) {
        return appendRow(mail, {{"first", "Jo"},
                                {"last", last},
                                {"city", "Oslo"},
                                {"state", "MN"},
                                {"zip", "55000"},
                                {"stored", stored ? "T" : "F"},
                                {"email", email}});
    };
    add("Able", false, "");
    add("Baker", false, "jo@example.org");
    add("Cole", true, "");
    add("Dunn", false, "");
    // Deletes the Dunn row just added, which the expected lists then lack.
    mail.DeleteRec();
    mail.SetOrderToTag("NAME");

    EXPECT_EQ(names(mailingLabelRows(mail, MailingChoice::allActive)),
              (std::vector<std::string>{"Jo Able", "Jo Baker"}));
    EXPECT_EQ(names(mailingLabelRows(mail, MailingChoice::snailMailOnly)),
              (std::vector<std::string>{"Jo Able"}));
    // The city line is the city, ", ", the state, three blanks and the zip.
    EXPECT_EQ(mailingLabelRows(mail, MailingChoice::allActive)[0].trimmed("cityline"),
              "Oslo, MN   55000");
}

TEST_F(AddressLabelsTest, JudgeItemsAndTheTickedJudges)
{
    dmod->openJudges();
    TTzDbf& judges = dmod->Judges;
    appendRow(judges, {{"first", "Ann"}, {"last", "Zorn"}, {"state", "WI"}, {"city", "Delft"}});
    const uint32_t second =
        appendRow(judges, {{"first", "Bo"}, {"last", "Young"}, {"state", "IA"}, {"zip", "50000"}});
    judges.Go(second);
    const std::string byName = judgeListItem(judges, false);
    // The name is padded to 50 columns: "Young, Bo" has 9 characters plus 41 blanks. The state is
    // padded to 20 columns, followed by the record number in brackets.
    EXPECT_EQ(byName.substr(0, 50), std::string("Young, Bo").append(41, ' '));
    EXPECT_EQ(byName.substr(50), std::string("IA").append(18, ' ') + "[2]");
    // In order STATE the state keeps its field's full width.
    const std::string state = judges.GetFieldText("state");
    // In state order, the item starts with the state field's raw text, followed by the name, and
    // is padded to 70 columns before "[2]".
    EXPECT_EQ(judgeListItem(judges, true),
              (state + "Young, Bo").append(70 - state.size() - 9, ' ') + "[2]");

    const std::vector<ReportRow> rows = judgeLabelRows(judges, {second});
    EXPECT_EQ(names(rows), std::vector<std::string>{"Bo Young"});
    // The judge without a city gets a city line that starts with ", ".
    EXPECT_EQ(rows[0].trimmed("cityline"), ", IA       50000");
}

TEST(ReturnAddressTest, LinesAndTheirPlaceOnEitherSheet)
{
    const ReturnAddress address{"Sue Jones", "12 Elm St", "Harlow, IL    61000"};
    LabelTemplate small = returnAddressTemplate(kSheet80, address);
    EXPECT_EQ(small.item("line3").text, "Harlow, IL    61000");
    EXPECT_DOUBLE_EQ(small.item("line2").top, 4.5);
    EXPECT_DOUBLE_EQ(small.item("line1").left, 4.8);
    EXPECT_DOUBLE_EQ(small.item("line1").font.points, 8);
    LabelTemplate large = returnAddressTemplate(kSheet30, address);
    EXPECT_DOUBLE_EQ(large.item("line3").top, 15.9);
    EXPECT_DOUBLE_EQ(large.item("line1").font.points, 10);

    // Five labels from row 20, column 4 of the small sheet: one on the first sheet, four on the
    // next from row 1.
    LabelPrinter printer;
    LabelPrintOptions options;
    options.start = {20, 4};
    options.labelsPerRow = 5;
    const LabelRun run = printer.print(small, kSheet80, options);
    // The 20th row, 4th column holds one label on the first page, three text lines. The other four
    // labels go on the next page, 4 × 3 = 12 texts.
    ASSERT_EQ(run.document.pages.size(), 2u);
    EXPECT_EQ(pageTexts(run.document.pages[0]).size(), 3u);
    EXPECT_EQ(pageTexts(run.document.pages[1]).size(), 12u);
}

}  // namespace
}  // namespace vardel
