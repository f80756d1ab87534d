/*
 * Drives the mailing-list form against a four-person mailing table and checks what it shows,
 * filters, writes and reports. MailFormTest builds the table on top of the fixture's owners and
 * dogs, then deletes the last row it adds. Each test constructs its own form, acts through the
 * form's click handlers or menu actions, and reads the table directly to see what was written.
 * Dialog answers are queued on the scripted dialogs before the action that asks for them. The
 * recorded calls are then checked in order. ProcessShowTest adds two closed show tables on disk
 * and checks how processing a show merges them into the mailing list.
 */
#include "AccessibleNames.h"
#include "DbGrid.h"
#include "DbLineEdit.h"
#include "MasterFormFixture.h"
#include "ProgramSettings.h"
#include "TLabelForm.h"
#include "TMailForm.h"
#include "TextListingForm.h"
#include "WindowChecks.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include <fstream>

namespace vardel {
namespace {

// A mailing list of four people, one stored and one deleted, beside the fixture's owners.
class MailFormTest : public testing::MasterFormFixture {
protected:
    // Rows are appended in this order, so Adams is record 1, Jones 2, Smith 3 and Zed 4; the tests
    // below reach them by these numbers.
    void SetUp() override
    {
        MasterFormFixture::SetUp();
        // The mailing table is opened here because the base fixture only prepares the owner and
        // dog tables.
        dmod->openMail();
        addMail({{"first", "Mary"},
                 {"last", "Adams"},
                 {"zip", "10001"},
                 {"email", "ma@example.com"},
                 {"obed", "T"},
                 {"stored", "T"}});
        addMail({{"first", "Ann"}, {"last", "Jones"}, {"zip", "60601"}, {"rally", "T"}});
        addMail({{"first", "John"},
                 {"last", "Smith"},
                 {"lastshow", "12, 20"},
                 {"zip", "45402"},
                 {"email", "js@example.com"},
                 {"obed", "T"},
                 {"rally", "T"}});
        addMail({{"first", "Zoe"}, {"last", "Zed"}, {"agility", "T"}});
        // DeleteRec acts on the current record, which is Zed, the row just appended; only Zed is
        // flagged deleted and only Adams is stored.
        dmod->Mail.DeleteRec();
    }

    // Returns the record number that appendRow gives the new row.
    uint32_t addMail(const Row& fields) { return appendRow(dmod->Mail, fields); }

    // Reads the current record of the mailing table, so it follows whatever the form last moved
    // to.
    std::string currentLast() { return dmod->Mail.GetFieldString("last"); }

    // The last names of the rows the grid shows, in order.
    static std::vector<std::string> gridNames(TMailForm& form)
    {
        // Column 1 of the model is read as the last name; values are trimmed because fixed-width
        // fields come back padded.
        TableModel* model = form.grid()->tableModel();
        std::vector<std::string> names;
        for (int row = 0; row < model->rowCount(); ++row)
            names.push_back(
                model->index(row, 1).data(Qt::DisplayRole).toString().trimmed().toStdString());
        return names;
    }

    // A show of number `number` in shows/ with these entries, closed.
    std::filesystem::path makeShow(int number, const std::vector<Row>& entries)
    {
        // The number is zero-padded to five digits, so 38 gives "QRB-00038-…"; it needs at most
        // five digits for the padding count to stay valid.
        const std::string digits = std::to_string(number);
        std::filesystem::path file =
            root / "shows" /
            ("QRB-" + std::string(5 - digits.size(), '0') + digits + "-10-03-2009.dbf");
        // The new file copies the structure of the data module's show table, so it has the same
        // fields as a real show.
        dmod->Show.CopyStruTo(file.string());
        TTzDbf show("Fill");
        show.SetDbfFileName(file.string());
        // The file is opened under its own table object and closed again before returning, so the
        // form can open it itself.
        show.SetExclusive(true);
        show.Open();
        for (const Row& entry : entries)
            appendRow(show, entry);
        show.Close();
        return file;
    }

