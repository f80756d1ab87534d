// Speed of the table store on a dog master of 100,000 records (10% deleted), each figure beside
// a baseline measured in the same run. Run the release build: build/release/bench/tablestore_bench

#include "DbfTool.h"
#include "DogMasterFixture.h"
#include "PeakHeap.h"

#include "Expression.h"
#include "FieldCodec.h"
#include "FileIo.h"
#include "KeyEncoding.h"
#include "TTzDbf.h"
#include "TableError.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;
// Number of records written to the generated dog master; the labels of the find and append figures
// assume this count.
constexpr int kRecords = 100000;
// Runs taken by bestOf; it also divides the page-read counter, which adds up over every run.
constexpr int kRepeats = 3;

// One run, in seconds.
double timeOnce(const std::function<void()>& work)
{
    auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Best of a few runs, in seconds; `prepare` runs untimed before each.
double bestOf(
    const std::function<void()>& work, const std::function<void()>& prepare = [] {})
{
    // A start far above any real run, so the first run always replaces it.
    double best = 1e9;
    for (int i = 0; i < kRepeats; ++i) {
        // Runs before every timed run, so work that changes its input, such as sorting in place,
        // starts from the same state each time.
        prepare();
        best = std::min(best, timeOnce(work));
    }
    return best;
}

// Counts the 1024-byte page reads of index files, to show a seek reads one page a level.
struct CountingFileSystem : vardel::DiskFileSystem {
    struct File : vardel::RandomAccessFile {
        std::unique_ptr<vardel::RandomAccessFile> inner;
        long* pageReads;
        std::size_t readAt(uint64_t offset, void* buffer, std::size_t length) override
        {
            // Only reads of exactly 1024 bytes count as page reads; reads of any other length pass
            // through uncounted.
            if (length == 1024)
                ++*pageReads;
            return inner->readAt(offset, buffer, length);
        }
        void writeAt(uint64_t offset, const void* buffer, std::size_t length) override
        {
            inner->writeAt(offset, buffer, length);
        }
        uint64_t size() override { return inner->size(); }
        void truncate(uint64_t length) override { inner->truncate(length); }
        bool lock(bool exclusive) override { return inner->lock(exclusive); }
    };
    std::unique_ptr<vardel::RandomAccessFile> open(const std::filesystem::path& path,
                                                   vardel::OpenMode mode) override
    {
        auto file = std::make_unique<File>();
        file->inner = DiskFileSystem::open(path, mode);
        // Points at the file system's own counter, so every file opened through it must be closed
        // before the file system is destroyed.
        file->pageReads = &pageReads;
        return file;
    }
    long pageReads = 0;
};

// Reads the file from start to end in 1 MB pieces into `block`, which the caller allocates
// once: the baseline is the reading, not the faults of fresh memory.
void readWholeFile(const std::filesystem::path& path, std::vector<char>& block)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::size_t total = 0;
    // Each piece overwrites the same block; only the byte total is kept.
    while (std::size_t n = std::fread(block.data(), 1, block.size(), file))
        total += n;
    std::fclose(file);
    // Gives the byte total a use, so the reading counts as work done.
    if (total == 0)
        std::printf("empty file\n");
}

// The keys of every tag for every record, as plain strings.
std::vector<std::vector<std::string>> allKeys(vardel::TTzDbf& table)
{
    std::vector<std::vector<std::string>> keys;
    // One key list per tag, in the order dogMasterTags gives, each filled by walking the table in
    // its current order.
    for (const auto& tag : bench::dogMasterTags()) {
        auto expression = vardel::Expression::parse(tag.keyExpression, table.Fields());
        std::vector<std::string> tagKeys;
        for (table.First(); !table.Eof(); table.Skip(1))
            tagKeys.push_back(
                expression->evaluate({table.RecordBuffer(), table.RecNo(), false}).text);
        keys.push_back(std::move(tagKeys));
    }
    return keys;
}

