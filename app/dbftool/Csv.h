#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vardel::dbftool {

using CsvRow = std::vector<std::string>;

// Rows of comma-separated text with RFC 4180 quoting: a quoted cell may hold commas, doubled
// quotes and line breaks; rows end with CRLF or LF. A leading UTF-8 byte order mark and blank
// lines are skipped. Throws ToolError naming the line of a malformed quote.
std::vector<CsvRow> parseCsv(std::string_view text);

// One row, cells quoted where they hold a comma, a quote or a line break; ends with LF.
void writeCsvRow(std::ostream& out, const CsvRow& row);

// Appends one cell to a row being built, quoted as writeCsvRow quotes it (no separator).
void appendCsvCell(std::string& row, std::string_view cell);

}  // namespace vardel::dbftool
