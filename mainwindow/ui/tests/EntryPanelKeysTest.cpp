/*
 * Drives the entry panel by keyboard and focus changes. It checks automatic capitals in the owner
 * and breed lists, the aqua highlight of radio groups, changing an entry's owner, capitals for
 * short states, and the Enter, arrow, page and Escape keys under each key preference. The fixture
 * adds a second owner and one entry, shows and activates the window, and sets all three key
 * preferences off. Each test turns on only the preferences it needs with setKeys. The focus helper
 * processes events after each move, so the panel's enter and leave handlers have run before the
 * next check.
 */
#include "DbComboBox.h"
#include "DbLineEdit.h"
#include "ProgramSettings.h"
#include "ShowPanel1.h"
#include "TMainForm.h"
#include "Tdmod.h"

#include "EntryPanelFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace vardel {
namespace {

// The entry panel on screen with one entry of owner 00007 (Ann Smith, Springfield) and a second
// owner 00008 (Bob Jones, Shelbyville, state typed in lower case); keys are sent as the keyboard
// would send them.
class EntryPanelKeysTest : public EntryPanelFixture {
protected:
    // Owner 00008 is stored with a lower-case two-letter state so the state test can watch it
    // become capitals. The single entry points at owner 00007.
    void SetUp() override
    {
        EntryPanelFixture::SetUp();
        appendRow(dmod->Owners, {{"owner_id", "00008"},
                                 {"first", "Bob"},
                                 {"last", "Jones"},
                                 {"city", "Shelbyville"},
                                 {"state", "tx"}});
        // The only entry row. First() at the end of SetUp makes it the current record that the
        // tests edit and check.
        appendRow(dmod->TzDbf1, {{"reg", "LP500-1"},
                                 {"dog", "Known Dog"},
                                 {"owner_id", "00007"},
                                 {"first", "Ann"},
                                 {"last", "Smith"}});
        // Gives the breed list a name to offer, so its drop-down has something to show.
        appendRow(dmod->Breeds, {{"breed_name", "GOLDEN RETRIEVER"}});
        // The window has to be shown and active before setFocus gives a widget focus.
        // processEvents lets the activation take effect.
        form->show();
        form->activateWindow();
        QApplication::processEvents();
        dmod->TzDbf1.First();
        // All preferences off, so every test starts from the plain meaning of each key.
        setKeys(false, false, false);
        // Leaving the registration number (first in tab order) moves to the dog name.
        focus("DogEdit");
    }
    // The offscreen platform makes a shown popup the active window.
    void closeDropDown(QComboBox* list)
    {
        // Reactivating the main window puts focus tracking back on the form, so the next case's
        // focused() checks see the form's widgets.
        list->completer()->popup()->hide();
        form->activateWindow();
        QApplication::processEvents();
    }
    // Reads a field of the owners table's current record, as a std::string so it compares directly
    // with literals.
    std::string owner(const char* field) { return dmod->Owners.GetFieldString(field); }
};

// The two lists capitalise differently. In the owner list a letter after a space, '.', '-', '/' or
// '&' becomes a capital, but a letter after an apostrophe or '(' does not: "o'hara" stays "O'hara"
// and "(n" stays "(n". In the breed list "(long)" becomes "(Long)", while the letters after '&'
// and after a digit stay small: "a&b 1c" becomes "A&b 1c".
TEST_F(EntryPanelKeysTest, AutomaticCapitalsInTheOwnerAndBreedLists)
{
    struct Case {
        const char* list;
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        {"OwnerdxPickEdit1", "smith, ann", "Smith, Ann"},
        {"OwnerdxPickEdit1", "o'hara.j-k/l&m(n", "O'hara.J-K/L&M(n"},
        {"BreedComboBox", "golden retriever (long)", "Golden Retriever (Long)"},
        {"BreedComboBox", "a&b 1c", "A&b 1c"},
    };
    // autoCaps is on for every case in the loop and for the popup check after it.
    setKeys(false, false, true);
    for (const Case& c : cases) {
        auto* list = panel->control<QComboBox>(c.list);
        // The owner list is reached through Change Owner, which shows the pick and focuses it. The
        // breed list is reached from NotesEdit, which is where leaving the owner list sends focus.
        if (list == get<QComboBox>("OwnerdxPickEdit1")) {
            panel->ChangeOwnerButtonClick();
        } else {
            focus("NotesEdit");  // leaving the owner list goes there
            focus(c.list);
        }
        ASSERT_TRUE(focused(c.list));
        // An empty edit text makes the first typed letter the start of a word, so it is
        // capitalised.
        list->setEditText(QString());
        // Keys go to the focused widget, as the keyboard would send them, so the panel's key
        // handling runs.
        type(QApplication::focusWidget(), c.typed);
        EXPECT_EQ(list->currentText(), c.shown) << c.list;
        // Typing opens the list's drop-down and the typing goes on in the list.
        EXPECT_TRUE(list->completer()->popup()->isVisible()) << c.list;
        EXPECT_TRUE(focused(c.list));
        closeDropDown(list);
    }
    // While the drop-down is open it receives the keys first.
    auto* owners = panel->control<QComboBox>("OwnerdxPickEdit1");
    focus("OwnerdxPickEdit1");
    owners->setEditText(QStringLiteral("Smith, "));
    // The text ends in ", ", so the "a" typed into the popup starts a word and becomes "A".
    type(owners->completer()->popup(), QStringLiteral("a"));
    EXPECT_EQ(owners->currentText(), QStringLiteral("Smith, A"));
    closeDropDown(owners);

    // With autoCaps off, the same typing stays exactly as typed.
    setKeys(false, false, false);
    panel->ChangeOwnerButtonClick();
    owners->setEditText(QString());
    type(QApplication::focusWidget(), QStringLiteral("smith, ann"));
    EXPECT_EQ(owners->currentText(), QStringLiteral("smith, ann"));
}

// Entering a radio group paints its background aqua and puts the entry into edit. Moving between
// items of the same group keeps the colour and leaves masterUpdate alone. Leaving the group
// restores the button face colour and stores the checked item in the entry: item 2 of the height
// group stores "2".
TEST_F(EntryPanelKeysTest, RadioGroupsTurnAquaWhileEntered)
{
    const QColor aqua(0, 255, 255);
    const QColor face = QApplication::palette().color(QPalette::Button);
    auto* division = panel->control<QGroupBox>("RadioGroup1");
    focus("HeightEdit");
    EXPECT_NE(division->palette().color(QPalette::Window), aqua);
    focus("RadioGroup1Item2");
    EXPECT_EQ(division->palette().color(QPalette::Window), aqua);
    EXPECT_TRUE(division->autoFillBackground());
    EXPECT_EQ(dmod->TzDbf1.State(), DataSetState::Edit);
    panel->control<QRadioButton>("RadioGroup1Item2")->setChecked(true);
    panel->markers().masterUpdate = false;
    focus("RadioGroup1Item3");  // moving inside the group is not leaving it
    EXPECT_EQ(division->palette().color(QPalette::Window), aqua);
    EXPECT_FALSE(panel->markers().masterUpdate);
    focus("DogEdit");
    EXPECT_EQ(division->palette().color(QPalette::Window), face);
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("ht_div"), "2");

