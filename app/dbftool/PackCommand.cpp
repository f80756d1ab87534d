#include "TTzDbf.h"
#include "ToolSupport.h"

#include <ostream>

namespace vardel::dbftool {

int packTable(const Args& args, std::ostream& out, std::ostream& /*err*/)
{
    requireArgs(args, 1, 2);
    std::unique_ptr<TTzDbf> table = openTable(args[0], false);
    // Pack rebuilds the tags of the open index, so the index is opened first.
    if (args.size() == 2)
        table->SetIndexTo(args[1]);
    const uint32_t before = table->RecordCount();
    table->Pack();
    out << "kept " << table->RecordCount() << " of " << before << " records\n";
    table->Close();
    return 0;
}

}  // namespace vardel::dbftool
