// One forward scan finds the end of the longest literal prefix; the grammar has no alternatives, so
// the greedy match is the longest prefix that a whole-text parser would accept. Then one
// std::from_chars reads the number part.
#include "expression/FloatLiteral.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace Tarnix::CalcHelper::FloatLiteral {

namespace {

constexpr bool IsWhite(char16_t c) { return c == u' ' || (c >= 0x09 && c <= 0x0D); }
constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

struct Scan {
    std::size_t numberBegin = 0; // the sign or first digit
    std::size_t numberEnd = 0;   // after the mantissa or the exponent
    std::size_t end = 0;         // after the trailing white space; 0 when nothing reads
    bool negative = false;
    std::size_t intBegin = 0, intEnd = 0;   // integer digits
    std::size_t fracBegin = 0, fracEnd = 0; // fraction digits
    std::size_t expDigitsBegin = 0;         // exponent digits (when numberEnd is past them)
    bool expNegative = false;
    bool hasExponent = false;
};

Scan ScanLiteral(std::u16string_view t) {
    Scan s;
    const std::size_t n = t.size();
    std::size_t k = 0;
    while (k < n && IsWhite(t[k])) ++k;
    s.numberBegin = k;
    if (k < n && (t[k] == u'+' || t[k] == u'-')) {
        s.negative = t[k] == u'-';
        ++k;
    }
    s.intBegin = k;
    while (k < n && IsDigit(t[k])) ++k;
    s.intEnd = k;
    s.fracBegin = s.fracEnd = k;
    if (k < n && t[k] == u'.') {
        ++k;
        s.fracBegin = k;
        while (k < n && IsDigit(t[k])) ++k;
        s.fracEnd = k;
    }
    if (s.intEnd == s.intBegin && s.fracEnd == s.fracBegin) return s; // no digit: nothing reads
    if (k < n && (t[k] == u'e' || t[k] == u'E')) {
        std::size_t j = k + 1;
        bool expNegative = false;
        if (j < n && (t[j] == u'+' || t[j] == u'-')) {
            expNegative = t[j] == u'-';
            ++j;
        }
        const std::size_t digits = j;
        while (j < n && IsDigit(t[j])) ++j;
        if (j > digits) { // an exponent without digits stays outside the literal
            s.hasExponent = true;
            s.expNegative = expNegative;
            s.expDigitsBegin = digits;
            k = j;
        }
    }
    s.numberEnd = k;
    while (k < n && IsWhite(t[k])) ++k;
    s.end = k;
    return s;
}

// The power of ten of the leading significant digit, saturated far beyond any floating range. Only
// its sign matters: it tells an overflow from an underflow.
std::int64_t DecimalMagnitude(std::u16string_view t, const Scan& s) {
    constexpr std::int64_t kCap = std::int64_t{1} << 40;
    std::int64_t e10 = 0;
    bool found = false;
    for (std::size_t k = s.intBegin; k < s.intEnd; ++k) {
        if (t[k] != u'0') {
            const std::size_t rest = s.intEnd - k - 1;
            e10 = rest > static_cast<std::size_t>(kCap) ? kCap : static_cast<std::int64_t>(rest);
            found = true;
            break;
        }
    }
    if (!found) {
        for (std::size_t k = s.fracBegin; k < s.fracEnd; ++k) {
            if (t[k] != u'0') {
                const std::size_t zeros = k - s.fracBegin + 1;
                e10 = zeros > static_cast<std::size_t>(kCap) ? -kCap : -static_cast<std::int64_t>(zeros);
                break;
            }
        }
    }
    if (s.hasExponent) {
        std::int64_t e = 0;
        for (std::size_t k = s.expDigitsBegin; k < s.numberEnd; ++k) {
            e = e * 10 + (t[k] - u'0');
            if (e > kCap) e = kCap;
        }
        e10 += s.expNegative ? -e : e;
    }
    return e10;
}

// Reused conversion buffer: the digits are ASCII, so one char per UTF-16 unit.
std::string& Buffer() {
    static std::string buffer = [] {
        std::string b;
        b.reserve(256);
        return b;
    }();
    return buffer;
}

template <typename R>
std::size_t Read(std::u16string_view text, R& value) {
    const Scan s = ScanLiteral(text);
    if (s.end == 0) return 0;
    std::string& buf = Buffer();
    buf.clear();
    // from_chars takes no '+': start at the digits when the sign is '+'.
    std::size_t from = s.numberBegin;
    if (text[from] == u'+') ++from;
    buf.resize(s.numberEnd - from);
    for (std::size_t k = from; k < s.numberEnd; ++k) buf[k - from] = static_cast<char>(text[k]);
    R parsed{};
    const auto r = std::from_chars(buf.data(), buf.data() + buf.size(), parsed, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        const bool overflow = DecimalMagnitude(text, s) >= 0;
        parsed = overflow ? std::numeric_limits<R>::infinity() : R(0);
        if (s.negative) parsed = -parsed;
    } else if (r.ec != std::errc() || r.ptr != buf.data() + buf.size()) {
        return 0; // not reached: the scan accepted exactly what from_chars reads
    }
    value = parsed;
    return s.end;
}

} // namespace

std::size_t ReadLongestPrefix(std::u16string_view text, float& value) { return Read(text, value); }
std::size_t ReadLongestPrefix(std::u16string_view text, double& value) { return Read(text, value); }

} // namespace Tarnix::CalcHelper::FloatLiteral
