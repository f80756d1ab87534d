/*
 * Turns key presses into the calculator's display text and running state. press sends each
 * character to a handler: digits and the point build display_ as text, and value() parses it back
 * into a number. operation and equals combine accumulator_ with that number through apply, which
 * shows either the result or an error. startNewEntry_ means the next digit replaces the display;
 * hasOperand_ means an entry was given since the last operator; repeatOp_ and repeatOperand_ let
 * "=" repeat. An error wipes all other state and blocks operators until a digit, C or CE.
 */
#include "CalculatorEngine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vardel {

namespace {

// Caps both the digits a user can type and the significant digits showNumber writes; for example,
// 1/3 shows fifteen threes.
constexpr int kMaxDigits = 15;
// Finite results whose magnitude is 1e100 or more still count as overflow.
constexpr double kLargest = 1e100;

// Counts only digits, so a leading "-" or the point never counts toward the 15-digit cap.
int digitCount(const std::string& text)
{
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

bool isOperator(char key)
{
    return key == '+' || key == '-' || key == '*' || key == '/';
}

}  // namespace

// Presses each character in order, so a whole sequence such as "12+7=" can be typed at once.
void CalculatorEngine::press(const std::string& keys)
{
    for (char key : keys)
        press(key);
}

void CalculatorEngine::press(char key)
{
    // A key that matches none of these branches falls through and does nothing.
    if (key >= '0' && key <= '9')
        digit(key);
    else if (key == '.')
        point();
    else if (isOperator(key))
        operation(key);
    else if (key == kEquals)
        equals();
    else if (key == kClear)
        clearAll();
    else if (key == kClearEntry)
        clearEntry();
    else if (key == kBackspace)
        backspace();
    else if (key == kSign)
        toggleSign();
    else if (key == kPercent)
        percent();
}

void CalculatorEngine::digit(char key)
{
    // A digit after an error starts from the default state, so "7/0=5+1=" shows 6.
    if (error_)
        clearAll();
    // After an operator, "=", "%" or CE, the first digit replaces the shown number instead of
    // extending it.
    if (startNewEntry_) {
        display_ = "0";
        startNewEntry_ = false;
    }
    // Tells operation that a second operand was typed; without it, a further operator only
    // replaces the pending one.
    hasOperand_ = true;
    // A lone zero is overwritten, so "007" shows 7; "-0" (left by "0.5~" and two backspaces) keeps
    // its sign, and the next digit replaces the zero.
    if (display_ == "0" || display_ == "-0")
        display_.back() = key;
    else if (digitCount(display_) < kMaxDigits)
        display_ += key;
}

void CalculatorEngine::point()
{
    if (error_)
        clearAll();
    if (startNewEntry_) {
        display_ = "0";
        startNewEntry_ = false;
    }
    hasOperand_ = true;
    // Only the first point counts, so "1..2" shows 1.2.
    if (display_.find('.') == std::string::npos)
        display_ += '.';
}

void CalculatorEngine::backspace()
{
    // A result is not typed text; only the entry being typed loses its last character.
    if (error_ || startNewEntry_)
        return;
    display_.pop_back();
    // Removing the last digit of "5" or "-5" leaves "" or "-", and both show as 0.
    if (display_.empty() || display_ == "-")
        display_ = "0";
}

void CalculatorEngine::toggleSign()
{
    // Zero is never given a sign. A result can be negated too, and startNewEntry_ stays as it was.
    if (error_ || value() == 0)
        return;
    if (display_.front() == '-')
        display_.erase(0, 1);
    else
        display_.insert(0, 1, '-');
    hasOperand_ = true;
}

void CalculatorEngine::operation(char op)
{
    if (error_)
        return;
    // Chained operators compute as pressed: "2+3*" shows 5. With no entry since the last operator,
    // only pending_ changes, so "2+*3=" is 6.
    if (pending_ != 0 && hasOperand_) {
        // On failure, showError has already cleared the pending operation.
        if (!apply(accumulator_, pending_, value()))
            return;
    }
    accumulator_ = value();
    pending_ = op;
    startNewEntry_ = true;
    hasOperand_ = false;
}

void CalculatorEngine::equals()
{
    if (error_)
        return;
    // The operand and operator are kept so that a later "=" can repeat them.
    if (pending_ != 0) {
        // "5 + =" takes the first operand again, as desk calculators do.
        repeatOperand_ = hasOperand_ ? value() : accumulator_;
        repeatOp_ = pending_;
        pending_ = 0;
        if (!apply(accumulator_, repeatOp_, repeatOperand_))
            return;
    } else if (repeatOp_ != 0) {
        // A repeated "=" applies the kept operation to what is shown: "2+3==" gives 8, and
        // "2+3=7=" gives 7+3=10.
        if (!apply(value(), repeatOp_, repeatOperand_))
            return;
    }
    accumulator_ = value();
    startNewEntry_ = true;
    hasOperand_ = false;
}

void CalculatorEngine::percent()
{
    if (error_)
        return;
    double entry = value();
    // With + or -, the entry is a percentage of the first operand ("50+10%" shows 5); otherwise it
    // is divided by 100 ("200*10%=" is 20).
    bool ofFirst = pending_ == '+' || pending_ == '-';
    showNumber(ofFirst ? accumulator_ * entry / 100 : entry / 100);
    startNewEntry_ = true;
    // Marks the percentage as the operand, so a following "=" uses it.
    hasOperand_ = true;
}

// Resets every field, including the repeat operation and the error flag.
void CalculatorEngine::clearAll()
{
    *this = CalculatorEngine();
}

void CalculatorEngine::clearEntry()
{
    // CE after an error acts like C.
    if (error_) {
        clearAll();
        return;
    }
    // Keeps accumulator_ and pending_, so "12+5E3=" gives 15.
    display_ = "0";
    startNewEntry_ = true;
    hasOperand_ = true;
}

double CalculatorEngine::value() const
{
    double number = 0;
    // from_chars ignores the locale, so a German desktop still reads "1.5".
    std::from_chars(display_.data(), display_.data() + display_.size(), number);
    return number;
}

bool CalculatorEngine::apply(double left, char op, double right)
{
    // Checked before dividing, so no infinity is produced.
    if (op == '/' && right == 0) {
        showError(kDivideByZero);
        return false;
    }
    double result = op == '+'   ? left + right
                    : op == '-' ? left - right
                    : op == '*' ? left * right
                                : left / right;
    // For example, 999999999999999 squared is about 1e30; each repeated "*" raises it by about
    // 1e15, and the sixth "=" passes 1e100.
    if (!std::isfinite(result) || std::fabs(result) >= kLargest) {
        showError(kOverflow);
        return false;
    }
    showNumber(result);
    return true;
}

void CalculatorEngine::showNumber(double number)
{
    // Negative zero compares equal to 0, and this assignment turns it into +0.
    if (number == 0)
        number = 0;  // no "-0"
    char buffer[32];
    // General format with 15 significant digits rounds 0.1+0.2 to "0.3" and switches large results
    // to exponent form, such as "9.99999999999998e+29".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general,
                                kMaxDigits);
    display_.assign(buffer, result.ptr);
}

void CalculatorEngine::showError(const char* text)
{
    // Clearing first drops the pending and repeat operations, so "7/0=5=" shows 5.
    clearAll();
    display_ = text;
    error_ = true;
}

}  // namespace vardel
