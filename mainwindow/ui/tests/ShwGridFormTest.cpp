/*
 * Tests the show table's grid form. A column layout saved in the settings file is applied when the
 * form opens and is written back on close, column moves included. The table is read-only while the
 * form exists, and the status panels report the order and the record. Every control has an
 * accessible name. Closing saves with at most two file rewrites and still completes when the file
 * cannot be rewritten. Each test starts with three records whose `last` is "Smith".
 */
#include "AccessibleNames.h"
#include "DbGrid.h"
#include "GridLayoutRules.h"
#include "ProgramSettings.h"
#include "SettingsFile.h"
#include "TShwGridForm1.h"
#include "Tdmod.h"
#include "WindowRect.h"

#include "DataModuleFixture.h"

#include <QAction>
#include <QHeaderView>

namespace vardel {
namespace {

class ShwGridFormTest : public testing::DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        openShow();
        for (int i = 0; i < 3; ++i)
            appendRow(dmod->TzDbf1, {{"reg", "R" + std::to_string(i)}, {"last", "Smith"}});
        dmod->TzDbf1.First();
    }
};

TEST_F(ShwGridFormTest, TenColumnLayoutComesBackAfterDraggingAndReopening)
{
    std::vector<GridColumnSetting> saved;
    const char* fields[] = {"reg",  "dog",    "breed", "ht",      "first",
                            "last", "ht_div", "arm",   "handler", "veteran"};
    // Ten distinct entries: titles T0 to T9, widths 40 to 49 and alignments cycling L, R, C, so no
    // two entries are equal.
    for (int i = 0; i < 10; ++i)
        saved.push_back({fields[i], "T" + std::to_string(i), 40 + i, "LRC"[i % 3]});
    ProgramSettings settings(dmod->folders().root());
    saveGridLayout(settings.file(), saved);
    {
        TShwGridForm1 grid(*dmod);
        ASSERT_EQ(grid.grid()->shownColumns().size(), 10u);
        // The form makes the table read-only while it exists; the check after the block shows this
        // is undone when the form is destroyed.
        EXPECT_TRUE(dmod->TzDbf1.ReadOnly);
        EXPECT_EQ(grid.statusText(3), QStringLiteral("Current Index = Last Name"));
        EXPECT_EQ(grid.statusText(2), QStringLiteral("Rec #     1 /     3"));
        // Drag the first column to the end.
        grid.grid()->horizontalHeader()->moveSection(0, 9);
        // Order 6 is the one the status panel names "Input Order".
        grid.selectOrder(6);  // Input Order
        EXPECT_EQ(grid.statusText(3), QStringLiteral("Current Index = Input Order"));
        grid.HideDeletes1Click();
        EXPECT_EQ(grid.hideDeletesItem()->text(), QStringLiteral("Show Deletes"));
        // A second click turns the toggle back before the form closes.
        grid.HideDeletes1Click();
    }
    EXPECT_FALSE(dmod->TzDbf1.ReadOnly);
    // Moving section 0 to 9 shifts every other column one place left, so saved entry 0 comes back
    // at 9, entry 1 at 0 and entry 9 at 8.
    std::vector<GridColumnSetting> again = loadGridLayout(settings.file());
    ASSERT_EQ(again.size(), 10u);
    EXPECT_EQ(again[9], saved[0]);
    EXPECT_EQ(again[0], saved[1]);
    EXPECT_EQ(again[8], saved[9]);
}

TEST_F(ShwGridFormTest, NoSavedLayoutShowsEveryFieldAndAShorterSaveEndsTheList)
{
    {
        TShwGridForm1 grid(*dmod);
        // Without a saved layout every table field becomes a column, and closing writes all of
        // them.
        EXPECT_EQ(grid.grid()->shownColumns().size(),
                  static_cast<std::size_t>(dmod->TzDbf1.FieldCount()));
    }
    ProgramSettings settings(dmod->folders().root());
    EXPECT_EQ(loadGridLayout(settings.file()).size(),
              static_cast<std::size_t>(dmod->TzDbf1.FieldCount()));
    // A one-entry save must read back as exactly one entry, with nothing left over from the longer
    // list written before.
    saveGridLayout(settings.file(), {{"reg", "QRB", 50, 'C'}});
    EXPECT_EQ(loadGridLayout(settings.file()),
              (std::vector<GridColumnSetting>{{"reg", "QRB", 50, 'C'}}));
}

TEST_F(ShwGridFormTest, EveryControlHasAnAccessibleName)
{
    TShwGridForm1 grid(*dmod);
    grid.show();
    EXPECT_EQ(unnamedControls(grid), QStringList());
}

TEST_F(ShwGridFormTest, ClosingSavesLayoutAndPlaceWithOneRewrite)
{
    TShwGridForm1 grid(*dmod);  // every field: over 500 layout keys
    grid.show();
    // The rewrite counter is global, so only its increase across the close is checked.
    const std::uint64_t before = SettingsFile::rewrites();
    grid.reject();
    // The whole layout in one rewrite, the window's place in one more: never key by key.
    EXPECT_LE(SettingsFile::rewrites() - before, 2u);
    ProgramSettings settings(dmod->folders().root());
    EXPECT_EQ(loadGridLayout(settings.file()).size(),
              static_cast<std::size_t>(dmod->TzDbf1.FieldCount()));
    EXPECT_EQ(readWindowPlace(settings.file(), "TShwGridForm1"),
              (WindowRect{grid.y(), grid.x(), grid.height(), grid.width()}));
}

TEST_F(ShwGridFormTest, ASettingsFileThatCannotBeWrittenDoesNotStopTheClose)
{
    std::filesystem::create_directory(root / "gendefs.ini.tmp");  // no rewrite can succeed
    TShwGridForm1 grid(*dmod);
    grid.show();
    // Even when saving fails, reject must not throw, must hide the form and must make the table
    // writable again.
    EXPECT_NO_THROW(grid.reject());
    EXPECT_FALSE(grid.isVisible());
    EXPECT_FALSE(dmod->TzDbf1.ReadOnly);
    // Removes the blocking directory so the settings file can be rewritten again.
    std::filesystem::remove(root / "gendefs.ini.tmp");
}

}  // namespace
}  // namespace vardel
