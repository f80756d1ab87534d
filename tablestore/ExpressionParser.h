#pragma once

#include "ExpressionLexer.h"
#include "ExpressionNode.h"

#include <string_view>

namespace vardel::expr {

// Longest expression text accepted. Keys and FOR conditions stop at 220 characters; filters
// and label fields are shorter than this by far.
constexpr std::size_t kMaxExpressionLength = 4096;
// Deepest nesting of parentheses, prefix operators and function calls.
constexpr int kMaxNesting = 200;

// Recursive-descent parser for the dBase expression language. Builds the evaluation tree and
// checks operand types as it goes. Precedence, tightest first: prefix - + .NOT.; ^ **; * /;
// + -; comparisons; .AND.; .OR.; binary operators of one level group from the left.
class ExpressionParser {
public:
    ExpressionParser(std::string_view text, const FieldSchema& schema);

    // The tree of the whole text. Throws ExpressionError on anything that is not one complete,
    // well-typed expression over the schema's fields.
    NodePtr parse();

private:
    NodePtr parseOr();
    NodePtr parseAnd();
    NodePtr parseComparison();
    NodePtr parseAdditive();
    NodePtr parseMultiplicative();
    NodePtr parsePower();
    NodePtr parseUnary();
    NodePtr parsePrimary();
    NodePtr parseName(const Token& name);
    NodePtr parseCall(const Token& name);
    NodePtr parseParenthesized();

    NodePtr makeAdditive(const Token& op, NodePtr left, NodePtr right);
    NodePtr makeComparison(const Token& op, NodePtr left, NodePtr right);

    void advance();
    void expect(TokenKind kind, const char* what);
    void enterNesting();
    [[noreturn]] void fail(const std::string& what, const Token& at) const;

    class NestingScope;

    std::string_view text_;
    const FieldSchema& schema_;
    ExpressionLexer lexer_;
    Token current_;
    int nesting_ = 0;
};

}  // namespace vardel::expr
