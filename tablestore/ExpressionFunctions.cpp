/*
 * Implements the built-in functions of the expression language, together with the name table that
 * findFunction searches. Each FunctionDef pairs a parameter signature with two things: an optional
 * maxLength bound, used when the node is built to size its text, and an evaluate function that
 * writes into the node's own Value and reuses its text capacity. A FunctionNode evaluates every
 * argument before calling evaluate, so these functions read values that are already computed; iif
 * is the exception and evaluates its own arguments. Any number used as a count or position goes
 * through wholeNumber first, so NaN, infinities and huge values become bounded integers before any
 * arithmetic.
 */
#include "ExpressionFunctions.h"

#include "Clock.h"
#include "CodePage.h"
#include "ExpressionLexer.h"
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace vardel::expr {

namespace {

// Positions and counts are clamped to this before any arithmetic on them, far beyond any text.
constexpr int64_t kCountBound = int64_t{1} << 40;
// str() with no width gives ten characters; lengthOfStr and strFn both use this default, so the
// bound reserved at build time matches the text that is written.
constexpr int kDefaultStrWidth = 10;
// Decimal places are clamped to this in str(), and to this magnitude with either sign in round().
constexpr int kMaxDecimals = 18;
// dtos gives YYYYMMDD, or eight blanks for an empty date, so the length is fixed either way.
constexpr std::size_t kDtosLength = 8;
constexpr std::size_t kDateTextLength = 10;  // MM/DD/YYYY
constexpr std::size_t kSoundexLength = 4;

// The index must name a required parameter, or a.size() must be checked first for an optional one.
const Value& arg(Arguments arguments, std::size_t index)
{
    return arguments[index]->value();
}

// A number as a whole count: truncated toward zero and clamped to [low, high]; NaN counts as 0.
// Never casts a double that does not fit.
int64_t wholeNumber(double value, int64_t low, int64_t high)
{
    // Clamping 0 rather than returning it keeps NaN inside ranges that exclude 0; for example
    // stuff's start, whose range is [1, size+1], gets 1.
    if (std::isnan(value))
        return std::clamp<int64_t>(0, low, high);
    // The bounds are compared as doubles before any cast, so infinities and huge values never
    // reach the cast; for example 1e300 with a high of 255 returns 255.
    if (value <= static_cast<double>(low))
        return low;
    if (value >= static_cast<double>(high))
        return high;
    return static_cast<int64_t>(value);
}

// Every field except the type is copied, so out keeps the type it was given at build time; assign
// reuses out's existing text capacity.
void copyValue(const Value& from, Value& out)
{
    out.text.assign(from.text);
    out.number = from.number;
    out.logical = from.logical;
    out.date = from.date;
}

// Fills exactly count characters from right to left with zero padding, so value 7 with count 2
// gives "07"; digits beyond count are dropped.
void writeDigits(char* out, int value, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

// Gives 0 for empty or all-blank text.
std::size_t trimmedEnd(const std::string& text)
{
    std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? 0 : last + 1;
}

// The count a literal argument gives, or `otherwise` when the argument is computed.
std::size_t literalCount(Arguments arguments, std::size_t index, std::size_t high,
                         std::size_t otherwise)
{
    // The optional parameter was not given.
    if (index >= arguments.size())
        return otherwise;
    // constant() gives a value only for a literal; a computed count is unknown when the bound is
    // taken, so the caller's worst case is used instead.
    const Value* literal = arguments[index]->constant();
    if (literal == nullptr)
        return otherwise;
    // For example, space(20) gives a bound of 20, and a negative literal gives 0.
    return static_cast<std::size_t>(wholeNumber(literal->number, 0, static_cast<int64_t>(high)));
}

// ---- length bounds -------------------------------------------------------------------------

std::size_t lengthOfFirst(Arguments a)
{
    // Used by functions that never make their first argument longer (upper, trim, substr, left and
    // the like).
    return a[0]->maxLength();
}

std::size_t lengthOfLonger(std::size_t x, std::size_t y)
{
    return std::max(x, y);
}

std::size_t lengthOfStr(Arguments a)
{
    // str(x) is exactly ten characters; str(x, w) with a literal w is w clamped to 255; a computed
    // width gives the full 255.
    return literalCount(a, 1, kMaxStrWidth, a.size() > 1 ? kMaxStrWidth : kDefaultStrWidth);
}

std::size_t lengthOfSpace(Arguments a)
{
    return literalCount(a, 0, kMaxRepeatLength, kMaxRepeatLength);
}

std::size_t lengthOfReplicate(Arguments a)
{
    std::size_t count = literalCount(a, 1, kMaxRepeatLength, kMaxRepeatLength);
    std::size_t one = a[0]->maxLength();
    // The bound is count copies of the longest first argument, capped at kMaxRepeatLength; for
    // example a 10-character field with a literal 3 gives 30, and a zero-length argument gives 0.
    return one == 0 ? 0 : std::min(kMaxRepeatLength, std::min(count, kMaxRepeatLength) * one);
}

// ---- character functions -------------------------------------------------------------------

template <unsigned char (*Map)(unsigned char)>
void mapBytes(Arguments a, const RecordContext&, Value& out)
{
    // Used with upperAnsi and lowerAnsi in the table; the byte count is unchanged, so the first
    // argument's bound still holds.
    const std::string& text = arg(a, 0).text;
    out.text.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        out.text[i] = static_cast<char>(Map(static_cast<unsigned char>(text[i])));
}

void trimFn(Arguments a, const RecordContext&, Value& out)
{
    const std::string& text = arg(a, 0).text;
    out.text.assign(text, 0, trimmedEnd(text));
}

void ltrimFn(Arguments a, const RecordContext&, Value& out)
{
    const std::string& text = arg(a, 0).text;
    std::size_t first = text.find_first_not_of(' ');
    // All-blank text starts the copy at its end, which gives empty text.
    out.text.assign(text, first == std::string::npos ? text.size() : first);
}

// Positions from..to-1 (1-based) that lie inside the text.
void assignRange(const std::string& text, int64_t from, int64_t to, Value& out)
{
    // Both ends are clamped to the text before the size is taken, so positions that are out of
    // range or reversed give empty text instead of an out_of_range throw from assign; for example
    // "ABCDE" with from 4 and to 10 gives "DE".
    from = std::max<int64_t>(from, 1);
    to = std::min<int64_t>(to, static_cast<int64_t>(text.size()) + 1);
    if (to <= from) {
        out.text.clear();
        return;
    }
    out.text.assign(text, static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from));
}

void substrFn(Arguments a, const RecordContext&, Value& out)
{
    const std::string& text = arg(a, 0).text;
    // The start may be zero or negative; the range is then cut at position 1, so substr("ABC", 0,
    // 2) gives "A". The bounds of ±2^40 keep from + count within int64.
    int64_t from = wholeNumber(arg(a, 1).number, -kCountBound, kCountBound);
    int64_t to = a.size() > 2 ? from + wholeNumber(arg(a, 2).number, 0, kCountBound)
                              : static_cast<int64_t>(text.size()) + 1;
    assignRange(text, from, to, out);
}

void leftFn(Arguments a, const RecordContext&, Value& out)
{
    const std::string& text = arg(a, 0).text;
    auto count = wholeNumber(arg(a, 1).number, 0, static_cast<int64_t>(text.size()));
    out.text.assign(text, 0, static_cast<std::size_t>(count));
}

void rightFn(Arguments a, const RecordContext&, Value& out)
{
    const std::string& text = arg(a, 0).text;
    auto count = static_cast<std::size_t>(
        wholeNumber(arg(a, 1).number, 0, static_cast<int64_t>(text.size())));
    // count never exceeds the size, so the start offset text.size() - count never wraps.
    out.text.assign(text, text.size() - count, count);
}

void stuffFn(Arguments a, const RecordContext&, Value& out)
{
    const std::string& text = arg(a, 0).text;
    auto size = static_cast<int64_t>(text.size());
    // start is clamped to 1..size+1, where size+1 appends, and removed is clamped to what remains
    // from start. For example stuff("ABCDE", 2, 2, "xy") keeps "A", inserts "xy" and resumes at
    // offset 3, giving "AxyDE".
    int64_t start = wholeNumber(arg(a, 1).number, 1, size + 1);
    int64_t removed = wholeNumber(arg(a, 2).number, 0, size - start + 1);
    out.text.assign(text, 0, static_cast<std::size_t>(start - 1));
    out.text.append(arg(a, 3).text);
    out.text.append(text, static_cast<std::size_t>(start - 1 + removed));
}

void spaceFn(Arguments a, const RecordContext&, Value& out)
{
    auto count = wholeNumber(arg(a, 0).number, 0, static_cast<int64_t>(kMaxRepeatLength));
    out.text.assign(static_cast<std::size_t>(count), ' ');
}

// Whole copies only, as many as fit in kMaxRepeatLength.
void replicateFn(Arguments a, const RecordContext&, Value& out)
{
    const std::string& text = arg(a, 0).text;
    auto count = static_cast<std::size_t>(
        wholeNumber(arg(a, 1).number, 0, static_cast<int64_t>(kMaxRepeatLength)));
    // Empty text gives empty output whatever the count, and this test also keeps the division
    // below away from zero.
    out.text.clear();
    if (text.empty())
        return;
    // Only whole copies are written, so a 1000-character text with count 10 gives 4 copies (4000
    // characters), not a cut fifth copy.
    count = std::min(count, kMaxRepeatLength / text.size());
    for (std::size_t i = 0; i < count; ++i)
        out.text.append(text);
}

int soundexCode(char letter)
{
    static constexpr char kCodes[] = "01230120022455012623010202";  // A..Z
    // The index is the upper-cased letter minus 'A'; callers pass only ASCII letters, so the index
    // stays within the 26 codes.
    return kCodes[upperAnsi(static_cast<unsigned char>(letter)) - 'A'] - '0';
}

// dBase soundex: leading blanks skipped, the first letter kept, then the digits of the
// following letters up to the first character that is not a letter. Letters next to each other
// with one code count once; vowels, H, W and Y have none and separate equal codes. Padded
// with zeros to four; "0000" when the first character is not a letter.
void soundexFn(Arguments a, const RecordContext&, Value& out)
{
    const std::string& text = arg(a, 0).text;
    // Starting from "0000" means unwritten positions are already the zero padding, and each early
    // return gives "0000".
    out.text.assign(kSoundexLength, '0');
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos || !isAsciiLetter(text[i]))
        return;
    out.text[0] = static_cast<char>(upperAnsi(static_cast<unsigned char>(text[i])));
    // The first letter's code seeds previous, so a second letter with the same code is not
    // written.
    int previous = soundexCode(text[i]);
    std::size_t written = 1;
    // Stops at the end of the text, at the first character that is not a letter, or once four
    // characters are written.
    for (++i; i < text.size() && written < kSoundexLength && isAsciiLetter(text[i]); ++i) {
        int code = soundexCode(text[i]);
        if (code != 0 && code != previous)
            out.text[written++] = static_cast<char>('0' + code);
        // previous also takes code 0, which is how a vowel between two letters with equal codes
        // lets the second one be written.
        previous = code;
    }
}

void chrFn(Arguments a, const RecordContext&, Value& out)
{
    // The value is clamped to 0..255 so the cast to char never overflows; NaN gives byte 0.
    out.text.assign(1, static_cast<char>(wholeNumber(arg(a, 0).number, 0, 255)));
}

void strFn(Arguments a, const RecordContext&, Value& out)
{
    // Uses the same defaults and clamps as lengthOfStr, so the text never exceeds the bound
    // reserved at build time. A width of 0 leaves empty text without calling formatNumberInto.
    auto width = a.size() > 1 ? wholeNumber(arg(a, 1).number, 0, kMaxStrWidth) : kDefaultStrWidth;
    auto decimals = a.size() > 2 ? wholeNumber(arg(a, 2).number, 0, kMaxDecimals) : 0;
    out.text.resize(static_cast<std::size_t>(width));
    if (width > 0)
        formatNumberInto(arg(a, 0).number, static_cast<int>(width), static_cast<int>(decimals),
                         out.text.data());
}

// ---- numeric functions ---------------------------------------------------------------------

void ascFn(Arguments a, const RecordContext&, Value& out)
{
    const std::string& text = arg(a, 0).text;
    // The byte is read as unsigned, so bytes above 127 give 128..255 rather than negatives; empty
    // text gives 0.
    out.number = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
}

void lenFn(Arguments a, const RecordContext&, Value& out)
{
    out.number = static_cast<double>(arg(a, 0).text.size());
}

void atFn(Arguments a, const RecordContext&, Value& out)
{
    const std::string& needle = arg(a, 0).text;
    // Positions are 1-based and 0 means not found, so an empty needle gives 0.
    std::size_t found = needle.empty() ? std::string::npos : arg(a, 1).text.find(needle);
    out.number = found == std::string::npos ? 0 : static_cast<double>(found + 1);
}

// The number at the start of the text: blanks, a sign, digits and one decimal point; 0 when
// there is none.
void valFn(Arguments a, const RecordContext&, Value& out)
{
    const std::string& text = arg(a, 0).text;
    // Only the sign is handled here, because from_chars does not accept a leading '+'. For example
    // " -12.5abc" passes "12.5" to from_chars and gives -12.5. A lone sign, a lone point or a
    // value out of range makes from_chars fail and leaves 0.
    std::size_t i = text.find_first_not_of(' ');
    out.number = 0;
    if (i == std::string::npos)
        return;
    bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    std::size_t start = i;
    while (i < text.size() && isAsciiDigit(text[i]))
        ++i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isAsciiDigit(text[i]))
            ++i;
    }
    double value = 0;
    auto result = std::from_chars(text.data() + start, text.data() + i, value);
    if (result.ec == std::errc())
        out.number = negative ? -value : value;
}

