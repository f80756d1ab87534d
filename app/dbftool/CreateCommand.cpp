/*
 * The create command reads a field list file and passes its non-blank lines to DbfFile::create.
 * Each warning that create returns is printed on err.
 */
#include "DbfFile.h"
#include "ToolSupport.h"

#include <ostream>
#include <sstream>

namespace vardel::dbftool {

namespace {

// Field list lines without line-end characters; blank lines are left out.
std::vector<std::string> fieldLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // getline leaves the CR of a CRLF line end in place, so it is stripped here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A line holding only blanks and tabs counts as blank.
        if (line.find_first_not_of(" \t") != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

}  // namespace

int createTable(const Args& args, std::ostream& /*out*/, std::ostream& err)
{
    requireArgs(args, 2, 2);
    std::vector<std::string> lines = fieldLines(readFile(args[1]));
    for (const std::string& warning : DbfFile::create(args[0], lines))
        err << warning << '\n';
    return 0;
}

}  // namespace vardel::dbftool