    // Collects the text of every recorded dialog call, in the order the calls were made.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> all;
        for (const ScriptedDialogs::Call& call : scripted.calls())
            all.push_back(call.text);
        return all;
    }
};

TEST_F(MailFormTest, OpensUnfilteredOnTheFirstNameWithItsCounters)
{
    // The filter is set before the form exists, to show that opening the form clears any filter
    // already in force.
    dmod->Mail.SetFilterTo("RALLY=.T.");
    ProgramSettings(root).setLastShow("40");
    TMailForm form(*dmod);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Mailing List Database"));
    EXPECT_EQ(currentLast(), "Adams");
    EXPECT_FALSE(dmod->Mail.IsFilterOn());
    // The record number and the count are each right-aligned in six characters; the count of 4
    // includes the deleted Zed.
    EXPECT_EQ(form.statusText(1), QStringLiteral("Rec #     1 /     4"));
    EXPECT_EQ(form.statusText(2), QStringLiteral("Current Index = Last Name"));
    EXPECT_EQ(form.statusText(3), QStringLiteral("No Filter - All Recs"));
    // The deleted and stored counters are right-aligned in four characters; each is 1 here, for
    // Zed and for Adams.
    EXPECT_EQ(form.deletedCountLabel()->text(), QStringLiteral("   1"));
    EXPECT_EQ(form.storedCountLabel()->text(), QStringLiteral("   1"));
    EXPECT_EQ(form.lastShowLabel()->text(), QStringLiteral("40"));
    // The check boxes show the current record, Adams, who is stored and has only the obedience
    // flag set.
    EXPECT_TRUE(form.storedCheck()->isChecked());
    EXPECT_TRUE(form.sportCheck("obed")->isChecked());
    EXPECT_FALSE(form.sportCheck("rally")->isChecked());
    EXPECT_TRUE(form.filterAction(0)->isChecked());
    EXPECT_FALSE(form.storedOnlyLabel()->isVisibleTo(&form));
    EXPECT_FALSE(form.button(MasterButtonId::Save)->isEnabled());
    // Each report item must exist and be enabled; the ASSERT keeps a missing item from being
    // dereferenced on the next line.
    for (const char* path : {"Reports|Names with Email Addresses",
                             "Reports|List of Email Addresses (separated by a coma)",
                             "Reports|Address Labels|All Active Records (No Stored)",
                             "Reports|Address Labels|Snail Mail Only"}) {
        ASSERT_NE(form.menuItem(QString::fromLatin1(path)), nullptr) << path;
        EXPECT_TRUE(form.menuItem(QString::fromLatin1(path))->isEnabled()) << path;
    }
    EXPECT_TRUE(form.menuItem(QStringLiteral("Tasks|Process A Show"))->isEnabled());
    // Top-level menu titles are joined in menu-bar order, so both the set of menus and their order
    // are checked.
    QStringList menus;
    for (QAction* menu : form.findChild<QMenuBar*>()->actions())
        menus << menu->text();
    EXPECT_EQ(menus.join(QLatin1Char(',')),
              QStringLiteral("File,Index,Filters,View,Reports,Tasks,Help"));
    std::string helpShown;
    // The handler receives the file name the form asks to show, in place of opening a help viewer.
    form.setHelpHandler([&](const std::string& file) { helpShown = file; });
    form.menuItem(QStringLiteral("Help|What Are Stored Records"))->trigger();
    EXPECT_EQ(helpShown, "StoredRecs.rtf");

    ProgramSettings(root).setLastShow("Unknown");
    TMailForm unknown(*dmod);
    EXPECT_EQ(unknown.lastShowLabel()->text(), QStringLiteral("??"));
}

// The form is shown and events are processed so it has a real geometry before its placement on the
// screen is checked.
TEST_F(MailFormTest, WhollyOnTheScreenWithEveryControlNamed)
{
    TMailForm form(*dmod);
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(testing::centredWhollyOnScreen(form));
    // An empty joined list means every control has an accessible name; any unnamed ones appear in
    // the failure text.
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    form.hide();
}

TEST_F(MailFormTest, FiltersAndStoredViewsChooseTheRows)
{
    TMailForm form(*dmod);
    // Each step is one click followed by the rows, filter panel text and stored-only state
    // expected after it; steps run in order on one form, so each starts from the state the one
    // before left.
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> rows;
        const char* panel;
        bool storedOnlyLabel;
    };
    // Obed + Rally keeps Adams, Jones and Smith; Zed only has agility. Agility Only shows Zed
    // while deletes are shown and nothing once they are hidden. The first Hide Stored also clears
    // Stored Only, and the second turns hiding off again.
    const Step steps[] = {
        {"ObedRally",
         [&] { form.FilterClick(3); },
         {"Adams", "Jones", "Smith"},
         "Filter = Obed + Rally",
         false},
        {"StoredOnly", [&] { form.StoredOnlyClick(); }, {"Adams"}, "Filter = Obed + Rally", true},
        {"HideStoredEndsStoredOnly",
         [&] { form.HideStoredClick(); },
         {"Jones", "Smith"},
         "Filter = Obed + Rally",
         false},
        {"HideStoredOff",
         [&] { form.HideStoredClick(); },
         {"Adams", "Jones", "Smith"},
         "Filter = Obed + Rally",
         false},
        {"AgilityOnly", [&] { form.FilterClick(4); }, {"Zed"}, "Filter = Agility Only", false},
        {"HideDeletes", [&] { form.HideDeletesClick(); }, {}, "Filter = Agility Only", false},
        {"NoFilter",
         [&] { form.FilterClick(0); },
         {"Adams", "Jones", "Smith"},
         "No Filter - All Recs",
         false},
        {"ShowDeletes",
         [&] { form.HideDeletesClick(); },
         {"Adams", "Jones", "Smith", "Zed"},
         "No Filter - All Recs",
         false},
    };
    // SCOPED_TRACE tags any failure with the step's name, since all steps share the same checks.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(gridNames(form), step.rows);
        EXPECT_EQ(form.statusText(3).toStdString(), step.panel);
        EXPECT_EQ(form.storedOnlyLabel()->isVisibleTo(&form), step.storedOnlyLabel);
        EXPECT_EQ(form.storedOnlyAction()->isChecked(), step.storedOnlyLabel);
    }
    // The hide actions keep their captions after being toggled, so their state is carried only by
    // being checked.
    EXPECT_EQ(form.hideDeletesAction()->text(), QStringLiteral("Hide Deletes"));
    EXPECT_EQ(form.hideStoredAction()->text(), QStringLiteral("Hide Stored"));
}