void openTable(vardel::TTzDbf& table, const std::filesystem::path& path)
{
    table.SetDbfFileName(path.string());
    table.SetExclusive(true);
    table.Open();
}

// Decodes every field of the current record without allocating; returns a checksum.
std::size_t decodeFields(const char* record, const vardel::FieldSchema& fields)
{
    // A checksum only: numbers and day numbers are added in, and text fields add their trimmed
    // length.
    std::size_t sum = 0;
    for (const vardel::FieldInfo& field : fields) {
        switch (field.type) {
        case 'N':
            sum += static_cast<std::size_t>(vardel::field_codec::getNumber(record, field));
            break;
        case 'L': sum += vardel::field_codec::getBool(record, field); break;
        case 'D':
            sum +=
                static_cast<std::size_t>(vardel::field_codec::getDate(record, field).dayNumber());
            break;
        // Every other field type, character fields among them, is counted by its trimmed text.
        default: sum += vardel::field_codec::trimmedText(record, field).size();
        }
    }
    return sum;
}

void reportBuild(const std::filesystem::path& table_path, const std::filesystem::path& index)
{
    vardel::TTzDbf table("Dogs");
    openTable(table, table_path);
    auto keys = allKeys(table);
    // Refilled from `keys` before each timed run, since sorting in place would hand later runs
    // keys that are already sorted.
    std::vector<std::vector<std::string>> copies;
    std::vector<char> block(1 << 20);
    double baseline = bestOf(
        [&] {
            readWholeFile(table_path, block);
            for (auto& tagKeys : copies)
                std::sort(tagKeys.begin(), tagKeys.end());
        },
        [&] { copies = keys; });
    // Each run rebuilds the same index file, all four tags at once.
    double build = bestOf([&] { table.MakeIndex(bench::dogMasterTags(), index.string()); });
    std::printf("build four tags:        %8.1f ms   baseline (read + sort keys x4) %8.1f ms   "
                "ratio %.2f (target <= 2)\n",
                build * 1e3, baseline * 1e3, build / baseline);

    std::size_t keyBytes = 0;
    // An estimate: each tag's key count times the length of its first key, taking every key of a
    // tag to be that long.
    for (auto& tagKeys : keys)
        keyBytes += tagKeys.size() * tagKeys.front().size();
    // The key strings are released before the reset, so the peak measures the build's own heap
    // rather than the keys held here.
    keys.clear();
    copies.clear();
    bench::resetPeakHeap();
    table.MakeIndex(bench::dogMasterTags(), index.string());
    std::size_t peak = bench::peakHeapSinceReset();
    std::printf(
        "build peak heap:        %8.1f MB   keys %8.1f MB                      ratio %.2f\n",
        peak / 1e6, keyBytes / 1e6, static_cast<double>(peak) / static_cast<double>(keyBytes));
}

// Every record in natural order with every field decoded: the table store's own full read.
std::size_t scanDecoding(vardel::TTzDbf& table)
{
    std::size_t sum = 0;
    for (table.First(); !table.Eof(); table.Skip(1))
        sum += decodeFields(table.RecordBuffer(), table.Fields());
    return sum;
}

// Both sides are short and the file stays in the page cache: each figure is the best of many
// runs, taken in turns with its baseline, which leaves out the moments another process has the
// processor.
constexpr int kScanRepeats = 45;

void reportScan(const std::filesystem::path& table_path)
{
    vardel::TTzDbf table("Dogs");
    openTable(table, table_path);
    std::vector<char> block(1 << 20);
    std::size_t sum = 0;
    // Each figure keeps its own minimum over the repeats; the three are taken in turns so a slow
    // moment hits all of them alike.
    double baseline = 1e9;
    double scan = 1e9;
    double moveOnly = 1e9;
    for (int i = 0; i < kScanRepeats; ++i) {
        baseline = std::min(baseline, timeOnce([&] { readWholeFile(table_path, block); }));
        scan = std::min(scan, timeOnce([&] { sum += scanDecoding(table); }));
        // Reads one byte of each record, so this time covers moving through the records without
        // decoding any field.
        moveOnly = std::min(moveOnly, timeOnce([&] {
                                for (table.First(); !table.Eof(); table.Skip(1))
                                    sum += static_cast<unsigned char>(table.RecordBuffer()[1]);
                            }));
    }
    std::printf("scan + decode fields:   %8.1f ms   baseline (sequential read)     %8.1f ms   "
                "ratio %.2f (target <= 3)\n",
                scan * 1e3, baseline * 1e3, scan / baseline);
    std::printf("  moving through the records alone: %.1f ms (ratio %.2f)\n", moveOnly * 1e3,
                moveOnly / baseline);
    // Gives the checksum a use, so the decoding counts as work done.
    if (sum == 0)
        std::printf("nothing decoded\n");
}

