#pragma once

#include <string>

namespace vardel {

// A desk calculator that works as its keys are pressed: "12 + 7 =" shows 19, an operator after
// an operator replaces it, "=" again repeats the last operation, "%" turns the entry into a
// percentage of the first operand (of itself for * and /). The display holds at most 15 digits.
// Division by zero shows kDivideByZero; the next digit starts afresh and C or CE clears it.
class CalculatorEngine {
public:
    static constexpr char kClear = 'C';
    static constexpr char kClearEntry = 'E';
    static constexpr char kBackspace = '\b';
    static constexpr char kSign = '~';
    static constexpr char kPercent = '%';
    static constexpr char kEquals = '=';
    static constexpr const char* kDivideByZero = "Cannot divide by zero";
    static constexpr const char* kOverflow = "Overflow";

    // Keys: '0'-'9', '.', '+', '-', '*', '/' and the constants above; any other key is ignored.
    void press(char key);
    void press(const std::string& keys);

    const std::string& display() const { return display_; }
    bool hasError() const { return error_; }

private:
    void digit(char key);
    void point();
    void backspace();
    void toggleSign();
    void operation(char op);
    void equals();
    void percent();
    void clearAll();
    void clearEntry();
    double value() const;
    // Applies `op` and shows the result; false when it failed and the error is shown.
    bool apply(double left, char op, double right);
    void showNumber(double number);
    void showError(const char* text);

    std::string display_ = "0";
    double accumulator_ = 0;
    char pending_ = 0;
    bool startNewEntry_ = true;
    bool hasOperand_ = false;
    bool error_ = false;
    char repeatOp_ = 0;
    double repeatOperand_ = 0;
};

}  // namespace vardel
