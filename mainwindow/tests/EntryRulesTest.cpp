/*
 * Exercises the entry panel's rules through the data module fixture with a show open. The tests
 * cover armband numbering, save warnings and focus, the registration, owner, breed and junior
 * lookups, weight pull fields, entry counts, and the find, recalc and pack views. typeEntry
 * replays the panel's order of calls: Append, the registration exit, field writes, then save.
 * EntryViewsTest adds twenty prepared entries in name order for the view tests.
 */
#include "ArmbandRules.h"
#include "DuplicateCheck.h"
#include "EntryCounts.h"
#include "EntryLookupRules.h"
#include "EntrySave.h"
#include "EntryViews.h"
#include "WeightPullEntry.h"

#include "DataModuleFixture.h"

namespace vardel {
namespace {

class EntryRulesTest : public testing::DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        openShow();
        // InputAutomatic armbands: a saved entry without an armband gets 100 plus its record
        // number.
        dmod->preferences.armbands = "INPUTAUTOMATIC";
    }

    // Types one entry as the panel does: Add, the registration number, the fields, Save.
    EntrySaveResult typeEntry(const std::string& reg, const Row& fields, int division = 0)
    {
        TTzDbf& entries = dmod->TzDbf1;
        // Markers are reset for each entry, as for a fresh Add.
        markers = {};
        entries.Append();
        registrationNumberExit(*dmod, markers, reg);
        // If the registration exit leaves the table out of insert mode, nothing is saved and a
        // default result is returned.
        if (entries.State() != DataSetState::Insert)
            return {};
        // masterUpdate makes the save also write the dog master row.
        markers.masterUpdate = true;
        for (const auto& [name, value] : fields)
            entries.PutFieldText(name, value);
        return saveEntry(*dmod, markers, division);
    }
    void addDog(const std::string& reg, const std::string& dog, const std::string& ht,
                const std::string& division)
    {
        // Every dog added here has owner 00007 and breed BORDER COLLIE, which the lookup test
        // matches against its owner and breed rows.
        appendRow(dmod->Dogs, {{"reg", reg},
                               {"dog", dog},
                               {"breed", "BORDER COLLIE"},
                               {"first", "Ann"},
                               {"last", "Smith"},
                               {"owner_id", "00007"},
                               {"ht", ht},
                               {"ht_div", division},
                               {"callname", "Tess"}});
    }
    std::string field(uint32_t record, const std::string& name)
    {
        // Leaves the entry table on that record, so later steps in a test act on it.
        dmod->TzDbf1.Go(record);
        return dmod->TzDbf1.GetFieldString(name);
    }

    // Shared by typeEntry and the tests, and reset for each typed entry.
    EntryMarkers markers;
};

TEST_F(EntryRulesTest, AutomaticArmbandsNumberByRecordWithVeteranV)
{
    // Records 1, 2 and 3 get 101, 102 and 103; the veteran flag on the third appends V, giving
    // "103V".
    typeEntry("R101-200", {{"dog", "Ace"}, {"ht", "12"}}, 1);
    typeEntry("R101-201", {{"dog", "Bo"}, {"ht", "16"}}, 2);
    EXPECT_EQ(typeEntry("R101-202", {{"dog", "Cy"}, {"ht", "22"}, {"veteran", "T"}}, 3).armband,
              "103V");
    EXPECT_EQ(field(1, "arm"), "101");
    EXPECT_EQ(field(3, "arm"), "103V");
    dmod->TzDbf1.Go(3);
    EXPECT_EQ(dmod->TzDbf1.GetFieldInteger("shownum"), 38);
    // Editing an entry whose armband was blanked gives it 100 + its record number again.
    dmod->TzDbf1.Go(2);
    dmod->TzDbf1.Edit();
    dmod->TzDbf1.PutFieldText("arm", "");
    markers = {};
    // With fresh markers, the blanked armband of record 2 is refilled from its record number: 100
    // + 2.
    EXPECT_EQ(saveEntry(*dmod, markers, 2).armband, "102");
}

