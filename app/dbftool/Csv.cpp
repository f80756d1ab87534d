/*
 * Reads and writes CSV text. CsvReader moves one position through a string_view, taking a cell
 * (quoted or plain) and then one separator. A comma continues the row; a line end ends it and
 * advances the line count used in error messages. appendCsvCell quotes only the cells that need
 * it, and writeCsvRow joins cells with commas through it.
 */
#include "Csv.h"

#include "ToolSupport.h"

#include <algorithm>
#include <ostream>

namespace vardel::dbftool {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvReader {
public:
    explicit CsvReader(std::string_view text) : text_(text)
    {
        if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark)
            pos_ = kByteOrderMark.size();
    }

    std::vector<CsvRow> rows()
    {
        std::vector<CsvRow> rows;
        while (pos_ < text_.size()) {
            CsvRow row = nextRow();
            // A row of one empty, unquoted cell is an empty line and is dropped. A lone "" is kept
            // as a row with one empty cell.
            bool blank = row.size() == 1 && row[0].empty() && !lastQuoted_;
            if (!blank)
                rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    CsvRow nextRow()
    {
        CsvRow row;
        while (true) {
            row.push_back(nextCell());
            if (pos_ >= text_.size())
                return row;
            char c = text_[pos_++];
            if (c == ',')
                continue;
            // CRLF counts as a single line end. A lone CR or LF also ends the row.
            if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
                ++pos_;
            ++line_;
            return row;
        }
    }

    std::string nextCell()
    {
        lastQuoted_ = pos_ < text_.size() && text_[pos_] == '"';
        return lastQuoted_ ? quotedCell() : plainCell();
    }

    std::string plainCell()
    {
        std::size_t end = text_.find_first_of(",\r\n\"", pos_);
        // A quote in the middle of an unquoted cell is refused rather than taken as a literal
        // character.
        if (end != std::string_view::npos && text_[end] == '"')
            fail("a quote inside an unquoted cell");
        end = end == std::string_view::npos ? text_.size() : end;
        std::string cell(text_.substr(pos_, end - pos_));
        pos_ = end;
        return cell;
    }

    std::string quotedCell()
    {
        // The start line is kept so that an unclosed quote is reported at the line where its cell
        // opened, not at the end of the text.
        const int startLine = line_;
        std::string cell;
        ++pos_;
        while (true) {
            std::size_t quote = text_.find('"', pos_);
            if (quote == std::string_view::npos) {
                line_ = startLine;
                fail("a quoted cell is not closed");
            }
            std::string_view part = text_.substr(pos_, quote - pos_);
            for (char c : part)
                line_ += c == '\n' ? 1 : 0;
            cell.append(part);
            pos_ = quote + 1;
            // A doubled quote stands for one quote and the cell continues, so "a""b" gives a"b.
            if (pos_ < text_.size() && text_[pos_] == '"') {
                cell += '"';
                ++pos_;
                continue;
            }
            break;
        }
        // After the closing quote only a comma, a line end or the end of the text may follow;
        // "ab"c is refused.
        if (pos_ < text_.size() && text_.find_first_of(",\r\n", pos_) != pos_)
            fail("text after the closing quote of a cell");
        return cell;
    }

    [[noreturn]] void fail(const std::string& what) const
    {
        throw ToolError("CSV line " + std::to_string(line_) + ": " + what);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool lastQuoted_ = false;
};

}  // namespace

void appendCsvCell(std::string& row, std::string_view cell)
{
    // A cell with no comma, quote, CR or LF is written bare. Any other cell is wrapped in quotes
    // with each inner quote doubled, so a"b becomes "a""b".
    const bool plain = std::none_of(cell.begin(), cell.end(), [](char c) {
        return c == ',' || c == '"' || c == '\r' || c == '\n';
    });
    if (plain) {
        row += cell;
        return;
    }
    row += '"';
    for (char c : cell) {
        if (c == '"')
            row += '"';
        row += c;
    }
    row += '"';
}

std::vector<CsvRow> parseCsv(std::string_view text)
{
    return CsvReader(text).rows();
}

void writeCsvRow(std::ostream& out, const CsvRow& row)
{
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0)
            line += ',';
        appendCsvCell(line, row[i]);
    }
    line += '\n';
    out << line;
}

}  // namespace vardel::dbftool
