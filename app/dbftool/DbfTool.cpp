/*
 * Runs the vardel-dbf tool. The first argument picks a subcommand by exact name from a fixed
 * table, and the remaining arguments go to that subcommand. run turns each kind of exception into
 * an exit status and a message on err. A ReportingOff guard is held for the whole run.
 */
#include "DbfTool.h"

#include "TTzDbf.h"
#include "TableError.h"
#include "ToolSupport.h"

#include <ostream>

namespace vardel::dbftool {

namespace {

using Command = int (*)(const Args&, std::ostream&, std::ostream&);

struct Subcommand {
    const char* name;
    Command command;
};

constexpr Subcommand kSubcommands[] = {
    {"create", &createTable}, {"import", &importCsv}, {"dump", &dumpTable}, {"info", &showInfo},
    {"index", &buildIndex},   {"walk", &walkTag},     {"find", &findKey},   {"eval", &evaluate},
    {"check", &checkFiles},   {"pack", &packTable},
};

Command commandNamed(const std::string& name)
{
    for (const Subcommand& sub : kSubcommands) {
        if (name == sub.name)
            return sub.command;
    }
    return nullptr;
}

int dispatch(const Args& args, std::ostream& out, std::ostream& err)
{
    // An empty argument list and an unknown name both raise UsageError, which run reports together
    // with the usage text.
    Command command = args.empty() ? nullptr : commandNamed(args.front());
    if (!command)
        throw UsageError(args.empty() ? "no command" : "unknown command " + args.front());
    // The subcommand gets its arguments without its own name, so {"dump", "t.dbf"} calls dumpTable
    // with {"t.dbf"}.
    return command(Args(args.begin() + 1, args.end()), out, err);
}

}  // namespace

const char* usageText()
{
    return "usage:\n"
           "  vardel-dbf create TABLE.dbf FIELDS.txt\n"
           "  vardel-dbf import TABLE.dbf DATA.csv\n"
           "  vardel-dbf dump [--snapshot] TABLE.dbf\n"
           "  vardel-dbf info [--snapshot] TABLE.dbf\n"
           "  vardel-dbf index TABLE.dbf INDEX.mdx TAG=EXPR|-TAG=EXPR ...\n"
           "  vardel-dbf walk TABLE.dbf INDEX.mdx TAG\n"
           "  vardel-dbf find TABLE.dbf INDEX.mdx TAG TEXT\n"
           "  vardel-dbf eval TABLE.dbf EXPR [RECNO]\n"
           "  vardel-dbf check [--snapshot] TABLE.dbf [INDEX.mdx]\n"
           "  vardel-dbf pack TABLE.dbf [INDEX.mdx]\n"
           "--snapshot reads a table the running program holds, without its lock; the result\n"
           "may be caught mid-write.\n";
}

int run(const Args& args, std::ostream& out, std::ostream& err)
{
    // The guard lives until run returns, so it covers the subcommand and every catch below.
    ReportingOff quiet;
    try {
        return dispatch(args, out, err);
    } catch (const UsageError& e) {
        // UsageError is caught before std::exception, so wrong arguments give status 2 and the
        // usage text rather than status 1.
        err << "vardel-dbf: " << e.what() << '\n' << usageText();
        return 2;
    } catch (const ETableError& e) {
        // Table store messages are printed as they are, without the tool prefix.
        err << e.what() << '\n';
    } catch (const std::exception& e) {
        // Refusals of the tool and errors of the data set (an unknown field name).
        err << "vardel-dbf: " << e.what() << '\n';
    }
    return 1;
}

}  // namespace vardel::dbftool
