/*
 * Checks the help files the program ships. Each listed file must exist in the source folder, begin
 * with "{\rtf1" exactly when it ends in ".rtf", read to at least its minimum text length, hold
 * only ASCII bytes, and match its copy in the install folder. A final test requires the source
 * folder to hold exactly the listed files.
 */
#include "CaseName.h"
#include "HelpFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace vardel {
namespace {

struct ShippedFile {
    const char* name;
    // A lower bound on the length of the read text; it catches a file whose markup swallows most
    // of its content.
    std::size_t minimumCharacters;
};

// The files the Help and Tools menus and the entry panel's "Owner Help" open.
const ShippedFile kShipped[] = {
    {"qrbhowto.rtf", 4000},     {"qrbscorlabs.rtf", 1000},  {"qrbwtpull.rtf", 2000},
    {"missingnames.rtf", 800},  {"qrbTranShow2.rtf", 1500}, {"qrbMerge.rtf", 1200},
    {"QRBNewSec.txt", 600},     {"~qrb5Notes.txt", 800},    {"~qrb4Notes.txt", 200},
    {"~qrb3Notes.txt", 200},    {"ownerhelp.rtf", 800},     {"StoredRecs.rtf", 800},
    {"qrbReadiness.txt", 1500},
};

// Lets gtest show the file name for each case.
void PrintTo(const ShippedFile& file, std::ostream* out)
{
    *out << file.name;
}

// A file that is missing or unreadable gives an empty string, which the tests then report.
std::string bytesOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class ShippedHelpFileTest : public ::testing::TestWithParam<ShippedFile> {};

TEST_P(ShippedHelpFileTest, ReadsAsAProperDocument)
{
    const std::filesystem::path path =
        std::filesystem::path(VARDEL_HELP_SOURCE_DIR) / GetParam().name;
    const std::string bytes = bytesOf(path);
    // Streaming the path names a missing file in the failure.
    ASSERT_FALSE(bytes.empty()) << path;
    const bool rtf = path.extension() == ".rtf";
    // The prefix and the extension must agree both ways: a ".txt" file must not start as RTF.
    EXPECT_EQ(bytes.rfind("{\\rtf1", 0) == 0, rtf);

    std::optional<RichText> document = HelpFile::load(path);
    ASSERT_TRUE(document);
    const std::string text = document->plainText();
    // Measured on the read text, not the raw bytes, so the markup does not count.
    EXPECT_GE(text.size(), GetParam().minimumCharacters);
    if (rtf) {
        // Left-over RTF syntax in the text would mean a mistyped control word or brace.
        EXPECT_EQ(text.find_first_of("\\{}"), std::string::npos) << text;
        // Nothing may follow the final closing brace.
        EXPECT_EQ(bytes.back(), '}');
    }
    // Plain ASCII reads the same as 1252 and as UTF-8; RTF escapes anything else.
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}

TEST_P(ShippedHelpFileTest, IsInstalledInTheProgramFolder)
{
    const std::string name = GetParam().name;
    // A missing installed copy reads as empty and fails the comparison.
    EXPECT_EQ(bytesOf(std::filesystem::path(VARDEL_HELP_INSTALL_DIR) / name),
              bytesOf(std::filesystem::path(VARDEL_HELP_SOURCE_DIR) / name));
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedHelpFileTest, ::testing::ValuesIn(kShipped),
                         testing::CaseName());

TEST(ShippedHelpFolderTest, HoldsExactlyTheFilesTheMenusOpen)
{
    std::set<std::string> expected;
    for (const ShippedFile& file : kShipped)
        expected.insert(file.name);
    std::set<std::string> found;
    // Only the names are compared, as sets, so order does not matter; any extra or missing file
    // fails.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(VARDEL_HELP_SOURCE_DIR)))
        found.insert(entry.path().filename().string());
    EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace vardel
