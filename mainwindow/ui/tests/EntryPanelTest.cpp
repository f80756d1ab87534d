/*
 * Works the entry panel through the main window's buttons and menus on the fixture's freshly
 * opened, empty show. The tests cover class tabs and enabled controls that follow the show's
 * offerings, adding, saving, cancelling and deleting entries, the warning for agility without a
 * jump height division, the Send button, the weight pull division and class, find, index, recalc
 * and pack, and screenshots of each tab. addEntry is the shortcut the tests use to create saved
 * entries.
 */
#include "DbCheckBox.h"
#include "DbLineEdit.h"
#include "ShowPanel1.h"
#include "TMainForm.h"
#include "Tdmod.h"

#include "DataModuleFixture.h"
#include "EntryPanelFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace vardel {
namespace {

// Uses the fixture as it stands, with no extra rows.
class EntryPanelTest : public EntryPanelFixture {};

// There is one tab per offered class group, and the obedience caption carries a trailing space.
// Only offered day-trials are enabled. Day 1 trial 2 offers only family obedience, so its agility
// box is off. Grad Novice is on but the box next to it is off. Weight pull is offered on day 1
// only, so dxDBEdit2 is disabled. In Browse, Add is enabled and Save is not.
TEST_F(EntryPanelTest, ClassTabsFollowTheOfferings)
{
    QTabWidget* tabs = panel->pageControl();
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    EXPECT_EQ(captions,
              (QStringList{"Agility", "Obedience ", "Rally", "Family Obed", "Weight Pull"}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(get<QWidget>("d1t1a1a")->isEnabled());
    EXPECT_FALSE(get<QWidget>("d1t2a1a")->isEnabled());
    EXPECT_TRUE(get<QWidget>("d1t1gn")->isEnabled());
    EXPECT_FALSE(get<QWidget>("d1t1go")->isEnabled());
    EXPECT_TRUE(get<QWidget>("d2t1r3a")->isEnabled());
    EXPECT_TRUE(get<QWidget>("dxDBEdit1")->isEnabled());
    EXPECT_FALSE(get<QWidget>("dxDBEdit2")->isEnabled());
    EXPECT_TRUE(get<QWidget>("BitBtn1")->isEnabled());
    EXPECT_TRUE(enabled("AddButton"));
    EXPECT_FALSE(enabled("SaveButton"));
}

TEST_F(EntryPanelTest, AddSaveCancelDeleteThroughTheWindow)
{
    form->AddButtonClick();
    EXPECT_TRUE(enabled("SaveButton"));
    EXPECT_FALSE(enabled("AddButton"));
    EXPECT_TRUE(panel->ownerPickShowing());
    // The registration is typed in lower case but still finds the dog LP500-1. Leaving the field
    // fills in the dog name, height division item 2 for its height of 18, and the owner, which
    // also hides the owner pick.
    typeInto("TzRegEdit", "lp500-1");
    panel->TzRegEditExit();
    EXPECT_EQ(get<DbLineEdit>("DogEdit")->text(), QStringLiteral("Known Dog"));
    EXPECT_EQ(panel->heightDivisionItem(), 2);
    EXPECT_FALSE(panel->ownerPickShowing());
    EXPECT_EQ(get<DbLineEdit>("CityEdit")->text(), QStringLiteral("Springfield"));
    // A caption click ticks only the offered day-trial.
    panel->classCaptionClick(Section::Agility, "A1A");
    EXPECT_TRUE(dmod->TzDbf1.GetFieldBool("d1t1a1a"));
    EXPECT_FALSE(dmod->TzDbf1.GetFieldBool("d1t2a1a"));
    form->SaveButtonClick();
    EXPECT_EQ(dmod->TzDbf1.RecordCount(), 1u);
    // Under the fixture's INPUTAUTOMATIC armbands, the first saved entry gets 101.
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("arm"), "101");
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("ht_div"), "2");
    EXPECT_FALSE(enabled("SaveButton"));
    EXPECT_EQ(get<QLabel>("Count0_0")->text(), QStringLiteral("1"));
    // The record number and the count are each right-aligned in five characters.
    EXPECT_EQ(form->statusPanelText(2), QStringLiteral("Rec #     1 /     1"));

    // Cancel drops a new entry.
    form->AddButtonClick();
    typeInto("TzRegEdit", "R9");
    form->CancelButtonClick();
    EXPECT_EQ(dmod->TzDbf1.RecordCount(), 1u);
    EXPECT_FALSE(panel->ownerPickShowing());

    // Delete shows DELETED and lowers the count; again restores.
    form->DeleteButtonClick();
    EXPECT_EQ(get<QLabel>("DeleteLabel")->text(), QStringLiteral("DELETED"));
    EXPECT_EQ(form->button("DeleteButton")->text(), QStringLiteral("UnDelete"));
    EXPECT_EQ(get<QLabel>("Count0_0")->text(), QStringLiteral("0"));
    form->DeleteButtonClick();
    EXPECT_EQ(get<QLabel>("Count0_0")->text(), QStringLiteral("1"));
    EXPECT_EQ(get<QLabel>("DeleteLabel")->text().trimmed(), QString());
}

// An unknown registration sets newDog and keeps the owner pick open. Saving with an agility class
// ticked and no division warns and stores division "0". With masterUpdate set, the dog is added to
// the dogs table.
TEST_F(EntryPanelTest, NewDogWithAgilityAndNoDivisionWarnsAndGoesToTheMaster)
{
    form->AddButtonClick();
    typeInto("TzRegEdit", "R777-1");
    panel->TzRegEditExit();
    EXPECT_TRUE(panel->markers().newDog);
    EXPECT_TRUE(panel->ownerPickShowing());
    typeInto("DogEdit", "Pup");
    panel->markers().masterUpdate = true;
    get<DbCheckBox>("d1t1a1a")->click();
    form->SaveButtonClick();
    EXPECT_EQ(scripted.lastText(), "You haven't chosen an Agility Jump Height Division!");
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("ht_div"), "0");
    dmod->Dogs.SetOrderToTag("REGNUM");
    // The REGNUM key is padded with spaces, so the search text carries trailing blanks.
    EXPECT_TRUE(dmod->Dogs.Find("R777-1    "));
}

