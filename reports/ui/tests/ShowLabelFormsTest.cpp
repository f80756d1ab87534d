/*
 * Tests the armband, check-in envelope and ribbon label windows, which share TLabelForm's stages.
 * The options come first with Begin, then a start-label chooser with Print, then a preview.
 * open<Form> builds a form over the show, puts it beneath the dialogs, and shows and activates it.
 * addEntry appends an exhibitor row with one entry flag, its reg equal to its armband. onlyPage
 * returns a page only when exactly one document with the expected page count was previewed.
 */
#include "TShowLabelForms.h"

#include "AccessibleNames.h"
#include "ReportWindowFixture.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace vardel {
namespace {

class ShowLabelFormsTest : public testing::ReportWindowFixture {
protected:
    void TearDown() override
    {
        window.reset();
        ReportWindowFixture::TearDown();
    }
    template <class Form>
    Form& open()
    {
        window = std::make_unique<Form>(*dmod);
        shown.below = window.get();
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        // The window is held as the base type; the cast returns the Form just created.
        return static_cast<Form&>(*window);
    }
    void checkWindow(TLabelForm& form, const char* caption)
    {
        EXPECT_EQ(form.windowTitle(), QString::fromLatin1(caption));
        EXPECT_TRUE(testing::centredWhollyOnScreen(form));
        EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    }
    // After a change of stage the window may have grown: still wholly on the screen.
    static void checkStillOnScreen(TLabelForm& form)
    {
        QApplication::processEvents();
        // frameGeometry includes the title bar, so the whole window must lie inside the available
        // area.
        EXPECT_TRUE(form.screen()->availableGeometry().contains(form.frameGeometry()));
        EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    }
    static bool shownButton(TLabelForm& form, const char* name)
    {
        // button may find no such control, so it is checked before isVisible is called.
        return form.button(name) && form.button(name)->isVisible();
    }
    void addEntry(const char* first, const char* last, const char* dog, const char* arm,
                  const char* flag)
    {
        appendRow(dmod->TzDbf1, {{"first", first},
                                 {"last", last},
                                 {"dog", dog},
                                 {"arm", arm},
                                 {"reg", arm},
                                 {flag, "T"}});
    }
    const ReportPage& onlyPage(std::size_t pages = 1) const
    {
        // Returned on any mismatch in preview or page count. It has no items, so findText on it
        // finds nothing and the test fails instead of indexing past the end.
        static const ReportPage none;
        if (shown.previewedDocuments().size() != 1 ||
            shown.previewedDocuments()[0].pages.size() != pages)
            return none;
        return shown.previewedDocuments()[0].pages[0];
    }

