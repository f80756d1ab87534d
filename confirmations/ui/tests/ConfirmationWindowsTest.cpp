/*
 * Drives the three confirmation windows against a sample show of five entries from three owners,
 * with a recording mail program and scripted dialogs. Each test positions the entry table, scripts
 * the answers the dialogs will give, and then opens or activates a window. It then checks the
 * previewed slips, the mail handed over, the messages shown and the entries' emailsent flags.
 * PreviewingDialogs calls cycle() before passing each preview on to ScriptedDialogs.
 */
#include "TExhSlipsForm2.h"
#include "TSendEmailForm1.h"
#include "TViewSlipsForm.h"

#include "AccessibleNames.h"
#include "ActivatingDialogs.h"
#include "ConfirmationFixture.h"
#include "DbGrid.h"
#include "RecordingMail.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace vardel {
namespace {

class PreviewingDialogs : public ActivatingDialogs {
public:
    void previewReport(const ReportDocument& document) override
    {
        cycle();
        ScriptedDialogs::previewReport(document);
    }
};

// The sample show with three owners, the mail program recorded and the dialogs scripted.
class ConfirmationWindowsTest : public testing::ConfirmationFixture {
protected:
    void SetUp() override
    {
        ConfirmationFixture::SetUp();
        // These dialogs and the mail recorder replace the fixture's for the test; TearDown
        // restores the scripted dialogs so later tests do not inherit these answers.
        setDialogs(&shown);
        setMail(&mail);
        addOwner("00001", "pat@example.com", "Smith");
        addOwner("00002", "al@example.com", "Able");
        addOwner("00003", "", "Cole");
        addEntry("R1", "00001", {{"D1T1UA", "T"}}, "Smith");
        addEntry("R2", "00002", {{"D1T1A1A", "T"}}, "Able");
        addEntry("R3", "00001", {{"D2T1NA", "T"}}, "Smith");
        // R4's owner, 00003, has a blank e-mail address, which the refused-send test relies on.
        addEntry("R4", "00003", {}, "Cole");
        addEntry("R5", "00001", {}, "Smith");
        // Every test starts in armband order on the first entry; the slips test checks that
        // closing the form brings this order back.
        dmod->TzDbf1.SetOrderToTag("ARMBAND");
        dmod->TzDbf1.First();
    }
    void TearDown() override
    {
        // The window is destroyed first, while the mail and dialogs it may still use are set.
        window.reset();
        setMail(nullptr);
        setDialogs(&scripted);
        ConfirmationFixture::TearDown();
    }

    template <class Form>
    Form& open()
    {
        window = std::make_unique<Form>(*dmod);
        shown.below = window.get();
        window->show();
        window->activateWindow();
        // Runs queued events so the window is shown and any zero-delay work has happened before
        // the checks.
        QApplication::processEvents();
        return static_cast<Form&>(*window);
    }

    // Positions the entries on the entry of this registration number.
    void goToReg(const char* reg)
    {
        TTzDbf& entries = dmod->TzDbf1;
        // Scans from the first entry in the current order; an unknown number fails the test with
        // the table left at its end.
        for (entries.First(); !entries.Eof(); entries.Next())
            if (entries.GetFieldString("reg") == reg)
                return;
        FAIL() << reg;
    }
    bool emailSent(const char* reg)
    {
        goToReg(reg);
        // Leaves the table on that entry, which the checks after it depend on.
        return dmod->TzDbf1.GetFieldBool("emailsent");
    }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        // Only calls recorded as "message" or "information" are kept; other kinds of dialog call
        // are dropped.
        for (const ScriptedDialogs::Call& call : shown.calls())
            if (call.what == "message" || call.what == "information")
                texts.push_back(call.text);
        return texts;
    }

    PreviewingDialogs shown;
    RecordingMail mail;
    std::unique_ptr<QDialog> window;
};

TEST_F(ConfirmationWindowsTest, SlipsOfOneOwnerWhicheverDogIsHighlighted)
{
    TExhSlipsForm2& form = open<TExhSlipsForm2>();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Print Exhibitor Slips"));
    EXPECT_TRUE(testing::centredWhollyOnScreen(form));
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    EXPECT_TRUE(form.choice(SlipsFor::All)->isChecked());
    EXPECT_FALSE(form.grid()->isVisible());

    // Choosing one owner shows the grid and switches the entries to the NAME order.
    form.choice(SlipsFor::Owner)->click();
    EXPECT_TRUE(form.grid()->isVisible());
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "NAME");
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("HintLabel"))->text(),
              QStringLiteral("Highlight the Last Name Cell"));

    // The lower-case search "smi" still lands on Smith; after moving to another Smith dog, a
    // failed search for "zz" leaves the highlight on Smith.
    shown.answerText("smi");
    form.FindButtonClick();
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("last"), "Smith");
    dmod->TzDbf1.Next();  // another of Smith's dogs
    shown.answerText("zz");
    form.FindButtonClick();
    EXPECT_EQ(messages().back(), "Could not find Last Name ZZ");
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("last"), "Smith");

    shown.clear();
    shown.answerYes(true);  // the print dialog
    // All three of Smith's entries, R1, R3 and R5, fit on one page at three slips a page,
    // whichever of them is highlighted.
    form.PrintClick();
    ASSERT_EQ(shown.previewedDocuments().size(), 1u);
    const ReportDocument& slips = shown.previewedDocuments()[0];
    ASSERT_EQ(slips.pages.size(), 1u);
    std::vector<std::string> regs;
    for (const std::string& text : pageTexts(slips.pages[0]))
        if (text.starts_with("R") && text.size() == 2)
            regs.push_back(text);
    EXPECT_EQ(regs, (std::vector<std::string>{"R1", "R3", "R5"}));
    EXPECT_EQ(messages(), std::vector<std::string>{"All Done!"});
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Closing restores the armband order set in SetUp.
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "ARMBAND");
}

