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
    return {false, tableErrorCodeText(code)};
}

}  // namespace

FileOutcome copyFileThroughTemporary(const fs::path& from, const fs::path& to)
{
    FileSystem& files = FileSystem::current();
    fs::path temporary = to;
    temporary += ".tmp";
    try {
        std::unique_ptr<RandomAccessFile> source = files.open(from, OpenMode::ReadOnly);
        {
            std::unique_ptr<RandomAccessFile> target = files.open(temporary, OpenMode::Create);
            std::vector<char> block(1 << 16);
            uint64_t offset = 0;
            for (;;) {
                const std::size_t got = source->readAt(offset, block.data(), block.size());
                if (got == 0)
                    break;
                target->writeAt(offset, block.data(), got);
                offset += got;
            }
        }
        files.rename(temporary, to);
        return {};
    } catch (const IoError& e) {
        try {
            files.remove(temporary);
        } catch (const IoError&) {
            // The drive may be gone; nothing more can be tidied.
        }
        return failed(e.code);
    }
}

FileOutcome makeFolder(const fs::path& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return {false, ec.message()};
    return {};
}

FileOutcome removeFolder(const fs::path& folder)
{
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (ec)
        return {false, ec.message()};
    return {};
}

}  // namespace vardel
