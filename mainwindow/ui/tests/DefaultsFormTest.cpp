/*
 * Drives TDefaultsForm against the settings file in the fixture's root folder. It checks the
 * values shown on a fresh installation and what Apply and Okay write back to ProgramSettings and
 * to the data module's in-memory preferences. It also covers the comment line's length limit and
 * reset, the phone mask, and the keeping of the stored armband creation mode. A failing save must
 * be reported through the scripted dialogs without losing the typing. The last tests cover the
 * remembered window position and accessible names.
 */
#include "AccessibleNames.h"
#include "ProgramSettings.h"
#include "TDefaultsForm.h"
#include "Tdmod.h"
#include "WindowChecks.h"

#include "DataModuleFixture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace vardel {
namespace {

using DefaultsFormTest = testing::DataModuleFixture;

// Looks the group box up by object name and returns its radio buttons by position in findChildren
// order. Index 1 of ArmbandCreation, for example, is the second button found.
QRadioButton* radio(TDefaultsForm& form, const char* group, int index)
{
    return form.findChild<QGroupBox*>(QString::fromLatin1(group))
        ->findChildren<QRadioButton*>()[index];
}

// Key presses as the keyboard sends them to the focused control.
void typeInto(QWidget* control, const QString& text)
{
    // Each character goes out as a press and a release with key code 0 and the character as the
    // event text, so the control receives it as typed text rather than as a named key.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(control, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(control, &release);
    }
}

// Nothing is stored yet, so every control shows its default, and Apply stays disabled until
// something changes.
TEST_F(DefaultsFormTest, FreshInstallationShowsDefaultsAndApplyStoresThem)
{
    TDefaultsForm form(*dmod);
    EXPECT_FALSE(form.applyButton()->isEnabled());
    EXPECT_EQ(form.editor(QStringLiteral("ClubName"))->text(), QStringLiteral("Unknown"));
    EXPECT_TRUE(radio(form, "ArmbandCreation", 1)->isChecked());  // "Manual" when nothing is stored
    EXPECT_TRUE(radio(form, "ArmbandNumbers", 0)->isChecked());
    EXPECT_TRUE(radio(form, "ObedClasses", 1)->isChecked());
    EXPECT_EQ(
        form.findChild<QPlainTextEdit*>(QStringLiteral("CommentLine"))->toPlainText(),
        QStringLiteral("Any Errors?  Please CONTACT the Show Secretary as soon as possible."));
    EXPECT_EQ(form.editor(QStringLiteral("ArmbandStart"))->text(), QStringLiteral("101"));

    // Emptying the club name counts as a change, and it is stored as an empty string rather than
    // being refused.
    form.editor(QStringLiteral("ClubName"))->setText(QString());
    EXPECT_TRUE(form.applyButton()->isEnabled());
    form.ApplyButton1Click();
    ProgramSettings settings(root);
    EXPECT_EQ(settings.clubName(), "");  // an empty club name is accepted
    // After Apply the armband mode reads back as Manual and the digit count as 3, both written
    // from the defaults shown.
    EXPECT_EQ(settings.armbands("x"), "Manual");
    EXPECT_EQ(settings.armbandDigits(), 3);
    // Apply disables itself once the save has succeeded.
    EXPECT_FALSE(form.applyButton()->isEnabled());
}

TEST_F(DefaultsFormTest, OkayAppliesOnlyAChangeAndUpdatesPreferences)
{
    TDefaultsForm form(*dmod);
    form.editor(QStringLiteral("ArmbandStart"))->setText(QStringLiteral("201"));
    form.findChild<QCheckBox*>(QStringLiteral("EnterCheckBox"))->setChecked(false);
    radio(form, "AgilClasses", 2)->setChecked(true);
    // Okay both writes the changed values and copies Enter-as-Tab into dmod->preferences.
    form.OkayBtnClick();
    ProgramSettings settings(root);
    EXPECT_EQ(settings.armbandStart(), "201");
    EXPECT_FALSE(settings.enterAsTab(true));
    EXPECT_EQ(settings.hiCombinedAgility(), "All");
    EXPECT_FALSE(dmod->preferences.enterAsTab);
}

TEST_F(DefaultsFormTest, ResetDefaultRestoresTheCommentLine)
{
    TDefaultsForm form(*dmod);
    auto* comment = form.findChild<QPlainTextEdit*>(QStringLiteral("CommentLine"));
    // 150 characters go in and 105 are kept, so the comment line is cut at 105.
    comment->setPlainText(QString(150, QLatin1Char('x')));
    EXPECT_EQ(comment->toPlainText().size(), 105);
    // The reset both restores the default sentence and enables Apply, because the text has
    // changed.
    form.Button1Click();
    EXPECT_EQ(
        comment->toPlainText(),
        QStringLiteral("Any Errors?  Please CONTACT the Show Secretary as soon as possible."));
    EXPECT_TRUE(form.applyButton()->isEnabled());
}

TEST_F(DefaultsFormTest, PhoneMaskRefusesLetters)
{
    TDefaultsForm form(*dmod);
    QLineEdit* phone = form.editor(QStringLiteral("SecPhone"));
    phone->clear();
    phone->setFocus();
    // The letters are dropped and the 13 digits are fitted into the 3-3-4 mask, so 555-123-4567 is
    // kept.
    phone->insert(QStringLiteral("abc5551234567"));
    EXPECT_EQ(phone->text(), QStringLiteral("555-123-4567"));
}

