// Speed of the scoring core on a 1,000-entry show: loading a 300-dog agility class (first load
// and reload), its placings, one typed line posted through the posting rule with the placings
// calculated again (the show-day step, against its 50 ms budget), and the catalog of the largest
// section. Run the release build:
// build/release/bench/scoring_bench

#include "BenchShow.h"
#include "Placings.h"
#include "ResultsTable.h"
#include "ScorePosting.h"
#include "Tdmod.h"
#include "WorkTableBuilds.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEntries = 1000;
constexpr int kClassDogs = 300;
const char* const kOtherClasses[] = {"d1t1a1a", "d1t1a2a", "d1t1a2b", "d1t1a3"};

double timed(const std::function<void()>& work)
{
    auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void addEntries(vardel::TTzDbf& entries)
{
    for (int i = 0; i < kEntries; ++i) {
        std::string n = std::to_string(10000 + i);
        entries.ClearRecord();
        entries.PutFieldText("reg", "R" + n);
        entries.PutFieldText("dog", "DOG " + n);
        entries.PutFieldText("last", "OWNER " + std::to_string(i % 97));
        entries.PutFieldText("breed", "Border Collie");
        entries.PutFieldText("arm", n.substr(1));
        entries.PutFieldText("shownum", "38");
        entries.PutFieldText("ht_div", i < kClassDogs ? "2" : "1");
        entries.PutFieldBool(i < kClassDogs ? "d1t1a1b" : kOtherClasses[i % 4], true);
        entries.PutFieldBool("d1t1ua", i % 3 == 0);
        entries.AppendRec();
    }
}

// Scores every row of the loaded class, so they survive the next purge and can be placed.
void scoreClass(vardel::TTzDbf& results)
{
    int i = 0;
    for (results.First(); !results.Eof(); results.Next(), ++i) {
        results.Edit();
        results.PutFieldText("score", std::to_string(160 + i % 40));
        results.PutFieldText("nq", i % 40 >= 10 ? "Q" : "NQ");
        results.PutFieldFloat("srt_score", 160 + i % 40);
        results.PutFieldFloat("srt_time", 100 + i % 7);
        results.Post();
    }
}

}  // namespace

int main()
{
    bench::BenchShow show("vardel-scoring-bench");
    if (!show.ok())
        return 1;
    {
        vardel::Tdmod& dmod = show.dmod();
        addEntries(dmod.TzDbf1);
        dmod.openResults(38);

        double firstLoad =
            timed([&] { vardel::loadClassRows(dmod, "11A1B2", vardel::Section::Agility); });
        scoreClass(dmod.Results);
        double reload =
            timed([&] { vardel::loadClassRows(dmod, "11A1B2", vardel::Section::Agility); });
        double placings = timed(
            [&] { vardel::calculatePlacings(dmod.Results, "11A1B2", vardel::Section::Agility); });
        // One line as the score window posts it: the rule runs as the table's before-post handler.
        dmod.Results.BeforePost = [](vardel::TTzDbf& results) {
            vardel::ScoreLine line = vardel::readScoreLine(results);
            vardel::postScoreLine(line, {vardel::Section::Agility, "A1B2", 40}, true);
            vardel::writeScoreLine(results, line);
        };
        dmod.Results.SetOrderToTag("DBKEY");
        dmod.Results.First();
        dmod.Results.Skip(kClassDogs / 2);
        double postLine = timed([&] {
            dmod.Results.Edit();
            dmod.Results.PutFieldText("runtime", "38.25");
            dmod.Results.PutFieldText("score", "195");
            dmod.Results.Post();
            vardel::calculatePlacings(dmod.Results, "11A1B2", vardel::Section::Agility);
        });
        dmod.Results.BeforePost = nullptr;
        vardel::Notes notes;
        double catalog = timed([&] { vardel::buildCatalog(dmod, 38, "1", "1", "Agility", notes); });

        std::printf("entries %d, class of %d dogs\n", kEntries, kClassDogs);
        std::printf("load class rows, first load (creates rows):  %.4f s\n", firstLoad);
        std::printf("load class rows, reload (refreshes rows):    %.4f s\n", reload);
        std::printf("calculate placings:                          %.4f s\n", placings);
        std::printf(
            "post one line + placings:                    %.4f s  (%.2f of the 50 ms budget)\n",
            postLine, postLine / 0.050);
        std::printf("build catalog, agility day 1 trial 1 (%u rows): %.4f s\n",
                    dmod.Catalog.RecordCount(), catalog);
    }
    return 0;
}
