#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace vardel {

// Thrown by the file seam; the table layers turn it into an ETableError with their own detail.
struct IoError {
    int code;  // a table store error code (2, 3, 5, 32, 100, 101, 227 ...)
};

// Positional access to one open file.
class RandomAccessFile {
public:
    virtual ~RandomAccessFile() = default;
    // Reads up to `length` bytes at `offset`; returns how many were read (fewer at the end).
    virtual std::size_t readAt(uint64_t offset, void* buffer, std::size_t length) = 0;
    // Writes all `length` bytes at `offset` or throws IoError.
    virtual void writeAt(uint64_t offset, const void* buffer, std::size_t length) = 0;
    virtual uint64_t size() = 0;
    virtual void truncate(uint64_t length) = 0;
    // Takes an advisory lock for the whole file: exclusive denies every other opener, shared
    // denies exclusive ones. Returns false when another holder prevents it.
    virtual bool lock(bool /*exclusive*/) { return true; }
};

enum class OpenMode { ReadOnly, ReadWrite, Create };

// Where table and index files live. The program uses the disk; tests install an in-memory one or
// one that fails after a number of bytes.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Create makes a new empty file (replacing one that exists). Throws IoError.
    virtual std::unique_ptr<RandomAccessFile> open(const std::filesystem::path& path,
                                                   OpenMode mode) = 0;
    virtual bool exists(const std::filesystem::path& path) = 0;
    // Throws IoError when the file exists and cannot be removed.
    virtual void remove(const std::filesystem::path& path) = 0;
    virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

    static FileSystem& current();
    // Installs a file system for the table store (nullptr returns to the disk). The caller keeps
    // ownership and must keep it alive while installed.
    static void install(FileSystem* fileSystem);
};

// The real disk through POSIX calls.
class DiskFileSystem : public FileSystem {
public:
    std::unique_ptr<RandomAccessFile> open(const std::filesystem::path& path,
                                           OpenMode mode) override;
    bool exists(const std::filesystem::path& path) override;
    void remove(const std::filesystem::path& path) override;
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
};

// Reads a whole file in large blocks, for sequential scans.
class SequentialReader {
public:
    SequentialReader(RandomAccessFile& file, uint64_t start, std::size_t blockSize = 1 << 20);
    // Points at the next `length` bytes, or nullptr when fewer remain.
    const char* next(std::size_t length);

private:
    RandomAccessFile& file_;
    uint64_t offset_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace vardel