    std::unique_ptr<TLabelForm> window;
};

TEST_F(ShowLabelFormsTest, ArmbandsOptionsThenBeginThenPrintOnTheChosenSheet)
{
    addEntry("Pat", "Smith", "Rex", "103", "d1t1a1a");
    addEntry("Ann", "Adams", "Bell", "101", "d2t1r1a");
    // Only two of these three rows are counted as records once Begin is pressed.
    addEntry("Bo", "Cole", "Tug", "104", "d1wtpull");

    TArmbandLabelsForm& form = open<TArmbandLabelsForm>();
    checkWindow(form, "Armband Labels");
    EXPECT_TRUE(form.options()->isVisible());
    EXPECT_TRUE(shownButton(form, "BeginButton"));
    EXPECT_TRUE(shownButton(form, "CancelButton"));
    EXPECT_FALSE(shownButton(form, "PrintButton"));
    EXPECT_FALSE(form.chooser()->isVisible());
    EXPECT_EQ(form.sizes()->checkedId(), 0);
    // The day choice opens on id 2, the "Both Days" button.
    EXPECT_EQ(form.days()->checkedId(), 2) << "Both Days";

    form.sizes()->button(1)->click();  // 10 per page
    form.BeginClick();
    checkStillOnScreen(form);
    EXPECT_FALSE(form.options()->isVisible());
    EXPECT_FALSE(shownButton(form, "BeginButton"));
    EXPECT_TRUE(shownButton(form, "PrintButton"));
    // On the chooser stage the close button reads "Cancel " with a trailing space.
    EXPECT_EQ(form.button("CloseButton")->text(), QStringLiteral("Cancel "));
    EXPECT_EQ(form.infoTexts(), (QStringList{QStringLiteral("Your Database contains 2  Records"),
                                             QStringLiteral("You will need 1 sheet of labels")}));
    // The chooser offers one start button per label on the chosen sheet: there is a button 10 and
    // no button 11.
    ASSERT_NE(form.chooser()->startButton(10), nullptr);
    EXPECT_EQ(form.chooser()->startButton(11), nullptr);

    // Label 3 of the 10-label sheet: row 2, column 1.
    static_cast<QPushButton*>(form.chooser()->startButton(3))->click();
    shown.answerYes(true);
    form.PrintClick();
    const ReportPage& page = onlyPage();
    // Labels follow armband order, 101 before 103. Each gives dog, armband and owner.
    EXPECT_EQ(pageTexts(page),
              (std::vector<std::string>{"Bell", "101", "Ann Adams", "Rex", "103", "Pat Smith"}));
    const ReportText* first = findText(page, "101");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->box.left, 4.0 + 6.3, 0.01);
    EXPECT_NEAR(first->box.top, 12.7 + 50.8 + 12.7, 0.01);
    EXPECT_EQ(shown.lastText(), "All Done!");
    // The armband window closes itself after a finished print.
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ShowLabelFormsTest, ArmbandChoicesReachTheLabels)
{
    addEntry("Pat", "Smith", "Rex", "103", "d1t1a1a");
    addEntry("Ann", "Adams", "Bell", "101", "d2t1r1a");
    TArmbandLabelsForm& form = open<TArmbandLabelsForm>();
    form.sizes()->button(2)->click();  // cards
    form.days()->button(1)->click();   // "Day 2 "
    // The other owner choice leaves the owner line of each label empty, hence the "" text.
    form.owners()->button(1)->click();
    form.BeginClick();
    checkStillOnScreen(form);
    EXPECT_EQ(form.infoTexts().front(), QStringLiteral("Your Database contains 1  Records"));
    // Cards offer four start places and print landscape, and choosing day 2 leaves one record.
    EXPECT_NE(form.chooser()->startButton(4), nullptr);
    EXPECT_EQ(form.chooser()->startButton(5), nullptr);
    shown.answerYes(true);
    form.PrintClick();
    ASSERT_EQ(shown.previewedDocuments().size(), 1u);
    EXPECT_EQ(shown.previewedDocuments()[0].orientation, PageOrientation::landscape);
    EXPECT_EQ(pageTexts(onlyPage()), (std::vector<std::string>{"Bell", "101", ""}));
}

TEST_F(ShowLabelFormsTest, CheckInEnvelopeBoxesAreCoupled)
{
    TCheckInEnvelopesForm& form = open<TCheckInEnvelopesForm>();
    checkWindow(form, "Check-In Envelope Labels");
    // Captures the four check boxes at once, so each step can compare the whole coupled state.
    struct State {
        bool withArmbands, ownerOnly, thirty, eighty;
        bool operator==(const State&) const = default;
    };
    auto state = [&] {
        return State{form.withArmbands()->isChecked(), form.ownerOnly()->isChecked(),
                     form.thirty()->isChecked(), form.eighty()->isChecked()};
    };
    EXPECT_EQ(state(), (State{true, false, true, false}));
    struct Step {
        QCheckBox* box;
        State after;
    };
    // The steps run in order, and each expected state follows from the one before it.
    for (const Step& step : {
             Step{form.eighty(), {false, true, false, true}},        // 80 takes the name only
             Step{form.withArmbands(), {true, false, true, false}},  // dogs take the 30
             Step{form.ownerOnly(), {false, true, true, false}},
             Step{form.thirty(), {false, true, false, true}},  // unticked: 80, name only
         }) {
        step.box->click();
        EXPECT_EQ(state(), step.after) << step.box->text().toStdString();
    }
}

