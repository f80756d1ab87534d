/*
 * Tests TextListingForm, the window that shows a RichText listing. It checks that the listing is
 * shown and given back unchanged, saved as RTF that reads back equal, or saved as plain text. Edit
 * commands must leave a read-only listing alone but work with undo when editing is on, and the
 * form's menus, help, print, close and accessible names are checked too. Every prompt goes through
 * ScriptedDialogs, so each test can see which dialogs were asked for and how they were answered.
 */
#include "TextListingForm.h"
#include "AccessibleNames.h"
#include "RichTextView.h"
#include "RtfReader.h"
#include "ScriptedDialogs.h"
#include "TemporaryFolderTest.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vardel {
namespace {

// A listing as the e-mail and mailing list windows build it: a bold title, tab stops, columns.
RichText sentListing()
{
    // Mixes bold, italic, font sizes, tab stops and right alignment, so the round trips have
    // formatting to keep.
    RichText listing;
    listing.setBold(true);
    listing.setFontSize(12);
    listing.addLine("Confirmations Sent Via Email Listing      ***  Total = 2  ***");
    listing.addLine("");
    listing.setFontSize(10);
    listing.setTabStops({200, 255, 325});
    listing.addLine("Full Name\tArmband #\tDog's Name");
    listing.setBold(false);
    listing.setItalic(true);
    listing.addLine("Ren\xe9 Dupr\xe9\t101\tBrandy");
    listing.setItalic(false);
    listing.setAlignment(TextAlignment::Right);
    // Braces are RTF group delimiters, so saving must escape them for the text to read back the
    // same.
    listing.addLine("Ann Smith\t102\t{Max}");
    return listing;
}

class TextListingFormTest : public testing::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        setDialogs(&scripted);
    }
    void TearDown() override
    {
        setDialogs(nullptr);
        TemporaryFolderTest::TearDown();
    }

    // Reads the whole file in binary mode, so line endings are compared exactly as written.
    static std::string bytesOf(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    }

    ScriptedDialogs scripted;
};

TEST_F(TextListingFormTest, ShowsTheDocumentAndGivesItBackUnchanged)
{
    TextListingForm form(QStringLiteral("Email Confirmation Sent Listing"));
    form.setDocument(sentListing());

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Email Confirmation Sent Listing"));
    EXPECT_TRUE(form.richEdit()->isReadOnly());
    EXPECT_EQ(form.richEdit()->toPlainText(),
              QStringLiteral("Confirmations Sent Via Email Listing      ***  Total = 2  ***\n\n"
                             "Full Name\tArmband #\tDog's Name\nRen\u00e9 Dupr\u00e9\t101\tBrandy\n"
                             "Ann Smith\t102\t{Max}"));
    // document() gives back exactly the RichText that was set, formatting included.
    EXPECT_EQ(form.document(), sentListing());
}

TEST_F(TextListingFormTest, SaveAsWritesRtfThatReadsBackAsTheListing)
{
    TextListingForm form(QStringLiteral("Listing"));
    form.setDocument(sentListing());
    scripted.answerPath(root / "sent");  // no extension: ".rtf" is added
    form.SaveAs1Click();

    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls()[0].what, "save");
    EXPECT_EQ(scripted.calls()[0].caption, "Save As");
    // The filter is passed on to the dialog in its pipe form.
    EXPECT_EQ(scripted.calls()[0].buttons, "Text files (*.rtf)|*.rtf");
    ASSERT_TRUE(std::filesystem::exists(root / "sent.rtf"));
    EXPECT_EQ(RtfReader::readFile(root / "sent.rtf"), sentListing());
}

TEST_F(TextListingFormTest, SaveAsCancelledOrUnwritable)
{
    TextListingForm form(QStringLiteral("Listing"));
    form.setLines({"one"});
    form.SaveAs1Click();  // the scripted dialog cancels
    // After a cancelled save, nothing is written in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(root));

    scripted.answerPath(root / "missing" / "x.rtf");
    form.SaveAs1Click();
    // The three calls are the cancelled prompt, the second prompt and then the warning message.
    ASSERT_EQ(scripted.calls().size(), 3u);
    EXPECT_EQ(scripted.calls()[2].what, "message");
    EXPECT_EQ(scripted.calls()[2].kind, '!');
    EXPECT_EQ(scripted.calls()[2].text, "Cannot write " + (root / "missing" / "x.rtf").string());
}