// The command-line dump, every field of every record as CSV, against the table store's own scan,
// in turns with it. Written to /dev/null: the formatting counts, not the disk.
void reportDump(const std::filesystem::path& table_path)
{
    // A POSIX device; the output is formatted and then thrown away.
    std::ofstream sink("/dev/null");
    std::ostringstream err;
    // Holds only the last run's status, while `err` collects messages from every run.
    int status = 0;
    std::size_t sum = 0;
    double scan = 1e9;
    double dump = 1e9;
    for (int i = 0; i < kScanRepeats; ++i) {
        // Opened and closed each time, as the dump opens the file: the two cannot hold it at
        // once.
        scan = std::min(scan, timeOnce([&] {
                            vardel::TTzDbf table("Dogs");
                            openTable(table, table_path);
                            sum += scanDecoding(table);
                        }));
        dump = std::min(dump, timeOnce([&] {
                            status = vardel::dbftool::run({"dump", table_path.string()}, sink, err);
                            // The flush stays inside the timed span, so output still in the buffer
                            // is counted.
                            sink.flush();
                        }));
    }
    if (status != 0)
        std::printf("dump failed: %s\n", err.str().c_str());
    std::printf("vardel-dbf dump:        %8.1f ms   baseline (scan + decode fields) %7.1f ms   "
                "ratio %.2f (target <= 3)\n",
                dump * 1e3, scan * 1e3, dump / scan);
    if (sum == 0)
        std::printf("nothing decoded\n");
}

void reportWalkAndFind(const std::filesystem::path& table_path, const std::filesystem::path& index)
{
    CountingFileSystem counting;
    // Installed before the table opens, so the table and index files are opened through the
    // counter; it is removed again at the end.
    vardel::FileSystem::install(&counting);
    vardel::TTzDbf table("Dogs");
    openTable(table, table_path);
    // The index is rebuilt here because this table was opened through the counting file system.
    table.MakeIndex(bench::dogMasterTags(), index.string());
    table.SetIndexTo(index.string());
    table.SetOrderToTag("OWNERNAME");
    long visited = 0;
    double walk = bestOf([&] {
        visited = 0;
        for (table.First(); !table.Eof(); table.Skip(1))
            ++visited;
    });
    std::printf("walk tag in key order:  %8.0f records/s (%ld records, target >= 1,000,000)\n",
                visited / walk, visited);

    // The registration numbers are collected in REGNUM order, shuffled with a fixed seed so each
    // run seeks the same sample, and cut to 20,000, which needs at least that many records.
    table.SetOrderToTag("REGNUM");
    std::vector<std::string> regs;
    for (table.First(); !table.Eof(); table.Skip(1))
        regs.push_back(table.GetFieldString("reg"));
    std::mt19937 random(5);
    std::shuffle(regs.begin(), regs.end(), random);
    regs.resize(20000);
    int levels = 0;
    // Follows the first pointer of each page down from the first tag's root, counting pages until
    // a leaf: the height of that tree.
    for (uint32_t block = table.Index()->tag(0).header.rootBlock;;) {
        vardel::mdx::Page page;
        table.Index()->readPage(0, block, page);
        ++levels;
        if (page.isLeaf())
            break;
        block = page.pointer(0);
    }
    // Reset after the walks and the descent, which also read pages, so only the seeks are counted.
    counting.pageReads = 0;
    int found = 0;
    double seeks = bestOf([&] {
        found = 0;
        for (const std::string& reg : regs)
            found += table.Find(reg);
    });
    // The counter ran through every repeat, so it is divided by repeats times seeks: for example,
    // 180,000 reads over 3 × 20,000 seeks give 3.00 reads a seek.
    double readsPerSeek =
        static_cast<double>(counting.pageReads) / (kRepeats * static_cast<double>(regs.size()));
    std::printf("find on 100,000 keys:   %8.2f us per seek, %.2f page reads per seek, tree of %d "
                "levels (%d of %zu found)\n",
                seeks * 1e6 / static_cast<double>(regs.size()), readsPerSeek, levels, found,
                regs.size());
    // Closed before the counting file system is uninstalled, while the open files still point at
    // its counter.
    table.Close();
    vardel::FileSystem::install(nullptr);
}

