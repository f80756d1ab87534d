#pragma once

#include "CalculatorEngine.h"

#include <QDialog>

#include <filesystem>

class QGridLayout;
class QLineEdit;
class QPushButton;

namespace vardel {

class WindowPlaceKeeper;

// The desk calculator of Tools / "Calculator": a keypad bound to its display, which starts at
// "0", typed keys too (digits, . , + - * / = Enter % Backspace, Esc for C, Delete for CE).
// Created at program start and shown modelessly; "Done" hides it.
class TCalculatorForm : public QDialog {
    Q_OBJECT

public:
    explicit TCalculatorForm(std::filesystem::path programFolder, QWidget* parent = nullptr);
    ~TCalculatorForm() override;

    QLineEdit* display() const { return Display; }
    QPushButton* doneButton() const { return DoneButton; }
    // The keypad button for an engine key ('7', '+', CalculatorEngine::kClear...), or nullptr.
    QPushButton* keyButton(char key) const;

    void pressKey(char key);
    void DoneButtonClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QGridLayout* createKeypad();
    void addKey(QGridLayout& grid, char key, const QString& caption, int row, int column,
                int columnSpan = 1);

    CalculatorEngine engine_;
    QLineEdit* Display = nullptr;
    QPushButton* DoneButton = nullptr;
    WindowPlaceKeeper* place_ = nullptr;
};

}  // namespace vardel
