// The entry flow as the secretary types it, with the main window deactivated and activated again
// around every dialog as on the desktop: nothing typed may be lost on the way.
#include "AccessibleNames.h"
#include "DbCheckBox.h"
#include "DbComboBox.h"
#include "DbLineEdit.h"
#include "DbNavigator.h"
#include "ShowPanel1.h"
#include "TMainForm.h"
#include "Tdmod.h"

#include "EntryPanelFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace vardel {
namespace {

// Runs on EntryPanelFixture with the main window shown and active, and replaces the owner window
// with a stub that records each call.
class EntryFlowTest : public EntryPanelFixture {
protected:
    void SetUp() override
    {
        EntryPanelFixture::SetUp();
        showActive();
        // The owner window: creates the owner typed, as its Save does, and closes.
        panel->setOwnerEditWindow([this](bool newOwner, const std::string& name) {
            ownerWindowCalls.push_back(name);
            if (newOwner) {
                appendRow(dmod->Owners, {{"owner_id", "00009"},
                                         {"first", "Susan"},
                                         {"last", "Baker"},
                                         {"city", "Ogdenville"}});
                dmod->currentOwnerId = "00009";
            }
            activating.cycle();
            return true;
        });
    }
    // Types into a field the way the keyboard does, then leaves it for the next one.
    void typeAndLeave(const char* field, const QString& text, const char* next)
    {
        // Focus is taken first and the text is selected, so typing replaces the old value. Moving
        // to the next field runs whatever happens when the field is left.
        focus(field);
        auto* edit = get<DbLineEdit>(field);
        edit->selectAll();
        type(edit, text);
        focus(next);
    }
    void startNewDogWithNewOwner()
    {
        form->AddButtonClick();
        typeAndLeave("TzRegEdit", "new-1", "DogEdit");
        typeAndLeave("DogEdit", "Rex", "HeightEdit");
        typeAndLeave("HeightEdit", "17", "OwnerdxPickEdit1");
        // The owner text is set directly without choosing a list entry, so "Baker, Susan" is a
        // name the Owners table does not hold yet.
        get<QComboBox>("OwnerdxPickEdit1")->setEditText(QStringLiteral("Baker, Susan"));
        focus("NotesEdit");  // leaving the list opens the owner window for the new owner
    }
    // Switches Dogs to the REGNUM order and leaves it on the row found. The tests then read that
    // dog master row with GetFieldString.
    bool dogMasterHas(const std::string& reg)
    {
        dmod->Dogs.SetOrderToTag("REGNUM");
        return dmod->Dogs.Find(reg);
    }
    // Clicking toggles the checkbox, so each call flips the class flag.
    void tick(const char* flag) { get<DbCheckBox>(flag)->click(); }

    std::vector<std::string> ownerWindowCalls;
};

TEST_F(EntryFlowTest, NewDogWithNewOwnerReachesTheDogMasterWithItsDivision)
{
    startNewDogWithNewOwner();
    ASSERT_EQ(ownerWindowCalls, std::vector<std::string>{"Baker, Susan"});
    EXPECT_TRUE(focused("NotesEdit"));
    // The city shown comes from owner 00009, which only the stub's insert could have supplied.
    EXPECT_EQ(get<DbLineEdit>("CityEdit")->text(), QStringLiteral("Ogdenville"));
    // An extra dialog between choosing the owner and saving checks that activation does not reset
    // the division or the owner.
    activating.informationBox({}, "Any information box");
    tick("d1t1a1a");
    form->SaveButtonClick();

    TTzDbf& dogs = dmod->Dogs;
    // The registration typed as new-1 is stored upper-cased, so it is searched for as NEW-1.
    ASSERT_TRUE(dogMasterHas("NEW-1"));
    EXPECT_EQ(dogs.GetFieldString("dog"), "Rex");
    EXPECT_EQ(dogs.GetFieldString("owner_id"), "00009");
    EXPECT_EQ(dogs.GetFieldString("last"), "Baker");
    // A height of 17 gives division 2 in both the dog master and the show table.
    EXPECT_EQ(dogs.GetFieldString("ht_div"), "2");  // chosen from the height, kept on activation
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("ht_div"), "2");
}

