/*
 * Checks what installPgmdata leaves in a fresh program folder under root. The class table opens
 * with 32 rows, and an SRTKEY index built from the ShowClasses tags walks them in srtcode order.
 * Afterwards only pgmdata sits in root, and it holds exactly three tables. The Show and Catalog
 * templates are empty and have one field for each defined field. A second install rewrites the
 * shipped tables and leaves other files in pgmdata untouched.
 */
#include "DataModuleTestSupport.h"
#include "TTzDbf.h"
#include "TableDefinition.h"

#include <set>

namespace vardel {
namespace {

namespace fs = std::filesystem;
using testing::ProgramFolderTest;

// Adds nothing to ProgramFolderTest; the tests below use its root folder.
class InstallationDataTest : public ProgramFolderTest {};

TEST_F(InstallationDataTest, ClassTableHoldsTheClassesInCatalogOrder)
{
    installPgmdata();
    TTzDbf classes("ShowClasses");
    // Turned off so that Open works only on the file the install wrote and does not make a new
    // one.
    classes.CreateIfNotFound = false;
    classes.SetDbfFileName((root / "pgmdata" / "qrbclass45a.dbf").string());
    ASSERT_TRUE(classes.Open());
    // The index goes to c.mdx directly under root and is built from the ShowClasses tag
    // definitions, since the shipped folder carries only the three .dbf files.
    ASSERT_TRUE(classes.MakeIndex(tableDefinition("ShowClasses").tags, (root / "c.mdx").string()));
    ASSERT_TRUE(classes.SetIndexTo((root / "c.mdx").string()));
    ASSERT_TRUE(classes.SetOrderToTag("SRTKEY"));

    // db_key, section, class name, division, in srtcode order 1..32.
    const char* expected[][4] = {
        {"A1A1", "Agility", "Agility I-A", "Div 1"},  {"A1A2", "Agility", "Agility I-A", "Div 2"},
        {"A1A3", "Agility", "Agility I-A", "Div 3"},  {"A1B1", "Agility", "Agility I-B", "Div 1"},
        {"A1B2", "Agility", "Agility I-B", "Div 2"},  {"A1B3", "Agility", "Agility I-B", "Div 3"},
        {"A2A1", "Agility", "Agility II-A", "Div 1"}, {"A2A2", "Agility", "Agility II-A", "Div 2"},
        {"A2A3", "Agility", "Agility II-A", "Div 3"}, {"A2B1", "Agility", "Agility II-B", "Div 1"},
        {"A2B2", "Agility", "Agility II-B", "Div 2"}, {"A2B3", "Agility", "Agility II-B", "Div 3"},
        {"A31 ", "Agility", "Agility III", "Div 1"},  {"A32 ", "Agility", "Agility III", "Div 2"},
        {"A33 ", "Agility", "Agility III", "Div 3"},  {"NA  ", "Obedience", "Novice A", ""},
        {"NB  ", "Obedience", "Novice B", ""},        {"NC  ", "Obedience", "Novice C", ""},
        {"OA  ", "Obedience", "Open A", ""},          {"OB  ", "Obedience", "Open B", ""},
        {"UA  ", "Obedience", "Utility A", ""},       {"UB  ", "Obedience", "Utility B", ""},
        {"S   ", "Obedience", "Sub-Novice", ""},      {"GN  ", "Obedience", "Grad Novice", ""},
        {"GO  ", "Obedience", "Grad Open", ""},       {"R1A ", "Rally", "Rally 1-A", ""},
        {"R1B ", "Rally", "Rally 1-B", ""},           {"R2A ", "Rally", "Rally 2-A", ""},
        {"R2B ", "Rally", "Rally 2-B", ""},           {"R3A ", "Rally", "Rally 3-A", ""},
        {"R3B ", "Rally", "Rally 3-B", ""},           {"FO  ", "FamObed", "Family Obed", ""},
    };
    // Together with the Eof check after the loop, this pins the table at exactly the 32 listed
    // rows.
    EXPECT_EQ(classes.RecordCount(), 32u);
    // Counted up before each compare, so the first row expects srtcode 1 and the last row expects
    // 32.
    int srtcode = 0;
    classes.First();
    for (const auto& row : expected) {
        ++srtcode;
        SCOPED_TRACE(row[0]);
        ASSERT_FALSE(classes.Eof());
        // db_key is compared as raw text, so short keys must carry the trailing spaces that pad
        // them to four characters, as in "A31 ". The other fields are compared without that
        // padding.
        EXPECT_EQ(classes.GetFieldText("db_key"), row[0]);
        EXPECT_EQ(classes.GetFieldString("section"), row[1]);
        EXPECT_EQ(classes.GetFieldString("classname"), row[2]);
        EXPECT_EQ(classes.GetFieldString("div"), row[3]);
        EXPECT_EQ(classes.GetFieldInteger("srtcode"), srtcode);
        classes.Skip(1);
    }
    EXPECT_TRUE(classes.Eof());
}

TEST_F(InstallationDataTest, WritesOnlyTheShippedTablesAndTemplatesAreEmpty)
{
    installPgmdata();
    std::set<std::string> files;
    // Collects names only, so the comparison does not depend on directory order.
    for (const fs::directory_entry& entry : fs::directory_iterator(root))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, std::set<std::string>{"pgmdata"});  // no scratch folder left
    files.clear();
    for (const fs::directory_entry& entry : fs::directory_iterator(root / "pgmdata"))
        files.insert(entry.path().filename().string());
    // No index or scratch file may sit beside the three shipped tables.
    EXPECT_EQ(files, (std::set<std::string>{"catdb5.dbf", "qrbclass45a.dbf", "showdb5.dbf"}));

    for (const char* component : {"Show", "Catalog"}) {
        SCOPED_TRACE(component);
        TTzDbf table(component);
        table.CreateIfNotFound = false;
        // Maps the component name to its shipped file name.
        std::string file = component == std::string("Show") ? "showdb5.dbf" : "catdb5.dbf";
        table.SetDbfFileName((root / "pgmdata" / file).string());
        ASSERT_TRUE(table.Open());
        // Templates ship without records; only their structure has to match the catalog.
        EXPECT_EQ(table.RecordCount(), 0u);
        EXPECT_EQ(static_cast<std::size_t>(table.FieldCount()),
                  tableDefinition(component).fields.size());
    }
}

TEST_F(InstallationDataTest, RewriteReplacesShippedTablesAndKeepsWorkTables)
{
    installPgmdata();
    // A 16-byte table the install does not ship; it must keep its size after the reinstall.
    writeFile(root / "pgmdata" / "vGate5.dbf", "work table bytes");
    // Five bytes of junk in a shipped table, so a size above 5 shows that the file was written
    // again.
    writeFile(root / "pgmdata" / "showdb5.dbf", "stale");
    installPgmdata();
    EXPECT_EQ(fileBytes(root / "pgmdata" / "vGate5.dbf").size(), 16u);
    EXPECT_GT(fileBytes(root / "pgmdata" / "showdb5.dbf").size(), 5u);
    // The second install must not leave a pgmdata.partial entry behind.
    EXPECT_FALSE(fs::exists(root / "pgmdata.partial"));
}

}  // namespace
}  // namespace vardel
