/*
 * Tests the index, walk, find and eval commands on a five-record dogs table built in SetUp, with
 * one .mdx holding an ascending NAME tag, a descending DOWN tag and a REG tag. walk prints one
 * line per key as the record number, a tab, then the key. find prints the record number of the
 * first key that matches, or "not found". eval prints an expression's value on a record.
 */
#include "ToolTestSupport.h"

namespace vardel::dbftool {
namespace {

using testing::lines;
using testing::RunResult;

const std::string kEmile = "\xC3\x89mile";  // E-acute, stored as 0x90 and sorting after Z
const std::string kEmileUpper = "\xC3\x89MILE";

// Records: 1 Bravo, 2 Emile, 3 alpha, 4 Bravo, 5 Charlie.
class IndexToolTest : public testing::ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        // The rows are imported in order, so R3 Bravo becomes record 1 and R4 Charlie becomes
        // record 5.
        makeDogs("reg,name\nR3,Bravo\nR1," + kEmile + "\nR2,alpha\nR5,Bravo\nR4,Charlie\n");
        // A leading minus makes DOWN descending, which is why the walk test expects exactly NAME's
        // order reversed. Appending recno() keeps the two Bravo keys distinct and orders them by
        // record.
        ok({"index", "dogs.dbf", "dogs.mdx", "NAME=upper(name)+str(recno(),5)",
            "-DOWN=upper(name)+str(recno(),5)", "REG=reg"});
    }

    // The key of upper(name)+str(recno(),5): the name at its field width of 20, then the number.
    static std::string nameKey(int recNo, const std::string& upperName, std::size_t accentBytes = 0)
    {
        // The name is padded to 20 bytes, with accentBytes added for each extra byte of a
        // multi-byte character. For example, nameKey(3, "ALPHA") gives "3\t", then ALPHA followed
        // by 15 spaces, then "    3". The accented name is 6 bytes, so with accentBytes 1 it gets
        // 20 + 1 - 6 = 15 spaces.
        std::string number = std::to_string(recNo);
        return std::to_string(recNo) + "\t" + upperName +
               std::string(20 + accentBytes - upperName.size(), ' ') +
               std::string(5 - number.size(), ' ') + number;
    }
};

TEST_F(IndexToolTest, WalkGivesKeysInAscendingAndDescendingOrder)
{
    const std::vector<std::string> ascending{nameKey(3, "ALPHA"), nameKey(1, "BRAVO"),
                                             nameKey(4, "BRAVO"), nameKey(5, "CHARLIE"),
                                             nameKey(2, kEmileUpper, 1)};
    // The accented name comes last because its stored byte sorts after Z.
    EXPECT_EQ(lines(ok({"walk", "dogs.dbf", "dogs.mdx", "NAME"})), ascending);
    // The lowercase "down" finds the DOWN tag, so tag names are matched without regard to case.
    EXPECT_EQ(lines(ok({"walk", "dogs.dbf", "dogs.mdx", "down"})),
              std::vector<std::string>(ascending.rbegin(), ascending.rend()));
    // REG keys are the bare field padded to its width of 10, so they come out in R1 to R5 order,
    // not in record order.
    EXPECT_EQ(lines(ok({"walk", "dogs.dbf", "dogs.mdx", "REG"})),
              (std::vector<std::string>{"2\tR1        ", "3\tR2        ", "1\tR3        ",
                                        "5\tR4        ", "4\tR5        "}));
}

TEST_F(IndexToolTest, FindLandsOnTheFirstKeyInTagOrder)
{
    struct Seek {
        const char* tag;
        std::string text;
        const char* result;
    };
    // "BR" shows that a prefix lands on the first key starting with it. "bravo" fails because the
    // keys are upper-cased. In DOWN, record 4 comes before record 1 because the trailing record
    // number is compared descending.
    for (const Seek& s :
         {Seek{"NAME", "BR", "1"}, Seek{"NAME", "BRAVO", "1"}, Seek{"NAME", kEmileUpper, "2"},
          Seek{"NAME", "bravo", "not found"}, Seek{"NAME", "CZ", "not found"},
          Seek{"DOWN", "BRAVO", "4"}, Seek{"DOWN", "A", "3"}, Seek{"DOWN", "Z", "not found"},
          Seek{"REG", "R5", "4"}}) {
        SCOPED_TRACE(std::string(s.tag) + " " + s.text);
        EXPECT_EQ(ok({"find", "dogs.dbf", "dogs.mdx", s.tag, s.text}),
                  std::string(s.result) + "\n");
    }
}

TEST_F(IndexToolTest, UnknownTagIsTheTableStoresError)
{
    // Both commands must reject an unknown tag with the same table-store error and status 1. find
    // needs an extra search text so that it does not fail as wrong usage first.
    for (const char* command : {"walk", "find"}) {
        SCOPED_TRACE(command);
        std::vector<std::string> args{command, "dogs.dbf", "dogs.mdx", "OWNER"};
        if (std::string(command) == "find")
            args.push_back("X");
        RunResult result = run(args);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("Error # 220"), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("Invalid Index Order Specified"), std::string::npos)
            << result.err;
    }
}

TEST_F(IndexToolTest, EvalGivesTheValueOnTheRecord)
{
    struct Eval {
        std::vector<std::string> args;
        std::string value;
    };
    // With no record number, the value is taken on record 1. "name = 'Cha'" is true on Charlie, so
    // a shorter right-hand text compares as a prefix. A blank AMOUNT adds as zero, which gives
    // 1.5.
    for (const Eval& e : {Eval{{"trim(reg)+'/'+trim(name)"}, "R3/Bravo"},
                          Eval{{"upper(name)", "2"}, kEmileUpper + std::string(15, ' ')},
                          Eval{{"recno()*2", "3"}, "6"}, Eval{{"name = 'Cha'", "5"}, "T"},
                          Eval{{"amount + 1.5", "5"}, "1.5"}}) {
        SCOPED_TRACE(e.args.front());
        std::vector<std::string> args{"eval", "dogs.dbf"};
        args.insert(args.end(), e.args.begin(), e.args.end());
        EXPECT_EQ(ok(args), e.value + "\n");
    }
    // An expression that does not parse gives status 1 and names the text that failed.
    RunResult bad = run({"eval", "dogs.dbf", "upper(", "1"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("Invalid expression: upper("), std::string::npos) << bad.err;
    // The table has 5 records, so record 6 is refused with a message naming the last record.
    RunResult beyond = run({"eval", "dogs.dbf", "reg", "6"});
    EXPECT_EQ(beyond.status, 1);
    EXPECT_NE(beyond.err.find("record 6 is beyond the last record (5)"), std::string::npos)
        << beyond.err;
}

}  // namespace
}  // namespace vardel::dbftool
