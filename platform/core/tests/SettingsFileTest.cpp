/*
 * Checks SettingsFile, an INI-style file of sections and keys found by name regardless of case.
 * Reads fall back to the given default. Each write rewrites the whole file through a temporary
 * file beside it, and a Batch holds writes in memory until commit, so many changes cost one
 * rewrite. The fixture uses a file in a temporary folder and reads and writes its raw bytes, so
 * line endings can be checked exactly.
 */
#include "SettingsFile.h"
#include "TemporaryFolderTest.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vardel {
namespace {

class SettingsFileTest : public testing::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        path = root / "gendefs.ini";
    }

    void writeRaw(const std::string& text)
    {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    std::string readRaw()
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path path;
};

TEST_F(SettingsFileTest, MissingFileReadsDefaultsAndFirstWriteCreatesIt)
{
    SettingsFile settings(path);
    EXPECT_EQ(settings.ReadString("ClubInfo", "ClubName", "Unknown"), "Unknown");
    EXPECT_EQ(settings.ReadInteger("TMainForm", "Top", -1), -1);
    EXPECT_TRUE(settings.ReadBool("Preferences", "EnterAsTab", true));
    // Reading alone does not create the file.
    EXPECT_FALSE(std::filesystem::exists(path));
    settings.WriteBool("Preferences", "EnterAsTab", false);
    settings.WriteString("ClubInfo", "ClubName", "Dog Club");
    settings.WriteInteger("Preferences", "Digits", 4);
    // Sections and keys appear in the order first written. Lines end in CR LF, a blank line
    // separates sections, and false is written as 0.
    EXPECT_EQ(
        readRaw(),
        "[Preferences]\r\nEnterAsTab=0\r\nDigits=4\r\n\r\n[ClubInfo]\r\nClubName=Dog Club\r\n");
    EXPECT_FALSE(settings.ReadBool("preferences", "ENTERASTAB", true));
    EXPECT_EQ(settings.ReadInteger("Preferences", "Digits", 3), 4);
    EXPECT_FALSE(std::filesystem::exists(root / "gendefs.ini.tmp"));
}

TEST_F(SettingsFileTest, GarbageDuplicatesAndMissingNewlineReadWithoutError)
{
    // Lines that are neither keys nor sections, a repeated key, a repeated section and a last line
    // with no newline must all read without error.
    writeRaw("garbage line\r\n[ClubInfo]\r\nClubName = First \r\nnot a key\r\nclubname=Second\r\n"
             "[clubinfo]\r\nClubID=7\r\n[Preferences]\r\nDigits=x4\r\nAutoCaps=maybe\r\nLine1=Last "
             "line");
    SettingsFile settings(path);
    EXPECT_EQ(settings.ReadString("ClubInfo", "ClubName", "Unknown"),
              "First");  // the first key counts
    EXPECT_EQ(settings.ReadString("ClubInfo", "ClubID", "Unknown"),
              "Unknown");  // only the first section counts
    // A value that is not a number, or not a boolean, gives the default.
    EXPECT_EQ(settings.ReadInteger("Preferences", "Digits", 3), 3);
    EXPECT_TRUE(settings.ReadBool("Preferences", "AutoCaps", true));
    EXPECT_EQ(settings.ReadString("Preferences", "Line1", ""), "Last line");
    // The write updates the first matching section and key despite the differing case, and leaves
    // the garbage line and the duplicate key in place.
    settings.WriteString("clubinfo", "CLUBNAME", "Changed");
    EXPECT_EQ(settings.ReadString("ClubInfo", "ClubName", ""), "Changed");
    const std::string text = readRaw();
    EXPECT_NE(text.find("garbage line"), std::string::npos);
    EXPECT_NE(text.find("clubname=Second"), std::string::npos);
}

