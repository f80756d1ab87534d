/*
 * Tests the text listing windows built from the entry table dmod->TzDbf1. They cover
 * TClassCtsForm's per-class counts, which follow the day and trial tabs, the special notes and
 * amounts paid listings, and the web table of entries with its save to a text file. They also
 * cover plainLinePages, which splits long text into pages. SetUp installs scripted dialog answers,
 * so Save As receives a path without a real dialog.
 */
#include "AccessibleNames.h"
#include "ReportWindowFixture.h"
#include "TClassCtsForm.h"
#include "TListingForms.h"
#include "TextRules.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vardel {
namespace {

class ListingFormsTest : public testing::ReportWindowFixture {
protected:
    void SetUp() override
    {
        ReportWindowFixture::SetUp();
        // File dialogs are answered from scripted; the web table test gives its save path this
        // way.
        setDialogs(&scripted);
    }
    uint32_t addEntry(const Row& fields) { return appendRow(dmod->TzDbf1, fields); }
    static std::string textOf(const QTextEdit& edit) { return edit.toPlainText().toStdString(); }
};

TEST_F(ListingFormsTest, ClassCountsFollowTheDayAndTrialTabsAndCopyTheWholeText)
{
    // The first entry is marked for two day 1 trials and one day 2 trial, but is deleted straight
    // away.
    addEntry({{"ht_div", "1"}, {"d1t1a1a", "T"}, {"d1t2ua", "T"}, {"d2t2a1b", "T"}});
    // The deleted record stays out of the counts, but the form reports it as a deleted entry.
    dmod->TzDbf1.DeleteRec();
    // A division 2 entry, counted under Utility A on day 1, trial 2.
    addEntry({{"ht_div", "2"}, {"d1t2ua", "T"}});
    TClassCtsForm form(*dmod);
    EXPECT_EQ(form.windowTitle().toStdString(), "Count Entries per Class");
    EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    ASSERT_EQ(form.dayTabs()->count(), 2);
    EXPECT_EQ(form.dayTabs()->tabText(0).toStdString(), "Day 1 - Saturday  03/07/2026");
    EXPECT_EQ(form.dayTabs()->tabText(1).toStdString(), "Day 2 - Sunday  03/08/2026");
    ASSERT_EQ(form.trialTabs()->count(), 2);
    EXPECT_EQ(form.trialTabs()->tabText(1).toStdString(), "Trial # 2");

    auto has = [&](const std::string& line) {
        // Adding a newline before the text and around the line makes only whole lines match,
        // including the first. For example, Total Entries = 0 does not match Total Entries = 01. A
        // last line without a newline never matches.
        return ("\n" + textOf(*form.countsText())).find("\n" + line + "\n") != std::string::npos;
    };
    // Day 1 trial 1: the deleted entry is only named.
    EXPECT_TRUE(has("Agility I-A   \tDiv 1\t0"));
    EXPECT_TRUE(has("Total Entries = 0"));
    EXPECT_TRUE(has("with 1  deleted entries not in counts"));
    // Trial 2 of day 1 shows the one live entry.
    form.trialTabs()->setCurrentIndex(1);
    EXPECT_TRUE(has("Utility\tA\t1"));
    EXPECT_TRUE(has("Total Entries = 1"));
    // A new day starts on its first trial.
    form.dayTabs()->setCurrentIndex(1);
    EXPECT_EQ(form.trialTabs()->currentIndex(), 0);
    EXPECT_TRUE(has("Total Entries = 0"));
    form.trialTabs()->setCurrentIndex(1);
    EXPECT_TRUE(has("Agility I-B   \tDiv 1\t0"));

    // Copy puts the whole counts text on the clipboard, not a selection.
    form.CopyButtonClick();
    EXPECT_EQ(QApplication::clipboard()->text(), form.countsText()->toPlainText());
}

TEST_F(ListingFormsTest, NotesAndAmountsShowInTheirListingWindows)
{
    // The notes hold angle brackets, which must show literally in the plain text.
    addEntry({{"first", "Pat"}, {"last", "Young"}, {"arm", "12"}, {"notes", "Crate <front>"}});
    addEntry({{"first", "Bo"}, {"last", "Bell"}, {"arm", "7"}, {"amount", "40"}, {"cash", "T"}});
    struct Case {
        std::unique_ptr<TextListingForm> form;
        const char* caption;
        const char* line;
    };
    // The expected lines are padded to fixed widths and separated by tabs; the paid line shows the
    // amount and Cash for the cash flag.
    Case cases[] = {{specialNotesForm(*dmod), "List Of Special Notes",
                     "Pat Young                     \t12   + No\tCrate <front>"},
                    {amountsPaidForm(*dmod), "Amounts Paid Listed in Database",
                     "Bo Bell                       \t7    \t$  40\tCash"}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.form->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(unnamedControls(*c.form).join(", ").toStdString(), "");
        EXPECT_NE(textOf(*c.form->richEdit()).find(c.line), std::string::npos);
        // The title is bold, the rest is not.
        const RichText document = c.form->document();
        // At least five paragraphs are needed so that paragraph 4 exists for the bold check.
        ASSERT_GT(document.paragraphs().size(), 4U);
        EXPECT_TRUE(document.paragraphs()[0].runs.at(0).format.bold);
        EXPECT_FALSE(document.paragraphs()[4].runs.at(0).format.bold);
    }
}

// The header row and the dog rows are XHTML once the no-break space is declared; the lines before
// them keep the short HTML forms (unquoted colspan, open <br>) browsers have always taken.
TEST_F(ListingFormsTest, TheWebTableParsesBackWithItsMarkupEscapedAndSavesAsText)
{
    // The name, dog and breed carry &, <, >, quotes and parentheses to check escaping in the web
    // table.
    addEntry({{"first", "Ann"},
              {"last", "O'Neil & <Sons>"},
              {"arm", "3"},
              {"dog", "Zip \"Zap\""},
              {"breed", "Poodle (Std)"},
              {"ht", "14"},
              {"ht_div", "1"},
              {"d1t1a1a", "T"},
              {"d2t2a1a", "T"}});
    auto form = webTableForm(*dmod);
    EXPECT_EQ(form->windowTitle().toStdString(), "Web Table of Entries");
    EXPECT_EQ(form->closeButton()->text().toStdString(), "Done");
    EXPECT_EQ(unnamedControls(*form).join(", ").toStdString(), "");

    const QStringList lines = form->richEdit()->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 12);
    // XML has no nbsp entity of its own; the DOCTYPE declares it so the reader can resolve &nbsp;
    // in the cells.
    QString xhtml = QStringLiteral(R"(<!DOCTYPE table [<!ENTITY nbsp "&#160;">]><table>)");
    for (int i = 4; i < 10; ++i)
        xhtml += lines[i];
    xhtml += QStringLiteral("</table>");
    QXmlStreamReader reader(xhtml);
    QStringList cells;
    int rows = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("tr"))
            ++rows;
        if (reader.isStartElement() &&
            (reader.name() == QLatin1String("td") || reader.name() == QLatin1String("th")))
            cells.push_back(reader.readElementText());
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(rows, 2);
    // Header cells, then the dog row. An X marks each day and trial entered, and an empty cell
    // holds a no-break space, as does the height after 14.
    EXPECT_EQ(cells.join(QLatin1Char('|')).toStdString(),
              " Owner's Name|Class|Armband #|Dog's Name|Breed|Shldr Ht|D1T1|D1T2|D2T1|D2T2|"
              "O'Neil & <Sons>, Ann|A1A1|3|Zip \"Zap\"|Poodle (Std)|14\u00a0|X|\u00a0|\u00a0|X");

