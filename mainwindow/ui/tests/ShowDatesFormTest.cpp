/*
 * Tests the show dates dialog in NewShow and Edit modes. Some tests call the form's exit and click
 * handlers directly, then check scripted messages, created files, proposed show numbers and
 * removal prompts. Focus tests instead show the form, type through key events and install
 * ActivatingDialogs, which take focus away as real dialogs do, so validation on leaving a field
 * runs as it would on screen. Each test that installs the activating dialogs hands scripted back
 * at its end.
 */
#include "TShowDatesForm.h"
#include "Tdmod.h"

#include "AccessibleNames.h"
#include "ActivatingDialogs.h"
#include "DataModuleFixture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vardel {
namespace {

class ShowDatesFormTest : public testing::DataModuleFixture {
protected:
    void addRow(int number)
    {
        // One row for the given number, with one day, location Hall and obedience offered on day 1
        // trial 1.
        TTzDbf& dates = dmod->ShowDates;
        dates.ClearRecord();
        dates.PutFieldInteger("show_num", number);
        dates.PutFieldInteger("num_days", 1);
        dates.PutFieldText("show_date", "03/0" + std::to_string(number) + "/2025");
        dates.PutFieldText("location", "Hall");
        dates.PutFieldBool("d1t1ob", true);
        dates.AppendRec();
    }

    // Fills the fields of a new show the way a secretary types them.
    static void fill(TShowDatesForm& form, const QString& date, const QString& location)
    {
        // These are enough fields for a save to pass: days, date, location and one offered class.
        form.daysEdit()->setText(QStringLiteral("1"));
        form.dateEdit()->setText(date);
        form.locationEdit()->setText(location);
        form.offeredBox(0, 0, 0)->setChecked(true);
    }
    // The window on screen and active, with dialogs that take the focus away as real ones do.
    void showActive(TShowDatesForm& form)
    {
        // The form's messages are routed to activating from here until scripted is set back.
        activating.below = &form;
        setDialogs(&activating);
        form.show();
        form.activateWindow();
        // Processing events lets the show and activation take effect before any typing.
        QApplication::processEvents();
    }
    static void typeInto(QLineEdit* field, const QString& text)
    {
        // selectAll makes the typed text replace the field's content. Each character is sent as a
        // key press, so the field's input handling applies as it does for typing.
        field->setFocus();
        field->selectAll();
        for (QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &key);
        }
    }
    int messagesWith(const std::string& text) const
    {
        int count = 0;
        // Counts exact matches, so one repeated message shows up as more than 1.
        for (const auto& call : activating.calls())
            count += call.text == text ? 1 : 0;
        return count;
    }

    ActivatingDialogs activating;
};

TEST_F(ShowDatesFormTest, TooManyDaysGivesOneMessageAndTheFocusBack)
{
    TShowDatesForm form(*dmod, TShowDatesForm::Mode::NewShow);
    showActive(form);
    typeInto(form.daysEdit(), QStringLiteral("3"));
    // Moving on by Tab fires the days check. It must report once, clamp 3 to 2 and give the focus
    // back to the days field.
    form.dateEdit()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(activating.calls().size(), 1u);
    EXPECT_EQ(activating.lastText(), "Maximum # of Days is 2");
    EXPECT_EQ(form.daysEdit()->text(), QStringLiteral("2"));
    EXPECT_TRUE(form.daysEdit()->hasFocus());
    // The fixture's scripted dialogs are restored, so later steps do not use activating.
    setDialogs(&scripted);
}

TEST_F(ShowDatesFormTest, AHalfTypedDateIsReportedWhenLeft)
{
    TShowDatesForm form(*dmod, TShowDatesForm::Mode::NewShow);
    showActive(form);
    // "1003" is only part of a date, so leaving the field reports the missing date and keeps the
    // focus there.
    typeInto(form.dateEdit(), QStringLiteral("1003"));
    form.locationEdit()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(messagesWith("You must specify a Show Date"), 1);
    EXPECT_TRUE(form.dateEdit()->hasFocus());
    // Towards Cancel nothing is said: Cancel drops the row anyway.
    activating.clear();
    form.button("CancelButton")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(activating.calls().empty());
    setDialogs(&scripted);
}

