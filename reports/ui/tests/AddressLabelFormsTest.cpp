/*
 * Tests drive the four address-label windows (entry owners, mailing list, judges, return address)
 * through the shared fixture. Each test fills dmod tables or program settings, opens a form with
 * open(), works its controls or calls its click handlers, and then checks the caption, the counts
 * and the label texts of the document that the scripted `shown` dialogs captured as a preview.
 * Answers to the print dialog are queued on `shown` with answerYes before PrintClick; the judge
 * and return-address windows print without asking. Only one form lives at a time, because open()
 * replaces the previous one.
 */
#include "TAddressLabelForms.h"

#include "AccessibleNames.h"
#include "CheckedList.h"
#include "ProgramSettings.h"
#include "ReportWindowFixture.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace vardel {
namespace {

class AddressLabelFormsTest : public testing::ReportWindowFixture {
protected:
    void TearDown() override
    {
        // The form is built on *dmod, so it is destroyed before the base fixture tears its data
        // down.
        window.reset();
        ReportWindowFixture::TearDown();
    }
    template <class Form, class... Args>
    Form& open(Args... args)
    {
        // Assigning the new form destroys any earlier one, so a reference returned by an earlier
        // call must not be used after this.
        window = std::make_unique<Form>(*dmod, args...);
        shown.below = window.get();
        window->show();
        window->activateWindow();
        // Lets the show and activation settle, so visibility and screen position are real when the
        // test checks them.
        QApplication::processEvents();
        // window is typed as the common TLabelForm; the cast holds because the object was just
        // made as Form.
        return static_cast<Form&>(*window);
    }
    void checkWindow(TLabelForm& form, const char* caption)
    {
        EXPECT_EQ(form.windowTitle(), QString::fromLatin1(caption));
        EXPECT_TRUE(testing::centredWhollyOnScreen(form));
        // Joining the names turns a failure into a readable list of the controls that lack an
        // accessible name, and gives an empty string when all are named.
        EXPECT_EQ(unnamedControls(form).join(", ").toStdString(), "");
    }
    // The texts of every label of the only previewed document, page by page.
    std::vector<std::vector<std::string>> previewedPages() const
    {
        std::vector<std::vector<std::string>> pages;
        // Zero previews and several previews both give no pages, so a caller's size check of 1
        // also catches a print that previewed twice.
        if (shown.previewedDocuments().size() == 1)
            for (const ReportPage& page : shown.previewedDocuments()[0].pages)
                pages.push_back(pageTexts(page));
        return pages;
    }
    // Adds count rows named Jo Name100, Jo Name101 and so on; the email defaults to empty, and
    // only empty-email rows are kept by the snail-mail choice in the second test.
    void addMailRows(int count, const char* email = "")
    {
        // openMail runs on every call, so the Mail table is open before any row goes in.
        dmod->openMail();
        for (int i = 0; i < count; ++i)
            appendRow(
                dmod->Mail,
                {{"first", "Jo"}, {"last", "Name" + std::to_string(100 + i)}, {"email", email}});
    }

    std::unique_ptr<TLabelForm> window;
};

TEST_F(AddressLabelFormsTest, EntryAddressesCountOwnersAndPrintAfterThePrintDialog)
{
    // Two owners but three entries, with owner 00001 entered twice, so the form must count 2
    // unique records.
    appendRow(dmod->Owners, {{"owner_id", "00001"}, {"first", "Pat"}, {"last", "Smith"}});
    appendRow(dmod->Owners, {{"owner_id", "00002"}, {"first", "Ann"}, {"last", "Adams"}});
    appendRow(dmod->TzDbf1, {{"owner_id", "00001"}, {"first", "Pat"}, {"last", "Smith"}});
    appendRow(dmod->TzDbf1, {{"owner_id", "00002"}, {"first", "Ann"}, {"last", "Adams"}});
    appendRow(dmod->TzDbf1, {{"owner_id", "00001"}, {"first", "Pat"}, {"last", "Smith"}});
    // A known tag is set here so the last check can prove the form leaves the entries' order as it
    // found it.
    dmod->TzDbf1.SetOrderToTag("ARMBAND");

    TAddressLabelsForm& form = open<TAddressLabelsForm>();
    checkWindow(form, "Address Mailing Labels");
    EXPECT_EQ(form.infoTexts(), (QStringList{QStringLiteral("Your Database contains  2  unique "
                                                            "Records"),
                                             QStringLiteral("You will need  1 sheet of labels")}));
    // The starting-label chooser defaults to label 1.
    EXPECT_TRUE(form.chooser()->startButton(1)->property("checked").toBool());

    // A cancelled print dialog prints nothing and keeps the window.
    shown.answerYes(false);
    form.PrintClick();
    EXPECT_TRUE(shown.previewedDocuments().empty());
    EXPECT_TRUE(form.isVisible());

    // From label 5: row 2, column 2.
    static_cast<QPushButton*>(form.chooser()->startButton(5))->click();
    shown.answerYes(true);
    form.PrintClick();
    const auto pages = previewedPages();
    ASSERT_EQ(pages.size(), 1u);
    // Ann Adams comes first although her owner row was appended second, so the labels are not
    // printed in append order.
    EXPECT_EQ(pages[0].front(), "Ann Adams");
    const ReportText* first = findText(shown.previewedDocuments()[0].pages[0], "Ann Adams");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->box.left, 4.8 + 66.7 + 3.1 + 4.0, 0.01);
    EXPECT_NEAR(first->box.top, 12.7 + 25.4 + 4.8, 0.01);
    // After a confirmed print the form reports completion and closes itself, unlike the judge
    // window below.
    EXPECT_EQ(shown.lastText(), "All Done!");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "ARMBAND") << "the entries' order is given back";
}

