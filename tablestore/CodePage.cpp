/*
 * Translates single-byte text between a memory code page and a storage code page. Each page is a
 * 256-entry table of code points. The lower half always maps to itself, and the upper half comes
 * from a constant table. For every pair of pages, build() makes one byte table per direction; when
 * the target page lacks a character, the byte falls back to a plain look-alike from bestFit or to
 * '?'. apply() runs a table over a buffer with AVX-512 byte permutes when the CPU offers them, and
 * with an SSE2 or plain loop otherwise. Both paths must give the same bytes. A shared standard
 * translator is kept in a lazily built slot that setStandard replaces. Free helpers handle upper
 * and lower case for Windows-1252 and convert between 1252 and UTF-8.
 */
#include "CodePage.h"

#include <bit>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace vardel {

namespace {

// Bytes 0..127 map to the same code points; byte 128+i takes upper[i], where 0 marks a byte with
// no character.
CodePage makePage(int number, const char32_t (&upper)[128])
{
    CodePage page{number, {}};
    for (int i = 0; i < 128; ++i) {
        page.unicode[i] = static_cast<char32_t>(i);
        page.unicode[128 + i] = upper[i];
    }
    return page;
}

constexpr char32_t k437Upper[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

constexpr char32_t k1252Upper[128] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3,
    0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

// Closest plain character for a code point the target page lacks. Accented capitals fall back
// to their base capital, so upper-cased keys of the same text stay equal and sort among the
// plain letter's keys.
char32_t bestFit(char32_t cp)
{
    // The fallback is a linear search over the table below, then the box-drawing range, then '?'.
    // A target below 128 is ASCII and is used directly; any other target must itself be present in
    // the target page.
    struct Fit {
        char32_t from;
        char32_t to;
    };
    static constexpr Fit kFits[] = {
        {0x00C0, 'A'},    {0x00C1, 'A'},    {0x00C2, 'A'},  {0x00C3, 'A'}, {0x00C8, 'E'},
        {0x00CA, 'E'},    {0x00CB, 'E'},    {0x00CC, 'I'},  {0x00CD, 'I'}, {0x00CE, 'I'},
        {0x00CF, 'I'},    {0x00D0, 'D'},    {0x00D2, 'O'},  {0x00D3, 'O'}, {0x00D4, 'O'},
        {0x00D5, 'O'},    {0x00D7, 'x'},    {0x00D8, 'O'},  {0x00D9, 'U'}, {0x00DA, 'U'},
        {0x00DB, 'U'},    {0x00DD, 'Y'},    {0x00E3, 'a'},  {0x00F0, 'd'}, {0x00F5, 'o'},
        {0x00F8, 'o'},    {0x00FD, 'y'},    {0x0160, 'S'},  {0x0161, 's'}, {0x0152, 'O'},
        {0x0153, 'o'},    {0x017D, 'Z'},    {0x017E, 'z'},  {0x0178, 'Y'}, {0x201A, ','},
        {0x201E, '"'},    {0x2026, '.'},    {0x02C6, '^'},  {0x2030, '%'}, {0x2039, '<'},
        {0x203A, '>'},    {0x2018, '\''},   {0x2019, '\''}, {0x201C, '"'}, {0x201D, '"'},
        {0x2013, '-'},    {0x2014, '-'},    {0x02DC, '~'},  {0x00A6, '|'}, {0x00A9, 'c'},
        {0x00AE, 'r'},    {0x00AD, '-'},    {0x00B4, '\''}, {0x00B8, ','}, {0x00B9, '1'},
        {0x00B3, '3'},    {0x00AF, '-'},    {0x00A8, '"'},  {0x0393, 'G'}, {0x03C0, 'p'},
        {0x03A3, 'S'},    {0x03C3, 's'},    {0x03C4, 't'},  {0x03A6, 'F'}, {0x0398, 'T'},
        {0x03A9, 'O'},    {0x03B4, 'd'},    {0x03C6, 'f'},  {0x03B5, 'e'}, {0x03B1, 'a'},
        {0x221E, '8'},    {0x2229, 'n'},    {0x2261, '='},  {0x2265, '>'}, {0x2264, '<'},
        {0x2248, '~'},    {0x2219, 0x00B7}, {0x221A, 'v'},  {0x207F, 'n'}, {0x20A7, 'P'},
        {0x2310, 0x00AC}, {0x2500, '-'},    {0x2550, '='},  {0x2502, '|'}, {0x2551, '|'},
    };
    for (const Fit& fit : kFits) {
        if (fit.from == cp)
            return fit.to;
    }
    // Box-drawing code points that have no entry above all become '+'.
    if (cp >= 0x2500 && cp <= 0x256C)
        return '+';
    return '?';
}

// Returns 0 for "not found". Every caller asks for a code point of at least 128, so a real match
// is never byte 0 and the result is never ambiguous. Undefined bytes also hold 0, and the cp != 0
// test keeps them from matching.
unsigned char findByte(const CodePage& page, char32_t cp)
{
    for (int b = 0; b < 256; ++b) {
        if (page.unicode[b] == cp && (cp != 0 || b == 0))
            return static_cast<unsigned char>(b);
    }
    return 0;
}

std::unique_ptr<CodePageTranslator>& standardSlot()
{
    // The slot is a function-local static, so the default translator is built on first use, even
    // when that use comes from another static initializer.
    static std::unique_ptr<CodePageTranslator> slot =
        std::make_unique<CodePageTranslator>(codePage1252(), codePage437());
    return slot;
}

}  // namespace

const CodePage& codePage437()
{
    static const CodePage page = makePage(437, k437Upper);
    return page;
}

const CodePage& codePage1252()
{
    static const CodePage page = makePage(1252, k1252Upper);
    return page;
}

CodePageTranslator::CodePageTranslator(const CodePage& memory, const CodePage& storage)
    : toStorage_(build(memory, storage)), toMemory_(build(storage, memory))
{
}

// Each table maps a byte of `from` to a byte of `to`. The steps are: the same code point if `to`
// has it, else the bestFit character, else '?'. The lower half stays the identity, which
// applyPortable depends on.
CodePageTranslator::Table CodePageTranslator::build(const CodePage& from, const CodePage& to)
{
    Table table{};
    for (int b = 0; b < 256; ++b) {
        char32_t cp = from.unicode[b];
        if (b < 128 || cp == 0) {
            // ASCII and bytes without a character pass through unchanged.
            table[b] = static_cast<unsigned char>(b);
            continue;
        }
        // A byte of `to` is only searched for code points of 128 or more, so a 0 here always means
        // the code point is missing.
        unsigned char target = findByte(to, cp);
        if (target == 0) {
            char32_t fit = bestFit(cp);
            // A fit below 128 is ASCII and needs no lookup. A wider fit, such as a sign rather
            // than a letter, is kept only if `to` has it.
            target = fit < 128 ? static_cast<unsigned char>(fit) : findByte(to, fit);
            if (target == 0)
                target = '?';
        }
        table[b] = target;
    }
    return table;
}

#if defined(__x86_64__)
namespace {

// 64 bytes at a time without a branch on the text: one two-register byte permute looks every
// byte up in the upper half of the table, and the bytes without the high bit keep their value.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void
applyWide(const std::array<unsigned char, 256>& table, const unsigned char* in, unsigned char* out,
          std::size_t length)
{
    // The two halves of the table's upper 128 bytes, held as two 64-byte registers.
    const __m512i upperLow = _mm512_loadu_si512(table.data() + 128);
    const __m512i upperHigh = _mm512_loadu_si512(table.data() + 192);
    for (std::size_t i = 0; i < length; i += 64) {
        const std::size_t rest = length - i;
        // The last pass sets only the low `rest` bits of the mask: rest 10 gives 0x3FF. The full
        // mask is written out separately because shifting by 64 is not defined.
        const __mmask64 take = rest >= 64 ? ~__mmask64{0} : (__mmask64{1} << rest) - 1;
        // Bytes past the end load as zero and are never stored, so reading and writing stay inside
        // `length`.
        const __m512i bytes = _mm512_maskz_loadu_epi8(take, in + i);
        // The permute uses each byte's low seven bits: bit 6 picks the register and bits 0..5 pick
        // the byte within it. 0x85 reads upperLow[5], which is table[133]; 0xC5 reads
        // upperHigh[5], which is table[197].
        const __m512i looked = _mm512_permutex2var_epi8(upperLow, bytes, upperHigh);
        // The byte's own high bit chooses between the looked-up value and the original, so ASCII
        // bytes pass through whatever the permute gave them.
        const __m512i result = _mm512_mask_blend_epi8(_mm512_movepi8_mask(bytes), bytes, looked);
        _mm512_mask_storeu_epi8(out + i, take, result);
    }
}

// Tables may be read from static initializers, before the run-time library looked at the CPU.
const bool kWideTranslation = [] {
    __builtin_cpu_init();
    // The check runs once, at static initialization, and its result picks the path for every later
    // call.
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
}();

}  // namespace
#endif

void CodePageTranslator::apply(const Table& table, const char* from, char* to, std::size_t length)
{
#if defined(__x86_64__)
    // Both paths give identical bytes; copyToMemoryPortably exists so tests can compare them.
    if (kWideTranslation) {
        applyWide(table, reinterpret_cast<const unsigned char*>(from),
                  reinterpret_cast<unsigned char*>(to), length);
        return;
    }
#endif
    applyPortable(table, from, to, length);
}

void CodePageTranslator::applyPortable(const Table& table, const char* from, char* to,
                                       std::size_t length)
{
    // Plain ASCII, most of any record, is the same in both pages (build() keeps it so): up to
    // four blocks of sixteen bytes are copied as they are, then only the bytes with the high bit
    // set go through the table. Gathering the high bits of 64 bytes before looking at them
    // leaves one data-dependent loop per 64 bytes, not one branch per block. `from` may be `to`.
    const auto* in = reinterpret_cast<const unsigned char*>(from);
    auto* out = reinterpret_cast<unsigned char*>(to);
    std::size_t i = 0;
#if defined(__SSE2__)
    while (i + 16 <= length) {
        const std::size_t start = i;
        // Bit shift+k of `high` is the high bit of byte start+shift+k, for up to four 16-byte
        // blocks.
        uint64_t high = 0;
        // The loop stops early when fewer than 16 bytes remain, so `high` may cover fewer than 64
        // bytes; the tail loop below takes what is left.
        for (int shift = 0; shift < 64 && i + 16 <= length; shift += 16, i += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), block);
            high |= static_cast<uint64_t>(_mm_movemask_epi8(block)) << shift;
        }
        // Each pass takes the lowest set bit and then clears it with high & (high - 1). A mark at
        // bit 35 rewrites byte start + 35, in the third block. Every byte was already copied
        // unchanged, so only marked bytes need the table.
        for (; high != 0; high &= high - 1) {
            const std::size_t at = start + static_cast<std::size_t>(std::countr_zero(high));
            // in[at] is read before out[at] is written and each position is visited once, so
            // translating in place is correct.
            out[at] = table[in[at]];
        }
    }
