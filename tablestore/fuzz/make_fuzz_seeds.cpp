// Writes a seed corpus for each fuzz target, made with the table store itself: valid tables,
// real production indexes of the index target's table, and the expression forms the program
// uses. Usage: make_fuzz_seeds OUTPUT_FOLDER (gets dbf_open/, mdx_seek/, expression/).

#include "FuzzTable.h"
#include "MemoryFileSystem.h"
#include "TTzDbf.h"
#include "TableError.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vardel::MemoryFileSystem;
using vardel::TagDefinitions;
using vardel::TTzDbf;

// The trunc flag replaces any seed left by an earlier run instead of adding to it.
void writeSeed(const fs::path& path, const std::vector<char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Builds the tables in an in-memory file system and copies only their finished bytes out to real
// files.
void writeTableSeeds(const fs::path& folder)
{
    MemoryFileSystem memory;
    // While installed, the table store's file access goes to this memory object. Installing
    // nullptr at the end detaches it before it is destroyed.
    vardel::FileSystem::install(&memory);
    {
        TTzDbf owners("Owners");
        owners.DbfFields = {"owner_id, C, 5, 0",  "last, C, 20, 0", "amount, N, 4, 0",
                            "srt_score, N, 6, 2", "paid, L, 1, 0",  "lastdate, D, 8, 0"};
        owners.SetDbfFileName("owners.dbf");
        owners.SetExclusive(true);
        owners.Open();
        // The values include a byte above 127, an empty value and an apostrophe, so the seeds
        // exercise translation and blank fields.
        const char* names[] = {"M\xFCller", "Smith", "", "O'Neil"};
        for (int i = 0; i < 4; ++i) {
            owners.ClearRecord();
            owners.PutFieldText("owner_id", "0001" + std::to_string(i));
            owners.PutFieldText("last", names[i]);
            // i * 12345 % 10000 gives 0, 2345, 4690 and 7035, all of which fit the four-digit
            // amount field.
            owners.PutFieldInteger("amount", i * 12345 % 10000);
            owners.PutFieldFloat("srt_score", 98.5 - i);
            owners.PutFieldBool("paid", i % 2 == 0);
            owners.PutFieldDate("lastdate", vardel::DbfDate::fromYmd(2025, 3, 7 + i));
            owners.AppendRec();
        }
        // Deleting record 2 puts a deletion flag in the seed, so the open target also sees a
        // deleted record.
        owners.Go(2);
        owners.DeleteRec();
        owners.Close();

        // A header with no records. It is opened without SetExclusive, unlike the owners table.
        TTzDbf empty("Empty");
        empty.DbfFields = {"code, C, 4, 0"};
        empty.SetDbfFileName("empty.dbf");
        empty.Open();
        empty.Close();
    }
    // Read after the inner scope has closed and destroyed both tables, so the bytes are final.
    writeSeed(folder / "owners.dbf", memory.bytes("owners.dbf"));
    writeSeed(folder / "empty.dbf", memory.bytes("empty.dbf"));
    // Runs after the two reads above. On its first call, fuzzTableBytes installs its own memory
    // file system and then installs nullptr.
    writeSeed(folder / "fuzz-table.dbf", vardel::fuzzing::fuzzTableBytes());
    vardel::FileSystem::install(nullptr);
}

// Indexes of the index target's table: one tag, a descending one beside it, and one grown by
// key maintenance so its pages have split after the build.
void writeIndexSeeds(const fs::path& folder)
{
    // The five-character record number after the name keeps keys distinct when names repeat. For
    // example, record 7 adds "    7".
    const TagDefinitions name = {{"NAME", "upper(name)+str(recno(),5)", "", false, false}};
    // The second tag is descending over num, so the index target also walks a reversed order.
    const TagDefinitions two = {{"NAME", "upper(name)+str(recno(),5)", "", false, false},
                                {"NUMDOWN", "str(num,5)+str(recno(),5)", "", true, false}};
    struct Seed {
        const char* file;
        const TagDefinitions* tags;
        int appended;
    };
    // Only grown.mdx appends records: 40 of them after the 60 that writeFuzzTable writes.
    for (const Seed& seed :
         {Seed{"name.mdx", &name, 0}, Seed{"two-tags.mdx", &two, 0}, Seed{"grown.mdx", &two, 40}}) {
        MemoryFileSystem memory;
        // A fresh memory file system per seed means each index is built from an empty folder.
        vardel::FileSystem::install(&memory);
        {
            TTzDbf table("Seed");
            vardel::fuzzing::writeFuzzTable(table);
            // The index is built first and then opened with SetIndexTo, so the appends below go
            // through key maintenance rather than the build.
            table.MakeIndex(*seed.tags, "t.mdx");
            table.SetIndexTo("t.mdx");
            for (int i = 0; i < seed.appended; ++i) {
                table.ClearRecord();
                table.PutFieldText("name", "Added " + std::to_string(i));
                table.PutFieldInteger("num", 100 + i);
                table.AppendRec();
            }
            table.Close();
        }
        // Every seed is built under the name t.mdx, which is the name the index target gives its
        // input, and is saved under the seed's own name.
        writeSeed(folder / seed.file, memory.bytes("t.mdx"));
        vardel::FileSystem::install(nullptr);
    }
}

// The texts are written as they are, without parsing, because the expression target parses its
// input itself.
void writeExpressionSeeds(const fs::path& folder)
{
    // Over the expression target's fields NAME C 10, NUM N 6.2, FLAG L, WHEN D, CODE C 3,
    // COUNT N 4.
    const char* expressions[] = {
        "upper(NAME)+str(recno(),5)",
        "CODE+str(NUM,6,2)+str(COUNT)+str(recno(),5)",
        "dtos(WHEN)+substr(NAME,2,3)",
        "CODE+trim(NAME)==\"A1Smith\"",
        "FLAG=.T. .or. COUNT>3 .and. .not. deleted()",
        "trim(NAME)+', '+ltrim(str(-NUM^2/3,10,2))",
        "'x' $ lower(NAME) .and. NUM - 1 <> 2 ** 3",
        "iif(FLAG, left(NAME,3), right(CODE,2)) + space(2) + replicate('-', 3)",
        "val(CODE)+len(NAME)+at('m',NAME)+mod(COUNT,7)+round(NUM,1)+max(1,2)",
        "cdow(WHEN)+cmonth(WHEN)+dtoc(ctod('03/14/2025'))+str(year(date()))",
        "soundex(NAME)+chr(65)+str(asc(CODE))+stuff(NAME,2,1,'zz')",
        "SUBS(NAME,1,4)+RECN()",
    };
    // The pre-increment numbers the files expression-1.txt through expression-12.txt.
    int n = 0;
    for (const char* text : expressions) {
        std::string bytes(text);
        writeSeed(folder / ("expression-" + std::to_string(++n) + ".txt"),
                  std::vector<char>(bytes.begin(), bytes.end()));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The exit status is 2 for wrong usage, 1 for a table error and 0 for success.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds OUTPUT_FOLDER\n");
        return 2;
    }
    // With reporting off, table errors are thrown and reach the catch below instead of the default
    // handler ending the process.
    vardel::setTableErrorReporting(false);
    const fs::path root = argv[1];
    try {
        for (const char* target : {"dbf_open", "mdx_seek", "expression"})
            fs::create_directories(root / target);
        writeTableSeeds(root / "dbf_open");
        writeIndexSeeds(root / "mdx_seek");
        writeExpressionSeeds(root / "expression");
    } catch (const vardel::ETableError& e) {
        // what() holds the code, its text and the detail.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
