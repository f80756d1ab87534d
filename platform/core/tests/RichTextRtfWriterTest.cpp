/*
 * Checks RtfWriter against exact bytes and an empty document, in a round trip through RtfReader,
 * and when writing and reading files.
 */
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TemporaryFolderTest.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vardel {
namespace {

// A bold heading, a tabbed line with a high byte, an empty paragraph and a centred line, shared by
// the tests below.
RichText smallListing()
{
    RichText document;
    document.setBold(true);
    document.setFontSize(12);
    document.addLine("Club {A}");
    document.setBold(false);
    document.setFontSize(10);
    document.setTabStops({100, 250});
    document.addLine("Name\tCaf\xe9");
    document.addLine("");
    document.setAlignment(TextAlignment::Center);
    document.addLine("x\\y");
    return document;
}

// Worked out by hand: sizes in half points, tab stops in twips, the first run carries the whole
// character format and later runs only what changed.
TEST(RichTextRtfWriterTest, WritesTheBytesOfASmallDocument)
{
    // Each paragraph reopens with pard, its alignment and its tab stops. The empty paragraph
    // carries no run format, and braces, backslash, tab and the high byte are written as escapes.
    const std::string expected =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n"
        "\\pard\\ql\\b\\i0\\fs24 Club \\{A\\}\\par\n"
        "\\pard\\ql\\tx2000\\tx5000\\b0\\fs20 Name\\tab Caf\\'e9\\par\n"
        "\\pard\\ql\\tx2000\\tx5000\\par\n"
        "\\pard\\qc\\tx2000\\tx5000 x\\\\y\\par\n"
        "}";
    EXPECT_EQ(RtfWriter::write(smallListing()), expected);
}

TEST(RichTextRtfWriterTest, EmptyDocumentIsHeaderAndClosingBrace)
{
    EXPECT_EQ(RtfWriter::write(RichText{}),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n}");
}

TEST(RichTextRtfWriterTest, ReaderReadsBackWhatTheWriterWrote)
{
    RichText document = smallListing();
    document.setItalic(true);
    document.setAlignment(TextAlignment::Right);
    document.appendText(" italic");
    document.setItalic(false);
    document.setFontSize(8);
    // Every byte from 0x20 to 0xFF must survive the round trip, along with tab, braces, backslash,
    // leading and trailing blanks, and a paragraph of one space.
    std::string everyByte;
    for (int byte = 0x20; byte <= 0xFF; ++byte)
        everyByte += static_cast<char>(byte);
    document.addLine(everyByte + "\t{}\\ leading and trailing blanks ");
    document.addLine(" ");

    EXPECT_EQ(RtfReader::read(RtfWriter::write(document)), document);
}

using RichTextRtfFileTest = testing::TemporaryFolderTest;

TEST_F(RichTextRtfFileTest, WriteFileWritesTheRtfAndAnUnwritablePathThrows)
{
    std::filesystem::path file = root / "listing.rtf";

    RtfWriter::writeFile(smallListing(), file);
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, RtfWriter::write(smallListing()));
    EXPECT_EQ(RtfReader::readFile(file), smallListing());

    // A path through a missing folder makes the write throw, and a missing file makes the read
    // throw.
    EXPECT_THROW(RtfWriter::writeFile(smallListing(), root / "missing" / "x.rtf"),
                 std::runtime_error);
    EXPECT_THROW(RtfReader::readFile(root / "missing.rtf"), std::runtime_error);
}

}  // namespace
}  // namespace vardel
