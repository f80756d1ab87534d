/*
 * Tests check two catalog list windows over a fixed show. For the exhibitor index they cover its
 * option groups and defaults, what it draws for a chosen set of options, and its Escape abort; for
 * the breeds-entered list they cover its shown text, its saved file and its printed page. Each
 * test opens a form with open(), drives it through its click handlers or actions, and reads what
 * the scripted `shown` dialogs recorded. That record holds messages in order and the previewed
 * documents, whose lines testing::drawnLines reads out.
 */
#include "TBreedsEnteredForm.h"
#include "TExhibitorIndexForm.h"

#include "AccessibleNames.h"
#include "DrawnLines.h"
#include "ProgramSettings.h"
#include "ReportWindowFixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <fstream>

namespace vardel {
namespace {

// Show 38 with Ann Lee's three dogs (12, 13, 14) and Al Zorn's dog, whose owner row is missing.
class CatalogListFormsTest : public testing::ReportWindowFixture {
protected:
    void SetUp() override
    {
        ReportWindowFixture::SetUp();
        // The club name is stored before any form opens, so the index can print it when that
        // option is chosen.
        ProgramSettings(root).setClubName("Prairie Dog Club");
        appendRow(dmod->Owners, {{"owner_id", "00001"},
                                 {"first", "Ann"},
                                 {"last", "Lee"},
                                 {"address", "12 Elm St"},
                                 {"city", "Ames"},
                                 {"state", "IA"},
                                 {"zip", "50010"},
                                 {"phone", "515-555-0101"}});
        for (const char* arm : {"12", "13", "14"})
            appendRow(dmod->TzDbf1, {{"arm", arm},
                                     {"owner_id", "00001"},
                                     {"first", "Ann"},
                                     {"last", "Lee"},
                                     {"breed", "Poodle (Toy)"}});
        // Al Zorn's owner id 00009 has no Owners row, which the index has to notice and report.
        appendRow(dmod->TzDbf1, {{"arm", "30"},
                                 {"owner_id", "00009"},
                                 {"first", "Al"},
                                 {"last", "Zorn"},
                                 {"breed", "Collie"}});
    }
    void TearDown() override
    {
        // The form is destroyed before the base teardown, since it was built on *dmod.
        window.reset();
        ReportWindowFixture::TearDown();
    }
    template <class Form>
    Form& open()
    {
        window = std::make_unique<Form>(*dmod);
        shown.below = window.get();
        window->show();
        window->activateWindow();
        // Lets show and activation finish before the test reads visibility.
        QApplication::processEvents();
        return static_cast<Form&>(*window);
    }
    std::vector<std::string> messageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& call : shown.calls())
            if (call.what == "message")
                texts.push_back(call.text);
        return texts;
    }

    std::unique_ptr<QDialog> window;
};

