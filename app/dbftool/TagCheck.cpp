/*
 * Walks one tag's tree depth-first from its root and gathers every leaf entry's record number and
 * key in walk order. Each page is claimed in a block-owner map shared by all tags of the file, so
 * loops, shared pages and pointers into other structures stop the walk at that point. After the
 * walk, run checks that leaves sit at one level, that entries are in tag order, and that each
 * record appears as its table-computed key says. All findings pass through report, which caps the
 * lines per tag and then adds one summary line for the rest.
 */
#include "TagCheck.h"

#include "TableError.h"
#include "ToolSupport.h"

#include <cstring>

namespace vardel::dbftool {

namespace {

// Deeper than any tree of 1024-byte pages can be.
constexpr int kMaxLevels = 32;
// Past this many lines for one tag the rest are only counted.
constexpr int kMaxLinesPerTag = 25;

}  // namespace

// Holds references to the index, expected keys, owner map and problem list, so these must outlive
// the check.
TagCheck::TagCheck(MdxIndex& index, int tag, const ExpectedKeys& expected, PageOwners& owners,
                   Problems& problems)
    : index_(index), tag_(tag), expected_(expected), owners_(owners), problems_(problems),
      name_(index.tag(tag).entry.name), keyLength_(static_cast<std::size_t>(index.keyLength(tag)))
{
}

void TagCheck::run()
{
    // The root starts at depth 0 with no bounds on either side.
    visit(index_.tag(tag_).header.rootBlock, 0, Bounds{});
    checkLevels();
    checkOrder();
    checkRecords();
    // reported_ also counts the problems that were not printed. For example, 30 problems print 25
    // lines plus "5 more problems".
    if (reported_ > kMaxLinesPerTag)
        problems_.push_back("tag " + name_ + ": " + std::to_string(reported_ - kMaxLinesPerTag) +
                            " more problems");
}

void TagCheck::report(const std::string& text)
{
    if (++reported_ <= kMaxLinesPerTag)
        problems_.push_back("tag " + name_ + ": " + text);
}

std::string TagCheck::keyText(const unsigned char* key) const
{
    return "\"" + dbftool::keyText(index_.tag(tag_).header, key) + "\"";
}

// A page spans two blocks; either one already seen means a loop or pages shared.
bool TagCheck::claim(uint32_t block)
{
    // A block already owned is not read again, and this is what ends the recursion on a pointer
    // loop.
    for (uint32_t b : {block, block + 1}) {
        auto seen = owners_.find(b);
        if (seen != owners_.end()) {
            report("page at block " + std::to_string(block) + " is reached again (block " +
                   std::to_string(b) + " already belongs to " + seen->second + ")");
            return false;
        }
    }
    // Both blocks record this text, which later messages quote as the owner.
    owners_[block] = owners_[block + 1] = "a page of tag " + name_;
    return true;
}

bool TagCheck::readChecked(uint32_t block, mdx::Page& page)
{
    const uint64_t pages = index_.pageCountLimit();
    // Pointers into the header blocks, or pages that would run past the page limit, are rejected
    // before claim, so they never enter the owner map.
    if (block < mdx::kHeaderSize / mdx::kBlockSize ||
        uint64_t{block} + mdx::kBlocksPerPage > pages * mdx::kBlocksPerPage) {
        report("a pointer leads to block " + std::to_string(block) +
               ", outside the pages of the file");
        return false;
    }
    if (!claim(block))
        return false;
    try {
        // Any read failure is reported as too many keys, quoting the count the page was read with
        // against the tag's maxKeys.
        index_.readPage(tag_, block, page);
    } catch (const ETableError&) {
        report("page at block " + std::to_string(block) + " holds " + std::to_string(page.count()) +
               " keys, more than the " + std::to_string(index_.tag(tag_).header.maxKeys) +
               " a page has room for");
        return false;
    }
    return true;
}

void TagCheck::visit(uint32_t block, int depth, Bounds bounds)
{
    // Limits recursion on a chain of distinct pages deeper than any real tree. Claiming alone
    // stops only revisits.
    if (depth >= kMaxLevels) {
        report("pages nest deeper than " + std::to_string(kMaxLevels) + " levels at block " +
               std::to_string(block));
        return;
    }
    mdx::Page page;
    if (!readChecked(block, page))
        return;
    if (page.isLeaf())
        visitLeaf(block, page, depth, bounds);
    else
        visitInner(page, depth, bounds);
}

// Child i holds keys up to entry i's key and from entry i-1's key; the last pointer holds the
// keys beyond the last entry.
void TagCheck::visitInner(const mdx::Page& page, int depth, Bounds bounds)
{
    const int n = page.count();
    for (int i = 0; i <= n; ++i) {
        // Example with keys K0, K1 (n = 2): child 0 gets (parent low, K0), child 1 gets (K0, K1),
        // child 2 gets (K1, parent high). The bound pointers stay valid because this page outlives
        // the child visits.
        Bounds child{i == 0 ? bounds.low : page.key(i - 1), i == n ? bounds.high : page.key(i)};
        visit(page.pointer(i), depth + 1, child);
    }
}

void TagCheck::visitLeaf(uint32_t block, const mdx::Page& page, int depth, Bounds bounds)
{
    // The depth is kept for checkLevels.
    leaves_.emplace_back(block, depth);
    bool outside = false;
    for (int i = 0; i < page.count(); ++i) {
        const unsigned char* key = page.key(i);
        // Stores an offset rather than a pointer, because keyBytes_ may reallocate as it grows.
        entries_.push_back(Entry{page.pointer(i), block, keyBytes_.size()});
        keyBytes_.insert(keyBytes_.end(), key, key + keyLength_);
        // A key equal to a bound is allowed; only a strictly lower or higher key counts. One
        // report is made per page.
        outside = outside ||
                  (bounds.low && index_.compareKeys(tag_, bounds.low, key, keyLength_) > 0) ||
                  (bounds.high && index_.compareKeys(tag_, key, bounds.high, keyLength_) > 0);
    }
    if (outside)
        report("page at block " + std::to_string(block) +
               " holds keys outside the range its parent page gives it");
}

// Every leaf stands at the same level; a page whose last pointer was lost reads as a leaf
// standing higher up.
void TagCheck::checkLevels()
{
    std::map<int, int> perLevel;
    for (const auto& leaf : leaves_)
        ++perLevel[leaf.second];
    // The usual level is the one with the most leaves. Ties go to the lower level, since the map
    // iterates in ascending order and only a strictly greater count replaces it. For example, 3
    // leaves at level 2 and 1 at level 1 gives level 2.
    int usual = 0;
    int most = 0;
    for (const auto& [level, count] : perLevel) {
        if (count > most) {
            usual = level;
            most = count;
        }
    }
    for (const auto& [block, level] : leaves_) {
        if (level != usual)
            report("page at block " + std::to_string(block) +
                   " reads as a leaf (last pointer 0) at level " + std::to_string(level) +
                   ", but the leaves are at level " + std::to_string(usual));
    }
}

void TagCheck::checkOrder()
{
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        const Entry& a = entries_[i - 1];
        const Entry& b = entries_[i];
        // The comparison includes the record number, so entries with equal keys must rise by
        // record number. A result of 0 also flags an entry listed twice in a row.
        if (index_.compareEntries(tag_, keyOf(a), a.recNo, keyOf(b), b.recNo) >= 0)
            report("record " + std::to_string(b.recNo) + " " + keyText(keyOf(b)) +
                   " in page at block " + std::to_string(b.block) + " comes after record " +
                   std::to_string(a.recNo) + " " + keyText(keyOf(a)) + ", out of tag order");
    }
}