TEST_F(EntryRulesTest, AutomaticArmbandAfterPackNeverRepeatsOneInUse)
{
    for (const char* reg : {"R1", "R2", "R3"})
        typeEntry(reg, {{"ht", "12"}}, 1);
    // Record-number order, so record 1 is the first typed entry, armband 101.
    dmod->TzDbf1.SetOrderToTag("");
    dmod->TzDbf1.Go(1);
    dmod->TzDbf1.ToggleDeleted();
    packEntries(dmod->TzDbf1);
    ASSERT_EQ(dmod->TzDbf1.RecordCount(), 2u);  // armbands 102 and 103 at records 1 and 2
    // The expected 104 is one above the armbands still in use, not 100 plus the new record number
    // 3, which would repeat 103.
    EXPECT_EQ(typeEntry("R4", {{"ht", "12"}}, 1).armband, "104");
    EXPECT_EQ(typeEntry("R5", {{"ht", "12"}, {"veteran", "T"}}, 1).armband, "105V");
}

TEST_F(EntryRulesTest, ManualArmbandsGetOneVForVeterans)
{
    dmod->preferences.armbands = "MANUAL";
    // Under Manual the typed armband is kept and a veteran gets V appended.
    typeEntry("R9", {{"arm", "210"}, {"veteran", "T"}, {"ht", "12"}}, 1);
    EXPECT_EQ(field(1, "arm"), "210V");
    dmod->TzDbf1.Edit();
    // Saving the same entry again must not add a second V.
    saveEntry(*dmod, markers, 1);
    EXPECT_EQ(field(1, "arm"), "210V");
    typeEntry("R10", {{"ht", "12"}}, 1);
    // A non-veteran with no typed armband stays blank under Manual.
    EXPECT_EQ(field(2, "arm"), "");
}

TEST_F(EntryRulesTest, WarningsHeightCheckAndFocusAfterTheEntryIsStored)
{
    struct Case {
        Row fields;
        int division;
        std::string warning;
        SaveFocus focus;
    };
    // Each case pairs flags and division with the expected warning and focus; agility and rally
    // warn at division 0, while the obedience flags warn even with division 1 set.
    const Case cases[] = {
        {{{"d1t1a1a", "T"}, {"ht", "12"}},
         0,
         "You haven't chosen an Agility Jump Height Division!",
         SaveFocus::Warning},
        {{{"d1t1ua", "T"}}, 1, "You haven't chosen an Obedience Jump Height!", SaveFocus::Warning},
        {{{"d2t2s", "T"}}, 1, "You haven't chosen an Obedience Jump Height!", SaveFocus::Warning},
        {{{"d1t2r3b", "T"}, {"ht", "15"}},
         0,
         "You haven't chosen a Rally Jump Height Division!",
         SaveFocus::Warning},
        {{{"d1t1a1a", "T"}, {"ht", "12"}}, 1, "", SaveFocus::Add},
    };
    int reg = 0;
    for (const Case& c : cases) {
        EntrySaveResult result = typeEntry("W" + std::to_string(++reg), c.fields, c.division);
        EXPECT_EQ(result.warning, c.warning);
        EXPECT_EQ(result.focus, c.focus);
        // A warning never leaves the entry unsaved: each case ends in browse with its record
        // stored.
        EXPECT_EQ(dmod->TzDbf1.State(), DataSetState::Browse);
        // A division of 0 is stored as the text "0".
        EXPECT_EQ(dmod->TzDbf1.GetFieldString("ht_div"),
                  c.division ? std::to_string(c.division) : "0");
        if (!c.warning.empty()) {
            ASSERT_FALSE(result.messages.empty());  // after the height check's, when it speaks
            EXPECT_EQ(result.messages.back(), (Message{{}, 0, c.warning, {}, true}));
        }
    }
    // All five cases, warnings included, were stored.
    EXPECT_EQ(dmod->TzDbf1.RecordCount(), 5u);
    // A 30-inch dog in division 1 is stored, then the height check speaks.
    EntrySaveResult bad = typeEntry("H1", {{"ht", "30"}}, 1);
    EXPECT_NE(bad.heightMessage.find("NOT correct"), std::string::npos);
    // The height message comes first among the messages, with kind 'I' and no information box.
    EXPECT_EQ(bad.messages.front(), (Message{{}, 'I', bad.heightMessage, {}, false}));
    EXPECT_EQ(dmod->TzDbf1.RecordCount(), 6u);
    // A height that is not a number counts as 0 and is accepted.
    EXPECT_TRUE(typeEntry("H2", {{"ht", "ab"}}, 2).heightMessage.empty());
}

