/*
 * The check command checks the table file and, if an index path is given, the index as well. It
 * prints one line per problem and returns 1, or prints ok and returns 0.
 */
#include "FileCheck.h"
#include "ToolSupport.h"

#include <ostream>

namespace vardel::dbftool {

int checkFiles(const Args& arguments, std::ostream& out, std::ostream& err)
{
    Args args = arguments;
    const bool snapshot = takeSnapshotOption(args, err);
    // The table path is required and the index path is optional. The --snapshot option is removed
    // first, so it is not counted as an argument.
    requireArgs(args, 1, 2);
    Problems problems;
    checkTableFile(args[0], snapshot, problems);
    if (args.size() == 2) {
        // Keys are computed from the records, which a damaged table cannot give reliably.
        if (problems.empty())
            checkIndexFile(args[0], args[1], snapshot, problems);
        else
            problems.push_back("index not checked while the table is damaged");
    }
    for (const std::string& problem : problems)
        out << problem << '\n';
    if (!problems.empty())
        return 1;
    out << "ok\n";
    return 0;
}

}  // namespace vardel::dbftool
