/*
 * Builds a RichText as a list of paragraphs, each made of runs that carry a character format. The
 * current format, alignment and tab stops set on the document are stamped onto each new paragraph
 * and each piece of text as it is added. Line breaks in added text always start new paragraphs, so
 * no run ever holds CR or LF.
 */
#include "RichText.h"

namespace vardel {

std::string Paragraph::text() const
{
    std::string result;
    for (const TextRun& run : runs)
        result += run.text;
    return result;
}

RichText RichText::fromPlainText(const std::string& text)
{
    RichText document;
    std::string line;
    // CR LF counts as one break, and a lone CR or LF counts as one. For example, "a\r\n\r\nb"
    // gives the paragraphs "a", "" and "b".
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        document.addLine(line);
        line.clear();
    }
    // A trailing break leaves line empty, so no empty last paragraph is added; an empty text gives
    // no paragraphs at all.
    if (!line.empty())
        document.addLine(line);
    return document;
}

RichText RichText::fromLines(const std::vector<std::string>& lines)
{
    RichText document;
    for (const std::string& line : lines)
        document.addLine(line);
    return document;
}

void RichText::addLine(const std::string& line)
{
    newParagraph();
    appendText(line);
}

void RichText::appendText(const std::string& text)
{
    // The first text ever appended needs a paragraph to go into.
    if (paragraphs_.empty())
        newParagraph();
    std::string piece;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\r' && c != '\n') {
            piece += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        appendToLast(piece);
        piece.clear();
        // A break at the very end leaves a new, empty paragraph after the text.
        newParagraph();
    }
    appendToLast(piece);
}

void RichText::newParagraph()
{
    Paragraph paragraph;
    paragraph.alignment = alignment_;
    paragraph.tabStops = tabStops_;
    // Alignment and tab stops are copied, so changing them later does not touch paragraphs already
    // made.
    paragraphs_.push_back(std::move(paragraph));
}

std::string RichText::plainText() const
{
    std::string result;
    for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
        if (i > 0)
            result += '\n';
        result += paragraphs_[i].text();
    }
    return result;
}

void RichText::appendToLast(const std::string& text)
{
    // Skipping empty pieces keeps empty runs out, so documents with equal text compare equal.
    if (text.empty())
        return;
    std::vector<TextRun>& runs = paragraphs_.back().runs;
    // Text in the same format as the last run joins that run instead of starting a new one.
    if (!runs.empty() && runs.back().format == format_)
        runs.back().text += text;
    else
        runs.push_back(TextRun{text, format_});
}

}  // namespace vardel
