#pragma once

#include <cstddef>
#include <string_view>

namespace vardel::expr {

enum class TokenKind {
    End,
    Number,      // 12, 1.5, .5
    String,      // "text" or 'text'; `text` holds the bytes between the quotes
    Identifier,  // a field or function name
    True,        // .T. or .Y.
    False,       // .F. or .N.
    And,         // .AND.
    Or,          // .OR.
    Not,         // .NOT.
    Plus,
    Minus,
    Star,
    Slash,
    Power,       // ^ or **
    Equal,       // =
    ExactEqual,  // ==
    Dollar,      // $
    NotEqual,    // <> or #
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    LeftParen,
    RightParen,
    Comma,
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::string_view text;  // the token as written (for String: without the quotes)
    double number = 0;
    std::size_t position = 0;  // 1-based column of the first character
};

// Splits an expression into tokens, one at a time. The text must outlive the lexer and its
// tokens. next() throws ExpressionError on a character that starts no token, an unterminated
// string, an unknown dotted word (.XYZ.) or a number too large for a double.
class ExpressionLexer {
public:
    explicit ExpressionLexer(std::string_view text) : text_(text) {}

    Token next();

private:
    Token lexNumber();
    Token lexIdentifier();
    Token lexString();
    Token lexDottedWord();
    Token lexOperator();
    Token make(TokenKind kind, std::size_t start, std::size_t length);
    [[noreturn]] void fail(const char* what, std::size_t start) const;
    char peek(std::size_t ahead = 0) const;

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Plain ASCII letter test that does not depend on the C locale.
inline bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

inline bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace vardel::expr