#endif
    // The table maps ASCII to itself, so the rest goes through it without a test.
    for (; i < length; ++i)
        out[i] = table[in[i]];
}

// The string is taken by value and translated in place, then returned.
std::string CodePageTranslator::toStorage(std::string text) const
{
    toStorage(text.data(), text.size());
    return text;
}

std::string CodePageTranslator::toMemory(std::string text) const
{
    toMemory(text.data(), text.size());
    return text;
}

const CodePageTranslator& CodePageTranslator::standard()
{
    return *standardSlot();
}

void CodePageTranslator::setStandard(const CodePage& memory, const CodePage& storage)
{
    // Replacing the slot destroys the previous translator, so a reference to it that standard()
    // returned earlier no longer points at a live object.
    standardSlot() = std::make_unique<CodePageTranslator>(memory, storage);
}

unsigned char upperAnsi(unsigned char c)
{
    // ASCII letters differ by 32 between cases: 0x61 becomes 0x41.
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A: return 0x8A;  // s caron
    case 0x9C: return 0x8C;  // oe
    case 0x9E: return 0x8E;  // z caron
    case 0xFF: return 0x9F;  // y diaeresis
    default: break;
    }
    // The byte range 0xE0..0xFE moves down by 32, so 0xE9 becomes 0xC9; 0xF7 is left as it is.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 32);
    return c;
}