TEST_F(TextListingFormTest, PlainLinesSaveAsPlainText)
{
    TextListingForm form(QStringLiteral("Web Table of Entries"));
    form.setLines({"<tr><td>101</td></tr>", "Ren\xe9"});
    // Plain-text format with its own filter and default extension; the answered path ends in
    // ".htm" and is used as given.
    form.setSaveFormat(TextListingForm::SaveFormat::PlainText, "Text files (*.txt)|*.txt", ".txt");
    scripted.answerPath(root / "web.htm");
    form.SaveAs1Click();

    EXPECT_EQ(scripted.calls()[0].buttons, "Text files (*.txt)|*.txt");
    // Each line, the last one included, is written ending with a newline.
    EXPECT_EQ(bytesOf(root / "web.htm"), "<tr><td>101</td></tr>\nRen\xc3\xa9\n");
}

TEST_F(TextListingFormTest, EditCommandsLeaveAReadOnlyListingAlone)
{
    TextListingForm form(QStringLiteral("Listing"));
    form.setLines({"Full Name\tEmail Address", "Ann Smith\tann@example.org"});
    QApplication::clipboard()->setText(QStringLiteral("pasted"));

    // In a read-only listing, Paste, Select All and Cut leave the text unchanged.
    form.Paste1Click();
    form.SelectAll1Click();
    form.Cut1Click();
    EXPECT_EQ(form.document().plainText(), "Full Name\tEmail Address\nAnn Smith\tann@example.org");

    form.richEdit()->moveCursor(QTextCursor::End);
    form.Copy1Click();  // copies the whole listing, whatever was selected
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Full Name\tEmail Address\nAnn Smith\tann@example.org"));
}

TEST_F(TextListingFormTest, AnEditableListingTakesEditsAndUndo)
{
    TextListingForm form(QStringLiteral("View Results"));
    // Editing is turned on before the lines are set.
    form.setReadOnly(false);
    form.setLines({"Dear Ann,"});
    QApplication::clipboard()->setText(QStringLiteral(" thanks"));
    form.richEdit()->moveCursor(QTextCursor::End);
    form.Paste1Click();
    EXPECT_EQ(form.document().plainText(), "Dear Ann, thanks");
    // Undo takes back only the paste.
    form.Undo1Click();
    EXPECT_EQ(form.document().plainText(), "Dear Ann,");
}

TEST_F(TextListingFormTest, MenusHelpAndClose)
{
    TextListingForm form(QStringLiteral("Listing"));
    auto* bar = form.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList captions;
    for (QAction* action : bar->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{"File", "Edit", "Help"}));
    // Help stays disabled until a help handler is set.
    EXPECT_FALSE(bar->actions()[2]->isEnabled());

    int helpCalls = 0;
    form.setHelpHandler([&helpCalls] { ++helpCalls; });
    EXPECT_TRUE(bar->actions()[2]->isEnabled());
    bar->actions()[2]->trigger();
    EXPECT_EQ(helpCalls, 1);

    // Print always asks the scripted print dialog first.
    form.Print1Click();  // the scripted print dialog declines: nothing is printed
    EXPECT_EQ(scripted.calls().back().what, "print");

    form.show();
    EXPECT_EQ(form.closeButton()->text(), QStringLiteral("Close"));
    // Close hides the form.
    form.closeButton()->click();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(TextListingFormTest, APrintHandlerPrintsOnlyWhenTheDialogWasAccepted)
{
    TextListingForm form(QStringLiteral("Listing"));
    int printed = 0;
    // The handler is called only after the print dialog is accepted, never when it is declined.
    form.setPrintHandler([&printed](QPrinter&) { ++printed; });
    form.Print1Click();
    EXPECT_EQ(printed, 0);
    scripted.answerYes(true);
    form.Print1Click();
    EXPECT_EQ(printed, 1);
}

TEST_F(TextListingFormTest, EveryControlHasAnAccessibleName)
{
    TextListingForm form(QStringLiteral("Listing"));
    form.show();
    EXPECT_EQ(unnamedControls(form), QStringList());
}

TEST(RichTextViewTest, EmptyDocumentsAndSoftLineBreaks)
{
    QTextDocument document;
    // An empty RichText gives an empty document, and an empty document converts back to an empty
    // RichText.
    RichTextView::toTextDocument(RichText{}, document);
    EXPECT_TRUE(document.isEmpty());
    EXPECT_TRUE(RichTextView::fromTextDocument(document).empty());

    // A soft line break (QChar::LineSeparator) counts as a paragraph break, so "one" and "two"
    // come back as two paragraphs.
    document.setPlainText(QStringLiteral("one") + QChar::LineSeparator + QStringLiteral("two"));
    EXPECT_EQ(RichTextView::fromTextDocument(document).paragraphs().size(), 2u);
}

}  // namespace
}  // namespace vardel
