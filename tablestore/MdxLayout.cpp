/*
 * Encodes and decodes the fixed byte layouts of a production index: the file header block, tag
 * table entries, tag header pages and B-tree pages, with integers read and written through
 * readU16/readU32 and writeU16/writeU32. Each encoder zeroes its whole output first, so unset
 * fields and text shorter than its room read back as zeros. A Page holds its count in its first
 * four bytes, followed by items of itemLength bytes that each begin with a 4-byte pointer, plus
 * one pointer past the last item. insertAt, removeAt and truncate shift or clear those bytes and
 * update the count.
 */
#include "MdxLayout.h"

#include "CodePage.h"
#include "DbfHeader.h"

#include <cstring>

namespace vardel::mdx {

namespace {

void encodeDate(DbfDate date, unsigned char* out)
{
    // An empty date leaves its three bytes as they are, which is zero after the encoders' memset.
    if (date.isEmpty())
        return;
    // The year is stored as an offset from 1900, so 2024 becomes 124; decodeFrom adds 1900 back.
    out[0] = static_cast<unsigned char>(date.year() - 1900);
    out[1] = static_cast<unsigned char>(date.month());
    out[2] = static_cast<unsigned char>(date.day());
}

std::string readZeroTerminated(const unsigned char* in, std::size_t max)
{
    std::size_t n = 0;
    // Stops at the first zero or after max bytes, so an unterminated field yields max characters.
    while (n < max && in[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(in), n);
}

void writeText(unsigned char* out, const std::string& text, std::size_t max)
{
    // No terminator is written and longer text is cut at max bytes; this relies on the output
    // having been zeroed.
    std::memcpy(out, text.data(), std::min(text.size(), max));
}

}  // namespace

void FileHeader::encodeTo(unsigned char* out) const
{
    std::memset(out, 0, kBlockSize);
    out[0] = 2;
    encodeDate(created, out + 1);
    writeText(out + 4, tableName, 16);
    writeU16(out + 20, kBlocksPerPage);
    writeU16(out + 22, kPageSize);
    out[24] = 1;
    out[25] = kTagTableEntries;
    out[26] = kTagEntrySize;
    out[28] = static_cast<unsigned char>(tagCount);
    writeU32(out + 32, lastTagHeaderBlock);
    encodeDate(created, out + 44);
}

FileHeader FileHeader::decodeFrom(const unsigned char* in)
{
    FileHeader header;
    header.created = DbfDate::fromYmd(1900 + in[1], in[2], in[3]);
    header.tableName = readZeroTerminated(in + 4, 16);
    header.tagCount = in[28];
    header.lastTagHeaderBlock = readU32(in + 32);
    return header;
}

void TagEntry::encodeTo(unsigned char* out) const
{
    std::memset(out, 0, kTagEntrySize);
    writeU32(out, headerBlock);
    writeText(out + 4, name, 10);
    out[16] = left;
    out[17] = right;
    out[18] = parent;
    out[19] = 2;
    out[20] = static_cast<unsigned char>(keyType);
}

TagEntry TagEntry::decodeFrom(const unsigned char* in)
{
    TagEntry entry;
    entry.headerBlock = readU32(in);
    // Names are written with room for 10 bytes, so the 11th byte read is always the zero left by
    // memset.
    entry.name = readZeroTerminated(in + 4, 11);
    entry.left = in[16];
    entry.right = in[17];
    entry.parent = in[18];
    entry.keyType = static_cast<char>(in[20]);
    return entry;
}

void computeNameTree(std::vector<TagEntry>& entries)
{
    // Compares names as 11 zero-padded bytes in lexicographic byte order, through std::array's
    // operator<.
    auto nameBytes = [&](std::size_t i) {
        std::array<unsigned char, 11> bytes{};
        std::memcpy(bytes.data(), entries[i].name.data(),
                    std::min<std::size_t>(entries[i].name.size(), 11));
        return bytes;
    };
    for (TagEntry& entry : entries)
        entry.left = entry.right = entry.parent = 0;
    // Builds a binary search tree rooted at entry 0, whose links are 1-based positions with 0 for
    // none. Example: for names B, A, C, A becomes B.left = 2 with parent 1, and C becomes B.right
    // = 3.
    for (std::size_t i = 1; i < entries.size(); ++i) {
        auto name = nameBytes(i);
        std::size_t node = 0;  // entry 1
        while (true) {
            bool goLeft = name < nameBytes(node);
            unsigned char& link = goLeft ? entries[node].left : entries[node].right;
            if (link == 0) {
                link = static_cast<unsigned char>(i + 1);
                entries[i].parent = static_cast<unsigned char>(node + 1);
                break;
            }
            node = link - 1u;
        }
    }
}

void TagHeader::encodeTo(unsigned char* out) const
{
    std::memset(out, 0, kPageSize);
    writeU32(out, rootBlock);
    out[8] = static_cast<unsigned char>(kFlagBase | (descending ? kFlagDescending : 0) |
                                        (unique ? kFlagUnique : 0));
    out[9] = static_cast<unsigned char>(keyType);
    writeU16(out + 12, static_cast<uint16_t>(keyLength));
    writeU16(out + 14, static_cast<uint16_t>(maxKeys));
    // Byte 16 is set to 1 only for date keys.
    writeU16(out + 16, keyType == 'D' ? 1 : 0);
    writeU16(out + 18, static_cast<uint16_t>(itemLength));
    // Uniqueness is recorded both in the flags byte and at byte 23, and decodeFrom accepts either.
    out[23] = unique ? 1 : 0;
    writeText(out + 24, expression, kMaxExpressionLength);
    // A FOR condition is marked at byte 245 with its text at 762; decodeFrom reads the text only
    // when that mark is set.
    if (!forExpression.empty()) {
        out[245] = 1;
        writeText(out + 762, forExpression, kMaxExpressionLength);
    }
}

TagHeader TagHeader::decodeFrom(const unsigned char* in)
{
    TagHeader header;
    header.rootBlock = readU32(in);
    header.descending = (in[8] & kFlagDescending) != 0;
    header.unique = (in[8] & kFlagUnique) != 0 || in[23] != 0;
    header.keyType = static_cast<char>(in[9]);
    header.keyLength = readU16(in + 12);
    header.maxKeys = readU16(in + 14);
    header.itemLength = readU16(in + 18);
    header.expression = readZeroTerminated(in + 24, 221);
    if (in[245] != 0)
        header.forExpression = readZeroTerminated(in + 762, 221);
    return header;
}

int itemLengthFor(int keyLength)
{
    // Rounds the key up to a multiple of 4 and adds the 4-byte pointer: keyLength 10 gives 12 + 4
    // = 16, and keyLength 1 gives 8.
    return 4 + (keyLength + 3) / 4 * 4;
}

int maxKeysFor(int itemLength)
{
    // Integer division, so leftover bytes at the end of the item space stay unused.
    return static_cast<int>(kPageItemSpace) / itemLength;
}

int Page::count() const
{
    return static_cast<int>(readU32(bytes_.data()));
}

void Page::setCount(int n)
{
    writeU32(bytes_.data(), static_cast<uint32_t>(n));
}

uint32_t Page::pointer(int i) const
{
    return readU32(bytes_.data() + itemOffset(i));
}

void Page::setPointer(int i, uint32_t value)
{
    writeU32(bytes_.data() + itemOffset(i), value);
}

void Page::insertAt(int i)
{
    int n = count();
    std::size_t from = itemOffset(i);
    std::size_t end = itemOffset(n) + 4;  // through the last pointer
    // Example: with itemLength 16, n = 3 and i = 1, the bytes from item 1 through pointer 3 move
    // up 16 bytes, item 1 is zeroed and the count becomes 4.
    std::memmove(bytes_.data() + from + itemLength_, bytes_.data() + from, end - from);
    std::memset(bytes_.data() + from, 0, static_cast<std::size_t>(itemLength_));
    setCount(n + 1);
}

void Page::removeAt(int i)
{
    int n = count();
    std::size_t from = itemOffset(i);
    std::size_t end = itemOffset(n) + 4;
    std::memmove(bytes_.data() + from, bytes_.data() + from + itemLength_,
                 end - from - static_cast<std::size_t>(itemLength_));
    // Zeroes the item-sized stretch at the end of the old range, so no stale bytes remain past the
    // new trailing pointer.
    std::memset(bytes_.data() + end - itemLength_, 0, static_cast<std::size_t>(itemLength_));
    setCount(n - 1);
}

void Page::truncate(int n)
{
    std::size_t from = itemOffset(n);
    // Clears everything from item n's pointer to the page end, so the new trailing pointer reads
    // zero until it is set.
    std::memset(bytes_.data() + from, 0, bytes_.size() - from);
    setCount(n);
}

}  // namespace vardel::mdx
