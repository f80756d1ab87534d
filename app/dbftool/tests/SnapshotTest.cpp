#include "TTzDbf.h"
#include "ToolTestSupport.h"

namespace vardel::dbftool {
namespace {

using testing::RunResult;

// The table held open as the program holds it: exclusively, with a record appended that the
// header does not count yet (the program writes the count when it flushes).
class SnapshotTest : public testing::ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        makeDogs("reg,name\nD1,Ann\nD2,Bo\n");
        held.SetDbfFileName(path("dogs.dbf"));
        held.SetExclusive(true);
        ASSERT_TRUE(held.Open());
        held.ClearRecord();
        held.PutFieldText("reg", "D3");
        held.PutFieldText("name", "Cy");
        held.AppendRec();
    }

    TTzDbf held{"Dogs"};
};

TEST_F(SnapshotTest, HeldTableIsRefusedWithoutTheOption)
{
    for (const char* command : {"dump", "info", "check"}) {
        SCOPED_TRACE(command);
        RunResult result = run({command, "dogs.dbf"});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE((result.out + result.err).find("File sharing violation"), std::string::npos)
            << result.out << result.err;
        EXPECT_EQ(result.err.find("snapshot"), std::string::npos);
    }
}

TEST_F(SnapshotTest, OptionReadsTheHeldTableAndSaysItIsASnapshot)
{
    const std::string before = readFile("dogs.dbf");
    const std::string note = " read without its lock; it may be mid-write\n";

    RunResult dump = run({"dump", "--snapshot", "dogs.dbf"});
    EXPECT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.out, "_recno,_deleted,REG,NAME,AMOUNT,SEEN,CHAMP\n"
                        "1,,D1,Ann,,,\n"
                        "2,,D2,Bo,,,\n"
                        "3,,D3,Cy,,,\n");
    EXPECT_EQ(dump.err, "vardel-dbf: snapshot of " + path("dogs.dbf") + note);

    RunResult info = run({"info", "dogs.dbf", "--snapshot"});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("records:        2\n"), std::string::npos) << info.out;
    EXPECT_NE(info.err.find(note), std::string::npos);

    // Caught mid-write: the third record is there, the header's count and end mark are not yet.
    RunResult midWrite = run({"check", "--snapshot", "dogs.dbf"});
    EXPECT_EQ(midWrite.status, 1);
    EXPECT_NE(midWrite.out.find("beyond the end-of-file byte"), std::string::npos) << midWrite.out;
    EXPECT_NE(midWrite.err.find(note), std::string::npos);
    EXPECT_EQ(readFile("dogs.dbf"), before);  // the snapshots wrote nothing
    held.FlushDbf();
    RunResult flushed = run({"check", "--snapshot", "dogs.dbf"});
    EXPECT_EQ(flushed.status, 0) << flushed.out;
    EXPECT_EQ(flushed.out, "ok\n");

    // The program still holds the table; once it lets go, the plain dump agrees.
    EXPECT_EQ(run({"dump", "dogs.dbf"}).status, 1);
    held.Close();
    EXPECT_EQ(ok({"dump", "dogs.dbf"}), dump.out);
}

}  // namespace
}  // namespace vardel::dbftool
