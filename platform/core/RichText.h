#pragma once

#include <string>
#include <vector>

namespace vardel {

enum class TextAlignment { Left, Center, Right };

// The character format of a stretch of text. Sizes are whole points.
struct CharFormat {
    bool bold = false;
    bool italic = false;
    int fontSize = 10;

    bool operator==(const CharFormat&) const = default;
};

// Text (1252 bytes, never a line break; '\t' moves to the next tab stop) in one format.
struct TextRun {
    std::string text;
    CharFormat format;

    bool operator==(const TextRun&) const = default;
};

// One paragraph: its runs, its alignment and its tab stops in points from the left margin.
struct Paragraph {
    std::vector<TextRun> runs;
    TextAlignment alignment = TextAlignment::Left;
    std::vector<int> tabStops;

    std::string text() const;
    bool operator==(const Paragraph&) const = default;
};

// A small rich text document: a list of paragraphs. It is built the way a listing window fills
// its rich text control: set the format, then add lines (or append text) that take it.
// Adjacent text in the same format always forms one run, so equal documents compare equal.
class RichText {
public:
    // Each line of the text (CR/LF, LF or CR ends a line) becomes a paragraph in the default
    // format; a final line break adds no empty paragraph.
    static RichText fromPlainText(const std::string& text);
    static RichText fromLines(const std::vector<std::string>& lines);

    // The format that text added from now on takes.
    void setBold(bool bold) { format_.bold = bold; }
    void setItalic(bool italic) { format_.italic = italic; }
    void setFontSize(int points) { format_.fontSize = points; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }
    void setTabStops(std::vector<int> points) { tabStops_ = std::move(points); }
    const CharFormat& format() const { return format_; }

    // Adds one paragraph holding `line`; line breaks inside it start further paragraphs.
    void addLine(const std::string& line);
    // Appends text to the last paragraph (starting one when there is none); line breaks start
    // new paragraphs.
    void appendText(const std::string& text);
    // Starts a new, empty paragraph in the current paragraph format.
    void newParagraph();

    const std::vector<Paragraph>& paragraphs() const { return paragraphs_; }
    bool empty() const { return paragraphs_.empty(); }
    // The paragraphs' texts joined by "\n".
    std::string plainText() const;

    bool operator==(const RichText& other) const { return paragraphs_ == other.paragraphs_; }

private:
    void appendToLast(const std::string& text);

    std::vector<Paragraph> paragraphs_;
    CharFormat format_;
    TextAlignment alignment_ = TextAlignment::Left;
    std::vector<int> tabStops_;
};

}  // namespace vardel
