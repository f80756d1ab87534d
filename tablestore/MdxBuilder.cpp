/*
 * Builds an index file from tag definitions in one scan of the table. prepareTag parses each
 * definition and fixes key type and length; collectKeys evaluates every tag's filter and key on
 * each record. writeTag sorts a tag's keys and feeds them through TreeWriter into PageSink, which
 * appends pages after the header area, then the tag's header page. The file header goes to offset
 * 0 last, all into a .tmp file renamed over the index path when complete.
 */
#include "MdxBuilder.h"

#include "Clock.h"
#include "DbfFile.h"
#include "Expression.h"
#include "KeyEncoding.h"
#include "MdxLayout.h"
#include "TableError.h"

#include <algorithm>
#include <cstring>

namespace vardel {

using mdx::Page;

namespace {

// One tag while it is being built: its parsed expressions and the keys of every record.
struct TagBuild {
    mdx::TagEntry entry;
    mdx::TagHeader header;
    std::unique_ptr<Expression> key;
    std::unique_ptr<Expression> filter;
    std::vector<unsigned char> keys;  // keyLength bytes per indexed record
    // Record number of each key, in the same order: entry i owns bytes i*keyLength up to
    // (i+1)*keyLength of keys.
    std::vector<uint32_t> recNos;
};

// Appends pages at the end of the file through a large buffer.
class PageSink {
public:
    // firstBlock is where the first page will land; flushedBlock_ is the block where the buffered
    // bytes begin.
    PageSink(RandomAccessFile& file, uint32_t firstBlock)
        : file_(file), nextBlock_(firstBlock), flushedBlock_(firstBlock)
    {
    }

    uint32_t append(const unsigned char* page)
    {
        buffer_.insert(buffer_.end(), page, page + mdx::kPageSize);
        // The returned block is where the page will sit once flushed, so callers can store it
        // before it is written.
        uint32_t block = nextBlock_;
        nextBlock_ += mdx::kBlocksPerPage;
        if (buffer_.size() >= kFlushBytes)
            flush();
        return block;
    }

    void flush()
    {
        if (buffer_.empty())
            return;
        file_.writeAt(uint64_t{flushedBlock_} * mdx::kBlockSize, buffer_.data(), buffer_.size());
        flushedBlock_ = nextBlock_;
        buffer_.clear();
    }

private:
    static constexpr std::size_t kFlushBytes = 256 * 1024;
    RandomAccessFile& file_;
    uint32_t nextBlock_;
    uint32_t flushedBlock_;
    std::vector<unsigned char> buffer_;
};

// Fills pages level by level as sorted keys arrive. A full page is written when another entry
// arrives, and its last key goes up a level. A full inner page keeps its last child as the pointer
// after its last entry, so that it still reads as an inner page and every key stays reachable.
class TreeWriter {
public:
    TreeWriter(PageSink& sink, const mdx::TagHeader& header)
        : sink_(sink), itemLength_(header.itemLength), maxKeys_(header.maxKeys),
          keyLength_(static_cast<std::size_t>(header.keyLength))
    {
    }

    // Leaf entries pair a record number with its key; inner entries pair a child block with that
    // child's last key.
    void add(uint32_t recNo, const unsigned char* key) { addAt(0, recNo, key); }