void absFn(Arguments a, const RecordContext&, Value& out)
{
    out.number = std::fabs(arg(a, 0).number);
}

void intFn(Arguments a, const RecordContext&, Value& out)
{
    // Truncates toward zero, so int(-2.7) is -2.
    out.number = std::trunc(arg(a, 0).number);
}

// dBase MOD: the sign of the divisor; a zero divisor gives the dividend.
void modFn(Arguments a, const RecordContext&, Value& out)
{
    double dividend = arg(a, 0).number;
    double divisor = arg(a, 1).number;
    // For example mod(-7, 3) = -7 - 3*floor(-2.33) = -7 + 9 = 2, and mod(7, -3) = 7 - (-3)*(-3) =
    // -2.
    out.number = divisor == 0 ? dividend : dividend - divisor * std::floor(dividend / divisor);
}

// Half away from zero at `decimals` places (negative: tens, hundreds, ...), with the nudge str()
// uses so that 2.675 rounds the way it is written.
void roundFn(Arguments a, const RecordContext&, Value& out)
{
    double value = arg(a, 0).number;
    auto decimals = wholeNumber(arg(a, 1).number, -kMaxDecimals, kMaxDecimals);
    double power = std::pow(10.0, static_cast<double>(decimals < 0 ? -decimals : decimals));
    // Rounding works on the magnitude so that floor(x + 0.5) rounds half away from zero; the sign
    // is restored at the end. With decimals -2, round(1250, -2) scales to 12.5, rounds to 13 and
    // gives 1300.
    double scaled = std::fabs(decimals >= 0 ? value * power : value / power);
    out.number = value;
    if (!std::isfinite(scaled) || scaled >= 1e17)
        return;  // no digits left to round away
    // The relative nudge lifts 267.49999999999997, which is 2.675 * 100 in binary, past 268, so
    // the result is 2.68.
    double rounded = std::floor(scaled + 0.5 + scaled * 1e-15);
    rounded = decimals >= 0 ? rounded / power : rounded * power;
    out.number = value < 0 ? -rounded : rounded;
}