void reportAppend(const std::filesystem::path& folder)
{
    std::filesystem::path path = folder / "appended.dbf";
    // Clears the table left by an earlier run; the index file is rebuilt by MakeIndex below.
    std::filesystem::remove(path);
    vardel::TTzDbf source("Source");
    openTable(source, folder / "dogmaster45.dbf");
    vardel::TTzDbf table("Dogs");
    // The fields are set before opening the new table.
    table.DbfFields = bench::dogMasterFields();
    openTable(table, path);
    // Only the first two tags are maintained while appending.
    vardel::TagDefinitions two(bench::dogMasterTags().begin(), bench::dogMasterTags().begin() + 2);
    table.MakeIndex(two, (folder / "appended.mdx").string());
    table.SetIndexTo((folder / "appended.mdx").string());
    std::vector<std::vector<char>> records;
    for (source.First(); !source.Eof(); source.Skip(1))
        records.emplace_back(source.RecordBuffer(), source.RecordBuffer() + 182);
    // The clock starts after the source is read into memory, so only the appends and the flush are
    // timed.
    auto start = Clock::now();
    for (const auto& record : records) {
        table.ClearRecord();
        // Every field is written back as text from its raw stored bytes, whatever its type.
        for (const auto& field : table.Fields())
            table.PutFieldText(field.name, std::string(record.data() + field.offset,
                                                       static_cast<std::size_t>(field.length)));
        table.AppendRec();
    }
    table.FlushDbf();
    double total = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("append 100,000 records with two tags maintained: %.2f s (%.1f us per record)\n",
                total, total * 1e6 / static_cast<double>(records.size()));
}

}  // namespace

// "tablestore_bench scan" runs the scan alone, for profiling it.
int main(int argc, char** argv)
{
    const bool scanOnly = argc > 1 && std::string_view(argv[1]) == "scan";
    // Table errors are caught below as ETableError.
    vardel::setTableErrorReporting(false);
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "vardel-bench";
    std::filesystem::create_directories(folder);
    std::filesystem::path table = folder / "dogmaster45.dbf";
    std::filesystem::path index = folder / "dogmaster45.mdx";
    bench::writeDogMaster(table, kRecords);
    std::printf("dog master: %d records, 10%% deleted, %.1f MB\n", kRecords,
                static_cast<double>(std::filesystem::file_size(table)) / 1e6);
    try {
        // The scan-only run always removes the folder, whatever VARDEL_BENCH_KEEP says.
        if (scanOnly) {
            reportScan(table);
            std::filesystem::remove_all(folder);
            return 0;
        }
        // The reports run in this order on the same folder; reportAppend reads the dog master
        // written above.
        reportBuild(table, index);
        reportScan(table);
        reportDump(table);
        reportWalkAndFind(table, index);
        reportAppend(folder);
    } catch (const vardel::ETableError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // Setting VARDEL_BENCH_KEEP keeps the generated files for inspection.
    if (!std::getenv("VARDEL_BENCH_KEEP"))
        std::filesystem::remove_all(folder);
    return 0;
}
