/*
 * Turns a RichText document into an RTF string: the fixed header, one \pard line per paragraph,
 * then the closing brace. One optional CharFormat is carried through every paragraph and run, so
 * each run writes only the bold, italic and size words that differ from the run before it, and the
 * very first run writes all three. writeFile puts that string in a binary file and checks the
 * stream once.
 */
#include "RtfWriter.h"

#include <fstream>
#include <optional>
#include <stdexcept>

namespace vardel {

namespace {

constexpr const char* kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n";
constexpr int kTwipsPerPoint = 20;
constexpr int kHalfPointsPerPoint = 2;

const char* alignmentWord(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Center: return "\\qc";
    case TextAlignment::Right: return "\\qr";
    case TextAlignment::Left: break;
    }
    // Left, and any alignment the switch does not name, is written as \ql.
    return "\\ql";
}

// The control words that take the format from `before` (nothing yet: everything) to `after`.
std::string formatChange(const std::optional<CharFormat>& before, const CharFormat& after)
{
    std::string words;
    if (!before || before->bold != after.bold)
        words += after.bold ? "\\b" : "\\b0";
    if (!before || before->italic != after.italic)
        words += after.italic ? "\\i" : "\\i0";
    if (!before || before->fontSize != after.fontSize)
        words += "\\fs" + std::to_string(after.fontSize * kHalfPointsPerPoint);
    return words;
}

std::string escapedText(const std::string& text)
{
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (byte >= 0x80) {
            // 0xE9 becomes \'e9: high nibble, then low nibble, in lower-case hex.
            out += "\\'";
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        } else if (byte >= 0x20) {
            out += c;
        }
    }
    return out;
}

std::string paragraphText(const Paragraph& paragraph, std::optional<CharFormat>& current)
{
    std::string out = "\\pard";
    out += alignmentWord(paragraph.alignment);
    for (int stop : paragraph.tabStops)
        out += "\\tx" + std::to_string(stop * kTwipsPerPoint);
    // Starts true because \pard and the alignment word need a delimiter before the first run's
    // text even when that run changes no format.
    bool afterControlWord = true;
    for (const TextRun& run : paragraph.runs) {
        std::string change = formatChange(current, run.format);
        current = run.format;
        out += change;
        // The blank ends the last control word; it is not part of the text.
        if (afterControlWord || !change.empty())
            out += ' ';
        out += escapedText(run.text);
        afterControlWord = false;
    }
    return out + "\\par\n";
}

}  // namespace

std::string RtfWriter::write(const RichText& document)
{
    std::string out = kHeader;
    std::optional<CharFormat> current;
    for (const Paragraph& paragraph : document.paragraphs())
        out += paragraphText(paragraph, current);
    return out + "}";
}

void RtfWriter::writeFile(const RichText& document, const std::filesystem::path& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    std::string bytes = write(document);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Checked after close, so a failed open, a failed write or a failed final flush all end in the
    // exception.
    if (!file)
        throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace vardel