void recnoFn(Arguments, const RecordContext& record, Value& out)
{
    out.number = record.recNo;
}

void deletedFn(Arguments, const RecordContext& record, Value& out)
{
    // A record counts as deleted when its first byte is '*'; past the end, or with no record, the
    // result is false.
    out.logical = !record.eof && record.record != nullptr && record.record[0] == '*';
}

// ---- functions of any type -----------------------------------------------------------------

template <bool Greater>
void extremeFn(Arguments a, const RecordContext&, Value& out)
{
    // order(second, first) compares the second argument with the first, so a tie keeps the first.
    // sameType guarantees both have one type, which order needs because it switches on its first
    // value's type.
    int order = CompareNode::order(arg(a, 1), arg(a, 0));
    bool second = Greater ? order > 0 : order < 0;
    copyValue(arg(a, second ? 1 : 0), out);
}

void iifFn(Arguments a, const RecordContext& record, Value& out)
{
    // Only the condition and the chosen branch are evaluated, because evaluatesArguments is set. A
    // division by zero in the branch that is not taken therefore raises nothing.
    a[0]->evaluate(record);
    const NodePtr& chosen = a[0]->value().logical ? a[1] : a[2];
    chosen->evaluate(record);
    copyValue(chosen->value(), out);
}

// ---- date functions ------------------------------------------------------------------------

