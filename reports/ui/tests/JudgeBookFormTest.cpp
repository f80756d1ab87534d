/*
 * Tests the judge's book windows: TJudgeBookForm, where a day, trial and classes are chosen for
 * preview; TBlankBookForm, which prints an empty book; and printLoadedClass, which prints lines
 * put straight into the book tables. Before each test the fixture seeds show 38 through dmod with
 * settings, classes, entries, one result, one show-judge row and one judge. open() then builds,
 * shows and activates a form with the recorder's below set to it, so the recorder can capture
 * messages and previews. Tests read the previewed ReportDocument with prints() and after() and
 * check which tables stay open.
 */
#include "LoadedClassBook.h"
#include "TBlankBookForm.h"
#include "TJudgeBookForm.h"

#include "AccessibleNames.h"
#include "ProgramSettings.h"
#include "ReportWindowFixture.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace vardel {
namespace {

// Show 38 with the club named, agility classes I-A and I-B of division 1 in the running order of
// day 1 trial 1, three dogs in I-A (the first with a result) and two in I-B, and a judge for I-A
// only.
class JudgeBookFormTest : public testing::ReportWindowFixture {
protected:
    void SetUp() override
    {
        // The base fixture's setup runs first; every later step writes through its dmod and root.
        ReportWindowFixture::SetUp();
        ProgramSettings settings(root);
        settings.setClubName("Prairie Dog Club");
        settings.setClubId("C-77");
        addClass("11", "Agility", "Agility I-A", "Div 1", "A1A1");
        addClass("11", "Agility", "Agility I-B", "Div 1", "A1B1");
        // Three entries numbered from 100 go into I-A and two numbered from 200 into I-B; the page
        // checks later look for Dog 102, Dog 200 and Dog 201, and the result row below uses reg
        // R100.
        addEntries(3, 100, {{"d1t1a1a", "T"}, {"ht_div", "1"}});
        addEntries(2, 200, {{"d1t1a1b", "T"}, {"ht_div", "1"}});
        // Sets the entry table to its ARMBAND tag before any form reads it.
        dmod->TzDbf1.SetOrderToTag("ARMBAND");
        dmod->openResults(38);
        // Day, trial, db_key and reg tie this score to the first I-A dog; the print tests expect
        // score and tie joined as 195.5T1, and only when results are chosen.
        appendRow(dmod->Results, {{"day", "1"},
                                  {"trial", "1"},
                                  {"db_key", "A1A1"},
                                  {"reg", "R100"},
                                  {"score", "195.5"},
                                  {"tie", "T1"}});
        dmod->openShowJudges(38);
        // Only A1A1 gets a judge, so I-B prints without one and the form shows a judge note before
        // the preview.
        appendRow(
            dmod->ShwJudges,
            {{"day_num", "1"}, {"trial_num", "1"}, {"judge", "Ann Baker"}, {"db_key", "A1A1"}});
        dmod->openJudges();
        // The judge's first and last name come from this row; the pages are checked for the full
        // name.
        appendRow(dmod->Judges, {{"first", "Ann"}, {"last", "Baker"}, {"judge_id", "J100"}});
    }
    void TearDown() override
    {
        // The form is dropped before the base teardown, because it holds a reference to dmod.
        book.reset();
        ReportWindowFixture::TearDown();
    }
    void open(BookKind kind)
    {
        // The recorder's below is set before showing; processEvents lets the show and activation
        // take effect, so the visibility and centring checks see the settled window.
        book = std::make_unique<TJudgeBookForm>(*dmod, kind);
        shown.below = book.get();
        book->show();
        book->activateWindow();
        QApplication::processEvents();
    }
    static QRadioButton* noOf(QRadioButton* yes)
    {
        // Returns the first other radio button under yes's parent, which is the No of a two-button
        // Yes/No group; it gives nullptr when yes is its parent's only radio. findChildren also
        // searches nested widgets.
        for (QRadioButton* radio : yes->parentWidget()->findChildren<QRadioButton*>())
            if (radio != yes)
                return radio;
        return nullptr;
    }
    // The text printed after `label` on the page (the value on its rule), or empty.
    static std::string after(const ReportPage& page, const std::string& label)
    {
        const std::vector<std::string> texts = pageTexts(page);
        auto at = std::find(texts.begin(), texts.end(), label);
        // Only the first match counts. A label that is the page's last text also gives an empty
        // string, because the at + 1 check stops at[1] from reading past the end.
        return at == texts.end() || at + 1 == texts.end() ? std::string() : at[1];
    }
    static bool prints(const ReportPage& page, const std::string& text)
    {
        // True when findText finds the exact text anywhere on the page.
        return findText(page, text) != nullptr;
    }

