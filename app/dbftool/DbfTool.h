#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vardel::dbftool {

using Args = std::vector<std::string>;

// Runs one command line (without the program name): the subcommand and its arguments.
// Returns the exit status: 0 success, 1 failure (message on `err`), 2 wrong arguments
// (usage on `err`). Table errors are raised as exceptions for the whole run, never fatal.
int run(const Args& args, std::ostream& out, std::ostream& err);

// The subcommands. Each takes the arguments after its name, writes its result to `out` and
// its warnings to `err`, and returns the exit status. They throw UsageError for wrong
// arguments, ToolError for a refusal of their own and ETableError for a table store failure.
int createTable(const Args& args, std::ostream& out, std::ostream& err);
int importCsv(const Args& args, std::ostream& out, std::ostream& err);
int dumpTable(const Args& args, std::ostream& out, std::ostream& err);
int showInfo(const Args& args, std::ostream& out, std::ostream& err);
int buildIndex(const Args& args, std::ostream& out, std::ostream& err);
int walkTag(const Args& args, std::ostream& out, std::ostream& err);
int findKey(const Args& args, std::ostream& out, std::ostream& err);
int evaluate(const Args& args, std::ostream& out, std::ostream& err);
int checkFiles(const Args& args, std::ostream& out, std::ostream& err);
int packTable(const Args& args, std::ostream& out, std::ostream& err);

// The usage text printed for wrong arguments.
const char* usageText();

}  // namespace vardel::dbftool
