/*
 * Tests the import, dump, create and info commands. A CSV holding quotes, commas, accents, dates
 * and deletions must dump to a fixed text and round-trip through a second table. Wide text fields
 * must dump like short ones wherever a special byte falls. Every refused import must leave the
 * table file byte-identical. create must warn of corrected field definitions, and info must then
 * show the corrected layout.
 */
#include "ToolTestSupport.h"

namespace vardel::dbftool {
namespace {

using testing::RunResult;

class ImportDumpTest : public testing::ToolTest {};

// The dates come in two forms, 20250307 and 12/31/1999, and a logical is given as y. The dump
// below shows them all normalised.
const std::string kDogsCsv =
    "reg,name,amount,seen,champ,_deleted\r\n"
    "D1,\"Smith, Ann\",12.5,20250307,T,\r\n"
    "D2,\"Rex \"\"the dog\"\"\",-1,,F,*\r\n"
    "D3,Zo\xC3\xAB M\xC3\xBCller-\xC3\x91\xC3\xBA\xC3\xB1\x65z,,12/31/1999,,\r\n"
    "D4,\" lead\",999.99,,y,\r\n";

// The dump adds _recno and upper-cases field names. Numbers print with the field's two decimals
// (12.5 becomes 12.50) and dates as YYYYMMDD.
const std::string kDogsDump =
    "_recno,_deleted,REG,NAME,AMOUNT,SEEN,CHAMP\n"
    "1,,D1,\"Smith, Ann\",12.50,20250307,T\n"
    "2,*,D2,\"Rex \"\"the dog\"\"\",-1.00,,F\n"
    "3,,D3,Zo\xC3\xAB M\xC3\xBCller-\xC3\x91\xC3\xBA\xC3\xB1\x65z,,19991231,\n"
    "4,,D4, lead,999.99,,T\n";

TEST_F(ImportDumpTest, RoundTripKeepsQuotesCommasAccentsAndDeletions)
{
    makeDogs(kDogsCsv);
    EXPECT_EQ(ok({"dump", "dogs.dbf"}), kDogsDump);
    // The accented name is stored in the storage code page: e-diaeresis 0x89, u-diaeresis 0x81,
    // N-tilde 0xA5, u-acute 0xA3, n-tilde 0xA4.
    EXPECT_NE(readFile("dogs.dbf").find("Zo\x89 M\x81ller-\xA5\xA3\xA4\x65z"), std::string::npos);

    // A dump imports back into an empty table of the same fields and dumps the same.
    writeFile("again.csv", kDogsDump);
    ok({"create", "again.dbf", "dogs.txt"});
    // The dump's own _recno column is accepted on import.
    ok({"import", "again.dbf", "again.csv"});
    EXPECT_EQ(ok({"dump", "again.dbf"}), kDogsDump);
}

// The dump copies plain text sixteen bytes at a time: a quoted or accented byte at either side
// of a sixteen-byte boundary, in the last bytes of a wide field, or alone in a field, is
// converted and quoted as in a short one; leading blanks stay, trailing ones go.
TEST_F(ImportDumpTest, WideTextFieldsDumpLikeShortOnesWhereverTheSpecialByteIs)
{
    writeFile("notes.txt", "note, C, 40, 0\nwide, C, 33, 0\n");
    ok({"create", "notes.dbf", "notes.txt"});
    // Builds the expected quoting independently of the writer. Only a comma or quote triggers
    // quoting, since no test text holds a line break.
    auto csvCell = [](const std::string& text) {
        if (text.find_first_of(",\"") == std::string::npos)
            return text;
        std::string quoted = "\"";
        for (char c : text)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    };
    std::string csv = "note,wide\n";
    std::string expected = "_recno,_deleted,NOTE,WIDE\n";
    int row = 0;
    auto add = [&](const std::string& note, const std::string& wide) {
        csv += csvCell(note) + "," + csvCell(wide) + "\n";
        // Drops trailing blanks only. An all-blank text becomes empty, because find_last_not_of
        // returns npos and npos + 1 is 0.
        auto trimmed = [](std::string text) { return text.erase(text.find_last_not_of(' ') + 1); };
        expected += std::to_string(++row) + ",," + csvCell(trimmed(note)) + "," +
                    csvCell(trimmed(wide)) + "\n";
    };
    // The lengths sit around the sixteen-byte copy chunks (15, 16, 17, 31, 32, 33) and at the NOTE
    // width of 40. WIDE is capped at its width of 33.
    for (std::size_t length : {1, 15, 16, 17, 31, 32, 33, 40}) {
        for (std::size_t at : {std::size_t{0}, std::size_t{15}, std::size_t{16}, length - 1}) {
            // Skips positions past the end of shorter texts, such as position 15 or 16 in a
            // one-byte note.
            if (at >= length)
                continue;
            for (const std::string special : {",", "\"", "\xC3\xA9"}) {
                // With the accented letter, the CSV text is one byte longer than length, because
                // that letter takes two UTF-8 bytes.
                std::string note =
                    std::string(at, 'n') + special + std::string(length - at - 1, 'n');
                add(note, std::string(std::min<std::size_t>(length, 33), 'w'));
            }
        }
    }
    // Sixteen leading blanks must survive so that x lands just past a chunk boundary. Blanks
    // inside WIDE stay too.
    add(std::string(16, ' ') + "x", "w" + std::string(20, ' ') + "w");
    // The accented letter stands alone after 17 blanks in the wide field.
    add("x", std::string(17, ' ') + "\xC3\xA9");
    writeFile("notes.csv", csv);
    ok({"import", "notes.dbf", "notes.csv"});
    EXPECT_EQ(ok({"dump", "notes.dbf"}), expected);
}

TEST_F(ImportDumpTest, RefusedImportAppendsNothing)
{
    struct Refusal {
        const char* csv;
        const char* message;
    };
    makeDogs("reg,name\nA1,Ann\n");
    const std::string before = readFile("dogs.dbf");
    for (const Refusal& r : {
             Refusal{"reg,colour\nB1,red\n", "unknown column colour"},
             Refusal{"reg,REG\nB1,B2\n", "column REG appears twice"},
             Refusal{"reg,seen\nB1,20250307\nB2,20250230\n",
                     "row 2, column SEEN: \"20250230\" is not a valid D value"},
             Refusal{"reg,amount\nB1,12x\n",
                     "row 1, column AMOUNT: \"12x\" is not a valid N value"},
             Refusal{"reg,champ\nB1,maybe\n",
                     "row 1, column CHAMP: \"maybe\" is not a valid L value"},
             Refusal{"reg,_deleted\nB1,*\nB2,x\n", "row 2: _deleted must be * or empty"},
             Refusal{"reg,name\nB1,Bo\nB2\n", "row 2 has 1 cells, the header 2"},
             Refusal{"reg,name\nB1,\"Bo\n", "CSV line 2: a quoted cell is not closed"},
         }) {
        SCOPED_TRACE(r.csv);
        writeFile("bad.csv", r.csv);
        RunResult result = run({"import", "dogs.dbf", "bad.csv"});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(r.message), std::string::npos) << result.err;
        // The table bytes must be unchanged after each refusal.
        EXPECT_EQ(readFile("dogs.dbf"), before);
    }
}

TEST_F(ImportDumpTest, CreateWarnsOfCorrectionsAndInfoShowsTheLayout)
{
    // The blank line is skipped. N width 25 is corrected to 20, and D width 3 is corrected to 8.
    writeFile("fields.txt", "reg, C, 10, 0\r\n\r\namount, N, 25, 2\r\nseen, D, 3, 0\r\n");
    RunResult created = run({"create", "t.dbf", "fields.txt"});
    EXPECT_EQ(created.status, 0);
    EXPECT_NE(created.err.find("AMOUNT,N,25,2. Will use corrected definition: AMOUNT,N,20,2"),
              std::string::npos)
        << created.err;
    std::string info = ok({"info", "t.dbf"});
    for (const char* line :
         {"version:        0x03", "records:        0", "header length:  129", "record length:  39",
          "fields:         3", "  REG, C, 10, 0  (offset 1)", "  AMOUNT, N, 20, 2  (offset 11)",
          "  SEEN, D, 8, 0  (offset 31)"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(info.find(line), std::string::npos) << info;
    }
}

}  // namespace
}  // namespace vardel::dbftool
