/*
 * Checks how the tool reports errors. Malformed command lines print the usage to the error stream
 * with status 2 and touch nothing. Failures from the table store print that store's numbered
 * message with status 1.
 */
#include "ToolTestSupport.h"

namespace vardel::dbftool {
namespace {

using testing::RunResult;

class UsageTest : public testing::ToolTest {};

TEST_F(UsageTest, WrongArgumentsGiveTheUsageAndStatusTwo)
{
    makeDogs("reg\nR1\n");
    // Among these: a missing argument, an extra argument, a tag definition with no "=", an empty
    // tag name or expression, record 0, and a record that is not a number. All must be caught
    // before any file is opened for writing.
    const std::vector<std::vector<std::string>> wrong{
        {},
        {"frobnicate", "dogs.dbf"},
        {"dump"},
        {"dump", "dogs.dbf", "extra"},
        {"create", "new.dbf"},
        {"index", "dogs.dbf", "dogs.mdx"},
        {"index", "dogs.dbf", "dogs.mdx", "REG"},
        {"index", "dogs.dbf", "dogs.mdx", "=reg"},
        {"index", "dogs.dbf", "dogs.mdx", "-REG="},
        {"walk", "dogs.dbf", "dogs.mdx"},
        {"find", "dogs.dbf", "dogs.mdx", "REG"},
        {"eval", "dogs.dbf", "reg", "0"},
        {"eval", "dogs.dbf", "reg", "first"},
        {"check"},
        {"pack", "dogs.dbf", "dogs.mdx", "more"},
    };
    const std::string before = readFile("dogs.dbf");
    for (const std::vector<std::string>& args : wrong) {
        SCOPED_TRACE(args.empty() ? std::string("(nothing)")
                                  : args.front() + " with " + std::to_string(args.size() - 1));
        RunResult result = run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find("usage:\n  vardel-dbf create TABLE.dbf FIELDS.txt\n"),
                  std::string::npos)
            << result.err;
        EXPECT_EQ(result.out, "");
    }
    // No malformed line may change the table or leave an index file behind.
    EXPECT_EQ(readFile("dogs.dbf"), before);
    EXPECT_FALSE(std::filesystem::exists(path("dogs.mdx")));
}

TEST_F(UsageTest, TableStoreFailureGivesItsMessageAndStatusOne)
{
    // Opening a missing table reports error 2 with the file name and does not create the file.
    RunResult missing = run({"dump", "missing.dbf"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("Error # 2 (File not found)"), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("missing.dbf"), std::string::npos) << missing.err;
    EXPECT_FALSE(std::filesystem::exists(path("missing.dbf")));

    // The field line has only three of the four columns, and create reports this as error 211.
    writeFile("bad.txt", "reg, C, 10\n");
    RunResult badFields = run({"create", "bad.dbf", "bad.txt"});
    EXPECT_EQ(badFields.status, 1);
    EXPECT_EQ(badFields.err, "Error # 211 (Invalid database field type encountered)\n"
                             "Invalid dBASE field definition [CreateDBF]\n");
}

}  // namespace
}  // namespace vardel::dbftool
