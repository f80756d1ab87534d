/*
 * Copies the rows of the loaded class from the results table into a judge's book line table. Field
 * names the two tables share are worked out once, and each row then has those fields copied as
 * text. The book's class field is written apart from them.
 */
#include "ScoreBookLines.h"

#include "Tdmod.h"
#include "TextRules.h"

#include <vector>

namespace vardel {

namespace {

// The fields of the results the line table has too; the class goes into the book's own field.
std::vector<std::string> sharedFields(TTzDbf& results, TTzDbf& lines, const char* classField)
{
    // Only fields of the line table that the results also have are kept, so a book column missing
    // from the results is never read. The class field is left out because it is written apart.
    std::vector<std::string> shared;
    for (const FieldInfo& field : lines.Fields()) {
        if (field.name != classField && findField(results.Fields(), field.name) >= 0)
            shared.push_back(field.name);
    }
    return shared;
}

}  // namespace

int copyLoadedClassIntoBook(Tdmod& dmod, BookKind kind, const std::string& division)
{
    TTzDbf& results = dmod.Results;
    BookTables tables = openBookTables(dmod, kind);
    const char* classField = bookClassField(kind);
    const std::vector<std::string> fields = sharedFields(results, tables.lines, classField);
    const uint32_t bookmark = results.GetBookmark();
    int count = 0;
    // Runs First to Eof, so the rows are the results' visible rows in their current order.
    for (results.First(); !results.Eof(); results.Next()) {
        // With a division given, rows of any other "div" are skipped and are not counted.
        if (!division.empty() && results.GetFieldString("div") != division)
            continue;
        tables.lines.Append();
        for (const std::string& field : fields)
            tables.lines.PutFieldText(field, results.GetFieldText(field));
        const std::string dbKey = results.GetFieldString("db_key");
        // The class is the row's db_key alone, or the db_key with the division appended: "R3" with
        // division "2" is written as "R32".
        tables.lines.PutFieldText(classField, division.empty() ? dbKey : dbKey + division);
        tables.lines.Post();
        ++count;
    }
    // A bookmark of 0 leaves the position where the loop ended, at Eof.
    if (bookmark != 0)
        results.GotoBookmark(bookmark);
    return count;
}

}  // namespace vardel
