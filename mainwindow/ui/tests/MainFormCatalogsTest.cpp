/*
 * Checks the catalog commands on three numbered entries. Each command warns when an entry has no
 * armband, opens its window through the form's modal runner, and leaves a known order and record
 * behind. The mini catalog ends in NAME order on its first entry. The exhibitor index keeps
 * ARMBAND order and goes to its first entry. The breeds list uses BREEDNAME while open, then
 * restores both the order and the record.
 */
#include "EntryPanelFixture.h"

#include <QDialog>

namespace vardel {
namespace {

// The catalog commands on the fixture's show with three entries numbered; the entry table in
// armband order on its second entry, as the secretary left it.
class MainFormCatalogsTest : public EntryPanelFixture {
protected:
    // Rows are added out of armband order, so record numbers and armband order differ.
    void SetUp() override
    {
        EntryPanelFixture::SetUp();
        appendRow(dmod->TzDbf1,
                  {{"reg", "R2"}, {"dog", "Bravo"}, {"arm", "102"}, {"last", "Cole"}});
        appendRow(dmod->TzDbf1,
                  {{"reg", "R1"}, {"dog", "Alpha"}, {"arm", "101"}, {"last", "Ames"}});
        appendRow(dmod->TzDbf1,
                  {{"reg", "R3"}, {"dog", "Charlie"}, {"arm", "103"}, {"last", "Bell"}});
        dmod->TzDbf1.SetOrderToTag("ARMBAND");
        dmod->TzDbf1.Go(1);
        form->setModalRunner(
            [this](QDialog& window) { opened.push_back(window.windowTitle().toStdString()); });
    }
    // Texts of every scripted dialog call, in call order.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const ScriptedDialogs::Call& call : scripted.calls())
            texts.push_back(call.text);
        return texts;
    }

    std::vector<std::string> opened;
};

// The exact warning text, semicolon included, as the dialog receives it.
const char* const kArmbandWarning = "There are records with NO ARMBAND NUMBER assigned!!!;Go to "
                                    "TASKS\\Assign Armband Numbers   before printing";

TEST_F(MainFormCatalogsTest, TheMiniCatalogWarnsOfMissingArmbandsAndOpensAnyway)
{
    struct Case {
        const char* name;
        bool armbandMissing;
        std::vector<std::string> messages;
    };
    const Case cases[] = {{"all numbered", false, {}},
                          {"one without armband", true, {kArmbandWarning}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case has all entries numbered. The second adds an entry without an armband,
        // and that entry stays for the rest of the loop.
        if (c.armbandMissing)
            appendRow(dmod->TzDbf1, {{"reg", "R9"}, {"dog", "Nine"}, {"last", "Zorn"}});
        scripted.clear();
        opened.clear();
        // Resets the order and record, because the previous case left the table in NAME order.
        dmod->TzDbf1.SetOrderToTag("ARMBAND");
        dmod->TzDbf1.Go(1);
        form->MiniCatalog1Click();
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(opened, std::vector<std::string>{"Mini Catalog"});
        // Afterwards the entries are in last name order on the first of them.
        EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "NAME");
        EXPECT_EQ(dmod->TzDbf1.GetFieldString("last"), "Ames");
        EXPECT_TRUE(form->action("LastName1Click")->isChecked());
    }
}

TEST_F(MainFormCatalogsTest, TheExhibitorIndexWarnsOfMissingArmbandsAndComesBackOnTheFirst)
{
    appendRow(dmod->TzDbf1, {{"reg", "R9"}, {"dog", "Nine"}, {"last", "Zorn"}});
    dmod->TzDbf1.SetOrderToTag("ARMBAND");
    dmod->TzDbf1.Go(1);
    form->ExhibitorIndexListClick();
    EXPECT_EQ(messages(), std::vector<std::string>{kArmbandWarning});
    EXPECT_EQ(opened, std::vector<std::string>{"Exhibitor Index"});
    // Not printed: the order stays, the first record of it comes back.
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "ARMBAND");
    // Record 4 is R9, added last. Its blank armband sorts before 101.
    EXPECT_EQ(dmod->TzDbf1.RecNo(), 4u);  // the entry without armband sorts first
}

TEST_F(MainFormCatalogsTest, TheBreedsListNeedsNoGuardAndPutsTheEntriesBack)
{
    appendRow(dmod->TzDbf1, {{"reg", "R9"}, {"dog", "Nine"}, {"last", "Zorn"}});
    dmod->TzDbf1.SetOrderToTag("ARMBAND");
    // Record 2 is R1 with armband 101, which is not first in ARMBAND order, so returning to it is
    // a real check.
    dmod->TzDbf1.Go(2);
    std::string orderWhileOpen;
    // The runner also captures the order in use while the window is open.
    form->setModalRunner([&](QDialog& window) {
        opened.push_back(window.windowTitle().toStdString());
        orderWhileOpen = dmod->TzDbf1.CurrentTag();
    });
    form->BreedsEntered1Click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(opened, std::vector<std::string>{"Breeds Entered List"});
    EXPECT_EQ(orderWhileOpen, "BREEDNAME");
    EXPECT_EQ(dmod->TzDbf1.CurrentTag(), "ARMBAND");
    EXPECT_EQ(dmod->TzDbf1.RecNo(), 2u);
}

}  // namespace
}  // namespace vardel
