/*
 * Tests the judges window and the judge list window on a Judges table that the fixture opens and
 * fills with three judges, appended as Young, Baker and Adams, so record order is the reverse of
 * last-name order. The judges window opens in last-name order, selects orders by index, finds by
 * upper-cased text or by record number, marks records deleted and asks to save or cancel when it
 * is closed while adding. The list window writes one line per judge in the table's current order,
 * skipping deleted ones, and can save its lines as a text file or print them in pages under a
 * heading.
 */
#include "DbLineEdit.h"
#include "TJlistForm.h"
#include "Tdmod.h"
#include "Tjudgeform.h"

#include "DataModuleFixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QValidator>

#include <fstream>
#include <sstream>

namespace vardel {
namespace {

class JudgeFormTest : public testing::DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        // The table is opened before any judge is appended.
        dmod->openJudges();
        addJudge("Carl", "Young", "TX", "Austin");
        addJudge("Ann", "Baker", "OH", "Akron");
        addJudge("Dora", "Adams", "AZ", "Mesa");
    }

    // Every judge shares address, zip, phone and email, so list lines differ only in names, city
    // and state.
    uint32_t addJudge(const std::string& first, const std::string& last, const std::string& state,
                      const std::string& city)
    {
        return appendRow(dmod->Judges, {{"first", first},
                                        {"last", last},
                                        {"state", state},
                                        {"city", city},
                                        {"address", "1 Main St"},
                                        {"zip", "12345"},
                                        {"phone", "555-123-4567"},
                                        {"email", "judge@example.org"}});
    }

    std::string currentLast() { return dmod->Judges.GetFieldString("last"); }
};

TEST_F(JudgeFormTest, OpensInLastNameOrderOnTheFirstJudge)
{
    {
        // Even with the table closed, the window opens it and lands on Adams.
        dmod->Judges.Close();  // the window opens the table itself
        Tjudgeform reopened(*dmod);
        EXPECT_EQ(currentLast(), "Adams");
    }
    // Record 1 is Young; opening the window moves to the first judge in last-name order, Adams,
    // who is record 3.
    dmod->Judges.Go(1);
    Tjudgeform form(*dmod);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Judges Data Base"));
    EXPECT_EQ(currentLast(), "Adams");
    EXPECT_EQ(form.statusText(2), QStringLiteral("Current Index is Last Name"));
    // In this window the number and the count are padded to five places.
    EXPECT_EQ(form.statusText(1), QStringLiteral("Rec #     3 /     3"));
    EXPECT_TRUE(form.orderAction(0)->isChecked());
    EXPECT_FALSE(form.button(MasterButtonId::Save)->isEnabled());
    EXPECT_FALSE(form.button(MasterButtonId::Cancel)->isEnabled());
    EXPECT_FALSE(form.adding());
    EXPECT_TRUE(form.listAction()->isEnabled());
    QStringList opened;
    // The runner receives each child dialog instead of running it modally, so the test can record
    // its title.
    form.setModalRunner([&](QDialog& child) { opened << child.windowTitle(); });
    form.addressLabelsAction()->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("Judge Labels")});
    // Order 1 is State.
    form.selectOrder(1);
    EXPECT_EQ(form.statusText(2), QStringLiteral("Current Index is State"));
}