    // The weight pull class section of day 1.
    panel->pageControl()->setCurrentWidget(panel->control<QWidget>("PageWeightPull"));
    auto* section = panel->control<QGroupBox>("RadioGroup2");
    // Focus starts in the body weight edit, so entering the section group is a real move in from
    // outside it.
    focus("dxDBEdit1");
    focus("RadioGroup2Item1");
    EXPECT_EQ(section->palette().color(QPalette::Window), aqua);
    panel->control<QRadioButton>("RadioGroup2Item1")->setChecked(true);
    focus("d1wtpull");
    EXPECT_EQ(section->palette().color(QPalette::Window), face);
    // Item 1 of the weight pull section group is stored as "Reg".
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("d1wpsec"), "Reg");
    // Leaving the class section sends the secretary on to Save.
    EXPECT_TRUE(form->button("SaveButton")->hasFocus());
}

// Change Owner puts the entry into edit, empties the owner list and the shown city, and enables
// Save. Leaving the list with "Jones, Bob" copies owner 00008's id, first name and city into the
// entry and sets masterUpdate. Cancel brings back owner 00007.
TEST_F(EntryPanelKeysTest, ChangeOwnerPicksAnotherOwnerAndCancelBringsTheFirstBack)
{
    form->findChild<QPushButton*>(QStringLiteral("ChangeOwnerButton"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(panel->ownerPickShowing());
    EXPECT_TRUE(focused("OwnerdxPickEdit1"));
    EXPECT_EQ(dmod->TzDbf1.State(), DataSetState::Edit);
    EXPECT_EQ(get<DbLineEdit>("CityEdit")->text(), QString());
    EXPECT_EQ(panel->control<QComboBox>("OwnerdxPickEdit1")->currentText(), QString());
    EXPECT_TRUE(enabled("SaveButton"));

    panel->control<QComboBox>("OwnerdxPickEdit1")->setEditText(QStringLiteral("Jones, Bob"));
    // The choice is made when focus leaves the list, and focus then lands on NotesEdit, not on the
    // widget that was asked for.
    focus("TitleEdit");  // leaving the list chooses the owner
    EXPECT_FALSE(panel->ownerPickShowing());
    EXPECT_TRUE(focused("NotesEdit"));
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("owner_id"), "00008");
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("first"), "Bob");
    EXPECT_EQ(get<DbLineEdit>("CityEdit")->text(), QStringLiteral("Shelbyville"));
    EXPECT_TRUE(panel->markers().masterUpdate);

    // Cancel drops the edit, so the entry's owner id and the city shown both return to owner
    // 00007's values.
    form->CancelButtonClick();
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("owner_id"), "00007");
    EXPECT_EQ(get<DbLineEdit>("CityEdit")->text(), QStringLiteral("Springfield"));

    // A second change starts from an empty list again.
    panel->ChangeOwnerButtonClick();
    EXPECT_EQ(panel->control<QComboBox>("OwnerdxPickEdit1")->currentText(), QString());
}

