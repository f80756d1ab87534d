/*
 * Table-driven tests for parseCsv and writeCsvRow. They cover both line-break styles, empty and
 * quoted cells, a leading byte order mark, and UTF-8 passing through unchanged. Malformed quoting
 * must raise ToolError naming the CSV line. A written row must quote only where needed and parse
 * back to the same row.
 */
#include "Csv.h"
#include "ToolSupport.h"
#include "ToolTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vardel::dbftool {
namespace {

struct CsvCase {
    std::string name;
    std::string text;
    std::vector<CsvRow> rows;
};

// Test names show the case name, not the bytes of the case.
void PrintTo(const CsvCase& c, std::ostream* out)
{
    *out << c.name;
}

class CsvParse : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvParse, GivesRows)
{
    // The whole row list is compared at once, so an extra or missing row fails as well.
    EXPECT_EQ(parseCsv(GetParam().text), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Csv, CsvParse,
    ::testing::Values(CsvCase{"LineFeeds", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
                      CsvCase{"CrLfWithoutFinalBreak", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
                      CsvCase{"EmptyCells", ",x,\n", {{"", "x", ""}}},
                      CsvCase{"QuotedCommaQuoteAndBreak",
                              "\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\"\n",
                              {{"a,b", "say \"hi\"", "two\r\nlines"}}},
                      CsvCase{"QuotedEmptyCellIsKept", "\"\"\n", {{""}}},
                      CsvCase{"ByteOrderMarkAndBlankLines",
                              "\xEF\xBB\xBFname\n\nAnn\r\n\r\n",
                              {{"name"}, {"Ann"}}},
                      CsvCase{"Utf8PassesThrough",
                              "Zo\xC3\xAB,\xC3\xA9t\xC3\xA9\n",
                              {{"Zo\xC3\xAB", "\xC3\xA9t\xC3\xA9"}}}),
    testing::CaseName());

TEST(CsvParse, MalformedQuotesNameTheLine)
{
    struct Bad {
        const char* text;
        const char* message;
    };
    for (const Bad& bad :
         {Bad{"a\nb\"c\n", "CSV line 2: a quote inside an unquoted cell"},
          Bad{"a\n\"open,\nstill open", "CSV line 2: a quoted cell is not closed"},
          Bad{"\"a\"b,c\n", "CSV line 1: text after the closing quote of a cell"}}) {
        SCOPED_TRACE(bad.text);
        try {
            parseCsv(bad.text);
            ADD_FAILURE() << "no error";
        } catch (const ToolError& e) {
            EXPECT_STREQ(e.what(), bad.message);
        }
    }
}

TEST(CsvWrite, QuotesOnlyWhereNeededAndReadsBack)
{
    // Only the cells holding a comma, quote or line break get quoted. A leading blank and an empty
    // cell are written bare.
    CsvRow row{"plain", "a,b", "say \"hi\"", "two\nlines", " lead", ""};
    std::ostringstream out;
    writeCsvRow(out, row);
    EXPECT_EQ(out.str(), "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\", lead,\n");
    // Reading the written text back must give the same row.
    EXPECT_EQ(parseCsv(out.str()), std::vector<CsvRow>{row});
}

}  // namespace
}  // namespace vardel::dbftool