constexpr std::string_view kMonthNames[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};

void dtosFn(Arguments a, const RecordContext&, Value& out)
{
    DbfDate date = arg(a, 0).date;
    out.text.assign(kDtosLength, ' ');
    if (date.isEmpty())
        return;
    writeDigits(out.text.data(), date.year(), 4);
    writeDigits(out.text.data() + 4, date.month(), 2);
    writeDigits(out.text.data() + 6, date.day(), 2);
}

void dtocFn(Arguments a, const RecordContext&, Value& out)
{
    DbfDate date = arg(a, 0).date;
    // For an empty date the template stays as it is, slashes included, so the length is always 10.
    out.text.assign("  /  /    ");
    if (date.isEmpty())
        return;
    writeDigits(out.text.data(), date.month(), 2);
    writeDigits(out.text.data() + 3, date.day(), 2);
    writeDigits(out.text.data() + 6, date.year(), 4);
}

void ctodFn(Arguments a, const RecordContext&, Value& out)
{
    out.date = DbfDate::fromText(arg(a, 0).text);
}

void cdowFn(Arguments a, const RecordContext&, Value& out)
{
    out.text.assign(arg(a, 0).date.dayName());
}

void cmonthFn(Arguments a, const RecordContext&, Value& out)
{
    int month = arg(a, 0).date.month();
    // A month of 0 gives empty text; 1..12 index the month names.
    if (month == 0)
        out.text.clear();
    else
        out.text.assign(kMonthNames[month - 1]);
}

