/*
 * Keeps whole files as byte vectors in a map owned by MemoryFileSystem, keyed by the path's string
 * form. MemoryFile handles look their file up by name on every call and share the file system's
 * read counter and write budget, so the file system must outlive every handle it gives out.
 */
#include "MemoryFileSystem.h"

#include "TableError.h"

#include <cstring>

namespace vardel {

class MemoryFile : public RandomAccessFile {
public:
    MemoryFile(MemoryFileSystem& fs, std::string name, bool writable)
        : fs_(fs), name_(std::move(name)), writable_(writable)
    {
    }

    std::size_t readAt(uint64_t offset, void* buffer, std::size_t length) override
    {
        // Counted before any check, so reads at or past the end count too.
        ++fs_.reads_;
        const std::vector<char>& data = content();
        if (offset >= data.size())
            return 0;
        std::size_t n =
            std::min<std::size_t>(length, data.size() - static_cast<std::size_t>(offset));
        std::memcpy(buffer, data.data() + offset, n);
        return n;
    }

    void writeAt(uint64_t offset, const void* buffer, std::size_t length) override
    {
        if (!writable_)
            throw IoError{err::kAccessDenied};
        // A negative budget means no limit; otherwise at most the remaining budget is written.
        // Example: with a budget of 10, a 16-byte write stores 10 bytes, leaves the budget at 0,
        // then throws, much as a full disk leaves a partial write.
        std::size_t allowed = length;
        if (fs_.writeBudget_ >= 0) {
            allowed = std::min<std::size_t>(length, static_cast<std::size_t>(fs_.writeBudget_));
            fs_.writeBudget_ -= static_cast<long long>(allowed);
        }
        std::vector<char>& data = content();
        // Writing past the end grows the file, zero-filling any gap before offset.
        if (data.size() < offset + allowed)
            data.resize(static_cast<std::size_t>(offset + allowed), 0);
        std::memcpy(data.data() + offset, buffer, allowed);
        if (allowed < length)
            throw IoError{err::kDiskWrite};
    }

    uint64_t size() override { return content().size(); }

    void truncate(uint64_t length) override
    {
        if (!writable_)
            throw IoError{err::kAccessDenied};
        content().resize(static_cast<std::size_t>(length), 0);
    }

private:
    std::vector<char>& content() { return fs_.files_[name_]; }

    MemoryFileSystem& fs_;
    std::string name_;
    bool writable_;
};

std::unique_ptr<RandomAccessFile> MemoryFileSystem::open(const std::filesystem::path& path,
                                                         OpenMode mode)
{
    std::string name = path.string();
    // Create empties an existing file or makes a new one; the other modes need the file to exist,
    // and only ReadOnly gives a handle that refuses writes.
    if (mode == OpenMode::Create)
        files_[name].clear();
    else if (files_.find(name) == files_.end())
        throw IoError{err::kFileNotFound};
    return std::make_unique<MemoryFile>(*this, name, mode != OpenMode::ReadOnly);
}

bool MemoryFileSystem::exists(const std::filesystem::path& path)
{
    return files_.count(path.string()) != 0;
}

void MemoryFileSystem::remove(const std::filesystem::path& path)
{
    files_.erase(path.string());
}

void MemoryFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to)
{
    auto it = files_.find(from.string());
    if (it == files_.end())
        throw IoError{err::kFileNotFound};
    // A file already held under the target name is replaced.
    std::vector<char> content = std::move(it->second);
    files_.erase(it);
    files_[to.string()] = std::move(content);
}

}  // namespace vardel
