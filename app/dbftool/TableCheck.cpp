/*
 * Checks a table file for damage without changing it. The file is opened read-only, optionally as
 * a snapshot, and its size on disk is compared with the header length plus the records plus one
 * end-of-file byte. The deletion flag of each complete record is then checked. Every finding is
 * appended as one text line to the shared problem list. A table that cannot be opened yields a
 * single line and no further checks.
 */
#include "DbfFile.h"
#include "FileCheck.h"
#include "TableError.h"
#include "ToolSupport.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace vardel::dbftool {

namespace {

std::string hexByte(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

// Returns -1 when no byte can be read at the offset, for example at or past the end of the file,
// so callers can tell a missing byte from any byte value.
int byteAt(const std::string& path, uint64_t offset)
{
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    char c = 0;
    return in.get(c) ? static_cast<unsigned char>(c) : -1;
}

// What the size of the file says about its end.
void checkSize(const std::string& path, DbfFile& file, uint64_t size, Problems& problems)
{
    // Both factors are widened to 64 bits before multiplying, so a large record count times the
    // record length cannot wrap around.
    const uint64_t records = uint64_t{file.recordCount()} * file.recordLength();
    const uint64_t end = file.headerLength() + records;
    const std::string sizes =
        " (file " + std::to_string(size) + " bytes, expected " + std::to_string(end + 1) +
        " = header " + std::to_string(file.headerLength()) + " + " +
        std::to_string(file.recordCount()) + " x " + std::to_string(file.recordLength()) + " + 1)";
    // Example: header 100, 5 records of 10 bytes gives end 150. A 150-byte file lacks the end
    // byte, a 151-byte file is right, and a 155-byte file has 4 bytes too many.
    if (size < end) {
        // Counts only complete records. A file shorter than its own header length counts 0 instead
        // of underflowing.
        uint64_t whole =
            size < file.headerLength() ? 0 : (size - file.headerLength()) / file.recordLength();
        problems.push_back("table file is short: it holds " + std::to_string(whole) +
                           " complete records, the header says " +
                           std::to_string(file.recordCount()) + sizes);
    } else if (size == end) {
        problems.push_back("end-of-file byte 0x1A missing after the last record" + sizes);
    } else if (size > end + 1) {
        problems.push_back("table file has " + std::to_string(size - end - 1) +
                           " bytes beyond the end-of-file byte" + sizes);
    }
    // Also runs when there are extra bytes, so a wrong byte at the end position is reported
    // alongside the excess.
    if (size > end && byteAt(path, end) != 0x1A)
        problems.push_back("byte after the last record is " + hexByte(byteAt(path, end)) +
                           ", not the end-of-file byte 0x1A");
}

void checkDeletionFlags(DbfFile& file, uint64_t size, Problems& problems)
{
    uint64_t whole =
        size < file.headerLength() ? 0 : (size - file.headerLength()) / file.recordLength();
    // The smaller of the records the file holds and the header count, so no flag is read past the
    // data and no record past the header count is read.
    uint32_t last = static_cast<uint32_t>(std::min<uint64_t>(whole, file.recordCount()));
    for (uint32_t n = 1; n <= last; ++n) {
        // Each flag is compared as a one-character string. Any other value is shown as its first
        // byte in hex.
        std::string flag = file.peek(0, n);
        if (flag != " " && flag != "*")
            problems.push_back("record " + std::to_string(n) + ": deletion flag " +
                               hexByte(static_cast<unsigned char>(flag[0])) +
                               " is neither blank nor *");
    }
}

}  // namespace

void checkTableFile(const std::string& tablePath, bool snapshot, Problems& problems)
{
    DbfFile file;
    DbfFile::OpenOptions options;
    options.readOnly = true;
    options.snapshot = snapshot;
    try {
        file.open(tablePath, options);
    } catch (const ETableError& e) {
        problems.push_back("table cannot be opened: " + oneLine(e));
        return;
    }
    // The size is read only after the open has succeeded; both checks use this same value.
    const uint64_t size = std::filesystem::file_size(tablePath);
    checkSize(tablePath, file, size, problems);
    checkDeletionFlags(file, size, problems);
    file.close();
}

}  // namespace vardel::dbftool
