/*
 * Tests the table file class and its field codec on an in-memory file system supplied by the
 * fixture base. They cover header bytes worked out by hand, number storage and tolerant reads, and
 * trimming and code-page translation checked against byte-by-byte reference loops. They also cover
 * appends, pack and zap, read-ahead behavior, refused opens with their codes and details, and
 * simulated full-disk writes. Most tests create t.dbf with DbfFile::create, open it through the
 * fixture helper, and check either the object's state or the raw file bytes through fileText and
 * fs.
 */
#include "DbfFile.h"
#include "FieldCodec.h"
#include "TableTestSupport.h"

#include <cstring>

namespace vardel {
namespace {

using testing::errorCodeOf;

// These widths give a record length of 1 + 5 + 20 + 4 + 6 + 1 + 8 = 45 and a header of 32 + 6 * 32
// + 1 = 225 bytes, numbers many tests below rely on.
const std::vector<std::string> kOwnerFields = {
    "owner_id, C, 5, 0",  "last, C, 20, 0", "amount, N, 4, 0",
    "srt_score, N, 6, 2", "paid, L, 1, 0",  "lastdate, D, 8, 0",
};

class DbfFileTest : public testing::MemoryTableTest {
protected:
    void createOwners() { DbfFile::create("t.dbf", kOwnerFields); }

    // Opens exclusive by default. Shared opens are used below to check record counting and
    // translation on that path.
    void openOwners(DbfFile& table, bool exclusive = true)
    {
        DbfFile::OpenOptions options;
        options.exclusive = exclusive;
        table.open("t.dbf", options);
    }

