/*
 * Implements the evaluation tree. On each evaluate call, every node computes its result into its
 * own Value, so results live in the nodes and the text buffers reserved at construction are
 * reused. FieldNodes decode record bytes at a fixed offset; operator nodes evaluate their operands
 * first and then combine them; FunctionNodes pass their arguments to a FunctionDef. Types and
 * maximum lengths are fixed when nodes are built, so evaluate never checks whether types fit.
 * Division by zero is raised through raiseDivideByZero.
 */
#include "ExpressionNode.h"

#include "ExpressionFunctions.h"
#include "NumberText.h"
#include "TableError.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace vardel::expr {

namespace {

bool isTrueByte(char c)
{
    // Only T, t, Y and y read as true; a blank, '?' or anything else reads as false.
    return c == 'T' || c == 't' || c == 'Y' || c == 'y';
}

constexpr std::size_t kDtosLength = 8;

DbfDate readDate(const char* bytes, std::size_t length)
{
    if (length >= kDtosLength)
        return DbfDate::fromDtos(bytes);
    // A date field narrower than YYYYMMDD holds no valid date; never read past it.
    return DbfDate();
}

DbfDate shiftDate(DbfDate date, double days)
{
    // The limits are computed once; a shift that lands outside years 1..9999 gives the empty date
    // instead of an invalid one.
    static const double kFirstDay = DbfDate::fromYmd(1, 1, 1).dayNumber();
    static const double kLastDay = DbfDate::fromYmd(9999, 12, 31).dayNumber();
    if (date.isEmpty() || !std::isfinite(days))
        return DbfDate();
    // Days are truncated, so adding 1.9 moves one day. The sum is kept as a double so that a huge
    // count cannot overflow before the range check.
    double target = date.dayNumber() + std::trunc(days);
    if (target < kFirstDay || target > kLastDay)
        return DbfDate();
    return DbfDate::fromDayNumber(static_cast<int32_t>(target));
}

// Dates in comparison order: the empty date after every real one.
int64_t dateOrderKey(DbfDate date)
{
    // The empty date maps to the largest key, so max() of a real date and an empty date picks the
    // empty one.
    return date.isEmpty() ? std::numeric_limits<int64_t>::max() : date.dayNumber();
}

template <typename T>
int threeWay(T a, T b)
{
    // Uses only <, so a NaN compares equal to every number.
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareBytes(const std::string& a, const std::string& b)
{
    std::size_t common = std::min(a.size(), b.size());
    // The common prefix decides first, and a length of 0 skips memcmp; after that the shorter text
    // sorts first, so "AB" < "ABC".
    int result = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common);
    if (result != 0)
        return result;
    return threeWay(a.size(), b.size());
}

bool beginsWith(const std::string& text, const std::string& prefix)
{
    // An empty prefix gives false.
    return !prefix.empty() && text.size() >= prefix.size() &&
           std::memcmp(text.data(), prefix.data(), prefix.size()) == 0;
}

}  // namespace

std::size_t addLengths(std::size_t a, std::size_t b)
{
    // Saturates at SIZE_MAX instead of wrapping, so length bounds only ever grow.
    return a > std::numeric_limits<std::size_t>::max() - b ? std::numeric_limits<std::size_t>::max()
                                                           : a + b;
}

Node::Node(ValueType type, std::size_t maxLength)
    : maxLength_(type == ValueType::Character ? maxLength : 0)
{
    value_.type = type;
    // The reserve is capped at kReserveLimit, so a huge bound does not reserve a huge buffer;
    // longer text grows the buffer on its first evaluation.
    value_.text.reserve(std::min(maxLength_, kReserveLimit));
}

LiteralNode::LiteralNode(Value value) : Node(value.type, value.text.size())
{
    // The base constructor has already set the type and reserved space; the literal's own value
    // then replaces it whole.
    value_ = std::move(value);
}

ValueType FieldNode::typeOf(const FieldInfo& field)
{
    switch (field.type) {
    case 'N': return ValueType::Number;
    case 'L': return ValueType::Logical;
    case 'D': return ValueType::Date;
    default: return ValueType::Character;
    }
}

FieldNode::FieldNode(const FieldInfo& field)
    : Node(typeOf(field), static_cast<std::size_t>(std::max(field.length, 0))),
      offset_(static_cast<std::size_t>(std::max(field.offset, 0))),
      length_(static_cast<std::size_t>(std::max(field.length, 0)))
{
}

