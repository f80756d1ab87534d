/*
 * Tests the help viewer with ScriptedDialogs installed as dialogs(), so information and print
 * boxes are recorded instead of shown. writeHelp puts help files into the fixture's help folder.
 * Most tests call FormActivate directly; one shows the window and lets the queued load run. The
 * last two tests check the place stored under "Thelpform" and that a window never shown leaves no
 * settings file.
 */
#include "Thelpform.h"
#include "ProgramSettings.h"
#include "ScriptedDialogs.h"
#include "ToolsFixture.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTextEdit>

namespace vardel {
namespace {

class ThelpformTest : public ToolsFolderTest {
protected:
    void SetUp() override
    {
        ToolsFolderTest::SetUp();
        // Reset to nullptr in TearDown, before scripted is destroyed with the fixture.
        setDialogs(&scripted);
    }
    void TearDown() override
    {
        setDialogs(nullptr);
        ToolsFolderTest::TearDown();
    }

    ScriptedDialogs scripted;
};

TEST_F(ThelpformTest, ShowsTheRtfFileFoundWhateverItsCase)
{
    // An RTF file with a centred bold heading and one paragraph; its plain text is two lines.
    writeHelp("QRBHowTo.rtf", "{\\rtf1\\pard\\qc{\\b\\fs28 How to Start A Show}\\par"
                              "\\pard Step one.\\par}");
    Thelpform form(root);
    form.setHelpFile("qrbhowto.rtf");
    form.FormActivate();

    EXPECT_EQ(form.richEdit()->toPlainText(), QStringLiteral("How to Start A Show\nStep one."));
    EXPECT_TRUE(form.richEdit()->isReadOnly());
    // No title was passed, so the caption is the file name as given.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("qrbhowto.rtf"));
    // No box is raised when the file is found.
    EXPECT_TRUE(scripted.calls().empty());
}

TEST_F(ThelpformTest, OpenedTwiceShowsTheSecondFile)
{
    writeHelp("~qrb5Notes.txt", "Version 5 notes\n");
    writeHelp("~qrb4Notes.txt", "Version 4 notes\n");
    Thelpform form(root);
    form.setHelpFile("~qrb5Notes.txt", QStringLiteral("Version 5 "));
    form.FormActivate();
    // A second setHelpFile replaces both the file and the caption.
    form.setHelpFile("~qrb4Notes.txt", QStringLiteral("Version 4"));
    form.FormActivate();

    EXPECT_EQ(form.richEdit()->toPlainText(), QStringLiteral("Version 4 notes"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Version 4"));
}

TEST_F(ThelpformTest, ShowingTheWindowLoadsTheFile)
{
    writeHelp("ownerhelp.rtf", "{\\rtf1 Owner fields\\par}");
    Thelpform form(root);
    form.setHelpFile("ownerhelp.rtf");
    form.show();
    // Runs the FormActivate that showEvent queued.
    QCoreApplication::processEvents();

    EXPECT_EQ(form.richEdit()->toPlainText(), QStringLiteral("Owner fields"));
}

TEST_F(ThelpformTest, WithoutAHelpFolderTheViewerIsEmptyAndSaysWhichFileIsMissing)
{
    Thelpform form(root);
    // The leftover text shows that a failed load empties the viewer.
    form.richEdit()->setPlainText(QStringLiteral("left over"));
    form.setHelpFile("qrbMerge.rtf");
    form.FormActivate();

    EXPECT_TRUE(form.richEdit()->document()->isEmpty());
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls()[0].what, "information");
    EXPECT_EQ(scripted.calls()[0].caption, "");
    // The message contains the full expected path under the fixture's help folder.
    EXPECT_EQ(scripted.calls()[0].text,
              "I'm Sorry!  The help file: \n" + (root / "help" / "qrbMerge.rtf").string() +
                  " cannot be found.\nYou need to contact the programmer!");
}

TEST_F(ThelpformTest, AMissingSecondFileEmptiesTheViewer)
{
    writeHelp("qrbwtpull.rtf", "{\\rtf1 Weight pull\\par}");
    Thelpform form(root);
    form.setHelpFile("qrbwtpull.rtf");
    form.FormActivate();
    form.setHelpFile("qrbscorlabs.rtf");
    form.FormActivate();

    EXPECT_TRUE(form.richEdit()->document()->isEmpty());
    // Only the second load fails, so exactly one box is recorded.
    EXPECT_EQ(scripted.calls().size(), 1u);
}

TEST_F(ThelpformTest, ButtonsAndPrintingDeclined)
{
    writeHelp("QRBNewSec.txt", "Copy the program folder.\n");
    Thelpform form(root);
    form.setHelpFile("QRBNewSec.txt");
    form.FormActivate();
    EXPECT_EQ(form.closeButton()->text(), QStringLiteral("Close"));
    EXPECT_EQ(form.printButton()->text(), QStringLiteral("Print Page"));

    // Print Page asks the scripted dialog and prints nothing once it answers no.
    form.printButton()->click();  // the scripted print dialog answers "no"
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls()[0].what, "print");

    form.show();
    form.closeButton()->click();
    EXPECT_FALSE(form.isVisible());
    // Close calls accept(), so the result is Accepted.
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(ThelpformTest, RemembersItsPlaceUnderItsClassName)
{
    {
        ProgramSettings settings(root);
        settings.file().WriteInteger("Thelpform", "Top", 40);
        settings.file().WriteInteger("Thelpform", "Left", 50);
        settings.file().WriteInteger("Thelpform", "Height", 300);
        settings.file().WriteInteger("Thelpform", "Width", 420);
    }
    {
        Thelpform form(root);
        // Width 420 and Height 300 give the size; Left 50 and Top 40 give the position (50, 40).
        EXPECT_EQ(form.size(), QSize(420, 300));
        EXPECT_EQ(form.pos(), QPoint(50, 40));
        // Shown, so the destructor's save writes the place; after move(60, 70) it should store Top
        // 70 and Left 60.
        form.show();
        form.move(60, 70);
        form.resize(500, 400);
        // Leaving the block destroys the form, and its destructor saves the place.
        form.close();
    }
    ProgramSettings settings(root);
    EXPECT_EQ(settings.file().ReadInteger("Thelpform", "Top", -1), 70);
    EXPECT_EQ(settings.file().ReadInteger("Thelpform", "Left", -1), 60);
    EXPECT_EQ(settings.file().ReadInteger("Thelpform", "Height", -1), 400);
    EXPECT_EQ(settings.file().ReadInteger("Thelpform", "Width", -1), 500);
}

TEST_F(ThelpformTest, ANeverShownWindowWritesNoPlace)
{
    {
        Thelpform form(root);
    }
    // A window never shown saves nothing, so the settings file is not even created.
    EXPECT_FALSE(std::filesystem::exists(root / "gendefs.ini"));
}

}  // namespace
}  // namespace vardel
