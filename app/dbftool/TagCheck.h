#pragma once

#include "FileCheck.h"
#include "MdxIndex.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vardel::dbftool {

// The keys each record should have in one tag, computed from the table.
struct ExpectedKeys {
    std::vector<unsigned char> keys;  // keyLength bytes per record, record 1 first
    std::vector<bool> indexed;        // per record: meets the FOR condition
};

// Which tag a block belongs to, shared by the checks of all tags of one file, so a page that
// two tags (or two parents) point to is found.
using PageOwners = std::map<uint32_t, std::string>;

// Checks one tag: walks its pages from the root with MdxIndex::readPage, never reading a page
// twice, then compares the entries found with the expected keys.
class TagCheck {
public:
    TagCheck(MdxIndex& index, int tag, const ExpectedKeys& expected, PageOwners& owners,
             Problems& problems);
    void run();

private:
    struct Entry {
        uint32_t recNo;
        uint32_t block;
        std::size_t keyAt;  // into keyBytes_
    };
    struct Bounds {
        const unsigned char* low = nullptr;  // null: unbounded
        const unsigned char* high = nullptr;
    };

    bool claim(uint32_t block);
    bool readChecked(uint32_t block, mdx::Page& page);
    void visit(uint32_t block, int depth, Bounds bounds);
    void visitInner(const mdx::Page& page, int depth, Bounds bounds);
    void visitLeaf(uint32_t block, const mdx::Page& page, int depth, Bounds bounds);
    void checkLevels();
    void checkOrder();
    void checkRecords();
    const unsigned char* keyOf(const Entry& entry) const { return keyBytes_.data() + entry.keyAt; }
    std::string keyText(const unsigned char* key) const;
    void report(const std::string& text);

    MdxIndex& index_;
    int tag_;
    const ExpectedKeys& expected_;
    PageOwners& owners_;
    Problems& problems_;
    std::string name_;
    std::size_t keyLength_;
    std::vector<unsigned char> keyBytes_;  // the leaf keys in walk order
    std::vector<Entry> entries_;
    std::vector<std::pair<uint32_t, int>> leaves_;  // block, level
    int reported_ = 0;
};

}  // namespace vardel::dbftool