TEST_F(ShowLabelFormsTest, CheckInEnvelopesPrintAndStayOpen)
{
    // Six dogs of one owner and one of another come out as three rows.
    for (int i = 1; i <= 6; ++i) {
        const std::string arm = std::to_string(200 + i);
        addEntry("Pat", "Smith", ("Dog " + std::to_string(i)).c_str(), arm.c_str(), "d1t1a1a");
    }
    addEntry("Ann", "Adams", "Bell", "101", "d1t1a1a");
    TCheckInEnvelopesForm& form = open<TCheckInEnvelopesForm>();
    EXPECT_EQ(form.rowCount(), 3);
    // Begin has the focus when the window opens.
    EXPECT_TRUE(form.button("BeginButton")->hasFocus());
    form.BeginClick();
    checkStillOnScreen(form);
    EXPECT_EQ(form.infoTexts(), (QStringList{QStringLiteral("Your Database contains 3  Records"),
                                             QStringLiteral("You will need 1 sheet of labels")}));
    ASSERT_NE(form.chooser()->startButton(30), nullptr);
    shown.answerYes(true);
    form.PrintClick();
    const ReportPage& page = onlyPage();
    // Envelope lines put the armband and the dog's name together on one text.
    ASSERT_NE(findText(page, "206    Dog 6"), nullptr);
    ASSERT_NE(findText(page, "101    Bell"), nullptr);
    EXPECT_EQ(shown.lastText(), "All Done!");
    // Unlike the armband window, this one stays open after printing, with Close shown and Abort
    // hidden.
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(shownButton(form, "CloseButton"));
    EXPECT_FALSE(shownButton(form, "AbortButton"));
}

TEST_F(ShowLabelFormsTest, CheckInEnvelopesOwnerOnlyOnTheSmallLabelsFromRowAndColumn)
{
    addEntry("Pat", "Smith", "Rex", "201", "d1t1a1a");
    addEntry("Ann", "Adams", "Bell", "101", "d1t1a1a");
    TCheckInEnvelopesForm& form = open<TCheckInEnvelopesForm>();
    // Ticking 80 switches to name-only labels, and the chooser then asks for a row and column
    // instead of a start button.
    form.eighty()->click();
    form.BeginClick();
    checkStillOnScreen(form);
    ASSERT_NE(form.chooser()->rowBox(), nullptr);
    EXPECT_TRUE(form.chooser()->rowBox()->isVisible());
    EXPECT_TRUE(form.infoTexts().contains(QStringLiteral("Avery Labels #  5267")));
    // Starting at row 20, column 4, only the first label fits on page one, so the second owner
    // goes to a second page. Names print as last, first, sorted by last name.
    form.chooser()->rowBox()->setText(QStringLiteral("20"));
    form.chooser()->columnBox()->setText(QStringLiteral("4"));
    shown.answerYes(true);
    form.PrintClick();
    const ReportPage& page = onlyPage(2);
    EXPECT_EQ(pageTexts(page), (std::vector<std::string>{"Adams, Ann"}));
    EXPECT_EQ(pageTexts(shown.previewedDocuments()[0].pages[1]),
              (std::vector<std::string>{"Smith, Pat"}));
}