TEST_F(DefaultsFormTest, EnteringOrTypingInTheCommentLineEnablesApply)
{
    {
        // The first form lives only in this block and shows that focus entering the comment line
        // enables Apply even before any typing. A fresh form is then opened to check real key
        // presses.
        TDefaultsForm form(*dmod);
        auto* comment = form.findChild<QPlainTextEdit*>(QStringLiteral("CommentLine"));
        QFocusEvent entering(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(comment, &entering);
        EXPECT_TRUE(form.applyButton()->isEnabled());
    }
    TDefaultsForm form(*dmod);
    form.show();
    auto* comment = form.findChild<QPlainTextEdit*>(QStringLiteral("CommentLine"));
    ASSERT_FALSE(form.applyButton()->isEnabled());
    // The cursor goes to the end so the typed text is appended after the default sentence, which
    // is the value checked after Okay.
    comment->moveCursor(QTextCursor::End);
    typeInto(comment, QStringLiteral(" Thanks"));
    EXPECT_TRUE(form.applyButton()->isEnabled());
    form.OkayBtnClick();
    EXPECT_EQ(ProgramSettings(root).commentLine(),
              "Any Errors?  Please CONTACT the Show Secretary as soon as possible. Thanks");
}

TEST_F(DefaultsFormTest, ArmbandCreationCanGoBackToNumberingOnSave)
{
    // Each case pairs a stored mode with the radio index expected on opening. A missing key shows
    // index 1, the same as Manual.
    struct Case {
        const char* stored;  // nullptr: the key is missing
        int shown;           // the "Armband Creation" item checked on opening
    };
    for (const Case& c : {Case{nullptr, 1}, Case{"Manual", 1}, Case{"AfterAutomatic", 0},
                          Case{"InputAutomatic", 2}}) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        // The settings file is deleted first, so each case starts from only the mode that
        // setArmbands writes.
        std::filesystem::remove(root / "gendefs.ini");
        if (c.stored)
            ProgramSettings(root).setArmbands(c.stored);
        TDefaultsForm form(*dmod);
        EXPECT_TRUE(radio(form, "ArmbandCreation", c.shown)->isChecked());
        // Changing anything else keeps the mode as it was stored.
        form.editor(QStringLiteral("ArmbandStart"))->setText(QStringLiteral("301"));
        form.OkayBtnClick();
        // Saving writes back the stored mode unchanged, or Manual when the key was missing.
        EXPECT_EQ(ProgramSettings(root).armbands("none"), c.stored ? c.stored : "Manual");
    }
    ProgramSettings(root).setArmbands("Manual");
    TDefaultsForm form(*dmod);
    // Picking the third item is itself a change, and it is saved as InputAutomatic. The
    // preferences hold the upper-case form of the same word.
    radio(form, "ArmbandCreation", 2)->setChecked(true);
    EXPECT_TRUE(form.applyButton()->isEnabled());
    form.OkayBtnClick();
    EXPECT_EQ(ProgramSettings(root).armbands("none"), "InputAutomatic");
    EXPECT_EQ(dmod->preferences.armbands, "INPUTAUTOMATIC");
}

TEST_F(DefaultsFormTest, ASaveThatFailsIsReportedAndKeepsWhatWasTyped)
{
    ProgramSettings(root).setClubName("Old Club");
    // A directory placed at the temporary file's path is what blocks every rewrite of gendefs.ini.
    std::filesystem::create_directory(root / "gendefs.ini.tmp");  // no rewrite can succeed
    TDefaultsForm form(*dmod);
    form.show();
    form.editor(QStringLiteral("ClubName"))->setText(QStringLiteral("New Club"));
    form.findChild<QCheckBox*>(QStringLiteral("EnterCheckBox"))->setChecked(false);
    // Okay must not throw. It shows exactly one message of kind 'H' that names the file, and the
    // window stays open with Apply still enabled.
    EXPECT_NO_THROW(form.OkayBtnClick());
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls()[0].kind, 'H');
    EXPECT_NE(scripted.lastText().find("could not be saved"), std::string::npos);
    EXPECT_NE(scripted.lastText().find("gendefs.ini"), std::string::npos);
    EXPECT_TRUE(form.isVisible());  // Okay did not close the window
    EXPECT_TRUE(form.applyButton()->isEnabled());
    EXPECT_EQ(form.editor(QStringLiteral("ClubName"))->text(), QStringLiteral("New Club"));
    // Enter-as-Tab stays on in memory because the save failed before the preferences were touched.
    EXPECT_TRUE(dmod->preferences.enterAsTab);  // nothing saved, nothing changed in memory
    EXPECT_EQ(ProgramSettings(root).clubName(), "Old Club");

    // Once the folder can be written again, the same typing is saved.
    std::filesystem::remove(root / "gendefs.ini.tmp");
    // Removing the blocking directory lets the same form save the kept typing on the next Apply.
    form.ApplyButton1Click();
    EXPECT_EQ(ProgramSettings(root).clubName(), "New Club");
    EXPECT_FALSE(dmod->preferences.enterAsTab);
    EXPECT_NO_THROW(form.reject());
}

TEST_F(DefaultsFormTest, OpensCentredOnTheScreenUnlessItWasLeftSomewhere)
{
    QWidget mainWindow;
    {
        // The first opening is checked for centring. It is then moved to 30,40 and rejected, so
        // the second form, under the same parent, must reopen at that position.
        TDefaultsForm form(*dmod, &mainWindow);
        form.show();
        EXPECT_TRUE(testing::centredWhollyOnScreen(form));
        form.move(30, 40);
        form.reject();
    }
    TDefaultsForm form(*dmod, &mainWindow);
    form.show();
    EXPECT_EQ(form.pos(), QPoint(30, 40));
}

TEST_F(DefaultsFormTest, EveryControlHasAnAccessibleName)
{
    TDefaultsForm form(*dmod);
    form.show();
    // unnamedControls lists every control without an accessible name. An empty list means every
    // control has one.
    EXPECT_EQ(unnamedControls(form), QStringList());
}

}  // namespace
}  // namespace vardel
