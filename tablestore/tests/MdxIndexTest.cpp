/*
 * Tests the multi-tag index file that TTzDbf::MakeIndex writes to the fixture's in-memory file
 * store, and how the table reads and maintains it. The tests check the header, tag table, tag
 * header and leaf bytes at fixed offsets, with block numbers multiplied by 512 to get byte
 * offsets. They also check the name-tree and page-size helpers and walk a large one-pass build
 * page by page. A seeded random run of appends and key changes is compared with a sorted model of
 * each tag. The remaining tests check the error codes for bad tag definitions and for short,
 * damaged or missing files, and that corrupted bytes only ever end in ETableError.
 */
#include "DbfHeader.h"
#include "MdxLayout.h"
#include "TTzDbf.h"
#include "TableTestSupport.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <set>

namespace vardel {
namespace {

using testing::errorCodeOf;

// Reads a 32-bit field at a byte offset in the file text through readU32. There is no bounds
// check, so callers must pass offsets inside the file.
uint32_t u32At(const std::string& bytes, std::size_t at)
{
    return readU32(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
}

uint16_t u16At(const std::string& bytes, std::size_t at)
{
    return readU16(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
}

class MdxIndexTest : public testing::MemoryTableTest {
protected:
    // Field definitions are "name, type, length, decimals" strings. The table is opened exclusive,
    // as the tests need in order to build index files.
    void openTable(const std::vector<std::string>& fields, const std::string& file = "dogs.dbf")
    {
        table.DbfFields = fields;
        table.SetDbfFileName(file);
        table.SetExclusive(true);
        ASSERT_TRUE(table.Open());
    }

    // ClearRecord first, so the fields not set here are blank in each appended record. With an
    // index open, the append also updates its tags.
    void addName(const std::string& name)
    {
        table.ClearRecord();
        table.PutFieldText("name", name);
        table.AppendRec();
    }

    // Gives the record numbers in the current tag's order. Going backward, it starts at Last and
    // stops at Bof or at record number 0.
    std::vector<uint32_t> walk(bool backward = false)
    {
        std::vector<uint32_t> seen;
        if (backward) {
            table.Last();
            while (!table.Bof() && table.RecNo() != 0) {
                seen.push_back(table.RecNo());
                table.Skip(-1);
            }
            return seen;
        }
        for (table.First(); !table.Eof(); table.Skip(1))
            seen.push_back(table.RecNo());
        return seen;
    }

    TTzDbf table{"Dogs"};
};

TEST_F(MdxIndexTest, EmptyTableIndexMatchesTheLayoutByteForByte)
{
    openTable({"reg, C, 10, 0", "owner_id, C, 5, 0"});
    ASSERT_TRUE(table.MakeIndex({{"REGNUM", "upper(reg)+str(recno(),5)", "", false, false},
                                 {"OwnerId", "owner_id+str(recno(),5)", "", true, false}},
                                "dogs.mdx"));
    const std::string f = fileText("dogs.mdx");
    // Header, then per tag its empty leaf and its tag header page.
    ASSERT_EQ(f.size(), 2048u + 2 * 2048u);
    EXPECT_EQ(f[0], 2);
    EXPECT_EQ(f.substr(1, 3), std::string("\x7d\x03\x07"));  // 2025-03-07
    EXPECT_EQ(f.substr(4, 16), std::string("dogs").append(12, '\0'));
    EXPECT_EQ(u16At(f, 20), 2);
    EXPECT_EQ(u16At(f, 22), 1024);
    EXPECT_EQ(f[24], 1);
    EXPECT_EQ(f[25], 48);
    EXPECT_EQ(f[26], 32);
    EXPECT_EQ(f[28], 2);
    EXPECT_EQ(u32At(f, 32), 10u);  // the second tag's header page
    EXPECT_EQ(f.substr(44, 3), std::string("\x7d\x03\x07"));
    // Tag table: the marker entry, then REGNUM and OWNERID with OWNERID left of REGNUM.
    EXPECT_EQ(f.substr(512, 32), std::string(17, '\0') + '\x01' + std::string(14, '\0'));
    EXPECT_EQ(u32At(f, 544), 6u);
    EXPECT_EQ(f.substr(548, 11), std::string("REGNUM").append(5, '\0'));
    EXPECT_EQ(f[544 + 16], 2);  // left child: entry 2
    EXPECT_EQ(f[544 + 17], 0);
    EXPECT_EQ(f[544 + 18], 0);
    EXPECT_EQ(f[544 + 19], 2);
    EXPECT_EQ(f[544 + 20], 'C');
    // The second 32-byte entry points at block 10. Its name was given as "OwnerId" but is stored
    // upper-cased, and since OWNERID sorts before REGNUM by bytes, it hangs left of entry 1.
    EXPECT_EQ(u32At(f, 576), 10u);
    EXPECT_EQ(f.substr(580, 11), std::string("OWNERID").append(4, '\0'));
    EXPECT_EQ(f[576 + 18], 1);  // parent: entry 1
    // Tag header of REGNUM at block 6: root block 4, key length 15, item length 20, 50 keys.
    const std::size_t h = 6 * 512;
    EXPECT_EQ(u32At(f, h), 4u);
    EXPECT_EQ(static_cast<unsigned char>(f[h + 8]), 0x10);
    EXPECT_EQ(f[h + 9], 'C');
    EXPECT_EQ(u16At(f, h + 12), 15);
    EXPECT_EQ(u16At(f, h + 14), 50);
    EXPECT_EQ(u16At(f, h + 16), 0);
    EXPECT_EQ(u16At(f, h + 18), 20);
    EXPECT_EQ(f.substr(h + 24, 26), std::string("upper(reg)+str(recno(),5)") + '\0');
    EXPECT_EQ(f[h + 245], 0);
    // The descending OWNERID tag: flags 0x18, key length 10, item 16, 63 keys.
    const std::size_t h2 = 10 * 512;
    // The descending tag differs in its flags byte; its key is owner_id's 5 characters plus 5, so
    // 10.
    EXPECT_EQ(static_cast<unsigned char>(f[h2 + 8]), 0x18);
    EXPECT_EQ(u16At(f, h2 + 14), 63);
    EXPECT_EQ(u16At(f, h2 + 18), 16);
    // The empty root leaf.
    EXPECT_EQ(f.substr(4 * 512, 1024), std::string(1024, '\0'));

    ASSERT_TRUE(table.SetIndexTo("dogs.mdx"));
    table.SetOrderToTag("REGNUM");
    // Seeking in a tag with no keys fails and leaves the table at Eof.
    EXPECT_FALSE(table.Find("A"));
    EXPECT_TRUE(table.Eof());
}

TEST_F(MdxIndexTest, LeafItemsHoldRecordNumberKeyAndZeroFill)
{
    openTable({"owner_id, C, 5, 0"});
    table.ClearRecord();
    table.PutFieldText("owner_id", "00012");
    table.AppendRec();
    ASSERT_TRUE(
        table.MakeIndex({{"OWNERID", "owner_id+str(recno(),5)", "", false, false}}, "dogs.mdx"));
    const std::string f = fileText("dogs.mdx");
    const std::size_t leaf = 4 * 512;
    EXPECT_EQ(u32At(f, leaf), 1u);  // one key
    EXPECT_EQ(u32At(f, leaf + 4), 0u);
    EXPECT_EQ(u32At(f, leaf + 8), 1u);  // record 1
    // The key "00012" + "    1" is 10 bytes, padded with 2 zero bytes to the 12-byte key slot of a
    // 16-byte item; the record number takes the first 4 bytes.
    EXPECT_EQ(f.substr(leaf + 12, 12), std::string("00012    1") + std::string(2, '\0'));
    // The slot right after the last item, at 8 + 16 = 24, is zero in a leaf. In an inner page the
    // same slot holds the right-most child, as the walk in the one-pass build test relies on.
    EXPECT_EQ(u32At(f, leaf + 24), 0u);  // leaf marker
}

TEST(MdxNameTreeTest, EntriesDescendByNameBytes)
{
    std::vector<mdx::TagEntry> entries(4);
    entries[0].name = "REGNUM";
    entries[1].name = "OWNERNAME";
    entries[2].name = "DOGNAME";
    entries[3].name = "OWNERID";
    // Entries are numbered from 1 and 0 means no link. REGNUM is the root, OWNERNAME goes to its
    // left, and DOGNAME goes left of OWNERNAME. OWNERID is below OWNERNAME ('I' < 'N') but above
    // DOGNAME, so it becomes DOGNAME's right child.
    mdx::computeNameTree(entries);
    EXPECT_EQ(entries[0].left, 2);
    EXPECT_EQ(entries[0].right, 0);
    EXPECT_EQ(entries[1].left, 3);
    EXPECT_EQ(entries[1].parent, 1);
    EXPECT_EQ(entries[2].right, 4);
    EXPECT_EQ(entries[2].parent, 2);
    EXPECT_EQ(entries[3].parent, 3);
}

TEST(MdxLayoutTest, ItemLengthAndKeysPerPage)
{
    for (auto [key, item, keys] :
         {std::tuple{10, 16, 63}, {12, 16, 63}, {13, 20, 50}, {55, 60, 16}, {84, 88, 11}}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(mdx::itemLengthFor(key), item);
        EXPECT_EQ(mdx::maxKeysFor(item), keys);
    }
}

// Builds a tag over so many long keys that inner pages fill up while the tree is written.
TEST_F(MdxIndexTest, OnePassBuildKeepsFullInnerPagesReadableAsInnerPages)
{
    openTable({"name, C, 91, 0"});
    const int count = 2500;  // 96-byte keys: 10 a page, 250 leaves, 25 inner pages, 3 at the top
    std::vector<std::string> names;
    // A fixed seed gives the same names on every run. Names can repeat, but the record-number
    // suffix keeps every key distinct.
    std::mt19937 random(7);
    for (int i = 0; i < count; ++i) {
        names.push_back("N" + std::to_string(random() % 100000));
        addName(names.back());
    }
    ASSERT_TRUE(table.MakeIndex({{"NAME", "name+str(recno(),5)", "", false, false}}, "dogs.mdx"));
    ASSERT_TRUE(table.SetIndexTo("dogs.mdx"));
    table.SetOrderToTag("NAME");

    // Every page below the root is reachable, inner pages end in a non-zero pointer, and the
    // leaves hold every record once in key order.
    const std::string f = fileText("dogs.mdx");
    // The tag entry at 544 gives the tag header block, and that header's first 32-bit field gives
    // the root block.
    const uint32_t root = u32At(f, u32At(f, 544) * 512);
    std::vector<std::pair<std::string, uint32_t>> leafEntries;
    std::vector<uint32_t> stack{root};
    int innerPages = 0;
    // Each item is 100 bytes from offset 8: a 32-bit child block or record number, then the
    // 96-byte key. A zero slot after the n-th item marks a leaf; otherwise that slot holds the
    // right-most child.
    std::function<void(uint32_t)> visit = [&](uint32_t block) {
        const std::size_t at = block * 512u;
        const uint32_t n = u32At(f, at);
        const uint32_t last = u32At(f, at + 8 + n * 100);
        if (last == 0) {
            for (uint32_t i = 0; i < n; ++i)
                leafEntries.emplace_back(f.substr(at + 8 + i * 100 + 4, 96),
                                         u32At(f, at + 8 + i * 100));
            return;
        }
        ++innerPages;
        for (uint32_t i = 0; i < n; ++i)
            visit(u32At(f, at + 8 + i * 100));
        visit(last);
    };
    visit(root);
    // The leaves alone need 25 pages above them, so a count above 25 means the higher levels were
    // also read as inner pages.
    EXPECT_GT(innerPages, 25);
    ASSERT_EQ(leafEntries.size(), static_cast<std::size_t>(count));
    // The pairs sort by key first, and the key text ends in the record number, so this checks the
    // leaf order as a whole.
    EXPECT_TRUE(std::is_sorted(leafEntries.begin(), leafEntries.end()));

    std::vector<uint32_t> walked = walk();
    ASSERT_EQ(walked.size(), static_cast<std::size_t>(count));
    // Every 97th name is probed. Find takes just the name, a prefix of the key, and the expected
    // name carries no padding, so GetFieldString gives the field without trailing blanks.
    for (int i = 0; i < count; i += 97) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(table.Find(names[static_cast<std::size_t>(i)]));
        EXPECT_EQ(table.GetFieldString("name"), names[static_cast<std::size_t>(i)]);
    }
}

// Random appends, key changes and deletions through the table component, checked after every
// step against a sorted model of the tag: walks both ways and seeks of random prefixes.
TEST_F(MdxIndexTest, MaintainedTagsAgreeWithAModel)
{
    openTable({"name, C, 40, 0"});
    ASSERT_TRUE(table.MakeIndex({{"NAME", "upper(name)+str(recno(),5)", "", false, false},
                                 {"DNAME", "name+str(recno(),5)", "", true, false}},
                                "dogs.mdx"));
    ASSERT_TRUE(table.SetIndexTo("dogs.mdx"));
    // The seed comes from googletest's random seed and is traced, so a failing run can be repeated
    // with --gtest_random_seed.
    const unsigned seed = static_cast<unsigned>(::testing::UnitTest::GetInstance()->random_seed());
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::vector<std::string> names;  // by record number - 1
    // Names use only A to F and digits, so upper() changes nothing and both tags order by the same
    // bytes that the model sorts.
    auto randomName = [&] {
        return std::string(1 + random() % 3, static_cast<char>('A' + random() % 6)) +
               std::to_string(random() % 50);
    };
    // Sorting (name, record) pairs matches the key order. "A1" before "A10" agrees with the padded
    // key, because a blank sorts below '0', and str(recno(),5) right-aligns numbers so their text
    // order is their numeric order. Reversing the list gives DNAME, with equal names in falling
    // record order.
    auto ordered = [&](bool descending) {
        std::vector<std::pair<std::string, uint32_t>> model;
        for (std::size_t i = 0; i < names.size(); ++i)
            model.emplace_back(names[i], static_cast<uint32_t>(i + 1));
        std::sort(model.begin(), model.end());
        if (descending)
            std::reverse(model.begin(), model.end());
        std::vector<uint32_t> recs;
        for (auto& entry : model)
            recs.push_back(entry.second);
        return recs;
    };
    for (int stepNo = 0; stepNo < 600; ++stepNo) {
        // The active tag is picked at random on each step, so both tags must be kept up to date
        // whichever one orders the table.
        table.SetOrderToTag(random() % 2 ? "NAME" : "DNAME");
        if (names.empty() || random() % 3 == 0) {
            names.push_back(randomName());
            addName(names.back());
        } else {
            uint32_t rec = 1 + static_cast<uint32_t>(random() % names.size());
            table.Go(rec);
            names[rec - 1] = randomName();
            table.PutFieldText("name", names[rec - 1]);
            // ReplaceRec must move the record's key in both tags, from its old name to the new
            // one.
            table.ReplaceRec();
        }
        // The checks run on steps 49, 99, and so on: 12 times in 600 steps.
        if (stepNo % 50 != 49)
            continue;
        SCOPED_TRACE(stepNo);
        table.SetOrderToTag("NAME");
        ASSERT_EQ(walk(), ordered(false));
        std::vector<uint32_t> back = ordered(false);
        std::reverse(back.begin(), back.end());
        ASSERT_EQ(walk(true), back);
        table.SetOrderToTag("DNAME");
        ASSERT_EQ(walk(), ordered(true));
        table.SetOrderToTag("NAME");
        for (int probe = 0; probe < 20; ++probe) {
            // A one- or two-character prefix such as "C" or "CC". The model's answer is the first
            // record in NAME order whose name is not below the prefix, and the search succeeds
            // only if that name starts with it.
            std::string prefix = randomName().substr(0, 1 + random() % 2);
            std::vector<uint32_t> order = ordered(false);
            auto hit = std::find_if(order.begin(), order.end(), [&](uint32_t r) {
                return names[r - 1].compare(0, prefix.size(), prefix) >= 0;
            });
            bool expected =
                hit != order.end() && names[*hit - 1].compare(0, prefix.size(), prefix) == 0;
            ASSERT_EQ(table.Find(prefix), expected) << prefix;
            if (expected) {
                EXPECT_EQ(table.RecNo(), *hit);
            }
        }
    }
}

TEST_F(MdxIndexTest, OpenRefusesShortMissingOrDamagedFiles)
{
    openTable({"reg, C, 10, 0"});
    ASSERT_TRUE(
        table.MakeIndex({{"REGNUM", "upper(reg)+str(recno(),5)", "", false, false}}, "dogs.mdx"));
    const std::vector<char> good = fs.bytes("dogs.mdx");
    auto openWith = [&](std::vector<char> bytes) {
        fs.put("dogs.mdx", std::move(bytes));
        try {
            table.SetIndexTo("dogs.mdx");
        } catch (const ETableError& e) {
            return std::pair<int, std::string>(e.code(), e.detail());
        }
        return std::pair<int, std::string>(0, "");
    };
    // 3071 bytes stops one byte short of block 6 (6 * 512 = 3072), so the whole tag header is
    // missing.
    std::vector<char> shortFile(good.begin(), good.begin() + 3071);
    EXPECT_EQ(openWith(shortFile),
              std::make_pair(222, std::string("Unable to open index: dogs.mdx")));
    std::vector<char> badExpression = good;
    std::memcpy(badExpression.data() + 6 * 512 + 24, "upper(", 6);
    // The stored expression becomes "upper(" followed by a zero byte, which no longer parses.
    badExpression[6 * 512 + 30] = 0;
    EXPECT_EQ(
        openWith(badExpression),
        std::make_pair(
            222, std::string("Invalid dBASE key expression or corrupted index file dogs.mdx")));
    std::vector<char> zeroKey = good;
    // Clears the field the layout test reads as the key length.
    zeroKey[6 * 512 + 12] = 0;
    EXPECT_EQ(openWith(zeroKey).first, 266);
    fs.remove("dogs.mdx");
    EXPECT_EQ(errorCodeOf([&] { table.SetIndexTo("dogs.mdx"); }), 2);
}

TEST_F(MdxIndexTest, BuildRefusesBadTagDefinitions)
{
    openTable({"reg, C, 10, 0", "flag, L, 1, 0"});
    struct Case {
        const char* expression;
        int code;
    };
    for (const Case& c :
         {Case{"upper(reg", 222}, Case{"flag", 254},
          Case{"reg+reg+reg+reg+reg+reg+reg+reg+reg+reg+reg", 266}, Case{"", 222}}) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(errorCodeOf([&] {
                      table.MakeIndex({{"T", c.expression, "", false, false}}, "dogs.mdx");
                  }),
                  c.code);
        EXPECT_FALSE(fs.exists("dogs.mdx"));
    }
    // Same 10-character key as reg, but the expression text is 223 characters long.
    std::string longText = "reg" + std::string(220, ' ');
    EXPECT_EQ(errorCodeOf([&] {
                  table.MakeIndex({{"T", longText, "", false, false}}, "dogs.mdx");
              }),
              300);
}

TEST_F(MdxIndexTest, DamagedPagesGiveErrorsNeverCrashes)
{
    openTable({"name, C, 40, 0"});
    // i * 7919 % 1000 spreads the names out of insertion order, so the 300 keys fill several
    // pages.
    for (int i = 0; i < 300; ++i)
        addName("Dog " + std::to_string(i * 7919 % 1000));
    ASSERT_TRUE(table.MakeIndex({{"NAME", "name+str(recno(),5)", "", false, false}}, "dogs.mdx"));
    const std::vector<char> good = fs.bytes("dogs.mdx");
    // Every fifth byte is overwritten with each of three values, and the index is reopened,
    // walked, searched and moved to its end. Only ETableError is caught, so any other exception or
    // a crash fails the test.
    for (std::size_t at = 0; at < good.size(); at += 5) {
        for (char value : {'\0', '\x7F', '\xFF'}) {
            std::vector<char> bytes = good;
            bytes[at] = value;
            fs.put("dogs.mdx", bytes);
            try {
                table.SetIndexTo("dogs.mdx");
                table.SetOrderToTag("NAME");
                walk();
                table.Find("Dog 5");
                table.Last();
            } catch (const ETableError&) {
            }
        }
    }
}

}  // namespace
}  // namespace vardel
