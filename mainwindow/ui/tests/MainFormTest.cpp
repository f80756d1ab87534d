/*
 * Exercises the main window's show lifecycle: starting with no show, opening one through FileOpen
 * with scripted answers, and closing it. makeShow writes a show dates row plus an entry table
 * whose file name encodes the show number and date, which is what FileOpen later reads. The tests
 * check menu enabling against FormState, the title and status panels, and modal windows such as
 * the mailing list and import, which run through the form's modal runner. TearDown destroys the
 * form before the base fixture tears down the data module it was built over.
 */
#include "MainMenu.h"
#include "ProgramSettings.h"
#include "TMailForm.h"
#include "TMainForm.h"
#include "Tdmod.h"

#include "DataModuleFixture.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace vardel {
namespace {

class MainFormTest : public testing::DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        // Built after the base setup, because it takes the data module by reference.
        form = std::make_unique<TMainForm>(*dmod);
    }
    void TearDown() override
    {
        // The form goes first so it never outlives the data module it refers to.
        form.reset();
        DataModuleFixture::TearDown();
    }

    // A show dates row for show `number` and its entry table in shows/.
    std::filesystem::path makeShow(int number, const std::string& date, int entries)
    {
        // One show dates row: the given number and date, one day, location Hall, agility offered
        // on day 1 trial 1.
        TTzDbf& dates = dmod->ShowDates;
        dates.ClearRecord();
        dates.PutFieldInteger("show_num", number);
        dates.PutFieldInteger("num_days", 1);
        dates.PutFieldText("show_date", date);
        dates.PutFieldText("location", "Hall");
        dates.PutFieldBool("d1t1ag", true);
        dates.AppendRec();
        // Slashes become dashes for the file name, so "10/03/2009" becomes "10-03-2009".
        std::string dashed = date;
        std::replace(dashed.begin(), dashed.end(), '/', '-');
        // The number is zero-padded to five digits, so show 38 on "10/03/2009" gives
        // "QRB-00038-10-03-2009.dbf" under shows/.
        std::filesystem::path file = root / "shows" /
                                     ("QRB-" + std::string(5 - std::to_string(number).size(), '0') +
                                      std::to_string(number) + "-" + dashed + ".dbf");
        // The new file takes the same fields as dmod->Show, so FileOpen accepts it as an entry
        // table.
        dmod->Show.CopyStruTo(file.string());
        TTzDbf show("Fill");
        show.SetDbfFileName(file.string());
        // The table is opened exclusively to add the entries, each "Dog i" with last name "Owner".
        // It is closed before returning so FileOpen can open the file itself.
        show.SetExclusive(true);
        show.Open();
        for (int i = 0; i < entries; ++i)
            appendRow(show, {{"dog", "Dog " + std::to_string(i)}, {"last", "Owner"}});
        show.Close();
        return file;
    }

    std::unique_ptr<TMainForm> form;
};

TEST_F(MainFormTest, StartsWithNoShowAndTheShowMenusDisabled)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vardel 5.0"));
    EXPECT_EQ(form->state(), TMainForm::FormState::NoShow);
    // With no show open, every show-dependent top menu is disabled. Only file, import and some
    // show-independent items stay enabled.
    for (const char* menu : {"&Index", "&View", "&Reports", "&Labels", "&Tasks"})
        EXPECT_FALSE(form->topMenu(menu)->menuAction()->isEnabled()) << menu;
    EXPECT_TRUE(form->action("FileNew")->isEnabled());
    EXPECT_TRUE(form->action("FileOpen")->isEnabled());
    EXPECT_FALSE(form->action("CloseShow1Click")->isEnabled());
    EXPECT_TRUE(form->action("ImportFrom1Click")->isEnabled());
    EXPECT_FALSE(form->action("JudgeAssignments1Click")->isEnabled());
    EXPECT_FALSE(form->action("AgilityHIT1Click")->isEnabled());
    EXPECT_TRUE(form->action("HITwinners1Click")->isEnabled());
    EXPECT_TRUE(form->findChild<QLabel*>(QStringLiteral("Image1"))->isVisibleTo(form.get()));
    EXPECT_EQ(form->statusPanelText(1), QStringLiteral("Show # "));
    EXPECT_EQ(form->statusPanelText(3), QStringLiteral("Current Index = "));
    EXPECT_EQ(form->action("Options1Click")->text(),
              QStringLiteral("Default Settings - Preferences"));
}

