// Speed of determining High In Trial on a 1,000-entry trial: the catalog rebuilt for agility,
// day 1 trial 1, with every dog's result merged, then the scoring check over it. Run the release
// build: build/release/bench/hit_bench

#include "BenchShow.h"
#include "HighInTrial.h"
#include "Tdmod.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEntries = 1000;
constexpr int kRuns = 15;
// Entries cycle through these codes by i % 5, so each class gets 200 entries.
const char* const kClasses[] = {"a1a", "a1b", "a2a", "a2b", "a3"};

// Returns seconds. main multiplies the medians by 1000 to print milliseconds.
double timed(const std::function<void()>& work)
{
    auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Every entry in one agility class of day 1 trial 1, with a typed result: most qualify, a few
// did not, and a few were not scored yet.
void addScoredEntries(vardel::Tdmod& dmod)
{
    vardel::TTzDbf& entries = dmod.TzDbf1;
    vardel::TTzDbf& results = dmod.Results;
    for (int i = 0; i < kEntries; ++i) {
        const std::string n = std::to_string(10000 + i);
        const std::string code = kClasses[i % 5];
        const std::string div = std::to_string(1 + i % 3);
        entries.ClearRecord();
        entries.PutFieldText("reg", "R" + n);
        entries.PutFieldText("dog", "DOG " + n);
        entries.PutFieldText("first", "ANN");
        entries.PutFieldText("last", "OWNER " + std::to_string(i % 97));
        entries.PutFieldText("breed", "Border Collie");
        entries.PutFieldText("arm", n.substr(1));
        entries.PutFieldText("shownum", "38");
        entries.PutFieldText("ht_div", div);
        entries.PutFieldBool("d1t1" + code, true);
        entries.AppendRec();
        // Entries 49, 99, 149… get no result row, leaving 20 dogs not scored yet.
        if (i % 50 == 49)
            continue;
        // Scores cycle 160..200. From 170 up the run is marked Q, so i = 5 gives 165 NQ and i = 10
        // gives 170 Q: 31 of every 41 qualify.
        const int score = 160 + i % 41;
        results.ClearRecord();
        results.PutFieldText("day", "1");
        results.PutFieldText("trial", "1");
        // The key is the class code plus the division, upper-cased. i = 7 gives code "a2a" and
        // division "2", so "A2A2".
        std::string dbKey = code + div;
        for (char& c : dbKey)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        results.PutFieldText("db_key", dbKey);
        results.PutFieldText("reg", "R" + n);
        results.PutFieldText("score", std::to_string(score));
        results.PutFieldText("runtime", std::to_string(30 + i % 20) + ".25");
        results.PutFieldText("nq", score >= 170 ? "Q" : "NQ");
        results.PutFieldFloat("srt_score", score);
        // Sort times run from 100 to 109.5 in half steps, repeating every 20 entries.
        results.PutFieldFloat("srt_time", 100 + (i % 20) * 0.5);
        results.AppendRec();
    }
}

// Sorts its own copy and returns the middle element, the upper middle for an even count. The
// vector must not be empty; with 15 runs this is the eighth value.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main()
{
    bench::BenchShow show("vardel-hit-bench");
    if (!show.ok())
        return 1;
    vardel::Tdmod& dmod = show.dmod();
    // The results table is opened with the same number written into each entry's shownum.
    dmod.openResults(38);
    addScoredEntries(dmod);

    std::vector<double> rebuilds;
    std::vector<double> checks;
    std::vector<double> totals;
    // Declared outside the loop, so the labels printed at the end come from the last run.
    vardel::ScoringCheck check;
    for (int run = 0; run < kRuns; ++run) {
        // A fresh Notes each run, so messages do not pile up across runs.
        vardel::Notes notes;
        const double rebuild = timed([&] {
            vardel::rebuildHighInTrialCatalog(dmod, vardel::Section::Agility, 1, 1, notes);
        });
        const double scoring =
            timed([&] { check = vardel::checkScoring(dmod.Catalog, vardel::Section::Agility); });
        rebuilds.push_back(rebuild);
        checks.push_back(scoring);
        totals.push_back(rebuild + scoring);
    }

    std::printf("entries %d, catalog rows %u, runs %d (medians)\n", kEntries,
                dmod.Catalog.RecordCount(), kRuns);
    std::printf("catalog rebuild (results merged):   %.2f ms\n", median(rebuilds) * 1000);
    std::printf("scoring check:                      %.2f ms\n", median(checks) * 1000);
    std::printf("High In Trial determination:        %.2f ms (target under 50 ms)\n",
                median(totals) * 1000);
    std::printf("labels: %s / %s\n", check.label1.c_str(), check.label2.c_str());
    return 0;
}
