/*
 * Checks the table catalog against the files and the data module built from it. Each definition is
 * written as a .dbf file. Its record length must be one deletion-flag byte plus the field widths,
 * and its header length must be 32 bytes plus 32 per field plus one. Further tests pin the Show
 * field count and the shared layouts, require each catalog table to be a data module member
 * exactly once, and constrain every index tag.
 */
#include "DataModuleTestSupport.h"
#include "DbfFile.h"
#include "TableDefinition.h"
#include "Tdmod.h"

#include <map>
#include <set>
#include <sstream>

namespace vardel {
namespace {

using testing::ProgramFolderTest;

// 1 (deletion flag) + the widths, read from the "name, type, width, decimals" lines.
int recordLengthOfLines(const std::vector<std::string>& lines)
{
    int length = 1;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string name, type, width;
        std::getline(in, name, ',');
        std::getline(in, type, ',');
        std::getline(in, width, ',');
        // Only the third comma field counts and decimals are ignored, so "NAME,C,30,0" and
        // "AGE,N,3,0" give 1 + 30 + 3 = 34.
        length += std::stoi(width);
    }
    return length;
}

class TableCatalogTest : public ProgramFolderTest {};

TEST_F(TableCatalogTest, EveryTableFileHasTheRecordLengthOfItsFields)
{
    // Show and TzDbf1 are also pinned to a record length of 450.
    const std::map<std::string, int> stated = {{"Show", 450}, {"TzDbf1", 450}};
    for (const TableDefinition& table : tableCatalog()) {
        SCOPED_TRACE(table.component);
        std::filesystem::path file = root / (table.component + ".dbf");
        DbfFile::create(file, table.fields);
        std::vector<unsigned char> bytes = fileBytes(file);
        ASSERT_GE(bytes.size(), 32u);
        // Bytes 8-9 and 10-11 of the dBase header hold the header and record lengths, low byte
        // first.
        int headerLength = bytes[8] | bytes[9] << 8;
        int recordLength = bytes[10] | bytes[11] << 8;
        EXPECT_EQ(recordLength, recordLengthOfLines(table.fields));
        // For the 127 Show fields, that is 32 + 4064 + 1 = 4097.
        EXPECT_EQ(static_cast<std::size_t>(headerLength), 32 + 32 * table.fields.size() + 1);
        auto length = stated.find(table.component);
        if (length != stated.end()) {
            EXPECT_EQ(recordLength, length->second);
        }
    }
}

TEST_F(TableCatalogTest, ShowEntryTableAndTemplateHave127Fields)
{
    EXPECT_EQ(tableDefinition("Show").fields.size(), 127u);
    // TzDbf1 and vRunOrd reuse the layouts of Show and RunOrder.
    EXPECT_EQ(tableDefinition("TzDbf1").fields, tableDefinition("Show").fields);
    EXPECT_EQ(tableDefinition("vRunOrd").fields, tableDefinition("RunOrder").fields);
}

TEST_F(TableCatalogTest, EveryTableIsAMemberOfTheDataModuleOnce)
{
    Tdmod dmod(root);
    std::set<std::string> seen;
    for (const TableDefinition& table : tableCatalog()) {
        EXPECT_TRUE(seen.insert(table.component).second) << table.component;
        // Each component is reachable by its name through Tdmod::table.
        EXPECT_EQ(dmod.table(table.component).Name(), table.component);
    }
    EXPECT_EQ(seen.size(), Tdmod::kTableCount);
    // An unknown name throws out_of_range and does not return a table.
    EXPECT_THROW(dmod.table("NoSuchTable"), std::out_of_range);
}

TEST_F(TableCatalogTest, KeysEndInRecordNumberAndOnlyScoreOrdersDescend)
{
    const std::map<std::string, std::set<std::string>> descending = {
        {"TzDbf1", {"djmphts"}},
        {"Results", {"AGSCORE", "OBSCORE"}},
        {"Catalog",
         {"AGSCORE", "OBSCORE", "AGHIT", "RALLYHIT", "BreedAGHIT", "AGCLHIT", "AGCLABHIT", "OBHIT",
          "BreedOBHIT"}},
        {"vagcomb", {"calc"}},
        {"vobcomb", {"calc"}},
    };
    // Ending every key with the record number makes each key value distinct per record.
    const std::string recnoTail = "str(recno(),5)";
    for (const TableDefinition& table : tableCatalog()) {
        SCOPED_TRACE(table.component);
        std::set<std::string> found;
        for (const TagDefinition& tag : table.tags) {
            EXPECT_TRUE(tag.keyExpression.ends_with(recnoTail)) << tag.name;
            // Tags may carry no filter and no unique flag.
            EXPECT_TRUE(tag.forExpression.empty()) << tag.name;
            EXPECT_FALSE(tag.unique) << tag.name;
            if (tag.descending)
                found.insert(tag.name);
        }
        auto expected = descending.find(table.component);
        // Descending tags must be exactly the listed ones, and tables absent from the map must
        // have none.
        EXPECT_EQ(found, expected == descending.end() ? std::set<std::string>() : expected->second);
    }
}

}  // namespace
}  // namespace vardel
