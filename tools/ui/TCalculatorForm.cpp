/*
 * Builds a calculator dialog in which keypad buttons and typed keys both end in pressKey, which
 * passes one character to the CalculatorEngine in engine_ and copies the engine's display string
 * into the read-only line edit. Each button carries its engine key as a dynamic property, and
 * keyButton searches the buttons by that property. keyPressEvent maps keystrokes through
 * engineKeyOf and hands any key it does not map to QDialog. A WindowPlaceKeeper, made last in the
 * constructor, restores the window's stored place, and the destructor saves it.
 */
#include "TCalculatorForm.h"

#include "ProgramSettings.h"
#include "WindowPlaceKeeper.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vardel {

namespace {

// Name of the property under which addKey stores each button's engine key as an int; keyButton
// reads it back.
constexpr const char* kKeyProperty = "calculatorKey";
constexpr int kDisplayPointSize = 14;

// Typed keys that are not their own character on the keypad.
char engineKeyOf(const QKeyEvent& event)
{
    // Named keys are checked before the text, so Enter becomes '=' and Escape becomes C instead of
    // reaching QDialog's own default-button and reject handling.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return CalculatorEngine::kEquals;
    case Qt::Key_Backspace: return CalculatorEngine::kBackspace;
    case Qt::Key_Escape: return CalculatorEngine::kClear;
    case Qt::Key_Delete: return CalculatorEngine::kClearEntry;
    default: break;
    }
    const QString text = event.text();
    // Keys with no text, such as Shift or the arrows, return 0, and keyPressEvent passes them on
    // to QDialog.
    if (text.size() != 1)
        return 0;
    const char c = text.front().toLatin1();
    // A typed comma counts as the decimal point, so "7,5" enters 7.5.
    if (c == ',')
        return '.';
    // Only characters in this set get through; a typed 'x', for example, returns 0.
    return QStringLiteral("0123456789.+-*/=%").contains(text) ? c : 0;
}

// What a screen reader says for a key whose caption is a symbol; digits speak for themselves.
QString spokenNameOf(char key)
{
    // The default case returns an empty name, so a digit key gets no explicit accessible name and
    // falls back to its caption; the tests expect "7" for '7'.
    switch (key) {
    case CalculatorEngine::kClear: return QStringLiteral("Clear");
    case CalculatorEngine::kClearEntry: return QStringLiteral("Clear entry");
    case CalculatorEngine::kBackspace: return QStringLiteral("Backspace");
    case CalculatorEngine::kSign: return QStringLiteral("Change sign");
    case CalculatorEngine::kPercent: return QStringLiteral("Percent");
    case CalculatorEngine::kEquals: return QStringLiteral("Equals");
    case '/': return QStringLiteral("Divide");
    case '*': return QStringLiteral("Multiply");
    case '-': return QStringLiteral("Minus");
    case '+': return QStringLiteral("Plus");
    case '.': return QStringLiteral("Decimal point");
    default: return QString();
    }
}

}  // namespace

TCalculatorForm::TCalculatorForm(std::filesystem::path programFolder, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Calculator"));
    Display = new QLineEdit(QStringLiteral("0"), this);
    Display->setObjectName(QStringLiteral("Display"));
    Display->setAccessibleName(QStringLiteral("Result"));
    Display->setReadOnly(true);
    // With no focus, the display never takes the keyboard away from the dialog's keyPressEvent.
    Display->setFocusPolicy(Qt::NoFocus);
    Display->setAlignment(Qt::AlignRight);
    QFont font = Display->font();
    font.setPointSize(kDisplayPointSize);
    Display->setFont(font);
    DoneButton = new QPushButton(QStringLiteral("Done"), this);
    DoneButton->setObjectName(QStringLiteral("DoneButton"));
    // A QPushButton inside a QDialog is auto-default, so this stops Enter from clicking Done and
    // keeps Enter free to mean '='.
    DoneButton->setAutoDefault(false);
    connect(DoneButton, &QPushButton::clicked, this, &TCalculatorForm::DoneButtonClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DoneButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Display);
    layout->addLayout(createKeypad());
    layout->addLayout(buttons);
    // The dialog takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Created after the layout is complete, so the place it applies fits the final size.
    place_ = new WindowPlaceKeeper(*this, ProgramSettings(programFolder).file(), "TCalculatorForm");
}