    // The path has no extension; the file is expected at web.txt, so the save adds .txt.
    const std::filesystem::path saved = root / "web";
    scripted.answerPath(saved);
    form->SaveAs1Click();
    // Binary mode keeps line endings as written, so the comparison is exact.
    std::ifstream file(root / "web.txt", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    std::stringstream text;
    text << file.rdbuf();
    // The file holds the plain text plus one trailing newline.
    EXPECT_EQ(text.str(), form->richEdit()->toPlainText().toStdString() + "\n");
}

TEST_F(ListingFormsTest, PlainLinesPrintUnderTheTitleOnEveryPage)
{
    std::vector<std::string> lines;
    // 150 lines are enough to need at least two pages.
    for (int i = 1; i <= 150; ++i)
        lines.push_back("line " + std::to_string(i));
    const ReportDocument document = plainLinePages("Web Listing Show Results", lines);
    ASSERT_GE(document.pages.size(), 2U);
    // The texts of a page that print something.
    auto printed = [](const ReportPage& page) {
        std::vector<std::string> texts = pageTexts(page);
        // Removes empty texts so that only printed strings are compared.
        std::erase(texts, std::string());
        return texts;
    };
    for (const ReportPage& page : document.pages) {
        const std::vector<std::string> texts = printed(page);
        ASSERT_FALSE(texts.empty());
        // Every page starts with the title.
        EXPECT_EQ(texts.front(), "Web Listing Show Results");
    }
    const std::vector<std::string> first = printed(document.pages.front());
    ASSERT_GE(first.size(), 2U);
    EXPECT_EQ(first[1], "line 1");
    EXPECT_EQ(printed(document.pages.back()).back(), "line 150");
}

}  // namespace
}  // namespace vardel
