/*
 * Tests the check and pack commands on a 300-record table whose DEEP tag is three levels deep.
 * TagPages locates one tag's pages in an index file's raw bytes and patches them. Each damage case
 * then breaks one thing and expects its own report line. Table damage is made by cutting bytes off
 * the table file or padding it. A final test packs away the deleted records and checks that the
 * index was rebuilt to match.
 */
#include "DbfHeader.h"
#include "MdxLayout.h"
#include "ToolTestSupport.h"

#include <functional>

namespace vardel::dbftool {
namespace {

using testing::lines;
using testing::RunResult;

// Reading and patching the pages of one tag in the bytes of an index file.
class TagPages {
public:
    TagPages(std::string& bytes, int entry) : bytes_(bytes)
    {
        // The tag-table entry holds the block number of the tag header, which is multiplied by the
        // block size to get a byte offset. The item length is read from offset 18 of that header.
        header_ = u32(mdx::kTagTableOffset + mdx::kTagEntrySize * static_cast<std::size_t>(entry)) *
                  mdx::kBlockSize;
        itemLength_ = readU16(data(header_ + 18));
    }

    uint32_t root() const { return u32(header_); }
    // A page's first four bytes hold its entry count.
    uint32_t count(uint32_t block) const { return u32(at(block)); }
    std::size_t pointerAt(uint32_t block, uint32_t i) const
    {
        // Items follow one another from kPageItemsOffset, each a four-byte pointer followed by the
        // key. This is why keyAt adds 4.
        return at(block) + mdx::kPageItemsOffset + i * itemLength_;
    }
    uint32_t pointer(uint32_t block, uint32_t i) const { return u32(pointerAt(block, i)); }
    std::size_t keyAt(uint32_t block, uint32_t i) const { return pointerAt(block, i) + 4; }
    std::size_t itemLength() const { return itemLength_; }
    // A page is a leaf when the pointer after its last entry is 0, the same test the check's level
    // message names.
    bool isLeaf(uint32_t block) const { return pointer(block, count(block)) == 0; }
    void set(std::size_t offset, uint32_t value) { writeU32(data(offset), value); }
    // Follows pointer 0 at each level down to the leftmost leaf.
    uint32_t firstLeaf() const
    {
        uint32_t block = root();
        while (!isLeaf(block))
            block = pointer(block, 0);
        return block;
    }

private:
    static std::size_t at(uint32_t block) { return std::size_t{block} * mdx::kBlockSize; }
    unsigned char* data(std::size_t offset)
    {
        return reinterpret_cast<unsigned char*>(bytes_.data()) + offset;
    }
    const unsigned char* data(std::size_t offset) const
    {
        return reinterpret_cast<const unsigned char*>(bytes_.data()) + offset;
    }
    uint32_t u32(std::size_t offset) const { return readU32(data(offset)); }

    std::string& bytes_;
    std::size_t header_;
    std::size_t itemLength_;
};

// 300 dogs under a tag of 95-byte keys, ten to a page: leaves, inner pages and a root.
class CheckTest : public testing::ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        std::string csv = "reg,name,_deleted\n";
        for (int i = 1; i <= 300; ++i)
            csv += "R" + std::to_string(i * 7919 % 1000) + ",Dog " + std::to_string(i % 37) + "," +
                   (i % 11 ? "" : "*") + "\n";
        makeDogs(csv);
        // The recno() suffix makes every DEEP key distinct. With ten keys to a page, 300 entries
        // need 30 leaves and so at least two levels above them.
        ok({"index", "dogs.dbf", "dogs.mdx", "DEEP=name+name+name+name+reg+str(recno(),5)",
            "REG=reg"});
    }
};

TEST_F(CheckTest, FreshFilesAreOkAndTheTagIsThreeLevelsDeep)
{
    EXPECT_EQ(ok({"check", "dogs.dbf", "dogs.mdx"}), "ok\n");
    std::string bytes = readFile("dogs.mdx");
    TagPages deep(bytes, 1);
    // The root and its first child are both inner pages, so the leaves are at least at level 2.
    EXPECT_FALSE(deep.isLeaf(deep.root()));
    EXPECT_FALSE(deep.isLeaf(deep.pointer(deep.root(), 0)));
}

struct Damage {
    std::string name;
    std::function<void(TagPages&, std::string&)> apply;
    std::string expected;
};

// Makes test names show the damage name.
void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

