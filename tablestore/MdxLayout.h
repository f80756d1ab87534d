#pragma once

// Production index layout (integers little-endian, a block is 512 bytes, a page 1024):
//
//   header, block 0
//     0  version 2              1  creation date: year - 1900, month, day
//     4  table base name (16)  20  blocks per page (u16) = 2   22  page size (u16) = 1024
//    24  production flag 1     25  tag table entries 48        26  entry length 32
//    28  tags in use           32  block of the last written tag header page (u32)
//    44  last update date (3)
//   tag table, blocks 1..3: 48 entries of 32 bytes; entry 0 is a marker (byte 17 = 1)
//     0  tag header block (u32)  4  name, NUL padded (11)   15  0
//    16  left, 17 right, 18 parent: entry numbers in the name tree   19  2   20  key type
//   tag header page
//     0  root block (u32)        8  flags 0x10 | 0x08 descending | 0x40 unique   9  key type
//    12  key length (u16)       14  keys per page (u16)      16  1 for date keys
//    18  item length (u16)      23  unique                   24  key expression (221)
//   245  1 if a FOR expression 762  FOR expression (221)
//   B-tree page
//     0  key count n (u32)       4  0
//     8  n items: pointer (u32), key, zero fill to the item length
//     8 + n * item length: pointer after the last entry; 0 marks a leaf
//   In a leaf an entry's pointer is a record number; in an inner page it is a child block and the
//   key is the greatest key below it, with the last pointer leading to the keys beyond.

#include "DbfDate.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vardel::mdx {

constexpr std::size_t kBlockSize = 512;
constexpr std::size_t kPageSize = 1024;
constexpr uint32_t kBlocksPerPage = 2;
constexpr std::size_t kHeaderSize = 2048;
constexpr std::size_t kTagTableOffset = 512;
constexpr std::size_t kTagEntrySize = 32;
constexpr int kTagTableEntries = 48;
constexpr int kMaxTags = 47;
constexpr std::size_t kMaxExpressionLength = 220;
constexpr int kMaxKeyLength = 100;
constexpr std::size_t kPageItemsOffset = 8;
constexpr std::size_t kPageItemSpace = 1012;  // bytes for items and the last pointer
constexpr std::size_t kMinFileSize = 3072;
constexpr unsigned char kFlagBase = 0x10;
constexpr unsigned char kFlagDescending = 0x08;
constexpr unsigned char kFlagUnique = 0x40;

struct FileHeader {
    DbfDate created;
    std::string tableName;  // base name, at most 16 bytes
    int tagCount = 0;
    uint32_t lastTagHeaderBlock = 0;

    void encodeTo(unsigned char* out) const;  // kBlockSize bytes
    static FileHeader decodeFrom(const unsigned char* in);
};

struct TagEntry {
    uint32_t headerBlock = 0;
    std::string name;  // upper case, at most 10
    unsigned char left = 0;
    unsigned char right = 0;
    unsigned char parent = 0;
    char keyType = 'C';

    void encodeTo(unsigned char* out) const;  // kTagEntrySize bytes
    static TagEntry decodeFrom(const unsigned char* in);
};

// Fills in the name tree links of entries 1..n (index 0 of the vector is entry 1).
void computeNameTree(std::vector<TagEntry>& entries);

struct TagHeader {
    uint32_t rootBlock = 0;
    bool descending = false;
    bool unique = false;
    char keyType = 'C';
    int keyLength = 0;
    int maxKeys = 0;
    int itemLength = 0;
    std::string expression;
    std::string forExpression;

    void encodeTo(unsigned char* out) const;  // kPageSize bytes
    static TagHeader decodeFrom(const unsigned char* in);
};

// 4 + key length rounded up to a multiple of 4.
int itemLengthFor(int keyLength);
int maxKeysFor(int itemLength);

// A page in memory. Only its first kPageSize bytes are stored; a page read from disk is checked
// (count within the page) before use.
class Page {
public:
    explicit Page(int itemLength = 16) : itemLength_(itemLength) { bytes_.fill(0); }

    unsigned char* data() { return bytes_.data(); }
    const unsigned char* data() const { return bytes_.data(); }
    int itemLength() const { return itemLength_; }
    void setItemLength(int itemLength) { itemLength_ = itemLength; }

    int count() const;
    void setCount(int n);
    uint32_t pointer(int i) const;  // i == count(): the pointer after the last entry
    void setPointer(int i, uint32_t value);
    const unsigned char* key(int i) const { return bytes_.data() + itemOffset(i) + 4; }
    unsigned char* key(int i) { return bytes_.data() + itemOffset(i) + 4; }
    bool isLeaf() const { return pointer(count()) == 0; }

    // Opens a gap at i (moving the items from i on, with the last pointer); count grows by one.
    void insertAt(int i);
    // Closes the gap at i; count shrinks by one.
    void removeAt(int i);
    void clear() { bytes_.fill(0); }
    // Keeps the first n items and zeroes everything after them (a leaf's last pointer included).
    void truncate(int n);

private:
    std::size_t itemOffset(int i) const
    {
        return kPageItemsOffset +
               static_cast<std::size_t>(i) * static_cast<std::size_t>(itemLength_);
    }
    // One item of slack past the page, so an insertion may overflow until the page is split.
    static constexpr std::size_t kSlack = 112;
    std::array<unsigned char, kPageSize + kSlack> bytes_;
    int itemLength_;
};

}  // namespace vardel::mdx
