/*
 * The import command parses the whole CSV file and maps each header column to a field or a marker
 * column. It checks every row before appending any, so a refusal leaves the table unchanged. Each
 * row then becomes a cleared record: its non-empty cells are put as text, the record is appended,
 * and it is deleted when its _deleted cell is *.
 */
#include "CodePage.h"
#include "Csv.h"
#include "DbfDate.h"
#include "TTzDbf.h"
#include "ToolSupport.h"

#include <algorithm>
#include <optional>

namespace vardel::dbftool {

namespace {

constexpr const char* kDeletedColumn = "_deleted";
constexpr const char* kRecNoColumn = "_recno";  // as dump writes it; ignored on import

// Where each CSV column goes: a field position, or one of the marker columns.
struct ColumnPlan {
    std::vector<int> fieldOf;  // -1: not a field
    // The position of the _deleted column in each row, when the header has one.
    std::optional<std::size_t> deletedColumn;
};

ColumnPlan planColumns(const CsvRow& header, const FieldSchema& fields)
{
    ColumnPlan plan;
    for (const std::string& name : header) {
        bool marker = name == kDeletedColumn || name == kRecNoColumn;
        // A name longer than 10 characters is never looked up and is refused as an unknown column.
        int field = marker || name.size() > 10 ? -1 : findField(fields, name);
        if (!marker && field < 0)
            throw ToolError("unknown column " + name + "; nothing imported");
        // Field names are compared without case, so "reg" and "REG" are the same column.
        bool twice = marker ? std::count(header.begin(), header.end(), name) > 1
                            : std::count(plan.fieldOf.begin(), plan.fieldOf.end(), field) > 0;
        // A marker repeats when its exact name occurs more than once in the header. A field
        // repeats when an earlier column already planned the same field index.
        if (twice)
            throw ToolError("column " + name + " appears twice; nothing imported");
        // This is set before push_back, so it equals the position of this column.
        if (name == kDeletedColumn)
            plan.deletedColumn = plan.fieldOf.size();
        plan.fieldOf.push_back(field);
    }
    return plan;
}

// A plain decimal number: optional sign, digits, optional point and decimals.
bool isNumber(const std::string& text)
{
    std::string trimmed = trimBoth(text);
    // An empty or all-blank value passes.
    if (trimmed.empty())
        return true;
    std::size_t at = trimmed[0] == '-' || trimmed[0] == '+' ? 1 : 0;
    std::size_t point = trimmed.find('.', at);
    // The digits before and after the point are joined; the result must be non-empty and all
    // decimal. "-1.5" gives "15" and passes, "." gives "" and fails, and "1e3" fails.
    std::string digits =
        trimmed.substr(at, point == std::string::npos ? std::string::npos : point - at) +
        (point == std::string::npos ? "" : trimmed.substr(point + 1));
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
}

bool isDate(const std::string& text)
{
    if (trimBoth(text).empty())
        return true;
    // Exactly eight digits, untrimmed, are read through fromDtos; any other text is read through
    // fromText. An empty date from either reader means the text is refused.
    if (text.size() == 8 && text.find_first_not_of("0123456789") == std::string::npos)
        return !DbfDate::fromDtos(text.c_str()).isEmpty();
    return !DbfDate::fromText(text).isEmpty();
}

bool isLogical(const std::string& text)
{
    std::string trimmed = trimBoth(text);
    // After trimming, the value must be empty or one of the letters TtYyFfNn?.
    return trimmed.empty() ||
           (trimmed.size() == 1 && std::string("TtYyFfNn?").find(trimmed[0]) != std::string::npos);
}

// A value the table store would silently turn into 0, false or an empty date is refused.
void checkValue(const std::string& value, const FieldInfo& field, std::size_t row)
{
    // Character fields and any other types accept any text.
    bool ok = field.type == 'N' || field.type == 'F' ? isNumber(value)
              : field.type == 'D'                    ? isDate(value)
              : field.type == 'L'                    ? isLogical(value)
                                                     : true;
    if (!ok)
        throw ToolError("row " + std::to_string(row) + ", column " + field.name + ": \"" + value +
                        "\" is not a valid " + field.type + " value; nothing imported");
}

void checkRows(const std::vector<CsvRow>& rows, const ColumnPlan& plan, const FieldSchema& fields)
{
    // Row 0 is the header, so data rows are numbered from 1 in messages.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        if (row.size() != plan.fieldOf.size())
            throw ToolError("row " + std::to_string(r) + " has " + std::to_string(row.size()) +
                            " cells, the header " + std::to_string(plan.fieldOf.size()) +
                            "; nothing imported");
        // The _deleted cell must be exactly * or empty. Unlike field values it is not trimmed, so
        // " * " is refused.
        if (plan.deletedColumn && !row[*plan.deletedColumn].empty() &&
            row[*plan.deletedColumn] != "*")
            throw ToolError("row " + std::to_string(r) +
                            ": _deleted must be * or empty; nothing imported");
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (plan.fieldOf[c] >= 0)
                checkValue(row[c], fields[static_cast<std::size_t>(plan.fieldOf[c])], r);
        }
    }
}

void appendRow(TTzDbf& table, const CsvRow& row, const ColumnPlan& plan)
{
    // An empty cell leaves the field as the cleared record has it, all blanks, as a dump shows it.
    table.ClearRecord();
    for (std::size_t c = 0; c < row.size(); ++c) {
        // CSV text is UTF-8, and it is converted to the memory code page before the table receives
        // it.
        if (plan.fieldOf[c] >= 0 && !row[c].empty())
            table.PutFieldText(table.Fields()[static_cast<std::size_t>(plan.fieldOf[c])].name,
                               utf8ToAnsi(row[c]));
    }
    table.AppendRec();
    // A * in the _deleted column deletes the row only after AppendRec has added it.
    if (plan.deletedColumn && row[*plan.deletedColumn] == "*")
        table.DeleteRec();
}

}  // namespace

int importCsv(const Args& args, std::ostream& /*out*/, std::ostream& /*err*/)
{
    requireArgs(args, 2, 2);
    // The CSV is read and parsed in full before the table is opened, so malformed CSV never
    // touches the table.
    std::vector<CsvRow> rows = parseCsv(readFile(args[1]));
    if (rows.empty())
        throw ToolError(args[1] + " has no header row; nothing imported");
    std::unique_ptr<TTzDbf> table = openTable(args[0], false);
    ColumnPlan plan = planColumns(rows.front(), table->Fields());
    checkRows(rows, plan, table->Fields());
    for (std::size_t r = 1; r < rows.size(); ++r)
        appendRow(*table, rows[r], plan);
    table->Close();
    return 0;
}

}  // namespace vardel::dbftool
