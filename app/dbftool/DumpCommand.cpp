#include "CodePage.h"
#include "Csv.h"
#include "DbfFile.h"
#include "ToolSupport.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <ostream>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vardel::dbftool {

namespace {

// Bytes a record buffer and a converted cell keep after their ends, so that the last bytes of
// a field are read, and their text written, sixteen at a time.
constexpr std::size_t kSlack = 16;

// The lowest `count` bits (count <= 16).
unsigned lowBits(std::size_t count)
{
    return (1u << count) - 1;
}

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
            asciiIsItself_ &= b >= 0x80 || text == std::string(1, static_cast<char>(b));
        }
    }

    // Writes the UTF-8 text of `stored` to `out`; returns its length. `stored` is read, and
    // `out` written, up to kSlack bytes past their ends (see dumpTable); `out` has room for 4
    // bytes a byte. `special` tells whether the text holds a byte that CSV must quote.
    std::size_t convert(std::string_view stored, char* out, bool& special) const
    {
        char* at = out;
        unsigned char quoted = 0;
        for (std::size_t i = 0; i < stored.size(); i += 16) {
            const std::size_t count = std::min<std::size_t>(16, stored.size() - i);
#if defined(__SSE2__)
            // Plain ASCII that CSV need not quote is its own UTF-8; most of a table is, so
            // sixteen bytes of it are copied whole, only the others looked up a byte at a time.
            const __m128i bytes =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(stored.data() + i));
            if (asciiIsItself_ && (notPlainBits(bytes) & lowBits(count)) == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(at), bytes);
                at += count;
                continue;
            }
#endif
            for (std::size_t k = i; k < i + count; ++k) {
                const Utf8& utf8 = utf8_[static_cast<unsigned char>(stored[k])];
                std::memcpy(at, utf8.bytes.data(), 4);
                at += utf8.length;
                quoted |= utf8.special;
            }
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

#if defined(__SSE2__)
    // Bit i set when byte i is above 127 or one that CSV quotes.
    static unsigned notPlainBits(__m128i bytes)
    {
        const __m128i special =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')),
                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))),
                         _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(bytes, special)));
    }
#endif

    std::array<Utf8, 256> utf8_;
    bool asciiIsItself_ = true;
};

// A field's stored text for the dump: text keeps its leading blanks; numbers, logicals and
// dates are plain ASCII, right-aligned numbers included, so they are trimmed on both sides.
// `stored` is read up to kSlack bytes past its end.
std::string_view dumpText(std::string_view stored, char type)
{
    std::size_t end = stored.size();
#if defined(__SSE2__)
    // Blanks sixteen at a time from the end: text fields are mostly padding.
    while (end > 0) {
        const std::size_t from = end >= 16 ? end - 16 : 0;
        const __m128i bytes =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(stored.data() + from));
        const unsigned text =
            ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')))) &
            lowBits(end - from);
        if (text != 0) {
            end = from + static_cast<std::size_t>(std::bit_width(text));
            break;
        }
        end = from;
    }
#else
    while (end > 0 && stored[end - 1] == ' ')
        --end;
#endif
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
    std::string record(file.recordLength() + kSlack, ' ');
    // Lines gather in one buffer written out in large pieces: a stream call per line costs as
    // much as converting it.
    std::string lines;
    constexpr std::size_t kFlushAt = 1 << 16;
    lines.reserve(kFlushAt + 8 * std::size_t{file.recordLength()});
    std::vector<char> cell(4 * std::size_t{file.recordLength()} + kSlack);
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
