// Formatting of UnionNumber: digits are written right to left into a fixed scratch buffer sized
// from the widest case, then the result string is created once.
#include "core/NumberCulture.h"
#include "core/UnionNumber.h"

#include <charconv>
#include <cmath>

namespace Tarnix::CalcHelper {

// The order of the entries belongs to the multiplier in LeadingZeroCount; neither can change
// without the other.
const std::uint8_t UnionNumber::s_multiplyDeBruijnBitPosition[32] = {
    0, 9, 1, 10, 13, 21, 2, 29, 11, 14, 16, 18, 22, 25, 3, 30,
    8, 12, 20, 28, 15, 17, 24, 7, 19, 27, 23, 6, 26, 5, 4, 31};

namespace {
constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

std::u16string Text(const char16_t* begin, const char16_t* end) {
    return std::u16string(begin, static_cast<std::size_t>(end - begin));
}

// Writes the digits of v in a power-of-two radix (bitsPerDigit 1, 3 or 4), `count` digits, with a
// space after every `group` digits from the right. Returns the start within buf (buf ends at end).
char16_t* WriteGrouped(char16_t* end, std::uint64_t v, int bitsPerDigit, int count, int group) {
    // The caller's buffer must hold `count` digits and (count - 1) / group spaces, as nothing is
    // checked here. A `count` above the significant digits pads with zeros, a smaller one drops
    // the high digits.
    char16_t* p = end;
    const std::uint64_t mask = (std::uint64_t{1} << bitsPerDigit) - 1;
    for (int i = 0; i < count; ++i) {
        // Skipping i = 0 keeps a space from following the last digit: 0x12345 with groups of 4
        // gives "1 2345".
        if (i > 0 && i % group == 0) *--p = u' ';
        *--p = kHexDigits[v & mask];
        v = bitsPerDigit < 64 ? v >> bitsPerDigit : 0;
    }
    return p;
}

int HexDigitCount(std::uint64_t v) {
    int d = 1;
    while (v >= 16) {
        v >>= 4;
        ++d;
    }
    return d;
}

// Digits of v in decimal, right to left; returns the start.
char16_t* WriteDecimal(char16_t* end, std::uint64_t v) {
    char16_t* p = end;
    // The body runs before the test so that zero still yields one digit.
    do {
        *--p = static_cast<char16_t>(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    return p;
}

std::uint64_t Magnitude(std::int64_t v) {
    // Negating in unsigned arithmetic gives the smallest value its magnitude of 2^63, where a
    // signed negation would overflow.
    return v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
}

std::u16string GroupedDecimal(std::uint64_t magnitude, bool negative) {
    const NumberCulture& culture = CurrentCulture();
    // The largest unsigned 64-bit value has exactly 20 digits.
    char16_t digits[20];
    char16_t* const end = digits + 20;
    const char16_t* start = WriteDecimal(end, magnitude);
    const int n = static_cast<int>(end - start);
    const int group = culture.GroupSize;
    const int higher = culture.HigherGroupSize > 0 ? culture.HigherGroupSize : group;
    // A separator goes before the digit that has `rest` digits from it to the right end.
    auto separatorBefore = [&](int rest) {
        // With `group` 3 and `higher` 2, 1234567 gets separators at `rest` 5 and 3, giving
        // "12,34,567". `rest` 7 matches too, but the loop below skips the first digit. Testing
        // `group` first also avoids a remainder by zero.
        return group > 0 && (rest == group || (rest > group && (rest - group) % higher == 0));
    };
    std::u16string out;
    out.reserve((negative ? culture.MinusSign.size() : 0) + n + n * culture.GroupSeparator.size());
    if (negative) out += culture.MinusSign;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && separatorBefore(n - i)) out += culture.GroupSeparator;
        out += start[i];
    }
    return out;
}

template <typename F>
std::u16string FloatText(F v) {
    // The specials are handled first because to_chars would spell them "nan" and "inf".
    if (std::isnan(v)) return u"NaN";
    if (std::isinf(v)) return v > 0 ? u"∞" : u"-∞";
    char buf[64];
    // Shortest is judged in the type F, so a float 0.1 prints as "0.1" and not with the extra
    // digits it would show as a double. No terminator is written; r.ptr marks the end.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::u16string(buf, r.ptr); // ASCII only
}
} // namespace

int UnionNumber::LeadingZeroCount(std::uint32_t x) {
    if (x == 0) return 32;
    // The shifts copy the highest set bit into every lower position, so x becomes one less than a
    // power of two.
    x |= x >> 1;
    x |= x >> 2;
    x |= x >> 4;
    x |= x >> 8;
    x |= x >> 16;
    // The top five bits of the product pick the table entry holding the highest bit's position,
    // and ^ 31 turns that into 31 minus it. For x = 1 the index is 0, the entry 0 and the result
    // 31.
    return s_multiplyDeBruijnBitPosition[static_cast<std::uint32_t>(x * 0x07C4ACDDu) >> 27] ^ 31;
}

int UnionNumber::BinCount(std::uint64_t v) {
    const auto high = static_cast<std::uint32_t>(v >> 32);
    int n = high != 0 ? LeadingZeroCount(high) : LeadingZeroCount(static_cast<std::uint32_t>(v)) + 32;
    // Only zero reaches 64, and the cap makes it count as one bit. For 5 the low half gives 29 +
    // 32 = 61, hence 3 bits.
    if (n == 64) n = 63;
    return 64 - n;
}

int UnionNumber::FormattedHexCount(std::uint64_t v) {
    const int d = HexDigitCount(v);
    // A space precedes each full group of four below the top digit: 5 digits take 6 characters, 16
    // take 19.
    return d + (d - 1) / 4;
}

int UnionNumber::OctDigitCount(std::uint64_t v) {
    int d = 1;
    while (v >= 8) {
        v >>= 3;
        ++d;
    }
    return d;
}

std::u16string UnionNumber::ToFormattedHexStringCore(std::uint64_t v) {
    char16_t buf[20];
    const char16_t* start = WriteGrouped(buf + 20, v, 4, HexDigitCount(v), 4);
    return Text(start, buf + 20);
}

std::u16string UnionNumber::ToFormattedBinStringCore(std::uint64_t v) {
    // Without this exit the rounding below would show zero as "0000".
    if (v == 0) return u"0";
    int b = BinCount(v);
    // Rounds up to whole groups, so 5 has 3 bits and prints as "0101". The widest case is 64
    // digits and 15 spaces, within the 80 characters.
    b = (b + 3) / 4 * 4;
    char16_t buf[80];
    const char16_t* start = WriteGrouped(buf + 80, v, 1, b, 4);
    return Text(start, buf + 80);
}

std::u16string UnionNumber::ToFormattedOctStringCore(std::uint64_t v, int count) {
    if (count < 1) count = 1;
    // The clamp protects the buffer: 22 digits and 7 spaces fill all 29 characters. 22 digits also
    // cover all 64 bits.
    if (count > 22) count = 22;
    char16_t buf[29];
    const char16_t* start = WriteGrouped(buf + 29, v, 3, count, 3);
    return Text(start, buf + 29);
}

std::u16string UnionNumber::ToGroupedDecimal(std::int64_t v) { return GroupedDecimal(Magnitude(v), v < 0); }
std::u16string UnionNumber::ToGroupedDecimal(std::uint64_t v) { return GroupedDecimal(v, false); }

std::u16string UnionNumber::ToPlainDecimal(std::int64_t v) {
    char16_t buf[21];
    char16_t* start = WriteDecimal(buf + 21, Magnitude(v));
    // The sign goes in front once the digits are written; the buffer has room for it beyond the
    // digits. It is ASCII in every culture, unlike that of ToGroupedDecimal.
    if (v < 0) *--start = u'-';
    return Text(start, buf + 21);
}

std::u16string UnionNumber::ToPlainDecimal(std::uint64_t v) {
    char16_t buf[20];
    const char16_t* start = WriteDecimal(buf + 20, v);
    return Text(start, buf + 20);
}

std::u16string UnionNumber::ToPlainRadix(std::uint64_t v, int radix) {
    const int bits = radix == 2 ? 1 : radix == 8 ? 3 : 4;
    int count = 1;
    // One digit is counted beforehand, so zero prints as "0".
    for (std::uint64_t x = v >> bits; x != 0; x >>= bits) ++count;
    char16_t buf[64];
    // A group of 64 is never completed before another digit, since binary has at most 64 digits,
    // so no space is written.
    const char16_t* start = WriteGrouped(buf + 64, v, bits, count, 64);
    return Text(start, buf + 64);
}

std::u16string UnionNumber::ToFloatText(float v) { return FloatText(v); }
std::u16string UnionNumber::ToFloatText(double v) { return FloatText(v); }

std::u16string UnionNumber::ToString() const { return ToPlainRadix(UInt64(), 16); }

} // namespace Tarnix::CalcHelper