TEST_F(EntryRulesTest, RealisticShowThroughTheLookups)
{
    TTzDbf& entries = dmod->TzDbf1;
    // The master has this dog at height 18 with no division, so the division must be computed.
    addDog("LP500-1", "Known Dog", "18", "");
    appendRow(dmod->Owners, {{"owner_id", "00007"}, {"first", "Ann"}, {"last", "Smith"}});
    appendRow(dmod->Breeds, {{"breed_name", "BORDER COLLIE"}});

    // A known dog: filled from the master, division computed from its height.
    entries.Append();
    markers = {};
    // Lower-case input with a trailing space ends up trimmed and upper-cased in the entry.
    RegExitResult known = registrationNumberExit(*dmod, markers, "lp500-1 ");
    EXPECT_EQ(known.outcome, RegExit::FilledFromMaster);
    // Height 18 gives division item 2.
    EXPECT_EQ(known.divisionItem, 2);
    EXPECT_EQ(entries.GetFieldString("reg"), "LP500-1");
    EXPECT_EQ(entries.GetFieldString("dog"), "Known Dog");
    EXPECT_EQ(dmod->currentOwnerId, "00007");
    entries.PutFieldText("d1t1a2a", "T");
    // Saving fills the sort keys: a two-character jump sort and a class sort taken from the
    // d1t1a2a flag.
    saveEntry(*dmod, markers, known.divisionItem);
    EXPECT_EQ(entries.GetFieldString("jmpsort").size(), 2u);
    EXPECT_EQ(entries.GetFieldString("class_sort"), "A2A");

    // A new dog with a new owner and a new breed, and a junior handler.
    entries.Append();
    markers = {};
    EXPECT_EQ(registrationNumberExit(*dmod, markers, "R777-1").outcome, RegExit::NewDog);
    entries.PutFieldText("dog", "New Pup");
    entries.PutFieldText("ht", "11");
    markers.masterUpdate = true;
    // Only the one owner in the owner table is offered, shown last name first.
    auto list = ownerPickList(*dmod);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].text, "Smith, Ann");
    std::string handedName;
    // The typed name matches no listed owner, so the callback is asked to create one; here it
    // appends owner 00008 and makes it current, and the entry takes that id.
    bool created = ownerPickExit(
        *dmod, markers, "Jones, Bob, Jr", list, [&](bool isNew, const std::string& name) {
            handedName = name;
            EXPECT_TRUE(isNew);
            appendRow(dmod->Owners, {{"owner_id", "00008"}, {"first", "Bob"}, {"last", "Jones"}});
            dmod->currentOwnerId = "00008";
            return true;
        });
    EXPECT_TRUE(created);
    EXPECT_EQ(handedName, "Jones, Bob, Jr");
    EXPECT_EQ(entries.GetFieldString("owner_id"), "00008");
    // An unknown breed is reported; addBreed then stores it as giant and sets the entry's giant
    // flag.
    BreedExitResult breed = breedExit(*dmod, markers, "Mountain dog");
    EXPECT_TRUE(breed.unknown);
    addBreed(*dmod, "Mountain dog", true);
    EXPECT_TRUE(entries.GetFieldBool("giant"));
    EXPECT_EQ(breedPickList(*dmod), (std::vector<std::string>{"BORDER COLLIE", "Mountain dog"}));
    // The same breed in other case is found: nothing to ask.
    markers.breed.clear();
    // Once the remembered breed is cleared, the lookup matches regardless of case.
    EXPECT_FALSE(breedExit(*dmod, markers, "border collie").unknown);
    entries.PutFieldText("breed", "Mountain dog");
    // An unknown junior id asks for the name window, and the names typed there become the handler.
    ASSERT_TRUE(juniorExit(*dmod, "J123").needsNameWindow);
    dmod->Juniors.PutFieldText("jrfirst", "Kim");  // typed in the junior name window
    dmod->Juniors.PutFieldText("jrlast", "Lee");
    EXPECT_EQ(afterJuniorNameWindow(*dmod, true), "Kim Lee");
    entries.PutFieldText("d1t1ua", "T");
    entries.PutFieldText("veteran", "T");
    saveEntry(*dmod, markers, 1);
    EXPECT_EQ(entries.GetFieldString("handler"), "Kim Lee");
    // Second record and veteran: 102 with V appended.
    EXPECT_EQ(entries.GetFieldString("arm"), "102V");
    dmod->Dogs.SetOrderToTag("REGNUM");
    // The registration key is padded with spaces to the index key length.
    ASSERT_TRUE(dmod->Dogs.Find("R777-1    "));
    EXPECT_EQ(dmod->Dogs.GetFieldString("dog"), "New Pup");
    EXPECT_EQ(dmod->Dogs.GetFieldString("owner_id"), "00008");
    EXPECT_EQ(dmod->Dogs.GetFieldString("ht_div"), "1");
    // Saving with masterUpdate added exactly one dog row for the new dog.
    EXPECT_EQ(dmod->Dogs.RecordCount(), 2u);

    // A duplicate: the entries of the dog come back for the window to ask about; going to one
    // abandons the new entry.
    entries.Append();
    markers = {};
    RegExitResult duplicate = registrationNumberExit(*dmod, markers, "lp500-1");
    EXPECT_EQ(duplicate.outcome, RegExit::Duplicates);
    EXPECT_EQ(duplicate.duplicates, std::vector<uint32_t>{1});
    // Going to the existing entry abandons the inserted one, so the count stays 2.
    goToExistingEntry(entries, duplicate.duplicates.front());
    EXPECT_EQ(entries.State(), DataSetState::Browse);
    EXPECT_EQ(entries.RecNo(), 1u);
    EXPECT_EQ(entries.RecordCount(), 2u);
    // Adding the duplicate fills the new one from the dog master.
    entries.Append();
    ASSERT_EQ(registrationNumberExit(*dmod, markers, "LP500-1").outcome, RegExit::Duplicates);
    // Choosing to add the duplicate after all fills the new entry from the dog master.
    EXPECT_EQ(fillNewEntryFromDogMaster(*dmod, markers).outcome, RegExit::FilledFromMaster);
    saveEntry(*dmod, markers, 2);
    EXPECT_EQ(entries.RecordCount(), 3u);

    // Weight pull, 45 pounds.
    entries.Append();
    markers = {};
    registrationNumberExit(*dmod, markers, "WP1");
    entries.PutFieldText("d1wtpull", "T");
    // At 45 pounds, day 1 as Regular and day 2 as Grand Champ give division 1 and classes 50 and
    // 60.
    bodyWeightExit(entries, markers, 1, "45");
    classSectionExit(entries, markers, 1, 1);
    bodyWeightExit(entries, markers, 2, "45");
    classSectionExit(entries, markers, 2, 2);
    saveEntry(*dmod, markers, 0);
    EXPECT_EQ(entries.GetFieldString("d1wpdiv"), "1");
    EXPECT_EQ(entries.GetFieldString("d1wpsec"), "Reg");
    EXPECT_EQ(entries.GetFieldString("d1wpclass"), "50");
    EXPECT_EQ(entries.GetFieldString("d2wpclass"), "60");
    // An entry with only weight pull sorts under WP.
    EXPECT_EQ(entries.GetFieldString("class_sort"), "WP");
    // Letters in a body weight count as no weight: division 1, nothing lost.
    entries.Edit();
    bodyWeightExit(entries, markers, 1, "4x");
    EXPECT_EQ(entries.GetFieldString("d1wpdiv"), "1");
    // Cancel drops the trial body weight edit.
    entries.Cancel();

    EntryCounts counts = countEntries(entries);
    // The duplicate entry has no class flag, so agility counts only the first entry.
    EXPECT_EQ(counts.at(EntryCounts::Agility, 0), 1);  // the duplicate has no class yet
    EXPECT_EQ(counts.at(EntryCounts::Obedience, 0), 1);
    EXPECT_EQ(counts.at(EntryCounts::WeightPull, 0), 1);
    entries.Go(1);
    entries.ToggleDeleted();
    // A deleted entry drops out of the count, and counting does not move the table off record 1.
    EXPECT_EQ(countEntries(entries).at(EntryCounts::Agility, 0), 0);
    EXPECT_EQ(entries.RecNo(), 1u);
}

