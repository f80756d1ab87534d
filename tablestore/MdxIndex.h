#pragma once

#include "CodePage.h"
#include "FieldInfo.h"
#include "FileIo.h"
#include "MdxLayout.h"
#include "TagDefinition.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vardel {

class Expression;

// An open production index file: its tags, each a B-tree of keys computed from a key expression.
// Every page change is written at once. Errors raise ETableError (codes 2, 222, 254, 266 ...).
class MdxIndex {
public:
    struct Tag {
        mdx::TagEntry entry;
        mdx::TagHeader header;
        std::unique_ptr<Expression> key;
        std::unique_ptr<Expression> filter;  // FOR condition, or null
    };

    MdxIndex();
    ~MdxIndex();
    MdxIndex(const MdxIndex&) = delete;
    MdxIndex& operator=(const MdxIndex&) = delete;

    // Opens and checks an index file; key expressions are parsed against `schema`. A read-only
    // index (for a read-only table) raises on any key change.
    void open(const std::filesystem::path& path, const FieldSchema& schema,
              const CodePageTranslator* translator, bool readOnly = false);
    void close();
    bool isOpen() const { return file_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    std::string name() const { return path_.string(); }

    int tagCount() const { return static_cast<int>(tags_.size()); }
    Tag& tag(int i) { return *tags_[static_cast<std::size_t>(i)]; }
    const Tag& tag(int i) const { return *tags_[static_cast<std::size_t>(i)]; }
    // The first tag, in tag table order, whose name begins with `prefix` (trimmed, cut to 10
    // characters, upper-cased); -1 when none does.
    int findTag(const std::string& prefix) const;

    int keyLength(int tag) const { return this->tag(tag).header.keyLength; }
    // The key of a record, keyLength bytes. REQUIRES: `out` has room for them.
    void computeKey(int tag, const RecordContext& record, unsigned char* out);
    // Whether the record belongs in the tag (its FOR condition holds).
    bool indexes(int tag, const RecordContext& record);

    void insertKey(int tag, const unsigned char* key, uint32_t recNo);
    // Removes the entry of this key and record; false when it is not there.
    bool removeKey(int tag, const unsigned char* key, uint32_t recNo);

    // Order of two keys in the tag over `length` bytes: < 0 when a comes first.
    int compareKeys(int tag, const unsigned char* a, const unsigned char* b,
                    std::size_t length) const;
    // Order of two entries, ties between equal keys broken by record number.
    int compareEntries(int tag, const unsigned char* a, uint32_t recA, const unsigned char* b,
                       uint32_t recB) const;

    // Reads and checks a page of the tag. Corrupt pages raise 222.
    void readPage(int tag, uint32_t block, mdx::Page& page);
    // Pages the file can hold: a bound on how many reads one walk may need.
    uint64_t pageCountLimit() const { return nextBlock_ / mdx::kBlocksPerPage; }
    // Incremented by every change, so cursors know when to find their place again.
    uint64_t changeCount() const { return changes_; }

    [[noreturn]] void corrupt(int tag, const char* where) const;

private:
    struct PathStep {
        uint32_t block;
        int index;
        mdx::Page page;
    };
    void readHeader(const FieldSchema& schema);
    void loadTag(const mdx::TagEntry& entry, const FieldSchema& schema);
    void descendForInsert(int tag, const unsigned char* key, uint32_t recNo,
                          std::vector<PathStep>& path);
    void splitAndPropagate(int tag, std::vector<PathStep>& path);
    void writePage(uint32_t block, const mdx::Page& page);
    uint32_t appendPage(const mdx::Page& page);
    void writeTagHeader(int tag);
    void writeFileHeader();
    [[noreturn]] void writeFailed(int tag, int code) const;

    std::filesystem::path path_;
    std::unique_ptr<RandomAccessFile> file_;
    mdx::FileHeader fileHeader_;
    std::vector<std::unique_ptr<Tag>> tags_;
    const CodePageTranslator* translator_ = nullptr;
    uint32_t nextBlock_ = 0;
    uint64_t changes_ = 0;
};

}  // namespace vardel