    // Appends a record with these values through the field codec.
    void append(DbfFile& table, const std::string& id, const std::string& last,
                bool deleted = false)
    {
        // The whole record is blanked first, so fields this helper does not set read as blank
        // instead of as bytes left from the last record.
        std::memset(table.buffer(), ' ', table.recordLength());
        table.buffer()[0] = deleted ? '*' : ' ';
        field_codec::putText(table.buffer(), table.fields()[0], id);
        field_codec::putText(table.buffer(), table.fields()[1], last);
        // Writing at recordCount() + 1 appends a record.
        table.writeRecord(table.recordCount() + 1);
    }
};

TEST_F(DbfFileTest, CreateWritesHeaderWorkedOutByHand)
{
    createOwners();
    const std::string bytes = fileText("t.dbf");
    // 32 + 6 * 32 + 1 = 225 header bytes, then the end-of-file byte.
    ASSERT_EQ(bytes.size(), 226u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x03);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 125);  // 2025 - 1900
    EXPECT_EQ(bytes[2], 3);
    EXPECT_EQ(bytes[3], 7);
    // Bytes 4 to 7 hold the record count, which is zero for a new table.
    EXPECT_EQ(std::string(bytes.data() + 4, 4), std::string("\0\0\0\0", 4));
    EXPECT_EQ(static_cast<unsigned char>(bytes[8]), 225);  // header length, low byte
    EXPECT_EQ(bytes[9], 0);
    EXPECT_EQ(bytes[10], 1 + 5 + 20 + 4 + 6 + 1 + 8);  // record length 45
    EXPECT_EQ(std::string(bytes.data() + 12, 20), std::string(20, '\0'));
    // First descriptor: OWNER_ID, C, length 5.
    EXPECT_EQ(std::string(bytes.data() + 32, 11), std::string("OWNER_ID\0\0\0", 11));
    // Within each 32-byte descriptor, the name takes 11 bytes uppercased and NUL-padded, the type
    // sits at 11, the length at 16 and the decimals at 17.
    EXPECT_EQ(bytes[32 + 11], 'C');
    EXPECT_EQ(bytes[32 + 16], 5);
    EXPECT_EQ(bytes[32 + 17], 0);
    // Fourth descriptor: SRT_SCORE N 6.2.
    EXPECT_EQ(bytes[32 + 3 * 32 + 11], 'N');
    EXPECT_EQ(bytes[32 + 3 * 32 + 16], 6);
    EXPECT_EQ(bytes[32 + 3 * 32 + 17], 2);
    // The descriptor list ends with 0x0D at 32 + 6 * 32 = 224, and an empty table's file ends
    // right after it with 0x1A.
    EXPECT_EQ(bytes[224], 0x0D);
    EXPECT_EQ(bytes[225], 0x1A);
}

// Field 2 is amount (N 4.0) and field 3 is srt_score (N 6.2).
struct StoredCase {
    const char* name;
    int field;  // index into kOwnerFields
    double number;
    const char* stored;
};

class DbfNumberStorageTest : public DbfFileTest,
                             public ::testing::WithParamInterface<StoredCase> {};

TEST_P(DbfNumberStorageTest, StoresRightAlignedOrStars)
{
    createOwners();
    DbfFile table;
    openOwners(table);
    const StoredCase& c = GetParam();
    const FieldInfo& field = table.fields()[static_cast<std::size_t>(c.field)];
    field_codec::putNumber(table.buffer(), field, c.number);
    EXPECT_EQ(std::string(field_codec::rawText(table.buffer(), field)), c.stored);
}

// Values too wide for the field are stored as all stars. 12345 needs five characters in a
// four-wide field, and 1000 with two decimals is "1000.00", seven characters in six. The rounding
// case expects "2.68" even though the double nearest 2.675 lies just below it.
INSTANTIATE_TEST_SUITE_P(Cases, DbfNumberStorageTest,
                         ::testing::Values(StoredCase{"Twelve", 2, 12, "  12"},
                                           StoredCase{"Overflow", 2, 12345, "****"},
                                           StoredCase{"Negative", 2, -12, " -12"},
                                           StoredCase{"TwoDecimals", 3, 98.5, " 98.50"},
                                           StoredCase{"MinusOne", 3, -1, " -1.00"},
                                           StoredCase{"RoundsHalfUp", 3, 2.675, "  2.68"},
                                           StoredCase{"DecimalOverflow", 3, 1000, "******"}),
                         testing::CaseName());

TEST_F(DbfFileTest, TolerantReadingOfBlankAndOddValues)
{
    createOwners();
    DbfFile table;
    openOwners(table);
    char* rec = table.buffer();
    std::memset(rec, ' ', table.recordLength());
    const FieldSchema& f = table.fields();
    // A field of blanks reads as 0, no date and false rather than raising an error.
    EXPECT_EQ(field_codec::getNumber(rec, f[2]), 0);
    EXPECT_TRUE(field_codec::getDate(rec, f[5]).isEmpty());
    EXPECT_FALSE(field_codec::getBool(rec, f[4]));
    // An unknown logical byte reads as false and is written back as 'F', while a lowercase 'y'
    // reads as true.
    rec[f[4].offset] = '?';
    EXPECT_FALSE(field_codec::getBool(rec, f[4]));
    field_codec::putBool(rec, f[4], field_codec::getBool(rec, f[4]));
    EXPECT_EQ(rec[f[4].offset], 'F');
    rec[f[4].offset] = 'y';
    EXPECT_TRUE(field_codec::getBool(rec, f[4]));
    // A number field that starts with a letter reads as 0.
    std::memcpy(rec + f[2].offset, "x1", 2);
    EXPECT_EQ(field_codec::getNumber(rec, f[2]), 0);
    std::memcpy(rec + f[5].offset, "20250231", 8);  // no such day
    EXPECT_TRUE(field_codec::getDate(rec, f[5]).isEmpty());
    field_codec::putDate(rec, f[5], DbfDate());
    EXPECT_EQ(std::string(field_codec::rawText(rec, f[5])), "        ");
    // An empty date is stored as eight blanks but displayed as blank slashes.
    EXPECT_EQ(field_codec::getFieldText(rec, f[5]), "  /  /    ");
    field_codec::putText(rec, f[0], "12");
    // Text is padded to the field width of 5, and numbers are right-aligned to width 4.
    EXPECT_EQ(field_codec::getFieldText(rec, f[0]), "12   ");
    field_codec::putNumber(rec, f[2], 25);
    EXPECT_EQ(field_codec::getFieldText(rec, f[2]), "  25");
}

// Trimming reads whole words, reaching back before a short field into the record and over 64
// bytes at a time: every field position and width of a record of blanks, NULs, text and high
// bytes trims as byte by byte.
TEST(FieldTrimTest, EveryFieldPositionTrimsBlanksAndNulsLikeByteByByte)
{
    // The record mixes blanks, NULs, high bytes and long runs of 70 blanks and 66 NULs, so
    // trimming has to cross several 64-byte steps.
    const std::string record = std::string("*ab  c") + '\0' + "  \xA0\xE0 x" + std::string(9, ' ') +
                               "yz" + '\0' + '\0' + " q" + std::string(12, ' ') + "\x80" +
                               std::string(3, '\0') + "end  " + std::string(70, ' ') + "w" +
                               std::string(66, '\0') + "v" + std::string(17, ' ');
    // Offsets start at 1 because byte 0 is the deletion flag. Every length that still fits in the
    // record is tried.
    for (int offset = 1; offset < static_cast<int>(record.size()); ++offset) {
        for (int length = 1; offset + length <= static_cast<int>(record.size()); ++length) {
            std::string_view field(record.data() + offset, static_cast<std::size_t>(length));
            // Reference trim: drops trailing blanks and NULs one byte at a time.
            while (!field.empty() && (field.back() == ' ' || field.back() == '\0'))
                field.remove_suffix(1);
            EXPECT_EQ(
                field_codec::trimmedText(record.data(), FieldInfo{"F", 'C', length, 0, offset}),
                field)
                << "offset " << offset << " length " << length;
        }
    }
}

// Translation copies ASCII a block at a time and looks up only the high bytes (or permutes 64
// bytes at once where the processor can): every length, with every byte value somewhere, in place
// or copied, on either path, translates as the table says byte by byte.
TEST(CodePageTranslationTest, EveryLengthTranslatesLikeByteByByte)
{
    const CodePageTranslator& translator = CodePageTranslator::standard();
    std::string text;
    // The formula scatters byte values. For example, i = 0 gives 0, i = 1 gives 97 and i = 7 gives
    // (679 + 1) % 256 = 168.
    for (int i = 0; i < 300; ++i)
        text += static_cast<char>((i * 97 + (i / 7)) % 256);
    // Lengths from 0 through 300 cover empty input, short tails and several whole blocks.
    for (std::size_t length = 0; length <= text.size(); ++length) {
        std::string expected = text.substr(0, length);
        for (char& c : expected)
            c = static_cast<char>(translator.memoryByte(static_cast<unsigned char>(c)));
        // The extra '#' after the length catches any write past the end.
        std::string copied(length + 1, '#');
        translator.copyToMemory(text.data(), copied.data(), length);
        EXPECT_EQ(copied, expected + '#') << "length " << length;
        std::string portable(length + 1, '#');
        translator.copyToMemoryPortably(text.data(), portable.data(), length);
        EXPECT_EQ(portable, expected + '#') << "length " << length;
        std::string inPlace = text.substr(0, length);
        translator.toMemory(inPlace.data(), length);
        EXPECT_EQ(inPlace, expected) << "length " << length;
    }
}

TEST_F(DbfFileTest, AppendThreeAndCloseWritesCountAndEndMark)
{
    createOwners();
    {
        DbfFile table;
        openOwners(table);
        for (const char* id : {"00001", "00002", "00003"})
            append(table, id, "Smith");
        table.close();
    }
    const std::string bytes = fileText("t.dbf");
    // Three appends give 225 + 3 * 45 + 1 = 361 bytes, and the count of 3 is stored at byte 4.
    ASSERT_EQ(bytes.size(), 225u + 3 * 45 + 1);
    EXPECT_EQ(bytes[4], 3);
    EXPECT_EQ(bytes.back(), 0x1A);
    // Record 2 starts at 225 + 45, with its blank deletion flag before "00002".
    EXPECT_EQ(bytes.substr(225 + 45, 6), " 00002");
}

TEST_F(DbfFileTest, SharedOpenCountsOnlyCompleteRecords)
{
    createOwners();
    {
        DbfFile table;
        openOwners(table);
        for (const char* id : {"00001", "00002", "00003"})
            append(table, id, "Smith");
    }
    // fs.bytes returns the stored vector itself, so this truncates the file to 335 bytes while the
    // header still says 3.
    fs.bytes("t.dbf").resize(225 + 2 * 45 + 20);  // cut in the middle of the third record
    DbfFile shared;
    openOwners(shared, false);
    // Only two whole 45-byte records fit in the 110 bytes after the header, so the shared open
    // counts 2.
    EXPECT_EQ(shared.recordCount(), 2u);
}

TEST_F(DbfFileTest, PackKeepsOrderOfLiveRecords)
{
    createOwners();
    DbfFile table;
    openOwners(table);
    for (int i = 1; i <= 5; ++i)
        append(table, "0000" + std::to_string(i), "N" + std::to_string(i), i == 2 || i == 4);
    // pack returns the number of live records it kept.
    EXPECT_EQ(table.pack(), 3u);
    EXPECT_EQ(table.recordCount(), 3u);
    std::vector<std::string> ids;
    for (uint32_t n = 1; n <= 3; ++n) {
        table.readRecord(n);
        ids.push_back(field_codec::getString(table.buffer(), table.fields()[0]));
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"00001", "00003", "00005"}));
    table.close();
    const std::string bytes = fileText("t.dbf");
    EXPECT_EQ(bytes.size(), 225u + 3 * 45 + 1);
    EXPECT_EQ(bytes.back(), 0x1A);
    EXPECT_EQ(bytes[4], 3);
    // The temporary t.dbf.pak file is gone once the pack is done.
    EXPECT_FALSE(fs.exists("t.dbf.pak"));
}

