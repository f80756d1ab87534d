#pragma once

#include <string>
#include <vector>

namespace vardel::dbftool {

// One line per thing found wrong.
using Problems = std::vector<std::string>;

// The table file against its own header: size = header + count x record length + the
// end-of-file byte, that byte itself, and each record's deletion flag. A snapshot reads without
// taking the lock (see openTable).
void checkTableFile(const std::string& tablePath, bool snapshot, Problems& problems);

// The index file against the table: every record in every tag once, each key equal to its
// expression's value, keys in tag order, and well-formed pages, walked without trusting them.
void checkIndexFile(const std::string& tablePath, const std::string& indexPath, bool snapshot,
                    Problems& problems);

}  // namespace vardel::dbftool
