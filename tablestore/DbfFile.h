#pragma once

#include "CodePage.h"
#include "DbfHeader.h"
#include "FieldInfo.h"
#include "FileIo.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vardel {

// One open table file: its prologue, fields, one record buffer and the dirty state. Records are
// read and written one at a time through the buffer, which holds text in the memory code page.
// Every failure raises ETableError (see TableError.h).
class DbfFile {
public:
    enum class Dirty { Clean, Header, Appended };

    struct OpenOptions {
        bool exclusive = true;
        bool readOnly = false;
        bool autoFixRecCount = false;
        // Opens without the file lock and read-only, to look at a table another program holds;
        // what is read may be mid-write.
        bool snapshot = false;
        // Null stores text unchanged (the ANSI table language).
        const CodePageTranslator* translator = &CodePageTranslator::standard();
    };

    DbfFile() = default;
    ~DbfFile();
    DbfFile(const DbfFile&) = delete;
    DbfFile& operator=(const DbfFile&) = delete;

    // Writes a new empty table file from a field list; returns the correction warnings.
    static std::vector<std::string> create(const std::filesystem::path& path,
                                           const std::vector<std::string>& fieldList);
    // Writes a new empty table file with these fields (offsets are recomputed).
    static void createFromSchema(const std::filesystem::path& path, const FieldSchema& fields);

    void open(const std::filesystem::path& path, const OpenOptions& options);
    void close();  // flushes first
    bool isOpen() const { return file_ != nullptr; }

    const std::filesystem::path& path() const { return path_; }
    std::string name() const { return path_.string(); }
    const FieldSchema& fields() const { return fields_; }
    const Prologue& prologue() const { return prologue_; }
    uint16_t headerLength() const { return prologue_.headerLength; }
    uint16_t recordLength() const { return prologue_.recordLength; }
    bool exclusive() const { return options_.exclusive; }
    bool readOnly() const { return options_.readOnly; }
    const CodePageTranslator* translator() const { return options_.translator; }
    Dirty dirty() const { return dirty_; }

    // Records in the file, deleted ones included. Shared tables recompute it from the file size.
    uint32_t recordCount() { return file_ && options_.exclusive ? count_ : sharedRecordCount(); }

    // The current record: byte 0 is the deletion flag, then the fields, in memory code page.
    // A record loaded from the read-ahead block is read there, not copied; writable access
    // copies it into the record buffer first. Either pointer holds until the next load, write
    // or close.
    char* buffer()
    {
        holdInBuffer();
        return buffer_.data();
    }
    const char* buffer() const { return current_; }
    const char* record() const { return current_; }

    // Makes record n (1..count) the current record.
    void readRecord(uint32_t n)
    {
        // Inline for a record of the block already in the memory code page: a scan's every step.
        if (n - readAheadFirst_ < readAheadCount_ && (memoryBlockReady_ || !options_.translator)) {
            lastRead_ = n;
            current_ = (options_.translator ? memoryBlock_.data() : readAhead_.data()) +
                       static_cast<std::size_t>(n - readAheadFirst_) * buffer_.size();
            return;
        }
        loadRecord(n);
    }
    // Loads record n into `out` (recordLength bytes) translated, leaving the buffer alone.
    void readRecordInto(uint32_t n, char* out);
    // Writes the buffer as record n; n beyond the count appends. Returns the number written.
    uint32_t writeRecord(uint32_t n);
    // Writes `record` (memory code page) as record n without touching the buffer.
    uint32_t writeRecordFrom(uint32_t n, const char* record);

    // Record n exactly as stored (untranslated), recordLength bytes.
    void readStoredRecord(uint32_t n, char* out);
    // Appends a record given as stored bytes and loads it into the buffer; returns its number.
    uint32_t appendStored(const char* stored);

    // Stored bytes, untranslated, of a field of a record (field 0: the deletion flag).
    std::string peek(int fieldNumber, uint32_t n);
    void poke(const std::string& stored, int fieldNumber, uint32_t n);

    void flush();
    // Removes deleted records: the kept ones are written in order to a new file that replaces the
    // table. Returns the number kept.
    uint32_t pack();
    void zap();

    // Reads the whole record area sequentially, untranslated; for index builds and scans.
    std::unique_ptr<SequentialReader> sequentialReader();
    void translateToMemory(char* record) const;

private:
    uint32_t sharedRecordCount();
    void readHeader();
    void checkRecordNumber(uint32_t n, const char* command);
    const char* blockRecord(uint32_t n, const char* command);
    const char* memoryBlockRecord(uint32_t n);
    void loadRecord(uint32_t n);
    void holdInBuffer()
    {
        if (current_ != buffer_.data()) {
            std::memcpy(buffer_.data(), current_, buffer_.size());
            current_ = buffer_.data();
        }
    }
    void readStoredRecordFromFile(uint32_t n, char* out);
    void dropReadAhead()
    {
        holdInBuffer();
        readAheadCount_ = 0;
        memoryBlockReady_ = false;
    }
    uint64_t recordOffset(uint32_t n) const;
    void writePrologue();
    void reopen();
    void holdExclusively(const char* command);
    [[noreturn]] void failWrite(const std::string& detail, int code);

    std::filesystem::path path_;
    OpenOptions options_;
    std::unique_ptr<RandomAccessFile> file_;
    Prologue prologue_;
    FieldSchema fields_;
    std::vector<char> buffer_;
    const char* current_ = nullptr;  // buffer_ or a record of the memory block
    std::vector<char> scratch_;
    // Stored records of a table open exclusively, read a block at a time when read in order
    // (one record otherwise), for record loads and field peeks alike; any write drops them.
    std::vector<char> readAhead_;
    // The block in the memory code page, translated whole when a record of it is first loaded
    // (the block itself when nothing is translated).
    std::vector<char> memoryBlock_;
    bool memoryBlockReady_ = false;
    uint32_t readAheadFirst_ = 0;
    uint32_t readAheadCount_ = 0;
    uint32_t lastRead_ = 0;
    uint32_t count_ = 0;
    Dirty dirty_ = Dirty::Clean;
};

}  // namespace vardel