TEST_F(DbfFileTest, ZapLeavesHeaderAndEndMark)
{
    createOwners();
    DbfFile table;
    openOwners(table);
    append(table, "00001", "A");
    table.zap();
    EXPECT_EQ(table.recordCount(), 0u);
    table.close();
    // After a zap, the file is back to the 226 bytes of an empty table, with a count of 0.
    EXPECT_EQ(fileText("t.dbf").size(), 226u);
    EXPECT_EQ(fileText("t.dbf")[4], 0);
}

// Exclusive tables translate while copying out of the read-ahead block, shared ones translate the
// record read from the file: both give the memory text, wherever an accented letter stands.
TEST_F(DbfFileTest, AccentedLettersAtEveryPositionReadBackAlikeExclusiveOrShared)
{
    // A single 40-character field gives 41-byte records.
    DbfFile::create("t.dbf", {"name, C, 40, 0"});
    std::vector<std::string> names;
    {
        DbfFile table;
        openOwners(table);
        for (std::size_t at = 0; at < 40; ++at) {
            std::string name(40, 'a');
            // The two accented bytes move in from opposite ends, so over 40 records each one
            // stands at every position.
            name[at] = '\xE9';       // e acute in 1252
            name[39 - at] = '\xFC';  // u umlaut
            names.push_back(name);
            table.buffer()[0] = ' ';
            field_codec::putText(table.buffer(), table.fields()[0], name);
            table.writeRecord(table.recordCount() + 1);
        }
        table.close();
    }
    for (bool exclusive : {true, false}) {
        DbfFile table;
        openOwners(table, exclusive);
        for (uint32_t n = 1; n <= names.size(); ++n) {
            table.readRecord(n);
            EXPECT_EQ(std::string(table.buffer() + 1, 40), names[n - 1])
                << "record " << n << (exclusive ? " exclusive" : " shared");
        }
    }
}