TEST_F(JudgeFormTest, EditorsKeepTheirLimitsCaseAndMasks)
{
    Tjudgeform form(*dmod);
    struct Case {
        const char* field;
        int longest;
    };
    // Each validator accepts text of exactly the field's limit and rejects one character more,
    // such as 25 and 26 letters for first.
    for (const Case& c : {Case{"first", 25}, Case{"address", 30}, Case{"city", 20}}) {
        DbLineEdit* edit = form.editor(c.field);
        ASSERT_NE(edit, nullptr) << c.field;
        ASSERT_NE(edit->validator(), nullptr) << c.field;
        int at = 0;
        QString fits(c.longest, QLatin1Char('x'));
        QString tooLong(c.longest + 1, QLatin1Char('x'));
        EXPECT_EQ(edit->validator()->validate(fits, at), QValidator::Acceptable) << c.field;
        EXPECT_EQ(edit->validator()->validate(tooLong, at), QValidator::Invalid) << c.field;
    }
    // State and zip are upper-cased as typed; city keeps its case.
    EXPECT_TRUE(form.editor("state")->upperCase());
    EXPECT_TRUE(form.editor("zip")->upperCase());
    EXPECT_FALSE(form.editor("city")->upperCase());
    // Every phone-style field carries an input mask.
    for (const char* phone : {"phone", "workphone", "fax", "cellphone"})
        EXPECT_FALSE(form.editor(phone)->inputMask().isEmpty()) << phone;
}

TEST_F(JudgeFormTest, FindSeeksUpperCasedTextAndReturnsWhenNotFound)
{
    Tjudgeform form(*dmod);
    // The padding is trimmed and the text upper-cased, so "  bak " seeks BAK and lands on Baker.
    scripted.answerText("  bak ");
    form.FindButtonClick();
    EXPECT_EQ(currentLast(), "Baker");
    EXPECT_EQ(scripted.calls().back().text, "Enter Last Name to find: ");
    EXPECT_EQ(scripted.calls().back().caption, "Find Record");

    // A failed find keeps Baker current and reports the upper-cased text as information.
    scripted.answerText("zz");
    form.FindButtonClick();
    EXPECT_EQ(currentLast(), "Baker");
    EXPECT_EQ(scripted.lastText(), "Could not find Last Name ZZ");
    EXPECT_EQ(scripted.calls().back().kind, 'I');

    form.selectOrder(1);
    scripted.answerText("nv");
    form.FindButtonClick();
    // The prompt is second from last because the not-found message follows it.
    EXPECT_EQ(scripted.calls()[scripted.calls().size() - 2].text, "Enter State Code to find: ");
    EXPECT_EQ(scripted.lastText(), "Could not find State Code NV");
}

TEST_F(JudgeFormTest, RecordNumberSearchInInputOrder)
{
    Tjudgeform form(*dmod);
    // An empty tag puts the table in input order, where Find asks for a record number.
    dmod->Judges.SetOrderToTag("");
    scripted.answerText("3");
    form.FindButtonClick();
    EXPECT_EQ(dmod->Judges.RecNo(), 3u);
    EXPECT_EQ(scripted.calls().back().text, "Enter Record # to find: ");
    // 0, -1 and 4 lie outside records 1 to 3; each one is reported and the table stays on record
    // 3.
    for (const char* bad : {"0", "-1", "4"}) {
        scripted.answerText(bad);
        form.FindButtonClick();
        EXPECT_EQ(scripted.lastText(), std::string("Could not find Record # ") + bad);
        EXPECT_EQ(dmod->Judges.RecNo(), 3u) << bad;
    }
}

TEST_F(JudgeFormTest, ClosingWhileAddingAsksToSaveOrCancel)
{
    {
        Tjudgeform form(*dmod);
        form.AddButtonClick();
        EXPECT_TRUE(form.adding());
        EXPECT_TRUE(form.button(MasterButtonId::Save)->isEnabled());
        // One name is typed into the editor and the other put straight into the field, so the save
        // must keep both.
        form.editor("first")->setText(QStringLiteral("Eve"));
        dmod->Judges.PutFieldText("last", "King");
        // 'S' answers Save, so closing stores King as record 4.
        scripted.answerButton('S');
        form.CloseButtonClick();
        EXPECT_EQ(scripted.lastText(),
                  "You were in the process of adding a judge - Save or Cancel the data?");
        EXPECT_EQ(scripted.calls().back().buttons, "Save Cancel");
    }
    EXPECT_EQ(dmod->Judges.RecordCount(), 4u);
    dmod->Judges.Go(4);
    EXPECT_EQ(currentLast(), "King");

    {
        Tjudgeform form(*dmod);
        form.AddButtonClick();
        // 'C' answers Cancel, so the new record is dropped and the count stays 4.
        scripted.answerButton('C');
        form.CloseButtonClick();
    }
    EXPECT_EQ(dmod->Judges.RecordCount(), 4u);

    // The log is cleared so the final check sees only this window's calls.
    scripted.clear();
    Tjudgeform form(*dmod);
    form.AddButtonClick();
    dmod->Judges.PutFieldText("last", "Lane");
    form.SaveButtonClick();
    EXPECT_FALSE(form.adding());
    form.CloseButtonClick();
    // Once the add has been saved, closing asks nothing.
    EXPECT_TRUE(scripted.calls().empty());
    EXPECT_EQ(dmod->Judges.RecordCount(), 5u);
}

