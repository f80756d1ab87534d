/*
 * Parses text field definitions into a schema and prints one field back as a line. Each non-blank
 * line is split at commas into name, type, length and decimals, then normalized. It then passes
 * through correct, and a warning is added when correct changes it. Finally it takes the next
 * offset; any invalid part raises kInvalidFieldType with one fixed message.
 */
#include "FieldList.h"

#include "CodePage.h"
#include "DbfHeader.h"
#include "TableError.h"

#include <charconv>
#include <cstdio>

namespace vardel {

namespace {

const char* const kInvalidDefinition = "Invalid dBASE field definition [CreateDBF]";

std::string trimmed(const std::string& text)
{
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return std::string();
    std::size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// The whole trimmed text must be a decimal integer: empty text, a lone sign or trailing characters
// such as "10a" all raise.
int parseWhole(const std::string& text)
{
    std::string part = trimmed(text);
    int value = 0;
    auto result = std::from_chars(part.data(), part.data() + part.size(), value);
    if (result.ec != std::errc() || result.ptr != part.data() + part.size())
        raiseTableError(err::kInvalidFieldType, kInvalidDefinition);
    return value;
}

std::vector<std::string> splitAtCommas(const std::string& line)
{
    // Starts with one empty part, so a line with three commas gives four parts and a trailing
    // comma an empty last one.
    std::vector<std::string> parts(1);
    for (char c : line) {
        if (c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::string warningText(const std::string& table, const FieldInfo& before, const FieldInfo& after)
{
    char text[512];
    std::snprintf(text, sizeof text,
                  "Invalid field definition for %s: %s,%c,%d,%d. Will use corrected definition: "
                  "%s,%c,%d,%d",
                  table.c_str(), before.name.c_str(), before.type, before.length, before.decimals,
                  after.name.c_str(), after.type, after.length, after.decimals);
    return text;
}

// Applies the corrections a table file imposes; returns true when something changed.
bool correct(FieldInfo& f)
{
    FieldInfo before = f;
    if (f.type != 'C' && f.type != 'N' && f.type != 'F' && f.type != 'L' && f.type != 'D')
        f.type = 'C';
    if (f.type == 'N' || f.type == 'F') {
        if (f.length > 20)
            f.length = 20;
        if (f.decimals > 18)
            f.decimals = 18;
        // Keeps at least two places before the decimals: length 3 with 2 decimals becomes 1
        // decimal; length 1 with 1 decimal becomes 0.
        if (f.decimals > 0 && f.length - f.decimals < 2)
            f.decimals = std::max(0, f.length - 2);
    }
    if (f.type == 'C' && f.length > 254)
        f.length = 254;
    return f.type != before.type || f.length != before.length || f.decimals != before.decimals;
}

}  // namespace

ParsedFieldList parseFieldList(const std::vector<std::string>& lines, const std::string& tableName)
{
    ParsedFieldList result;
    // Byte 0 of a record is the deletion flag, so the first field starts at 1.
    int offset = 1;
    for (const std::string& line : lines) {
        if (trimmed(line).empty())
            continue;
        std::vector<std::string> parts = splitAtCommas(line);
        if (parts.size() != 4)
            raiseTableError(err::kInvalidFieldType, kInvalidDefinition);
        FieldInfo field;
        std::string name = trimmed(parts[0]).substr(0, 10);
        for (char& c : name)
            c = static_cast<char>(upperAnsi(static_cast<unsigned char>(c)));
        std::string type = trimmed(parts[1]);
        field.name = name;
        // An empty type becomes ' ', which correct then turns into C.
        field.type =
            type.empty() ? ' ' : static_cast<char>(upperAnsi(static_cast<unsigned char>(type[0])));
        field.length = parseWhole(parts[2]);
        field.decimals = parseWhole(parts[3]);
        // X lines are dropped, but only after their length and decimals have parsed.
        if (field.type == 'X')
            continue;
        if (field.name.empty())
            raiseTableError(err::kInvalidFieldType, kInvalidDefinition);
        // Forced before correct, so these fixed lengths produce no warning.
        if (field.type == 'D')
            field.length = 8;
        if (field.type == 'L')
            field.length = 1;
        if (field.type != 'N' && field.type != 'F')
            field.decimals = 0;
        FieldInfo before = field;
        if (correct(field))
            result.warnings.push_back(warningText(tableName, before, field));
        // Checked after correction, so a length of zero or less still raises.
        if (field.length < 1 || field.decimals < 0)
            raiseTableError(err::kInvalidFieldType, kInvalidDefinition);
        field.offset = offset;
        offset += field.length;
        result.fields.push_back(field);
    }
    // offset ends as one past the last field byte, the record length including the flag byte.
    if (result.fields.empty() || result.fields.size() > static_cast<std::size_t>(kMaxFields) ||
        offset > 65535)
        raiseTableError(err::kInvalidFieldType, kInvalidDefinition);
    return result;
}

std::string fieldDefinitionLine(const FieldInfo& field)
{
    return field.name + ", " + field.type + ", " + std::to_string(field.length) + ", " +
           std::to_string(field.decimals);
}

}  // namespace vardel
