/*
 * Checks reading a work table into ReportRow values and banding them into a report. The fixture
 * installs an in-memory file system and a fixed date, builds a four-row table, then deletes the
 * third row, so each test sees one deleted row among the live ones. readReportRows copies rows
 * from the first or the current record and can skip deleted ones. TableRowSource walks the table
 * in place. BandedReport lays the rows out in groups.
 */
#include "ReportRows.h"
#include "BandedReport.h"
#include "Clock.h"
#include "MemoryFileSystem.h"
#include "TTzDbf.h"
#include "TableError.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vardel {
namespace {

// A work table in an in-memory file system, in the order its rows were appended.
class ReportRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileSystem::install(&fs);
        Clock::setToday(DbfDate::fromYmd(2025, 3, 7));
        // Table errors go unreported during each test; TearDown turns reporting back on and undoes
        // the installs in reverse order.
        setTableErrorReporting(false);
        table.DbfFields = {"db_key, C, 4, 0", "armband, C, 5, 0", "nq, L, 1, 0"};
        table.SetDbfFileName("vagresults.dbf");
        table.SetExclusive(true);
        ASSERT_TRUE(table.Open());
        for (const auto& [key, armband] : std::vector<std::pair<std::string, std::string>>{
                 {"A1A1", "101"}, {"A1A1", "102"}, {"A1B1", "201"}, {"A1B1", "202"}}) {
            table.ClearRecord();
            table.PutFieldText("db_key", key);
            table.PutFieldText("armband", armband);
            // Only armband 102 is marked NQ, so the flag checks can tell rows apart.
            table.PutFieldBool("nq", armband == "102");
            table.AppendRec();
        }
        table.Go(3);
        // Record 3 is armband 201; it stays in the file, marked deleted.
        table.DeleteRec();
    }
    void TearDown() override
    {
        table.Close();
        setTableErrorReporting(true);
        Clock::setToday(DbfDate());
        FileSystem::install(nullptr);
    }

    MemoryFileSystem fs;
    TTzDbf table{"Vagresults"};
};

TEST_F(ReportRowsTest, ReadsTheTableInItsOrderWithStoredTexts)
{
    const std::vector<ReportRow> rows = readReportRows(table);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].text("ARMBAND"), "101  ") << "names without case, text as stored";
    EXPECT_EQ(rows[0].trimmed("armband"), "101");
    EXPECT_FALSE(rows[0].flag("nq"));
    EXPECT_TRUE(rows[1].flag("nq"));
    EXPECT_TRUE(rows[2].deleted());
    EXPECT_EQ(rows[2].recNo(), 3u);
    EXPECT_THROW((void)rows[0].text("missing"), std::out_of_range);
    EXPECT_TRUE(table.Eof());

    // Passing true skips deleted rows, leaving 101, 102 and 202.
    const std::vector<ReportRow> live = readReportRows(table, RowsFrom::first, true);
    ASSERT_EQ(live.size(), 3u);
    EXPECT_EQ(live[2].trimmed("armband"), "202");
}

TEST_F(ReportRowsTest, ReadsFromTheCurrentRowOnward)
{
    table.Go(2);
    // From record 2 the read yields 102, the deleted 201, and 202; TableRowSource keeps the
    // deleted row too and returns fields padded to their stored width.
    const std::vector<ReportRow> rows = readReportRows(table, RowsFrom::current);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].trimmed("armband"), "102");

    table.Go(3);
    TableRowSource source(table);
    std::vector<std::string> seen;
    for (; !source.atEnd(); source.next())
        seen.push_back(source.field("armband"));
    EXPECT_EQ(seen, (std::vector<std::string>{"201  ", "202  "}));
}

TEST_F(ReportRowsTest, ABandedReportGroupsTheWorkTableOnAField)
{
    BandedReport<ReportRow> report;
    report.groupKey = [](const ReportRow& row) { return row.trimmed("db_key"); };
    report.detail = {6, [](const ReportRow& row, const BandContext& c, BandCanvas& canvas) {
                         canvas.text({0, 0, 30, 6}, c.groupKey + " " + row.trimmed("armband"));
                     }};
    // With the deleted row skipped, each key's rows land on their own page: 101 and 102 for A1A1,
    // then 202 alone for A1B1.
    const ReportDocument document = report.layout(readReportRows(table, RowsFrom::first, true));
    ASSERT_EQ(document.pages.size(), 2u);
    EXPECT_EQ(pageTexts(document.pages[0]), (std::vector<std::string>{"A1A1 101", "A1A1 102"}));
    EXPECT_EQ(pageTexts(document.pages[1]), (std::vector<std::string>{"A1B1 202"}));
}

}  // namespace
}  // namespace vardel
