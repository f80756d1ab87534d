/*
 * Wraps a parsed expression tree. parse builds the tree from text against a field schema, and
 * evaluate runs the root node on one record. evaluate returns a reference to the value the root
 * node holds, so the next evaluate overwrites it.
 */
#include "Expression.h"

#include "ExpressionNode.h"
#include "ExpressionParser.h"
#include "NumberText.h"

namespace vardel {

namespace {
constexpr int kTextDecimals = 10;
}

Expression::Expression(std::unique_ptr<expr::Node> root) : root_(std::move(root)) {}

Expression::~Expression() = default;

std::unique_ptr<Expression> Expression::parse(std::string_view text, const FieldSchema& schema)
{
    expr::ExpressionParser parser(text, schema);
    return std::unique_ptr<Expression>(new Expression(parser.parse()));
}

ValueType Expression::resultType() const
{
    return root_->type();
}

const Value& Expression::evaluate(const RecordContext& record)
{
    root_->evaluate(record);
    return root_->value();
}

std::string Expression::toText(const Value& value)
{
    switch (value.type) {
    case ValueType::Character: return value.text;
    // Numbers are rendered with 10 decimal places.
    case ValueType::Number: return plainNumberText(value.number, kTextDecimals);
    case ValueType::Logical: return value.logical ? "T" : "F";
    case ValueType::Date: return value.date.toText();
    }
    // Reached only for a type value outside the four handled cases.
    return {};
}

}  // namespace vardel
