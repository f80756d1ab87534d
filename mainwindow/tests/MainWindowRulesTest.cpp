/*
 * Checks the main window's show rules against the fixture's data module dmod and its folder root:
 * show file naming and numbering, creating and opening show files, and the guards that refuse a
 * command when a show lacks offered classes, entries, armbands, club info or a running order. Each
 * test first builds the ShowDates rows, tables, folders and settings it needs. Opening a show also
 * needs a ShowDates row with the file's show number.
 */
#include "MainGuards.h"
#include "ProgramSettings.h"
#include "ShowFiles.h"
#include "ShowLifecycle.h"
#include "ShowOfferings.h"

#include "DataModuleFixture.h"

namespace vardel {
namespace {

class MainWindowRulesTest : public testing::DataModuleFixture {
protected:
    // A show dates row; `flags` are the offered-section fields to tick.
    void addShowDates(int number, const std::string& date,
                      std::vector<std::string> flags = {"d1t1ag"})
    {
        // Each row lasts one day at a fixed location; only the show number, date and ticked flags
        // change between calls.
        TTzDbf& dates = dmod->ShowDates;
        // The record buffer is cleared first so fields set for the previous appended row are not
        // carried into this one.
        dates.ClearRecord();
        dates.PutFieldInteger("show_num", number);
        dates.PutFieldInteger("num_days", 1);
        dates.PutFieldText("show_date", date);
        dates.PutFieldText("location", "Fairgrounds");
        // Every listed field is set true and unlisted ones keep their cleared value, so the show
        // offers only the sections passed here.
        for (const std::string& flag : flags)
            dates.PutFieldBool(flag, true);
        dates.AppendRec();
    }
};

// The number is padded to five digits and the date's slashes become dashes: 38 with 10/03/2009
// gives QRB-00038-10-03-2009.dbf. Reading the number back works on a bare name or a full path, and
// a name without that pattern gives 0.
TEST(ShowFilesTest, FileNameAndShowNumberFromIt)
{
    EXPECT_EQ(showFileName(38, "10/03/2009"), "QRB-00038-10-03-2009.dbf");
    EXPECT_EQ(showNumberFromFileName("QRB-00038-10-03-2009.dbf"), 38);
    EXPECT_EQ(showNumberFromFileName("/x/shows/QRB-00099-01-02-2025.dbf"), 99);
    EXPECT_EQ(showNumberFromFileName("abc"), 0);
}

// The next number is one above the highest in use anywhere. ShowDates rows 1 to 5 give 6. Once
// those rows are zapped, catdata/cat00007 and a shows file numbered 4 give max(7, 4) + 1 = 8.
TEST_F(MainWindowRulesTest, NextShowNumberIsAboveEveryShowTableAndFolder)
{
    EXPECT_EQ(nextShowNumber(*dmod), 1);
    for (int n = 1; n <= 5; ++n)
        addShowDates(n, "03/0" + std::to_string(n) + "/2025");
    EXPECT_EQ(nextShowNumber(*dmod), 6);
    // After the show dates were removed, the files of show 7 still hold their number.
    dmod->ShowDates.Zap();
    std::filesystem::create_directories(root / "catdata" / "cat00007");
    writeFile(root / "shows" / "QRB-00004-03-04-2025.dbf", "x");
    EXPECT_EQ(nextShowNumber(*dmod), 8);
}

// Creating show 38 makes the shows file, its catdata folder and its index file, and leaves the new
// 127-field table open in NAME order as the current show.
TEST_F(MainWindowRulesTest, NewShowCreatesItsFilesAndNeverOverwritesOne)
{
    std::filesystem::path file = createShowFiles(*dmod, 38, "10/03/2009");
    EXPECT_EQ(file, root / "shows" / "QRB-00038-10-03-2009.dbf");
    EXPECT_TRUE(std::filesystem::is_directory(root / "catdata" / "cat00038"));
    EXPECT_TRUE(std::filesystem::exists(root / "indexs" / "QRB-00038-10-03-2009.mdx"));
    EXPECT_TRUE(dmod->TzDbf1.Active());
    EXPECT_EQ(dmod->TzDbf1.FieldCount(), 127);
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "NAME");
    EXPECT_EQ(dmod->currentShowNumber, 38);
    // The table is closed so the second create meets only the existing files; it must report a
    // data-module error rather than replace them.
    dmod->closeShowTable();
    EXPECT_NE(dataModuleErrorOf([&] { createShowFiles(*dmod, 38, "10/03/2009"); }), "");
}

// A failure to record the last opened show in the settings must not stop the show from opening.
TEST_F(MainWindowRulesTest, OpenGoesOnWhenTheSettingsCannotBeWritten)
{
    // A folder where the settings file should be: every rewrite of it fails.
    std::filesystem::create_directory(root / "gendefs.ini");
    ProgramSettings settings(root);
    std::filesystem::path file = root / "shows" / "QRB-00099-10-03-2009.dbf";
    dmod->Show.CopyStruTo(file.string());
    addShowDates(99, "10/03/2009");
    EXPECT_EQ(openShowFile(*dmod, settings, file).outcome, OpenShowOutcome::Opened);
    EXPECT_TRUE(dmod->TzDbf1.Active());
}

// The old-layout file also has no ShowDates row, yet it is reported as OldVersion, so the layout
// is checked before the show number. Only a file that passes both checks is opened and remembered.
TEST_F(MainWindowRulesTest, OpenRefusesPreviousVersionAndUnknownShowNumbers)
{
    ProgramSettings settings(root);
    std::filesystem::path old = root / "shows" / "QRB-00038-10-03-2009.dbf";
    // A table with a single field has an older layout. It is refused with a kind 'H' message and
    // no table is left open.
    DbfFile::create(old, {"dog, C, 40, 0"});
    OpenShowResult result = openShowFile(*dmod, settings, old);
    EXPECT_EQ(result.outcome, OpenShowOutcome::OldVersion);
    EXPECT_EQ(result.message.caption, "Opening Existing Show");
    EXPECT_EQ(result.message.kind, 'H');
    EXPECT_FALSE(dmod->TzDbf1.Active());

    std::filesystem::path file = root / "shows" / "QRB-00099-10-03-2009.dbf";
    dmod->Show.CopyStruTo(file.string());
    result = openShowFile(*dmod, settings, file);
    EXPECT_EQ(result.outcome, OpenShowOutcome::NoSuchShow);
    EXPECT_EQ(result.message.text, "This file does not contain a valid Show #.  Please try again.");

    // With the ShowDates row in place the same file opens. The number and date are set, the path
    // is saved as the last opened show, and the index file is built.
    addShowDates(99, "10/03/2009");
    result = openShowFile(*dmod, settings, file);
    EXPECT_EQ(result.outcome, OpenShowOutcome::Opened);
    EXPECT_EQ(dmod->currentShowNumber, 99);
    EXPECT_EQ(dmod->currentShowDate.toText(), "10/03/2009");
    EXPECT_EQ(settings.lastOpenedShow(), file.string());
    EXPECT_TRUE(std::filesystem::exists(root / "indexs" / "QRB-00099-10-03-2009.mdx"));
}

// The guards read the ShowDates row for currentShowNumber, which is set here without opening a
// show table. With d2t2ro and d1wp ticked, the Rally and WeightPull guards pass and the other
// sections refuse.
TEST_F(MainWindowRulesTest, OfferedGuardsUseTheOpenShowsRow)
{
    addShowDates(38, "10/03/2009", {"d2t2ro", "d1wp"});
    dmod->currentShowNumber = 38;
    EXPECT_FALSE(offeredGuard(*dmod, OfferedSection::Rally, OfferedWording::Report));
    EXPECT_FALSE(offeredGuard(*dmod, OfferedSection::WeightPull, OfferedWording::Report));
    struct Case {
        OfferedSection section;
        OfferedWording wording;
        const char* text;
    };
    for (const Case& c :
         {Case{OfferedSection::Agility, OfferedWording::Report,
               "This Report is for Agility Classes ONLY - this show doesn't have any."},
          Case{OfferedSection::FamilyObedience, OfferedWording::Report,
               "This Report is for Family Obedience Classes ONLY - this show doesn't have any."},
          Case{OfferedSection::Obedience, OfferedWording::Scores,
               "There are NO Obedience Classes for this Show"}}) {
        SCOPED_TRACE(c.text);
        GuardResult result = offeredGuard(*dmod, c.section, c.wording);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->text, c.text);
    }
    // Day '2' is one day after the show date: 10/03/2009 gives 10/04/2009.
    EXPECT_EQ(dateOfDay(*dmod, '2'), "10/04/2009");
}

