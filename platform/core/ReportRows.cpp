/*
 * Holds report rows in memory as shared field names plus one value per field, with name lookups
 * that ignore case. readReportRows copies a table into rows. The two RowSource kinds walk either
 * the live table or a vector of rows through the same three calls.
 */
#include "ReportRows.h"

#include "TTzDbf.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace vardel {

namespace {

// Compares names without regard to ASCII case; names of different lengths never match. The
// unsigned char cast keeps toupper defined for high bytes.
bool sameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

}  // namespace

ReportRow::ReportRow(std::shared_ptr<const std::vector<std::string>> names,
                     std::vector<std::string> values, uint32_t recNo, bool deleted)
    : names_(std::move(names)), values_(std::move(values)), recNo_(recNo), deleted_(deleted)
{
    // Enforces one value per name, which text() relies on when it indexes values_ by a name's
    // position.
    if (!names_ || names_->size() != values_.size())
        throw std::invalid_argument("ReportRow: one value per field name");
}

// Duplicate names are kept, but lookups find only the first of them.
ReportRow ReportRow::of(std::initializer_list<std::pair<std::string, std::string>> fields)
{
    auto names = std::make_shared<std::vector<std::string>>();
    std::vector<std::string> values;
    for (const auto& [name, value] : fields) {
        names->push_back(name);
        values.push_back(value);
    }
    return ReportRow(std::move(names), std::move(values));
}

// A linear search; a default-built row has no names and finds nothing.
int ReportRow::indexOf(std::string_view name) const
{
    if (!names_)
        return -1;
    for (std::size_t i = 0; i < names_->size(); ++i)
        if (sameName((*names_)[i], name))
            return static_cast<int>(i);
    return -1;
}

const std::string& ReportRow::text(std::string_view name) const
{
    const int index = indexOf(name);
    if (index < 0)
        throw std::out_of_range("ReportRow: no field " + std::string(name));
    return values_[static_cast<std::size_t>(index)];
}

std::string ReportRow::trimmed(std::string_view name) const
{
    const std::string& value = text(name);
    // find_last_not_of gives npos for an empty or all-blank value, and npos + 1 wraps to 0, so "AB
    // " becomes "AB" and "   " becomes "".
    return value.substr(0, value.find_last_not_of(' ') + 1);
}

bool ReportRow::flag(std::string_view name) const
{
    const std::string& value = text(name);
    // Only the first character decides, so "Yes" and "true" count as true and " T" does not.
    return !value.empty() && std::string_view("TtYy").find(value[0]) != std::string_view::npos;
}

std::vector<ReportRow> readReportRows(TTzDbf& table, RowsFrom from, bool skipDeleted)
{
    auto names = std::make_shared<std::vector<std::string>>();
    // All rows share one name vector, so every row costs only its values.
    for (const FieldInfo& field : table.Fields())
        names->push_back(field.name);
    std::vector<ReportRow> rows;
    // With RowsFrom::current, the cursor is not moved, and reading starts wherever it stands.
    if (from == RowsFrom::first)
        table.First();
    for (; !table.Eof(); table.Next()) {
        const bool deleted = table.Deleted();
        // The continue still runs table.Next(), so a skipped record does not stall the loop.
        if (deleted && skipDeleted)
            continue;
        std::vector<std::string> values;
        values.reserve(names->size());
        for (const std::string& name : *names)
            values.push_back(table.GetFieldText(name));
        rows.emplace_back(names, std::move(values), table.RecNo(), deleted);
    }
    return rows;
}

bool TableRowSource::atEnd()
{
    return table_.Eof();
}

void TableRowSource::next()
{
    table_.Next();
}

std::string TableRowSource::field(std::string_view name)
{
    return table_.GetFieldText(std::string(name));
}

}  // namespace vardel
