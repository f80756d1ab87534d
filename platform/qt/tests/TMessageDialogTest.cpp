/*
 * Checks TMessageDialog on its own and through QtDialogs. Each case builds a dialog from a title,
 * an icon kind, a message text and a space-separated button list, then checks the lines shown, the
 * button captions, the icon, the accessible text and the letter answered when a button is pressed.
 * The QtDialogs tests run real modal loops, so a zero-delay timer is queued before each call to
 * press a button once the dialog's own event loop starts.
 */
#include "TMessageDialog.h"
#include "AccessibleNames.h"
#include "CaseName.h"
#include "QtDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace vardel {
namespace {

// Captions are read in the dialog's button order and keep any '&' accelerator marker, so cases can
// list them exactly as shown.
QStringList captionsOf(const TMessageDialog& dialog)
{
    QStringList captions;
    for (const QPushButton* button : dialog.buttons())
        captions << button->text();
    return captions;
}

// One table row. kind 0 means no icon, as NoKindNoIcon shows; clicked is an index into buttons(),
// and expected is the letter that pressed() must give back.
struct MessageCase {
    const char* name;
    char kind;
    std::string text;
    std::string buttons;
    QStringList lines;
    QStringList captions;
    int clicked;
    char expected;
    bool hasIcon;
};

// gtest prints only the case name in failure messages instead of dumping the struct's bytes.
void PrintTo(const MessageCase& c, std::ostream* out)
{
    *out << c.name;
}

class MessageDialogCases : public ::testing::TestWithParam<MessageCase> {};

TEST_P(MessageDialogCases, ShowsLinesIconAndButtonsAndAnswersTheClickedLetter)
{
    const MessageCase& c = GetParam();
    TMessageDialog dialog("Missing Data", c.kind, c.text, c.buttons);
    EXPECT_EQ(dialog.lines(), c.lines);
    EXPECT_EQ(captionsOf(dialog), c.captions);
    EXPECT_EQ(dialog.findChild<QLabel*>("icon") != nullptr, c.hasIcon);
    // clicked must be a valid index into buttons(); every case presses a button that exists.
    dialog.buttons()[c.clicked]->click();
    EXPECT_EQ(dialog.pressed(), c.expected);
    // Any button accepts the dialog, even No or Cancel; the choice is read from pressed(), not
    // from result().
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// An empty list gives a single "&OK" that answers 'O'. Each ';' starts a line, so ";;" gives an
// empty line. An '&' picks the answer letter ('P' from "&Pack", not the 'C' of the first caption).
// CR LF breaks a line, and the CENTERTEXT token is dropped along with its space.
INSTANTIATE_TEST_SUITE_P(
    TMessageDialog, MessageDialogCases,
    ::testing::Values(
        MessageCase{"EmptyListGivesOk", 'I', "Done", "", {"Done"}, {"&OK"}, 0, 'O', true},
        MessageCase{"SemicolonsBreakLines",
                    '!',
                    "one;two;;four",
                    "Yes No",
                    {"one", "two", "", "four"},
                    {"Yes", "No"},
                    1,
                    'N',
                    true},
        MessageCase{"AcceleratorWins",
                    '?',
                    "Pack?",
                    "Cancel &Pack",
                    {"Pack?"},
                    {"Cancel", "&Pack"},
                    1,
                    'P',
                    true},
        MessageCase{"CrLfAndCentreTokenRemoved",
                    'H',
                    "a CENTERTEXT\r\nb",
                    "Continue Abort",
                    {"a", "b"},
                    {"Continue", "Abort"},
                    0,
                    'C',
                    true},
        MessageCase{
            "NoKindNoIcon", 0, "plain", "&Yes &No", {"plain"}, {"&Yes", "&No"}, 0, 'Y', false}),
    testing::CaseName());

TEST(TMessageDialog, PresentsItselfAsAnAlertWithItsText)
{
    TMessageDialog dialog("Find Record", '?', "Are you sure?;Really", "Yes No");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&dialog);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::AlertMessage);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Find Record"));
    // The ';' in the message shows up as a newline in both the Value and the Description text.
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("Are you sure?\nReally"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Are you sure?\nReally"));
    // unnamedControls lists child controls with no accessible name, so an empty list means every
    // control has one.
    EXPECT_EQ(unnamedControls(dialog), QStringList());
}

TEST(TMessageDialog, EscapeAnswersTheLastButtonAndEmptyCaptionIsTheProgramTitle)
{
    // An empty title falls back to the program's own title.
    TMessageDialog dialog("", '?', "Delete?", "Yes No Cancel");
    EXPECT_EQ(dialog.windowTitle(), "Vardel 5.0");
    EXPECT_EQ(dialog.kind(), '?');
    // reject() is what Escape does: it answers the last button's letter, so "Yes No Cancel" gives
    // 'C'.
    dialog.reject();
    EXPECT_EQ(dialog.pressed(), 'C');
}

TEST(TMessageDialog, TextBoxFormReturnsTheEditedText)
{
    // The trailing true asks for a text box, and "SMI" is its starting text.
    TMessageDialog dialog("Find", '?', "Enter Last Name to find: ", "", true, "SMI");
    ASSERT_NE(dialog.textBox(), nullptr);
    EXPECT_EQ(dialog.textBox()->text(), "SMI");
    dialog.textBox()->setText(QString::fromUtf8("Müller"));
    // editedText hands back a narrow single-byte string rather than the QString's UTF-8 form.
    EXPECT_EQ(dialog.editedText(), "M\xFCller");
    // Without the text-box argument, no text box is made.
    EXPECT_EQ(TMessageDialog("", 0, "x", "").textBox(), nullptr);
}

// Presses a button of whichever modal dialog is open once the event loop runs.
void clickInModalDialog(int button, const QString& typed = QString())
{
    // The zero-delay timer fires only once the modal call has started its event loop, so this must
    // be called before messageDialog. ASSERT_NE inside the lambda only leaves the lambda.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<TMessageDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Typed text is applied only to a dialog that has a text box; plain message dialogs ignore
        // it.
        if (dialog->textBox())
            dialog->textBox()->setText(typed);
        dialog->buttons()[button]->click();
    });
}

TEST(QtDialogs, MessageDialogRunsModallyAndAnswersThePressedButton)
{
    QtDialogs qt;
    clickInModalDialog(1);
    EXPECT_EQ(qt.messageDialog("", '?', "Sure?", "Yes No"), 'N');
    clickInModalDialog(0, "Baker");
    // An empty button list gives the single OK button, so pressing index 0 answers 'O' and returns
    // the typed text.
    Dialogs::TextAnswer answer = qt.messageDialogWithText("", '?', "Name?", "", "");
    EXPECT_EQ(answer.button, 'O');
    EXPECT_EQ(answer.text, "Baker");
}

TEST(QtDialogs, InputBoxAnswersTheTypedTextOrTheDefaultWhenCancelled)
{
    QtDialogs qt;
    // Queues a timer that types "smi" into the modal input box and then either accepts it or
    // cancels it.
    auto answerInputBox = [](bool accept) {
        QTimer::singleShot(0, [accept] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->setTextValue("smi");
            accept ? box->accept() : box->reject();
        });
    };
    answerInputBox(true);
    EXPECT_EQ(qt.inputBox("Find Record", "Enter Last Name to find: ", "JONES"), "smi");
    answerInputBox(false);
    // After a cancel, the default text comes back rather than what was typed.
    EXPECT_EQ(qt.inputBox("Find Record", "Enter Last Name to find: ", "JONES"), "JONES");
}

}  // namespace
}  // namespace vardel
