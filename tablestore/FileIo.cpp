/*
 * POSIX side of the file seam. DiskFileSystem opens regular files as PosixFile objects, which own
 * their descriptor and use positioned reads and writes; failures leave as IoError with a code from
 * errnoToCode. FileSystem::current hands out an installed file system or the disk one, and
 * SequentialReader serves fixed-length pieces of a file from one refilled buffer.
 */
#include "FileIo.h"

#include "TableError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vardel {

namespace {

// Errors without a mapping take the caller's fallback code.
int errnoToCode(int error, int fallback)
{
    switch (error) {
    case ENOENT: return err::kFileNotFound;
    case ENOTDIR: return err::kPathNotFound;
    case EMFILE:
    case ENFILE: return err::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return err::kAccessDenied;
    case ENOSPC:
    case EDQUOT: return err::kDiskWrite;
    default: return fallback;
    }
}

class PosixFile : public RandomAccessFile {
public:
    explicit PosixFile(int fd) : fd_(fd) {}
    // Owns the descriptor and closes it here; copying is deleted so it is closed once.
    ~PosixFile() override { ::close(fd_); }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    std::size_t readAt(uint64_t offset, void* buffer, std::size_t length) override
    {
        std::size_t done = 0;
        auto* out = static_cast<char*>(buffer);
        while (done < length) {
            // pread moves no shared file position, so reads at different offsets do not interfere;
            // EINTR retries the same range.
            ssize_t n = ::pread(fd_, out + done, length - done, static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw IoError{err::kDiskRead};
            // End of file: the short count tells the caller how much arrived.
            if (n == 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        return done;
    }

    void writeAt(uint64_t offset, const void* buffer, std::size_t length) override
    {
        std::size_t done = 0;
        const auto* in = static_cast<const char*>(buffer);
        while (done < length) {
            ssize_t n = ::pwrite(fd_, in + done, length - done, static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            // A write of zero bytes is reported as a full disk.
            if (n <= 0)
                throw IoError{errnoToCode(n < 0 ? errno : ENOSPC, err::kDiskWrite)};
            done += static_cast<std::size_t>(n);
        }
    }

    uint64_t size() override
    {
        struct stat info {};
        if (::fstat(fd_, &info) != 0)
            throw IoError{err::kDiskRead};
        return static_cast<uint64_t>(info.st_size);
    }

    void truncate(uint64_t length) override
    {
        if (::ftruncate(fd_, static_cast<off_t>(length)) != 0)
            throw IoError{errnoToCode(errno, err::kDiskWrite)};
    }

    bool lock(bool exclusive) override
    {
        // LOCK_NB makes a held lock fail at once instead of waiting.
        return ::flock(fd_, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
    }

private:
    int fd_;
};

FileSystem* g_installed = nullptr;

}  // namespace

FileSystem& FileSystem::current()
{
    // Built on first use; an installed file system takes precedence.
    static DiskFileSystem disk;
    return g_installed ? *g_installed : disk;
}

void FileSystem::install(FileSystem* fileSystem)
{
    g_installed = fileSystem;
}

std::unique_ptr<RandomAccessFile> DiskFileSystem::open(const std::filesystem::path& path,
                                                       OpenMode mode)
{
    // O_CLOEXEC keeps the descriptor from passing into programs started with exec.
    int flags = O_CLOEXEC;
    switch (mode) {
    case OpenMode::ReadOnly: flags |= O_RDONLY; break;
    case OpenMode::ReadWrite: flags |= O_RDWR; break;
    case OpenMode::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    }
    int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0)
        throw IoError{errnoToCode(errno, err::kAccessDenied)};
    struct stat info {};
    // Directories and other non-regular files are refused; the descriptor is closed before
    // throwing.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw IoError{err::kAccessDenied};
    }
    return std::make_unique<PosixFile>(fd);
}

bool DiskFileSystem::exists(const std::filesystem::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

void DiskFileSystem::remove(const std::filesystem::path& path)
{
    // A file that is already gone is not an error.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw IoError{errnoToCode(errno, err::kAccessDenied)};
}

void DiskFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        throw IoError{errnoToCode(errno, err::kAccessDenied)};
}

SequentialReader::SequentialReader(RandomAccessFile& file, uint64_t start, std::size_t blockSize)
    : file_(file), offset_(start), buffer_(new char[blockSize]), capacity_(blockSize)
{
}

const char* SequentialReader::next(std::size_t length)
{
    // Refills only when the unread bytes are fewer than requested; the unread tail moves to the
    // buffer's start.
    if (end_ - begin_ < length) {
        std::size_t kept = end_ - begin_;
        // A request larger than the buffer grows it to twice the request.
        if (length > capacity_) {
            std::unique_ptr<char[]> bigger(new char[length * 2]);
            std::memcpy(bigger.get(), buffer_.get() + begin_, kept);
            buffer_ = std::move(bigger);
            capacity_ = length * 2;
        } else {
            std::memmove(buffer_.get(), buffer_.get() + begin_, kept);
        }
        begin_ = 0;
        // Reads as much as fits after the kept bytes; offset_ advances by the bytes actually read.
        end_ = kept + file_.readAt(offset_, buffer_.get() + kept, capacity_ - kept);
        offset_ += end_ - kept;
        if (end_ < length)
            return nullptr;
    }
    // The pointer stays valid only until the next call, which may move or replace the buffer.
    const char* at = buffer_.get() + begin_;
    begin_ += length;
    return at;
}

}  // namespace vardel