TEST_F(MailFormTest, DeleteAndStoreKeepTheCountersAndRowColours)
{
    TMailForm form(*dmod);
    // Go works by record number; Jones is record 2 because of the order rows were added in SetUp.
    dmod->Mail.Go(2);  // Jones
    form.DeleteButtonClick();
    EXPECT_TRUE(dmod->Mail.Deleted());
    EXPECT_EQ(form.deletedCountLabel()->text(), QStringLiteral("   2"));
    EXPECT_EQ(form.button(MasterButtonId::Delete)->text(), QStringLiteral("Un&Delete"));
    // Storing a deleted record is allowed; the stored counter rises from 1 to 2 while Jones is
    // still deleted.
    form.ToggleStoredClick();
    EXPECT_EQ(form.storedCountLabel()->text(), QStringLiteral("   2"));
    // Peek reads the field at that position straight from the table's record, so this shows the
    // change was written and not only held by the form.
    EXPECT_EQ(dmod->Mail.Peek(11, 2), "T");  // written at once
    TableModel* model = form.grid()->tableModel();
    const int row = model->rowOfRecord(2);
    // Jones is now both stored and deleted, which gives this darker red background.
    EXPECT_EQ(model->index(row, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(128, 0, 0));
    form.DeleteButtonClick();
    EXPECT_EQ(form.deletedCountLabel()->text(), QStringLiteral("   1"));
    EXPECT_EQ(form.button(MasterButtonId::Delete)->text(), QStringLiteral("&Delete "));
    // Once undeleted, Jones is stored only and gets the stored colour, while Zed, deleted but not
    // stored, keeps bright red.
    EXPECT_EQ(model->index(row, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(198, 225, 225));
    EXPECT_EQ(model->index(model->rowOfRecord(4), 0).data(Qt::BackgroundRole).value<QColor>(),
              QColor(255, 0, 0));

    // The stored box and a sport box write the record at once.
    form.storedCheck()->click();
    EXPECT_EQ(dmod->Mail.Peek(11, 2), "F");
    EXPECT_EQ(form.storedCountLabel()->text(), QStringLiteral("   1"));
    form.sportCheck("agility")->click();
    EXPECT_EQ(dmod->Mail.Peek(14, 2), "T");
    // Clicking these boxes writes the record without putting the form into edit mode.
    EXPECT_FALSE(form.editing());
}

// The current cell takes the highlight of its row's kind: light yellow on a stored record,
// green on a deleted one.
TEST_F(MailFormTest, CurrentCellHighlightFollowsTheRowKind)
{
    TMailForm form(*dmod);
    form.show();
    QApplication::processEvents();
    DbGrid* grid = form.grid();
    TableModel* model = grid->tableModel();
    // Record 1 is Adams, who is stored; record 4 is Zed, who is deleted.
    const std::pair<uint32_t, QColor> cases[] = {{1, QColor(255, 248, 179)},
                                                 {4, QColor(0, 128, 0)}};
    for (const auto& [recNo, colour] : cases) {
        SCOPED_TRACE(recNo);
        const QModelIndex cell = model->index(model->rowOfRecord(recNo), 8);  // empty e-mail
        // The current cell is first moved to another column of the same row so that setting it to
        // the checked cell is a real change.
        grid->setCurrentIndex(model->index(model->rowOfRecord(recNo), 3));
        grid->setCurrentIndex(cell);
        QApplication::processEvents();
        const QImage image = grid->viewport()->grab().toImage();
        const QRect box = grid->visualRect(cell);
        // The pixel sampled is three pixels in from the cell's right edge, at its vertical centre,
        // to read the background rather than any text.
        EXPECT_EQ(QColor(image.pixel(box.right() - 3, box.center().y())), colour);
    }
    form.hide();
}

TEST_F(MailFormTest, AddEditAndFind)
{
    TMailForm form(*dmod);
    // While adding, Find and the stored toggle are disabled and Save is enabled.
    form.AddButtonClick();
    EXPECT_TRUE(form.button(MasterButtonId::Save)->isEnabled());
    EXPECT_FALSE(form.button(MasterButtonId::Find)->isEnabled());
    EXPECT_FALSE(form.findChild<QPushButton*>(QStringLiteral("ToggleStoredButton"))->isEnabled());
    type(form.editor("first"), QStringLiteral("Bea"));
    type(form.editor("last"), QStringLiteral("Brown"));
    // The state is typed in lower case and saved in upper case, even though the fixture turns
    // automatic capitals off.
    type(form.editor("state"), QStringLiteral("oh"));
    form.SaveButtonClick();
    // Five records counts the deleted Zed as well as the new one.
    EXPECT_EQ(dmod->Mail.RecordCount(), 5u);
    EXPECT_EQ(currentLast(), "Brown");
    EXPECT_EQ(dmod->Mail.GetFieldString("state"), "OH");

    // Order 1 is zip code, so the find below matches on zip, and a prefix such as "606" finds
    // Jones's 60601.
    form.selectOrder(1);
    scripted.answerText("606");
    form.FindButtonClick();
    EXPECT_EQ(currentLast(), "Jones");
    EXPECT_EQ(scripted.calls().back().text, "Enter Zip Code to find: ");
    scripted.answerText("999");
    form.FindButtonClick();
    // A failed find leaves the current record where the previous find put it.
    EXPECT_EQ(currentLast(), "Jones");
    EXPECT_EQ(scripted.lastText(), "Could not find Zip Code 999");
}

TEST_F(MailFormTest, PageDownPostsAndEscapeCancelsWithPgdnAsSave)
{
    // The preference is set before the form is built; Page Down then saves the edit and Escape
    // cancels it.
    dmod->preferences.pgdnAsSave = true;
    TMailForm form(*dmod);
    form.EditButtonClick();
    type(form.editor("city"), QStringLiteral("Reno"));
    press(form.editor("city"), Qt::Key_PageDown);
    EXPECT_FALSE(form.editing());
    // Record 1 is Adams, current when the form opens; only four characters are compared because
    // the city field is padded.
    EXPECT_EQ(dmod->Mail.Peek(5, 1).substr(0, 4), "Reno");
    form.EditButtonClick();
    type(form.editor("city"), QStringLiteral("X"));
    press(form.editor("city"), Qt::Key_Escape);
    EXPECT_FALSE(form.editing());
    EXPECT_EQ(dmod->Mail.GetFieldString("city"), "Reno");
}

// The runner takes the place of running each listing dialog; each listing adds two entries to
// shown: its object name and title, then its plain text.
TEST_F(MailFormTest, ListingsShowTheirRecordsInTheirWindows)
{
    TMailForm form(*dmod);
    std::vector<std::string> shown;
    form.setModalRunner([&](QDialog& window) {
        auto& listing = dynamic_cast<TextListingForm&>(window);
        shown.push_back(window.objectName().toStdString() + "|" +
                        window.windowTitle().toStdString());
        shown.push_back(listing.richEdit()->toPlainText().toStdString());
        EXPECT_EQ(unnamedControls(window).join(", ").toStdString(), "");
    });
    form.FullListingClick();
    form.StoredListingClick();
    form.menuItem(QStringLiteral("Reports|Names with Email Addresses"))->trigger();
    form.menuItem(QStringLiteral("Reports|List of Email Addresses (separated by a coma)"))
        ->trigger();
    // Four listings at two entries each give eight.
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown[0], "TMailListForm2|Mailing List ");
    EXPECT_NE(shown[1].find("Ann Jones"), std::string::npos);
    EXPECT_NE(shown[1].find("John Smith"), std::string::npos);
    // The full listing leaves out both stored and deleted records.
    EXPECT_EQ(shown[1].find("Mary Adams"), std::string::npos);  // stored
    EXPECT_EQ(shown[1].find("Zoe Zed"), std::string::npos);     // deleted
    EXPECT_EQ(shown[2], "TStoredListForm|List of Stored Records");
    EXPECT_NE(shown[3].find("Info for STORED Records in Mailing Database"), std::string::npos);
    EXPECT_NE(shown[3].find("Mary Adams"), std::string::npos);
    EXPECT_EQ(shown[3].find("John Smith"), std::string::npos);
    EXPECT_EQ(shown[4], "TMailEmailsForm|Email Addresses Only Listing");
    EXPECT_NE(shown[5].find("John Smith\tjs@example.com"), std::string::npos);
    EXPECT_EQ(shown[5].find("ma@example.com"), std::string::npos);  // stored
    EXPECT_EQ(shown[6], "TEmailStringForm1|String of Emails");
    EXPECT_NE(shown[7].find("js@example.com,"), std::string::npos);
}

TEST_F(MailFormTest, AddressLabelsCountTheRowsOfTheFilterInForce)
{
    TMailForm form(*dmod);
    QStringList counts;
    form.setModalRunner(
        [&](QDialog& window) { counts << dynamic_cast<TLabelForm&>(window).infoTexts().value(0); });
    // The first count runs with no filter; the second runs after switching to the obedience
    // filter, so the count follows the filter in force.
    form.AddressLabelsClick(MailingChoice::allActive);
    form.FilterClick(1);  // Obedience Only
    form.AddressLabelsClick(MailingChoice::allActive);
    ASSERT_EQ(counts.size(), 2);
    // Jones and Smith; Adams is stored and Zed deleted.
    EXPECT_EQ(counts[0], QStringLiteral("You have  2  records to print"));  // not stored or deleted
    EXPECT_EQ(counts[1], QStringLiteral("You have  1  records to print"));  // John Smith
}

TEST_F(MailFormTest, PackAndRemoveAll)
{
    TMailForm form(*dmod);
    // 'C' cancels, so the deleted Zed stays and the count is unchanged.
    scripted.answerButton('C');
    form.PackClick();
    EXPECT_EQ(dmod->Mail.RecordCount(), 4u);
    EXPECT_EQ(form.deletedCountLabel()->text(), QStringLiteral("   1"));
    // 'P' packs, physically removing Zed, so the count drops from 4 to 3 and the deleted counter
    // reaches 0.
    scripted.answerButton('P');
    form.PackClick();
    EXPECT_EQ(dmod->Mail.RecordCount(), 3u);
    EXPECT_EQ(form.deletedCountLabel()->text(), QStringLiteral("   0"));

    // 'N' declines, leaving all three records; 'Y' then removes every record and resets the stored
    // counter.
    scripted.answerButton('N');
    form.RemoveAllClick();
    EXPECT_EQ(dmod->Mail.RecordCount(), 3u);
    scripted.answerButton('Y');
    form.RemoveAllClick();
    EXPECT_EQ(scripted.lastText(), "Are you sure you want to permanently remove all Records?");
    EXPECT_EQ(dmod->Mail.RecordCount(), 0u);
    EXPECT_EQ(form.storedCountLabel()->text(), QStringLiteral("   0"));
}

TEST_F(MailFormTest, GridCopyAndPaste)
{
    TMailForm form(*dmod);
    DbGrid* grid = form.grid();
    TableModel* model = grid->tableModel();
    // Column 7 is read as the zip code; record 3 is Smith.
    grid->setCurrentIndex(model->index(model->rowOfRecord(3), 7));  // Smith's zip
    form.GridCopyClick();
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), QStringLiteral("45402"));
    grid->setCurrentIndex(model->index(model->rowOfRecord(2), 7));  // Jones's zip
    // Pasting into a cell starts an edit rather than writing at once, so the value reaches the
    // table only after Save.
    form.GridPasteClick();
    EXPECT_TRUE(form.editing());
    form.SaveButtonClick();
    EXPECT_EQ(dmod->Mail.Peek(7, 2).substr(0, 5), "45402");
}

