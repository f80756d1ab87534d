/*
 * Checks the text helpers that split message text, list buttons and pick accelerator keys,
 * together with ScriptedDialogs. A ScriptedDialogs is installed with setDialogs and then reached
 * through dialogs(); it answers from queued answers and records every call. Each test installs a
 * local instance and ends with setDialogs(nullptr), so no later code reaches an object that has
 * already been destroyed.
 */
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(DialogsTest, MessageTextBreaksAtSemicolonsAndLineEndsAndDropsCentering)
{
    // Semicolons and CRLF both break lines, and the CENTERTEXT marker is dropped together with the
    // space before it.
    EXPECT_EQ(messageLines("Entry Found! CENTERTEXT;Edit it?\r\nOr not"),
              (std::vector<std::string>{"Entry Found!", "Edit it?", "Or not"}));
    // An empty message still yields one empty line, not an empty list.
    EXPECT_EQ(messageLines(""), (std::vector<std::string>{""}));
}

TEST(DialogsTest, ButtonListsAndAccelerators)
{
    // Captions are split on runs of spaces, and the & is kept in each caption.
    EXPECT_EQ(buttonCaptions("Cancel  &Pack"), (std::vector<std::string>{"Cancel", "&Pack"}));
    EXPECT_EQ(buttonCaptions(""), (std::vector<std::string>{"&OK"}));
    struct Case {
        const char* caption;
        char letter;
    };
    // The letter after & is used, or the first letter when there is none, and it is uppercased:
    // "yes" gives 'Y'.
    for (const Case& c :
         {Case{"&Pack", 'P'}, Case{"Edit_&Record", 'R'}, Case{"yes", 'Y'}, Case{"No", 'N'}}) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(acceleratorOf(c.caption), c.letter);
    }
}

TEST(DialogsTest, ScriptedDialogsAnswerFromTheQueueAndRecordEveryCall)
{
    ScriptedDialogs scripted;
    setDialogs(&scripted);
    scripted.answerButton('Y');
    EXPECT_EQ(dialogs().messageDialog("", '?', "Pack?", "Yes No"), 'Y');
    EXPECT_EQ(dialogs().messageDialog("", '?', "Again?", "&Cancel Pack"),
              'C');  // queue empty: first button
    // Queues both the text and the pressed button. The second inputBox finds the queue empty and
    // returns its default "1".
    scripted.answerText("12", 'O');
    EXPECT_EQ(dialogs().inputBox("Find", "Record #", "1"), "12");
    EXPECT_EQ(dialogs().inputBox("Find", "Record #", "1"), "1");
    // With nothing queued, openFile gives no path.
    EXPECT_FALSE(dialogs().openFile("Open", "/shows", "*.dbf", "x.dbf").has_value());
    // The five recorded calls are two messages, two inputs and one open.
    ASSERT_EQ(scripted.calls().size(), 5u);
    EXPECT_EQ(scripted.calls()[0].text, "Pack?");
    EXPECT_EQ(scripted.calls()[0].kind, '?');
    EXPECT_EQ(scripted.calls()[4].what, "open");
    setDialogs(nullptr);
}

TEST(DialogsTest, ScriptedDialogsKeepACopyOfEachPreviewedReport)
{
    ScriptedDialogs scripted;
    setDialogs(&scripted);
    ReportDocument book;
    book.name = "Judge's Book";
    ReportText judge;
    judge.box = {10, 20, 60, 5};
    judge.text = "Judge: Ann Smith";
    book.pages.push_back(ReportPage{{judge}});
    dialogs().previewReport(book);
    // The pages are cleared after the first preview. The first recorded document still has its
    // page, so previewReport stores a copy of the document.
    book.pages.clear();
    dialogs().previewReport(book);

    ASSERT_EQ(scripted.calls().size(), 2u);
    EXPECT_EQ(scripted.calls()[0].what, "preview");
    EXPECT_EQ(scripted.calls()[0].caption, "Judge's Book");
    ASSERT_EQ(scripted.previewedDocuments().size(), 2u);
    const ReportDocument& first = scripted.previewedDocuments()[0];
    ASSERT_EQ(first.pages.size(), 1u);
    const ReportText* shown = findText(first.pages[0], "Judge: Ann Smith");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->box, (MmBox{10, 20, 60, 5}));
    EXPECT_TRUE(scripted.previewedDocuments()[1].pages.empty());
    // clear also empties the list of previewed documents.
    scripted.clear();
    EXPECT_TRUE(scripted.previewedDocuments().empty());
    setDialogs(nullptr);
}

}  // namespace
}  // namespace vardel
