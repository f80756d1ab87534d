/*
 * Tests drive the gate sheet form in each of its kinds: two-column and full-page agility, family
 * obedience, and two-column and full-page rally. The form groups a day's running order by ring and
 * prints the dogs in each ring's classes. The fixture writes RunOrder rows with place() and entry
 * rows with addDog(), then opens a form, which builds its rows on opening and reports each entry
 * whose class has no running-order row. The tests switch day and ring tabs, tick classes, pick
 * formats and read back the messages and previewed pages recorded by `shown`. Full-page choices
 * are stored per sport in ProgramSettings by the time the window has closed.
 */
#include "TGateSheetForms.h"

#include "AccessibleNames.h"
#include "ProgramSettings.h"
#include "ReportWindowFixture.h"
#include "WindowChecks.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>

namespace vardel {
namespace {

// Show 38 over two days: agility, rally and family obedience on day 1, the club named, classes
// in two rings and three dogs.
class GateSheetFormTest : public testing::ReportWindowFixture {
protected:
    void SetUp() override
    {
        ReportWindowFixture::SetUp();
        ProgramSettings(root).setClubName("Prairie Dog Club");
        // Only day 1 offers classes: agility in both trials, and rally and family obedience in
        // trial 1.
        offer(2, {"d1t1ag", "d1t2ag", "d1t1ro", "d1t1fo"});
        // The place arguments are day and trial packed as two characters, then section, class
        // name, division, key, ring and run key.
        place("11", "Agility", "Agility I-A", "Div 1", "A1A1", "1", "02");
        place("12", "Agility", "Agility I-B", "Div 2", "A1B2", "1", "01");
        place("11", "Agility", "Agility II-A", "Div 1", "A2A1", "2", "03");
        // Rally 3-A and Rally 1-A share ring 1, and their run keys 04 and 05 list Rally 3-A first.
        place("11", "Rally", "Rally 3-A", " ", "R3A", "1", "04");
        place("11", "Rally", "Rally 1-A", " ", "R1A", "1", "05");
        place("11", "FamObed", "Family Obed", "", "FO", "2", "06");
        // Dog 101 runs Agility I-A, both rally classes and family obedience, and has a call name,
        // which the call-name formats show.
        addDog("101", {{"d1t1a1a", "T"},
                       {"d1t1r3a", "T"},
                       {"d1t1r1a", "T"},
                       {"ht_div", "1"},
                       {"callname", "Zip"},
                       {"jmpsort", "16"},
                       {"crawl", "04"},
                       {"deepchest", "T"},
                       {"d1t1fo", "T"}});
        // 102 has no call name, so the full-page sheet falls back to its registered name.
        addDog("102", {{"d1t1a1a", "T"}, {"d1t1r3a", "T"}, {"ht_div", "1"}});
        // Agility I-A division 2 is missing from the running order.
        addDog("103", {{"d1t1a1a", "T"}, {"d1t2a1b", "T"}, {"ht_div", "2"}});
    }
    void TearDown() override
    {
        window.reset();
        ReportWindowFixture::TearDown();
    }
    void place(const char* dayTrial, const char* section, const char* name, const char* div,
               const char* dbKey, const char* ring, const char* runKey)
    {
        // dayTrial gives the day as its first character and the trial as its second: "12" is day
        // 1, trial 2.
        appendRow(dmod->RunOrder, {{"day_num", std::string(1, dayTrial[0])},
                                   {"trial_num", std::string(1, dayTrial[1])},
                                   {"section", section},
                                   {"classname", name},
                                   {"div", div},
                                   {"db_key", dbKey},
                                   {"ring", ring},
                                   {"run_key", runKey}});
    }
    void addDog(const char* arm, Row fields)
    {
        // Identity fields follow the caller's class fields, and the dog name comes from the
        // armband, so 103 gives Dog 103.
        for (const auto& field : Row{{"arm", arm},
                                     {"reg", std::string("R") + arm},
                                     {"dog", std::string("Dog ") + arm},
                                     {"breed", "Beagle"},
                                     {"first", "Pat"},
                                     {"last", "Lane"}})
            fields.push_back(field);
        appendRow(dmod->TzDbf1, fields);
    }
    TGateSheetForm& open(GateSheetKind kind)
    {
        // Replacing window destroys the previous form, so an earlier reference from open() must
        // not be used after this call.
        window = std::make_unique<TGateSheetForm>(*dmod, kind);
        shown.below = window.get();
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        return *window;
    }
    static QStringList tabTexts(const QTabBar* tabs)
    {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts;
    }
    static QStringList items(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    QStringList labels() const
    {
        QStringList texts;
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().startsWith(QLatin1String("Selected")))
                texts << label->text();
        return texts;
    }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const ScriptedDialogs::Call& call : shown.calls())
            if (call.what == "message")
                texts.push_back(call.text);
        return texts;
    }
    // The texts of every page of the last previewed document.
    std::vector<std::vector<std::string>> previewedPages() const
    {
        // This reads the last previewed document, so a second preview in the same test does not
        // empty the result.
        std::vector<std::vector<std::string>> pages;
        if (!shown.previewedDocuments().empty())
            for (const ReportPage& page : shown.previewedDocuments().back().pages)
                pages.push_back(pageTexts(page));
        return pages;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::ranges::find(texts, text) != texts.end();
    }
    void check(int row) { window->classList()->item(row)->setCheckState(Qt::Checked); }

