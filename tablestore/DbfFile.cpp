/*
 * Reads and writes a dBASE table file. open() checks the header and lays out the fields at offsets
 * after a one-byte deletion flag. Records come in through a read-ahead block, which only exclusive
 * opens use. The block is translated to the memory code page once, on first use, and handed out by
 * pointer. Writes translate into a scratch copy, drop the read-ahead block and mark the file
 * dirty. flush() and close() rewrite the prologue and, after appends, the end-of-file byte. pack()
 * rewrites live records to a temporary file and renames it over the table; zap() truncates to the
 * header. Every record call requires an open file.
 */
#include "DbfFile.h"

#include "Clock.h"
#include "FieldList.h"
#include "TableError.h"

#include <algorithm>
#include <cstring>

namespace vardel {

namespace {

constexpr unsigned char kAcceptedVersions[] = {0x03, 0x83, 0x8B, 0xF5, 0x04, 0x8C, 0x02};

std::string notDbase(const std::string& file, const char* why, const char* tail)
{
    return file + " is not a dBASE database." + " (" + why + ")" + tail;
}

bool knownType(char type)
{
    // std::strchr also matches the string's terminating null, so a '\0' type would pass without
    // the second test.
    return std::strchr("CNFLDMBG", type) != nullptr && type != '\0';
}

std::vector<unsigned char> encodeHeader(const FieldSchema& fields)
{
    // The header is the prologue, one descriptor per field and a terminator byte. The record
    // length starts at 1 for the deletion flag, so fields of widths 10 and 8 give records of 19
    // bytes.
    std::size_t headerLength = kPrologueSize + kDescriptorSize * fields.size() + 1;
    std::vector<unsigned char> header(headerLength, 0);
    Prologue prologue;
    prologue.headerLength = static_cast<uint16_t>(headerLength);
    int recordLength = 1;
    for (const FieldInfo& field : fields)
        recordLength += field.length;
    prologue.recordLength = static_cast<uint16_t>(recordLength);
    prologue.lastUpdate = Clock::today();
    prologue.encodeTo(header.data());
    for (std::size_t i = 0; i < fields.size(); ++i)
        encodeDescriptor(fields[i], header.data() + kPrologueSize + kDescriptorSize * i);
    header[headerLength - 1] = kHeaderTerminator;
    return header;
}

}  // namespace

DbfFile::~DbfFile()
{
    if (!file_)
        return;
    // Errors from close() are swallowed here because a destructor cannot raise them.
    try {
        ReportingOff quiet;
        close();
    } catch (const ETableError&) {
        // A destructor cannot report; close() is called explicitly where it matters.
    }
}

std::vector<std::string> DbfFile::create(const std::filesystem::path& path,
                                         const std::vector<std::string>& fieldList)
{
    // Problems in the field list that are not fatal come back as warnings; a failed parse never
    // gets as far as creating a file.
    ParsedFieldList parsed = parseFieldList(fieldList, path.string());
    createFromSchema(path, parsed.fields);
    return parsed.warnings;
}

void DbfFile::createFromSchema(const std::filesystem::path& path, const FieldSchema& fields)
{
    if (fields.empty() || fields.size() > static_cast<std::size_t>(kMaxFields))
        raiseTableError(err::kInvalidFieldType, "Invalid dBASE field definition [CreateDBF]");
    std::vector<unsigned char> header = encodeHeader(fields);
    // A new table is its header followed by the end-of-file byte, with no records.
    header.push_back(static_cast<unsigned char>(kEndOfFile));
    FileSystem& fs = FileSystem::current();
    try {
        auto file = fs.open(path, OpenMode::Create);
        file->writeAt(0, header.data(), header.size());
    } catch (const IoError& e) {
        // Never leave a half-written table behind.
        try {
            // A failure to remove the file is ignored so that the write error is the one raised.
            fs.remove(path);
        } catch (const IoError&) {
        }
        raiseTableError(e.code, "Error writing " + path.string() + ". [CreateDbf]");
    }
}

void DbfFile::open(const std::filesystem::path& path, const OpenOptions& options)
{
    // Opening over an open table closes it first, which flushes any pending header changes.
    if (file_)
        close();
    dropReadAhead();
    lastRead_ = 0;
    path_ = path;
    options_ = options;
    // Snapshots are always read-only and, below, take no lock.
    if (options.snapshot)
        options_.readOnly = true;
    OpenMode mode = options_.readOnly ? OpenMode::ReadOnly : OpenMode::ReadWrite;
    try {
        file_ = FileSystem::current().open(path, mode);
    } catch (const IoError& e) {
        raiseTableError(e.code, "Failure to open " + name() + " [USE/OpenDbf]");
    }
    // On lock failure the handle is released first, so a failed open leaves the object closed.
    if (!options.snapshot && !file_->lock(options.exclusive)) {
        file_.reset();
        raiseTableError(err::kSharingViolation, "Failure to open " + name() + " [USE/OpenDbf]");
    }
    try {
        readHeader();
    } catch (...) {
        file_.reset();
        throw;
    }
    dirty_ = Dirty::Clean;
}

void DbfFile::readHeader()
{
    unsigned char head[kPrologueSize];
    std::size_t got = 0;
    try {
        got = file_->readAt(0, head, kPrologueSize);
    } catch (const IoError& e) {
        raiseTableError(e.code, "Error reading " + name() + " [Use/OpenDbf]");
    }
    if (got < kPrologueSize)
        raiseTableError(err::kNotDbase,
                        notDbase(name(), "Prolog is less than 32 bytes", " [USE/OpenDBF]"));
    if (std::find(std::begin(kAcceptedVersions), std::end(kAcceptedVersions), head[0]) ==
        std::end(kAcceptedVersions))
        raiseTableError(err::kNotDbase, name() + " is not a dBASE database." + "(" +
                                            "Invalid version byte" + ")+ [USE/OpenDBF]");
    prologue_ = Prologue::decodeFrom(head);
    if (head[0] == 0x04 || head[0] == 0x8C)
        raiseTableError(1300, name() + " [USE/OpenDbf]");  // 48-byte descriptors: not supported
    // The header length includes the terminator byte, which the division drops: prologue + 3
    // descriptors + 1 gives 3. A header shorter than the prologue gives a negative count, which
    // the next test rejects.
    int fieldCount = (prologue_.headerLength - static_cast<int>(kPrologueSize)) /
                     static_cast<int>(kDescriptorSize);
    if (prologue_.headerLength < kPrologueSize || fieldCount < 1 || fieldCount > kMaxFields)
        raiseTableError(err::kNotDbase,
                        notDbase(name(), "Number of fields is out of range", " [Use/OpenDbf]"));
    std::vector<unsigned char> header(prologue_.headerLength);
    std::size_t headerGot = 0;
    try {
        headerGot = file_->readAt(0, header.data(), header.size());
    } catch (const IoError& e) {
        raiseTableError(e.code, "Error reading " + name() + " [Use/OpenDbf]");
    }
    if (headerGot < header.size())
        raiseTableError(err::kDiskRead, "Error reading " + name() + " [Use/OpenDbf]");

    fields_.clear();
    int offset = 1;
    // Descriptors are read until the terminator byte or until fieldCount of them, whichever comes
    // first.
    for (int i = 0; i < fieldCount; ++i) {
        const unsigned char* at =
            header.data() + kPrologueSize + kDescriptorSize * static_cast<std::size_t>(i);
        if (at[0] == static_cast<unsigned char>(kHeaderTerminator)) {
            if (i == 0)
                raiseTableError(err::kCorruptIndex,
                                name() + " has no field descriptors [Use/OpenDbf]");
            break;
        }
        FieldInfo field = decodeDescriptor(at);
        if (!knownType(field.type))
            raiseTableError(err::kInvalidFieldType, "Field: " + field.name + " [" +
                                                        std::string(1, field.type) + "] in " +
                                                        name() + " is not a valid field type");
        // Every reader takes at least one byte of a field.
        if (field.length == 0)
            raiseTableError(err::kInvalidFieldType, "Field: " + field.name + " [" +
                                                        std::string(1, field.type) + "] in " +
                                                        name() + " has no width");
        // Offsets start at 1, after the deletion flag. Widths 10 and 8 give offsets 1 and 11, and
        // the running offset ends at 19.
        field.offset = offset;
        offset += field.length;
        fields_.push_back(field);
    }
    // A record must hold every field; a shorter one would make reads run past the buffer.
    if (prologue_.recordLength == 0 || offset > prologue_.recordLength)
        raiseTableError(err::kNotDbase, notDbase(name(), "Record length does not match the fields",
                                                 " [Use/OpenDbf]"));
    // Both buffers are one record long, and current_ starts at buffer_.
    buffer_.assign(prologue_.recordLength, ' ');
    current_ = buffer_.data();
    scratch_.assign(prologue_.recordLength, ' ');
    count_ = prologue_.recordCount;
    // Shared or auto-fixed tables derive the count from the file size. The division drops a
    // trailing end-of-file byte: with a 98-byte header, 20-byte records and 159 bytes on disk, the
    // count is 61 / 20 = 3.
    if (options_.autoFixRecCount || !options_.exclusive) {
        uint64_t size = file_->size();
        count_ =
            size > prologue_.headerLength
                ? static_cast<uint32_t>((size - prologue_.headerLength) / prologue_.recordLength)
                : 0;
    }
}

void DbfFile::close()
{
    if (!file_)
        return;
    // If the flush fails the file is still released before rethrowing, so the object ends up
    // closed either way.
    try {
        flush();
    } catch (...) {
        file_.reset();
        dropReadAhead();
        throw;
    }
    file_.reset();
    dropReadAhead();
}

uint32_t DbfFile::sharedRecordCount()
{
    if (!file_)
        return 0;
    uint64_t size = 0;
    try {
        size = file_->size();
    } catch (const IoError& e) {
        raiseTableError(e.code, "Error reading " + name() + " [Use/OpenDbf]");
    }
    // The count is read fresh from the file size because another program may have added records to
    // a shared table. The formula is the same one readHeader uses.
    count_ =
        size > headerLength() ? static_cast<uint32_t>((size - headerLength()) / recordLength()) : 0;
    return count_;
}

uint64_t DbfFile::recordOffset(uint32_t n) const
{
    // Record numbers start at 1, so record 1 begins right after the header.
    return prologue_.headerLength + static_cast<uint64_t>(n - 1) * prologue_.recordLength;
}

void DbfFile::checkRecordNumber(uint32_t n, const char* command)
{
    // Valid record numbers run from 1 to recordCount().
    if (n < 1 || n > recordCount())
        raiseTableError(err::kBeyondRange,
                        "Record " + std::to_string(n) + " of " + name() + " [" + command + "]");
}

void DbfFile::translateToMemory(char* record) const
{
    // Byte 0, the deletion flag, is never translated.
    if (options_.translator)
        options_.translator->toMemory(record + 1, recordLength() - 1u);
}

void DbfFile::readRecordInto(uint32_t n, char* out)
{
    // The block copy is already translated; a direct read still needs it.
    if (const char* record = memoryBlockRecord(n)) {
        std::memcpy(out, record, recordLength());
        return;
    }
    readStoredRecordFromFile(n, out);
    translateToMemory(out);
}

// Points at record n in the memory code page, in the memory block: a scan reads each record
// where it lies, translated with the rest of its block. Null when the read-ahead block cannot
// hold n (see blockRecord).
const char* DbfFile::memoryBlockRecord(uint32_t n)
{
    // One unsigned test checks both bounds, because a number below the block's start wraps to a
    // large value. With first 100 and count 50, n 99 gives 0xFFFFFFFF and n 149 gives 49.
    if (n - readAheadFirst_ < readAheadCount_) {
        // In the block, so within the count: only exclusive tables keep one, and whatever
        // shrinks the file drops it.
        lastRead_ = n;
    } else {
        checkRecordNumber(n, "GetDbfRecord");
        if (!blockRecord(n, "GetDbfRecord"))
            return nullptr;
    }
    const std::size_t length = recordLength();
    const std::size_t at = static_cast<std::size_t>(n - readAheadFirst_) * length;
    if (!options_.translator)
        return readAhead_.data() + at;
    // The translated copy is built once per block and reused until memoryBlockReady_ is cleared.
    if (!memoryBlockReady_) {
        memoryBlock_.resize(readAheadCount_ * length);
        // The block in one pass, then each record's deletion flag put back as stored.
        options_.translator->copyToMemory(readAhead_.data(), memoryBlock_.data(),
                                          memoryBlock_.size());
        // The translation pass also went over each record's deletion flag, so the stored flag is
        // copied back.
        for (std::size_t record = 0; record < memoryBlock_.size(); record += length)
            memoryBlock_[record] = readAhead_[record];
        memoryBlockReady_ = true;
    }
    return memoryBlock_.data() + at;
}

// Points at record n as stored, in the read-ahead block. A record outside the block refills it
// from n: with a block of records when n follows the record read before, else with n alone,
// so the fields of one record cost one read. Null for shared tables: another program may change
// the file under the block, and for a record the file is too short to hold.
const char* DbfFile::blockRecord(uint32_t n, const char* command)
{
    const std::size_t length = recordLength();
    // Sequence is judged against the previous read before lastRead_ moves on, even for shared
    // tables, which then return null.
    const bool sequential = n == lastRead_ + 1;
    lastRead_ = n;
    if (!options_.exclusive)
        return nullptr;
    if (n < readAheadFirst_ || n >= readAheadFirst_ + readAheadCount_) {
        // A pass that goes on past its block reads one twice as large, up to what the cache
        // keeps close: a long scan makes few reads, a short one reads little more than it needs.
        constexpr std::size_t kFirstBlockBytes = 64 * 1024;
        constexpr std::size_t kLargestBlockBytes = 256 * 1024;
        // The size is taken from the old block before dropReadAhead. Only a read one past the
        // block's end counts as continuing, and it doubles the block within the bounds. With
        // 100-byte records the blocks hold 655, 1310 and then 2620 records.
        const std::size_t previousBytes =
            n == readAheadFirst_ + readAheadCount_ ? readAheadCount_ * length : 0;
        const std::size_t blockBytes =
            std::clamp(previousBytes * 2, kFirstBlockBytes, kLargestBlockBytes);
        dropReadAhead();
        // The block never goes past the last counted record, and a read out of sequence fetches n
        // alone.
        const uint32_t wanted =
            sequential ? std::min<uint32_t>(
                             static_cast<uint32_t>(std::max<std::size_t>(1, blockBytes / length)),
                             count_ - n + 1)
                       : 1;
        readAhead_.resize(wanted * length);
        std::size_t got = 0;
        try {
            got = file_->readAt(recordOffset(n), readAhead_.data(), readAhead_.size());
        } catch (const IoError& e) {
            raiseTableError(e.code, "Error reading " + name() + " [" + command + "]");
        }
        readAheadFirst_ = n;
        // A short read keeps only whole records.
        readAheadCount_ = static_cast<uint32_t>(got / length);
        if (readAheadCount_ == 0)
            return nullptr;  // past the end of a short file: the caller's own read decides
    }
    return readAhead_.data() + static_cast<std::size_t>(n - readAheadFirst_) * length;
}

void DbfFile::readStoredRecord(uint32_t n, char* out)
{
    checkRecordNumber(n, "GetDbfRecord");
    // The bytes stay as stored, untranslated, whether they come from the block or from the file.
    if (const char* stored = blockRecord(n, "GetDbfRecord")) {
        std::memcpy(out, stored, recordLength());
        return;
    }
    readStoredRecordFromFile(n, out);
}

void DbfFile::readStoredRecordFromFile(uint32_t n, char* out)
{
    std::size_t got = 0;
    try {
        got = file_->readAt(recordOffset(n), out, recordLength());
    } catch (const IoError& e) {
        raiseTableError(e.code, "Error reading " + name() + " [GetDbfRecord]");
    }
    // A short read here is an error, unlike in blockRecord.
    if (got < recordLength())
        raiseTableError(err::kUnexpectedEof, "Error reading " + name() + " [GetDbfRecord]");
}

uint32_t DbfFile::appendStored(const char* stored)
{
    // The appended record becomes the current record, in the memory code page.
    current_ = buffer_.data();
    std::memcpy(buffer_.data(), stored, recordLength());
    translateToMemory(buffer_.data());
    // Written from the stored bytes themselves, so text the memory code page lacks survives.
    const CodePageTranslator* translator = options_.translator;
    options_.translator = nullptr;
    uint32_t n = 0;
    try {
        n = writeRecordFrom(recordCount() + 1, stored);
    } catch (...) {
        // The translator is put back on the failure path too, so later writes still translate.
        options_.translator = translator;
        throw;
    }
    options_.translator = translator;
    return n;
}

void DbfFile::loadRecord(uint32_t n)
{
    // current_ then points into the memory block and is good only until the block is dropped or
    // refilled.
    if (const char* record = memoryBlockRecord(n)) {
        current_ = record;
        return;
    }
    current_ = buffer_.data();
    readStoredRecordFromFile(n, buffer_.data());
    translateToMemory(buffer_.data());
}

uint32_t DbfFile::writeRecord(uint32_t n)
{
    return writeRecordFrom(n, buffer());
}

void DbfFile::failWrite(const std::string& detail, int code)
{
    raiseTableError(code, detail);
}

uint32_t DbfFile::writeRecordFrom(uint32_t n, const char* record)
{
    if (options_.readOnly)
        raiseTableError(err::kAccessDenied, "File:  " + name() + " [Replace/Append/PutDbfRecord]");
    uint32_t count = recordCount();
    // A record number of 0 or past the end appends at count + 1: with 5 records, n 9 is written as
    // record 6.
    bool append = n > count || n == 0;
    if (append)
        n = count + 1;
    // The block is dropped because it may hold the old bytes of the record being written.
    dropReadAhead();
    // Translation happens in scratch_, so the caller's record keeps its memory code page.
    std::memcpy(scratch_.data(), record, recordLength());
    if (options_.translator)
        options_.translator->toStorage(scratch_.data() + 1, recordLength() - 1u);
    try {
        file_->writeAt(recordOffset(n), scratch_.data(), recordLength());
    } catch (const IoError& e) {
        if (append) {
            // Take a partly written record back off the end so the file stays whole.
            try {
                file_->truncate(recordOffset(n));
            } catch (const IoError&) {
            }
        }
        failWrite("File:  " + name() + " [Replace/Append/PutDbfRecord]", e.code);
    }
    // Appended is never lowered to Header, so the end-of-file byte is still written at the next
    // flush.
    if (append) {
        count_ = n;
        dirty_ = Dirty::Appended;
    } else if (dirty_ == Dirty::Clean) {
        dirty_ = Dirty::Header;
    }
    return n;
}

std::string DbfFile::peek(int fieldNumber, uint32_t n)
{
    checkRecordNumber(n, "Peek");
    if (fieldNumber < 0 || fieldNumber > static_cast<int>(fields_.size()))
        raiseTableError(err::kInvalidParameter,
                        "Field " + std::to_string(fieldNumber) + " of " + name() + " [Peek]");
    // Field 0 is the one-byte deletion flag at offset 0.
    int offset = fieldNumber == 0 ? 0 : fields_[static_cast<std::size_t>(fieldNumber - 1)].offset;
    int length = fieldNumber == 0 ? 1 : fields_[static_cast<std::size_t>(fieldNumber - 1)].length;
    // peek returns stored bytes with no code page translation, from the block when the table has
    // one.
    if (const char* record = blockRecord(n, "Peek"))
        return std::string(record + offset, static_cast<std::size_t>(length));
    std::string stored(static_cast<std::size_t>(length), ' ');
    try {
        file_->readAt(recordOffset(n) + static_cast<uint64_t>(offset), stored.data(),
                      stored.size());
    } catch (const IoError& e) {
        raiseTableError(e.code, "Error reading " + name() + " [Peek]");
    }
    return stored;
}

void DbfFile::poke(const std::string& stored, int fieldNumber, uint32_t n)
{
    checkRecordNumber(n, "Poke");
    if (fieldNumber < 0 || fieldNumber > static_cast<int>(fields_.size()))
        raiseTableError(err::kInvalidParameter,
                        "Field " + std::to_string(fieldNumber) + " of " + name() + " [Poke]");
    int offset = fieldNumber == 0 ? 0 : fields_[static_cast<std::size_t>(fieldNumber - 1)].offset;
    std::size_t length =
        fieldNumber == 0
            ? 1u
            : static_cast<std::size_t>(fields_[static_cast<std::size_t>(fieldNumber - 1)].length);
    dropReadAhead();
    // The value is cut or blank-padded to the field width, so "AB" in a 5-wide field is written as
    // "AB   ". It goes to disk untranslated.
    std::string bytes = stored.substr(0, length);
    bytes.resize(length, ' ');
    try {
        file_->writeAt(recordOffset(n) + static_cast<uint64_t>(offset), bytes.data(), bytes.size());
    } catch (const IoError& e) {
        failWrite("File:  " + name() + " [Replace/Append/PutDbfRecord]", e.code);
    }
    if (dirty_ == Dirty::Clean)
        dirty_ = Dirty::Header;
}

void DbfFile::writePrologue()
{
    // Bytes 16..27 belong to whoever wrote them last; keep what the file holds now.
    unsigned char current[kPrologueSize] = {};
    // reserved starts at prologue byte 12, so the preserved range lines up at the same offset in
    // both buffers.
    if (file_->readAt(0, current, kPrologueSize) == kPrologueSize)
        std::memcpy(prologue_.reserved.data() + (kPreservedOffset - 12), current + kPreservedOffset,
                    kPreservedSize);
    prologue_.lastUpdate = Clock::today();
    prologue_.recordCount = count_;
    unsigned char out[kPrologueSize];
    prologue_.encodeTo(out);
    file_->writeAt(0, out, kPrologueSize);
}

void DbfFile::flush()
{
    if (!file_ || dirty_ == Dirty::Clean || options_.readOnly)
        return;
    try {
        recordCount();
        writePrologue();
        if (dirty_ == Dirty::Appended) {
            char eof = kEndOfFile;
            // The end-of-file byte goes right after the last record, at the offset record count_ +
            // 1 would have.
            file_->writeAt(recordOffset(count_ + 1), &eof, 1);
        }
    } catch (const IoError& e) {
        raiseTableError(e.code, "File:  " + name() + " [CloseDbf(" + name() + ")]");
    }
    // The state goes back to Clean only after every write has succeeded.
    dirty_ = Dirty::Clean;
}

std::unique_ptr<SequentialReader> DbfFile::sequentialReader()
{
    // Reads go straight from the file, starting just after the header.
    return std::make_unique<SequentialReader>(*file_, headerLength());
}

void DbfFile::reopen()
{
    dropReadAhead();
    file_.reset();
    // open() takes a copy because it assigns options_ from its argument.
    OpenOptions options = options_;
    open(path_, options);
}

uint32_t DbfFile::pack()
{
    uint32_t count = recordCount();
    if (count == 0)
        return 0;
    // The flush puts the current header on disk first, because the pack copies it from there.
    flush();
    holdExclusively("Pack");
    std::filesystem::path temporary = path_;
    temporary += ".pak";
    FileSystem& fs = FileSystem::current();
    uint32_t kept = 0;
    try {
        std::vector<unsigned char> header(headerLength());
        file_->readAt(0, header.data(), header.size());
        auto out = fs.open(temporary, OpenMode::Create);
        out->writeAt(0, header.data(), header.size());
        auto reader = sequentialReader();
        // Deleted records are skipped and the rest are renumbered in order: with records 2 and 4
        // deleted out of 5, three are written as records 1 to 3.
        for (uint32_t n = 1; n <= count; ++n) {
            const char* record = reader->next(recordLength());
            if (!record)
                break;
            if (record[0] == kDeletedFlag)
                continue;
            out->writeAt(recordOffset(++kept), record, recordLength());
        }
        char eof = kEndOfFile;
        out->writeAt(recordOffset(kept + 1), &eof, 1);
        Prologue prologue = Prologue::decodeFrom(header.data());
        prologue.recordCount = kept;
        prologue.lastUpdate = Clock::today();
        unsigned char head[kPrologueSize];
        prologue.encodeTo(head);
        out->writeAt(0, head, kPrologueSize);
        out.reset();
        // The file handle is released before the rename, as the existing comment on that line
        // says.
        file_.reset();  // release our lock before the replacement takes the name
        fs.rename(temporary, path_);
    } catch (const IoError& e) {
        try {
            fs.remove(temporary);
        } catch (const IoError&) {
        }
        // The table is reopened only when the failure came after its handle was released.
        if (!file_)
            reopen();
        raiseTableError(e.code, "Error packing " + name());
    }
    try {
        // Reopening restores the table's own options and lock, giving up the exclusive hold taken
        // above.
        reopen();
    } catch (const ETableError&) {
        raiseTableError(err::kSharingViolation,
                        "Cannot re-open database sharable. " + name() + " [Pack]");
    }
    return kept;
}

void DbfFile::zap()
{
    holdExclusively("Zap");
    dropReadAhead();
    try {
        // Everything after the header goes, and the end-of-file byte is put back at the header's
        // end.
        file_->truncate(headerLength());
        char eof = kEndOfFile;
        file_->writeAt(headerLength(), &eof, 1);
    } catch (const IoError& e) {
        raiseTableError(e.code, "Error zapping " + name());
    }
    count_ = 0;
    dirty_ = Dirty::Header;
    // The flush writes the zero count into the prologue right away.
    flush();
    // A shared table returns from its exclusive hold to a shared lock.
    if (!options_.exclusive && !file_->lock(false))
        raiseTableError(err::kSharingViolation,
                        "Cannot re-open database sharable. " + name() + " [Zap]");
}

void DbfFile::holdExclusively(const char* command)
{
    // A table opened exclusively already holds the lock, so only shared tables try to upgrade.
    if (options_.exclusive)
        return;
    if (!file_->lock(true))
        raiseTableError(err::kExclusiveRequired, name() + " [" + command + "]");
}

}  // namespace vardel