class IndexDamage : public CheckTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(IndexDamage, IsReportedOnItsOwnLine)
{
    std::string bytes = readFile("dogs.mdx");
    TagPages deep(bytes, 1);
    GetParam().apply(deep, bytes);
    writeFile("dogs.mdx", bytes);
    // The damage must produce exit status 1 and a line starting with the tag name that contains
    // the expected text.
    RunResult result = run({"check", "dogs.dbf", "dogs.mdx"});
    EXPECT_EQ(result.status, 1);
    bool found = false;
    for (const std::string& line : lines(result.out))
        found = found || (line.starts_with("tag DEEP: ") &&
                          line.find(GetParam().expected) != std::string::npos);
    EXPECT_TRUE(found) << result.out;
    // No "ok" line may appear once anything is reported.
    EXPECT_EQ(result.out.find("ok\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Check, IndexDamage,
    ::testing::Values(
        Damage{"LeafKeyByte",
               [](TagPages& pages, std::string& bytes) {
                   // Flipping one bit of the third key in the first leaf makes it differ from the
                   // key its record's expression gives.
                   bytes[pages.keyAt(pages.firstLeaf(), 2)] ^= 0x01;
               },
               "but its expression gives \"Dog "},
        Damage{"LeafEntriesSwapped",
               [](TagPages& pages, std::string& bytes) {
                   // Swaps the first two whole items (pointer and key) of the first leaf, so their
                   // order breaks.
                   std::size_t first = pages.pointerAt(pages.firstLeaf(), 0);
                   std::string item = bytes.substr(first, pages.itemLength());
                   bytes.replace(first, pages.itemLength(),
                                 bytes.substr(first + pages.itemLength(), pages.itemLength()));
                   bytes.replace(first + pages.itemLength(), pages.itemLength(), item);
               },
               "out of tag order"},
        Damage{"LeafCountTooLarge",
               [](TagPages& pages, std::string&) {
                   // A count of 11 exceeds the tag's maxKeys of 10, so readPage fails.
                   pages.set(pages.firstLeaf() * mdx::kBlockSize, 11);
               },
               "holds 11 keys, more than the 10"},
        Damage{"InnerPageLosesItsLastPointer",
               [](TagPages& pages, std::string&) {
                   uint32_t inner = pages.pointer(pages.root(), 0);
                   // Zeroing the first inner page's last pointer makes it read as a leaf one level
                   // above the others.
                   pages.set(pages.pointerAt(inner, pages.count(inner)), 0);
               },
               "reads as a leaf (last pointer 0) at level 1, but the leaves are at level 2"},
        Damage{"PointerToAPageWalkedBefore",
               [](TagPages& pages, std::string&) {
                   // The root's second pointer now repeats the first, so the same subtree is
                   // reached twice and its second claim fails.
                   pages.set(pages.pointerAt(pages.root(), 1), pages.pointer(pages.root(), 0));
               },
               "is reached again"},
        Damage{"PointerToTheTagHeader",
               [](TagPages& pages, std::string& bytes) {
                   pages.set(pages.pointerAt(pages.root(), 0),
                             readU32(reinterpret_cast<const unsigned char*>(bytes.data()) + 544));
               },
               "already belongs to the header page of tag DEEP"},
        Damage{"PointerOutsideTheFile",
               [](TagPages& pages, std::string&) {
                   // Block 99999 lies past the end of the index file.
                   pages.set(pages.pointerAt(pages.root(), 0), 99999);
               },
               "a pointer leads to block 99999, outside the pages of the file"},
        Damage{"LeafRecordNumberChanged",
               [](TagPages& pages, std::string&) {
                   // Record 5000 is beyond the 300 records of the table.
                   pages.set(pages.pointerAt(pages.firstLeaf(), 0), 5000);
               },
               "lists record 5000, beyond the table's 300 records"}),
    testing::CaseName());

TEST_F(CheckTest, DamagedTableIsReportedAndItsIndexLeftAlone)
{
    struct Cut {
        const char* name;
        long change;  // bytes added (> 0) or cut off (< 0)
        const char* expected;
    };
    const std::string original = readFile("dogs.dbf");
    for (const Cut& cut :
         {Cut{"EndByteMissing", -1, "end-of-file byte 0x1A missing after the last record"},
          Cut{"RecordsCut", -100,
              "table file is short: it holds 297 complete records, the header says 300"},
          Cut{"BytesBeyondTheEnd", 3, "table file has 3 bytes beyond the end-of-file byte"}}) {
        SCOPED_TRACE(cut.name);
        std::string bytes = original;
        // Removing one byte drops the end byte. Removing 100 bytes leaves the last records
        // incomplete, as the expected message counts. Padding adds bytes after the end byte.
        if (cut.change < 0)
            bytes.resize(bytes.size() - static_cast<std::size_t>(-cut.change));
        else
            bytes += std::string(static_cast<std::size_t>(cut.change), 'x');
        writeFile("dogs.dbf", bytes);
        RunResult result = run({"check", "dogs.dbf", "dogs.mdx"});
        EXPECT_EQ(result.status, 1);
        std::vector<std::string> found = lines(result.out);
        // Exactly two lines: the table problem, then the refusal to check the index.
        ASSERT_EQ(found.size(), 2u) << result.out;
        EXPECT_TRUE(found[0].starts_with(cut.expected)) << found[0];
        EXPECT_EQ(found[1], "index not checked while the table is damaged");
    }
}

TEST_F(CheckTest, PackRemovesDeletedRecordsAndRebuildsTheIndex)
{
    EXPECT_EQ(ok({"pack", "dogs.dbf", "dogs.mdx"}), "kept 273 of 300 records\n");
    std::vector<std::string> dump = lines(ok({"dump", "dogs.dbf"}));
    ASSERT_EQ(dump.size(), 274u);
    // Former records 10, 11, 12 (11 was deleted) are now 10 and 11.
    EXPECT_EQ(dump[10], "10,,R190,Dog 10,,,");
    EXPECT_EQ(dump[11], "11,,R28,Dog 12,,,");
    // The walk must list exactly the 273 kept records, which shows the tag was rebuilt.
    EXPECT_EQ(lines(ok({"walk", "dogs.dbf", "dogs.mdx", "REG"})).size(), 273u);
    EXPECT_EQ(ok({"check", "dogs.dbf", "dogs.mdx"}), "ok\n");
}

}  // namespace
}  // namespace vardel::dbftool