    std::unique_ptr<TGateSheetForm> window;
};

TEST_F(GateSheetFormTest, TheTwoColumnAgilityWindowPrintsTheRingsRowsBuiltOnOpening)
{
    TGateSheetForm& form = open(GateSheetKind::agilityTwoColumn);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Agility Gate Sheets - 2 Column Format"));
    EXPECT_TRUE(testing::centredWhollyOnScreen(form));
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    // The message appears from opening alone, before any print, and names the one entry whose
    // class has no running-order row.
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Key [11A1A2] not found in RunOrder;No record added"});
    EXPECT_EQ(tabTexts(form.dayTabs()),
              (QStringList{QStringLiteral("Day 1 - Saturday  03/07/2026"),
                           QStringLiteral("Day 2 - No Agility Classes")}));
    // In this kind the second tab row lists rings, not trials.
    EXPECT_EQ(tabTexts(form.trialTabs()),
              (QStringList{QStringLiteral("Ring 1"), QStringLiteral("Ring 2")}));
    EXPECT_FALSE(form.classList()->isVisible());
    EXPECT_EQ(form.button("PrintButton")->text(), QStringLiteral("View Report"));
    EXPECT_EQ(form.formatGroup()->title(), QStringLiteral("Which Format?  "));
    // Format 1 is ticked, but the group stays disabled until call names are on.
    EXPECT_TRUE(form.formatButton(1)->isChecked());
    EXPECT_FALSE(form.formatGroup()->isEnabled()) << "call names are off";
    EXPECT_EQ(labels(), (QStringList{QStringLiteral("Default Format is #1"),
                                     QStringLiteral("Format #2 only available if Call Name is "
                                                    "Activated")}));

    shown.clear();
    // Ring 1's page gathers the agility classes of both trials placed in that ring.
    form.button("PrintButton")->click();
    std::vector<std::vector<std::string>> pages = previewedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(has(pages[0], "Running Order for Ring # 1  03/07/2026"));
    EXPECT_TRUE(has(pages[0], "Prairie Dog Club"));
    EXPECT_TRUE(has(pages[0], "Breed"));
    EXPECT_TRUE(has(pages[0], "16 - 04-Dp"));
    EXPECT_TRUE(has(pages[0], "101") && has(pages[0], "102"));
    // The build went on: 103 is in Agility I-B, though not in Agility I-A, which is in no ring.
    EXPECT_TRUE(has(pages[0], "Agility I-B"));
    EXPECT_EQ(std::ranges::count(pages[0], std::string("103")), 1);

    // Ring 2 has no agility dog: nothing at all.
    shown.clear();
    // No dog is entered in Agility II-A, the only agility class in ring 2, so the print neither
    // previews nor shows a message.
    form.TrialTabChange(1);
    form.PrintClick();
    EXPECT_TRUE(shown.previewedDocuments().empty());
    EXPECT_TRUE(messages().empty());

    form.button("CloseButton")->click();
    // Closing leaves dmod->Vgate inactive.
    EXPECT_FALSE(dmod->Vgate.Active());
}

TEST_F(GateSheetFormTest, TheFormatChoiceNeedsCallNames)
{
    // Turning call names on enables the format group in both kinds.
    dmod->preferences.useCallName = true;
    for (GateSheetKind kind : {GateSheetKind::agilityTwoColumn, GateSheetKind::familyObedience}) {
        TGateSheetForm& form = open(kind);
        EXPECT_TRUE(form.formatGroup()->isEnabled());
        form.formatButton(2)->setChecked(true);
        // Family obedience's class sits in ring 2, so the second tab is chosen before printing.
        if (kind == GateSheetKind::familyObedience)
            form.TrialTabChange(1);
        shown.clear();
        form.PrintClick();
        const std::vector<std::vector<std::string>> pages = previewedPages();
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_TRUE(has(pages[0], "Call Name"));
        EXPECT_TRUE(has(pages[0], "Zip"));
        // Format 2 prints the call name in place of the registered name.
        EXPECT_FALSE(has(pages[0], "Dog 101"));
        form.close();
    }
}

