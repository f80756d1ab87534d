#pragma once

#include "ExpressionValue.h"
#include "FieldInfo.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace vardel::expr {

// Text a node reserves up front is capped here; a node whose text can be longer (long
// concatenations of space() or replicate()) may still grow on a later record.
constexpr std::size_t kReserveLimit = 4096;

// One node of a parsed expression. Every node owns the Value it computes, so that evaluating a
// tree again reuses the storage of the previous evaluation: a character node reserves, when it is
// built, the longest text it can produce (see maxLength), and later evaluations write into that
// capacity with assign/append/resize and allocate nothing.
class Node {
public:
    Node(ValueType type, std::size_t maxLength);
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    ValueType type() const { return value_.type; }
    // Upper bound of the text length of a character node (0 for other types).
    std::size_t maxLength() const { return maxLength_; }
    // The result of the last evaluate().
    const Value& value() const { return value_; }
    // The fixed value of a literal; nullptr for every other node.
    virtual const Value* constant() const { return nullptr; }

    // Computes value() on one record. Throws ETableError (code 358) on division by zero.
    virtual void evaluate(const RecordContext& record) = 0;

protected:
    Value value_;

private:
    std::size_t maxLength_;
};

using NodePtr = std::unique_ptr<Node>;
using Arguments = std::span<const NodePtr>;

// a + b without overflow, for length bounds.
std::size_t addLengths(std::size_t a, std::size_t b);

class LiteralNode : public Node {
public:
    explicit LiteralNode(Value value);
    const Value* constant() const override { return &value_; }
    void evaluate(const RecordContext&) override {}
};

// A field of the current record, read from the record bytes as stored.
class FieldNode : public Node {
public:
    explicit FieldNode(const FieldInfo& field);
    void evaluate(const RecordContext& record) override;

    static ValueType typeOf(const FieldInfo& field);

private:
    std::size_t offset_;
    std::size_t length_;
};

// Prefix minus on a number, or .NOT. on a logical.
class UnaryNode : public Node {
public:
    enum class Op { Negate, Not };
    UnaryNode(Op op, NodePtr operand);
    void evaluate(const RecordContext& record) override;

private:
    Op op_;
    NodePtr operand_;
};

class BinaryNode : public Node {
public:
    // Takes the operands by reference so that a derived class may compute `maxLength` from them
    // in the same initializer.
    BinaryNode(ValueType type, std::size_t maxLength, NodePtr&& left, NodePtr&& right);

protected:
    void evaluateOperands(const RecordContext& record);
    const Value& left() const { return left_->value(); }
    const Value& right() const { return right_->value(); }

private:
    NodePtr left_;
    NodePtr right_;
};

// Number op number.
class ArithmeticNode : public BinaryNode {
public:
    enum class Op { Add, Subtract, Multiply, Divide, Power };
    ArithmeticNode(Op op, NodePtr left, NodePtr right);
    void evaluate(const RecordContext& record) override;

private:
    Op op_;
};

// Character + character: both texts as they are.
class ConcatNode : public BinaryNode {
public:
    ConcatNode(NodePtr left, NodePtr right);
    void evaluate(const RecordContext& record) override;
};

// Character - character: the left text without its trailing blanks, the right text, then the
// left text's trailing blanks, so the length is the sum of both.
class BlankMovingConcatNode : public BinaryNode {
public:
    BlankMovingConcatNode(NodePtr left, NodePtr right);
    void evaluate(const RecordContext& record) override;
};

// Date + number, number + date, date - number. An empty date stays empty; a result outside the
// years 1 to 9999 is the empty date.
class DateShiftNode : public BinaryNode {
public:
    DateShiftNode(NodePtr left, NodePtr right, bool subtract);
    void evaluate(const RecordContext& record) override;

private:
    bool subtract_;
    bool dateOnLeft_;
};

// Date - date: the number of days between them; 0 when either is empty.
class DateDifferenceNode : public BinaryNode {
public:
    DateDifferenceNode(NodePtr left, NodePtr right);
    void evaluate(const RecordContext& record) override;
};

// The comparisons. Both operands have one type. Characters: `=` is "left begins with right and
// right is not empty", `==` exact equality, the others compare unsigned bytes over the whole
// texts. Dates: the empty date is greater than every date.
class CompareNode : public BinaryNode {
public:
    enum class Op { Equal, ExactEqual, NotEqual, Less, Greater, LessEqual, GreaterEqual };
    CompareNode(Op op, NodePtr left, NodePtr right);
    void evaluate(const RecordContext& record) override;

    // <0, 0, >0 as a is before, equal to or after b; both of the same type.
    static int order(const Value& a, const Value& b);

private:
    Op op_;
};

// Character $ character: the left text occurs in the right one (an empty left text does not).
class ContainsNode : public BinaryNode {
public:
    ContainsNode(NodePtr left, NodePtr right);
    void evaluate(const RecordContext& record) override;
};

// .AND. / .OR.; both operands are always evaluated.
class LogicNode : public BinaryNode {
public:
    LogicNode(bool isAnd, NodePtr left, NodePtr right);
    void evaluate(const RecordContext& record) override;

private:
    bool isAnd_;
};

struct FunctionDef;

// A call of a built-in function (see ExpressionFunctions.h).
class FunctionNode : public Node {
public:
    FunctionNode(const FunctionDef& definition, ValueType type, std::vector<NodePtr> arguments);
    void evaluate(const RecordContext& record) override;

private:
    const FunctionDef& definition_;
    std::vector<NodePtr> arguments_;
};

// The code and text every evaluation error of division by zero carries.
[[noreturn]] void raiseDivideByZero();

}  // namespace vardel::expr
