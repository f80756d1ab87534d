// Writes dogs.dbf and dogs.mdx into a folder through the table component with the index open
// while records are appended, rewritten and deleted, so every key goes in by key maintenance and
// the tags grow by leaf, inner and root splits. The peer check compares other readers with it.

#include "CodePage.h"
#include "TTzDbf.h"
#include "TableError.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using vardel::TTzDbf;

// rewrite() and remove() pick among records 1..kRecords, so they depend on every append running
// first. Picks are random with repeats, so fewer than kDeletions distinct records may end up
// deleted.
constexpr int kRecords = 3000;
constexpr int kRewrites = 400;
constexpr int kDeletions = 180;

// Name pieces, written in UTF-8 here and held in memory as Windows-1252. Some letters (Š, Œ,
// ø) are not in the storage page and are stored as their nearest plain letter.
const std::vector<std::string> kFirst{"Ann",  "Zoë",    "Renée", "Jürgen", "François",
                                      "Åse",  "Hélène", "Šárka", "Björn",  "Émile",
                                      "Maël", "Ñico",   "Ben",   "Chloé",  "Ida"};
const std::vector<std::string> kLast{"Smith", "Müller",  "Ñúñez", "Çelik", "Straße",
                                     "Œuvre", "Løvland", "Dupré", "Åberg", "O'Neil",
                                     "Gaël",  "Öztürk",  "Brown", "Young", "ÿves"};
const std::vector<std::string> kDog{"Rex",    "Bellé", "Félix", "Möhre", "Schäfer", "Niño",
                                    "Chérie", "Blü",   "Dash",  "Ace",   "Éclair",  "Zéro"};
const std::vector<std::string> kBreed{"Border Collie", "Shetland Sheepdog",
                                      "Papillon",      "Berger Blanc Suisse",
                                      "Münsterländer", "Pyrenean Shepherd"};

class Writer {
public:
    // The fixed seed makes mt19937 give the same values on every run, so each run writes the same
    // record contents.
    explicit Writer(const std::filesystem::path& folder) : random_(20250307)
    {
        dogs_.DbfFields = {"reg, C, 10, 0",     "dog, C, 40, 0",     "breed, C, 25, 0",
                           "ht, C, 5, 0",       "first, C, 30, 0",   "last, C, 20, 0",
                           "owner_id, C, 5, 0", "lastdate, D, 8, 0", "deepchest, L, 1, 0",
                           "amount, N, 6, 2"};
        // Both files are removed first, so Open creates an empty table from DbfFields.
        // std::filesystem::remove does not throw when a file is missing.
        std::filesystem::remove(folder / "dogs.dbf");
        std::filesystem::remove(folder / "dogs.mdx");
        dogs_.SetDbfFileName((folder / "dogs.dbf").string());
        dogs_.SetExclusive(true);
        dogs_.Open();
        const std::string index = (folder / "dogs.mdx").string();
        // The tags are built over an empty table, so each of the 3000 appends inserts its keys one
        // by one. DOGNAME is the only descending tag.
        dogs_.MakeIndex({{"REGNUM", "upper(reg)+str(recno(),5)", "", false, false},
                         {"OWNERNAME", "upper(last + first)+str(recno(),5)", "", false, false},
                         {"DOGNAME", "upper(dog)+str(recno(),5)", "", true, false}},
                        index);
        dogs_.SetIndexTo(index);
    }

    void append()
    {
        dogs_.ClearRecord();
        dogs_.PutFieldText("reg", "R" + number(1000000));
        dogs_.PutFieldText("dog", dogName());
        dogs_.PutFieldText("breed", ansi(pick(kBreed)));
        // The heights are 8, 12, 16, 20 or 24.
        dogs_.PutFieldText("ht", std::to_string(8 + 4 * below(5)));
        dogs_.PutFieldText("first", ansi(pick(kFirst)));
        dogs_.PutFieldText("last", ansi(pick(kLast)));
        dogs_.PutFieldText("owner_id", number(100000));
        // Four picks out of five give a date written as YYYYMMDD: 2015+3, month 7, day 9 gives
        // "20180709". Otherwise lastdate stays blank from ClearRecord.
        if (below(5) != 0)
            dogs_.PutFieldText("lastdate", std::to_string(2015 + below(11)) +
                                               twoDigits(1 + below(12)) + twoDigits(1 + below(28)));
        dogs_.PutFieldBool("deepchest", below(2) == 0);
        // below(101000) lies in 0..100999, so amount runs from -20.00 to 989.99. Both ends are six
        // characters, which fits the N 6,2 field.
        dogs_.PutFieldFloat("amount", (static_cast<double>(below(101000)) - 2000.0) / 100.0);
        dogs_.AppendRec();
    }

    // Changes the key fields of a record: the old keys leave their pages, the new ones enter
    // others.
    void rewrite()
    {
        // The record is changed after Go without Edit and written with ReplaceRec, the same way
        // the component tests rewrite records.
        dogs_.Go(1 + static_cast<uint32_t>(below(kRecords)));
        dogs_.PutFieldText("dog", dogName());
        dogs_.PutFieldText("last", ansi(pick(kLast)));
        // About one rewrite in three also replaces reg, with an "S" prefix, so REGNUM keys move
        // too.
        if (below(3) == 0)
            dogs_.PutFieldText("reg", "S" + number(1000000));
        dogs_.ReplaceRec();
    }

    void remove()
    {
        dogs_.Go(1 + static_cast<uint32_t>(below(kRecords)));
        dogs_.DeleteRec();
    }

    void close() { dogs_.Close(); }

private:
    // Returns a value in 0..n-1; n must be positive.
    int below(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }
    const std::string& pick(const std::vector<std::string>& from)
    {
        return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
    }
    std::string number(int range) { return std::to_string(below(range)); }
    static std::string ansi(const std::string& utf8) { return vardel::utf8ToAnsi(utf8); }
    // Pads to two digits: 7 gives "07".
    static std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
    std::string dogName()
    {
        // Builds two dog names and a number below 100, such as "Rex Ace 42", converted to the
        // storage code page before it fills the 40-wide field.
        return ansi(pick(kDog) + " " + pick(kDog) + " " + std::to_string(below(100)));
    }

    TTzDbf dogs_{"Dogs"};
    std::mt19937 random_;
};

}  // namespace

int main(int argc, char** argv)
{
    // Exit status 2 means bad usage, 1 means an exception was caught, and 0 means the folder was
    // written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: peer_fixture FOLDER\n");
        return 2;
    }
    // Table errors are raised as exceptions so the catch below reports them and exits with 1.
    vardel::setTableErrorReporting(false);
    try {
        std::filesystem::create_directories(argv[1]);
        Writer writer(argv[1]);
        for (int i = 0; i < kRecords; ++i)
            writer.append();
        for (int i = 0; i < kRewrites; ++i)
            writer.rewrite();
        for (int i = 0; i < kDeletions; ++i)
            writer.remove();
        writer.close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "peer_fixture: %s\n", e.what());
        return 1;
    }
    std::printf("peer_fixture: %d records appended, %d rewrites, %d deletions\n", kRecords,
                kRewrites, kDeletions);
    return 0;
}