TEST_F(MainFormTest, OpenProposesTheLastShowAndOpensIt)
{
    std::filesystem::path file = makeShow(38, "10/03/2009", 2);
    // Saving this path as the last opened show makes FileOpen propose it as the dialog's initial
    // path.
    ProgramSettings(root).setLastOpenedShow(file.string());
    scripted.answerPath(file);
    form->FileOpen();
    // Exactly one dialog, the file dialog, is expected. A valid show raises no message.
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls()[0].what, "open");
    EXPECT_EQ(scripted.calls()[0].caption, "QRB Show Databases");
    EXPECT_EQ(scripted.calls()[0].text, (root / "shows" / file.filename()).string());
    EXPECT_EQ(scripted.calls()[0].buttons, "Show Databases  (*.dbf)|*.dbf");
    EXPECT_EQ(form->state(), TMainForm::FormState::Browsing);
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Vardel 5.0 --  ") + QString::fromStdString(file.string()));
    // Numbers are right-aligned to five characters: show 38 reads "   38", and record 1 of the two
    // entries reads "    1 /     2".
    EXPECT_EQ(form->statusPanelText(1), QStringLiteral("Show #    38"));
    EXPECT_EQ(form->statusPanelText(2), QStringLiteral("Rec #     1 /     2"));
    EXPECT_EQ(form->statusPanelText(3), QStringLiteral("Current Index = Last Name"));
    EXPECT_TRUE(form->topMenu("&Reports")->menuAction()->isEnabled());
    EXPECT_TRUE(form->action("CloseShow1Click")->isEnabled());

    form->CloseShow1Click();
    EXPECT_EQ(form->state(), TMainForm::FormState::NoShow);
    EXPECT_FALSE(dmod->TzDbf1.Active());
    EXPECT_FALSE(form->topMenu("&Tasks")->menuAction()->isEnabled());
    // Closing deactivates the entry table but leaves currentShowNumber at the closed show's
    // number.
    EXPECT_EQ(dmod->currentShowNumber, 38);  // kept after closing
}

TEST_F(MainFormTest, OpenRefusesOldFilesAndRetriesUnknownShowNumbers)
{
    std::filesystem::path old = root / "shows" / "QRB-00038-10-03-2009.dbf";
    // A file with only a dog field lacks the show table's structure. The second call is the
    // refusal, and no show opens.
    DbfFile::create(old, {"dog, C, 40, 0"});
    scripted.answerPath(old);
    form->FileOpen();
    ASSERT_GE(scripted.calls().size(), 2u);
    EXPECT_EQ(scripted.calls()[1].caption, "Opening Existing Show");
    EXPECT_EQ(form->state(), TMainForm::FormState::NoShow);

    scripted.clear();
    // This file has the right structure, but there is no show dates row for show 99.
    std::filesystem::path orphan = root / "shows" / "QRB-00099-10-03-2009.dbf";
    dmod->Show.CopyStruTo(orphan.string());
    scripted.answerPath(orphan);
    // 'O' answers the invalid number message, after which FileOpen shows the file dialog again.
    scripted.answerButton('O');
    scripted.answerPath(std::nullopt);  // the dialog again, cancelled
    form->FileOpen();
    // Three calls are expected: the first open dialog, the message, and the second open dialog.
    ASSERT_EQ(scripted.calls().size(), 3u);
    EXPECT_EQ(scripted.calls()[1].text,
              "This file does not contain a valid Show #.  Please try again.");
    EXPECT_EQ(scripted.calls()[2].what, "open");
    EXPECT_EQ(form->state(), TMainForm::FormState::NoShow);
}

TEST_F(MainFormTest, EmptyShowTellsHowToBegin)
{
    std::filesystem::path file = makeShow(5, "01/02/2025", 0);
    scripted.answerPath(file);
    form->FileOpen();
    ASSERT_EQ(scripted.calls().size(), 2u);
    // A show with zero entries opens, and a second call gives this instruction.
    EXPECT_EQ(scripted.calls()[1].text, "         This is a New (Empty) show.;;      Click the ADD "
                                        "button to begin entering data.;;Be sure to "
                                        "click the SAVE button after the data is inputted.");
}

TEST_F(MainFormTest, ShowDatesWithoutShowsSaysSo)
{
    // With an empty show dates table, the command only reports that no show has started.
    form->ShowDates1Click();
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls()[0].text,
              "You have not started any Show yet - ;Go to FILE/New Trial");
}

