// Times two saves the secretary waits for: the grid window's column layout written to gendefs.ini
// (550 keys, one batched rewrite against the key-by-key rewrites in the same run), and Re-Calc
// Sort Keys on a show of 150 entries.
//
// The files go to a folder on the disk of the build (argument 1, default the current folder), not
// to a memory file system, so the rewrites cost what they cost on the secretary's disk.
#include "EntryViews.h"
#include "GridLayoutRules.h"
#include "InstallationData.h"
#include "SettingsFile.h"
#include "Tdmod.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace vardel;
using Clock = std::chrono::steady_clock;

template <typename Action>
double msOf(Action&& action)
{
    auto start = Clock::now();
    action();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// 137 columns give 548 column keys plus the end marker: 549 keys.
std::vector<GridColumnSetting> gridColumns(int shift)
{
    std::vector<GridColumnSetting> columns;
    for (int n = 0; n < 137; ++n)
        columns.push_back({"FIELD" + std::to_string(n), "Title " + std::to_string(n),
                           60 + (n + shift) % 40, "LRC"[(n + shift) % 3]});
    return columns;
}

// A settings file as the program leaves it: club, secretary, preferences and window places.
void writeTypicalSettings(SettingsFile& file)
{
    SettingsFile::Batch batch(file);
    file.WriteString("ClubInfo", "ClubName", "Valley Dog Club");
    file.WriteString("ClubInfo", "ClubID", "1234");
    for (const char* key : {"Name", "Address", "City", "State", "Zip", "Phone", "Email"})
        file.WriteString("SecretaryInfo", key, std::string("Secretary ") + key);
    file.WriteString("Preferences", "Armbands", "InputAutomatic");
    for (const char* window : {"TMainForm", "TShowDatesForm", "TDefaultsForm", "TShwGridForm1"})
        for (const char* key : {"Top", "Left", "Height", "Width"})
            file.WriteInteger(window, key, 100);
    batch.commit();
}

void benchGridLayout(const std::filesystem::path& folder)
{
    SettingsFile file(folder / "gendefs.ini");
    writeTypicalSettings(file);
    saveGridLayout(file, gridColumns(0));  // the layout exists: every save replaces values

    const int runs = 5;
    double batched = 0;
    for (int run = 0; run < runs; ++run)
        batched += msOf([&] {
            SettingsFile::Batch batch(file);
            saveGridLayout(file, gridColumns(run + 1));
            batch.commit();
        });
    batched /= runs;
    const std::uint64_t before = SettingsFile::rewrites();
    double perKey = msOf([&] { saveGridLayout(file, gridColumns(7)); });
    const std::uint64_t perKeyRewrites = SettingsFile::rewrites() - before;
    if (loadGridLayout(file) != gridColumns(7))
        std::printf("grid layout read back differs!\n");

    std::printf("grid layout, 549 keys, key by key: %9.1f ms (%llu rewrites)\n", perKey,
                static_cast<unsigned long long>(perKeyRewrites));
    std::printf("grid layout, 549 keys, one batch:  %9.2f ms (1 rewrite, mean of %d)\n", batched,
                runs);
    std::printf("ratio key by key / batch:          %9.0f x\n", perKey / batched);
}

void benchRecalc(const std::filesystem::path& folder)
{
    writeInstallationData(folder / "pgmdata");
    Tdmod dmod(folder);
    dmod.dmodCreate();
    auto file = folder / "shows" / "QRB-00001-03-07-2025.dbf";
    dmod.Show.CopyStruTo(file.string());
    dmod.openShowTable(file);
    dmod.currentShowNumber = 1;
    TTzDbf& entries = dmod.TzDbf1;
    const int count = 150;
    for (int i = 0; i < count; ++i) {
        entries.ClearRecord();
        entries.PutFieldText("last", "Owner" + std::to_string(i * 37 % count));
        entries.PutFieldText("dog", "Dog " + std::to_string(i));
        entries.PutFieldText("reg", "R" + std::to_string(i));
        entries.PutFieldText("arm", std::to_string(101 + i));
        entries.PutFieldText("ht", std::to_string(8 + i % 20));
        entries.PutFieldText("ht_div", std::to_string(1 + i % 3));
        entries.PutFieldBool("veteran", i % 7 == 0);
        entries.PutFieldBool("deepchest", i % 5 == 0);
        entries.PutFieldBool(i % 2 ? "d1t1a1a" : "d2t1a2b", true);
        entries.AppendRec();
    }
    for (const EntryOrder& order : entryOrders()) {
        selectEntryOrder(entries, order);
        int visited = 0;
        double first = msOf([&] { visited = recalcSortKeys(entries); });
        std::printf("Re-Calc Sort Keys, %d entries, order %-8s %9.1f ms\n", visited,
                    order.tag.empty() ? "(input)" : order.tag.c_str(), first);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::filesystem::path base = argc > 1 ? argv[1] : std::filesystem::current_path();
    auto root = base / "vardel_housekeeping_bench";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "settings");
    std::filesystem::create_directories(root / "show");
    benchGridLayout(root / "settings");
    benchRecalc(root / "show");
    std::filesystem::remove_all(root);
    return 0;
}