TEST_F(JudgeFormTest, DeleteButtonTogglesTheMarkAndDisplay)
{
    Tjudgeform form(*dmod);
    form.DeleteButtonClick();
    EXPECT_TRUE(dmod->Judges.Deleted());
    // The deleted label and the button caption follow the mark; this window's caption has no
    // ampersand.
    EXPECT_EQ(form.deletedLabel()->text(), QStringLiteral("DELETED"));
    EXPECT_EQ(form.button(MasterButtonId::Delete)->text(), QStringLiteral("UnDelete"));
    form.DeleteButtonClick();
    EXPECT_FALSE(dmod->Judges.Deleted());
    EXPECT_EQ(form.button(MasterButtonId::Delete)->text(), QStringLiteral("Delete"));
}

TEST_F(JudgeFormTest, MarkingAJudgeDeletedAsksAndRestoringDoesNot)
{
    Tjudgeform form(*dmod);
    // 'N' declines, so one question is logged and the judge stays unmarked.
    scripted.answerButton('N');
    form.DeleteButtonClick();
    ASSERT_EQ(scripted.calls().size(), 1u);
    EXPECT_EQ(scripted.calls().back().kind, '?');
    EXPECT_FALSE(dmod->Judges.Deleted());
    EXPECT_EQ(form.button(MasterButtonId::Delete)->text(), QStringLiteral("Delete"));

    scripted.answerButton('Y');
    form.DeleteButtonClick();
    EXPECT_TRUE(dmod->Judges.Deleted());
    form.DeleteButtonClick();
    EXPECT_FALSE(dmod->Judges.Deleted());
    EXPECT_EQ(scripted.calls().size(), 2u) << "restoring asks nothing";
}

TEST_F(JudgeFormTest, RemoveAllAsksFirst)
{
    Tjudgeform form(*dmod);
    scripted.answerButton('N');
    form.RemoveAllClick();
    EXPECT_EQ(scripted.lastText(), "Are you sure you want to permanently remove all Judges?");
    // The confirmation offers No before Yes.
    EXPECT_EQ(scripted.calls().back().buttons, "No Yes");
    EXPECT_EQ(dmod->Judges.RecordCount(), 3u);
    scripted.answerButton('Y');
    form.RemoveAllClick();
    EXPECT_EQ(dmod->Judges.RecordCount(), 0u);
}

class JudgeListFormTest : public JudgeFormTest {
protected:
    // Paths for the files the list writes, inside the fixture's root folder.
    std::filesystem::path file(const char* name) const { return root / name; }
};

