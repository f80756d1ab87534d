/*
 * Describes the dog master table: its field specs, its four index tag expressions, and a writer
 * that fills a table of that layout with pseudo-random records. writeDogMaster deletes any old
 * file and creates the table from dogMasterFields. It then opens the table and, for each record,
 * blanks the shared record buffer, fills it field by field through the field codec, and appends it
 * before closing. The generator has a constant seed, so a given count yields the same values on
 * every run.
 */
#include "DogMasterFixture.h"

#include "DbfFile.h"
#include "FieldCodec.h"

#include <cstring>
#include <random>

namespace bench {

const std::vector<std::string>& dogMasterFields()
{
    // Each spec reads "name, type, length, decimals". writeDogMaster fills fields by position,
    // f[0] to f[13], in this same order, so inserting or moving a spec shifts those positions.
    static const std::vector<std::string> fields = {
        "reg, C, 10, 0",      "dog, C, 40, 0",     "breed, C, 25, 0",    "sex, C, 5, 0",
        "ht, C, 5, 0",        "first, C, 30, 0",   "last, C, 20, 0",     "owner_id, C, 5, 0",
        "titles, C, 20, 0",   "lastdate, D, 8, 0", "deepchest, L, 1, 0", "giant, L, 1, 0",
        "callname, C, 15, 0", "ht_div, C, 1, 0",
    };
    return fields;
}

const vardel::TagDefinitions& dogMasterTags()
{
    // Each key expression ends by appending str(recno(),5) to its field part.
    static const vardel::TagDefinitions tags = {
        {"REGNUM", "upper(reg)+str(recno(),5)", "", false, false},
        {"OWNERNAME", "upper(last + first)+str(recno(),5)", "", false, false},
        {"DOGNAME", "upper(dog)+str(recno(),5)", "", false, false},
        {"OWNERID", "owner_id+str(recno(),5)", "", false, false},
    };
    return tags;
}

namespace {

// Picks by the generator's next value modulo the list size, so the list must not be empty (modulo
// by zero).
std::string pick(std::mt19937& random, const std::vector<std::string>& words)
{
    return words[random() % words.size()];
}

}  // namespace

void writeDogMaster(const std::filesystem::path& path, int count)
{
    // "Garc\xED" "a" is split into two literals so the hex escape ends before the letter.
    // Otherwise 'a' would be read as another hex digit.
    static const std::vector<std::string> lasts = {"Smith",
                                                   "Jones",
                                                   "M\xFCller",
                                                   "Garc\xED"
                                                   "a",
                                                   "Brown",
                                                   "Lee",
                                                   "Nguyen",
                                                   "O'Brien",
                                                   "Dubois",
                                                   "Kowalski",
                                                   "Rossi",
                                                   "Berg"};
    static const std::vector<std::string> firsts = {"Ann",         "Bob", "Chlo\xE9", "Dan", "Eve",
                                                    "Fran\xE7ois", "Gus", "Hal",      "Ida", "Jo"};
    static const std::vector<std::string> breeds = {
        "Border Collie", "Labrador Retriever", "Poodle", "Beagle",
        "Sheltie",       "Papillon",           "Boxer",  "Whippet"};
    // Clears any earlier file so create starts fresh. remove returns false without error when
    // nothing is there.
    std::filesystem::remove(path);
    vardel::DbfFile::create(path, dogMasterFields());
    vardel::DbfFile table;
    table.open(path, {});
    // The fixed seed gives the same sequence each run, so benchmarks compare like with like.
    std::mt19937 random(20261212);
    const vardel::FieldSchema& f = table.fields();
    for (int i = 0; i < count; ++i) {
        char* rec = table.buffer();
        // The buffer still holds the previous record, so the whole record is blanked to leave
        // unwritten fields as spaces.
        std::memset(rec, ' ', table.recordLength());
        // Byte 0 is the deletion flag. '*' goes on i = 9, 19, 29…, so a count of 25 marks two
        // records deleted.
        rec[0] = i % 10 == 9 ? '*' : ' ';
        using namespace vardel::field_codec;
        // The range keeps six digits: a draw of 0 gives "QR100000". The text is always 8
        // characters, inside the width of 10.
        putText(rec, f[0], "QR" + std::to_string(100000 + random() % 900000));
        putText(rec, f[1],
                pick(random, firsts) + "'s " + pick(random, breeds) + " " +
                    std::to_string(random() % 1000));
        putText(rec, f[2], pick(random, breeds));
        putText(rec, f[3], random() % 2 ? "Dog" : "Bitch");
        putText(rec, f[4], std::to_string(10 + random() % 15));
        putText(rec, f[5], pick(random, firsts));
        putText(rec, f[6], pick(random, lasts));
        char id[8];
        // Zero pads to five digits, so 42 becomes "00042". Values below 10000 fit the 8-byte
        // buffer with its terminator.
        std::snprintf(id, sizeof id, "%05u", static_cast<unsigned>(random() % 10000));
        putText(rec, f[7], id);
        // Any nonzero draw leaves titles empty, so about two records in three have none.
        putText(rec, f[8], random() % 3 ? "" : "CD RE");
        // The day is kept to 1..28 so every month gives a valid date.
        putDate(rec, f[9],
                vardel::DbfDate::fromYmd(2020 + static_cast<int>(random() % 6),
                                         1 + static_cast<int>(random() % 12),
                                         1 + static_cast<int>(random() % 28)));
        putBool(rec, f[10], random() % 2);
        putBool(rec, f[11], random() % 5 == 0);
        putText(rec, f[12], pick(random, firsts));
        putText(rec, f[13], std::to_string(1 + random() % 3));
        // recordCount() + 1 writes past the last record, appending the buffer's contents as a new
        // record.
        table.writeRecord(table.recordCount() + 1);
    }
    table.close();
}

}  // namespace bench
