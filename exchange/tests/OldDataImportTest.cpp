/*
 * Tests the import of a previous version's data folder into the current tables. Each test writes
 * old .dbf files into a folder under the test root with TTzDbf. It runs OldDataImport in the
 * window's order of steps (prepare, importTable for each chosen table, then numberShows) and reads
 * the current tables back as text rows through rowsOf, which marks deleted rows. The cases cover
 * owner id clashes and the dogs that follow them, a second run that adds nothing, byte copies of
 * same-structure tables, missing or damaged files, show numbering and the backup taken before
 * writing.
 */
#include "OldDataImport.h"
#include "DataModuleFixture.h"
#include "FieldScan.h"
#include "TableDefinition.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vardel::testing {
namespace {

namespace fs = std::filesystem;

// All six old tables, for a run that chooses every one.
const std::vector<OldTable> kAll = {OldTable::DogMaster, OldTable::Owners,  OldTable::Judges,
                                    OldTable::Mailing,   OldTable::HitInfo, OldTable::Juniors};

// The previous version's owners: the same fields in another order and without the cell phone, so
// they are appended by field name.
const std::vector<std::string> kOldOwnerFields = {
    "first, C, 30, 0", "last, C, 20, 0",   "owner_id, C, 5, 0", "address, C, 40, 0",
    "city, C, 30, 0",  "state, C, 10, 0",  "zip, C, 10, 0",     "phone, C, 14, 0",
    "email, C, 60, 0", "country, C, 6, 0", "lastdate, D, 8, 0", "notes, C, 60, 0",
};

class OldDataImportTest : public DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        oldFolder = root / "old";
        fs::create_directories(oldFolder);
    }

    void writeOld(const std::string& name, const std::vector<std::string>& fields,
                  const std::vector<Row>& rows, const std::vector<uint32_t>& deleted = {})
    {
        // The old file is removed first so that Open starts an empty table with these fields
        // instead of adding to an earlier case's rows; deleted record numbers count from 1 in the
        // order the rows are given.
        fs::remove(oldFolder / name);
        TTzDbf table("Old");
        table.DbfFields = fields;
        table.SetDbfFileName((oldFolder / name).string());
        table.Open();
        for (const Row& row : rows)
            appendRow(table, row);
        for (uint32_t recNo : deleted) {
            table.Go(recNo);
            table.DeleteRec();
        }
        table.Close();
    }
    static const std::vector<std::string>& fieldsOf(const std::string& component)
    {
        return tableDefinition(component).fields;
    }

    // A whole old folder: owner 00001 there is another person than the current owner 00001;
    // Ann Smith is the current owner 00001 under the old id 00009; each table has a deleted row.
    void writeOldFolder()
    {
        // Row 3 (Di Gray, 00004) is deleted. "ann"/"SMITH" differ only in case from the current
        // Ann Smith, and dog "z9" only in case from the current Z9; both are expected to count as
        // already present.
        writeOld("owners4.dbf", kOldOwnerFields,
                 {{{"owner_id", "00001"}, {"first", "Bob"}, {"last", "Jones"}, {"zip", "22222"}},
                  {{"owner_id", "00003"}, {"first", "Cy"}, {"last", "Brown"}, {"zip", "33333"}},
                  {{"owner_id", "00004"}, {"first", "Di"}, {"last", "Gray"}, {"zip", "44444"}},
                  {{"owner_id", "00009"}, {"first", "ann"}, {"last", "SMITH"}, {"zip", "11111"}}},
                 {3});
        writeOld("dogmaster45.dbf", fieldsOf("Dogs"),
                 {{{"reg", "A1"}, {"dog", "Ace"}, {"owner_id", "00001"}},
                  {{"reg", "B2"}, {"dog", "Bo"}, {"owner_id", "00003"}},
                  {{"reg", "C3"}, {"dog", "Cid"}, {"owner_id", "00004"}},
                  {{"reg", "D4"}, {"dog", "Dot"}, {"owner_id", "00009"}},
                  {{"reg", "z9"}, {"dog", "Zed"}, {"owner_id", "00009"}}},
                 {3});
        writeOld("judges4.dbf", fieldsOf("Judges"),
                 {{{"first", "Jo"}, {"last", "Judge"}, {"judge_id", "J1"}},
                  {{"first", "Al"}, {"last", "Old"}, {"notes", "retired"}}},
                 {2});
        writeOld("qrbmail4.dbf", fieldsOf("Mail"),
                 {{{"first", "Mo"}, {"last", "Mailer"}, {"zip", "55555"}}});
        writeOld("juniors.dbf", fieldsOf("Juniors"),
                 {{{"jrnum", "JR1"}, {"jrfirst", "Kit"}, {"jrlast", "Young"}}});
        writeOld("hitinfo4.dbf", {"show, N, 4, 0", "section, C, 9, 0", "location, C, 30, 0"},
                 {{{"show", "12"}, {"section", "Agility"}, {"location", "Park"}}});
        // Show numbers are out of order, so the highest, 57, is not the last row.
        writeOld("shwdates45.dbf", {"show_num, N, 5, 0", "location, C, 30, 0"},
                 {{{"show_num", "41"}}, {{"show_num", "57"}}, {{"show_num", "9"}}});
    }

    void addCurrentRows()
    {
        // The clash for writeOldFolder: this PC already has owner 00001, Ann Smith, and her dog
        // Z9.
        appendRow(dmod->Owners,
                  {{"owner_id", "00001"}, {"first", "Ann"}, {"last", "Smith"}, {"zip", "11111"}});
        appendRow(dmod->Dogs, {{"reg", "Z9"}, {"dog", "Zed"}, {"owner_id", "00001"}});
    }

    // Imports with the window's order of steps.
    std::map<OldTable, OldTableOutcome> runImport(const std::vector<OldTable>& chosen,
                                                  ShowNumbering* numbering = nullptr,
                                                  fs::path* backup = nullptr)
    {
        OldDataImport import(*dmod, oldFolder, chosen);
        // A failed prepare is recorded, but the steps still run, so the test's own checks show
        // what happened.
        EXPECT_TRUE(import.prepare()) << import.message();
        std::map<OldTable, OldTableOutcome> outcomes;
        // Tables are imported in oldTables() order, not the order of chosen, and only those
        // isChosen reports; that can include a table the test did not list.
        for (const OldTableInfo& info : oldTables())
            if (import.isChosen(info.table))
                outcomes[info.table] = import.importTable(info.table);
        // numberShows runs even when no table was chosen;
        // ShowNumberingOnlyWhenTheShowDatesAreEmpty relies on that.
        const ShowNumbering shows = import.numberShows();
        if (numbering != nullptr)
            *numbering = shows;
        if (backup != nullptr)
            *backup = import.backupFolder();
        return outcomes;
    }

    // The rows of a table as "field=value" of the named fields, "*" in front of deleted ones.
    static std::vector<std::string> rowsOf(TTzDbf& table, const std::vector<std::string>& names)
    {
        std::vector<std::string> rows;
        std::vector<FieldScan> scans;
        for (const std::string& name : names)
            scans.emplace_back(table, name);
        for (uint32_t recNo = 1; recNo <= table.RecordCount(); ++recNo) {
            // The deleted mark is read from the first named field's scan, so names must not be
            // empty.
            std::string row = scans.front().deleted(recNo) ? "*" : "";
            for (const FieldScan& scan : scans) {
                const std::string text = scan.text(recNo);
                // Leading blanks are dropped; an all-blank value gives "" because npos is clamped
                // to the text's size.
                row += text.substr(std::min(text.size(), text.find_first_not_of(' '))) + ";";
            }
            rows.push_back(row);
        }
        return rows;
    }

    fs::path oldFolder;
};