TCalculatorForm::~TCalculatorForm()
{
    // place_ is a QObject child of this dialog, and children are only deleted after this
    // destructor body has run, so it is still valid here.
    place_->save();
}

QGridLayout* TCalculatorForm::createKeypad()
{
    auto* grid = new QGridLayout;
    addKey(*grid, CalculatorEngine::kClear, QStringLiteral("C"), 0, 0);
    addKey(*grid, CalculatorEngine::kClearEntry, QStringLiteral("CE"), 0, 1);
    addKey(*grid, CalculatorEngine::kBackspace, QStringLiteral("\u2190"), 0, 2);
    addKey(*grid, '/', QStringLiteral("/"), 0, 3);
    // Each string is one keypad row, left to right; for example rows[1][3] is '-', placed at grid
    // row 2, column 3, under the top row of C, CE, backspace and '/'.
    const char* rows[] = {"789*", "456-", "123+"};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const char key = rows[row][column];
            addKey(*grid, key, QString(QLatin1Char(key)), row + 1, column);
        }
    }
    addKey(*grid, CalculatorEngine::kSign, QStringLiteral("+/-"), 4, 0);
    addKey(*grid, '0', QStringLiteral("0"), 4, 1);
    addKey(*grid, '.', QStringLiteral("."), 4, 2);
    addKey(*grid, CalculatorEngine::kPercent, QStringLiteral("%"), 4, 3);
    // The equals key spans the last row, as on a desk calculator.
    addKey(*grid, CalculatorEngine::kEquals, QStringLiteral("="), 5, 0, 4);
    return grid;
}

void TCalculatorForm::addKey(QGridLayout& grid, char key, const QString& caption, int row,
                             int column, int columnSpan)
{
    auto* button = new QPushButton(caption, this);
    button->setAccessibleName(spokenNameOf(key));
    // The key is stored as an int, which keyButton compares through value.toInt().
    button->setProperty(kKeyProperty, QVariant::fromValue(static_cast<int>(key)));
    // The keyboard always talks to the window, never to a key that was clicked last.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    // The lambda captures key by value, so each button presses its own key.
    connect(button, &QPushButton::clicked, this, [this, key] { pressKey(key); });
    grid.addWidget(button, row, column, 1, columnSpan);
}

QPushButton* TCalculatorForm::keyButton(char key) const
{
    // The Done button has no key property, so its QVariant is invalid and it is skipped. The
    // search returns nullptr for a key that has no button.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        const QVariant value = button->property(kKeyProperty);
        if (value.isValid() && value.toInt() == key)
            return button;
    }
    return nullptr;
}

void TCalculatorForm::pressKey(char key)
{
    engine_.press(key);
    // The display is replaced after every key with the engine's whole display text, read as
    // Latin-1.
    Display->setText(QString::fromLatin1(engine_.display().c_str()));
}

void TCalculatorForm::DoneButtonClick()
{
    // A QDialog's close() hides the window without destroying it, so the form and its engine state
    // remain for the next showing.
    close();
}

void TCalculatorForm::keyPressEvent(QKeyEvent* event)
{
    const char key = engineKeyOf(*event);
    // Keys the calculator does not use go to QDialog's normal handling.
    if (key == 0) {
        QDialog::keyPressEvent(event);
        return;
    }
    pressKey(key);
    // Accepting marks the key as handled, so it does not travel on to the parent widget.
    event->accept();
}

}  // namespace vardel