TEST_F(ShowDatesFormTest, EditModeRefusesABlankFirstDay)
{
    addRow(1);
    TShowDatesForm form(*dmod, TShowDatesForm::Mode::Edit);
    // In Edit mode, editing has to be switched on before a save is attempted.
    form.EditButtonClick();
    form.dateEdit()->clear();
    form.SaveButtonClick();
    EXPECT_EQ(scripted.lastText(), "You must specify a Show Date");
    // After the refused save and reject, the stored row must still have its date.
    form.reject();
    dmod->ShowDates.First();
    EXPECT_FALSE(dmod->ShowDates.GetFieldDate("show_date").isEmpty());
}

TEST_F(ShowDatesFormTest, EveryControlHasAName)
{
    TShowDatesForm form(*dmod, TShowDatesForm::Mode::NewShow);
    // Lists every control that has no accessible name.
    EXPECT_TRUE(unnamedControls(form).isEmpty()) << unnamedControls(form).join(", ").toStdString();
}

TEST_F(ShowDatesFormTest, NewShowProposesTheNextNumber)
{
    {
        TShowDatesForm form(*dmod, TShowDatesForm::Mode::NewShow);
        // With no rows, number 1 is proposed, padded to five characters.
        EXPECT_EQ(form.showNumberEdit()->text(), QStringLiteral("    1"));
    }
    for (int n = 1; n <= 5; ++n)
        addRow(n);
    TShowDatesForm form(*dmod, TShowDatesForm::Mode::NewShow);
    EXPECT_EQ(form.showNumberEdit()->text(), QStringLiteral("    6"));
    EXPECT_FALSE(form.button("EditButton")->isVisibleTo(&form));
    EXPECT_TRUE(form.button("SaveButton")->isEnabled());
}

TEST_F(ShowDatesFormTest, SavingANewShowCreatesItsFilesAndOpensIt)
{
    // n takes only the values 1 and 37, so the proposal 38 comes from the highest number plus one,
    // not from the row count.
    for (int n = 1; n <= 37; n += 36)
        addRow(n);
    TShowDatesForm form(*dmod, TShowDatesForm::Mode::NewShow);
    ASSERT_EQ(form.showNumberEdit()->text(), QStringLiteral("   38"));
    fill(form, QStringLiteral("10/03/2009"), QStringLiteral("County Fairgrounds"));
    form.SaveButtonClick();
    // Saving creates the entry table, the catalog folder and the index file, each named by the
    // padded number (and date where shown).
    EXPECT_TRUE(std::filesystem::exists(root / "shows" / "QRB-00038-10-03-2009.dbf"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "catdata" / "cat00038"));
    EXPECT_TRUE(std::filesystem::exists(root / "indexs" / "QRB-00038-10-03-2009.mdx"));
    EXPECT_TRUE(dmod->TzDbf1.Active());
    EXPECT_EQ(dmod->currentShowNumber, 38);
    ASSERT_FALSE(scripted.calls().empty());
    EXPECT_EQ(scripted.lastText(), "Next Steps for a New Show are:;1.  Judge Assignments;2.  "
                                   "Define Class Order;under TASKS from main menu");
    // Three rows now exist: 1, 37 and the new 38. The form then switches to Edit mode on the saved
    // show.
    EXPECT_EQ(dmod->ShowDates.RecordCount(), 3u);
    EXPECT_EQ(form.mode(), TShowDatesForm::Mode::Edit);
}

TEST_F(ShowDatesFormTest, SaveRefusesMissingLocationClassesOrDate)
{
    TShowDatesForm form(*dmod, TShowDatesForm::Mode::NewShow);
    // The checks run in this order: location, then classes, then date. Each save stops at the
    // first one that fails.
    form.SaveButtonClick();
    EXPECT_EQ(scripted.lastText(), "You must specify a Show Location");
    form.locationEdit()->setText(QStringLiteral("Hall"));
    form.SaveButtonClick();
    EXPECT_EQ(scripted.lastText(), "You haven't indicated any classes!  Please do so.");
    // Choosing a weight pull type counts as a class, so the next refusal is about the date.
    form.weightPullType(0)->button(1)->setChecked(true);  // weight pull alone is a class
    form.SaveButtonClick();
    EXPECT_EQ(scripted.lastText(), "You must specify a Show Date");
    // None of the refused saves writes a row or opens a show.
    EXPECT_FALSE(dmod->TzDbf1.Active());
    EXPECT_EQ(dmod->ShowDates.RecordCount(), 0u);
}