void FieldNode::evaluate(const RecordContext& record)
{
    // Past the last record every field reads as blank: spaces, 0, false, the empty date.
    const char* bytes = record.eof || record.record == nullptr ? nullptr : record.record + offset_;
    switch (value_.type) {
    case ValueType::Character:
        if (bytes != nullptr)
            value_.text.assign(bytes, length_);
        else
            value_.text.assign(length_, ' ');
        break;
    case ValueType::Number:
        value_.number = bytes != nullptr ? parseStoredNumber({bytes, length_}) : 0;
        break;
    case ValueType::Logical:
        // A field of length 0 reads as false.
        value_.logical = bytes != nullptr && length_ > 0 && isTrueByte(bytes[0]);
        break;
    case ValueType::Date:
        value_.date = bytes != nullptr ? readDate(bytes, length_) : DbfDate();
        break;
    }
}

// The result has the operand's type: Negate works on numbers and the other op on logicals.
UnaryNode::UnaryNode(Op op, NodePtr operand)
    : Node(operand->type(), 0), op_(op), operand_(std::move(operand))
{
}

void UnaryNode::evaluate(const RecordContext& record)
{
    operand_->evaluate(record);
    if (op_ == Op::Negate)
        value_.number = -operand_->value().number;
    else
        value_.logical = !operand_->value().logical;
}

BinaryNode::BinaryNode(ValueType type, std::size_t maxLength, NodePtr&& left, NodePtr&& right)
    : Node(type, maxLength), left_(std::move(left)), right_(std::move(right))
{
}

void BinaryNode::evaluateOperands(const RecordContext& record)
{
    left_->evaluate(record);
    right_->evaluate(record);
}

ArithmeticNode::ArithmeticNode(Op op, NodePtr left, NodePtr right)
    : BinaryNode(ValueType::Number, 0, std::move(left), std::move(right)), op_(op)
{
}

void ArithmeticNode::evaluate(const RecordContext& record)
{
    evaluateOperands(record);
    double a = left().number;
    double b = right().number;
    switch (op_) {
    case Op::Add: value_.number = a + b; break;
    case Op::Subtract: value_.number = a - b; break;
    case Op::Multiply: value_.number = a * b; break;
    case Op::Divide:
        // The test also catches -0.0, and it raises before the division, so no infinity is ever
        // stored.
        if (b == 0)
            raiseDivideByZero();
        value_.number = a / b;
        break;
    case Op::Power: value_.number = std::pow(a, b); break;
    }
}

ConcatNode::ConcatNode(NodePtr left, NodePtr right)
    : BinaryNode(ValueType::Character, addLengths(left->maxLength(), right->maxLength()),
                 std::move(left), std::move(right))
{
}

void ConcatNode::evaluate(const RecordContext& record)
{
    evaluateOperands(record);
    value_.text.assign(left().text);
    value_.text.append(right().text);
}

BlankMovingConcatNode::BlankMovingConcatNode(NodePtr left, NodePtr right)
    : BinaryNode(ValueType::Character, addLengths(left->maxLength(), right->maxLength()),
                 std::move(left), std::move(right))
{
}

// Trailing blanks of the left text move to the end: "AB  " with "CD" gives "ABCD  ". The length is
// the same as plain concatenation, so both nodes share one bound.
void BlankMovingConcatNode::evaluate(const RecordContext& record)
{
    evaluateOperands(record);
    const std::string& a = left().text;
    std::size_t last = a.find_last_not_of(' ');
    std::size_t kept = last == std::string::npos ? 0 : last + 1;
    value_.text.assign(a, 0, kept);
    value_.text.append(right().text);
    value_.text.append(a.size() - kept, ' ');
}

DateShiftNode::DateShiftNode(NodePtr left, NodePtr right, bool subtract)
    : BinaryNode(ValueType::Date, 0, std::move(left), std::move(right)), subtract_(subtract),
      dateOnLeft_(this->left().type == ValueType::Date)
{
}

void DateShiftNode::evaluate(const RecordContext& record)
{
    evaluateOperands(record);
    // Covers both date + days and days + date; the subtract flag then negates the days.
    DbfDate date = dateOnLeft_ ? left().date : right().date;
    double days = dateOnLeft_ ? right().number : left().number;
    value_.date = shiftDate(date, subtract_ ? -days : days);
}