    // Writes the partly filled pages from the leaves up; returns the root block.
    uint32_t finish()
    {
        // With no keys at all one empty leaf is still written and becomes the root.
        if (levels_.empty())
            levels_.emplace_back(itemLength_);
        uint32_t below = 0;
        for (std::size_t level = 0; level < levels_.size(); ++level) {
            Page& page = levels_[level];
            // Levels are written bottom up, so below is the block of the page just written one
            // level down, stored as the pointer after the last entry.
            if (level > 0)
                page.setPointer(page.count(), below);
            below = sink_.append(page.data());
        }
        return below;
    }

private:
    void addAt(std::size_t level, uint32_t pointer, const unsigned char* key)
    {
        if (level == levels_.size())
            levels_.emplace_back(itemLength_);
        // A full page is written only once another entry arrives, so the last, partly filled pages
        // wait for finish.
        if (levels_[level].count() == maxKeys_) {
            Page& full = levels_[level];
            int last = full.count() - 1;
            // The last key is copied out before the page is cleared.
            std::vector<unsigned char> lastKey(full.key(last), full.key(last) + keyLength_);
            if (level > 0) {
                // The last entry's child is copied to the trailing pointer slot and the entry
                // dropped, so the page keeps that child while the key goes up.
                full.setPointer(last + 1, full.pointer(last));
                full.removeAt(last);
            }
            uint32_t block = sink_.append(full.data());
            full.clear();
            // The parent gets this page's block and last key; a full parent recurses the same way.
            addAt(level + 1, block, lastKey.data());
        }
        Page& page = levels_[level];
        int n = page.count();
        page.setCount(n + 1);
        page.setPointer(n, pointer);
        std::memcpy(page.key(n), key, keyLength_);
    }

