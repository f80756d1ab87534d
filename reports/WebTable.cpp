/*
 * Produces the entries web table as a list of HTML lines. webTableLines first rebuilds the mini
 * catalog from the entries, then reads it in SKEYLAST order and leaves it on that tag. Every cell
 * text passes through htmlEscaped. The rows therefore show the entries as they stand at the time
 * of the call.
 */
#include "WebTable.h"

#include "Tdmod.h"
#include "TextRules.h"
#include "WorkTableBuilds.h"

namespace vardel {

std::string htmlEscaped(const std::string& text)
{
    std::string escaped;
    // The output is never shorter than the input, so reserving the input's size avoids regrowth
    // for text without special characters.
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::vector<std::string> webTableLines(Tdmod& dmod, Notes& notes)
{
    TTzDbf& catalog = dmod.MinCat;
    buildMiniCatalog(dmod, notes);
    // The tag is set after the rebuild so that the loop below walks the rows in SKEYLAST order.
    catalog.SetOrderToTag("SKEYLAST");
    std::vector<std::string> lines = {
        R"(<table width="600" border="2" cellspacing="1">)",
        "<tr><th colspan=6>Current Entries</th></tr>",
        "<tr><th colspan=6>If any of the below info is INCORRECT or MISSING",
        "<br> Please contact the Show Secretary",
        "<tr><th> Owner's Name</th><th>Class</th>",
        R"(<th>Armband #</th><th width="150">Dog's Name</th>)",
        R"(<th>Breed</th><th width="10">Shldr Ht</th>)",
        "<th>D1T1</th><th>D1T2</th><th>D2T1</th><th>D2T2</th></tr>",
        " "};
    // Each cell trims its field before escaping, so padding from fixed-width fields does not reach
    // the HTML.
    auto cell = [&](const char* field) {
        return "<td>" + htmlEscaped(trimmed(catalog.GetFieldString(field))) + "</td>";
    };
    for (catalog.First(); !catalog.Eof(); catalog.Next()) {
        if (catalog.Deleted())
            continue;
        // The owner cell joins last and first with ", " before escaping. db_key is read with
        // GetFieldText and is not trimmed. The height cell ends in "&nbsp;", so an empty height
        // still gives a cell with content.
        std::string line = "<tr><td>" +
                           htmlEscaped(trimmed(catalog.GetFieldString("last")) + ", " +
                                       trimmed(catalog.GetFieldString("first"))) +
                           "</td><td>" + htmlEscaped(catalog.GetFieldText("db_key")) + "</td>" +
                           cell("armband") + cell("dogfull") + cell("breed") + "<td>" +
                           htmlEscaped(trimmed(catalog.GetFieldString("ht"))) + "&nbsp;</td>";
        // Each of the four day and trial flags gives either an "X" cell or a no-break space, so
        // every row keeps all its columns.
        for (const char* flag : {"d1t1", "d1t2", "d2t1", "d2t2"})
            line += catalog.GetFieldBool(flag) ? "<td>X</td>" : "<td>&nbsp;</td>";
        lines.push_back(line + "</tr>");
    }
    // The " " lines before and after the rows mirror the one in the header block.
    lines.push_back(" ");
    lines.push_back("</table>");
    return lines;
}

}  // namespace vardel