// A loaded record is read where it lies in the block of records read ahead; reading ahead again
// from elsewhere, writing or editing must leave the current record as it was.
TEST_F(DbfFileTest, CurrentRecordSurvivesTheBlockBeingReadAgainOrDropped)
{
    DbfFile::create("t.dbf", {"name, C, 40, 0"});
    auto nameOf = [](uint32_t n) { return "M\xFCller " + std::to_string(n); };
    constexpr uint32_t kCount = 4000;  // about two and a half blocks of 41-byte records
    DbfFile table;
    openOwners(table);
    for (uint32_t n = 1; n <= kCount; ++n) {
        table.buffer()[0] = ' ';
        field_codec::putText(table.buffer(), table.fields()[0], nameOf(n));
        table.writeRecord(n);
    }
    auto current = [&] { return field_codec::getString(table.record(), table.fields()[0]); };
    std::vector<char> other(table.recordLength());

    table.readRecord(1);
    table.readRecord(2);
    EXPECT_EQ(current(), nameOf(2));
    // The next block, read in order after a peek at the last record of this one.
    table.peek(0, 1598);
    // readRecordInto fills a separate buffer, so the loaded record must stay record 2.
    table.readRecordInto(1599, other.data());
    EXPECT_EQ(field_codec::getString(other.data(), table.fields()[0]), nameOf(1599));
    EXPECT_EQ(current(), nameOf(2));

    for (uint32_t n = 1599; n <= 1700; ++n)
        table.readRecord(n);
    EXPECT_EQ(current(), nameOf(1700));
    // The loaded record 1700 must survive the block holding it being dropped by a direct write to
    // record 1701.
    table.poke("Zz", 1, 1701);  // drops the block
    EXPECT_EQ(current(), nameOf(1700));
    table.readRecord(1701);
    EXPECT_EQ(current(), "Zz");

    table.readRecord(1702);
    table.readRecord(1703);
    // The edit is made in the buffer only. The check before writeRecord shows that record() sees
    // it at once.
    field_codec::putText(table.buffer(), table.fields()[0], "Edited");
    EXPECT_EQ(current(), "Edited");
    table.writeRecord(1703);
    // These reads jump far back and forth, which forces new blocks, and 1703 must come back with
    // the written edit.
    for (uint32_t n : {3999u, 5u, 1703u, 1704u}) {
        table.readRecord(n);
        EXPECT_EQ(current(), n == 1703 ? "Edited" : nameOf(n)) << "record " << n;
    }
    EXPECT_EQ(table.peek(1, 1703).substr(0, 6), "Edited");
}