TEST_F(JudgeListFormTest, ListsJudgesInTheWindowsOrderWithoutDeletedOnes)
{
    Tjudgeform judges(*dmod);
    judges.selectOrder(1);  // State: AZ, OH, TX
    // Record 2 is Ann Baker, the OH judge, and she is the one marked deleted.
    dmod->Judges.Go(2);
    judges.DeleteButtonClick();  // Baker, OH
    TJlistForm list(*dmod);
    EXPECT_EQ(list.windowTitle(), QStringLiteral("List of Judges"));
    EXPECT_EQ(list.closeButton()->text(), QStringLiteral("Done"));
    // The first line is a single space; each judge line is first and last name plus two spaces,
    // then tab-separated phone, address with city, state and zip, and email, and deleted Baker is
    // left out.
    const std::vector<std::string> lines = list.memoLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], " ");
    EXPECT_EQ(lines[1],
              "Dora Adams  \t555-123-4567\t1 Main St  Mesa, AZ  12345\tjudge@example.org");
    EXPECT_EQ(lines[2].substr(0, 12), "Carl Young  ");
    // Building the list leaves the table back on the first judge of the current order.
    EXPECT_EQ(currentLast(), "Adams");  // back on the first judge
}

TEST_F(JudgeListFormTest, SaveAsWritesTheLinesAsText)
{
    TJlistForm list(*dmod);
    // The path is given without an extension; the file is written as judges.txt.
    scripted.answerPath(file("judges"));
    list.SaveAs1Click();
    EXPECT_EQ(scripted.calls().back().caption, "Save As");
    EXPECT_EQ(scripted.calls().back().buttons, "Text files (*.txt)|*.txt");
    std::ifstream in(file("judges.txt"));
    std::stringstream text;
    text << in.rdbuf();
    // Lines come in last-name order, Adams, Baker, Young, each ending with a newline.
    EXPECT_EQ(text.str(),
              " \n"
              "Dora Adams  \t555-123-4567\t1 Main St  Mesa, AZ  12345\tjudge@example.org\n"
              "Ann Baker  \t555-123-4567\t1 Main St  Akron, OH  12345\tjudge@example.org\n"
              "Carl Young  \t555-123-4567\t1 Main St  Austin, TX  12345\tjudge@example.org\n");
}

TEST_F(JudgeListFormTest, PrintSendsTheMemoWithHeadingsAndReports)
{
    // Eighty more judges push the list past one page.
    for (int n = 0; n < 80; ++n)
        addJudge("First" + std::to_string(n), "Last", "OH", "Akron");
    TJlistForm list(*dmod);
    list.richEdit()->append(QStringLiteral("typed note"));
    list.setPrintFile(file("list.pdf"));

    list.Print1Click();  // the print dialog answers no
    EXPECT_EQ(scripted.calls().back().what, "print");
    EXPECT_TRUE(list.printedPages().empty());

    // Once the dialog is accepted, the pages go to the PDF file and an information message
    // follows.
    scripted.answerYes(true);
    list.Print1Click();
    EXPECT_EQ(scripted.calls().back().what, "information");
    EXPECT_EQ(scripted.lastText(), "All Data sent to Printer");
    EXPECT_TRUE(std::filesystem::exists(file("list.pdf")));
    const std::vector<JudgeListPage>& pages = list.printedPages();
    ASSERT_GE(pages.size(), 2u);
    std::vector<std::string> printed;
    for (const JudgeListPage& page : pages) {
        EXPECT_EQ(page.heading, "Judge's Address List");
        for (const JudgeListPage::Line& line : page.lines)
            printed.push_back(line.text);
    }
    // Together the pages carry every memo line in order, including text typed into the memo after
    // it was filled.
    EXPECT_EQ(printed, list.memoLines());
    EXPECT_EQ(printed.back(), "typed note");
    // The first line sits at row 5 on page one and at row 4 on later pages.
    EXPECT_EQ(pages[0].lines.front().row, 5);
    EXPECT_EQ(pages[1].lines.front().row, 4);
}

TEST_F(JudgeListFormTest, PrintThatCannotStartIsReported)
{
    TJlistForm list(*dmod);
    // The folder does not exist, so printing cannot start and a message says so.
    list.setPrintFile(root / "missing" / "folder" / "list.pdf");
    scripted.answerYes(true);
    list.Print1Click();
    EXPECT_EQ(scripted.lastText(), "The print job did not finish printing");
}

}  // namespace
}  // namespace vardel