TEST_F(GateSheetFormTest, TheFamilyObedienceWindowSaysWhenTheRingHasNoClass)
{
    TGateSheetForm& form = open(GateSheetKind::familyObedience);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Family Obedience Gate Sheets"));
    EXPECT_TRUE(testing::centredWhollyOnScreen(form));
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(form.formatButton(2)->text(),
              QStringLiteral("Format 2  --   Armband #     Call Name    Breed    Handler/Owner"));
    EXPECT_FALSE(form.formatGroup()->isEnabled());

    // Ring 1 has no family obedience class, so the print gives a message and no preview.
    form.PrintClick();
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Sorry, no Family Obedience Classes in this Ring"});
    EXPECT_TRUE(shown.previewedDocuments().empty());

    shown.clear();
    // The second tab is ring 2, where the family class sits.
    form.TrialTabChange(1);
    form.PrintClick();
    const std::vector<std::vector<std::string>> pages = previewedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(has(pages[0], "Running Order for Ring # 2  03/07/2026"));
    EXPECT_TRUE(has(pages[0], "Trial # 1"));
    EXPECT_TRUE(has(pages[0], "Dog 101"));
    EXPECT_TRUE(has(pages[0], "Created from Vardel"));
}

TEST_F(GateSheetFormTest, TheFullPageWindowListsTheRingsClassesAndPrintsTheCheckedOnes)
{
    TGateSheetForm& form = open(GateSheetKind::agilityFullPage);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Print Agility Running Order Gate Sheets"));
    EXPECT_TRUE(testing::centredWhollyOnScreen(form));
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    EXPECT_EQ(tabTexts(form.trialTabs()),
              (QStringList{QStringLiteral("Ring # 1"), QStringLiteral("Ring # 2")}));
    // Classes come in run-key order, so Agility I-B (run key 01, trial 2) is listed before Agility
    // I-A (run key 02, trial 1).
    EXPECT_EQ(items(form.classList()),
              (QStringList{QStringLiteral("Trial # 2  Agility I-B - Div 2"),
                           QStringLiteral("Trial # 1  Agility I-A - Div 1")}));
    EXPECT_EQ(form.button("PrintButton")->text(), QStringLiteral("Preview / Print"));
    EXPECT_TRUE(labels().contains(
        QStringLiteral("The Registered Name will be used if the CallName is blank.")));
    // The defaults are the first dog-name choice and the first spacing choice.
    EXPECT_TRUE(form.dogNameButton(0)->isChecked());
    EXPECT_TRUE(form.spacingButton(0)->isChecked());

    form.PrintClick();
    // Nothing is ticked on opening, so the print stops with a message.
    EXPECT_EQ(messages(), std::vector<std::string>{"No Classes have been selected"});
    EXPECT_TRUE(shown.previewedDocuments().empty());

    // Both classes, call names, a page each.
    shown.clear();
    form.SelectAllClick();
    form.dogNameButton(1)->setChecked(true);
    // Spacing choice 1 puts each class on its own page, so two classes give two pages here.
    form.spacingButton(1)->setChecked(true);
    form.PrintClick();
    std::vector<std::vector<std::string>> pages = previewedPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(has(pages[0], "Trial #2") && has(pages[0], "Agility I-B"));
    EXPECT_TRUE(has(pages[0], "103"));
    EXPECT_TRUE(has(pages[1], "Trial #1") && has(pages[1], "Agility I-A"));
    EXPECT_TRUE(has(pages[1], "Zip")) << "the call name";
    EXPECT_TRUE(has(pages[1], "Dog 102")) << "no call name: the registered name";
    EXPECT_FALSE(has(pages[1], "103")) << "division 2";
    EXPECT_TRUE(has(pages[1], "Running Order for Ring # 1  03/07/2026"));

    // Ring 2 lists its one class; day 2 has no agility and so no rings.
    form.TrialTabChange(1);
    EXPECT_EQ(items(form.classList()),
              QStringList{QStringLiteral("Trial # 1  Agility II-A - Div 1")});
    // Day 2 offers no agility, so no ring tabs show.
    form.DayTabChange(1);
    EXPECT_FALSE(form.trialTabs()->isVisible());
}