TEST_F(OldDataImportTest, OwnersKeepFreeIdsAndDogsFollowTheIdsTheirOwnersGet)
{
    addCurrentRows();
    writeOldFolder();

    const auto outcomes = runImport({OldTable::DogMaster, OldTable::Owners});

    // Bob Jones' id 00001 is Ann Smith's: he gets the next free id after the kept 00003 and
    // 00004; Ann Smith is not added again, and her old id 00009 becomes her current 00001. The
    // rows keep their old order.
    EXPECT_EQ(rowsOf(dmod->Owners, {"owner_id", "last", "first", "zip"}),
              (std::vector<std::string>{"00001;Smith;Ann;11111;", "00005;Jones;Bob;22222;",
                                        "00003;Brown;Cy;33333;", "*00004;Gray;Di;44444;"}));
    // A1 follows Bob to 00005, D4 follows Ann's old 00009 to 00001, and the old z9 is not added
    // beside Z9.
    EXPECT_EQ(rowsOf(dmod->Dogs, {"reg", "owner_id"}),
              (std::vector<std::string>{"Z9;00001;", "A1;00005;", "B2;00003;", "*C3;00004;",
                                        "D4;00001;"}));
    // Added counts Bob, Cy and the deleted Di, so a deleted row is still appended with its mark.
    EXPECT_EQ(outcomes.at(OldTable::Owners).added, 3);
    EXPECT_EQ(outcomes.at(OldTable::Owners).alreadyPresent, 1);
    EXPECT_EQ(outcomes.at(OldTable::Owners).ownersRenumbered, 1);
    // Four dogs are added, the deleted C3 among them; z9 is the one already present.
    EXPECT_EQ(outcomes.at(OldTable::DogMaster).added, 4);
    EXPECT_EQ(outcomes.at(OldTable::DogMaster).alreadyPresent, 1);
    // The index keys follow the appended rows.
    dmod->Owners.SetOrderToTag("OWNERID");
    EXPECT_TRUE(dmod->Owners.Find("00005"));
    EXPECT_EQ(dmod->Owners.GetFieldString("last"), "Jones");
}