// "Send" checks the owner's e-mail and the settings, then records what the secretary answers
// after the send window closed (a refusal inside it writes nothing).
TEST_F(EntryPanelTest, SendRecordsTheAnswerInTheSentBox)
{
    // The send window is replaced by a stub that counts openings, cycles window activation as a
    // real window would, and returns the preset answer.
    showActive();
    addEntry(QStringLiteral("LP500-1"), "d1t1a1a");
    auto* sentBox = get<DbCheckBox>("SentdxDBCheckEdit3");
    std::optional<bool> answer;
    int windowsOpened = 0;
    panel->setSendEmailWindow([&] {
        ++windowsOpened;
        activating.cycle();
        return answer;
    });
    auto send = [&] {
        activating.clear();
        get<QPushButton>("BitBtn1")->click();
        QApplication::processEvents();
        return activating.lastText();
    };
    // The checks come in order: first the owner's e-mail, then club and secretary info. The window
    // opens only after both pass.
    EXPECT_EQ(send(), "There is NO Owner Email Address for this record - aborting");
    dmod->Owners.Edit();
    dmod->Owners.PutFieldText("email", "ann@example.com");
    dmod->Owners.Post();
    panel->showEntryOwner();
    EXPECT_EQ(send(), "Enter Club Info and Secretary Info under Options first");
    // The settings are written to the settings file only. The next send succeeds, so they are read
    // at the time of the click.
    ProgramSettings settings(root);
    settings.setClubName("Valley Dog Club");
    settings.setSecretaryName("Sam Lee");
    EXPECT_EQ(windowsOpened, 0);

    // The answer true ticks the sent box and stores emailsent. No answer leaves the box unchanged,
    // and false clears it.
    answer = true;
    send();
    EXPECT_TRUE(sentBox->isChecked());
    EXPECT_TRUE(dmod->TzDbf1.GetFieldBool("emailsent"));
    EXPECT_EQ(form->state(), TMainForm::FormState::Browsing);
    answer.reset();
    send();
    EXPECT_TRUE(sentBox->isChecked());
    answer = false;
    send();
    EXPECT_FALSE(sentBox->isChecked());
    // Reads the raw stored character of the emailsent field in the current record, to show that
    // false reached the file as "F".
    EXPECT_EQ(
        dmod->TzDbf1.Peek(findField(dmod->TzDbf1.Fields(), "emailsent") + 1, dmod->TzDbf1.RecNo()),
        "F");
    // Only the three sends made after the settings were written opened the window.
    EXPECT_EQ(windowsOpened, 3);
}