TEST_F(CatalogListFormsTest, TheExhibitorIndexOffersItsOptionsWithTheirDefaults)
{
    auto& form = open<TExhibitorIndexForm>();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Exhibitor Index"));
    QStringList groups;
    QStringList checked;
    // Group titles and checked buttons are gathered in findChildren order, which the expected
    // lists follow; the trailing spaces are part of the titles.
    for (QGroupBox* group : form.findChildren<QGroupBox*>()) {
        groups << group->title();
        for (QRadioButton* button : group->findChildren<QRadioButton*>())
            if (button->isChecked())
                checked << button->text();
    }
    EXPECT_EQ(groups,
              (QStringList{"Include Armband Numbers ?   ", "Include Phone Numbers ?   ",
                           "Bold Owner's Name?  ", "Owner's Names in CAPS ? ",
                           "Print Club Name    ", "Print Show Date    ",
                           "Print Club Info at the top of?   ", "Format / Style of Output   "}));
    EXPECT_EQ(
        checked,
        (QStringList{"No", "No", "No", "No", "No", "No", "First Page",
                     "Show Alpha Letters Separation  ( like   -- A --  before the A names)"}));
    EXPECT_EQ(form.printButton()->text(), QStringLiteral("Print"));
    EXPECT_EQ(form.cancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(unnamedControls(form).empty());
    form.CancelButtonClick();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(CatalogListFormsTest, TheExhibitorIndexPrintsTheChosenOptionsAndNotesMissingOwners)
{
    auto& form = open<TExhibitorIndexForm>();
    form.choose(0, 1);  // armbands
    form.choose(3, 1);  // capitals
    form.choose(4, 1);  // club name
    form.choose(7, 2);  // no separation
    form.PrintButtonClick();
    ASSERT_EQ(shown.previewedDocuments().size(), 1u);
    // With capitals and armbands on, each owner line lists its armbands; Zorn's line has no
    // address part since his owner row is missing.
    EXPECT_EQ(testing::drawnLines(shown.previewedDocuments()[0].pages.at(0)),
              (std::vector<std::string>{"Prairie Dog Club", "Exhibitors Index",
                                        "LEE, ANN | 12 Elm St   Ames, IA  50010     Entries:  12, "
                                        "13, 14",
                                        "ZORN, AL |      Entries:  30", "Page 1"}));
    // The note comes before the preview.
    ASSERT_GE(shown.calls().size(), 2u);
    // The missing owner is named together with his owner id.
    EXPECT_EQ(shown.calls()[0].text, "These owners are not in the Owners database;and are listed "
                                     "without an address:;;Zorn, Al (owner id 00009)");
    EXPECT_EQ(shown.calls()[1].what, "preview");
}

TEST_F(CatalogListFormsTest, EscapeWhileTheIndexIsDrawnAbortsThatPrintOnly)
{
    auto& form = open<TExhibitorIndexForm>();
    // postEvent only queues the Escape press; the form sees it once it processes events while
    // drawing the index, and that stops the print.
    QCoreApplication::postEvent(&form,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    form.PrintButtonClick();
    EXPECT_TRUE(shown.previewedDocuments().empty());
    // The window stays open after an abort.
    EXPECT_EQ(messageTexts().back(), "Printing aborted");
    EXPECT_TRUE(form.isVisible());
    shown.clear();
    // After the record is cleared, a second print runs to a preview with no abort message, so the
    // Escape affects only the print during which it arrived.
    form.PrintButtonClick();
    EXPECT_EQ(shown.previewedDocuments().size(), 1u);
    for (const std::string& text : messageTexts())
        EXPECT_NE(text, "Printing aborted");
}

TEST_F(CatalogListFormsTest, TheBreedsListShowsSavesAndPrintsItsLines)
{
    auto& form = open<TBreedsEnteredForm>();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Breeds Entered List"));
    // Poodle (Toy) is counted under Poodle, giving 3, plus 1 Collie for a total of 4; breed names
    // are padded to a fixed width before the tab.
    const std::vector<std::string> expected = {
        "Breed                         \tNumber of Entries",
        "Collie                        \t  1",
        "Poodle                        \t  3",
        "",
        "Total Entries =   4",
        "",
    };
    EXPECT_EQ(form.shownLines(), expected);
    EXPECT_TRUE(unnamedControls(form).empty());

    const std::filesystem::path file = root / "breeds";
    // The dialog answers with a path that has no extension; the check below reads breeds.txt, so
    // the save adds ".txt".
    shown.answerPath(file);
    form.SaveAs1Click();
    std::ifstream saved(root / "breeds.txt");
    std::string first;
    std::getline(saved, first);
    EXPECT_EQ(first, expected[0]);

    // The print action is found by its text and triggered directly, as a menu click would do.
    for (QAction* action : form.findChildren<QAction*>())
        if (action->text() == QStringLiteral("Print"))
            action->trigger();
    ASSERT_EQ(shown.previewedDocuments().size(), 1u);
    const std::vector<std::string> lines =
        testing::drawnLines(shown.previewedDocuments()[0].pages.at(0));
    // The printed page leaves out the blank lines of the shown list.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Breeds Entered", "Breed | Number of Entries",
                                        "Collie |   1", "Poodle |   3", "Total Entries =   4"}));
}

}  // namespace
}  // namespace vardel