unsigned char lowerAnsi(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: break;
    }
    // This is the reverse of upperAnsi: the range 0xC0..0xDE moves up by 32, and 0xD7 is left as
    // it is.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 32);
    return c;
}

std::string ansiToUtf8(const std::string& ansi)
{
    const CodePage& page = codePage1252();
    std::string out;
    out.reserve(ansi.size());
    for (unsigned char c : ansi) {
        // Bytes with no character in the table keep their own value as the code point.
        char32_t cp = page.unicode[c] ? page.unicode[c] : c;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // Code points 0x80..0x7FF take two bytes: 0xE9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::string utf8ToAnsi(const std::string& utf8)
{
    const CodePage& page = codePage1252();
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = c;
        // The number of continuation bytes comes from the lead byte. The mask 0x3F >> extra keeps
        // its 5, 4 or 3 payload bits, so C3 A9 decodes to 0xE9.
        std::size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra > 0) {
            cp = c & (0x3F >> extra);
            // A sequence cut short by the end of the string uses only the bytes that are there,
            // and the loop then ends because i passes the size.
            for (std::size_t k = 1; k <= extra && i + k < utf8.size(); ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += extra + 1;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        unsigned char b = findByte(page, cp);
        // A code point 1252 lacks, including any above 0xFFFF, becomes '?'.
        out += static_cast<char>(b ? b : '?');
    }
    return out;
}

}  // namespace vardel