TEST_F(SettingsFileTest, NewKeyGoesIntoItsSectionBeforeTheBlankLine)
{
    writeRaw("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    SettingsFile settings(path);
    // A new key follows the last key of its section, ahead of the blank line before the next
    // section.
    settings.WriteString("A", "z", "3");
    EXPECT_EQ(readRaw(), "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n");
}

TEST_F(SettingsFileTest, UnwritableFolderThrowsAndKeepsTheOldFile)
{
    writeRaw("[A]\r\nx=1\r\n");
    std::filesystem::create_directory(root / "gendefs.ini.tmp");  // the temporary name is taken
    SettingsFile settings(path);
    EXPECT_THROW(settings.WriteString("A", "x", "2"), std::runtime_error);
    // After the failed write, reads still return the old value.
    EXPECT_EQ(settings.ReadString("A", "x", ""), "1");
}

TEST_F(SettingsFileTest, BatchWritesEveryChangeInOneRewrite)
{
    writeRaw("[A]\r\nx=1\r\n");
    SettingsFile settings(path);
    // The count is taken before the batch so that rewrites done earlier do not matter.
    const std::uint64_t before = SettingsFile::rewrites();
    {
        SettingsFile::Batch batch(settings);
        for (int n = 0; n < 200; ++n)
            settings.WriteInteger("Grid", "TzGrid1[" + std::to_string(n) + "]", n);
        settings.WriteString("A", "x", "2");
        {
            SettingsFile::Batch inner(settings);  // nested: only the outer batch writes
            settings.WriteBool("B", "on", true);
            inner.commit();
        }
        // Reads inside the batch see its changes; the file does not, yet.
        EXPECT_EQ(settings.ReadString("A", "x", ""), "2");
        EXPECT_EQ(settings.ReadInteger("Grid", "TzGrid1[199]", -1), 199);
        EXPECT_TRUE(settings.SectionExists("B"));
        EXPECT_EQ(readRaw(), "[A]\r\nx=1\r\n");
        EXPECT_EQ(SettingsFile::rewrites(), before);
        // Only this commit writes the file, putting the 200 grid keys, the change to A and the
        // inner batch's key into one rewrite.
        batch.commit();
    }
    EXPECT_EQ(SettingsFile::rewrites(), before + 1);
    EXPECT_EQ(settings.ReadString("A", "x", ""), "2");
    EXPECT_EQ(settings.ReadInteger("Grid", "TzGrid1[0]", -1), 0);
    EXPECT_EQ(settings.ReadInteger("Grid", "TzGrid1[199]", -1), 199);
    EXPECT_TRUE(settings.ReadBool("B", "on", false));
    EXPECT_FALSE(std::filesystem::exists(root / "gendefs.ini.tmp"));
}

TEST_F(SettingsFileTest, BatchLeftWithoutCommitOrFailingKeepsTheOldFile)
{
    writeRaw("[A]\r\nx=1\r\n");
    SettingsFile settings(path);
    {
        SettingsFile::Batch batch(settings);
        settings.WriteString("A", "x", "2");
    }
    // A batch destroyed without commit drops its changes from memory as well as the file.
    EXPECT_EQ(settings.ReadString("A", "x", ""), "1");

    std::filesystem::create_directory(root / "gendefs.ini.tmp");  // the temporary name is taken
    SettingsFile::Batch batch(settings);
    settings.WriteString("A", "x", "3");
    settings.WriteString("A", "y", "4");
    // The commit fails on the taken temporary name and leaves the file untouched; the later write
    // shows neither 3 nor y=4 survived, so the failed batch's changes are dropped.
    EXPECT_THROW(batch.commit(), std::runtime_error);
    EXPECT_EQ(readRaw(), "[A]\r\nx=1\r\n");
    // The failed batch is closed: the next write goes to the file on its own.
    std::filesystem::remove(root / "gendefs.ini.tmp");
    settings.WriteString("A", "x", "5");
    EXPECT_EQ(readRaw(), "[A]\r\nx=5\r\n");
}

TEST_F(SettingsFileTest, BatchWithoutChangesDoesNotRewrite)
{
    writeRaw("[A]\r\nx=1\r\n");
    SettingsFile settings(path);
    const std::uint64_t before = SettingsFile::rewrites();
    SettingsFile::Batch batch(settings);
    EXPECT_EQ(settings.ReadString("A", "x", ""), "1");
    batch.commit();
    // A batch with no writes commits without touching the file.
    EXPECT_EQ(SettingsFile::rewrites(), before);
}

}  // namespace
}  // namespace vardel
