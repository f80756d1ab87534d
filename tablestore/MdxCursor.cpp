/*
 * Walks one tag's B-tree by keeping the stack of pages from the root down to the current leaf
 * entry, so next and prev step through entries in tag order without going back to the root. Each
 * placing call (first, last, seek) begins with start, which empties the path, records the index's
 * change count for stale to compare later and resets the read counter. push reads each page
 * through MdxIndex::readPage and raises 222 when the path depth or the total reads pass their
 * bounds. descend goes down to a leftmost or rightmost leaf, and settleForward and settleBackward
 * climb and descend again whenever a leaf position runs off its page, which also steps over empty
 * leaves.
 */
#include "MdxCursor.h"

#include "MdxIndex.h"

#include <cstring>

namespace vardel {

namespace {
// Bound on path depth; together with the read bound in push it stops a cycle of page pointers from
// looping forever.
constexpr std::size_t kMaxDepth = 32;
}

MdxCursor::MdxCursor(MdxIndex& index, int tag) : index_(index), tag_(tag) {}

bool MdxCursor::stale() const
{
    return changes_ != index_.changeCount();
}

uint32_t MdxCursor::recNo() const
{
    // Zero when the cursor is on no entry; in a leaf the pointer of an entry is its record number.
    return valid_ ? path_.back().page.pointer(path_.back().index) : 0;
}

const unsigned char* MdxCursor::key() const
{
    // Needs a placed cursor, because an empty path has no leaf to read.
    return path_.back().page.key(path_.back().index);
}

void MdxCursor::start()
{
    path_.clear();
    valid_ = false;
    changes_ = index_.changeCount();
    reads_ = 0;
}

void MdxCursor::push(uint32_t block)
{
    // A walk may read at most kMaxDepth pages more than the file can hold, so any longer walk must
    // be revisiting pages.
    if (path_.size() >= kMaxDepth || ++reads_ > uint64_t{kMaxDepth} + index_.pageCountLimit())
        index_.corrupt(tag_, "Skip");
    path_.push_back(Step{block, 0, mdx::Page()});
    index_.readPage(tag_, block, path_.back().page);
}

void MdxCursor::descend(uint32_t block, bool rightmost)
{
    while (true) {
        push(block);
        Step& step = path_.back();
        int n = step.page.count();
        if (step.page.isLeaf()) {
            step.index = rightmost ? n - 1 : 0;
            return;
        }
        // In an inner page, index n selects the rightmost pointer past the last key. A leaf's last
        // entry is n - 1, which is -1 for an empty leaf and lets settleBackward move on.
        step.index = rightmost ? n : 0;
        block = step.page.pointer(step.index);
    }
}

// From a leaf position at or past its end, moves to the next entry of the tree.
bool MdxCursor::settleForward()
{
    while (true) {
        Step& leaf = path_.back();
        if (leaf.index < leaf.page.count())
            return valid_ = true;
        path_.pop_back();
        // Ancestors already on their rightmost pointer have finished their subtree too. Example: a
        // parent at index 3 of count 3 is popped, while one at index 1 moves to pointer 2 and its
        // leftmost leaf.
        while (!path_.empty() && path_.back().index >= path_.back().page.count())
            path_.pop_back();
        if (path_.empty())
            return valid_ = false;
        Step& parent = path_.back();
        ++parent.index;
        descend(parent.page.pointer(parent.index), false);
    }
}

// From a leaf position before its start, moves to the previous entry of the tree.
bool MdxCursor::settleBackward()
{
    while (true) {
        Step& leaf = path_.back();
        if (leaf.index >= 0 && leaf.index < leaf.page.count())
            return valid_ = true;
        path_.pop_back();
        // Ancestors at index 0 came down their leftmost pointer, so nothing lies before them in
        // their subtree.
        while (!path_.empty() && path_.back().index == 0)
            path_.pop_back();
        if (path_.empty())
            return valid_ = false;
        Step& parent = path_.back();
        --parent.index;
        descend(parent.page.pointer(parent.index), true);
    }
}

bool MdxCursor::first()
{
    start();
    descend(index_.tag(tag_).header.rootBlock, false);
    return settleForward();
}

bool MdxCursor::last()
{
    start();
    descend(index_.tag(tag_).header.rootBlock, true);
    return settleBackward();
}

bool MdxCursor::next()
{
    if (!valid_)
        return false;
    ++path_.back().index;
    return settleForward();
}

bool MdxCursor::prev()
{
    if (!valid_)
        return false;
    --path_.back().index;
    return settleBackward();
}

bool MdxCursor::seek(const unsigned char* search, std::size_t length)
{
    start();
    uint32_t block = index_.tag(tag_).header.rootBlock;
    while (true) {
        push(block);
        Step& step = path_.back();
        const mdx::Page& page = step.page;
        int n = page.count();
        int i = 0;
        // Stops at the first key not before the search over `length` bytes, so a shorter search
        // stops at the first key with that prefix. i == n means the rightmost pointer.
        while (i < n && index_.compareKeys(tag_, page.key(i), search, length) < 0)
            ++i;
        step.index = i;
        if (page.isLeaf())
            return settleForward();
        block = page.pointer(i);
    }
}

bool MdxCursor::seekEntry(const unsigned char* key, uint32_t recNo)
{
    const auto length = static_cast<std::size_t>(index_.keyLength(tag_));
    if (!seek(key, length))
        return false;
    // Equal keys sit together; look through them for the record.
    while (valid_ && std::memcmp(this->key(), key, length) == 0) {
        if (this->recNo() == recNo)
            return true;
        next();
    }
    return valid_ = false;
}

}  // namespace vardel
