// File copies and folders for moving data between drives.

#include "FileOperations.h"

#include "FileIo.h"
#include "TableError.h"

#include <memory>
#include <system_error>
#include <vector>

namespace vardel {

namespace fs = std::filesystem;

namespace {

FileOutcome failed(int code)
{
    // Turns the IoError code into the table store's error text.
    return {false, tableErrorCodeText(code)};
}

// Runs `write` on a new temporary file beside `to`, then puts it in place of `to`.
template <typename Write>
FileOutcome throughTemporary(const fs::path& to, Write write)
{
    FileSystem& files = FileSystem::current();
    fs::path temporary = to;
    // The temporary path is `to` with ".tmp" appended: "A.DBF" gives "A.DBF.tmp".
    temporary += ".tmp";
    try {
        {
            // The inner scope destroys the target before the rename, so the file is closed when it
            // is moved into place.
            std::unique_ptr<RandomAccessFile> target = files.open(temporary, OpenMode::Create);
            write(*target);
        }
        files.rename(temporary, to);
        return {};
    } catch (const IoError& e) {
        try {
            // A failure here is swallowed, so the caller gets the write's error and not the
            // cleanup's.
            files.remove(temporary);
        } catch (const IoError&) {
            // The drive may be gone; nothing more can be tidied.
        }
        return failed(e.code);
    }
}

}  // namespace

FileOutcome copyFileThroughTemporary(const fs::path& from, const fs::path& to)
{
    std::unique_ptr<RandomAccessFile> source;
    try {
        // The source is opened before any temporary file exists, so a missing source leaves
        // nothing behind.
        source = FileSystem::current().open(from, OpenMode::ReadOnly);
    } catch (const IoError& e) {
        return failed(e.code);
    }
    return throughTemporary(to, [&](RandomAccessFile& target) {
        // Copies in 64 KiB blocks at matching offsets until readAt returns 0.
        std::vector<char> block(1 << 16);
        uint64_t offset = 0;
        for (;;) {
            const std::size_t got = source->readAt(offset, block.data(), block.size());
            if (got == 0)
                break;
            target.writeAt(offset, block.data(), got);
            offset += got;
        }
    });
}

FileOutcome writeFileThroughTemporary(const fs::path& to, const std::string& bytes)
{
    return throughTemporary(
        to, [&](RandomAccessFile& target) { target.writeAt(0, bytes.data(), bytes.size()); });
}

FileOutcome makeFolder(const fs::path& folder)
{
    std::error_code ec;
    // The error_code overload reports failure in `ec` instead of throwing.
    fs::create_directories(folder, ec);
    if (ec)
        return {false, ec.message()};
    return {};
}

FileOutcome removeFolder(const fs::path& folder)
{
    std::error_code ec;
    // A missing folder removes nothing and sets no error.
    fs::remove_all(folder, ec);
    if (ec)
        return {false, ec.message()};
    return {};
}

}  // namespace vardel
