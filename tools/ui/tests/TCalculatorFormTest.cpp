/*
 * Drives the calculator form through the buttons keyButton finds and through QTest key events,
 * then checks the display's text. The tests cover the keypad, a button for every engine key,
 * spoken names for keys whose captions are symbols, and typed keys including Enter, Backspace,
 * Delete and Escape, with Done hiding the window.
 */
#include "TCalculatorForm.h"
#include "ToolsFixture.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vardel {
namespace {

using TCalculatorFormTest = ToolsFolderTest;

TEST_F(TCalculatorFormTest, KeypadDrivesTheDisplay)
{
    TCalculatorForm form(root);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Calculator"));
    EXPECT_EQ(form.display()->text(), QStringLiteral("0"));
    EXPECT_EQ(form.doneButton()->text(), QStringLiteral("Done"));

    // After "12.5*4" the display shows the entry 4, and '=' then gives 12.5 × 4 = 50.
    for (char key : std::string("12.5*4"))
        form.keyButton(key)->click();
    EXPECT_EQ(form.display()->text(), QStringLiteral("4"));
    form.keyButton(CalculatorEngine::kEquals)->click();
    EXPECT_EQ(form.display()->text(), QStringLiteral("50"));
    form.keyButton(CalculatorEngine::kSign)->click();
    EXPECT_EQ(form.display()->text(), QStringLiteral("-50"));
    form.keyButton(CalculatorEngine::kClear)->click();
    EXPECT_EQ(form.display()->text(), QStringLiteral("0"));
}

TEST_F(TCalculatorFormTest, EveryEngineKeyHasAButton)
{
    TCalculatorForm form(root);
    // Each character in the string must have a button: the digits, the operators and the engine's
    // special keys.
    for (char key : std::string("0123456789.+-*/=%CE\b~")) {
        SCOPED_TRACE(key);
        EXPECT_NE(form.keyButton(key), nullptr);
    }
}

TEST_F(TCalculatorFormTest, SymbolKeysHaveSpokenNames)
{
    TCalculatorForm form(root);
    const std::pair<char, const char*> names[] = {{CalculatorEngine::kBackspace, "Backspace"},
                                                  {CalculatorEngine::kClear, "Clear"},
                                                  {CalculatorEngine::kSign, "Change sign"},
                                                  {'/', "Divide"},
                                                  {'.', "Decimal point"},
                                                  {'7', "7"}};
    for (const auto& [key, name] : names) {
        SCOPED_TRACE(name);
        // Reads the name a screen reader would get; '7' has no name set and yields its caption.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(form.keyButton(key));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromLatin1(name));
    }
}

TEST_F(TCalculatorFormTest, TypedKeysWorkLikeTheKeypad)
{
    TCalculatorForm form(root);
    // Shown first, so the isVisible checks can show that Enter and Escape did not close the
    // dialog.
    form.show();
    // The comma is typed as the decimal point, so this computes 7.5 / 3 = 2.5.
    QTest::keyClicks(&form, QStringLiteral("7,5/3"));
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(form.display()->text(), QStringLiteral("2.5"));
    EXPECT_TRUE(form.isVisible());  // Enter is "=", not the dialog's default button

    QTest::keyClicks(&form, QStringLiteral("123"));
    QTest::keyClick(&form, Qt::Key_Backspace);
    EXPECT_EQ(form.display()->text(), QStringLiteral("12"));
    QTest::keyClick(&form, Qt::Key_Delete);
    // Delete is CE, so it clears the entry "12" back to 0.
    EXPECT_EQ(form.display()->text(), QStringLiteral("0"));
    QTest::keyClicks(&form, QStringLiteral("9/0="));
    // Dividing by zero shows the engine's message text instead of a number.
    EXPECT_EQ(form.display()->text(), QString::fromLatin1(CalculatorEngine::kDivideByZero));
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.display()->text(), QStringLiteral("0"));
    EXPECT_TRUE(form.isVisible());  // Escape clears, as on the keypad

    form.doneButton()->click();
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace vardel
