/*
 * Tests HelpFile's lookup and reading against help files written into each test's own program
 * folder, and checks the missing-file message and path building without touching the disk.
 */
#include "HelpFile.h"
#include "ToolsFixture.h"

namespace vardel {
namespace {

using HelpFileTest = ToolsFolderTest;

TEST_F(HelpFileTest, FindsTheFileWhateverItsLetterCase)
{
    std::filesystem::path stored = writeHelp("qrbtranshow2.RTF", "{\\rtf1 x}");
    // A second file makes sure the match depends on the name, not on which entry is found first.
    writeHelp("other.rtf", "{\\rtf1 y}");

    // Queries in different letter cases return the stored spelling, and a different name finds
    // nothing.
    EXPECT_EQ(HelpFile::find(root, "qrbTranShow2.rtf"), stored);
    EXPECT_EQ(HelpFile::find(root, "qrbtranshow2.RTF"), stored);
    EXPECT_EQ(HelpFile::find(root, "qrbTranShow.rtf"), std::nullopt);
}

TEST_F(HelpFileTest, MissingHelpFolderFindsNothing)
{
    // With no help/ folder at all, find returns nullopt instead of throwing.
    EXPECT_EQ(HelpFile::find(root, "qrbhowto.rtf"), std::nullopt);
}

TEST_F(HelpFileTest, AFolderOfTheNameIsNotAFile)
{
    // A folder with a matching name is not taken for the file.
    std::filesystem::create_directories(root / "help" / "QRBNewSec.txt");
    EXPECT_EQ(HelpFile::find(root, "qrbnewsec.txt"), std::nullopt);
}

TEST_F(HelpFileTest, LoadsRtfByItsContentAndEverythingElseAsLines)
{
    // A ".txt" file holding RTF is still read as RTF, so content decides the format.
    std::optional<RichText> rtf =
        HelpFile::load(writeHelp("notes.txt", "{\\rtf1{\\b Head}\\par body\\par}"));
    ASSERT_TRUE(rtf);
    EXPECT_EQ(rtf->plainText(), "Head\nbody");
    EXPECT_TRUE(rtf->paragraphs()[0].runs[0].format.bold);

    std::optional<RichText> text =
        HelpFile::load(writeHelp("notes.rtf", "Version 5.0\r\n\r\n- {braces} \\kept\r\n"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->plainText(), "Version 5.0\n\n- {braces} \\kept");

    // A file that does not exist gives nullopt.
    EXPECT_EQ(HelpFile::load(root / "help" / "none.rtf"), std::nullopt);
}

TEST(HelpFileMessageTest, MissingFileMessageNamesTheFullPath)
{
    EXPECT_EQ(HelpFile::missingMessage("/opt/vardel/help/qrbhowto.rtf"),
              "I'm Sorry!  The help file: \n/opt/vardel/help/qrbhowto.rtf cannot be found.\n"
              "You need to contact the programmer!");
    EXPECT_EQ(HelpFile::pathOf("/opt/vardel", "qrbhowto.rtf"),
              std::filesystem::path("/opt/vardel/help/qrbhowto.rtf"));
}

}  // namespace
}  // namespace vardel