    PageSink& sink_;
    int itemLength_;
    int maxKeys_;
    std::size_t keyLength_;
    std::vector<Page> levels_;
};

std::string upperName(const std::string& name)
{
    // Trims blanks on both sides, cuts to 10 and upper-cases: "  cust  " gives "CUST"; an
    // all-blank name gives an empty one.
    std::size_t begin = name.find_first_not_of(' ');
    std::string out = begin == std::string::npos ? std::string() : name.substr(begin);
    out = out.substr(0, out.find_last_not_of(' ') + 1).substr(0, 10);
    for (char& c : out)
        c = static_cast<char>(upperAnsi(static_cast<unsigned char>(c)));
    return out;
}

std::unique_ptr<TagBuild> prepareTag(const TagDefinition& definition, const FieldSchema& schema,
                                     const RecordContext& current, const std::string& indexName)
{
    auto tag = std::make_unique<TagBuild>();
    if (definition.keyExpression.size() > mdx::kMaxExpressionLength ||
        definition.forExpression.size() > mdx::kMaxExpressionLength)
        raiseTableError(err::kExpressionTooLong,
                        "Expression length exceeds 100 bytes [AddIndexTag()]");
    try {
        tag->key = Expression::parse(definition.keyExpression, schema);
    } catch (const ExpressionError&) {
        raiseTableError(err::kCorruptIndex,
                        "Invalid dBASE key expression or corrupted index file " + indexName);
    }
    if (!definition.forExpression.empty()) {
        try {
            tag->filter = Expression::parse(definition.forExpression, schema);
        } catch (const ExpressionError&) {
            raiseTableError(err::kCorruptIndex,
                            "Invalid FOR expression for " + definition.name + " [AddIndexTag()]");
        }
    }
    char keyType = keyTypeOf(tag->key->resultType());
    if (keyType == 0)
        raiseTableError(err::kInternal, "Wrong parser return type [AddIndexTag()]");
    // The key length comes from the key's value on the current record, so a character key takes
    // the length of that record's text.
    int keyLength = keyLengthOf(tag->key->evaluate(current));
    if (keyLength < 1 || keyLength > mdx::kMaxKeyLength)
        raiseTableError(err::kInvalidSize,
                        "Incorrect key length: Must be 1 to 100. [AddIndexTag()]");
    mdx::TagHeader& h = tag->header;
    h.descending = definition.descending;
    h.unique = definition.unique;
    h.keyType = keyType;
    h.keyLength = keyLength;
    h.itemLength = mdx::itemLengthFor(keyLength);
    h.maxKeys = mdx::maxKeysFor(h.itemLength);
    h.expression = definition.keyExpression;
    h.forExpression = definition.forExpression;
    tag->entry.name = upperName(definition.name);
    tag->entry.keyType = keyType;
    return tag;
}

void collectKeys(DbfFile& table, std::vector<std::unique_ptr<TagBuild>>& tags)
{
    const uint32_t count = table.recordCount();
    for (auto& tag : tags) {
        tag->keys.reserve(static_cast<std::size_t>(count) *
                          static_cast<std::size_t>(tag->header.keyLength));
        tag->recNos.reserve(count);
    }
    std::vector<char> record(table.recordLength());
    auto reader = table.sequentialReader();
    for (uint32_t n = 1; n <= count; ++n) {
        // Each stored record is copied out of the reader's buffer, so translateToMemory works on
        // its own copy.
        const char* stored = reader->next(table.recordLength());
        if (!stored)
            raiseTableError(err::kUnexpectedEof, "Error reading " + table.name() + " [MakeIndex]");
        std::memcpy(record.data(), stored, record.size());
        table.translateToMemory(record.data());
        RecordContext context{record.data(), n, false};
        for (auto& tag : tags) {
            if (tag->filter) {
                const Value& pass = tag->filter->evaluate(context);
                // A filter result that is not logical, or is false, leaves the record out of that
                // tag only.
                if (pass.type != ValueType::Logical || !pass.logical)
                    continue;
            }
            std::size_t at = tag->keys.size();
            tag->keys.resize(at + static_cast<std::size_t>(tag->header.keyLength));
            // encodeKey writes exactly keyLength bytes into the space just added, cutting or
            // padding values of other lengths.
            encodeKey(tag->key->evaluate(context), table.translator(), tag->keys.data() + at,
                      tag->header.keyLength);
            tag->recNos.push_back(n);
        }
    }
}

// Sorts the keys of a tag; returns their positions in tag order. Ties go by record number.
std::vector<uint32_t> sortedOrder(const TagBuild& tag)
{
    // prefix holds the first eight key bytes big-endian, so comparing it as an integer orders
    // those bytes as memcmp would.
    struct Item {
        uint64_t prefix;
        uint32_t index;
    };
    const std::size_t length = static_cast<std::size_t>(tag.header.keyLength);
    const std::size_t count = tag.recNos.size();
    std::vector<Item> items(count);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* key = tag.keys.data() + i * length;
        uint64_t prefix = 0;
        // Keys shorter than eight bytes are padded with zeros: "AB" gives 0x4142000000000000.
        for (std::size_t b = 0; b < 8; ++b)
            prefix = (prefix << 8) | (b < length ? key[b] : 0);
        items[i] = Item{prefix, static_cast<uint32_t>(i)};
    }
    const unsigned char* keys = tag.keys.data();
    auto ascending = [&](const Item& a, const Item& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        if (length > 8) {
            int order =
                std::memcmp(keys + a.index * length + 8, keys + b.index * length + 8, length - 8);
            if (order != 0)
                return order < 0;
        }
        // Positions were assigned in record order by collectKeys, so this keeps equal keys by
        // record number.
        return a.index < b.index;  // positions follow record numbers
    };
    // Swapping the arguments reverses the tie rule as well, so equal keys come in falling record
    // order.
    if (tag.header.descending)
        std::sort(items.begin(), items.end(),
                  [&](const Item& a, const Item& b) { return ascending(b, a); });
    else
        std::sort(items.begin(), items.end(), ascending);
    std::vector<uint32_t> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = items[i].index;
    return order;
}

void writeTag(TagBuild& tag, PageSink& sink)
{
    const std::size_t length = static_cast<std::size_t>(tag.header.keyLength);
    TreeWriter tree(sink, tag.header);
    const unsigned char* previous = nullptr;
    for (uint32_t index : sortedOrder(tag)) {
        const unsigned char* key = tag.keys.data() + index * length;
        // Only the first of each run of equal keys is kept: the lowest record number ascending,
        // the highest descending.
        if (tag.header.unique && previous && std::memcmp(previous, key, length) == 0)
            continue;
        tree.add(tag.recNos[index], key);
        previous = key;
    }
    // The tag's header page goes after its tree, and its block is kept in the tag entry.
    tag.header.rootBlock = tree.finish();
    unsigned char headerPage[mdx::kPageSize];
    tag.header.encodeTo(headerPage);
    tag.entry.headerBlock = sink.append(headerPage);
    // Swapping with an empty vector frees the key bytes once the tag is written.
    std::vector<unsigned char>().swap(tag.keys);
}

void writeHeader(RandomAccessFile& file, const std::string& tableName,
                 std::vector<mdx::TagEntry>& entries, uint32_t lastTagHeaderBlock)
{
    unsigned char header[mdx::kHeaderSize] = {};
    mdx::FileHeader fileHeader;
    fileHeader.created = Clock::today();
    fileHeader.tableName = tableName;
    fileHeader.tagCount = static_cast<int>(entries.size());
    fileHeader.lastTagHeaderBlock = lastTagHeaderBlock;
    fileHeader.encodeTo(header);
    header[mdx::kTagTableOffset + 17] = 1;
    // computeNameTree gets the whole list and may change the entries, so it runs before they are
    // encoded.
    mdx::computeNameTree(entries);
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].encodeTo(header + mdx::kTagTableOffset + mdx::kTagEntrySize * (i + 1));
    file.writeAt(0, header, sizeof header);
}

}  // namespace

