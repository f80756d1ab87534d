/*
 * Reads RTF bytes in one pass into a RichText, keeping only bold, italic, font size, alignment,
 * tab stops and the text as 1252 bytes. RtfParser copies the group state at each brace and
 * restores it at the matching close, so formatting and skipping stay inside their group. Text
 * collects in runs_ until a paragraph ends; then it is copied into the document, which merges runs
 * of equal format. Parameters, tab stops, font sizes and skip counts are all clamped, so a
 * malformed file still yields a document instead of failing.
 */
#include "RtfReader.h"

#include "CodePage.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace vardel {

namespace {

constexpr int kDefaultFontSize = 12;  // RTF's default of \fs24
constexpr int kTwipsPerPoint = 20;
// Upper bounds on control words, parameters and tab stops, so that odd or hostile input stays
// within int and bounded memory.
constexpr std::size_t kMaxWordLength = 32;
constexpr std::size_t kMaxParameterDigits = 10;
constexpr std::size_t kMaxTabStops = 64;
constexpr int kMaxFontSize = 1638;
constexpr int kMaxUnicodeSkip = 16;
constexpr int kMaxTabStop = 22 * 72;  // a page width in points is far less

// Destinations whose text is not part of the document.
constexpr std::array<std::string_view, 17> kSkippedDestinations = {
    "fonttbl", "colortbl", "stylesheet", "info",      "pict",    "object",
    "header",  "footer",   "headerl",    "headerr",   "headerf", "footerl",
    "footerr", "footerf",  "footnote",   "listtable", "fldinst"};

struct CharByName {
    std::string_view word;
    unsigned char byte;
};

// Punctuation words as their 1252 bytes.
constexpr std::array<CharByName, 8> kSpecialChars = {{{"emdash", 0x97},
                                                      {"endash", 0x96},
                                                      {"bullet", 0x95},
                                                      {"lquote", 0x91},
                                                      {"rquote", 0x92},
                                                      {"ldblquote", 0x93},
                                                      {"rdblquote", 0x94},
                                                      {"emspace", ' '}}};

// The state that a group owns, saved at '{' and restored at '}'. skip hides all text until the
// group closes.
struct GroupState {
    CharFormat format{false, false, kDefaultFontSize};
    TextAlignment alignment = TextAlignment::Left;
    std::vector<int> tabStops;
    bool skip = false;
    int unicodeSkip = 1;
};

// The parameter stays 0 when no digits follow; hasParameter tells "\b" apart from "\b0".
struct ControlWord {
    std::string word;
    bool hasParameter = false;
    long long parameter = 0;
};

unsigned char ansiByteOf(long long codePoint)
{
    if (codePoint < 0)
        codePoint += 65536;  // \u takes a signed 16-bit value
    if (codePoint >= 0 && codePoint < 0x80)
        return static_cast<unsigned char>(codePoint);
    // Other code points are looked up among the table's upper bytes; any with no 1252 byte becomes
    // '?'.
    const auto& table = codePage1252().unicode;
    for (std::size_t byte = 0x80; byte < table.size(); ++byte) {
        if (table[byte] == static_cast<char32_t>(codePoint))
            return static_cast<unsigned char>(byte);
    }
    return '?';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Clamps in long long before narrowing, so a huge parameter cannot wrap.
int clampToInt(long long value, int low, int high)
{
    return static_cast<int>(
        std::clamp(value, static_cast<long long>(low), static_cast<long long>(high)));
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Holds the read position, the group stack and the paragraph being built; parse() runs once over
// the input.
class RtfParser {
public:
    explicit RtfParser(std::string_view input) : in_(input) {}

    RichText parse();

private:
    bool atEnd() const { return pos_ >= in_.size(); }
    void openGroup();
    void closeGroup();
    void readBackslash();
    ControlWord readControlWord();
    void readControlSymbol(char symbol);
    void readHexEscape();
    void applyControlWord(const ControlWord& control);
    bool applyCharacterWord(const ControlWord& control);
    bool applyParagraphWord(const ControlWord& control);
    bool applySpecialWord(const ControlWord& control);
    void skipBinary(long long count);
    bool consumeFallback();
    void emitByte(unsigned char byte);
    void endParagraph();

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<GroupState> stack_;
    GroupState state_;
    int pendingSkip_ = 0;
    std::vector<TextRun> runs_;
    RichText document_;
};

RichText RtfParser::parse()
{
    while (!atEnd()) {
        char c = in_[pos_++];
        if (c == '{')
            openGroup();
        else if (c == '}')
            closeGroup();
        else if (c == '\\')
            readBackslash();
        else if (c != '\r' && c != '\n' && !consumeFallback())
            emitByte(static_cast<unsigned char>(c));
    }
    // Text after the last \par becomes a final paragraph; with no text pending, none is added.
    if (!runs_.empty())
        endParagraph();
    return document_;
}

void RtfParser::openGroup()
{
    // A fallback count never carries across a brace.
    pendingSkip_ = 0;
    stack_.push_back(state_);
}

void RtfParser::closeGroup()
{
    pendingSkip_ = 0;
    // A stray closing brace has no group to end; the text goes on in the current state.
    if (stack_.empty())
        return;
    state_ = std::move(stack_.back());
    stack_.pop_back();
}

void RtfParser::readBackslash()
{
    // A backslash at the very end of the input is dropped.
    if (atEnd())
        return;
    if (!isLetter(in_[pos_])) {
        readControlSymbol(in_[pos_++]);
        return;
    }
    ControlWord control = readControlWord();
    // \bin is handled even in skipped groups, so its raw bytes are never read as RTF.
    if (control.word == "bin") {
        skipBinary(control.parameter);
        return;
    }
    // A control word counts as one fallback character, and in a skipped group it has no effect.
    if (state_.skip || consumeFallback())
        return;
    applyControlWord(control);
}

// Example: "\fs24 x" gives the word "fs" with parameter 24, and the single space is used up as the
// delimiter. Digits past the tenth are read but ignored.
ControlWord RtfParser::readControlWord()
{
    ControlWord control;
    while (!atEnd() && isLetter(in_[pos_]) && control.word.size() < kMaxWordLength)
        control.word += in_[pos_++];
    bool negative = !atEnd() && in_[pos_] == '-';
    if (negative)
        ++pos_;
    std::size_t digits = 0;
    while (!atEnd() && isDigit(in_[pos_])) {
        if (digits++ < kMaxParameterDigits)
            control.parameter = control.parameter * 10 + (in_[pos_] - '0');
        ++pos_;
    }
    control.hasParameter = digits > 0;
    if (negative)
        control.parameter = -control.parameter;
    if (!atEnd() && in_[pos_] == ' ')
        ++pos_;  // the delimiter belongs to the word
    return control;
}

void RtfParser::readControlSymbol(char symbol)
{
    // "\*" skips its whole group, known destination or not.
    if (symbol == '*') {
        state_.skip = true;
        return;
    }
    // Handled before the skip check, so the escape's hex digits are always consumed.
    if (symbol == '\'') {
        readHexEscape();
        return;
    }
    if (state_.skip || consumeFallback())
        return;
    if (symbol == '\\' || symbol == '{' || symbol == '}')
        emitByte(static_cast<unsigned char>(symbol));
    else if (symbol == '~')
        emitByte(0xA0);
    else if (symbol == '_')
        emitByte('-');
    else if (symbol == '\r' || symbol == '\n')
        endParagraph();
}

void RtfParser::readHexEscape()
{
    int value = 0;
    int digits = 0;
    while (digits < 2 && !atEnd() && hexValue(in_[pos_]) >= 0) {
        value = value * 16 + hexValue(in_[pos_++]);
        ++digits;
    }
    // An escape with fewer than two hex digits is dropped without using up a fallback character.
    // For example, "\'e9" stores byte 233.
    if (digits < 2 || state_.skip || consumeFallback())
        return;
    emitByte(static_cast<unsigned char>(value));
}

void RtfParser::applyControlWord(const ControlWord& control)
{
    // Any word that none of the three handles, and that is not listed as a destination, is
    // ignored.
    if (applyCharacterWord(control) || applyParagraphWord(control) || applySpecialWord(control))
        return;
    if (std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), control.word) !=
        kSkippedDestinations.end())
        state_.skip = true;
}

bool RtfParser::applyCharacterWord(const ControlWord& control)
{
    const std::string& word = control.word;
    // "\b" and "\b1" turn bold on, and "\b0" turns it off.
    bool on = !control.hasParameter || control.parameter != 0;
    if (word == "b")
        state_.format.bold = on;
    else if (word == "i")
        state_.format.italic = on;
    else if (word == "fs")
        state_.format.fontSize = control.hasParameter
                                     ? clampToInt(control.parameter / 2, 1, kMaxFontSize)
                                     : kDefaultFontSize;
    else if (word == "plain")
        state_.format = CharFormat{false, false, kDefaultFontSize};
    else
        return false;
    return true;
}

bool RtfParser::applyParagraphWord(const ControlWord& control)
{
    const std::string& word = control.word;
    // All four words end a paragraph; pages and sections are not kept.
    if (word == "par" || word == "line" || word == "page" || word == "sect") {
        endParagraph();
    } else if (word == "pard") {
        state_.alignment = TextAlignment::Left;
        state_.tabStops.clear();
    } else if (word == "ql" || word == "qj") {
        // Justified text is kept as left-aligned.
        state_.alignment = TextAlignment::Left;
    } else if (word == "qc") {
        state_.alignment = TextAlignment::Center;
    } else if (word == "qr") {
        state_.alignment = TextAlignment::Right;
    } else if (word == "tx") {
        // Twips are rounded to the nearest point, so \tx1440 gives (1440 + 10) / 20 = 72. Negative
        // positions are dropped, and stops past the 64th are ignored.
        if (control.parameter >= 0 && state_.tabStops.size() < kMaxTabStops)
            state_.tabStops.push_back(clampToInt(
                (control.parameter + kTwipsPerPoint / 2) / kTwipsPerPoint, 0, kMaxTabStop));
    } else {
        return false;
    }
    return true;
}

bool RtfParser::applySpecialWord(const ControlWord& control)
{
    const std::string& word = control.word;
    if (word == "tab") {
        emitByte('\t');
    } else if (word == "u") {
        emitByte(ansiByteOf(control.parameter));
        // The next unicodeSkip characters are the fallback and are swallowed; this count can be a
        // byte, an escape, a control word or a control symbol.
        pendingSkip_ = state_.unicodeSkip;
    } else if (word == "uc") {
        state_.unicodeSkip = clampToInt(control.parameter, 0, kMaxUnicodeSkip);
    } else {
        auto special = std::find_if(kSpecialChars.begin(), kSpecialChars.end(),
                                    [&](const CharByName& c) { return c.word == word; });
        if (special == kSpecialChars.end())
            return false;
        emitByte(special->byte);
    }
    return true;
}

void RtfParser::skipBinary(long long count)
{
    // Clamped to the bytes that are left, and to 0 for a negative count.
    auto left = static_cast<long long>(in_.size() - pos_);
    pos_ += static_cast<std::size_t>(std::clamp(count, 0LL, left));
}

// After \uN the next characters are the fallback for readers without Unicode.
bool RtfParser::consumeFallback()
{
    // Each call uses up one fallback character.
    if (pendingSkip_ == 0)
        return false;
    --pendingSkip_;
    return true;
}

void RtfParser::emitByte(unsigned char byte)
{
    // Control bytes other than tab never reach the text.
    if (state_.skip || (byte < 0x20 && byte != '\t'))
        return;
    // A change of format starts a new run.
    if (runs_.empty() || !(runs_.back().format == state_.format))
        runs_.push_back(TextRun{{}, state_.format});
    runs_.back().text += static_cast<char>(byte);
}

void RtfParser::endParagraph()
{
    // A paragraph takes the alignment and tab stops in effect where it ends, not where it began.
    document_.setAlignment(state_.alignment);
    document_.setTabStops(state_.tabStops);
    document_.newParagraph();
    // Replays the runs through the document's format setters, so its own merging rules apply. With
    // no runs, \par still adds an empty paragraph.
    for (const TextRun& run : runs_) {
        document_.setBold(run.format.bold);
        document_.setItalic(run.format.italic);
        document_.setFontSize(run.format.fontSize);
        document_.appendText(run.text);
    }
    runs_.clear();
}

}  // namespace

RichText RtfReader::read(const std::string& rtf)
{
    return RtfParser(rtf).parse();
}

RichText RtfReader::readFile(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes unchanged; a file that cannot be opened throws
    // std::runtime_error.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path.string());
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return read(bytes);
}

}  // namespace vardel
