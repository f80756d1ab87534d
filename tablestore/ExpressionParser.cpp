/*
 * Turns expression text into a typed evaluation tree, using one recursive method per precedence
 * level. parse() loads the first token, calls parseOr and then requires the end of the text. Each
 * level gets its operands from the next tighter level. For each operator token it finds, it checks
 * both operand types and wraps the two sides in a new node; looping on the left operand makes
 * operators of one level group from the left. current_ holds the first token not yet consumed, and
 * errors after the length check go through fail, which adds the token's position. NestingScope
 * counts recursion through parentheses, prefix operators and calls in nesting_ and bounds its
 * depth.
 */
#include "ExpressionParser.h"

#include "ExpressionFunctions.h"

#include <string>

namespace vardel::expr {

namespace {

// $ is listed here, so it shares the comparisons' precedence level; makeComparison then sends it
// to a ContainsNode rather than a CompareNode.
bool isComparison(TokenKind kind)
{
    switch (kind) {
    case TokenKind::Equal:
    case TokenKind::ExactEqual:
    case TokenKind::Dollar:
    case TokenKind::NotEqual:
    case TokenKind::Less:
    case TokenKind::Greater:
    case TokenKind::LessEqual:
    case TokenKind::GreaterEqual: return true;
    default: return false;
    }
}

// The default covers TokenKind::Equal; Dollar would also land there, but makeComparison handles
// Dollar before it calls this.
CompareNode::Op compareOp(TokenKind kind)
{
    switch (kind) {
    case TokenKind::ExactEqual: return CompareNode::Op::ExactEqual;
    case TokenKind::NotEqual: return CompareNode::Op::NotEqual;
    case TokenKind::Less: return CompareNode::Op::Less;
    case TokenKind::Greater: return CompareNode::Op::Greater;
    case TokenKind::LessEqual: return CompareNode::Op::LessEqual;
    case TokenKind::GreaterEqual: return CompareNode::Op::GreaterEqual;
    default: return CompareNode::Op::Equal;
    }
}

// True for <, >, <= and >=, the operators makeComparison refuses on logical operands.
bool isOrdering(CompareNode::Op op)
{
    return op != CompareNode::Op::Equal && op != CompareNode::Op::ExactEqual &&
           op != CompareNode::Op::NotEqual;
}

// Wraps the token text in single quotes for messages, so a ")" token reads as ')'; End gets a
// phrase instead.
std::string describe(const Token& token)
{
    if (token.kind == TokenKind::End)
        return "end of expression";
    std::string quoted(1, '\'');
    quoted.append(token.text);
    quoted.push_back('\'');
    return quoted;
}

// Changes ASCII a–z only; every other byte, code-page letters included, is kept as it is.
std::string upperName(std::string_view name)
{
    std::string upper(name);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

ValueType typeOfLetter(char letter)
{
    // Every letter other than N, L and D, C included, means Character.
    switch (letter) {
    case 'N': return ValueType::Number;
    case 'L': return ValueType::Logical;
    case 'D': return ValueType::Date;
    default: return ValueType::Character;
    }
}

// Upper-case letters and '?' are required parameters, lower-case letters optional ones.
bool isRequired(char parameter)
{
    return (parameter >= 'A' && parameter <= 'Z') || parameter == '?';
}

// Whether an argument of this type fits the parameter letter (either case).
bool fits(char parameter, ValueType type)
{
    if (parameter == '?')
        return true;
    // A lower-case letter becomes its upper-case form, so 'n' is checked as 'N' (Number).
    char letter = isRequired(parameter) ? parameter : static_cast<char>(parameter - 'a' + 'A');
    // X accepts Character, Number and Date.
    if (letter == 'X')
        return type != ValueType::Logical;
    return typeOfLetter(letter) == type;
}

// The problem with these arguments, or an empty text when they suit the function.
std::string argumentProblem(const FunctionDef& definition, Arguments arguments)
{
    std::size_t required = 0;
    // Counts only the leading run of required letters: for parameters "Cn", required is 1, so one
    // or two arguments pass this check.
    while (required < definition.parameters.size() && isRequired(definition.parameters[required]))
        ++required;
    if (arguments.size() < required)
        return "Too few arguments for " + std::string(definition.name);
    const Node* first = nullptr;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Indexing parameters by i relies on parseCall having refused more arguments than
        // parameters.
        char parameter = definition.parameters[i];
        if (!fits(parameter, arguments[i]->type()))
            return "Wrong argument type for " + std::string(definition.name);
        bool shared = parameter == 'X' || parameter == '?';
        // Under sameType, each X or ? argument is compared with the last one checked; as each
        // earlier one matched, all must share one type.
        if (definition.sameType && shared) {
            if (first != nullptr && first->type() != arguments[i]->type())
                return "Arguments of " + std::string(definition.name) + " differ in type";
            first = arguments[i].get();
        }
    }
    return {};
}

ValueType resultType(const FunctionDef& definition, Arguments arguments)
{
    // A digit names the argument whose type the result takes: '1' gives the second argument's
    // type.
    if (definition.result >= '0' && definition.result <= '9')
        return arguments[static_cast<std::size_t>(definition.result - '0')]->type();
    return typeOfLetter(definition.result);
}

}  // namespace

class ExpressionParser::NestingScope {
public:
    // The limit is tested before the increment. A throw here leaves nesting_ unchanged, and the
    // destructor, which runs on normal exit and during unwinding, undoes each increment that
    // happened.
    NestingScope(ExpressionParser& parser, const Token& at) : parser_(parser)
    {
        if (parser_.nesting_ >= kMaxNesting)
            parser_.fail("Expression nested too deeply", at);
        ++parser_.nesting_;
    }
    ~NestingScope() { --parser_.nesting_; }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;

private:
    ExpressionParser& parser_;
};

ExpressionParser::ExpressionParser(std::string_view text, const FieldSchema& schema)
    : text_(text), schema_(schema), lexer_(text)
{
}

NodePtr ExpressionParser::parse()
{
    // Checked before any token is read; this error has no position because it concerns the whole
    // text.
    if (text_.size() > kMaxExpressionLength)
        throw ExpressionError("Expression longer than " + std::to_string(kMaxExpressionLength) +
                              " characters");
    // Loads the first token into current_, which every parse method expects to hold the next
    // unconsumed token.
    advance();
    if (current_.kind == TokenKind::End)
        fail("Empty expression", current_);
    NodePtr root = parseOr();
    // Text left after a complete expression, such as the B in "A B", is reported here.
    if (current_.kind != TokenKind::End)
        fail("Unexpected " + describe(current_), current_);
    return root;
}

void ExpressionParser::advance()
{
    current_ = lexer_.next();
}

void ExpressionParser::expect(TokenKind kind, const char* what)
{
    if (current_.kind != kind)
        fail(std::string("Expected ") + what + " instead of " + describe(current_), current_);
    advance();
}

void ExpressionParser::fail(const std::string& what, const Token& at) const
{
    throw ExpressionError(what + " at position " + std::to_string(at.position));
}

NodePtr ExpressionParser::parseOr()
{
    NodePtr left = parseAnd();
    while (current_.kind == TokenKind::Or) {
        // The operator token is copied before advance so that a type error names its position.
        Token op = current_;
        advance();
        NodePtr right = parseAnd();
        // Types are checked after both sides are parsed, so "1 .OR. .T." fails at the position of
        // .OR..
        if (left->type() != ValueType::Logical || right->type() != ValueType::Logical)
            fail("Operands of .OR. must be logical", op);
        left = std::make_unique<LogicNode>(false, std::move(left), std::move(right));
    }
    return left;
}

NodePtr ExpressionParser::parseAnd()
{
    NodePtr left = parseComparison();
    while (current_.kind == TokenKind::And) {
        Token op = current_;
        advance();
        NodePtr right = parseComparison();
        if (left->type() != ValueType::Logical || right->type() != ValueType::Logical)
            fail("Operands of .AND. must be logical", op);
        left = std::make_unique<LogicNode>(true, std::move(left), std::move(right));
    }
    return left;
}

NodePtr ExpressionParser::parseComparison()
{
    NodePtr left = parseAdditive();
    // Comparisons chain: "A = B = C" becomes (A = B) = C, which needs C to be logical.
    while (isComparison(current_.kind)) {
        Token op = current_;
        advance();
        left = makeComparison(op, std::move(left), parseAdditive());
    }
    return left;
}

NodePtr ExpressionParser::makeComparison(const Token& op, NodePtr left, NodePtr right)
{
    ValueType type = left->type();
    // $ needs character operands on both sides.
    if (op.kind == TokenKind::Dollar) {
        if (type != ValueType::Character || right->type() != ValueType::Character)
            fail("Operands of $ must be character", op);
        return std::make_unique<ContainsNode>(std::move(left), std::move(right));
    }
    CompareNode::Op compare = compareOp(op.kind);
    // Both sides must share one type. Logicals allow only =, == and the not-equal operator, so
    // ".T. < .F." fails while "D1 < D2" on dates passes.
    if (type != right->type() || (isOrdering(compare) && type == ValueType::Logical))
        fail("Type mismatch for " + describe(op), op);
    return std::make_unique<CompareNode>(compare, std::move(left), std::move(right));
}

NodePtr ExpressionParser::parseAdditive()
{
    NodePtr left = parseMultiplicative();
    while (current_.kind == TokenKind::Plus || current_.kind == TokenKind::Minus) {
        Token op = current_;
        advance();
        left = makeAdditive(op, std::move(left), parseMultiplicative());
    }
    return left;
}

NodePtr ExpressionParser::makeAdditive(const Token& op, NodePtr left, NodePtr right)
{
    using enum ValueType;
    ValueType a = left->type();
    ValueType b = right->type();
    bool minus = op.kind == TokenKind::Minus;
    if (a == Number && b == Number) {
        auto arithmetic = minus ? ArithmeticNode::Op::Subtract : ArithmeticNode::Op::Add;
        return std::make_unique<ArithmeticNode>(arithmetic, std::move(left), std::move(right));
    }
    if (a == Character && b == Character) {
        if (minus)
            return std::make_unique<BlankMovingConcatNode>(std::move(left), std::move(right));
        return std::make_unique<ConcatNode>(std::move(left), std::move(right));
    }
    // Date + number, number + date and date - number shift a date; number - date and date + date
    // fall through to the error.
    if ((a == Date && b == Number) || (!minus && a == Number && b == Date))
        return std::make_unique<DateShiftNode>(std::move(left), std::move(right), minus);
    if (minus && a == Date && b == Date)
        return std::make_unique<DateDifferenceNode>(std::move(left), std::move(right));
    // fail never returns, so this method needs no return after it.
    fail("Type mismatch for " + describe(op), op);
}

NodePtr ExpressionParser::parseMultiplicative()
{
    NodePtr left = parsePower();
    while (current_.kind == TokenKind::Star || current_.kind == TokenKind::Slash) {
        Token op = current_;
        advance();
        NodePtr right = parsePower();
        if (left->type() != ValueType::Number || right->type() != ValueType::Number)
            fail("Type mismatch for " + describe(op), op);
        auto arithmetic =
            op.kind == TokenKind::Star ? ArithmeticNode::Op::Multiply : ArithmeticNode::Op::Divide;
        left = std::make_unique<ArithmeticNode>(arithmetic, std::move(left), std::move(right));
    }
    return left;
}

NodePtr ExpressionParser::parsePower()
{
    NodePtr left = parseUnary();
    // Groups from the left: 2^3^2 is (2^3)^2, which is 64.
    while (current_.kind == TokenKind::Power) {
        Token op = current_;
        advance();
        NodePtr right = parseUnary();
        if (left->type() != ValueType::Number || right->type() != ValueType::Number)
            fail("Type mismatch for " + describe(op), op);
        left = std::make_unique<ArithmeticNode>(ArithmeticNode::Op::Power, std::move(left),
                                                std::move(right));
    }
    return left;
}

// A prefix operator applies to the single operand written directly after it, so -2^2 is
// (-2)^2 and .NOT. A = B compares .NOT. A with B.
NodePtr ExpressionParser::parseUnary()
{
    TokenKind kind = current_.kind;
    if (kind != TokenKind::Minus && kind != TokenKind::Plus && kind != TokenKind::Not)
        return parsePrimary();
    Token op = current_;
    // Prefix operators recurse without parentheses, as in "- - - x", so they count towards the
    // nesting limit too.
    NestingScope scope(*this, op);
    advance();
    NodePtr operand = parseUnary();
    if (kind == TokenKind::Not) {
        if (operand->type() != ValueType::Logical)
            fail("Operand of .NOT. must be logical", op);
        return std::make_unique<UnaryNode>(UnaryNode::Op::Not, std::move(operand));
    }
    if (operand->type() != ValueType::Number)
        fail("Type mismatch for " + describe(op), op);
    // Unary plus adds no node; it only checks that the operand is a number.
    if (kind == TokenKind::Plus)
        return operand;
    return std::make_unique<UnaryNode>(UnaryNode::Op::Negate, std::move(operand));
}

NodePtr ExpressionParser::parsePrimary()
{
    Token token = current_;
    // A default Value is Character, so the String case only has to set its text.
    Value literal;
    switch (token.kind) {
    case TokenKind::Number:
        literal.type = ValueType::Number;
        literal.number = token.number;
        break;
    case TokenKind::String: literal.text.assign(token.text); break;
    case TokenKind::True:
    case TokenKind::False:
        literal.type = ValueType::Logical;
        literal.logical = token.kind == TokenKind::True;
        break;
    // The name is consumed first so that parseName can see whether "(" follows it.
    case TokenKind::Identifier: advance(); return parseName(token);
    case TokenKind::LeftParen: return parseParenthesized();
    // fail never returns, so no case falls through to the literal below.
    default: fail("Unexpected " + describe(token), token);
    }
    advance();
    return std::make_unique<LiteralNode>(std::move(literal));
}

NodePtr ExpressionParser::parseParenthesized()
{
    // The scope is opened while current_ is still "(", so a nesting error points at the
    // parenthesis.
    NestingScope scope(*this, current_);
    advance();
    NodePtr inner = parseOr();
    expect(TokenKind::RightParen, "')'");
    return inner;
}

// A name followed by "(" calls a function; any other name is a field (so a field may be
// called DAY or DATE).
NodePtr ExpressionParser::parseName(const Token& name)
{
    if (current_.kind == TokenKind::LeftParen)
        return parseCall(name);
    // A negative index means the schema has no field of that name.
    int index = findField(schema_, name.text);
    if (index < 0)
        fail("Unknown field " + upperName(name.text), name);
    return std::make_unique<FieldNode>(schema_[static_cast<std::size_t>(index)]);
}

NodePtr ExpressionParser::parseCall(const Token& name)
{
    const FunctionDef* definition = findFunction(name.text);
    if (definition == nullptr)
        fail("Unknown function " + upperName(name.text), name);
    NestingScope scope(*this, name);
    advance();
    std::vector<NodePtr> arguments;
    // An empty list "F()" skips the loop; argumentProblem then reports too few arguments if any
    // parameter is required.
    if (current_.kind != TokenKind::RightParen) {
        while (true) {
            // Tested before each argument is parsed, so an extra argument is reported at its first
            // token, and argumentProblem never indexes past the parameters.
            if (arguments.size() >= definition->parameters.size())
                fail("Too many arguments for " + std::string(definition->name), current_);
            // Each argument is a full expression; commas appear in the grammar only here.
            arguments.push_back(parseOr());
            if (current_.kind != TokenKind::Comma)
                break;
            advance();
        }
    }
    expect(TokenKind::RightParen, "')'");
    // Argument types are checked once the ")" is consumed, and their errors point at the function
    // name.
    std::string problem = argumentProblem(*definition, arguments);
    if (!problem.empty())
        fail(problem, name);
    ValueType type = resultType(*definition, arguments);
    return std::make_unique<FunctionNode>(*definition, type, std::move(arguments));
}

}  // namespace vardel::expr