void TagCheck::checkRecords()
{
    const std::size_t count = expected_.indexed.size();
    // Indexed by record number from 1 to count; slot 0 is unused.
    std::vector<int> seen(count + 1, 0);
    for (const Entry& e : entries_) {
        // Out-of-range entries are skipped, so seen and the expected arrays are never indexed past
        // their ends.
        if (e.recNo < 1 || e.recNo > count) {
            report("page at block " + std::to_string(e.block) + " lists record " +
                   std::to_string(e.recNo) + ", beyond the table's " + std::to_string(count) +
                   " records");
            continue;
        }
        ++seen[e.recNo];
        // Expected keys lie one after another. For example, a 95-byte key for record 3 starts at
        // offset 190.
        const unsigned char* wanted = expected_.keys.data() + (e.recNo - 1) * keyLength_;
        // A listed record that fails the FOR condition is reported, and its key is not compared.
        if (!expected_.indexed[e.recNo - 1])
            report("record " + std::to_string(e.recNo) +
                   " is listed but does not meet the FOR condition");
        else if (std::memcmp(keyOf(e), wanted, keyLength_) != 0)
            report("record " + std::to_string(e.recNo) + " has key " + keyText(keyOf(e)) +
                   " in page at block " + std::to_string(e.block) + ", but its expression gives " +
                   keyText(wanted));
    }
    for (std::size_t n = 1; n <= count; ++n) {
        // An absent record counts as missing only when it meets the FOR condition. Duplicates are
        // reported either way.
        if (seen[n] == 0 && expected_.indexed[n - 1])
            report("record " + std::to_string(n) + " is missing");
        else if (seen[n] > 1)
            report("record " + std::to_string(n) + " is listed " + std::to_string(seen[n]) +
                   " times");
    }
}

}  // namespace vardel::dbftool