TEST_F(ShowLabelFormsTest, AbortPrintingStopsTheJobAndSaysSo)
{
    addEntry("Pat", "Smith", "Rex", "201", "d1t1a1a");
    addEntry("Ann", "Adams", "Bell", "101", "d1t1a1a");
    TCheckInEnvelopesForm& form = open<TCheckInEnvelopesForm>();
    form.BeginClick();
    shown.answerYes(true);
    // The secretary presses "Abort Printing" while the labels are being made.
    bool abortShown = false;
    // A zero timer only runs when events are processed, which happens inside PrintClick. It
    // therefore sees the buttons as they are mid-job and presses Abort then.
    QTimer::singleShot(0, &form, [&] {
        abortShown = shownButton(form, "AbortButton") && !shownButton(form, "PrintButton");
        form.button("AbortButton")->click();
    });
    form.PrintClick();
    EXPECT_TRUE(abortShown);
    EXPECT_TRUE(shown.previewedDocuments().empty()) << "a stopped job prints nothing";
    EXPECT_EQ(shown.lastText(), "Printing aborted");
    // After the abort, Print is back and Abort is hidden.
    EXPECT_TRUE(shownButton(form, "PrintButton"));
    EXPECT_FALSE(shownButton(form, "AbortButton"));

    // The next job is not stopped by the last one's request.
    shown.answerYes(true);
    form.PrintClick();
    EXPECT_EQ(shown.previewedDocuments().size(), 1u);
    EXPECT_EQ(shown.lastText(), "All Done!");
}

TEST_F(ShowLabelFormsTest, RibbonLabelsForTheLoadedClassOfEachSection)
{
    dmod->openResults(38);
    // Adds one day 1 trial 1 result with a fixed qualifying score and run time; an empty place
    // means unplaced.
    auto result = [&](const char* dbKey, const char* arm, const char* place) {
        appendRow(dmod->Results, {{"day", "1"},
                                  {"trial", "1"},
                                  {"db_key", dbKey},
                                  {"reg", arm},
                                  {"armband", arm},
                                  {"nq", "Q"},
                                  {"place", place},
                                  {"score", "195"},
                                  {"runtime", "41.20"}});
    };
    result("A1A1", "101", "1");
    result("A1A1", "102", "");
    result("NA", "201", "2");
    result("R1A", "301", "1");

    // Only the first window is checked for centring. Later ones reopen where the first was left,
    // which need not be the centre.
    bool first = true;
    struct Case {
        RibbonClass ribbonClass;
        int labels;
        std::vector<std::string> present, absent;
    };
    for (const Case& c : {
             Case{{Section::Agility, "1", "1", "A1A1"}, 3, {"TR#", "SCT: ", "Time:"}, {"Placing"}},
             Case{{Section::Rally, "1", "1", "R1A "}, 2, {"TR#", "Time:"}, {"SCT: "}},
             Case{{Section::Obedience, "1", "1", "NA  "}, 2, {"Placing", "Armband #: "}, {"TR#"}},
         }) {
        shown.clear();
        // Each pass replaces the window, destroying the previous one before the next opens.
        window = std::make_unique<TRibbonLabelsForm>(*dmod, c.ribbonClass);
        shown.below = window.get();
        window->show();
        QApplication::processEvents();
        auto& form = static_cast<TRibbonLabelsForm&>(*window);
        // The next windows open where the first was left.
        if (first)
            checkWindow(form, "Placement and Qualifying Ribbon Labels");
        first = false;
        checkStillOnScreen(form);
        EXPECT_EQ(form.button("BeginButton")->text(), QStringLiteral("&Begin"));
        // Every case picks the second per-placement choice before Begin. The label count in each
        // case is checked against that choice.
        form.perPlacement()->button(1)->click();
        form.BeginClick();
        checkStillOnScreen(form);
        EXPECT_EQ(form.infoTexts().front().toStdString(),
                  "You have " + std::to_string(c.labels) + " Labels to print");
        shown.answerYes(true);
        form.PrintClick();
        const ReportPage& page = onlyPage();
        for (const std::string& text : c.present)
            EXPECT_NE(findText(page, text), nullptr) << text;
        for (const std::string& text : c.absent)
            EXPECT_EQ(findText(page, text), nullptr) << text;
        // The ribbon window closes itself after printing.
        EXPECT_FALSE(form.isVisible());
    }
}

}  // namespace
}  // namespace vardel
