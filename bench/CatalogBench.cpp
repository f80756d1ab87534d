// Speed of the mini catalog and the exhibitor index of a 1,000-entry show over two days: each
// entry in three classes (agility, obedience, rally) on one or more day-trials, 400 owners of
// whom every tenth is missing from the owner table. Each paper's print step (the catalog table
// rebuilt, rows read, pages drawn; the entries read by name, owners looked up, pages drawn) is
// timed against the target of one second, and beside it the part of the step that is only
// table work, measured in the same run. Run the release build:
// build/release/bench/catalog_bench

#include "BenchShow.h"
#include "ClassCodes.h"
#include "ExhibitorIndex.h"
#include "MiniCatalog.h"
#include "Tdmod.h"
#include "WorkTableBuilds.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEntries = 1000;
constexpr int kOwners = 400;
constexpr int kRuns = 5;

// The best of a few runs: the figure least disturbed by the rest of the machine.
double timed(const std::function<void()>& work)
{
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

void addShow(vardel::Tdmod& dmod)
{
    using vardel::Section;
    vardel::TTzDbf& dates = dmod.ShowDates;
    dates.ClearRecord();
    dates.PutFieldText("show_num", "38");
    dates.PutFieldText("num_days", "2");
    dates.PutFieldText("show_date", "03/07/2026");
    for (const char* flag :
         {"d1t1ag", "d1t2ag", "d2t1ag", "d2t2ag", "d1t1ob", "d2t1ob", "d1t1ro", "d2t2ro"})
        dates.PutFieldBool(flag, true);
    dates.AppendRec();

    vardel::TTzDbf& owners = dmod.Owners;
    for (int o = 0; o < kOwners; ++o) {
        if (o % 10 == 9)
            continue;
        const std::string id = std::to_string(100000 + o).substr(1);
        owners.ClearRecord();
        owners.PutFieldText("owner_id", id);
        owners.PutFieldText("first", "First" + id);
        owners.PutFieldText("last", "Last" + id);
        owners.PutFieldText("address", id + " Long Meadow Road");
        owners.PutFieldText("city", "Springfield");
        owners.PutFieldText("state", "IL");
        owners.PutFieldText("zip", "62701");
        owners.PutFieldText("phone", "217-555-0" + id.substr(2));
        owners.AppendRec();
    }

    vardel::TTzDbf& entries = dmod.TzDbf1;
    const Section sections[] = {Section::Agility, Section::Obedience, Section::Rally};
    for (int i = 0; i < kEntries; ++i) {
        const std::string n = std::to_string(10000 + i);
        const std::string owner = std::to_string(100000 + (i * 7) % kOwners).substr(1);
        entries.ClearRecord();
        entries.PutFieldText("reg", "R" + n);
        entries.PutFieldText("dog", "DOG NAME " + n);
        entries.PutFieldText("titles", i % 3 == 0 ? "CH" : "");
        entries.PutFieldText("breed", i % 5 == 0 ? "Poodle (Standard)" : "Border Collie");
        entries.PutFieldText("arm", n.substr(1));
        entries.PutFieldText("ht", "18.5");
        entries.PutFieldText("ht_div", std::to_string(1 + i % 3));
        entries.PutFieldText("owner_id", owner);
        entries.PutFieldText("first", "First" + owner);
        entries.PutFieldText("last", "Last" + owner);
        for (Section section : sections) {
            const auto codes = vardel::classCodes(section);
            const vardel::ClassCode& code = codes[static_cast<std::size_t>(i) % codes.size()];
            entries.PutFieldBool(vardel::flagFieldName(1, 1, code), true);
            if (i % 2 == 0)
                entries.PutFieldBool(vardel::flagFieldName(2, 1, code), true);
        }
        entries.AppendRec();
    }
}

}  // namespace

int main()
{
    bench::BenchShow show("vardel-catalog-bench");
    if (!show.ok())
        return 1;
    vardel::Tdmod& dmod = show.dmod();
    addShow(dmod);

    vardel::Notes notes;
    vardel::DrawnResult catalog;
    const double catalogStep = timed([&] {
        notes.clear();
        catalog = vardel::printMiniCatalog(dmod, notes);
    });
    std::vector<vardel::ReportRow> rows;
    const double catalogTables = timed([&] {
        dmod.openMiniCatalog(38);
        vardel::buildMiniCatalog(dmod, notes);
        dmod.MinCat.SetOrderToTag("SRTKEYARM");
        rows = vardel::readReportRows(dmod.MinCat, vardel::RowsFrom::first, true);
    });
    const vardel::CatalogShow catalogShow = vardel::catalogShow(dmod);
    const double catalogDrawing = timed([&] { vardel::miniCatalogDocument(rows, catalogShow); });

    vardel::ExhibitorIndexOptions options;
    options.armbands = options.phones = options.clubName = options.showDate = true;
    vardel::DrawnResult index;
    const double indexStep = timed([&] {
        notes.clear();
        index = vardel::printExhibitorIndex(dmod, options, notes);
    });
    const double indexTables = timed([&] {
        dmod.TzDbf1.SetOrderToTag("NAME");
        vardel::exhibitorOwners(vardel::readReportRows(dmod.TzDbf1, vardel::RowsFrom::first, true));
    });

    std::printf("entries %d, catalog rows %zu, owners %d (%d missing)\n", kEntries, rows.size(),
                kOwners, kOwners / 10);
    std::printf("mini catalog:     %.3f s for %zu pages  (target 1 s: %.2f of it); of the parts "
                "timed alone, table rebuilt and read %.3f s, pages drawn %.3f s\n",
                catalogStep, catalog.document.pages.size(), catalogStep, catalogTables,
                catalogDrawing);
    std::printf("exhibitor index:  %.3f s for %zu pages  (target 1 s: %.2f of it); reading the "
                "entries alone %.3f s\n",
                indexStep, index.document.pages.size(), indexStep, indexTables);
    return 0;
}