TEST_F(EntryRulesTest, NonRegularObedienceIsCountedOnItsOwnLine)
{
    typeEntry("N1", {{"d1t1gn", "T"}, {"d1t1s", "T"}, {"d1t1ua", "T"}});
    typeEntry("N2", {{"d1t1gn", "T"}, {"d2t2go", "T"}});
    EntryCounts counts = countEntries(dmod->TzDbf1);
    // N1's gn and s and N2's gn give 3 on d1t1, and N2's go gives 1 on d2t2, the fourth day-trial;
    // Utility A is not counted here.
    EXPECT_EQ(counts.nonRegular, (std::array<int, 4>{3, 0, 0, 1}));
    EXPECT_EQ(counts.at(EntryCounts::Obedience, 0), 1);  // Utility A only
}

TEST_F(EntryRulesTest, JuniorIdCorrectedInTheNameWindowIsTheOneKept)
{
    TTzDbf& entries = dmod->TzDbf1;
    entries.Append();
    entries.PutFieldText("juniorid", "J12");
    ASSERT_TRUE(juniorExit(*dmod, "J12").needsNameWindow);
    // The id typed in the window replaces the one typed in the entry.
    dmod->Juniors.PutFieldText("jrnum", "J123");  // corrected in the junior name window
    dmod->Juniors.PutFieldText("jrfirst", "Kim");
    dmod->Juniors.PutFieldText("jrlast", "Lee");
    EXPECT_EQ(afterJuniorNameWindow(*dmod, true), "Kim Lee");
    EXPECT_EQ(entries.GetFieldString("juniorid"), "J123");
    EXPECT_EQ(entries.GetFieldString("handler"), "Kim Lee");
    // Known now under the corrected id, without the window.
    entries.PutFieldText("handler", "");
    // Once stored, the corrected id finds the name without the window.
    EXPECT_EQ(juniorExit(*dmod, "J123").name, "Kim Lee");
}