TEST_F(OldDataImportTest, AnOwnerWithoutAnIdGetsOneButNoDogFollowsIt)
{
    // Neither row has an owner id: the owner receives 00001, the first free one, while the dog's
    // owner_id stays blank because there is no old id to map.
    writeOld("owners4.dbf", kOldOwnerFields, {{{"first", "Hal"}, {"last", "Blank"}}});
    writeOld("dogmaster45.dbf", fieldsOf("Dogs"), {{{"reg", "E5"}, {"dog", "Eve"}}});
    runImport({OldTable::Owners});
    EXPECT_EQ(rowsOf(dmod->Owners, {"owner_id", "last"}),
              (std::vector<std::string>{"00001;Blank;"}));
    EXPECT_EQ(rowsOf(dmod->Dogs, {"reg", "owner_id"}), (std::vector<std::string>{"E5;;"}));
}

TEST_F(OldDataImportTest, EveryTableIsAppendedOnceAndASecondRunAddsNothing)
{
    addCurrentRows();
    writeOldFolder();
    // Dog Master alone brings the owners along.
    ShowNumbering first;
    const auto outcomes = runImport({OldTable::DogMaster, OldTable::Judges, OldTable::Mailing,
                                     OldTable::HitInfo, OldTable::Juniors},
                                    &first);
    EXPECT_EQ(outcomes.at(OldTable::Owners).added, 3);
    EXPECT_EQ(outcomes.at(OldTable::Judges).added, 2);
    EXPECT_EQ(outcomes.at(OldTable::Mailing).added, 1);
    EXPECT_EQ(outcomes.at(OldTable::HitInfo).added, 1);
    EXPECT_EQ(outcomes.at(OldTable::Juniors).added, 1);
    EXPECT_EQ(rowsOf(dmod->Judges, {"last", "judge_id", "notes"}),
              (std::vector<std::string>{"Judge;J1;;", "*Old;;retired;"}));
    EXPECT_EQ(rowsOf(dmod->HIT, {"show", "section", "location"}),
              (std::vector<std::string>{"12;Agility;Park;"}));
    // The first run finds ShowDates empty and appends the old highest show.
    EXPECT_TRUE(first.appended);
    const std::vector<std::string> judges = rowsOf(dmod->Judges, {"last"});
    const uint32_t dogs = dmod->Dogs.RecordCount();
    const uint32_t owners = dmod->Owners.RecordCount();

    // The second run starts with that row in ShowDates, so numbering is not tried and the count
    // stays at 1.
    ShowNumbering second;
    const auto again = runImport(kAll, &second);
    // Each table must find its old rows already present instead of adding them again.
    for (const auto& [table, outcome] : again) {
        SCOPED_TRACE(oldTableInfo(table).caption);
        EXPECT_EQ(outcome.kind, OldTableOutcome::Added);
        EXPECT_EQ(outcome.added, 0);
        EXPECT_GT(outcome.alreadyPresent, 0);
    }
    EXPECT_EQ(dmod->Dogs.RecordCount(), dogs);
    EXPECT_EQ(dmod->Owners.RecordCount(), owners);
    EXPECT_EQ(rowsOf(dmod->Judges, {"last"}), judges);
    EXPECT_FALSE(second.tried);
    EXPECT_EQ(dmod->ShowDates.RecordCount(), 1u);
}