TEST_F(EntryFlowTest, ActivationDuringAddKeepsThePickListAndTheMarkers)
{
    form->AddButtonClick();
    typeAndLeave("TzRegEdit", "new-2", "DogEdit");
    // The height of 10 is typed after the registration number but before the dog's name, and it
    // must still give division item 1 after the dialog cycle.
    typeAndLeave("HeightEdit", "10", "DogEdit");
    activating.cycle();
    EXPECT_TRUE(panel->ownerPickShowing());
    EXPECT_TRUE(panel->markers().newDog);
    EXPECT_EQ(panel->heightDivisionItem(), 1);
    EXPECT_EQ(dmod->TzDbf1.State(), DataSetState::Insert);
}

TEST_F(EntryFlowTest, ChangedRegistrationNumberMovesTheDogMasterRowAfterADialog)
{
    // The dog master row is stored under LP500-1. Editing it to lp500-9 must move it to LP500-9
    // and leave no row under the old number.
    addEntry("LP500-1", "d1t1a1a");
    form->EditButtonClick();
    typeAndLeave("TzRegEdit", "lp500-9", "DogEdit");
    activating.informationBox({}, "Any information box");
    form->SaveButtonClick();
    EXPECT_TRUE(dogMasterHas("LP500-9"));
    EXPECT_FALSE(dogMasterHas("LP500-1"));
}

TEST_F(EntryFlowTest, BlankRegistrationNumberIsNeverSaved)
{
    // The dog master's row count is taken before the attempt, so the cancelled entry can be shown
    // to have added nothing there.
    const uint32_t dogs = dmod->Dogs.RecordCount();
    form->AddButtonClick();
    typeAndLeave("DogEdit", "Nameless", "HeightEdit");
    tick("d1t1a1a");
    form->SaveButtonClick();
    EXPECT_EQ(activating.lastText(), "You MUST enter a Registration Number!");
    EXPECT_EQ(dmod->TzDbf1.State(), DataSetState::Insert);
    // After the refusal the entry stays in Insert and focus goes back to the registration field.
    EXPECT_TRUE(focused("TzRegEdit"));
    form->CancelButtonClick();
    EXPECT_EQ(dmod->TzDbf1.RecordCount(), 0u);
    EXPECT_EQ(dmod->Dogs.RecordCount(), dogs);
}

