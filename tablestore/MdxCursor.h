#pragma once

#include "MdxLayout.h"

#include <cstdint>
#include <vector>

namespace vardel {

class MdxIndex;

// A position in one tag of an open index: the path of pages from the root to a leaf entry. A
// cursor stays valid until the index changes (MdxIndex::changeCount); then it must be placed
// again. A walk reads each page once; one that would read more pages than the file holds has met
// a loop and raises 222.
class MdxCursor {
public:
    MdxCursor(MdxIndex& index, int tag);

    bool first();
    bool last();
    bool next();
    bool prev();
    // The first entry that is not before `search` in tag order, comparing `length` bytes.
    bool seek(const unsigned char* search, std::size_t length);
    // The entry of exactly this key and record.
    bool seekEntry(const unsigned char* key, uint32_t recNo);

    bool valid() const { return valid_; }
    bool stale() const;
    int tag() const { return tag_; }
    uint32_t recNo() const;
    const unsigned char* key() const;

    uint32_t leafBlock() const { return path_.back().block; }
    int leafIndex() const { return path_.back().index; }
    mdx::Page& leafPage() { return path_.back().page; }

private:
    struct Step {
        uint32_t block;
        int index;
        mdx::Page page;
    };
    void start();
    void push(uint32_t block);
    void descend(uint32_t block, bool rightmost);
    bool settleForward();
    bool settleBackward();

    MdxIndex& index_;
    int tag_;
    std::vector<Step> path_;
    bool valid_ = false;
    uint64_t changes_ = 0;
    uint64_t reads_ = 0;
};

}  // namespace vardel
