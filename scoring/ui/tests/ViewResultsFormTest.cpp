/*
 * Tests the results letter window for one dog's entry. The fixture builds a one-day show, club and
 * secretary settings, two owners (one with an email address and one without) and one entry whose
 * owner has the address. It also routes outgoing mail into a recorder. Each test builds the form
 * with open(), acts on it and checks the scripted dialog calls, the mail recorder, a saved file or
 * a printed PDF. The refusal test changes the settings and the entry's owner between cases and
 * reopens the form each time.
 */
#include "TViewResultsForm1.h"

#include "AccessibleNames.h"
#include "PopplerTools.h"
#include "ProgramSettings.h"
#include "RecordingMail.h"
#include "ScoringFixture.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QPrinter>
#include <QTextEdit>

#include <fstream>
#include <iterator>

namespace vardel {
namespace {

// The letter window on Ann Smith's Rover, entered in Open B on day 1 of show 38.
class ViewResultsFormTest : public testing::ScoringFixture {
protected:
    // The base SetUp runs first because it provides root and dmod, which every later step writes
    // to. The settings and rows all exist before any test calls open(), because the form reads
    // them when it is built.
    void SetUp() override
    {
        ScoringFixture::SetUp();
        appendRow(
            dmod->ShowDates,
            {{"show_num", "38"}, {"num_days", "1"}, {"show_date", "03/07/2025"}, {"d1t1ob", "T"}});
        ProgramSettings settings(root);
        settings.setClubName("Valley Dog Club");
        settings.setSecretaryName("Sue Jones");
        settings.setSecretaryPhone("555-123-4567");
        settings.setSecretaryEmail("sue@example.org");
        // Owner 00009 has no email address, and no owner 00008 exists; the refusal cases rely on
        // both.
        appendRow(dmod->Owners, {{"owner_id", "00007"}, {"email", "ann@example.org"}});
        appendRow(dmod->Owners, {{"owner_id", "00009"}});
        addEntry("R01", "2",
                 {{"first", "Ann"},
                  {"last", "Smith"},
                  {"dog", "Rover"},
                  {"owner_id", "00007"},
                  {"d1t1ob", "T"}});
        // Mail goes to the recorder from here on, so nothing a test sends leaves the process.
        setMail(&recording);
    }
    void TearDown() override
    {
        // The form goes first, then the mail hook, then the base fixture, the reverse of the order
        // SetUp built them in.
        form.reset();
        setMail(nullptr);
        ScoringFixture::TearDown();
    }
    // Each call replaces the form, destroying any earlier one, so a reopened form reads the
    // current settings and entry.
    void open() { form = std::make_unique<TViewResultsForm1>(*dmod); }
    static std::string bytesOf(const std::filesystem::path& path)
    {
        // The file is read in binary mode so the CR LF line ends reach the comparison unchanged.
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> messages() const
    {
        // The text of each scripted dialog call, in the order the form made them.
        std::vector<std::string> texts;
        for (const ScriptedDialogs::Call& call : scripted.calls())
            texts.push_back(call.text);
        return texts;
    }

    RecordingMail recording;
    std::unique_ptr<TViewResultsForm1> form;
};

TEST_F(ViewResultsFormTest, OpensCentredWhollyOnTheScreenWithEveryControlNamed)
{
    open();
    form->show();
    // Pending events are handled so the window's final geometry is in place before it is checked.
    QApplication::processEvents();
    EXPECT_TRUE(testing::centredWhollyOnScreen(*form));
    // The unnamed controls are joined into one string, so an empty result means every control has
    // a name and any failure lists the culprits.
    EXPECT_EQ(unnamedControls(*form).join(", ").toStdString(), "");
    EXPECT_FALSE(form->richEdit()->isReadOnly());
    EXPECT_EQ(form->lines().front(), "Trial Results - Valley Dog Club");
}

// An edit typed into the letter is what Save As writes, as text lines, and what the owner gets.
TEST_F(ViewResultsFormTest, EditedLetterIsSavedAndSent)
{
    open();
    QTextCursor cursor(form->richEdit()->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("\nSee you in May"));
    // The answer has no extension; the checks below expect the saved file to end in ".txt", so
    // Save As adds it.
    scripted.answerPath(root / "rover");

    form->SaveAs1Click();
    form->SendEmailButtonClick();

    // The save dialog is the only call, so a successful send shows no message.
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls()[0].what, "save");
    EXPECT_EQ(scripted.calls()[0].buttons, "Text File|*.txt");  // the filter
    const std::string saved = bytesOf(root / "rover.txt");
    EXPECT_TRUE(
        saved.starts_with("Trial Results - Valley Dog Club\r\nFriday  -  March 07, 2025\r\n"))
        << saved;
    // The typed line ends the saved file, after the secretary's contact line.
    EXPECT_TRUE(saved.ends_with("sue@example.org\r\nSee you in May\r\n")) << saved;
    ASSERT_EQ(recording.sent().size(), 1u);
    const MailMessage& sent = recording.sent()[0];
    EXPECT_EQ(sent.recipients, std::vector<std::string>{"ann@example.org"});
    EXPECT_EQ(sent.subject, "QRB Trial Results - Valley Dog Club");
    // The same lines, each without its trailing blanks.
    EXPECT_TRUE(sent.body.starts_with("Trial Results - Valley Dog Club\r\nFriday  -  March 07, "
                                      "2025\r\n\r\nDear Ann Smith,\r\n"))
        << sent.body;
    // The entry's class shows as "Not Scored", and the body keeps the CR LF line ends of the saved
    // file.
    EXPECT_TRUE(sent.body.ends_with("\r\n \tOpen B  Not Scored\r\n\r\nAny Errors?  Please CONTACT "
                                    "the Show Secretary as soon as possible.\r\nSue Jones    "
                                    "555-123-4567    sue@example.org\r\nSee you in May\r\n"))
        << sent.body;
    EXPECT_EQ(sent.senderName, "Sue Jones");
}

struct Refusal {
    const char* name;
    const char* secretaryEmail;
    const char* ownerId;
    int failCode;  // of the mail program
    const char* message;
};

// Each refusal is said and nothing is sent; a mail program failure is shown with its number.
TEST_F(ViewResultsFormTest, SendSaysWhyNothingWasSent)
{
    // A fail code of 0 lets the mail program succeed. Only the last case gets past the checks made
    // before mailing, so it is the only one expected to record a message.
    const Refusal refusals[] = {
        {"NoSecretaryEmail", "Unknown", "00007", 0,
         "You need to fill-in your Email Address under Task\\Defaults before you can send"},
        {"NoOwner", "sue@example.org", "00008", 0, "Owner ID not found"},
        {"NoOwnerEmail", "sue@example.org", "00009", 0,
         "There is NO Owner Email Address for this record - aborting"},
        {"Cancelled", "sue@example.org", "00007", 1, "MAPI Error 1: User cancelled request"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        // The settings are rewritten on every pass, so each case starts from its own secretary
        // address.
        ProgramSettings(root).setSecretaryEmail(r.secretaryEmail);
        // The current entry is moved to the case's owner before the form is reopened.
        dmod->TzDbf1.Edit();
        dmod->TzDbf1.PutFieldText("owner_id", r.ownerId);
        dmod->TzDbf1.Post();
        // Both recorders are emptied so each case counts only its own dialogs and sends.
        recording.clear();
        recording.failWith(r.failCode);
        scripted.clear();
        open();

        form->SendEmailButtonClick();

        EXPECT_EQ(messages(), std::vector<std::string>{r.message});
        // A failing mail program still records the attempt, so the expected count is 1 exactly
        // when failCode is nonzero.
        EXPECT_EQ(recording.sent().size(), r.failCode != 0 ? 1u : 0u);
    }
}

// Printed, every page carries the window title above the letter and its number below.
TEST_F(ViewResultsFormTest, PrintsTheTitleAndPageNumbers)
{
    open();
    QPrinter printer(QPrinter::HighResolution);
    // The output is a PDF so pdfPageText can read the printed text back.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((root / "letter.pdf").string()));

    form->printOn(printer);

    const std::string page = testing::pdfPageText(root / "letter.pdf", 1);
    EXPECT_NE(page.find("View Results for Current Dog"), std::string::npos) << page;
    EXPECT_NE(page.find("Trial Results - Valley Dog Club"), std::string::npos) << page;
    EXPECT_NE(page.find("Open B"), std::string::npos) << page;
    EXPECT_NE(page.find("Page 1"), std::string::npos) << page;
}

}  // namespace
}  // namespace vardel