TEST_F(MainWindowRulesTest, ArmbandsClubEntriesAndRunOrderGuards)
{
    openShow();
    EXPECT_EQ(entriesGuard(*dmod)->text, "This Show has no entries yet!");
    appendRow(dmod->TzDbf1, {{"dog", "Rex"}, {"arm", "101"}});
    appendRow(dmod->TzDbf1,
              {{"dog", "Puller"}, {"d2wtpull", "T"}});  // weight pull only: no armband needed
    // Any row counts as an entry. A dog entered only in weight pull needs no armband.
    EXPECT_FALSE(entriesGuard(*dmod));
    EXPECT_FALSE(armbandsGuard(*dmod));
    // appendRow returns the record number, which is used below to go back and delete this row.
    uint32_t missing = appendRow(dmod->TzDbf1, {{"dog", "Nobody"}});
    EXPECT_EQ(
        armbandsGuard(*dmod)->text,
        "There are records with NO ARMBAND NUMBER assigned!!!;Go to TASKS\\Assign Armband Numbers");
    dmod->TzDbf1.Go(missing);
    // A deleted row no longer counts as missing its armband.
    dmod->TzDbf1.DeleteRec();
    EXPECT_FALSE(armbandsGuard(*dmod));
    // Pulling weight does not excuse a missing armband for the dog's other classes.
    appendRow(dmod->TzDbf1, {{"dog", "Both"}, {"d1wtpull", "T"}, {"d2t1r1a", "T"}});
    EXPECT_TRUE(armbandsGuard(*dmod));

    ProgramSettings settings(root);
    // With no settings saved, both club guards refuse. Setting the club name satisfies only the
    // club guard, because the secretary info is still absent.
    EXPECT_EQ(clubGuard(settings)->text, "Enter Club Info under Options first");
    settings.setClubName("Dog Club");
    EXPECT_FALSE(clubGuard(settings));
    EXPECT_EQ(clubAndSecretaryGuard(settings)->text,
              "Enter Club Info and Secretary Info under Options first");

    // With RunOrder empty, both running-order guards refuse. A row whose ring is 0 satisfies the
    // file guard but is reported as an unassigned class.
    GuardResult file = runOrderFileGuard(*dmod);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->caption, "Missing Data");
    EXPECT_EQ(runOrderGuard(*dmod)->text,
              "You have not specified the Running Order for the classes.;Please correct under "
              "Tasks/Define Running Order");
    appendRow(dmod->RunOrder, {{"ring", "0"}});
    EXPECT_EQ(runOrderGuard(*dmod)->text, "You have some UnAssigned Classes in the Running "
                                          "Order.;Please correct under Tasks/Define Running Order");
    EXPECT_FALSE(runOrderFileGuard(*dmod));
}

}  // namespace
}  // namespace vardel