TEST_F(DbfFileTest, AccentedTextIsStoredInOemAndReadsBack)
{
    createOwners();
    DbfFile table;
    openOwners(table);
    append(table, "00001", "M\xFCller \xE9");  // u umlaut, e acute in 1252
    table.flush();
    // peek gives the stored bytes after the flush, while readRecord below gives the translated
    // text.
    EXPECT_EQ(table.peek(2, 1).substr(0, 8), "M\x81ller \x82");  // their 437 codes
    table.readRecord(1);
    EXPECT_EQ(field_codec::getString(table.buffer(), table.fields()[1]), "M\xFCller \xE9");
}

TEST_F(DbfFileTest, HeaderBytesSixteenToTwentySevenSurviveRewrite)
{
    createOwners();
    // Any 12 bytes written at offset 16 must still be there after an append has made the table
    // rewrite its header.
    std::memcpy(fs.bytes("t.dbf").data() + 16, "KEEPTHESE12B", 12);
    {
        DbfFile table;
        openOwners(table);
        append(table, "00001", "A");
    }
    EXPECT_EQ(fileText("t.dbf").substr(16, 12), "KEEPTHESE12B");
}

TEST_F(DbfFileTest, FieldListCorrectionsGiveWarnings)
{
    // Six definitions give five fields and four warnings. The X field is dropped, the C width 255
    // becomes 254 and the L width 9 becomes 1. The third warning is not checked.
    auto warnings = DbfFile::create("w.dbf", {"big, N, 25, 2", "tiny, N, 3, 2", "wide, C, 255, 0",
                                              "odd, Q, 4, 0", "skip, X, 1, 0", "flag, L, 9, 0"});
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_EQ(warnings[0], "Invalid field definition for w.dbf: BIG,N,25,2. Will use corrected "
                           "definition: BIG,N,20,2");
    EXPECT_EQ(warnings[1], "Invalid field definition for w.dbf: TINY,N,3,2. Will use corrected "
                           "definition: TINY,N,3,1");
    EXPECT_EQ(
        warnings[3],
        "Invalid field definition for w.dbf: ODD,Q,4,0. Will use corrected definition: ODD,C,4,0");
    DbfFile table;
    table.open("w.dbf", {});
    ASSERT_EQ(table.fields().size(), 5u);
    EXPECT_EQ(table.fields()[2].length, 254);
    EXPECT_EQ(table.fields()[4].length, 1);
}