TEST_F(OldDataImportTest, SameStructureIsCopiedByteForByte)
{
    // If the import trimmed text when the structures match, the leading blanks in notes would show
    // up as a difference.
    writeOld("judges4.dbf", fieldsOf("Judges"),
             {{{"first", "Jo"}, {"last", "Judge"}, {"notes", "  leading blanks kept"}}});
    runImport({OldTable::Judges});
    TTzDbf old("Old");
    old.CreateIfNotFound = false;
    old.SetDbfFileName((oldFolder / "judges4.dbf").string());
    old.Open();
    ASSERT_EQ(dmod->Judges.RecordCount(), 1u);
    // The loop runs to FieldCount inclusive, so Peek's index 0 is compared as well as each field.
    for (int field = 0; field <= old.FieldCount(); ++field)
        EXPECT_EQ(dmod->Judges.Peek(field, 1), old.Peek(field, 1)) << field;
}

TEST_F(OldDataImportTest, MissingAndDamagedOldFilesChangeNothingInTheirTable)
{
    struct Case {
        std::string name;
        std::function<void(const fs::path& judges)> spoil;
        OldTableOutcome::Kind kind;
        std::string says;
    };
    // Each case spoils only judges4.dbf and leaves the juniors file good, so Juniors must still
    // gain its row while Judges keeps only its current row.
    const std::vector<Case> cases = {
        {"missing", [](const fs::path& file) { fs::remove(file); }, OldTableOutcome::Missing,
         "Unable to find the [judges4.dbf] in the specified folder.  No Records Added."},
        {"truncated",
         [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 200); },
         OldTableOutcome::Damaged, "is damaged and cannot be read"},
        {"bad header",
         [](const fs::path& file) {
             std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a table at all";
         },
         OldTableOutcome::Damaged, "is damaged and cannot be read"},
        {"another table",
         [](const fs::path& file) {
             // A readable table whose only field matches none of the Judges fields.
             fs::remove(file);
             TTzDbf other("Other");
             other.DbfFields = {"colour, C, 10, 0"};
             other.SetDbfFileName(file.string());
             other.Open();
             appendRow(other, {{"colour", "red"}});
         },
         OldTableOutcome::Damaged, "has none of the fields of this table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dmod->openJudges();
        dmod->openJuniors();
        // Both tables are emptied on each pass so that the counts below do not carry over from the
        // case before.
        dmod->Judges.Zap();
        dmod->Juniors.Zap();
        appendRow(dmod->Judges, {{"first", "Cur"}, {"last", "Rent"}});
        writeOld("judges4.dbf", fieldsOf("Judges"),
                 {{{"first", "A"}, {"last", "B"}},
                  {{"first", "C"}, {"last", "D"}},
                  {{"first", "E"}, {"last", "F"}}});
        writeOld("juniors.dbf", fieldsOf("Juniors"), {{{"jrnum", "JR1"}}});
        c.spoil(oldFolder / "judges4.dbf");

        const auto outcomes = runImport({OldTable::Judges, OldTable::Juniors});

        EXPECT_EQ(outcomes.at(OldTable::Judges).kind, c.kind);
        EXPECT_NE(outcomes.at(OldTable::Judges).message.find(c.says), std::string::npos)
            << outcomes.at(OldTable::Judges).message;
        EXPECT_EQ(outcomes.at(OldTable::Judges).added, 0);
        EXPECT_EQ(rowsOf(dmod->Judges, {"last"}), (std::vector<std::string>{"Rent;"}));
        // Juniors is imported from its good file in every case, so a damaged judges file stops
        // only its own table.
        EXPECT_EQ(outcomes.at(OldTable::Juniors).added, 1);
        EXPECT_EQ(dmod->Juniors.RecordCount(), 1u);
    }
}