    std::unique_ptr<TJudgeBookForm> book;
};

TEST_F(JudgeBookFormTest, TheFourBookWindows)
{
    // Two days are offered, and each kind's second day tab is expected to say that it has no
    // classes of that kind.
    offer(2, {"d1t1ag", "d1t1ob", "d1t1ro", "d1t1fo"});
    struct Case {
        BookKind kind;
        const char* caption;
        const char* windowClass;
        const char* secondDay;
    };
    // A doubled && is how Qt shows one literal ampersand in a title or button text.
    for (const Case& c : {Case{BookKind::Agility, "Preview && Print Agility Judge's Book",
                               "TrbAgilBkForm1", "Day 2 - No Agility Classes"},
                          Case{BookKind::Obedience, "Preview && Print Obedience Judge's Book",
                               "TrbObedBkForm2", "Day 2 - No Obed Classes"},
                          Case{BookKind::Rally, "Preview && Print Rally Judge's Book",
                               "TrbRallyBkForm2", "Day 2 - No Rally Classes"},
                          Case{BookKind::FamObed, "Preview && Print Family Obedience Judge's Book",
                               "TrbFamObBkForm1", "Day 2 - No Family Obedience Classes"}}) {
        SCOPED_TRACE(c.caption);
        open(c.kind);
        EXPECT_EQ(book->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(book->objectName().toStdString(), c.windowClass);
        EXPECT_EQ(book->dayTabs()->tabText(1).toStdString(), c.secondDay);
        EXPECT_TRUE(testing::centredWhollyOnScreen(*book));
        // An empty join means unnamedControls found no control without a name.
        EXPECT_EQ(unnamedControls(*book).join(", ").toStdString(), "");
        // By default class counts are Yes and results are No.
        EXPECT_TRUE(book->countsYes()->isChecked());
        EXPECT_TRUE(noOf(book->resultsYes())->isChecked());
        // The group titles include their trailing spaces.
        EXPECT_EQ(book->countsYes()->parentWidget()->property("title").toString(),
                  QStringLiteral("Include Class Counts?  "));
        EXPECT_EQ(book->resultsYes()->parentWidget()->property("title").toString(),
                  QStringLiteral("Include Results?  "));
        // The busy notice exists with its text but stays hidden while the window is idle.
        EXPECT_FALSE(book->busyNotice()->isVisible());
        EXPECT_EQ(book->busyNotice()->text(),
                  QStringLiteral("Obtaining Data - Please Be Patient!"));
        QStringList labels;
        for (QLabel* label : book->findChildren<QLabel*>())
            labels << label->text();
        EXPECT_TRUE(labels.contains(
            QStringLiteral("Select the Day & Trial # and then the Classes to print")));
        EXPECT_EQ(book->button("PrintButton")->text(), QStringLiteral("Preview && Print"));
        // Closes the window and then destroys the form, so the next case opens a fresh one.
        book->button("CloseButton")->click();
        book.reset();
    }
}

TEST_F(JudgeBookFormTest, PrintPreviewsTheCheckedClassesWithTheChosenOptions)
{
    struct Case {
        const char* name;
        bool counts;
        bool results;
    };
    // The two cases invert both options: counts on with results off, then counts off with results
    // on.
    for (const Case& c : {Case{"defaults", true, false}, Case{"results, no counts", false, true}}) {
        SCOPED_TRACE(c.name);
        // Clears the recorder so each case counts only its own messages and previews.
        shown.clear();
        open(BookKind::Agility);
        (c.counts ? book->countsYes() : noOf(book->countsYes()))->setChecked(true);
        (c.results ? book->resultsYes() : noOf(book->resultsYes()))->setChecked(true);
        // Checks both I-A and I-B.
        book->SelectAllClick();
        book->button("PrintButton")->click();

        // I-B has no judge: its note shows before the preview.
        ASSERT_EQ(shown.calls().size(), 2u);
        // The first recorded call is the no-judge note; the second is the preview.
        EXPECT_NE(shown.calls()[0].text.find("Judge"), std::string::npos) << shown.calls()[0].text;
        ASSERT_EQ(shown.previewedDocuments().size(), 1u);
        const ReportDocument& document = shown.previewedDocuments()[0];
        // One page per class: I-A with dogs 100 to 102 first, then I-B.
        ASSERT_EQ(document.pages.size(), 2u);
        const ReportPage& first = document.pages[0];
        EXPECT_TRUE(prints(first, "Kelvaran Agility Judge's Book"));
        EXPECT_TRUE(prints(first, "Prairie Dog Club"));
        EXPECT_TRUE(prints(first, "Ann Baker"));
        EXPECT_TRUE(prints(first, "Dog 102"));
        EXPECT_FALSE(prints(first, "Dog 200"));
        EXPECT_TRUE(prints(document.pages[1], "Dog 201"));
        EXPECT_EQ(prints(first, "195.5T1"), c.results);
        // I-A has three entries and I-B has two; the count follows NUMBER OF DOGS ENTERED only
        // when counts are chosen.
        EXPECT_EQ(after(first, "NUMBER OF DOGS ENTERED") == "3", c.counts);
        EXPECT_EQ(after(document.pages[1], "NUMBER OF DOGS ENTERED") == "2", c.counts);
        // After printing, the window stays open and the run order table is back on its RUNKEY tag.
        EXPECT_TRUE(book->isVisible());
        EXPECT_EQ(dmod->RunOrder.CurrentTag(), "RUNKEY");
        book->button("CloseButton")->click();
        book.reset();
    }
}

TEST_F(JudgeBookFormTest, AClassWithoutDogsPreviewsTheNoDataNoticeAndTheWindowStays)
{
    // A third class with no entries; it becomes list item 2.
    addClass("11", "Agility", "Agility II-A", "Div 1", "A2A1");
    open(BookKind::Agility);
    ASSERT_EQ(book->classList()->count(), 3);
    book->classList()->item(2)->setCheckState(Qt::Checked);
    book->PrintClick();
    ASSERT_EQ(shown.previewedDocuments().size(), 1u);
    // A class without dogs still gets a preview, but with no pages and a notice instead.
    EXPECT_TRUE(shown.previewedDocuments()[0].pages.empty());
    EXPECT_EQ(shown.previewedDocuments()[0].notice, "There is no data to print.");
    EXPECT_TRUE(book->isVisible());
    // The selection survives the print.
    EXPECT_EQ(book->selectedCount(), 1);
}

TEST_F(JudgeBookFormTest, AShowFolderThatCannotBeMadeStopsThePrintWithItsError)
{
    open(BookKind::Agility);
    book->resultsYes()->setChecked(true);
    book->classList()->item(0)->setCheckState(Qt::Checked);
    // Results is closed before its folder is removed, so no open table sits in it.
    dmod->Results.Close();
    const std::filesystem::path folder = dmod->folders().showDataFolder(38);
    std::filesystem::remove_all(folder);
    // A plain file now stands where the show data folder must go, so the folder cannot be created.
    std::ofstream(folder.string()) << "not a folder";
    book->PrintClick();
    // The print stops at the one error message: there is no preview and the window stays open.
    ASSERT_EQ(shown.calls().size(), 1u);
    EXPECT_EQ(shown.calls()[0].kind, 'H');
    EXPECT_NE(shown.calls()[0].text.find("Cannot create Special Data Folder"), std::string::npos)
        << shown.calls()[0].text;
    EXPECT_TRUE(shown.previewedDocuments().empty());
    EXPECT_TRUE(book->isVisible());
}

TEST_F(JudgeBookFormTest, ClosingClosesTheResultsCourseTimesAndWorkTables)
{
    open(BookKind::Agility);
    book->resultsYes()->setChecked(true);
    book->classList()->item(0)->setCheckState(Qt::Checked);
    book->PrintClick();
    // Printing with results opens the results, course times and two work tables.
    for (TTzDbf* table : {&dmod->Results, &dmod->SCT, &dmod->Vagresults, &dmod->VagCts})
        EXPECT_TRUE(table->Active());
    // Closing closes all four tables and empties the class list.
    book->button("CloseButton")->click();
    for (TTzDbf* table : {&dmod->Results, &dmod->SCT, &dmod->Vagresults, &dmod->VagCts})
        EXPECT_FALSE(table->Active());
    EXPECT_EQ(book->classList()->count(), 0);
}

TEST_F(JudgeBookFormTest, BlankBookPrintsOnePageWithOrWithoutTheClubAndCloses)
{
    // Each pass builds a new blank form, once keeping the club details and once leaving them off.
    for (bool club : {true, false}) {
        SCOPED_TRACE(club ? "club" : "no club");
        shown.clear();
        TBlankBookForm blank(*dmod, BookKind::Obedience);
        shown.below = &blank;
        // No is chosen before show; the check below expects Yes, because opening the window resets
        // it.
        blank.clubInfoNo()->setChecked(true);
        blank.show();
        QApplication::processEvents();
        EXPECT_EQ(blank.windowTitle(), QStringLiteral("Print a Blank Obedience Judge's Book"));
        EXPECT_TRUE(blank.clubInfoYes()->isChecked()) << "Yes each time the window opens";
        EXPECT_TRUE(testing::centredWhollyOnScreen(blank));
        EXPECT_EQ(unnamedControls(blank).join(", ").toStdString(), "");
        // No is set again after show for the no-club case, since show reset it.
        if (!club)
            blank.clubInfoNo()->setChecked(true);
        blank.button("PrintButton")->click();
        ASSERT_EQ(shown.previewedDocuments().size(), 1u);
        const ReportDocument& document = shown.previewedDocuments()[0];
        ASSERT_EQ(document.pages.size(), 1u);
        EXPECT_TRUE(prints(document.pages[0], "Kelvaran Obedience Judge's Book"));
        EXPECT_EQ(prints(document.pages[0], "Prairie Dog Club"), club);
        EXPECT_EQ(prints(document.pages[0], "C-77"), club);
        // Printing accepts and hides the dialog and leaves vObResults closed.
        EXPECT_FALSE(blank.isVisible());
        EXPECT_EQ(blank.result(), QDialog::Accepted);
        EXPECT_FALSE(dmod->vObResults.Active());
    }
    // A family obedience blank form is cancelled; it is rejected and adds no preview to the one
    // left from the last pass.
    TBlankBookForm family(*dmod, BookKind::FamObed);
    EXPECT_EQ(family.windowTitle(), QStringLiteral("Print a Blank Family Obedience Judge's Book"));
    family.button("CancelButton")->click();
    EXPECT_EQ(family.result(), QDialog::Rejected);
    EXPECT_TRUE(shown.previewedDocuments().size() == 1u);
}

TEST_F(JudgeBookFormTest, TheLoadedClassPrintsItsResultLinesWithTheClub)
{
    for (bool counts : {true, false}) {
        SCOPED_TRACE(counts ? "counts" : "no counts");
        shown.clear();
        // Opens the agility book tables: lines for dog rows and counts for class totals.
        BookTables tables = openBookTables(*dmod, BookKind::Agility);
        // One numeric score with tie T1 and one DQ, which prints as Disqualified; only the score
        // starting with 1 gets a tie.
        for (const char* score : {"195.5", "DQ"})
            appendRow(tables.lines, {{"day", "1"},
                                     {"trial", "1"},
                                     {"db_key", "A1A1"},
                                     {"reg", std::string("R-") + score},
                                     {"armband", "300"},
                                     {"dog", std::string("Scored ") + score},
                                     {"score", score},
                                     {"tie", score[0] == '1' ? "T1" : ""}});
        // Prints the class loaded in the tables, with or without counts.
        printLoadedClass(*dmod, BookKind::Agility, counts);
        ASSERT_EQ(shown.previewedDocuments().size(), 1u);
        const ReportDocument& document = shown.previewedDocuments()[0];
        ASSERT_EQ(document.pages.size(), 1u);
        const ReportPage& page = document.pages[0];
        EXPECT_TRUE(prints(page, "195.5T1"));
        EXPECT_TRUE(prints(page, "Disqualified"));
        EXPECT_TRUE(prints(page, "Prairie Dog Club"));
        EXPECT_TRUE(prints(page, "Ann Baker"));
        EXPECT_EQ(after(page, "NUMBER OF DOGS ENTERED") == "2", counts);
        // The print leaves more rows in the lines table than the two appended here, and one row in
        // the counts table.
        EXPECT_EQ(tables.lines.RecordCount(), 19u);
        EXPECT_EQ(tables.counts.RecordCount(), 1u);
    }
}

}  // namespace
}  // namespace vardel