TEST_F(DbfFileTest, InvalidFieldListCreatesNothing)
{
    // A definition missing its decimals, or with a zero length, gives 211 and leaves no file
    // behind.
    EXPECT_EQ(errorCodeOf([] { DbfFile::create("bad.dbf", {"name, C, 10"}); }), 211);
    EXPECT_EQ(errorCodeOf([] { DbfFile::create("bad.dbf", {"name, C, 0, 0"}); }), 211);
    EXPECT_FALSE(fs.exists("bad.dbf"));
}

struct OpenFailure {
    const char* name;
    std::vector<char> bytes;
    int code;
    const char* detail;  // empty: not checked
};

std::vector<char> validHeader()
{
    // A minimal table: header length 65 (32 + 32 + 1) and record length 6 (the flag plus NAME C
    // 5), with no records. It ends with 0x0D at 64 and 0x1A at 65.
    std::vector<char> h(32 + 32 + 1 + 1, 0);
    h[0] = 3;
    h[8] = 65;
    h[10] = 6;
    std::memcpy(h.data() + 32, "NAME", 4);
    h[32 + 11] = 'C';
    h[32 + 16] = 5;
    h[64] = 0x0D;
    h[65] = 0x1A;
    return h;
}

std::vector<char> with(std::vector<char> bytes, std::size_t at, char value)
{
    bytes[at] = value;
    return bytes;
}

// Found by fuzzing: a logical field of width 0 in a table of record length 1, with one record.
// The field readers would read the byte after the record.
std::vector<char> zeroWidthLogical()
{
    std::vector<char> bytes = validHeader();
    bytes[4] = 1;
    bytes[10] = 1;
    bytes[32 + 11] = 'L';
    bytes[32 + 16] = 0;
    // Replacing the end byte with a blank turns it into the one-byte record, and a new 0x1A
    // follows.
    bytes.back() = ' ';
    bytes.push_back(0x1A);
    return bytes;
}

class DbfOpenFailureTest : public DbfFileTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(DbfOpenFailureTest, RefusesWithItsCode)
{
    const OpenFailure& c = GetParam();
    fs.put("x.dbf", c.bytes);
    DbfFile table;
    try {
        table.open("x.dbf", {});
        FAIL() << "opened";
    } catch (const ETableError& e) {
        EXPECT_EQ(e.code(), c.code);
        // An empty detail skips the detail check.
        if (*c.detail) {
            EXPECT_EQ(e.detail(), c.detail);
        }
    }
    // A refused open must leave the table closed.
    EXPECT_FALSE(table.isOpen());
}

