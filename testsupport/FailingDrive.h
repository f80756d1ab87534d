/*
 * Simulates a read-only or filling drive on top of the real disk. open decides whether a path is
 * the prefix itself or lies under it. On a read-only drive it throws IoError 5 for any affected
 * open that is not ReadOnly. Otherwise it wraps affected files in File, which charges each write
 * against budget_, held by reference so every wrapped file draws from one shared count. exists,
 * remove and rename pass straight to the disk and never fail here.
 */
#pragma once

#include "FileIo.h"

#include <filesystem>
#include <memory>
#include <string>

namespace vardel::testing {

// The real disk, except that the file `prefix` or the files under it fail: every open for writing
// when `readOnly`, else every write once `budget` bytes have been written there (a full or pulled
// drive).
class FailingDrive : public FileSystem {
public:
    FailingDrive(std::filesystem::path prefix, long long budget, bool readOnly = false)
        : prefix_(prefix.string()), budget_(budget), readOnly_(readOnly)
    {
    }
    std::unique_ptr<RandomAccessFile> open(const std::filesystem::path& path,
                                           OpenMode mode) override
    {
        const std::string name = path.string();
        // Matching uses the "/" separator: prefix "/t/a" matches "/t/a" and "/t/a/x" but not
        // "/t/ab".
        const bool affected = name == prefix_ || name.rfind(prefix_ + "/", 0) == 0;
        if (affected && readOnly_ && mode != OpenMode::ReadOnly)
            throw IoError{5};
        std::unique_ptr<RandomAccessFile> file = disk_.open(path, mode);
        if (!affected)
            return file;
        return std::make_unique<File>(std::move(file), budget_);
    }
    bool exists(const std::filesystem::path& path) override { return disk_.exists(path); }
    void remove(const std::filesystem::path& path) override { disk_.remove(path); }
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        disk_.rename(from, to);
    }

private:
    class File : public RandomAccessFile {
    public:
        File(std::unique_ptr<RandomAccessFile> file, long long& budget)
            : file_(std::move(file)), budget_(budget)
        {
        }
        std::size_t readAt(uint64_t offset, void* buffer, std::size_t length) override
        {
            return file_->readAt(offset, buffer, length);
        }
        void writeAt(uint64_t offset, const void* buffer, std::size_t length) override
        {
            // With a budget of 100, a 60-byte write passes and leaves 40. A second 60-byte write
            // throws IoError 101 before writing anything, and the budget stays at 40. A write
            // equal to the remaining budget passes and leaves 0.
            if (static_cast<long long>(length) > budget_)
                throw IoError{101};
            budget_ -= static_cast<long long>(length);
            file_->writeAt(offset, buffer, length);
        }
        uint64_t size() override { return file_->size(); }
        void truncate(uint64_t length) override { file_->truncate(length); }
        bool lock(bool exclusive) override { return file_->lock(exclusive); }

    private:
        std::unique_ptr<RandomAccessFile> file_;
        // Refers to the drive's budget_, so a File must not outlive the FailingDrive that made it.
        long long& budget_;
    };

    DiskFileSystem disk_;
    std::string prefix_;
    long long budget_;
    bool readOnly_;
};

}  // namespace vardel::testing
