/*
 * Checks RichText, which holds paragraphs made of text runs. Character and paragraph formats are
 * set first and apply to the text added after them. addLine starts a paragraph, appendText
 * continues the last one, and a line break inside appended text opens another.
 */
#include "RichText.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(RichTextModelTest, PlainTextLinesBecomeParagraphsWhateverTheLineBreak)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> paragraphs;
    };
    // Any of CR LF, LF or CR ends a paragraph. A break at the very end adds no empty paragraph, an
    // empty line between two lines does, and empty text gives no paragraphs.
    const Case cases[] = {
        {"CrLf", "one\r\ntwo\r\n", {"one", "two"}},
        {"Lf", "one\ntwo", {"one", "two"}},
        {"Cr", "one\rtwo\r", {"one", "two"}},
        {"BlankLineKept", "one\n\ntwo\n", {"one", "", "two"}},
        {"Empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichText document = RichText::fromPlainText(c.text);
        std::vector<std::string> texts;
        for (const Paragraph& paragraph : document.paragraphs())
            texts.push_back(paragraph.text());
        EXPECT_EQ(texts, c.paragraphs);
    }
}

TEST(RichTextModelTest, TextTakesTheFormatSetBeforeItAndSameFormatTextIsOneRun)
{
    RichText document;
    document.setBold(true);
    document.setFontSize(12);
    document.addLine("Title");
    document.setBold(false);
    document.appendText(" and");
    // Size 12 stays after bold is turned off, and the two appends share one format, so they merge
    // into a single run.
    document.appendText(" more");

    ASSERT_EQ(document.paragraphs().size(), 1u);
    const std::vector<TextRun>& runs = document.paragraphs()[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (TextRun{"Title", CharFormat{true, false, 12}}));
    EXPECT_EQ(runs[1], (TextRun{" and more", CharFormat{false, false, 12}}));
}

TEST(RichTextModelTest, ParagraphFormatIsTakenWhenTheParagraphStarts)
{
    RichText document;
    document.setTabStops({150, 200});
    document.setAlignment(TextAlignment::Center);
    document.addLine("first");
    // Changes made after addLine do not reach the paragraph already started; the paragraph opened
    // by the line break below takes them.
    document.setAlignment(TextAlignment::Right);
    document.setTabStops({});
    document.appendText(" still first\nsecond");

    ASSERT_EQ(document.paragraphs().size(), 2u);
    EXPECT_EQ(document.paragraphs()[0].alignment, TextAlignment::Center);
    EXPECT_EQ(document.paragraphs()[0].tabStops, (std::vector<int>{150, 200}));
    EXPECT_EQ(document.paragraphs()[0].text(), "first still first");
    EXPECT_EQ(document.paragraphs()[1].alignment, TextAlignment::Right);
    EXPECT_TRUE(document.paragraphs()[1].tabStops.empty());
    EXPECT_EQ(document.plainText(), "first still first\nsecond");
}

}  // namespace
}  // namespace vardel
