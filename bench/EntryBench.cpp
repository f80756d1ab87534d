// Times the entry rules on a show of 1,000 entries with a 20,000-dog master and 10,000 owners:
// save of a new entry, save of an edit, a move, and the entry count refresh.
#include "EntryCounts.h"
#include "EntryLookupRules.h"
#include "EntrySave.h"
#include "InstallationData.h"
#include "Tdmod.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace vardel;
using Clock = std::chrono::steady_clock;

// Calls action with indexes 0 to times-1 and returns the mean milliseconds per call. times must be
// positive, or the division yields no usable number.
double msPer(int times, const std::function<void(int)>& action)
{
    auto start = Clock::now();
    for (int i = 0; i < times; ++i)
        action(i);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / times;
}

void fillMasters(Tdmod& dmod)
{
    char id[8];
    for (int i = 1; i <= 10000; ++i) {
        std::snprintf(id, sizeof id, "%05d", i);
        dmod.Owners.ClearRecord();
        dmod.Owners.PutFieldText("owner_id", id);
        // The multiplier scrambles the last names, so ordering owners by name differs from
        // ordering them by id.
        dmod.Owners.PutFieldText("last", "Owner" + std::to_string(i * 7919 % 10000));
        dmod.Owners.PutFieldText("first", "First");
        dmod.Owners.AppendRec();
    }
    for (int i = 1; i <= 20000; ++i) {
        // i % 10000 + 1 runs 1..10000 twice over, so each owner id is given to exactly two dogs: i
        // and i + 10000.
        std::snprintf(id, sizeof id, "%05d", i % 10000 + 1);
        dmod.Dogs.ClearRecord();
        dmod.Dogs.PutFieldText("reg", "R" + std::to_string(i));
        dmod.Dogs.PutFieldText("dog", "Dog " + std::to_string(i * 31 % 20000));
        dmod.Dogs.PutFieldText("owner_id", id);
        dmod.Dogs.PutFieldText("ht", std::to_string(8 + i % 20));
        dmod.Dogs.AppendRec();
    }
}

// Starts each entry from cleared markers and a freshly appended blank record. It looks up
// registration "R" + (i % 20000 + 1) and copies the dog master data when the lookup reports
// duplicates.
void typeEntry(Tdmod& dmod, EntryMarkers& markers, int i)
{
    TTzDbf& entries = dmod.TzDbf1;
    markers = {};
    entries.Append();
    // A dog entered twice is added again, as "Add_Duplicate" does.
    if (registrationNumberExit(dmod, markers, "R" + std::to_string(i % 20000 + 1)).outcome ==
        RegExit::Duplicates)
        fillNewEntryFromDogMaster(dmod, markers);
    // If the lookup left the table out of insert state, the entry is abandoned unsaved.
    if (entries.State() != DataSetState::Insert)
        return;
    entries.PutFieldBool(i % 2 ? "d1t1a1a" : "d2t1ua", true);
    // Every fifth entry (i = 0, 5, 10…) also asks for the master record to be updated. The last
    // argument cycles 1, 2, 3.
    markers.masterUpdate = i % 5 == 0;
    saveEntry(dmod, markers, 1 + i % 3);
}

}  // namespace

int main()
{
    auto root = std::filesystem::temp_directory_path() / "vardel_entry_bench";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    writeInstallationData(root / "pgmdata");
    {
        Tdmod dmod(root);
        dmod.dmodCreate();
        fillMasters(dmod);
        auto file = root / "shows" / "QRB-00001-03-07-2025.dbf";
        dmod.Show.CopyStruTo(file.string());
        dmod.openShowTable(file);
        dmod.currentShowNumber = 1;
        EntryMarkers markers;
        // Answers no dialog: duplicates do not occur (each number once).
        double build = msPer(1000, [&](int i) { typeEntry(dmod, markers, i * 13); });
        // These look up R10001 to R10020.
        double add = msPer(20, [&](int i) { typeEntry(dmod, markers, 30000 + i); });
        double edit = msPer(20, [&](int i) {
            // Visits records 1, 38, 75… up to 1 + 19 × 37 = 704, all among the entries typed
            // above.
            dmod.TzDbf1.Go(static_cast<uint32_t>(1 + i * 37));
            dmod.TzDbf1.Edit();
            dmod.TzDbf1.PutFieldText("notes", "edited");
            saveEntry(dmod, markers, 2);
        });
        // Alternating Next and Prior keeps the cursor moving between neighbours, so all 200 moves
        // stay near one place.
        double move = msPer(200, [&](int i) {
            if (i % 2)
                dmod.TzDbf1.Next();
            else
                dmod.TzDbf1.Prior();
            rememberEntry(dmod, markers);
        });
        // The index is ignored; the same full count is repeated 20 times.
        double counts = msPer(20, [&](int) { countEntries(dmod.TzDbf1); });
        std::printf("entries %u, dogs %u, owners %u\n", dmod.TzDbf1.RecordCount(),
                    dmod.Dogs.RecordCount(), dmod.Owners.RecordCount());
        std::printf("save new entry (typing 1,000): %8.2f ms\n", build);
        std::printf("save new entry (show of 1,000): %7.2f ms\n", add);
        std::printf("save edited entry:           %8.2f ms\n", edit);
        std::printf("move + panel lookups:        %8.2f ms\n", move);
        std::printf("entry count refresh:         %8.2f ms\n", counts);
    }
    // Runs after the block closes, so Tdmod has been destroyed before its folder is deleted.
    std::filesystem::remove_all(root);
    return 0;
}
