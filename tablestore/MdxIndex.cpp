/*
 * Opens a production index file, checks its header and each tag against the file size and the
 * table schema, and keeps every tag's B-tree in step with record changes. Pages are read through
 * readPage, which bounds block numbers by nextBlock_, the file's block count at open that
 * appendPage grows. Each changed page is written back at once. insertKey descends by key and
 * record number, writes into the leaf and splits upward through splitAndPropagate, growing a new
 * root when the root splits; removeKey finds the exact entry with an MdxCursor and deletes it from
 * its leaf. Each insertion or removal that changes a tree increments changes_, so open cursors can
 * tell they are stale.
 */
#include "MdxIndex.h"

#include "CodePage.h"
#include "Expression.h"
#include "KeyEncoding.h"
#include "MdxCursor.h"
#include "TableError.h"

#include <cstring>

namespace vardel {

using mdx::Page;

namespace {

// Deeper than any real tree of 1024-byte pages; a longer descent means a page points back.
constexpr std::size_t kMaxDepth = 32;

// Makes a name comparable with stored tag names: surrounding spaces are dropped, the rest is cut
// to 10 characters and upper-cased. An all-space name gives an empty string.
std::string upperTrimmed(std::string name)
{
    std::size_t begin = name.find_first_not_of(' ');
    std::size_t end = name.find_last_not_of(' ');
    name = begin == std::string::npos ? std::string() : name.substr(begin, end - begin + 1);
    name = name.substr(0, 10);
    for (char& c : name)
        c = static_cast<char>(upperAnsi(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

MdxIndex::MdxIndex() = default;
MdxIndex::~MdxIndex() = default;

void MdxIndex::open(const std::filesystem::path& path, const FieldSchema& schema,
                    const CodePageTranslator* translator, bool readOnly)
{
    // Dropping any earlier file and tags first lets one object be opened again.
    close();
    path_ = path;
    translator_ = translator;
    FileSystem& fs = FileSystem::current();
    if (!fs.exists(path))
        raiseTableError(err::kFileNotFound, "SetIndexTo(" + name() + ")");
    try {
        file_ = fs.open(path, readOnly ? OpenMode::ReadOnly : OpenMode::ReadWrite);
    } catch (const IoError& e) {
        // I/O failures come out as table errors carrying the I/O error's own code.
        raiseTableError(e.code, "SetIndexTo(" + name() + ")");
    }
    try {
        readHeader(schema);
    } catch (...) {
        // A bad header leaves the index closed, with isOpen false, rather than half loaded.
        close();
        throw;
    }
}

void MdxIndex::close()
{
    file_.reset();
    tags_.clear();
}

void MdxIndex::readHeader(const FieldSchema& schema)
{
    uint64_t size = file_->size();
    unsigned char header[mdx::kHeaderSize];
    if (size < mdx::kMinFileSize || file_->readAt(0, header, sizeof header) < sizeof header)
        raiseTableError(err::kCorruptIndex, "Unable to open index: " + name());
    fileHeader_ = mdx::FileHeader::decodeFrom(header);
    // A partial trailing block is not counted. nextBlock_ bounds every page read and marks where
    // appended pages go.
    nextBlock_ = static_cast<uint32_t>(size / mdx::kBlockSize);
    if (fileHeader_.tagCount > mdx::kMaxTags)
        raiseTableError(err::kCorruptIndex, "Unable to open index: " + name());
    // Tag entries are numbered from 1, so entry i sits i entry sizes past the tag table offset.
    for (int i = 1; i <= fileHeader_.tagCount; ++i) {
        const unsigned char* at =
            header + mdx::kTagTableOffset + mdx::kTagEntrySize * static_cast<std::size_t>(i);
        loadTag(mdx::TagEntry::decodeFrom(at), schema);
    }
}

void MdxIndex::loadTag(const mdx::TagEntry& entry, const FieldSchema& schema)
{
    const std::string invalid = "Invalid dBASE key expression or corrupted index file " + name();
    // The tag header must lie past the file header's blocks and leave a whole page inside the
    // file.
    if (entry.headerBlock < mdx::kHeaderSize / mdx::kBlockSize ||
        entry.headerBlock + mdx::kBlocksPerPage > nextBlock_)
        raiseTableError(err::kCorruptIndex, invalid);
    unsigned char page[mdx::kPageSize];
    file_->readAt(uint64_t{entry.headerBlock} * mdx::kBlockSize, page, sizeof page);
    auto tag = std::make_unique<Tag>();
    tag->entry = entry;
    tag->header = mdx::TagHeader::decodeFrom(page);
    try {
        tag->key = Expression::parse(tag->header.expression, schema);
        if (!tag->header.forExpression.empty())
            tag->filter = Expression::parse(tag->header.forExpression, schema);
    } catch (const ExpressionError&) {
        // An expression that does not parse against the schema is reported as a corrupt index.
        raiseTableError(err::kCorruptIndex, invalid);
    }
    mdx::TagHeader& h = tag->header;
    if (h.keyLength < 1 || h.keyLength > mdx::kMaxKeyLength)
        raiseTableError(err::kInvalidSize, "Incorrect key length: Must be 1 to 100. " + name());
    // The rest of the header must agree with the key length, or page arithmetic would run wild.
    if (h.itemLength != mdx::itemLengthFor(h.keyLength) ||
        h.maxKeys != mdx::maxKeysFor(h.itemLength) ||
        keyTypeOf(tag->key->resultType()) != h.keyType || h.rootBlock < 4 ||
        h.rootBlock + mdx::kBlocksPerPage > nextBlock_)
        raiseTableError(err::kCorruptIndex, invalid);
    tags_.push_back(std::move(tag));
}

int MdxIndex::findTag(const std::string& prefix) const
{
    std::string wanted = upperTrimmed(prefix);
    for (std::size_t i = 0; i < tags_.size(); ++i) {
        // Matches on wanted.size() characters, so an empty prefix returns tag 0 whenever any tag
        // exists.
        if (tags_[i]->entry.name.compare(0, wanted.size(), wanted) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

void MdxIndex::computeKey(int tagIndex, const RecordContext& record, unsigned char* out)
{
    Tag& t = tag(tagIndex);
    // The encoded key fills exactly keyLength bytes, with text passed through the table's code
    // page translator.
    encodeKey(t.key->evaluate(record), translator_, out, t.header.keyLength);
}

bool MdxIndex::indexes(int tagIndex, const RecordContext& record)
{
    Tag& t = tag(tagIndex);
    if (!t.filter)
        return true;
    const Value& value = t.filter->evaluate(record);
    // A FOR result that is not a logical value counts as false.
    return value.type == ValueType::Logical && value.logical;
}

int MdxIndex::compareKeys(int tagIndex, const unsigned char* a, const unsigned char* b,
                          std::size_t length) const
{
    int order = std::memcmp(a, b, length);
    // Negating for descending tags lets one tree walk and one search serve both orders.
    return tag(tagIndex).header.descending ? -order : order;
}

int MdxIndex::compareEntries(int tagIndex, const unsigned char* a, uint32_t recA,
                             const unsigned char* b, uint32_t recB) const
{
    int order = std::memcmp(a, b, static_cast<std::size_t>(keyLength(tagIndex)));
    if (order == 0)
        order = recA < recB ? -1 : recA > recB ? 1 : 0;
    return tag(tagIndex).header.descending ? -order : order;
}

void MdxIndex::corrupt(int tagIndex, const char* where) const
{
    raiseTableError(err::kCorruptIndex, "Index file corrupted. " + name() + " [tag: " +
                                            tag(tagIndex).entry.name + "] [" + where + "]");
}

void MdxIndex::readPage(int tagIndex, uint32_t block, Page& page)
{
    const mdx::TagHeader& h = tag(tagIndex).header;
    page.setItemLength(h.itemLength);
    // Blocks below 4 and pages running past nextBlock_ are rejected before any read.
    if (block < 4 || block + mdx::kBlocksPerPage > nextBlock_)
        corrupt(tagIndex, "ReadPage");
    std::size_t got = 0;
    try {
        got = file_->readAt(uint64_t{block} * mdx::kBlockSize, page.data(), mdx::kPageSize);
    } catch (const IoError& e) {
        raiseTableError(e.code, "Error reading " + name());
    }
    // A short read or a count outside 0..maxKeys is rejected here, so later pointer and key
    // offsets stay within the page.
    if (got < mdx::kPageSize || page.count() < 0 || page.count() > h.maxKeys)
        corrupt(tagIndex, "ReadPage");
}

void MdxIndex::writeFailed(int tagIndex, int code) const
{
    raiseTableError(code, "Index file corrupted. " + name() + " [tag: " + tag(tagIndex).entry.name +
                              "]" + " [AppendNewKey]");
}

void MdxIndex::writePage(uint32_t block, const Page& page)
{
    file_->writeAt(uint64_t{block} * mdx::kBlockSize, page.data(), mdx::kPageSize);
}

uint32_t MdxIndex::appendPage(const Page& page)
{
    uint32_t block = nextBlock_;
    writePage(block, page);
    // Each page takes kBlocksPerPage blocks at the end of the file, and the next append lands
    // right after it.
    nextBlock_ += mdx::kBlocksPerPage;
    return block;
}

void MdxIndex::writeTagHeader(int tagIndex)
{
    unsigned char page[mdx::kPageSize];
    tag(tagIndex).header.encodeTo(page);
    file_->writeAt(uint64_t{tag(tagIndex).entry.headerBlock} * mdx::kBlockSize, page, sizeof page);
}

void MdxIndex::writeFileHeader()
{
    unsigned char block[mdx::kBlockSize];
    unsigned char current[mdx::kBlockSize];
    // The current block is read first so that its other bytes survive the write.
    file_->readAt(0, current, sizeof current);
    fileHeader_.encodeTo(block);
    // Keep the dates and anything else the header holds; only the informational block changes.
    std::memcpy(current + 32, block + 32, 4);
    file_->writeAt(0, current, sizeof current);
}

void MdxIndex::descendForInsert(int tagIndex, const unsigned char* key, uint32_t recNo,
                                std::vector<PathStep>& path)
{
    const std::size_t length = static_cast<std::size_t>(keyLength(tagIndex));
    uint32_t block = tag(tagIndex).header.rootBlock;
    path.clear();
    while (true) {
        if (path.size() >= kMaxDepth)
            corrupt(tagIndex, "AppendNewKey");
        path.push_back(PathStep{block, 0, Page()});
        PathStep& step = path.back();
        readPage(tagIndex, block, step.page);
        const Page& page = step.page;
        int n = page.count();
        int i = 0;
        if (page.isLeaf()) {
            // In a leaf, entries are placed by key and then by record number, so a new entry goes
            // after every equal key with a lower record number.
            while (i < n && compareEntries(tagIndex, page.key(i), page.pointer(i), key, recNo) < 0)
                ++i;
            step.index = i;
            return;
        }
        // Inner pages route by key alone, by the same rule the cursor's seek uses.
        while (i < n && compareKeys(tagIndex, page.key(i), key, length) < 0)
            ++i;
        step.index = i;
        block = page.pointer(i);
    }
}

void MdxIndex::insertKey(int tagIndex, const unsigned char* key, uint32_t recNo)
{
    const mdx::TagHeader& h = tag(tagIndex).header;
    std::vector<PathStep> path;
    descendForInsert(tagIndex, key, recNo, path);
    PathStep& leaf = path.back();
    if (h.unique) {
        // Leaf entries are ordered, so an equal key in this leaf sits just before or at the
        // insertion point. Finding one returns with nothing written and changes_ unchanged.
        for (int i : {leaf.index - 1, leaf.index}) {
            if (i >= 0 && i < leaf.page.count() &&
                std::memcmp(leaf.page.key(i), key, static_cast<std::size_t>(h.keyLength)) == 0)
                return;
        }
    }
    try {
        // insertAt opens a zeroed item, which then receives the record number and the key bytes.
        leaf.page.insertAt(leaf.index);
        leaf.page.setPointer(leaf.index, recNo);
        std::memcpy(leaf.page.key(leaf.index), key, static_cast<std::size_t>(h.keyLength));
        // A page may hold maxKeys entries; one more sends it to splitAndPropagate, which writes it
        // there.
        if (leaf.page.count() > h.maxKeys)
            splitAndPropagate(tagIndex, path);
        else
            writePage(leaf.block, leaf.page);
    } catch (const IoError& e) {
        // I/O failures during the write or split are raised as table errors with the I/O code.
        writeFailed(tagIndex, e.code);
    }
    ++changes_;
}

// Splits the overfull page at the end of `path`: the upper half of its entries with the last
// pointer moves to a new page; the parent gets an entry for the lower half, and splits in turn.
void MdxIndex::splitAndPropagate(int tagIndex, std::vector<PathStep>& path)
{
    const mdx::TagHeader& h = tag(tagIndex).header;
    const auto keyBytes = static_cast<std::size_t>(h.keyLength);
    while (!path.empty() && path.back().page.count() > h.maxKeys) {
        PathStep& step = path.back();
        Page& lower = step.page;
        const bool leaf = lower.isLeaf();
        const int n = lower.count();
        // Example: with n = 5, moved is 2 and kept is 3. The upper page gets entries 3 and 4 plus
        // trailing pointer 5, and key 2 becomes the separator.
        const int moved = n / 2;
        const int kept = n - moved;
        Page upper(h.itemLength);
        upper.setCount(moved);
        for (int i = 0; i < moved; ++i) {
            upper.setPointer(i, lower.pointer(kept + i));
            std::memcpy(upper.key(i), lower.key(kept + i), keyBytes);
        }
        upper.setPointer(moved, lower.pointer(n));
        std::vector<unsigned char> separator(lower.key(kept - 1), lower.key(kept - 1) + keyBytes);
        // Clears from item kept onward, its pointer included, and sets the count to kept.
        lower.truncate(kept);
        if (!leaf) {
            // The last remaining entry becomes the rightmost pointer; its key moves up.
            lower.setPointer(kept, lower.pointer(kept - 1));
            lower.removeAt(kept - 1);
        }
        // The upper half is appended as a new page, and the lower half is rewritten in place,
        // keeping its block number.
        uint32_t upperBlock = appendPage(upper);
        writePage(step.block, lower);
        uint32_t lowerBlock = step.block;
        path.pop_back();
        if (path.empty()) {
            // When the root splits, a new root with a single separator between the two halves is
            // appended, and the tag header is pointed at it.
            Page root(h.itemLength);
            root.setCount(1);
            root.setPointer(0, lowerBlock);
            std::memcpy(root.key(0), separator.data(), keyBytes);
            root.setPointer(1, upperBlock);
            uint32_t rootBlock = appendPage(root);
            tag(tagIndex).header.rootBlock = rootBlock;
            writeTagHeader(tagIndex);
            // The file header's lastTagHeaderBlock is set to one past the new root's first block.
            fileHeader_.lastTagHeaderBlock = rootBlock + 1;
            writeFileHeader();
            return;
        }
        PathStep& parent = path.back();
        int at = parent.index;
        // The parent's pointer at index `at` led to the split page. Inserting there puts
        // lowerBlock and the separator at `at`, and the pointer shifted to at + 1 is then set to
        // upperBlock.
        parent.page.insertAt(at);
        parent.page.setPointer(at, lowerBlock);
        std::memcpy(parent.page.key(at), separator.data(), keyBytes);
        parent.page.setPointer(at + 1, upperBlock);
        // An overfull parent stays unwritten and is split on the next pass of the loop; otherwise
        // it is written and the loop ends.
        if (parent.page.count() <= h.maxKeys)
            writePage(parent.block, parent.page);
    }
}

bool MdxIndex::removeKey(int tagIndex, const unsigned char* key, uint32_t recNo)
{
    MdxCursor cursor(*this, tagIndex);
    if (!cursor.seekEntry(key, recNo))
        return false;
    Page& leaf = cursor.leafPage();
    // Only the leaf changes and pages are never merged, so a leaf can become empty; cursor walks
    // step over empty leaves.
    leaf.removeAt(cursor.leafIndex());
    try {
        writePage(cursor.leafBlock(), leaf);
    } catch (const IoError& e) {
        writeFailed(tagIndex, e.code);
    }
    ++changes_;
    return true;
}

}  // namespace vardel