DateDifferenceNode::DateDifferenceNode(NodePtr left, NodePtr right)
    : BinaryNode(ValueType::Number, 0, std::move(left), std::move(right))
{
}

void DateDifferenceNode::evaluate(const RecordContext& record)
{
    evaluateOperands(record);
    DbfDate a = left().date;
    DbfDate b = right().date;
    // If either date is empty the difference is 0.
    value_.number = a.isEmpty() || b.isEmpty()
                        ? 0.0
                        : static_cast<double>(a.dayNumber()) - static_cast<double>(b.dayNumber());
}

CompareNode::CompareNode(Op op, NodePtr left, NodePtr right)
    : BinaryNode(ValueType::Logical, 0, std::move(left), std::move(right)), op_(op)
{
}

int CompareNode::order(const Value& a, const Value& b)
{
    // Both values have one type because the parser enforces it; the switch reads only a's type.
    switch (a.type) {
    case ValueType::Character: return compareBytes(a.text, b.text);
    case ValueType::Number: return threeWay(a.number, b.number);
    case ValueType::Logical: return threeWay(a.logical, b.logical);
    case ValueType::Date: return threeWay(dateOrderKey(a.date), dateOrderKey(b.date));
    }
    return 0;
}

void CompareNode::evaluate(const RecordContext& record)
{
    evaluateOperands(record);
    const Value& a = left();
    const Value& b = right();
    // For character operands, = is true when the left text begins with the right one, so
    // "Smithers" = "Smith" is true and the reverse is false; == requires equal bytes. For every
    // other type, = and == are the same.
    if (op_ == Op::Equal && a.type == ValueType::Character) {
        value_.logical = beginsWith(a.text, b.text);
        return;
    }
    int cmp = order(a, b);
    switch (op_) {
    case Op::Equal:
    case Op::ExactEqual: value_.logical = cmp == 0; break;
    case Op::NotEqual: value_.logical = cmp != 0; break;
    case Op::Less: value_.logical = cmp < 0; break;
    case Op::Greater: value_.logical = cmp > 0; break;
    case Op::LessEqual: value_.logical = cmp <= 0; break;
    case Op::GreaterEqual: value_.logical = cmp >= 0; break;
    }
}

ContainsNode::ContainsNode(NodePtr left, NodePtr right)
    : BinaryNode(ValueType::Logical, 0, std::move(left), std::move(right))
{
}

void ContainsNode::evaluate(const RecordContext& record)
{
    evaluateOperands(record);
    const std::string& needle = left().text;
    // True when the left text occurs anywhere in the right text; an empty left text gives false.
    value_.logical = !needle.empty() && right().text.find(needle) != std::string::npos;
}

LogicNode::LogicNode(bool isAnd, NodePtr left, NodePtr right)
    : BinaryNode(ValueType::Logical, 0, std::move(left), std::move(right)), isAnd_(isAnd)
{
}

void LogicNode::evaluate(const RecordContext& record)
{
    // Both operands are always evaluated, with no short-circuit, so a division by zero on the
    // right of .OR. still raises.
    evaluateOperands(record);
    value_.logical = isAnd_ ? left().logical && right().logical : left().logical || right().logical;
}

namespace {

std::size_t functionMaxLength(const FunctionDef& definition, Arguments arguments)
{
    // Non-character functions have no maxLength, so their bound is 0.
    return definition.maxLength != nullptr ? definition.maxLength(arguments) : 0;
}

}  // namespace

FunctionNode::FunctionNode(const FunctionDef& definition, ValueType type,
                           std::vector<NodePtr> arguments)
    : Node(type, functionMaxLength(definition, arguments)), definition_(definition),
      arguments_(std::move(arguments))
{
}

void FunctionNode::evaluate(const RecordContext& record)
{
    // For functions that evaluate their own arguments (iif), nothing is evaluated here.
    if (!definition_.evaluatesArguments) {
        for (const NodePtr& argument : arguments_)
            argument->evaluate(record);
    }
    definition_.evaluate(arguments_, record, value_);
}

void raiseDivideByZero()
{
    raiseTableError(err::kEvaluation, "Error during evaluation: Divide by 0 [Evaluate/Engine]");
}

}  // namespace vardel::expr