// Every command that leaves the entry being typed asks first; Yes runs the whole save (armband,
// division, dog master), Cancel stays on the entry, No drops it.
TEST_F(EntryFlowTest, LeavingATypedEntryAsksToSaveIt)
{
    form->AddButtonClick();
    typeAndLeave("TzRegEdit", "kept-1", "HeightEdit");
    typeAndLeave("HeightEdit", "20", "DogEdit");
    // The Yes answer is queued before the order change that triggers the question.
    activating.answerButton('Y');
    form->selectOrder("ArmbandIndexClick");
    EXPECT_EQ(dmod->TzDbf1.State(), DataSetState::Browse);
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("reg"), "KEPT-1");
    // The Yes path runs the full save, so the first armband becomes 101, and a height of 20 gives
    // division 2.
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("arm"), "101");
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("ht_div"), "2");
    EXPECT_TRUE(dogMasterHas("KEPT-1"));
    EXPECT_EQ(form->statusPanelText(3), QStringLiteral("Current Index = Armband #"));

    const std::pair<const char*, std::function<void()>> commands[] = {
        {"Index order", [this] { form->selectOrder("QRB1Click"); }},
        {"Hide Deletes", [this] { form->HideDeletes1Click(); }},
        {"Re-Calc", [this] { form->ReCalcSortKeys1Click(); }},
        {"Pack", [this] { form->PackbtnClick(); }},
        {"Close Show", [this] { form->CloseShow1Click(); }},
        {"Exit", [this] { form->close(); }},
    };
    // The counter gives each dropped entry its own registration number, drop-1 through drop-6.
    int number = 0;
    for (const auto& [name, run] : commands) {
        SCOPED_TRACE(name);
        // After Close Show the table is shut, so the next command first reopens the show file
        // through a queued path answer.
        if (!dmod->TzDbf1.Active()) {
            activating.answerPath(root / "shows" / "QRB-00038-03-07-2025.dbf");
            form->FileOpen();
        }
        form->AddButtonClick();
        typeAndLeave("TzRegEdit", QStringLiteral("drop-%1").arg(++number), "DogEdit");
        // Cancel must leave the entry in Insert and the window open. The command is then run again
        // with No queued.
        activating.answerButton('C');
        run();
        EXPECT_EQ(activating.lastText(), "Save changes to this entry?");
        EXPECT_EQ(dmod->TzDbf1.State(), DataSetState::Insert);
        EXPECT_TRUE(form->isVisible());
        activating.answerButton('N');
        run();
        // Either the table is closed, as after Close Show, or it is no longer in Insert.
        EXPECT_FALSE(dmod->TzDbf1.Active() && dmod->TzDbf1.State() == DataSetState::Insert);
    }
    // The second Exit run with No closed the window.
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(dogMasterHas("DROP"));  // nothing answered No was stored
}

TEST_F(EntryFlowTest, EscapeAsksBeforeDroppingWhatWasTyped)
{
    setKeys(false, true, false);
    form->AddButtonClick();
    pressKey(Qt::Key_Escape);  // nothing typed: dropped without a question
    EXPECT_EQ(dmod->TzDbf1.State(), DataSetState::Browse);
    EXPECT_TRUE(activating.calls().empty());

    form->AddButtonClick();
    typeAndLeave("TzRegEdit", "esc-1", "DogEdit");
    activating.answerButton('C');
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(activating.lastText(), "Save changes to this entry?");
    EXPECT_EQ(dmod->TzDbf1.State(), DataSetState::Insert);
    // The typed esc-1 survives the cancelled question and shows upper-cased as ESC-1.
    EXPECT_EQ(get<DbLineEdit>("TzRegEdit")->text(), QStringLiteral("ESC-1"));
}

TEST_F(EntryFlowTest, StatusAndNavigatorFollowTheRecordOnScreen)
{
    addEntry("R3", "d1t1a1a");  // owner names blank: all sort alike, by record number
    addEntry("R1", "d1t1a1a");
    addEntry("R2", "d1t1a1a");
    form->selectOrder("QRB1Click");
    auto* navigator = form->findChild<DbNavigator*>(QStringLiteral("TzNavigator1"));
    dmod->TzDbf1.Last();
    // In QRB order R3 is last, so Next stays on it, and the status shows record 1 of 3 because R3
    // was added first. Next is disabled, while Delete stays enabled.
    dmod->TzDbf1.Next();  // past the end: R3 stays on screen
    EXPECT_EQ(form->statusPanelText(2), QStringLiteral("Rec #     1 /     3"));
    EXPECT_FALSE(navigator->button(DbNavigator::Button::Next)->isEnabled());
    EXPECT_TRUE(navigator->button(DbNavigator::Button::Delete)->isEnabled());
    // Input order puts R3 first, so the record number stays 1 but Next and Last become enabled.
    form->selectOrder("InputOrder1Click");  // R3 is first in input order: the others follow
    EXPECT_EQ(form->statusPanelText(2), QStringLiteral("Rec #     1 /     3"));
    EXPECT_TRUE(navigator->button(DbNavigator::Button::Next)->isEnabled());
    EXPECT_TRUE(navigator->button(DbNavigator::Button::Last)->isEnabled());
}

