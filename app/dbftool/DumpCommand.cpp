#include "CodePage.h"
#include "Csv.h"
#include "DbfFile.h"
#include "ToolSupport.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <ostream>
#include <vector>

namespace vardel::dbftool {

namespace {

// Every stored byte (storage code page) as its UTF-8 text, worked out once: the dump converts
// every byte of the file, and a string per field would cost more than reading the table.
class StoredToUtf8 {
public:
    StoredToUtf8()
    {
        for (int b = 0; b < 256; ++b) {
            std::string text = storedToUtf8(std::string(1, static_cast<char>(b)));
            Utf8& entry = utf8_[static_cast<std::size_t>(b)];
            entry.length = static_cast<unsigned char>(std::min<std::size_t>(text.size(), 4));
            std::copy_n(text.begin(), entry.length, entry.bytes.begin());
            entry.special = b == ',' || b == '"' || b == '\r' || b == '\n';
        }
    }

    // Writes the UTF-8 text of `stored` to `out` (room for 4 bytes a byte); returns its length.
    // `special` tells whether the text holds a byte that CSV must quote.
    std::size_t convert(std::string_view stored, char* out, bool& special) const
    {
        char* at = out;
        unsigned char quoted = 0;
        for (unsigned char c : stored) {
            std::memcpy(at, utf8_[c].bytes.data(), 4);
            at += utf8_[c].length;
            quoted |= utf8_[c].special;
        }
        special = quoted != 0;
        return static_cast<std::size_t>(at - out);
    }

private:
    struct Utf8 {
        std::array<char, 4> bytes{};
        unsigned char length = 0;
        unsigned char special = 0;
    };
    std::array<Utf8, 256> utf8_;
};

// A field's stored text for the dump: text keeps its leading blanks; numbers, logicals and
// dates are plain ASCII, right-aligned numbers included, so they are trimmed on both sides.
std::string_view dumpText(std::string_view stored, char type)
{
    std::size_t end = stored.size();
    while (end > 0 && stored[end - 1] == ' ')
        --end;
    std::size_t begin = 0;
    if (type != 'C') {
        while (begin < end && stored[begin] == ' ')
            ++begin;
    }
    return stored.substr(begin, end - begin);
}

CsvRow headerRow(const FieldSchema& fields)
{
    CsvRow header{"_recno", "_deleted"};
    for (const FieldInfo& field : fields)
        header.push_back(field.name);
    return header;
}

}  // namespace

int dumpTable(const Args& arguments, std::ostream& out, std::ostream& err)
{
    Args args = arguments;
    const bool snapshot = takeSnapshotOption(args, err);
    requireArgs(args, 1, 1);
    // The table file alone, as stored: the dump needs no index, cursor or record buffer.
    DbfFile file;
    DbfFile::OpenOptions options;
    options.readOnly = true;
    options.snapshot = snapshot;
    // The program holding the table writes the count into the header only when it flushes.
    options.autoFixRecCount = snapshot;
    file.open(args[0], options);
    const FieldSchema& fields = file.fields();
    writeCsvRow(out, headerRow(fields));
    const StoredToUtf8 utf8;
    std::string record(file.recordLength(), ' ');
    // Lines gather in one buffer written out in large pieces: a stream call per line costs as
    // much as converting it.
    std::string lines;
    constexpr std::size_t kFlushAt = 1 << 16;
    lines.reserve(kFlushAt + 8 * std::size_t{file.recordLength()});
    std::vector<char> cell(4 * std::size_t{file.recordLength()});
    const uint32_t count = file.recordCount();
    for (uint32_t n = 1; n <= count; ++n) {
        file.readStoredRecord(n, record.data());
        char number[16];
        lines.append(number, std::to_chars(number, number + sizeof number, n).ptr);
        lines += record[0] == '*' ? ",*" : ",";
        for (const FieldInfo& field : fields) {
            std::string_view stored(record.data() + field.offset,
                                    static_cast<std::size_t>(field.length));
            bool special = false;
            const std::size_t length =
                utf8.convert(dumpText(stored, field.type), cell.data(), special);
            lines += ',';
            if (special)
                appendCsvCell(lines, std::string_view(cell.data(), length));
            else
                lines.append(cell.data(), length);
        }
        lines += '\n';
        if (lines.size() >= kFlushAt) {
            out << lines;
            lines.clear();
        }
    }
    out << lines;
    file.close();
    return 0;
}

}  // namespace vardel::dbftool