// Adds two closed show tables: show 38 holds Smith, linked to owner 00041, and Pat Lee, who is not
// on the mailing list; show 12 holds Jones.
class ProcessShowTest : public MailFormTest {
protected:
    void SetUp() override
    {
        MailFormTest::SetUp();
        show38 = makeShow(38, {{{"first", "John"},
                                {"last", "Smith"},
                                {"owner_id", "00041"},
                                {"shownum", "38"},
                                {"d1t1a1a", "T"}},
                               {{"first", "Pat"}, {"last", "Lee"}, {"shownum", "38"}}});
        show12 = makeShow(12, {{{"first", "Ann"}, {"last", "Jones"}, {"shownum", "12"}}});
    }

    // Opens show 12 as the data module's current show table and records its number, as if the user
    // had it open.
    void openShow12()
    {
        dmod->openShowTable(show12);
        dmod->currentShowNumber = 12;
    }

    // Switches the mailing table to the NAME order as a side effect, then reports Smith's
    // last-show list or "(none)" when Smith is missing.
    std::string smithsShows()
    {
        TTzDbf& mail = dmod->Mail;
        mail.SetOrderToTag("NAME");
        return mail.Find("SMITH") ? mail.GetFieldString("lastshow") : "(none)";
    }

    std::filesystem::path show38;
    std::filesystem::path show12;
};