TEST_F(ConfirmationWindowsTest, CancelledPrintDialogPrintsNothing)
{
    TExhSlipsForm2& form = open<TExhSlipsForm2>();
    // Cancelling the print dialog previews nothing and leaves the form open.
    shown.answerYes(false);
    form.PrintClick();
    EXPECT_TRUE(shown.previewedDocuments().empty());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(ConfirmationWindowsTest, SendWindowHandsTheConfirmationOverAndAsks)
{
    goToReg("R1");
    // 'Y' answers "Was the Email Sent Ok?"; FormActivate is called directly, without showing the
    // dialog.
    shown.answerButton('Y');
    TSendEmailForm1 form(*dmod);
    form.FormActivate();
    ASSERT_EQ(mail.sent().size(), 1u);
    EXPECT_EQ(mail.sent()[0].recipients, std::vector<std::string>{"pat@example.com"});
    EXPECT_EQ(mail.sent()[0].subject, "QRB Entry Confirmation - Prairie Dog Club");
    EXPECT_EQ(messages(), std::vector<std::string>{"Was the Email Sent Ok?"});
    EXPECT_EQ(form.answer(), std::optional<bool>(true));
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(ConfirmationWindowsTest, AFailingMailProgramIsReportedThenAsked)
{
    goToReg("R1");
    // Failure code 3 produces a MAPI error box, answered 'O', before the sent question, answered
    // 'N'.
    mail.failWith(3);
    shown.answerButton('O');
    shown.answerButton('N');
    TSendEmailForm1 form(*dmod);
    form.FormActivate();
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"MAPI Error 3: Logon failure", "Was the Email Sent Ok?"}));
    EXPECT_EQ(form.answer(), std::optional<bool>(false));
}

TEST_F(ConfirmationWindowsTest, RefusedSendsAskNothing)
{
    // Two refusals, an owner without e-mail and then a secretary address of "Unknown": neither
    // asks the question or sends mail, so both answers stay empty.
    goToReg("R4");  // owner without e-mail
    TSendEmailForm1 noEmail(*dmod);
    noEmail.FormActivate();
    ProgramSettings(root).setSecretaryEmail("Unknown");
    goToReg("R1");
    TSendEmailForm1 noSecretary(*dmod);
    noSecretary.FormActivate();
    EXPECT_EQ(
        messages(),
        (std::vector<std::string>{
            "There is NO Owner Email Address for this record - aborting",
            "You need to fill-in your information under Task\\Defaults before you can send"}));
    EXPECT_FALSE(noEmail.answer());
    EXPECT_FALSE(noSecretary.answer());
    EXPECT_TRUE(mail.sent().empty());
}

TEST_F(ConfirmationWindowsTest, ViewShowsTheTextAndRecordsTheAnswerOfItsSend)
{
    goToReg("R3");
    TViewSlipsForm& form = open<TViewSlipsForm>();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("View Exhibitor Confirmation for Current Dog"));
    EXPECT_TRUE(testing::centredWhollyOnScreen(form));
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    const QString text = form.richEdit()->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Entry Confirmation - Prairie Dog Club\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Sun 03/08/2026\n   Trial # 1\n      Novice A")));

    shown.answerButton('Y');
    form.findChild<QPushButton*>(QStringLiteral("SendEmailButton"))->click();
    ASSERT_EQ(mail.sent().size(), 1u);
    // The mailed body carries CRLF line ends where the view shows plain newlines.
    EXPECT_NE(mail.sent()[0].body.find("      Novice A\r\n"), std::string::npos);
    EXPECT_EQ(messages(), std::vector<std::string>{"Was Send Ok?"});
    // Sending leaves the table on the entry the view was opened for.
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("reg"), "R3");
    EXPECT_TRUE(emailSent("R3"));

    // emailSent moved the table, so it is put back on R3; the 'N' answer clears the flag again,
    // and R1 is never set.
    goToReg("R3");
    shown.answerButton('N');
    form.SendEmailClick();
    EXPECT_FALSE(emailSent("R3"));
    EXPECT_FALSE(emailSent("R1"));
}

}  // namespace
}  // namespace vardel