TEST_F(GateSheetFormTest, TheFullPageChoicesAreRememberedPerSport)
{
    {
        TGateSheetForm& form = open(GateSheetKind::agilityFullPage);
        form.spacingButton(1)->setChecked(true);
        form.dogNameButton(1)->setChecked(true);
        // Closing stores the choices; the block ends so `form` is not used after the next open
        // destroys it.
        form.close();
    }
    const ProgramSettings settings(root);
    // Values are kept per sport, so Rally still holds its default 0.
    EXPECT_EQ(settings.gateSheetClassBreaks(GateSheet::Agility), 1);
    EXPECT_EQ(settings.gateSheetDogName(GateSheet::Agility), 1);
    EXPECT_EQ(settings.gateSheetClassBreaks(GateSheet::Rally), 0);

    TGateSheetForm& again = open(GateSheetKind::agilityFullPage);
    EXPECT_TRUE(again.spacingButton(1)->isChecked());
    EXPECT_TRUE(again.dogNameButton(1)->isChecked());
    ASSERT_NE(again.restoreDefaultsAction(), nullptr);
    EXPECT_EQ(again.restoreDefaultsAction()->text(), QStringLiteral("Restore Print Defaults"));
    // The action resets the open window at once, without a close.
    again.restoreDefaultsAction()->trigger();
    EXPECT_TRUE(again.spacingButton(0)->isChecked());
    EXPECT_TRUE(again.dogNameButton(1)->isChecked()) << "only the spacing is a print default";
    // A preview (leaving the window and coming back) keeps the choice.
    again.SelectAllClick();
    again.PrintClick();
    EXPECT_EQ(previewedPages().size(), 1u) << "blank lines between classes";
    EXPECT_TRUE(again.spacingButton(0)->isChecked());
    again.close();
    // Closing saved the restored spacing, and the same settings object now reads 0.
    EXPECT_EQ(settings.gateSheetClassBreaks(GateSheet::Agility), 0);

    // Rally's full page opens with its own defaults even though agility's dog-name choice is still
    // 1.
    TGateSheetForm& rally = open(GateSheetKind::rallyFullPage);
    EXPECT_EQ(rally.windowTitle(),
              QStringLiteral("Rally Gate Sheets - Full Page Format - With Space for SCORE"));
    EXPECT_TRUE(rally.spacingButton(0)->isChecked());
    EXPECT_TRUE(rally.dogNameButton(0)->isChecked());
    EXPECT_TRUE(labels().contains(
        QStringLiteral("Height Divisions will only be shown for Rally 3 classes")));
}

TEST_F(GateSheetFormTest, TheRallyTwoColumnWindowListsByTrialAndMarksRallyThreeDivisions)
{
    // A class of trial 2 early in the ring: trial 1's classes still come first.
    place("12", "Rally", "Rally 2-A", " ", "R2A", "1", "01");
    // Rally is now offered on both days, so day 2's tab shows its date instead of a no-class text.
    offer(2, {"d1t1ro", "d1t2ro", "d2t1ro"});
    TGateSheetForm& form = open(GateSheetKind::rallyTwoColumn);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Rally Gate Sheets - 2 Column Format"));
    EXPECT_TRUE(testing::centredWhollyOnScreen(form));
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    // This kind uses short weekday names in its day tabs.
    EXPECT_EQ(tabTexts(form.dayTabs()), (QStringList{QStringLiteral("Day 1 - Sat  03/07/2026"),
                                                     QStringLiteral("Day 2 - Sun  03/08/2026")}));
    EXPECT_EQ(tabTexts(form.trialTabs()),
              (QStringList{QStringLiteral("Ring 1"), QStringLiteral("Ring 2")}));
    EXPECT_EQ(items(form.classList()), (QStringList{QStringLiteral("Trial # 1  Rally 3-A"),
                                                    QStringLiteral("Trial # 1  Rally 1-A"),
                                                    QStringLiteral("Trial # 2  Rally 2-A")}));
    // This kind has no spacing buttons and no restore-defaults action, so both calls return null.
    EXPECT_EQ(form.spacingButton(0), nullptr);
    EXPECT_EQ(form.restoreDefaultsAction(), nullptr);

    form.SelectAllClick();
    form.PrintClick();
    const std::vector<std::vector<std::string>> pages = previewedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(has(pages[0], "Running Order for Ring # 1  03/07/2026"));
    EXPECT_TRUE(has(pages[0], "Div 1")) << "Rally 3";
    // Dogs 101 and 102 are in Rally 3-A with division 1, while 101's Rally 1-A line shows no
    // division, hence exactly 2.
    EXPECT_EQ(std::ranges::count(pages[0], std::string("Div 1")), 2) << "only Rally 3's dogs";
    EXPECT_TRUE(has(pages[0], "Arm #"));

    // Ring 2 has no rally class.
    form.TrialTabChange(1);
    // An empty ring lists a single placeholder item; selecting all and printing then shows no
    // preview and no message.
    EXPECT_EQ(items(form.classList()), QStringList{QStringLiteral("No Classes for this ring")});
    shown.clear();
    form.SelectAllClick();
    form.PrintClick();
    EXPECT_TRUE(shown.previewedDocuments().empty());
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace vardel
