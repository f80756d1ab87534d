/*
 * Turns expression text into tokens on demand. next() skips blanks and then picks a scanner from
 * the first character; each scanner finds where the token ends and passes the span to make, which
 * also moves pos_ past it. Tokens hold views into the text, so the text must stay alive while they
 * are used. Every error goes through fail, which reports a 1-based position and does not return.
 */
#include "ExpressionLexer.h"

#include "CodePage.h"
#include "ExpressionValue.h"

#include <charconv>
#include <cmath>
#include <string>

namespace vardel::expr {

namespace {

bool isIdentifierChar(char c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || c == '_';
}

bool isBlank(char c)
{
    // Tabs and line breaks also count as blanks, so text spread over several lines lexes the same
    // as text on one line.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The dotted words, compared without case. .Y. and .N. are the older spellings of .T. and .F.
struct DottedWord {
    std::string_view word;
    TokenKind kind;
};

// Only whole words match, so .A. or .ANDX. are errors rather than prefixes.
constexpr DottedWord kDottedWords[] = {
    {"AND", TokenKind::And}, {"OR", TokenKind::Or},  {"NOT", TokenKind::Not},
    {"T", TokenKind::True},  {"Y", TokenKind::True}, {"F", TokenKind::False},
    {"N", TokenKind::False},
};

bool sameWord(std::string_view written, std::string_view upper)
{
    if (written.size() != upper.size())
        return false;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (upperAnsi(static_cast<unsigned char>(written[i])) !=
            static_cast<unsigned char>(upper[i]))
            return false;
    }
    return true;
}

}  // namespace

char ExpressionLexer::peek(std::size_t ahead) const
{
    // Past the end this gives '\0', which is neither a digit nor an operator, so lookahead at the
    // end needs no separate bounds test.
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
}

Token ExpressionLexer::make(TokenKind kind, std::size_t start, std::size_t length)
{
    Token token;
    token.kind = kind;
    token.text = text_.substr(start, length);
    // Positions are 1-based; the End token reports one past the last character.
    token.position = start + 1;
    // Because make sets pos_, the next call starts right after this token.
    pos_ = start + length;
    return token;
}

void ExpressionLexer::fail(const char* what, std::size_t start) const
{
    throw ExpressionError(std::string(what) + " at position " + std::to_string(start + 1));
}

Token ExpressionLexer::next()
{
    while (pos_ < text_.size() && isBlank(text_[pos_]))
        ++pos_;
    if (pos_ >= text_.size())
        return make(TokenKind::End, text_.size(), 0);
    char c = text_[pos_];
    // A point starts a number only when a digit follows it, so ".5" is a number while ".AND." goes
    // to lexDottedWord.
    if (isAsciiDigit(c) || (c == '.' && isAsciiDigit(peek(1))))
        return lexNumber();
    if (isAsciiLetter(c) || c == '_')
        return lexIdentifier();
    if (c == '"' || c == '\'')
        return lexString();
    if (c == '.')
        return lexDottedWord();
    return lexOperator();
}

Token ExpressionLexer::lexNumber()
{
    std::size_t start = pos_;
    std::size_t end = start;
    while (end < text_.size() && isAsciiDigit(text_[end]))
        ++end;
    // A point belongs to the number only when a digit follows, so "1.AND." stays 1 .AND.
    if (end + 1 < text_.size() && text_[end] == '.' && isAsciiDigit(text_[end + 1])) {
        ++end;
        while (end < text_.size() && isAsciiDigit(text_[end]))
            ++end;
    }
    double value = 0;
    auto result = std::from_chars(text_.data() + start, text_.data() + end, value);
    // from_chars reports result_out_of_range when the digit run is too long for a double, for
    // example a few hundred digits; the isfinite test turns any non-finite value into the same
    // error.
    if (result.ec != std::errc() || !std::isfinite(value))
        fail("Number out of range", start);
    Token token = make(TokenKind::Number, start, end - start);
    token.number = value;
    return token;
}

Token ExpressionLexer::lexIdentifier()
{
    std::size_t start = pos_;
    std::size_t end = start;
    while (end < text_.size() && isIdentifierChar(text_[end]))
        ++end;
    return make(TokenKind::Identifier, start, end - start);
}

Token ExpressionLexer::lexString()
{
    std::size_t start = pos_;
    // The string ends at the next quote of its own kind, so "it's" keeps its apostrophe; there is
    // no way to write the opening quote itself inside the string.
    std::size_t close = text_.find(text_[start], start + 1);
    if (close == std::string_view::npos)
        fail("Unterminated string", start);
    // make records the span including both quotes and moves pos_ past the closing one; the token
    // text is then narrowed to the bytes inside.
    Token token = make(TokenKind::String, start, close + 1 - start);
    token.text = text_.substr(start + 1, close - start - 1);
    return token;
}

Token ExpressionLexer::lexDottedWord()
{
    std::size_t start = pos_;
    std::size_t end = start + 1;
    while (end < text_.size() && isAsciiLetter(text_[end]))
        ++end;
    // The closing point must follow the letters immediately, so ".T" at the end of the text or ".T
    // x" fails.
    if (end >= text_.size() || text_[end] != '.')
        fail("Unknown operator", start);
    std::string_view word = text_.substr(start + 1, end - start - 1);
    for (const DottedWord& candidate : kDottedWords) {
        if (sameWord(word, candidate.word))
            return make(candidate.kind, start, end + 1 - start);
    }
    fail("Unknown operator", start);
}

Token ExpressionLexer::lexOperator()
{
    std::size_t start = pos_;
    char c = text_[start];
    char following = peek(1);
    switch (c) {
    case '+': return make(TokenKind::Plus, start, 1);
    case '-': return make(TokenKind::Minus, start, 1);
    case '*':
        // ** gives the same Power token as ^.
        if (following == '*')
            return make(TokenKind::Power, start, 2);
        return make(TokenKind::Star, start, 1);
    case '/': return make(TokenKind::Slash, start, 1);
    case '^': return make(TokenKind::Power, start, 1);
    case '=':
        if (following == '=')
            return make(TokenKind::ExactEqual, start, 2);
        return make(TokenKind::Equal, start, 1);
    case '$': return make(TokenKind::Dollar, start, 1);
    case '#': return make(TokenKind::NotEqual, start, 1);
    case '<':
        if (following == '>')
            return make(TokenKind::NotEqual, start, 2);
        if (following == '=')
            return make(TokenKind::LessEqual, start, 2);
        return make(TokenKind::Less, start, 1);
    case '>':
        if (following == '=')
            return make(TokenKind::GreaterEqual, start, 2);
        return make(TokenKind::Greater, start, 1);
    case '(': return make(TokenKind::LeftParen, start, 1);
    case ')': return make(TokenKind::RightParen, start, 1);
    case ',': return make(TokenKind::Comma, start, 1);
    default: break;
    }
    // Any other character, including '\0' bytes inside the text, fails here.
    fail("Unexpected character", start);
}

}  // namespace vardel::expr