// Leaving StateEdit for any widget but Cancel turns a two-letter state into capitals ("tx" becomes
// "TX"). The change is posted when the owners table moves off the record. A longer state such as
// "Tex" stays as it is.
TEST_F(EntryPanelKeysTest, LeavingTheStateStoresShortStatesInCapitals)
{
    // Points the entry at owner 00008, whose state is "tx", and refreshes the panel so StateEdit
    // shows it.
    dmod->TzDbf1.Edit();
    dmod->TzDbf1.PutFieldText("owner_id", "00008");
    dmod->TzDbf1.Post();
    panel->refreshRecord();
    form->EditButtonClick();
    // Leaving towards Cancel does nothing.
    focus("StateEdit");
    focus("CancelButton");
    EXPECT_EQ(dmod->Owners.State(), DataSetState::Browse);
    EXPECT_EQ(owner("state"), "tx");
    focus("StateEdit");
    focus("ZipEdit");
    dmod->Owners.First();  // moving posts the owner record
    ASSERT_TRUE(dmod->Owners.Find("00008"));
    EXPECT_EQ(owner("state"), "TX");

    // Three letters are not a short state, so "Tex" is kept unchanged.
    dmod->Owners.Edit();
    dmod->Owners.PutFieldText("state", "Tex");
    dmod->Owners.Post();
    panel->refreshRecord();
    focus("StateEdit");
    focus("ZipEdit");
    EXPECT_EQ(owner("state"), "Tex");
}

// Without enterAsTab, Return leaves focus where it is. With it, Return and Enter each move one
// step in tab order: DogEdit, then TitleEdit, then BreedComboBox, then HeightEdit.
TEST_F(EntryPanelKeysTest, EnterActsAsTabOnlyWithItsPreference)
{
    focus("DogEdit");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(focused("DogEdit"));
    setKeys(true, false, false);
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(focused("TitleEdit"));
    pressKey(Qt::Key_Enter);
    EXPECT_TRUE(focused("BreedComboBox"));
    pressKey(Qt::Key_Return);  // the breed list moves on too
    EXPECT_TRUE(focused("HeightEdit"));
    // The arrows and PageDown keep their own meaning without "PgdnAsSave".
    form->EditButtonClick();
    typeInto("DogEdit", QStringLiteral("Renamed"));
    focus("DogEdit");
    // With pgdnAsSave off, PageDown does not post the edit, so the state stays Edit, and Up does
    // not move focus.
    pressKey(Qt::Key_PageDown);
    pressKey(Qt::Key_Up);
    EXPECT_TRUE(focused("DogEdit"));
    EXPECT_EQ(dmod->TzDbf1.State(), DataSetState::Edit);
}

// With pgdnAsSave on, Up and Down move backward and forward in tab order. PageDown and PageUp each
// post the edit, leaving the table in Browse. Escape asks whether to save, and the answer 'N'
// drops the changes.
TEST_F(EntryPanelKeysTest, PageKeysSaveEscapeCancelsAndArrowsMoveWithPgdnAsSave)
{
    setKeys(false, true, false);
    focus("DogEdit");
    pressKey(Qt::Key_Up);
    EXPECT_TRUE(focused("TitleEdit"));
    pressKey(Qt::Key_Down);
    EXPECT_TRUE(focused("DogEdit"));

    const std::pair<int, const char*> saves[] = {{Qt::Key_PageDown, "Renamed"},
                                                 {Qt::Key_PageUp, "Renamed Again"}};
    for (const auto& [key, name] : saves) {
        form->EditButtonClick();
        typeInto("DogEdit", QString::fromLatin1(name));
        pressKey(key);
        EXPECT_EQ(dmod->TzDbf1.State(), DataSetState::Browse);
        // Rereads the record so the check compares the stored value, not the one still held in the
        // panel.
        dmod->TzDbf1.Refresh();
        EXPECT_EQ(dmod->TzDbf1.GetFieldString("dog"), name);
    }
    form->EditButtonClick();
    typeInto("DogEdit", QStringLiteral("Discarded"));
    // Answering 'N' drops "Discarded". The panel then shows the last saved name, and no record has
    // been added.
    scripted.answerButton('N');
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(scripted.lastText(), "Save changes to this entry?");
    EXPECT_EQ(dmod->TzDbf1.State(), DataSetState::Browse);
    EXPECT_EQ(get<DbLineEdit>("DogEdit")->text(), QStringLiteral("Renamed Again"));
    EXPECT_EQ(dmod->TzDbf1.RecordCount(), 1);
}

}  // namespace
}  // namespace vardel
