/*
 * Checks RtfReader, which turns RTF text into a RichText. Parameterised cases compare plainText
 * with expected single bytes in code page 1252. Direct tests check how groups, pard and plain set
 * formats, and that malformed input reads as far as it can. A random test checks that no input
 * leaves an empty run or a control byte in a paragraph.
 */
#include "CaseName.h"
#include "RtfReader.h"

#include <gtest/gtest.h>

#include <random>

namespace vardel {
namespace {

struct TextCase {
    const char* name;
    std::string rtf;
    std::string text;
};

// Lets gtest print a case by its name instead of its bytes when a check fails.
void PrintTo(const TextCase& textCase, std::ostream* out)
{
    *out << textCase.name;
}

class RichTextRtfReaderTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RichTextRtfReaderTextTest, ReadsTheText)
{
    EXPECT_EQ(RtfReader::read(GetParam().rtf).plainText(), GetParam().text);
}

// Each Unicode escape is followed by fallback characters that the reader skips: one by default, or
// as many as the last uc gives, even when the fallback is a control word. A code point with no
// 1252 byte reads as a question mark. Font, colour, style and info groups and starred destinations
// are skipped whole. bin skips its count of bytes even when they are braces, and a field keeps its
// result but not its instruction.
const TextCase kTextCases[] = {
    {"HexEscapeIs1252", "{\\rtf1 Caf\\'e9 \\'93q\\'94\\par}", "Caf\xe9 \x93q\x94"},
    {"UnicodeWithFallbackSkipped", "{\\rtf1 a\\u8364?b\\par}",
     "a\x80"
     "b"},
    {"UnicodeMissingIn1252IsQuestionMark", "{\\rtf1 \\u1071?\\par}", "?"},
    {"NegativeUnicode", "{\\rtf1 \\u-3913?x\\par}", "?x"},
    {"UnicodeSkipCountFromUc", "{\\rtf1\\uc2 \\u233\\'65\\'65!\\par}", "\xe9!"},
    {"UnicodeFallbackIsAControlWord", "{\\rtf1 \\u8212\\emdash x\\par}", "\x97x"},
    {"TablesAndStarredDestinationsSkipped",
     "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255;}{\\stylesheet{Normal;}}"
     "{\\*\\generator Writer;}{\\info{\\title T}}Body\\par}",
     "Body"},
    {"UnknownControlWordsIgnored", "{\\rtf1\\viewkind4\\lang1033\\f0\\cf1 Text\\par}", "Text"},
    {"EscapedBracesAndBackslash", "{\\rtf1 \\{x\\}\\\\\\par}", "{x}\\"},
    {"TabAndLineAndRawLineBreaks", "{\\rtf1 a\\tab b\\line c\r\nd\\par}", "a\tb\ncd"},
    {"SpecialPunctuation", "{\\rtf1 \\lquote x\\rquote \\endash\\bullet\\~\\par}",
     "\x91x\x92\x96\x95\xa0"},
    {"TextWithoutParagraphMark", "{\\rtf1 one\\par two}", "one\ntwo"},
    {"BinarySkipped", "{\\rtf1 a{\\*\\blob\\bin3 }}}}b\\par}", "ab"},
    {"FieldResultKeptInstructionSkipped",
     "{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}\\par}", "link"},
};

// Raw CR and LF in the input are ignored, and text after the last par still forms a paragraph.
INSTANTIATE_TEST_SUITE_P(Cases, RichTextRtfReaderTextTest, ::testing::ValuesIn(kTextCases),
                         testing::CaseName());

TEST(RichTextRtfReaderTest, GroupsScopeTheCharacterFormat)
{
    // fs counts half points and rounds down: fs20 is 10 and fs17 is 8. A closing brace restores
    // the format from before its group, so the text after it is plain before b0 is even read.
    RichText document =
        RtfReader::read("{\\rtf1\\fs20 plain {\\b\\i bold {\\fs17 small}} again\\b0\\par}");
    ASSERT_EQ(document.paragraphs().size(), 1u);
    const std::vector<TextRun> expected = {{"plain ", CharFormat{false, false, 10}},
                                           {"bold ", CharFormat{true, true, 10}},
                                           {"small", CharFormat{true, true, 8}},
                                           {" again", CharFormat{false, false, 10}}};
    EXPECT_EQ(document.paragraphs()[0].runs, expected);
}

TEST(RichTextRtfReaderTest, ParagraphFormatUntilPardAndPlainResetsCharacters)
{
    // Alignment and tab stops carry across par until pard resets them. tx counts twips, twenty to
    // a stop unit: 3000 is 150, and 4010 rounds up to 201. plain drops bold and sets the size back
    // to 12.
    RichText document = RtfReader::read("{\\rtf1\\pard\\qc\\tx3000\\tx4010 Head\\par "
                                        "Still centred\\par\\pard\\qr\\b\\fs30 Right\\par "
                                        "\\plain Plain\\par}");
    const std::vector<Paragraph>& paragraphs = document.paragraphs();
    ASSERT_EQ(paragraphs.size(), 4u);
    EXPECT_EQ(paragraphs[0].alignment, TextAlignment::Center);
    EXPECT_EQ(paragraphs[0].tabStops, (std::vector<int>{150, 201}));
    EXPECT_EQ(paragraphs[1].alignment, TextAlignment::Center);
    EXPECT_EQ(paragraphs[2].alignment, TextAlignment::Right);
    EXPECT_TRUE(paragraphs[2].tabStops.empty());
    EXPECT_EQ(paragraphs[2].runs[0].format, (CharFormat{true, false, 15}));
    EXPECT_EQ(paragraphs[3].runs[0].format, (CharFormat{false, false, 12}));
}

TEST(RichTextRtfReaderTest, MalformedInputReadsWhatItCan)
{
    // Unclosed groups end with the input and unmatched closing braces are ignored. A cut-off hex
    // escape is dropped, but the letter after a bad digit is kept. Oversized numbers do not stop
    // the read, a bin count past the end swallows the rest, and control bytes are dropped whether
    // raw or escaped.
    const TextCase cases[] = {
        {"UnclosedGroups", "{\\rtf1 abc{\\b def", "abcdef"},
        {"StrayClosingBraces", "}}abc}{x}", "abcx"},
        {"TruncatedHexEscape", "{\\rtf1 a\\'4", "a"},
        {"HexEscapeWithBadDigit", "{\\rtf1 a\\'4zb\\par}", "azb"},
        {"BackslashAtEnd", "abc\\", "abc"},
        {"HugeParameters", "{\\rtf1\\fs99999999999999999999\\tx-5\\u99999999999999 ?x}", "?x"},
        {"BinaryPastTheEnd", "{\\rtf1 a\\bin999999999 bcd", "a"},
        {"UnclosedSkippedTable", "{\\rtf1 a{\\fonttbl{\\f0 Arial;}", "a"},
        {"ControlCharactersDropped",
         "a\x01\x0b"
         "b\\'0a\\'00c",
         "abc"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RtfReader::read(c.rtf).plainText(), c.text);
    }
}

// Random mixtures of the characters that steer the parser; under the sanitizers a read must
// neither crash nor let a line break or control byte into a paragraph.
TEST(RichTextRtfReaderTest, RandomInputNeverBreaksTheModel)
{
    const std::string alphabet = "{}\\'*0123456789abfisuxcpqlrtdn- \r\n\t\x80\xff";
    // Seeding from gtest's random seed makes a failing round repeat under the same seed, and the
    // trace prints the input that failed.
    std::mt19937 random(::testing::UnitTest::GetInstance()->random_seed());
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 200);
    for (int round = 0; round < 3000; ++round) {
        std::string input;
        for (int n = length(random); n > 0; --n)
            input += alphabet[pick(random)];
        SCOPED_TRACE(input);
        RichText document = RtfReader::read(input);
        for (const Paragraph& paragraph : document.paragraphs()) {
            for (const TextRun& run : paragraph.runs) {
                // Runs are never empty, and tab is the only byte below 0x20 allowed in them.
                ASSERT_FALSE(run.text.empty());
                for (char c : run.text)
                    ASSERT_TRUE(c == '\t' || static_cast<unsigned char>(c) >= 0x20);
            }
        }
    }
}

}  // namespace
}  // namespace vardel
