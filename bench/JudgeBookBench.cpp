// Speed of the judge's books on a 1,000-entry show: every class of every trial of the four
// books, results included, filled and laid out as documents, then the whole set rendered to one
// PDF. Targets: 0.5 s for the documents, 2 s for the PDF. Run the release build:
// build/release/bench/judge_book_bench

#include "BenchShow.h"
#include "ClassCodes.h"
#include "JudgeBookFill.h"
#include "JudgeBookLayout.h"
#include "ReportOutput.h"
#include "Tdmod.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Each entry gets one class in each of the four books.
constexpr int kEntries = 1000;

double timed(const std::function<void()>& work)
{
    auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One book to print, with the key of every class that book is filled for.
struct BookJob {
    vardel::BookKind kind;
    std::vector<std::string> keys;
};

// Each entry goes in one class of each book's section, on a day and trial chosen by its number.
std::vector<BookJob> addEntries(vardel::Tdmod& dmod)
{
    using vardel::Section;
    const std::pair<vardel::BookKind, Section> books[] = {
        {vardel::BookKind::Agility, Section::Agility},
        {vardel::BookKind::Obedience, Section::Obedience},
        {vardel::BookKind::Rally, Section::Rally},
        {vardel::BookKind::FamObed, Section::FamObed}};
    std::vector<BookJob> jobs;
    for (const auto& [kind, section] : books) {
        BookJob job{kind, {}};
        for (int day : {1, 2})
            for (int trial : {1, 2})
                for (const vardel::ClassCode& code : vardel::classCodes(section)) {
                    // The key is the day digit, then the trial digit, then the class code. Day 2,
                    // trial 1 and code "X" give "21X".
                    const std::string key =
                        std::to_string(day) + std::to_string(trial) + std::string(code.code);
                    // Agility classes and codes starting "R3" get one key per division 1..3; every
                    // other class gets one key. Each book thus has four day-trial pairs times its
                    // codes, tripled for those classes.
                    if (section == Section::Agility || code.code.starts_with("R3")) {
                        for (const char* division : {"1", "2", "3"})
                            job.keys.push_back(key + division);
                    } else {
                        job.keys.push_back(key);
                    }
                }
        jobs.push_back(job);
    }
    vardel::TTzDbf& entries = dmod.TzDbf1;
    vardel::TTzDbf& results = dmod.Results;
    for (int i = 0; i < kEntries; ++i) {
        const std::string n = std::to_string(10000 + i);
        // The division cycles 1, 2, 3 and is shared by the entry and all four of its results.
        const std::string division = std::to_string(1 + i % 3);
        entries.ClearRecord();
        entries.PutFieldText("reg", "R" + n);
        entries.PutFieldText("dog", "DOG " + n);
        entries.PutFieldText("breed", "Border Collie");
        entries.PutFieldText("arm", n.substr(1));
        entries.PutFieldText("ht_div", division);
        for (const auto& [kind, section] : books) {
            const auto codes = vardel::classCodes(section);
            // The class is chosen by i modulo the section's code count, so entries spread across
            // every class of the section.
            const vardel::ClassCode& code = codes[static_cast<std::size_t>(i) % codes.size()];
            // With the next line, i = 0, 1, 2, 3 give day-trial pairs (1,1), (2,1), (1,2), (2,2),
            // covering all four pairs every four entries.
            const int day = 1 + i % 2;
            const int trial = 1 + (i / 2) % 2;
            entries.PutFieldBool(vardel::flagFieldName(day, trial, code), true);
            results.ClearRecord();
            results.PutFieldText("day", std::to_string(day));
            results.PutFieldText("trial", std::to_string(trial));
            // The key comes from the same flag field name and division as the entry's flag, so
            // each result matches the class its dog was entered in.
            results.PutFieldText("db_key", vardel::dbKeyOfFlagField(
                                               vardel::flagFieldName(day, trial, code), division));
            results.PutFieldText("reg", "R" + n);
            results.PutFieldText("score", std::to_string(170 + i % 30));
            results.PutFieldText("place", std::to_string(1 + i % 4));
            results.AppendRec();
        }
        // Appended only after all four flags are set on the one record buffer; the results were
        // appended inside the loop.
        entries.AppendRec();
    }
    return jobs;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Must be set before QGuiApplication is built, so rendering needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::BenchShow show("vardel-book-bench");
    if (!show.ok())
        return 1;
    {
        vardel::Tdmod& dmod = show.dmod();
        dmod.openResults(38);
        const std::vector<BookJob> jobs = addEntries(dmod);
        // Sets the entry order to the ARMBAND tag before the books are filled.
        dmod.TzDbf1.SetOrderToTag("ARMBAND");

        // Gathers the pages of every book into one landscape document for a single PDF.
        vardel::ReportDocument all;
        all.orientation = vardel::PageOrientation::landscape;
        vardel::BookPrintOptions options;
        options.includeResults = true;
        vardel::Notes notes;
        int classes = 0;
        // The timing covers both filling and laying out, for all four books.
        const double documents = timed([&] {
            for (const BookJob& job : jobs) {
                vardel::fillJudgeBook(dmod, job.kind, job.keys, true);
                vardel::ReportDocument book =
                    vardel::judgeBookDocument(dmod, job.kind, options, notes);
                classes += static_cast<int>(job.keys.size());
                // Pages are moved, not copied, into the combined document; each book's own
                // document is dropped afterwards.
                for (vardel::ReportPage& page : book.pages)
                    all.pages.push_back(std::move(page));
            }
        });
        QByteArray pdf;
        const double render = timed([&] { pdf = vardel::reportPdf(all); });

        std::printf("entries %d, classes %d, pages %zu, judge messages %zu\n", kEntries, classes,
                    all.pages.size(), notes.size());
        std::printf("all books filled and laid out:  %.3f s   (target 0.5 s)\n", documents);
        // Milliseconds per page are render seconds × 1000 divided by the page count. For example,
        // 1.2 s over 600 pages gives 2.00 ms.
        std::printf("rendered to one PDF (%d KB):   %.3f s   (target 2 s, %.2f ms a page)\n",
                    static_cast<int>(pdf.size() / 1024), render,
                    render * 1e3 / static_cast<double>(all.pages.size()));
    }
    return 0;
}