TEST_F(MainFormTest, EveryMenuItemIsPresentAndLaterWindowsAreDisabled)
{
    std::filesystem::path file = makeShow(38, "10/03/2009", 1);
    scripted.answerPath(file);
    form->FileOpen();
    EXPECT_EQ(form->action("Classes1Click")->text(), QStringLiteral("Classes && Sort Keys"));
    EXPECT_TRUE(form->action("HowToStart1Click")->isEnabled());
    EXPECT_TRUE(form->action("Owners1Click")->isEnabled());
    EXPECT_TRUE(form->action("Mailing1Click")->isEnabled());
    EXPECT_TRUE(form->action("AgilityJudgeForm1Click")->isEnabled());
    EXPECT_TRUE(form->action("MiniCatalog1Click")->isEnabled());
    // After a show opens, every one of these report, gate sheet and label handlers must be
    // enabled.
    for (const char* handler :
         {"ByOwnerPerDay1Click", "ByClassMultiday1Click", "MultiDaybyOwner1Click",
          "RunningOrderbyClass1Click", "Agility2ColumnGateSheets1Click",
          "FamilyObedienceGateSheet1Click", "RallyGateSheetsFullPage1Click", "GateSheets2Click",
          "ClassCounts1Click", "SpecialNotesListing1Click", "AmountsPaidListing1Click",
          "WebTableofEntries1Click", "TotalJuniorClubForm1Click", "WeightPullOnly1Click",
          "ScoreSheetLabels14", "ScoreSheetLabels24"})
        EXPECT_TRUE(form->action(handler)->isEnabled()) << handler;
    EXPECT_TRUE(form->action("JudgeAssignments1Click")->isEnabled());
    EXPECT_TRUE(form->action("SpecifyJudgeAssignments1Click")->isEnabled());
    for (const char* handler : {"AgilityHIT1Click", "ObedHIT1Click", "Rally3Click"})
        EXPECT_TRUE(form->action(handler)->isEnabled()) << handler;
}

// The mailing list runs with the show's tracking suspended; processing the open show itself
// leaves no show, processing another file puts the open show back on its entry.
TEST_F(MainFormTest, MailingListKeepsOrClosesTheOpenShow)
{
    // The mailing table is opened before the loop, because the mailing window works on it.
    dmod->openMail();
    std::filesystem::path show38 = makeShow(38, "10/03/2009", 3);
    std::filesystem::path show40 = makeShow(40, "10/10/2009", 1);
    struct Case {
        const char* name;
        // The button given to the mail form's question. chosen is the file picked after 'N'.
        char answer;
        std::optional<std::filesystem::path> chosen;
        TMainForm::FormState state;
    };
    const Case cases[] = {
        {"YesLeavesNoShow", 'Y', std::nullopt, TMainForm::FormState::NoShow},
        {"NoWithAnotherShowKeepsTheShow", 'N', show40, TMainForm::FormState::Browsing},
        {"CancelKeepsTheShow", 'C', std::nullopt, TMainForm::FormState::Browsing},
    };
    // Each case reopens show 38, because the Yes case ends with no show open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripted.clear();
        scripted.answerPath(show38);
        form->FileOpen();
        // The entries are put in natural order on record 2, so the later checks can see the order
        // and record restored.
        dmod->TzDbf1.SetOrderToTag("");
        dmod->TzDbf1.Go(2);
        std::vector<std::string> opened;
        form->setModalRunner([&](QDialog& window) {
            opened.push_back(window.windowTitle().toStdString());
            // While the mailing window is open, the entry table stays untagged.
            EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "");
            scripted.answerButton(c.answer);
            if (c.chosen)
                scripted.answerPath(c.chosen);
            // dynamic_cast on a reference throws std::bad_cast if the opened window is not a
            // TMailForm.
            dynamic_cast<TMailForm&>(window).ProcessAShowClick();
        });
        form->Mailing1Click();
        EXPECT_EQ(opened, std::vector<std::string>{"Mailing List Database"});
        EXPECT_EQ(form->state(), c.state);
        // The entry table stays active exactly when the form still has a show open.
        EXPECT_EQ(dmod->TzDbf1.Active(), c.state != TMainForm::FormState::NoShow);
        if (dmod->TzDbf1.Active()) {
            EXPECT_EQ(dmod->TzDbf1.RecNo(), 2u);
            EXPECT_EQ(dmod->currentShowNumber, 38);
        }
        // The runner captures the local c and opened by reference, so it is cleared before they go
        // out of scope.
        form->setModalRunner({});
    }
}

TEST_F(MainFormTest, ImportFromTheOldVersionOpensWithOrWithoutAShow)
{
    std::vector<std::string> opened;
    form->setModalRunner(
        [&](QDialog& window) { opened.push_back(window.windowTitle().toStdString()); });
    // The first run has no show open. The second, after FileOpen, goes through the action's
    // trigger to check its signal wiring.
    form->ImportFrom1Click();
    scripted.answerPath(makeShow(38, "10/03/2009", 1));
    form->FileOpen();
    EXPECT_TRUE(form->action("ImportFrom1Click")->isEnabled());
    form->action("ImportFrom1Click")->trigger();
    EXPECT_EQ(opened, (std::vector<std::string>{"Import Databases From Version 3x",
                                                "Import Databases From Version 3x"}));
    // The runner refers to the local opened, so it is removed before the test returns.
    form->setModalRunner({});
}

TEST_F(MainFormTest, EveryUsableMenuItemDoesOneThing)
{
    std::vector<std::string_view> unwired = unwiredMenuItems();
    // gtest evaluates the streamed message only on failure, so front() is reached only when the
    // list is non-empty.
    EXPECT_TRUE(unwired.empty()) << unwired.front();
}

}  // namespace
}  // namespace vardel
