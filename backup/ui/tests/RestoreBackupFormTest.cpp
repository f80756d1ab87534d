/*
 * Drives the restore dialog with scripted message-box answers. The folder holds one complete
 * backup of a show file at v1, the file since changed to v2, and a newer .partial folder. The
 * callbacks given to the form record their calls in events, and closes decides whether the show
 * agrees to close.
 */
#include "TRestoreBackupForm.h"

#include "AccessibleNames.h"
#include "ScriptedDialogs.h"
#include "TemporaryFolderTest.h"
#include "WindowChecks.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <fstream>

namespace vardel {
namespace {

namespace fs = std::filesystem;

class RestoreBackupFormTest : public testing::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        // Message boxes go to the scripted dialogs for the test and are set back in TearDown.
        setDialogs(&scripted);
        write("v1");
        ASSERT_TRUE(
            takeBackup(root, {38, "Pack/Remove Deletes", {showFile}}, "2026-12-12 08:00:00").ok);
        write("v2");
        // This folder is newer than the backup, so the incomplete one is the first row and is
        // selected when the form opens.
        fs::create_directories(root / "backups/.2026-12-13_08-00-00.partial");
    }
    void TearDown() override
    {
        setDialogs(nullptr);
        TemporaryFolderTest::TearDown();
    }
    void write(const std::string& text)
    {
        fs::create_directories((root / showFile).parent_path());
        std::ofstream(root / showFile, std::ios::binary) << text;
    }
    std::unique_ptr<TRestoreBackupForm> open()
    {
        return std::make_unique<TRestoreBackupForm>(
            root,
            [this] {
                events.push_back("close the show");
                return closes;
            },
            [this] { events.push_back("open the tables"); });
    }

    const fs::path showFile = "shows/QRB-00038-03-07-2026.dbf";
    ScriptedDialogs scripted;
    std::vector<std::string> events;
    bool closes = true;
};

TEST_F(RestoreBackupFormTest, ListsTheBackupsAndRestoresOneAfterTheQuestion)
{
    auto form = open();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(testing::centredWhollyOnScreen(*form));
    EXPECT_TRUE(unnamedControls(*form).isEmpty())
        << unnamedControls(*form).join(", ").toStdString();
    ASSERT_EQ(form->list()->topLevelItemCount(), 2);
    QTreeWidgetItem* incomplete = form->list()->topLevelItem(0);
    EXPECT_EQ(incomplete->text(3), "incomplete");
    // The selected first row is incomplete, so Restore is disabled.
    EXPECT_FALSE(form->restoreButton()->isEnabled());
    QTreeWidgetItem* pack = form->list()->topLevelItem(1);
    EXPECT_EQ(pack->text(0), "2026-12-12 08:00:00");
    EXPECT_EQ(pack->text(1), "00038");
    EXPECT_EQ(pack->text(2), "Pack/Remove Deletes");
    EXPECT_EQ(pack->text(3), "Complete");

    form->list()->setCurrentItem(pack);
    ASSERT_TRUE(form->restoreButton()->isEnabled());
    scripted.answerButton('N');
    // Answering No leaves both callbacks uncalled and the file at v2.
    QTest::mouseClick(form->restoreButton(), Qt::LeftButton);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(fileText(root / showFile), "v2");

    scripted.answerButton('Y');
    QTest::mouseClick(form->restoreButton(), Qt::LeftButton);
    // Answering Yes closes the show, restores v1 and opens the tables again, in that order.
    EXPECT_EQ(events, (std::vector<std::string>{"close the show", "open the tables"}));
    EXPECT_EQ(fileText(root / showFile), "v1");
    EXPECT_NE(scripted.lastText().find("was restored"), std::string::npos) << scripted.lastText();
    // The state before the restore is listed as a backup of its own.
    EXPECT_EQ(form->list()->topLevelItemCount(), 3);
}

TEST_F(RestoreBackupFormTest, AShowThatWillNotCloseIsNotOverwritten)
{
    closes = false;
    auto form = open();
    form->list()->setCurrentItem(form->list()->topLevelItem(1));
    scripted.answerButton('Y');
    // With the show refusing to close, neither the restore nor afterRestore runs, so the file
    // stays at v2.
    form->RestoreClick();
    EXPECT_EQ(events, std::vector<std::string>{"close the show"});
    EXPECT_EQ(fileText(root / showFile), "v2");
}

}  // namespace
}  // namespace vardel
