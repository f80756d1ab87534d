/*
 * Tests the results transfer and merge commands. A temporary usb folder acts as the only removable
 * drive, and the results of show 38 hold one row. Both actions are enabled only while a show is
 * open. Transfer without a show asks to open one. While the transfer window runs, the form has no
 * show and shows its picture. Afterwards results.dbf is on the drive and the show is back in
 * Browse with its results open. A merge from another installation's disk leaves the merged rows
 * open.
 */
#include "EntryPanelFixture.h"

#include "Drives.h"
#include "TMergeForm1.h"
#include "TResultsToDiskForm.h"
#include "TransferLog.h"

#include <QAction>
#include <QDialog>
#include <QLabel>

namespace vardel {
namespace {

// The results transfer and merge commands on the fixture's open show 38, with one removable
// drive.
class MainFormExchangeTest : public EntryPanelFixture {
protected:
    void SetUp() override
    {
        EntryPanelFixture::SetUp();
        drive = root / "usb";
        std::filesystem::create_directories(drive);
        // The form sees only this folder, given with a trailing "/", as a removable drive.
        drives = std::make_unique<FixedDriveList>(
            std::vector<Drive>{{drive.string() + "/", DriveType::Removable}});
        form->setDriveList(*drives);
        // The results of show 38 must be open before a row can be appended to them.
        dmod->openResults(38);
        appendRow(dmod->Results, {{"shownum", "38"},
                                  {"day", "1"},
                                  {"trial", "1"},
                                  {"db_key", "A1B1"},
                                  {"reg", "R2"},
                                  {"score", "190"}});
    }

    std::filesystem::path drive;
    std::unique_ptr<FixedDriveList> drives;
};

TEST_F(MainFormExchangeTest, BothCommandsNeedAShowAndTransferOffersToOpenOne)
{
    for (const char* handler : {"TransferResultsToDisk1Click", "MergeResultsData1Click"})
        EXPECT_TRUE(form->action(handler)->isEnabled()) << handler;
    // Closing the show disables both commands.
    form->CloseShow1Click();
    for (const char* handler : {"TransferResultsToDisk1Click", "MergeResultsData1Click"})
        EXPECT_FALSE(form->action(handler)->isEnabled()) << handler;

    std::vector<std::string> opened;
    form->setModalRunner(
        [&](QDialog& window) { opened.push_back(window.windowTitle().toStdString()); });
    scripted.clear();
    form->TransferResultsToDisk1Click();
    // Two calls are made: an information message, then a file-open prompt. The prompt has no
    // answer, so no transfer window opens.
    ASSERT_EQ(scripted.calls().size(), 2u);
    EXPECT_EQ(scripted.calls()[0].what, "information");
    EXPECT_EQ(scripted.calls()[0].text, "You must open the show you wish to transfer the results");
    EXPECT_EQ(scripted.calls()[1].what, "open");
    EXPECT_TRUE(opened.empty());

    // Opened from there, the transfer window follows.
    scripted.clear();
    // Answering the prompt with the show's file opens it, and the transfer window follows.
    scripted.answerPath(root / "shows" / "QRB-00038-03-07-2025.dbf");
    form->TransferResultsToDisk1Click();
    EXPECT_EQ(opened, std::vector<std::string>{"Transfer Results Data To a Disk"});
    EXPECT_EQ(form->state(), TMainForm::FormState::Browsing);
}

TEST_F(MainFormExchangeTest, TransferShowsNoShowMeanwhileAndTheShowAgainAfterwards)
{
    TMainForm::FormState during = TMainForm::FormState::Browsing;
    bool pictureDuring = false;
    form->setModalRunner([&](QDialog& window) {
        during = form->state();
        pictureDuring = form->findChild<QLabel*>(QStringLiteral("Image1"))->isVisibleTo(form.get());
        // Presses Go inside the runner, as the secretary would in the open window.
        dynamic_cast<TResultsToDiskForm&>(window).GoClick();
    });
    form->TransferResultsToDisk1Click();

    EXPECT_EQ(during, TMainForm::FormState::NoShow);
    EXPECT_TRUE(pictureDuring);
    EXPECT_EQ(scripted.lastText(), "All Done!");
    EXPECT_TRUE(std::filesystem::exists(transferFolderOf(drive) / "results.dbf"));
    EXPECT_EQ(form->state(), TMainForm::FormState::Browsing);
    EXPECT_TRUE(form->action("LastName1Click")->isChecked());
    EXPECT_TRUE(form->action("MergeResultsData1Click")->isEnabled());
    EXPECT_TRUE(dmod->isOpenForShow(dmod->Results, 38));
}

TEST_F(MainFormExchangeTest, MergeLeavesTheResultsOpenWithTheMergedRows)
{
    // A disk of this show from another PC, with a dog this PC has no result for.
    const std::filesystem::path otherRoot = root / "otherpc";
    std::filesystem::create_directories(otherRoot);
    writeInstallationData(otherRoot / "pgmdata");
    {
        Tdmod other(otherRoot);
        other.dmodCreate();
        other.openResults(38);
        appendRow(other.Results, {{"shownum", "38"},
                                  {"day", "1"},
                                  {"trial", "1"},
                                  {"db_key", "A1B1"},
                                  {"reg", "R7"},
                                  {"score", "185"}});
        // Set directly instead of opening the show in the other installation.
        other.currentShowNumber = 38;
        other.currentShowDate = DbfDate::fromYmd(2025, 3, 7);
        TResultsToDiskForm transfer(other, *drives);
        transfer.GoClick();
    }
    scripted.clear();
    std::string title;
    form->setModalRunner([&](QDialog& window) {
        title = window.windowTitle().toStdString();
        auto& merge = dynamic_cast<TMergeForm1&>(window);
        merge.GoClick();
        // The answer 'N' is queued after Go and before Yes, so it answers the question that Yes
        // asks.
        scripted.answerButton('N');
        merge.YesClick();
    });
    form->MergeResultsData1Click();

    EXPECT_EQ(title, "Merge Results and SCTinfo for a Show From Another PC");
    ASSERT_TRUE(dmod->isOpenForShow(dmod->Results, 38));
    // The local row for R2 plus the merged row for R7 makes 2.
    EXPECT_EQ(dmod->Results.RecordCount(), 2u);
    EXPECT_EQ(form->state(), TMainForm::FormState::Browsing);
}

}  // namespace
}  // namespace vardel