template <int (DbfDate::*Part)() const>
void datePartFn(Arguments a, const RecordContext&, Value& out)
{
    // One template serves day, dow, month and year through a member pointer to the DbfDate
    // accessor.
    out.number = (arg(a, 0).date.*Part)();
}

void dateFn(Arguments, const RecordContext&, Value& out)
{
    // The clock is read again on every evaluation.
    out.date = Clock::today();
}

// ---- the table -----------------------------------------------------------------------------

constexpr auto kUpper = &mapBytes<&upperAnsi>;
constexpr auto kLower = &mapBytes<&lowerAnsi>;

// findFunction scans this table in order, so for an abbreviation the first row whose name begins
// with it wins. In the result column, 'C', 'N', 'L' and 'D' name a type, while '0' and '1' name
// the argument whose type the result takes. The bound of 9 for cdow and cmonth is the length of
// "Wednesday" and "September".
const FunctionDef kFunctions[] = {
    {"UPPER", "C", 'C', false, false, lengthOfFirst, kUpper},
    {"LOWER", "C", 'C', false, false, lengthOfFirst, kLower},
    {"TRIM", "C", 'C', false, false, lengthOfFirst, trimFn},
    {"RTRIM", "C", 'C', false, false, lengthOfFirst, trimFn},
    {"LTRIM", "C", 'C', false, false, lengthOfFirst, ltrimFn},
    {"SUBSTR", "CNn", 'C', false, false, lengthOfFirst, substrFn},
    {"LEFT", "CN", 'C', false, false, lengthOfFirst, leftFn},
    {"RIGHT", "CN", 'C', false, false, lengthOfFirst, rightFn},
    {"STUFF", "CNNC", 'C', false, false,
     [](Arguments a) { return addLengths(a[0]->maxLength(), a[3]->maxLength()); }, stuffFn},
    {"SPACE", "N", 'C', false, false, lengthOfSpace, spaceFn},
    {"REPLICATE", "CN", 'C', false, false, lengthOfReplicate, replicateFn},
    {"SOUNDEX", "C", 'C', false, false, [](Arguments) { return kSoundexLength; }, soundexFn},
    {"CHR", "N", 'C', false, false, [](Arguments) -> std::size_t { return 1; }, chrFn},
    {"STR", "Nnn", 'C', false, false, lengthOfStr, strFn},
    {"ASC", "C", 'N', false, false, nullptr, ascFn},
    {"LEN", "C", 'N', false, false, nullptr, lenFn},
    {"AT", "CC", 'N', false, false, nullptr, atFn},
    {"VAL", "C", 'N', false, false, nullptr, valFn},
    {"ABS", "N", 'N', false, false, nullptr, absFn},
    {"INT", "N", 'N', false, false, nullptr, intFn},
    {"MOD", "NN", 'N', false, false, nullptr, modFn},
    {"ROUND", "NN", 'N', false, false, nullptr, roundFn},
    {"RECNO", "", 'N', false, false, nullptr, recnoFn},
    {"DELETED", "", 'L', false, false, nullptr, deletedFn},
    {"MAX", "XX", '0', true, false,
     [](Arguments a) { return lengthOfLonger(a[0]->maxLength(), a[1]->maxLength()); },
     extremeFn<true>},
    {"MIN", "XX", '0', true, false,
     [](Arguments a) { return lengthOfLonger(a[0]->maxLength(), a[1]->maxLength()); },
     extremeFn<false>},
    {"IIF", "L??", '1', true, true,
     [](Arguments a) { return lengthOfLonger(a[1]->maxLength(), a[2]->maxLength()); }, iifFn},
    {"DTOS", "D", 'C', false, false, [](Arguments) { return kDtosLength; }, dtosFn},
    {"DTOC", "D", 'C', false, false, [](Arguments) { return kDateTextLength; }, dtocFn},
    {"CTOD", "C", 'D', false, false, nullptr, ctodFn},
    {"CDOW", "D", 'C', false, false, [](Arguments) -> std::size_t { return 9; }, cdowFn},
    {"CMONTH", "D", 'C', false, false, [](Arguments) -> std::size_t { return 9; }, cmonthFn},
    {"DAY", "D", 'N', false, false, nullptr, datePartFn<&DbfDate::day>},
    {"DOW", "D", 'N', false, false, nullptr, datePartFn<&DbfDate::dayOfWeek>},
    {"MONTH", "D", 'N', false, false, nullptr, datePartFn<&DbfDate::month>},
    {"YEAR", "D", 'N', false, false, nullptr, datePartFn<&DbfDate::year>},
    {"DATE", "", 'D', false, false, nullptr, dateFn},
};

constexpr std::size_t kMinAbbreviation = 4;

// The text written is upper-cased and compared with the first written.size() characters of upper;
// both callers make sure upper is at least that long, because std::equal reads that many.
bool sameUpper(std::string_view written, std::string_view upper)
{
    return std::equal(written.begin(), written.end(), upper.begin(), [](char w, char u) {
        return upperAnsi(static_cast<unsigned char>(w)) == static_cast<unsigned char>(u);
    });
}

}  // namespace

const FunctionDef* findFunction(std::string_view name)
{
    for (const FunctionDef& definition : kFunctions) {
        // The exact pass runs first, so a full name is never taken as the prefix of a longer name.
        if (name.size() == definition.name.size() && sameUpper(name, definition.name))
            return &definition;
    }
    // Names shorter than four letters are never abbreviations, so "LEF" finds nothing even though
    // LEFT exists.
    if (name.size() < kMinAbbreviation)
        return nullptr;
    for (const FunctionDef& definition : kFunctions) {
        // The strict < means a four-letter name such as TRIM is reached only through the exact
        // pass.
        if (name.size() < definition.name.size() &&
            sameUpper(name, definition.name.substr(0, name.size())))
            return &definition;
    }
    return nullptr;
}

}  // namespace vardel::expr