TEST_F(ProcessShowTest, WithoutAnOpenShowTheChosenFileIsMergedOnce)
{
    // The remembered path decides the folder and file name that the open dialog starts with,
    // checked below.
    ProgramSettings(root).setLastOpenedShow(show38.string());
    TMailForm form(*dmod);
    scripted.answerPath(show38);
    form.ProcessAShowClick();
    ASSERT_GE(scripted.calls().size(), 2u);
    EXPECT_EQ(scripted.calls()[0].what, "open");
    EXPECT_EQ(scripted.calls()[0].caption, "QRB Show Databases");
    EXPECT_EQ(scripted.calls()[0].text, (root / "shows" / show38.filename()).string());
    EXPECT_EQ(scripted.calls()[0].buttons, "Show Databases  (*.dbf)|*.dbf");
    EXPECT_EQ(scripted.lastText(), "All Done!");
    // Merging appends 38 to Smith's existing "12, 20", and Pat Lee, who was not on the list, is
    // added as a new row: four rows plus one give five.
    EXPECT_EQ(smithsShows(), "12, 20, 38");
    EXPECT_EQ(dmod->Mail.RecordCount(), 5u);
    // The show table used for merging is closed again once the merge is done.
    EXPECT_FALSE(dmod->TzDbf1.Active());
    EXPECT_EQ(ProgramSettings(root).lastShow(), "38");
    EXPECT_EQ(form.lastShowLabel()->text(), QStringLiteral("38"));

    // Again: asked, and No leaves the list as it is.
    scripted.clear();
    scripted.answerPath(show38);
    scripted.answerButton('N');
    form.ProcessAShowClick();
    EXPECT_EQ(texts().back(),
              "That show has already been processed.;; Do you really want to process it again?");
    EXPECT_FALSE(dmod->TzDbf1.Active());
    // Yes merges again without doubling anything.
    scripted.clear();
    scripted.answerPath(show38);
    scripted.answerButton('Y');
    form.ProcessAShowClick();
    EXPECT_EQ(scripted.lastText(), "All Done!");
    // A second merge neither repeats 38 in Smith's list nor adds Pat Lee again.
    EXPECT_EQ(smithsShows(), "12, 20, 38");
    EXPECT_EQ(dmod->Mail.RecordCount(), 5u);
}