TEST_F(OldDataImportTest, ShowNumberingOnlyWhenTheShowDatesAreEmpty)
{
    struct Case {
        std::string name;
        bool currentShow;
        bool oldFile;
        bool tried;
        bool appended;
        std::vector<std::string> rows;
    };
    // Numbering is tried only when this PC's ShowDates is empty, and it appends a row only when an
    // old show-dates file exists.
    const std::vector<Case> cases = {
        {"empty show dates", false, true, true, true, {"57;Max # from Version 4.5;"}},
        {"a show already", true, true, false, false, {"3;Hall;"}},
        {"no old show dates", false, false, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dmod->ShowDates.Zap();
        fs::remove(oldFolder / kOldShowDatesFile);
        if (c.currentShow)
            appendRow(dmod->ShowDates, {{"show_num", "3"}, {"location", "Hall"}});
        // Row 2, show 57, is deleted, yet the expected row and next show 58 come from it, so
        // deleted rows count toward the highest number.
        if (c.oldFile)
            writeOld(kOldShowDatesFile, {"show_num, N, 5, 0", "location, C, 30, 0"},
                     {{{"show_num", "41"}}, {{"show_num", "57"}}, {{"show_num", "9"}}}, {2});
        ShowNumbering numbering;
        // No tables are chosen, so only the show numbering step changes anything.
        runImport({}, &numbering);
        EXPECT_EQ(numbering.tried, c.tried);
        EXPECT_EQ(numbering.appended, c.appended);
        if (c.appended) {
            EXPECT_EQ(OldDataImport::nextShowMessage(numbering.nextShow()),
                      "Your Next Show will be Show # 58");
        }
        EXPECT_EQ(rowsOf(dmod->ShowDates, {"show_num", "location"}), c.rows);
    }
}

TEST_F(OldDataImportTest, TheTablesToChangeAreBackedUpBeforeAnythingIsWritten)
{
    addCurrentRows();
    writeOldFolder();
    fs::remove(oldFolder / "qrbmail4.dbf");
    fs::path backup;
    // Choosing Owners also changes Dogs, as AnOwnerWithoutAnIdGetsOneButNoDogFollowsIt shows, so
    // dogmaster45.dbf is backed up; shwdates5.dbf is there because ShowDates is empty and
    // numbering will append.
    runImport({OldTable::Owners, OldTable::Mailing, OldTable::Juniors}, nullptr, &backup);

    ASSERT_FALSE(backup.empty());
    EXPECT_EQ(backup.parent_path(), root / "userdata" / "importbackup");
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(backup))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    // The mailing list had nothing to add, so it is left out.
    EXPECT_EQ(files, (std::vector<std::string>{"Owners4.dbf", "dogmaster45.dbf", "juniors.dbf",
                                               "shwdates5.dbf"}));
    // The saved owners hold this PC's table as it was before the import, with only Ann Smith.
    TTzDbf saved("Saved");
    saved.CreateIfNotFound = false;
    saved.SetDbfFileName((backup / "Owners4.dbf").string());
    saved.Open();
    EXPECT_EQ(rowsOf(saved, {"owner_id", "last"}), (std::vector<std::string>{"00001;Smith;"}));

    // Nothing left to add: no backup folder.
    fs::path none;
    // The first run already added the owners and juniors, and ShowDates now has a row, so nothing
    // would change and no backup is made.
    runImport({OldTable::Owners, OldTable::Juniors}, nullptr, &none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace vardel::testing