// Header length 40 leaves room for no 32-byte descriptor. A NAME width of 50 runs past the 6-byte
// record. Setting byte 9 makes the header 65 + 256 = 321 bytes, longer than the 66-byte file,
// which gives 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, DbfOpenFailureTest,
    ::testing::Values(
        OpenFailure{"Empty",
                    {},
                    210,
                    "x.dbf is not a dBASE database. (Prolog is less than 32 bytes) [USE/OpenDBF]"},
        OpenFailure{"VersionFive", with(validHeader(), 0, 5), 210,
                    "x.dbf is not a dBASE database.(Invalid version byte)+ [USE/OpenDBF]"},
        OpenFailure{
            "NoFields", with(validHeader(), 8, 40), 210,
            "x.dbf is not a dBASE database. (Number of fields is out of range) [Use/OpenDbf]"},
        OpenFailure{"BadType", with(validHeader(), 32 + 11, 'Z'), 211,
                    "Field: NAME [Z] in x.dbf is not a valid field type"},
        OpenFailure{"FieldPastRecord", with(validHeader(), 32 + 16, 50), 210, ""},
        OpenFailure{"ZeroWidthField", zeroWidthLogical(), 211,
                    "Field: NAME [L] in x.dbf has no width"},
        OpenFailure{"ZeroRecordLength", with(validHeader(), 10, 0), 210, ""},
        OpenFailure{"FirstDescriptorIsEnd", with(validHeader(), 32, 0x0D), 222, ""},
        OpenFailure{"HeaderLongerThanFile", with(validHeader(), 9, 1), 100, ""}),
    testing::CaseName());

TEST_F(DbfFileTest, MissingFileReportsNotFound)
{
    DbfFile table;
    try {
        table.open("none.dbf", {});
        FAIL();
    } catch (const ETableError& e) {
        EXPECT_EQ(e.code(), 2);
        // Code 2 carries the file name and the operation in its detail.
        EXPECT_EQ(e.detail(), "Failure to open none.dbf [USE/OpenDbf]");
    }
}

// Each header byte is replaced by four values in turn. The test passes as long as opening and
// reading only ever throw ETableError.
TEST_F(DbfFileTest, EveryFlippedHeaderByteOpensOrFailsCleanly)
{
    createOwners();
    const std::vector<char> original = fs.bytes("t.dbf");
    for (std::size_t at = 0; at < original.size(); ++at) {
        for (char value : {'\0', '\x0D', '\xFF', '\x7F'}) {
            SCOPED_TRACE(at);
            std::vector<char> bytes = original;
            bytes[at] = value;
            fs.put("t.dbf", bytes);
            DbfFile table;
            try {
                openOwners(table);
                for (uint32_t n = 1; n <= table.recordCount(); ++n)
                    table.readRecord(n);
            } catch (const ETableError&) {
            }
        }
    }
}

TEST_F(DbfFileTest, FullDiskDuringAppendKeepsFileWhole)
{
    createOwners();
    DbfFile table;
    openOwners(table);
    append(table, "00001", "A");
    // From here on, writes fail after the given amount, so the next 45-byte record cannot be
    // written whole. Passing -1 below lifts the limit.
    fs.failWritesAfter(10);
    EXPECT_EQ(errorCodeOf([&] { append(table, "00002", "B"); }), 101);
    fs.failWritesAfter(-1);
    EXPECT_EQ(table.recordCount(), 1u);
    table.close();
    // After closing, the file holds one record: 225 + 45 + 1 = 271 bytes.
    EXPECT_EQ(fileText("t.dbf").size(), 225u + 45 + 1);
    DbfFile again;
    openOwners(again);
    EXPECT_EQ(again.recordCount(), 1u);
}

TEST_F(DbfFileTest, FullDiskDuringPackLosesNothing)
{
    createOwners();
    DbfFile table;
    openOwners(table);
    for (int i = 1; i <= 5; ++i)
        append(table, "0000" + std::to_string(i), "N", i == 3);
    table.flush();
    // A copy of the file before the pack, for comparison once the pack has failed.
    const std::vector<char> before = fs.bytes("t.dbf");
    fs.failWritesAfter(300);
    EXPECT_EQ(errorCodeOf([&] { table.pack(); }), 101);
    fs.failWritesAfter(-1);
    // A failed pack must leave the file byte for byte as it was and no t.dbf.pak behind, with all
    // five records still counted.
    EXPECT_EQ(fs.bytes("t.dbf"), before);
    EXPECT_FALSE(fs.exists("t.dbf.pak"));
    EXPECT_EQ(table.recordCount(), 5u);
}

}  // namespace
}  // namespace vardel