TEST_F(ProcessShowTest, TheOpenShowIsProcessedOrPutBack)
{
    struct Case {
        const char* name;
        char answer;
        std::optional<std::filesystem::path> chosen;  // none: the dialog is cancelled
        bool merged38;
        bool merged12;
        bool show12Open;
    };
    // Cancel leaves show 12 open and merges nothing. Yes merges the open show 12, finds Jones, and
    // closes it. No opens a file dialog, merges the chosen file if there is one, and then reopens
    // show 12.
    const Case cases[] = {
        {"Cancel", 'C', std::nullopt, false, false, true},
        {"YesProcessesTheOpenShowAndClosesIt", 'Y', std::nullopt, false, true, false},
        {"NoWithAnotherFileReopensTheShow", 'N', show38, true, false, true},
        {"NoWithTheDialogCancelledReopensTheShow", 'N', std::nullopt, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripted.clear();
        ProgramSettings(root).setLastShow("Unknown");
        // Each case starts from an empty mailing list, so a merged Smith has exactly "38" as his
        // last-show list and Jones is found only if show 12 was merged.
        dmod->Mail.Zap();
        openShow12();
        // The open show is moved to its last record so that it is in a state that has to be put
        // back afterwards.
        dmod->TzDbf1.Last();
        dmod->currentShowNumber = 7;  // restored as it was, not taken from the file
        TMailForm form(*dmod);
        scripted.answerButton(c.answer);
        // Only the No answer goes on to a file dialog, so only then is a path, or a cancelled
        // dialog, queued.
        if (c.answer == 'N')
            scripted.answerPath(c.chosen);
        form.ProcessAShowClick();
        EXPECT_EQ(scripted.calls().front().text, "Process the current show?");
        EXPECT_EQ(scripted.calls().front().buttons, "Yes No Cancel");
        EXPECT_EQ(smithsShows() == "38", c.merged38);
        dmod->Mail.SetOrderToTag("NAME");
        EXPECT_EQ(dmod->Mail.Find("JONES"), c.merged12);
        EXPECT_EQ(dmod->TzDbf1.Active(), c.show12Open);
        if (c.show12Open) {
            EXPECT_EQ(std::filesystem::path(dmod->TzDbf1.DbfFileName()), show12);
            EXPECT_EQ(dmod->currentShowNumber, 7);
        }
        // Closing the show here makes each case start with no show open before openShow12.
        dmod->closeShowTable();
    }
}

TEST_F(ProcessShowTest, AnOldShowFileIsRefusedAndTheShowReopened)
{
    std::filesystem::path old = root / "shows" / "QRB-00005-01-01-2001.dbf";
    {
        // Only a 32-byte header is written, with the record-length bytes set and every other byte
        // zero; the form must reject this file as an old show.
        std::ofstream out(old, std::ios::binary);
        std::string header(32, '\0');
        header[10] = 44;  // record length of an older show table
        header[11] = 1;
        out << header;
    }
    // Show 12 is open first, so a refusal must leave it reopened.
    openShow12();
    TMailForm form(*dmod);
    scripted.answerButton('N');
    scripted.answerPath(old);
    form.ProcessAShowClick();
    EXPECT_EQ(scripted.calls().back().caption, "Opening Existing Show");
    EXPECT_EQ(scripted.calls().back().kind, 'H');
    EXPECT_TRUE(dmod->TzDbf1.Active());
    // The last-show setting is not updated by a refused file.
    EXPECT_EQ(ProgramSettings(root).lastShow(), "Unknown");
}

TEST_F(ProcessShowTest, TooLongLastShowIsCrunchedThroughTheDialog)
{
    dmod->Mail.Go(3);
    dmod->Mail.Edit();
    // This list is 29 characters; adding ", 38" would make 33, past the 30-character field, so the
    // form asks for a shorter value.
    dmod->Mail.PutFieldText("lastshow", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
    dmod->Mail.Post();
    TMailForm form(*dmod);
    scripted.answerPath(show38);
    scripted.answerText("10, 38");
    form.ProcessAShowClick();
    // Call 0 is the file dialog, so the crunch prompt is the second call; its queued answer "10,
    // 38" becomes Smith's new list.
    const ScriptedDialogs::Call& crunch = scripted.calls()[1];
    EXPECT_EQ(crunch.what, "messageWithText");
    EXPECT_EQ(crunch.caption, "Too Much Data for this record (max 30 chars)");
    EXPECT_EQ(crunch.text, "Crunch Last Show Field");
    EXPECT_EQ(smithsShows(), "10, 38");
}

}  // namespace
}  // namespace vardel
