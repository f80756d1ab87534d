#pragma once

#include "FileIo.h"

#include <map>
#include <string>
#include <vector>

namespace vardel {

// Files held in memory, for tests and fuzzing. Writes may be set to fail once a budget of bytes
// is used up, as a full disk would.
class MemoryFileSystem : public FileSystem {
public:
    std::unique_ptr<RandomAccessFile> open(const std::filesystem::path& path,
                                           OpenMode mode) override;
    bool exists(const std::filesystem::path& path) override;
    void remove(const std::filesystem::path& path) override;
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override;

    std::vector<char>& bytes(const std::filesystem::path& path) { return files_[path.string()]; }
    void put(const std::filesystem::path& path, std::vector<char> content)
    {
        files_[path.string()] = std::move(content);
    }
    // Every write after `bytes` more bytes fails with code 101; negative lifts the limit.
    void failWritesAfter(long long bytes) { writeBudget_ = bytes; }
    // Read calls made on every file so far, to show how a scan reads.
    long long reads() const { return reads_; }
    void resetReads() { reads_ = 0; }

private:
    friend class MemoryFile;
    std::map<std::string, std::vector<char>> files_;
    long long writeBudget_ = -1;
    long long reads_ = 0;
};

}  // namespace vardel
