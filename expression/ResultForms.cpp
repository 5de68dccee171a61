// The seven result texts. Digits are written into fixed scratch buffers and copied into the
// caller's strings with assign(), which keeps their storage: formatting the same kind of result
// again allocates nothing. The texts are the ones the width provider's ToString, ToIntString and
// ToUIntString give, and UnionNumber::ToFloatText for the two floating forms.
#include "expression/ResultForms.h"

#include "expression/ExpNumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace Tarnix::CalcHelper {

namespace {

constexpr char16_t kDigits[] = u"0123456789ABCDEF";

// Plain digits of u in radix 2, 8 or 16, "0" for zero.
void PutRadix(std::u16string& out, std::uint64_t u, int bitsPerDigit) {
    char16_t buf[64];
    char16_t* const end = buf + 64;
    char16_t* p = end;
    const std::uint64_t mask = (std::uint64_t{1} << bitsPerDigit) - 1;
    do {
        *--p = kDigits[u & mask];
        u >>= bitsPerDigit;
    } while (u != 0);
    out.assign(p, static_cast<std::size_t>(end - p));
}

void PutDecimal(std::u16string& out, std::uint64_t magnitude, bool negative) {
    char16_t buf[21];
    char16_t* const end = buf + 21;
    char16_t* p = end;
    do {
        *--p = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) *--p = u'-';
    out.assign(p, static_cast<std::size_t>(end - p));
}

// Shortest text that reads back to the same value; the specials as the expression language
// writes them.
template <typename F>
void PutFloat(std::u16string& out, F v) {
    if (std::isnan(v)) {
        out.assign(u"NaN");
        return;
    }
    if (std::isinf(v)) {
        out.assign(v > 0 ? u"∞" : u"-∞");
        return;
    }
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    char16_t wide[64];
    std::size_t n = 0;
    for (const char* q = buf; q != r.ptr; ++q) wide[n++] = static_cast<char16_t>(*q); // ASCII only
    out.assign(wide, n);
}

} // namespace

void FormatResult(const ExpNumber& r, ResultForms& out) {
    if (const MessageText m = r.Message(); m != nullptr) {
        const std::u16string_view text(m);
        for (std::u16string* s : {&out.Hex, &out.INT, &out.UINT, &out.FLOAT, &out.DOUBLE, &out.OCT, &out.BIN})
            s->assign(text);
        return;
    }
    const UnionNumber v = r.ValueBuffer();
    const int size = ExpNumber::NumSize();
    // The value read at the width: zero-extended (the unsigned view) and sign-extended (the signed view).
    const std::uint64_t u = v.ReadAtWidth(size, false).UInt64();
    const std::int64_t s = v.ReadAtWidth(size, true).Int64();
    PutRadix(out.Hex, u, 4);
    PutDecimal(out.INT, s < 0 ? ~static_cast<std::uint64_t>(s) + 1 : static_cast<std::uint64_t>(s), s < 0);
    PutDecimal(out.UINT, u, false);
    PutFloat(out.FLOAT, v.Single());
    PutFloat(out.DOUBLE, v.Double());
    PutRadix(out.OCT, u, 3);
    PutRadix(out.BIN, u, 1);
}

} // namespace Tarnix::CalcHelper