void buildIndexFile(DbfFile& table, const TagDefinitions& definitions,
                    const std::filesystem::path& indexPath, const RecordContext& current)
{
    const std::string indexName = indexPath.string();
    std::vector<std::unique_ptr<TagBuild>> tags;
    for (const TagDefinition& definition : definitions) {
        // An empty name ends the list; later definitions are ignored.
        if (definition.name.empty())
            break;
        auto tag = prepareTag(definition, table.fields(), current, indexName);
        // A tag of the same name replaces the earlier one: the last entry moves into its slot.
        auto same = std::find_if(tags.begin(), tags.end(),
                                 [&](const auto& t) { return t->entry.name == tag->entry.name; });
        if (same != tags.end()) {
            *same = std::move(tags.back());
            tags.pop_back();
        }
        if (tags.size() >= static_cast<std::size_t>(mdx::kMaxTags))
            raiseTableError(err::kInvalidParameter,
                            "Too many tags in " + indexName + " [AddIndexTag()]");
        tags.push_back(std::move(tag));
    }
    FileSystem& fs = FileSystem::current();
    try {
        // The old index must go first; a file that exists but cannot be removed is reported as
        // needing exclusive use.
        fs.remove(indexPath);
    } catch (const IoError&) {
        raiseTableError(err::kExclusiveRequired, table.name() + " MakeIndex(" + indexName + ")");
    }
    // Keys are collected before the temporary file exists, so a scan error leaves no .tmp file,
    // though the old index is already gone.
    collectKeys(table, tags);

    std::filesystem::path temporary = indexPath;
    temporary += ".tmp";
    try {
        auto file = fs.open(temporary, OpenMode::Create);
        std::vector<mdx::TagEntry> entries;
        uint32_t lastHeader = 0;
        {
            // The header area is zero-filled so the pages start right after it, at block
            // kHeaderSize / kBlockSize.
            unsigned char empty[mdx::kHeaderSize] = {};
            file->writeAt(0, empty, sizeof empty);
            PageSink sink(*file, mdx::kHeaderSize / mdx::kBlockSize);
            for (auto& tag : tags) {
                writeTag(*tag, sink);
                entries.push_back(tag->entry);
                lastHeader = tag->entry.headerBlock;
            }
            sink.flush();
        }
        // The table name stored is the table file's stem, cut to 16 characters.
        writeHeader(*file, table.path().stem().string().substr(0, 16), entries, lastHeader);
        file.reset();
        fs.rename(temporary, indexPath);
    } catch (const IoError& e) {
        // On an IoError the partial file is removed, a failure to remove it is ignored, and the
        // IoError's code is reported.
        try {
            fs.remove(temporary);
        } catch (const IoError&) {
        }
        raiseTableError(e.code, "Error writing " + indexName + " [MakeIndex]");
    }
}

}  // namespace vardel
