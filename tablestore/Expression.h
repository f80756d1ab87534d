#pragma once

#include "ExpressionValue.h"
#include "FieldInfo.h"

#include <memory>
#include <string>
#include <string_view>

namespace vardel {

namespace expr {
class Node;
}

// A dBase expression (index key, filter, while condition or Evaluate text) parsed against the
// fields of one table.
//
//   auto key = Expression::parse("upper(last + first)+str(recno(),5)", schema);
//   const Value& v = key->evaluate({recordBytes, recNo, false});
class Expression {
public:
    // Parses once against the table's fields. Throws ExpressionError on a syntax error, an
    // unknown field or function, or operand types that cannot go together (all checked here,
    // so evaluate() never meets a type error). Any text, however malformed, deeply nested or
    // long, gives a result or ExpressionError.
    static std::unique_ptr<Expression> parse(std::string_view text, const FieldSchema& schema);

    ValueType resultType() const;

    // Evaluates on one record. REQUIRES: record.record holds a whole record of the schema the
    // expression was parsed against, unless record.eof. Returns storage owned by the
    // expression, valid until the next evaluate. After the first evaluation evaluating again
    // does not allocate (for texts up to 4096 bytes per part). Throws ETableError 358 on a
    // division by zero (reported first when reporting is on).
    const Value& evaluate(const RecordContext& record);

    // The value as the table component's Evaluate returns it: characters as they are; a
    // number in plain decimals (at most 10, no trailing zeros); "T" or "F"; a date as
    // MM/DD/YYYY.
    static std::string toText(const Value& value);

    ~Expression();
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;

private:
    explicit Expression(std::unique_ptr<expr::Node> root);

    std::unique_ptr<expr::Node> root_;
};

}  // namespace vardel
