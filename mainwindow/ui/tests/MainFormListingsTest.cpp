/*
 * Checks that each listing command of the main form opens its window with the expected caption and
 * text, and then hands the entry table back in ARMBAND order on the same record. SetUp appends
 * three entries out of armband order, sets the tag and goes to record 1. It also installs a modal
 * runner that records each caption and, for a TextListingForm, its plain text. The test clears
 * both captures before each command.
 */
#include "EntryPanelFixture.h"

#include "TextListingForm.h"

#include <QDialog>
#include <QTextEdit>

namespace vardel {
namespace {

// The class count and listing commands on the fixture's show with three entries, shown in
// armband order on the second of them.
class MainFormListingsTest : public EntryPanelFixture {
protected:
    void SetUp() override
    {
        EntryPanelFixture::SetUp();
        // Appended first, so R2 is record 1, which Go(1) selects even though it sorts second under
        // ARMBAND. Its note is the text the special notes listing must show.
        appendRow(dmod->TzDbf1,
                  {{"reg", "R2"}, {"last", "Bell"}, {"arm", "102"}, {"notes", "Late"}});
        appendRow(dmod->TzDbf1, {{"reg", "R1"}, {"last", "Able"}, {"arm", "101"}});
        // The d1t1ua flag gives Cole the UA cell that the web table case looks for.
        appendRow(dmod->TzDbf1, {{"reg", "R3"}, {"last", "Cole"}, {"arm", "103"}, {"d1t1ua", "T"}});
        dmod->TzDbf1.SetOrderToTag("ARMBAND");
        dmod->TzDbf1.Go(1);
        form->setModalRunner([this](QDialog& window) {
            opened.push_back(window.windowTitle().toStdString());
            // dynamic_cast gives null for other dialogs, such as the class counts window, so
            // shownText stays empty for those.
            if (auto* listing = dynamic_cast<TextListingForm*>(&window))
                shownText = listing->richEdit()->toPlainText().toStdString();
        });
    }

    std::vector<std::string> opened;
    std::string shownText;
};

TEST_F(MainFormListingsTest, EachCommandOpensItsWindowAndPutsTheEntriesBack)
{
    struct Case {
        void (TMainForm::*command)();
        const char* caption;
        const char* shown;  // a text the listing shows; empty for the class counts
    };
    const Case cases[] = {
        {&TMainForm::ClassCounts1Click, "Count Entries per Class", ""},
        {&TMainForm::SpecialNotesListing1Click, "List Of Special Notes", "Late"},
        {&TMainForm::AmountsPaidListing1Click, "Amounts Paid Listed in Database", "$   0"},
        {&TMainForm::WebTableofEntries1Click, "Web Table of Entries",
         "<td>Cole, </td><td>UA  </td>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        opened.clear();
        shownText.clear();
        (form.get()->*c.command)();
        EXPECT_EQ(opened, std::vector<std::string>{c.caption});
        // find of an empty string returns 0, so the class counts case passes whatever text was
        // shown.
        EXPECT_NE(shownText.find(c.shown), std::string::npos) << shownText;
        EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "ARMBAND");
        // Record 1 is R2, the record SetUp selected.
        EXPECT_EQ(dmod->TzDbf1.RecNo(), 1U);
    }
    EXPECT_TRUE(scripted.calls().empty());
}

}  // namespace
}  // namespace vardel