TEST_F(EntryFlowTest, IndexOrdersAreOneExclusiveGroup)
{
    for (const char* order : {"QRB1Click", "ArmbandIndexClick", "InputOrder1Click"}) {
        // Triggering the action is what a menu click does, and each trigger must leave exactly one
        // of the seven order actions checked.
        form->action(order)->trigger();
        int checked = 0;
        for (const char* each :
             {"LastName1Click", "QRB1Click", "ArmbandIndexClick", "DogsName1Click",
              "AscendingHeights1Click", "DescendingHeights1Click", "InputOrder1Click"})
            checked += form->action(each)->isChecked() ? 1 : 0;
        EXPECT_EQ(checked, 1) << order;
        EXPECT_TRUE(form->action(order)->isChecked());
    }
    form->CloseShow1Click();
    // Closing the show clears the check on Input Order.
    EXPECT_FALSE(form->action("InputOrder1Click")->isChecked());
}

TEST_F(EntryFlowTest, ChangeOwnerAlwaysShowsThePickList)
{
    addEntry("LP500-1", "d1t1a1a");
    auto* change = form->findChild<QPushButton*>(QStringLiteral("ChangeOwnerButton"));
    // Each of the three clicks must bring the pick list back, not only the first.
    for (int press = 0; press < 3; ++press) {
        change->click();
        QApplication::processEvents();
        EXPECT_TRUE(panel->ownerPickShowing()) << press;
    }
    // Pressing the button with the mouse leaves the breed field only through the button's own
    // move to the pick list: the press itself takes the focus nowhere, so no question can come
    // up between press and release and swallow the click.
    form->CancelButtonClick();
    form->EditButtonClick();
    // An unknown breed is typed, so leaving the breed field raises the add-breed question.
    get<DbComboBox>("BreedComboBox")->setEditText(QStringLiteral("Brand New Breed"));
    focus("BreedComboBox");
    activating.clear();
    // The press alone must leave focus on the breed field and raise no dialog.
    QTest::mousePress(change, Qt::LeftButton);
    EXPECT_TRUE(focused("BreedComboBox"));
    EXPECT_TRUE(activating.calls().empty());
    // No is queued before the release, and the release then raises the breed question. The click
    // must still end on the owner pick list with focus there.
    activating.answerButton('N');
    QTest::mouseRelease(change, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(activating.lastText(), " New Breed Specified - add to Breeds Database?");
    EXPECT_TRUE(panel->ownerPickShowing());
    EXPECT_TRUE(focused("OwnerdxPickEdit1"));
}

TEST_F(EntryFlowTest, OwnerDisplayComesBackAfterTheOwnerTableMoved)
{
    // Bob is owner 00008. The dog's own owner, 00007, must stay shown after Owners is moved to
    // Bob.
    appendRow(dmod->Owners, {{"owner_id", "00008"}, {"first", "Bob"}, {"city", "Shelbyville"}});
    addEntry("LP500-1", "d1t1a1a");  // owner 00007 of Springfield, from the dog master
    ASSERT_EQ(get<DbLineEdit>("CityEdit")->text(), QStringLiteral("Springfield"));
    dmod->Owners.SetOrderToTag("OWNERID");
    dmod->Owners.Find("00008");  // as a master window leaves it
    activating.cycle();
    // After the activation cycle the display and the Owners table's current row are both back on
    // owner 00007.
    EXPECT_EQ(get<DbLineEdit>("CityEdit")->text(), QStringLiteral("Springfield"));
    EXPECT_EQ(dmod->Owners.GetFieldString("owner_id"), "00007");
}

TEST_F(EntryFlowTest, CalculatedWeightPullFieldsExplainThemselvesOnEveryClick)
{
    panel->pageControl()->setCurrentWidget(get<QWidget>("PageWeightPull"));
    auto* weightClass = get<DbLineEdit>("d1wpclass");
    // Each pass delivers a mouse press and a mouse-reason focus to the calculated field. Two
    // passes must give two explanation notes, not one.
    for (int click = 0; click < 2; ++click) {
        QMouseEvent pressed(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(weightClass, &pressed);
        weightClass->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    int notes = 0;
    // Only dialogs whose text mentions "automatically calculated" are counted, so other messages
    // do not affect the total of 2.
    for (const auto& call : activating.calls())
        notes += call.text.find("automatically calculated") != std::string::npos ? 1 : 0;
    EXPECT_EQ(notes, 2);
}

TEST_F(EntryFlowTest, NumberFieldsTakeOnlyNumbers)
{
    form->AddButtonClick();
    focus("TzEdit2");
    get<DbLineEdit>("TzEdit2")->selectAll();
    // The letter is refused, so 2x5 becomes 25.
    type(get<DbLineEdit>("TzEdit2"), QStringLiteral("2x5"));
    EXPECT_EQ(get<DbLineEdit>("TzEdit2")->text(), QStringLiteral("25"));
    focus("HeightEdit");
    // Letters alone leave the height empty, while 16.5 is accepted, decimal point included, and
    // written to the ht field.
    type(get<DbLineEdit>("HeightEdit"), QStringLiteral("abc"));
    EXPECT_EQ(get<DbLineEdit>("HeightEdit")->text(), QString());
    type(get<DbLineEdit>("HeightEdit"), QStringLiteral("16.5"));
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("ht"), "16.5");
}

TEST_F(EntryFlowTest, TypedAccentsReachTheTablesAsTheirOwnBytes)
{
    form->AddButtonClick();
    // The accented character must reach both the show table and the dog master as the same single
    // byte, upper-cased like other registration numbers.
    typeAndLeave("TzRegEdit", QStringLiteral("r\u00e9-1"), "DogEdit");
    tick("d1t1a1a");
    form->SaveButtonClick();
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("reg"), "R\xc9-1");
    EXPECT_TRUE(dogMasterHas("R\xc9-1"));
}

TEST_F(EntryFlowTest, OwnerHelpAndTheFocusAfterTheOwnerWindow)
{
    std::string shown;
    panel->showHelp = [&shown](const std::string& file) { shown = file; };
    // The help button hands its file name to showHelp, which is replaced here so it only records
    // the name.
    get<QPushButton>("OwnerHelpButton")->click();
    EXPECT_EQ(shown, "ownerhelp.rtf");

    addEntry("LP500-1", "d1t1a1a");
    // The owner window now returns false. Where focus goes next depends on whether the entry is
    // being browsed or edited.
    panel->setOwnerEditWindow([](bool, const std::string&) { return false; });
    panel->OwnerInfoChange();  // browsing: back to Find
    EXPECT_TRUE(focused("FindButton"));
    form->EditButtonClick();
    panel->OwnerInfoChange();  // editing: on to the notes
    EXPECT_TRUE(focused("NotesEdit"));
}

TEST_F(EntryFlowTest, EnterMovesOnFromPushButtonsWithEnterAsTab)
{
    // With Enter-as-Tab on, Enter on a push button must move focus on instead of pressing the
    // button.
    setKeys(true, false, false);
    focus("ChangeOwnerButton");
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(focused("ChangeOwnerButton"));
    EXPECT_FALSE(panel->ownerPickShowing());  // moved on, not clicked
}

TEST_F(EntryFlowTest, EveryControlOfTheMainWindowHasAName)
{
    addEntry("LP500-1", "d1t1a1a");
    // On failure the assertion message lists the unnamed controls.
    EXPECT_TRUE(unnamedControls(*form).isEmpty())
        << unnamedControls(*form).join(", ").toStdString();
    // The short checkbox name d1t1nb is exposed with its full class, day and trial wording.
    EXPECT_EQ(get<DbCheckBox>("d1t1nb")->accessibleName(),
              QStringLiteral("Novice B, Day 1 Trial 1"));
}

}  // namespace
}  // namespace vardel