TEST_F(EntryRulesTest, OwnersAboveTheShortIntegerRangeArePickedByTheirOwnId)
{
    // Owner 40000 is past the 16-bit signed range and 32767 is at its top; the pick must still
    // resolve to 40000.
    appendRow(dmod->Owners, {{"owner_id", "40000"}, {"first", "Zoe"}, {"last", "Young"}});
    appendRow(dmod->Owners, {{"owner_id", "32767"}, {"first", "Max"}, {"last", "Short"}});
    auto list = ownerPickList(*dmod);
    dmod->TzDbf1.Append();
    // The callback returns false: picking an existing owner must not create one.
    ASSERT_TRUE(ownerPickExit(*dmod, markers, "Young, Zoe", list,
                              [](bool, const std::string&) { return false; }));
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("owner_id"), "40000");
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("first"), "Zoe");
}

TEST_F(EntryRulesTest, BlankRegistrationNumberIsRefusedAndTheEntryKept)
{
    dmod->TzDbf1.Append();
    RegExitResult blank = registrationNumberExit(*dmod, markers, "   ");
    EXPECT_EQ(blank.outcome, RegExit::Blank);
    EXPECT_EQ(blank.message.text, "You MUST enter a Registration Number!");
    EXPECT_TRUE(blank.message.informationBox);
    // After the refusal the new entry stays in insert, so the number can be typed again.
    EXPECT_EQ(dmod->TzDbf1.State(), DataSetState::Insert);
}

TEST_F(EntryRulesTest, ChangedNumberOfAnEntryRewritesItsDogMasterRow)
{
    addDog("R1", "Old", "12", "1");
    typeEntry("R1", {}, 1);
    // rememberEntry marks the dog as known, so the changed number rewrites its master row rather
    // than adding one.
    rememberEntry(*dmod, markers);
    EXPECT_FALSE(markers.newDog);
    dmod->TzDbf1.Edit();
    EXPECT_EQ(registrationNumberExit(*dmod, markers, "R2").outcome, RegExit::Changed);
    EXPECT_TRUE(markers.masterUpdate);
    saveEntry(*dmod, markers, 1);
    dmod->Dogs.SetOrderToTag("REGNUM");
    EXPECT_EQ(dmod->Dogs.RecordCount(), 1u);
    // One dog row remains, now under R2.
    EXPECT_TRUE(dmod->Dogs.Find("R2        "));
}

class EntryViewsTest : public EntryRulesTest {
protected:
    void SetUp() override
    {
        EntryRulesTest::SetUp();
        const char* lasts[] = {"Brown", "Smith", "Smithers", "Adams"};
        // Twenty rows: last names cycle through four, heights run 10 to 29, divisions alternate,
        // armbands are 101 + i, and every third row from the first is a veteran.
        for (int i = 0; i < 20; ++i)
            appendRow(dmod->TzDbf1, {{"reg", "R" + std::to_string(i)},
                                     {"last", lasts[i % 4]},
                                     {"ht", std::to_string(10 + i)},
                                     {"ht_div", i % 2 ? "2" : "1"},
                                     {"arm", std::to_string(101 + i)},
                                     {"veteran", i % 3 == 0 ? "T" : "F"},
                                     {"d1t1a1a", "T"}});
        dmod->TzDbf1.SetOrderToTag("NAME");
        dmod->TzDbf1.First();
    }
};