// A body weight of 45 with section item 2 gives class "60", division "1" and section "GrCh".
// Saving raises the weight pull tab's count to 1.
TEST_F(EntryPanelTest, WeightPullPageComputesDivisionAndClass)
{
    form->AddButtonClick();
    typeInto("TzRegEdit", "WP1");
    panel->TzRegEditExit();
    get<DbCheckBox>("d1wtpull")->click();
    typeInto("dxDBEdit1", "45");
    panel->bodyWeightExit(1);
    get<QAbstractButton>("RadioGroup2Item2")->click();
    EXPECT_EQ(get<DbLineEdit>("d1wpclass")->text().trimmed(), QStringLiteral("60"));
    EXPECT_EQ(get<DbLineEdit>("d1wpdiv")->text().trimmed(), QStringLiteral("1"));
    form->SaveButtonClick();
    EXPECT_EQ(dmod->TzDbf1.GetFieldString("d1wpsec"), "GrCh");
    EXPECT_EQ(get<QLabel>("Count4_0")->text(), QStringLiteral("1"));
}

// Three entries are saved. Find moves to the second record in input order. That record is then
// deleted, hidden and shown again. Recalc under descending heights reports "Done!". Pack, answered
// 'P', removes the deleted entry and leaves 2 records.
TEST_F(EntryPanelTest, FindIndexRecalcAndPackFromTheMenus)
{
    addEntry("R1", "d1t1a1a");
    addEntry("R2", "d1t1ua");
    addEntry("R3", "d1t1a1a");
    form->selectOrder("InputOrder1Click");
    EXPECT_EQ(form->statusPanelText(3), QStringLiteral("Current Index = Input Order"));
    EXPECT_TRUE(form->action("InputOrder1Click")->isChecked());
    EXPECT_FALSE(form->action("LastName1Click")->isChecked());
    scripted.answerText("2");
    form->FindButtonClick();
    EXPECT_EQ(dmod->TzDbf1.RecNo(), 2u);
    EXPECT_EQ(get<DbLineEdit>("TzRegEdit")->text(), QStringLiteral("R2"));
    form->DeleteButtonClick();
    form->HideDeletes1Click();
    EXPECT_EQ(form->action("HideDeletes1Click")->text(), QStringLiteral("Show Deletes"));
    form->HideDeletes1Click();
    form->selectOrder("DescendingHeights1Click");
    form->ReCalcSortKeys1Click();
    EXPECT_EQ(scripted.lastText(), "Done!");
    scripted.answerButton('P');
    form->PackbtnClick();
    EXPECT_EQ(dmod->TzDbf1.RecordCount(), 2u);
    EXPECT_TRUE(form->statusPanelText(2).endsWith(QStringLiteral(" /     2")));
}

TEST_F(EntryPanelTest, ScreenshotsOfEveryClassTab)
{
    addEntry("LP500-1", "d1t1a1a");
    panel->window()->resize(1100, 760);
    // docs/screenshots of the source tree, three folders above this file.
    QDir dir = QFileInfo(QStringLiteral(__FILE__)).dir();
    // __FILE__ lies in mainwindow/ui/tests, so three steps up reach the source root.
    for (int up = 0; up < 3; ++up)
        dir.cdUp();
    QString folder = dir.filePath(QStringLiteral("docs/screenshots"));
    QDir().mkpath(folder);
    QTabWidget* tabs = panel->pageControl();
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // Names follow the tab captions, trimmed, lower-cased and hyphenated: "Family Obed"
        // becomes entry-family-obed.png.
        QString name =
            tabs->tabText(i).trimmed().toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
        QString path = folder + QStringLiteral("/entry-%1.png").arg(name);
        EXPECT_TRUE(form->grab().save(path)) << path.toStdString();
    }
}

}  // namespace
}  // namespace vardel