TEST_F(ShowDatesFormTest, LeavingWithoutSavingDiscardsTheBegunRow)
{
    {
        TShowDatesForm form(*dmod, TShowDatesForm::Mode::NewShow);
        fill(form, QStringLiteral("10/03/2009"), QStringLiteral("Hall"));
        // Rejecting inside the scope drops the begun row, and the table returns to Browse state.
        form.reject();
    }
    EXPECT_EQ(dmod->ShowDates.RecordCount(), 0u);
    EXPECT_EQ(dmod->ShowDates.State(), DataSetState::Browse);
}

TEST_F(ShowDatesFormTest, FieldRulesForDaysAndTakenShowNumbers)
{
    addRow(1);
    // Only row 1 exists, but show 2's catalog folder is on disk, so the proposal skips 2 and
    // offers 3.
    std::filesystem::create_directories(root / "catdata" /
                                        "cat00002");  // show 2's folder is still there
    TShowDatesForm form(*dmod, TShowDatesForm::Mode::NewShow);
    EXPECT_EQ(form.showNumberEdit()->text(), QStringLiteral("    3"));
    form.daysEdit()->setText(QStringLiteral("3"));
    form.DaysExit();
    EXPECT_EQ(scripted.lastText(), "Maximum # of Days is 2");
    EXPECT_EQ(form.daysEdit()->text(), QStringLiteral("2"));
    form.dateEdit()->setText(QStringLiteral("10/03/2009"));
    // A two-day show dated "10/03/2009" reveals the day 2 box titled with the next date,
    // "10/04/2009".
    form.DateExit();
    EXPECT_FALSE(form.dayBox(1)->isHidden());
    EXPECT_EQ(form.dayBox(1)->title(), QStringLiteral("Day 2 - 10/04/2009"));

    form.ChangeShowNumberClick();
    // Number 1 is taken by a row and number 2 by the folder. Both are refused, while 9 passes
    // silently.
    for (const char* taken : {"1", "2"}) {
        scripted.clear();
        form.showNumberEdit()->setText(QString::fromLatin1(taken));
        form.ShowNumberExit();
        EXPECT_EQ(scripted.lastText(), "That Show # already exists - Try again") << taken;
    }
    scripted.clear();
    form.showNumberEdit()->setText(QStringLiteral("9"));
    form.ShowNumberExit();
    EXPECT_TRUE(scripted.calls().empty());
}

TEST_F(ShowDatesFormTest, EditModeSaveWarnsThatClassesChanged)
{
    addRow(1);
    TShowDatesForm form(*dmod, TShowDatesForm::Mode::Edit);
    // In Edit mode, saving stays disabled until EditButtonClick.
    EXPECT_FALSE(form.button("SaveButton")->isEnabled());
    form.EditButtonClick();
    form.offeredBox(1, 1, 5)->setChecked(true);
    form.SaveButtonClick();
    ASSERT_FALSE(scripted.calls().empty());
    EXPECT_EQ(scripted.calls().back().caption, "Classes Have Been Modified");
    EXPECT_EQ(scripted.calls().back().kind, '!');
    dmod->ShowDates.First();
    // The class checked in the day 2 box is saved as d2t2ro.
    EXPECT_TRUE(dmod->ShowDates.GetFieldBool("d2t2ro"));
}

TEST_F(ShowDatesFormTest, RemoveAllAsksFirst)
{
    addRow(1);
    TShowDatesForm form(*dmod, TShowDatesForm::Mode::Edit);
    // 'N' keeps the row. The second call, answered 'Y', removes every row.
    scripted.answerButton('N');
    form.RemoveAllClick();
    EXPECT_EQ(dmod->ShowDates.RecordCount(), 1u);
    scripted.answerButton('Y');
    form.RemoveAllClick();
    EXPECT_EQ(dmod->ShowDates.RecordCount(), 0u);
    EXPECT_EQ(scripted.calls()[0].text,
              "Are you sure you want to permanently remove all Show Dates?");
    EXPECT_EQ(scripted.calls()[0].buttons, "No Yes");
}

}  // namespace
}  // namespace vardel