TEST_F(AddressLabelFormsTest, MailingLabelsCountSheetsAndLeaveOutEmailForSnailMail)
{
    // 30 snail-mail rows plus one with an email make 31 in all; the expected texts show 30 labels
    // to a sheet, so that is 2 sheets with 1 label on the last.
    addMailRows(30);
    addMailRows(1, "jo@example.org");
    TMailLabelsForm& all = open<TMailLabelsForm>(MailingChoice::allActive);
    checkWindow(all, "Mailing Labels");
    EXPECT_EQ(all.infoTexts(), (QStringList{QStringLiteral("You have  31  records to print"),
                                            QStringLiteral("You will need  2 sheets of labels"),
                                            QStringLiteral("The last sheet will use 1 label")}));

    // Opening this window destroys the first one, so `all` is not touched again; without the
    // emailed row, 30 records fill exactly one sheet and no last-sheet line appears.
    TMailLabelsForm& snail = open<TMailLabelsForm>(MailingChoice::snailMailOnly);
    EXPECT_EQ(snail.infoTexts(), (QStringList{QStringLiteral("You have  30  records to print"),
                                              QStringLiteral("You will need  1 sheet of labels")}));
    shown.answerYes(true);
    snail.PrintClick();
    const auto pages = previewedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].front(), "Jo Name100");
    EXPECT_EQ(std::count(pages[0].begin(), pages[0].end(), "Jo Name130"), 0);
}

TEST_F(AddressLabelFormsTest, JudgeLabelsPrintTheTickedJudgesAndStayOpen)
{
    // The Judges table is opened before rows go in, as with the mail rows.
    dmod->openJudges();
    appendRow(dmod->Judges, {{"first", "Ann"}, {"last", "Zorn"}, {"state", "WI"}});
    appendRow(dmod->Judges, {{"first", "Bo"}, {"last", "Young"}, {"state", "IA"}});
    TJudgeLabelsForm& form = open<TJudgeLabelsForm>();
    checkWindow(form, "Judge Labels");
    QListWidget* list = form.judges()->list();
    ASSERT_EQ(list->count(), 2);
    // The default order is by name, last name first, so Young sorts before Zorn.
    EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("Young, Bo")));
    form.chooseOrder(true);
    // Ordering by state puts IA before WI, so item 1 is now Ann Zorn from WI, the one ticked
    // below.
    EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("IA")));
    EXPECT_EQ(form.judges()->counterLabel()->text(), QStringLiteral("Selected records = 0"));

    // Ticking an item updates the counter at once.
    list->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(form.judges()->counterLabel()->text(), QStringLiteral("Selected records = 1"));
    form.PrintClick();  // no print dialog
    const auto pages = previewedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].front(), "Ann Zorn");
    EXPECT_EQ(std::count(pages[0].begin(), pages[0].end(), "Bo Young"), 0);
    // The judge window shows its done message but stays open, unlike the entry-labels window.
    EXPECT_EQ(shown.lastText(), "All done");
    EXPECT_TRUE(form.isVisible());
}

TEST_F(AddressLabelFormsTest, ReturnAddressSizesLimitsAndCount)
{
    // Settings are written before the form opens, because the sample text is checked right after
    // construction.
    ProgramSettings settings(root);
    settings.setSecretaryName("Sue Jones");
    settings.setSecretaryAddress("12 Elm St");
    settings.setSecretaryCity("Harlow");
    settings.setSecretaryState("IL");
    settings.setSecretaryZip("61000");
    TReturnLabelsForm& form = open<TReturnLabelsForm>();
    checkWindow(form, "Return Address Labels");
    EXPECT_EQ(form.sample()->toPlainText(),
              QStringLiteral("Sue Jones\n12 Elm St\nHarlow, IL    61000"));
    // Size index 0 starts with 80 labels; "Clumns" is the label's text as the form sets it.
    EXPECT_EQ(form.countBox()->text(), QStringLiteral("80"));
    EXPECT_NE(form.findChild<QLabel*>(QStringLiteral("MaxColumns")), nullptr);
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("MaxColumns"))->text(),
              QStringLiteral("Max Clumns = 4"));

    // Changing the size refills the count, the limits and the sheet name: 30 labels and at most 10
    // rows.
    form.sizeBox()->setCurrentIndex(1);
    EXPECT_EQ(form.countBox()->text(), QStringLiteral("30"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("MaxRows"))->text(),
              QStringLiteral("Max Rows = 10"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("SheetName"))->text(),
              QStringLiteral("Avery Labels #  5160"));
    form.chooser()->rowBox()->setText(QStringLiteral("11"));
    // Row 11 exceeds the 10-row limit, so RowExit refuses it and shows a message.
    EXPECT_FALSE(form.RowExit());
    EXPECT_EQ(shown.lastText(), "Max Rows exceeded - Try again");
    form.PrintClick();
    EXPECT_TRUE(shown.previewedDocuments().empty()) << "nothing printed from a refused row";

    form.sizeBox()->setCurrentIndex(0);
    form.chooser()->rowBox()->setText(QStringLiteral("20"));
    form.chooser()->columnBox()->setText(QStringLiteral("4"));
    // Five labels starting at row 20, column 4 give one label on the first page and the other
    // four, three lines each, on the second: 12 texts.
    form.countBox()->setText(QStringLiteral("5"));
    // The recorded calls are cleared first, so the last check counts only what this print does.
    shown.clear();
    form.PrintClick();
    const auto pages = previewedPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0],
              (std::vector<std::string>{"Sue Jones", "12 Elm St", "Harlow, IL    61000"}));
    EXPECT_EQ(pages[1].size(), 12u);
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(shown.calls().size(), 1u) << "the preview only";
}

}  // namespace
}  // namespace vardel