TEST_F(EntryViewsTest, FindByOrderAndByRecordNumber)
{
    TTzDbf& entries = dmod->TzDbf1;
    auto find = [&](const std::string& remembered, const std::string& typed) {
        return findAnswer(entries, findQuestion(entries, remembered), remembered, typed);
    };
    FindQuestion question = findQuestion(entries, "");
    EXPECT_EQ(question.prompt, "Enter Last Name to find: ");
    // With nothing remembered the box offers twenty spaces.
    EXPECT_EQ(question.offered, std::string(20, ' '));
    // Typed text matches as a prefix regardless of case, and Smith sorts before Smithers.
    EXPECT_TRUE(find("", "smi").moved);
    EXPECT_EQ(entries.GetFieldString("last"), "Smith");

    uint32_t before = entries.RecNo();
    // A failed search keeps the position but remembers the typed text upper-cased.
    FindResult missing = find("SMI", "zz");
    EXPECT_FALSE(missing.moved);
    EXPECT_EQ(missing.remembered, "ZZ");
    EXPECT_EQ(entries.RecNo(), before);
    EXPECT_EQ(missing.message->text, "Could not find Last Name ZZ");

    // In record-number order the typed text is a record number: past the count, zero and
    // non-digits are refused, and 7 goes to record 7.
    selectEntryOrder(entries, entryOrderOfTag(""));
    EXPECT_EQ(find("", "9999").message->text, "Database only has 20 Records");
    EXPECT_FALSE(find("", "0").moved);
    EXPECT_NE(find("", "x1").message->text.find(";;     Try again."), std::string::npos);
    EXPECT_TRUE(find("", "7").moved);
    EXPECT_EQ(entries.RecNo(), 7u);
    // Cancelling the box gives back the offered text: nothing remembered, nothing sought.
    EXPECT_FALSE(find("", std::string(20, ' ')).asked);

    // A height order reports its name and refuses to find.
    EXPECT_EQ(selectEntryOrder(entries, entryOrders()[4]), "Current Index is Ascending Heights");
    EXPECT_EQ(findQuestion(entries, "").refusal->text, "Sorry, can't find by Height");
}

TEST_F(EntryViewsTest, RecalcVisitsEveryEntryOnceInAHeightOrder)
{
    TTzDbf& entries = dmod->TzDbf1;
    selectEntryOrder(entries, entryOrders()[5]);  // descending heights: keys are rewritten
    // Each of the 20 entries is visited once and gets a jump sort key.
    EXPECT_EQ(recalcSortKeys(entries), 20);
    for (uint32_t n = 1; n <= 20; ++n) {
        entries.Go(n);
        EXPECT_FALSE(entries.GetFieldString("jmpsort").empty()) << n;
        std::string arm = entries.GetFieldString("arm");
        // Veterans keep exactly one V at the end, even after a second recalc.
        EXPECT_EQ(arm.back() == 'V', (n - 1) % 3 == 0) << n;
        EXPECT_EQ(std::count(arm.begin(), arm.end(), 'V'), (n - 1) % 3 == 0 ? 1 : 0);
    }
    recalcSortKeys(entries);
    entries.Go(1);
    EXPECT_EQ(entries.GetFieldString("arm"), "101V");
}

TEST_F(EntryViewsTest, PackRemovesDeletedEntriesAndGoesToTheFirst)
{
    TTzDbf& entries = dmod->TzDbf1;
    selectEntryOrder(entries, entryOrderOfTag(""));
    for (uint32_t n : {2u, 5u, 9u}) {
        entries.Go(n);
        entries.ToggleDeleted();
    }
    // Each toggle returns the caption for the next click.
    EXPECT_EQ(toggleHideDeletes(entries), "Show Deletes");
    EXPECT_EQ(toggleHideDeletes(entries), "Hide Deletes");
    packEntries(entries);
    // Three deleted of twenty leave 17, and the table is left on record 1.
    EXPECT_EQ(entries.RecordCount(), 17u);
    EXPECT_EQ(entries.RecNo(), 1u);
}

}  // namespace
}  // namespace vardel
