// The short cut reads at most 18 decimal digits, or as many hexadecimal or binary digits as the
// width has, so no overflow is possible before the range check; octal keeps the provider's rule of
// letting excess high bits fall away.
#include "expression/IntegerLiteral.h"

#include "expression/ExpNumber.h"

#include <cstdint>

namespace Tarnix::CalcHelper::IntegerLiteral {

namespace {

constexpr int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

// Digits only: 1 to 18 of them. False when the text is anything else.
bool ReadDecimal(std::u16string_view digits, std::uint64_t& v) {
    if (digits.empty() || digits.size() > Limits::kDecimalDigits) return false;
    v = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + static_cast<unsigned>(c - u'0');
    }
    return true;
}

// Hexadecimal digits only: 1 to hexCount of them.
bool ReadHex(std::u16string_view digits, int hexCount, std::uint64_t& v) {
    if (digits.empty() || digits.size() > static_cast<std::size_t>(hexCount)) return false;
    v = 0;
    for (const char16_t c : digits) {
        const int d = HexValue(c);
        if (d < 0) return false;
        v = (v << 4) | static_cast<unsigned>(d);
    }
    return true;
}

// A prefix character and 1 to maxDigits digits of a power-of-two radix (bitsPerDigit 1 or 3).
bool ReadPrefixed(std::u16string_view text, char16_t prefix, int bitsPerDigit, int maxDigits, std::uint64_t& v) {
    if (text.size() < 2 || text[0] != prefix || text.size() - 1 > static_cast<std::size_t>(maxDigits)) return false;
    const auto top = static_cast<char16_t>(u'0' + (1 << bitsPerDigit) - 1);
    v = 0;
    for (std::size_t k = 1; k < text.size(); ++k) {
        const char16_t c = text[k];
        if (c < u'0' || c > top) return false;
        v = (v << bitsPerDigit) | static_cast<unsigned>(c - u'0'); // excess high bits fall away
    }
    return true;
}

} // namespace

int Parse(std::u16string_view text, int radix, UnionNumber& value) {
    const Limits& limits = Limits::Current();
    const bool isSigned = ExpNumber::Signed();
    std::uint64_t v = 0;
    if (radix == 10) {
        const std::uint64_t max = limits.decimalMax;
        if (ReadDecimal(text, v)) {
            if (v > max) return -1;
            value = UnionNumber(v);
            return static_cast<int>(text.size()); // the digit count
        }
        if (isSigned && text.size() > 1 && text[0] == u'-' && ReadDecimal(text.substr(1), v)) {
            if (v > max + 1) return -1;
            value = UnionNumber(std::uint64_t{0} - v);
            return static_cast<int>(text.size() - 1);
        }
    } else if (radix == 16) {
        const int hexCount = static_cast<int>(limits.hexDigits);
        // "0x" and 1 to hexCount digits, or digits that do not begin with 0.
        if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
            if (ReadHex(text.substr(2), hexCount, v)) {
                value = UnionNumber(v);
                return 2; // the hexadecimal machine's digit state
            }
        } else if (!text.empty() && text[0] != u'0' && ReadHex(text, hexCount, v)) {
            value = UnionNumber(v);
            return 2;
        }
    } else if (radix == 2) {
        if (ReadPrefixed(text, u'#', 1, static_cast<int>(limits.binaryDigits), v)) {
            value = UnionNumber(v);
            return 2; // the binary machine's digit state
        }
    } else if (radix == 8) {
        if (ReadPrefixed(text, u'@', 3, static_cast<int>(limits.octalDigits), v)) {
            value = UnionNumber(v);
            return 1; // the octal machine's digit state
        }
    }
    return ExpNumber::CProvider().TryParse(text, radix, value);
}

} // namespace Tarnix::CalcHelper::IntegerLiteral
