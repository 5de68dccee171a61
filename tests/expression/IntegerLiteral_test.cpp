// The literal short cut gives what the width provider gives, at every width, for texts inside and
// just outside the short cut's reach.
#include "ExpressionTestSupport.h"

#include "expression/IntegerLiteral.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::Testing;

namespace {

constexpr T kAllTypes[] = {T::Int8, T::Int16, T::Int32, T::Int64, T::UInt8, T::UInt16, T::UInt32, T::UInt64};

// Both readers get the same text and radix, and a result of 1 or more counts as read; the exact
// codes are not compared. Values are compared as whole 64-bit patterns, so a difference above the
// current width fails too.
void Compare(const std::u16string& text, int radix) {
    UnionNumber fast, slow;
    const int a = IntegerLiteral::Parse(text, radix, fast);
    const int b = ExpNumber::CProvider().TryParse(text, radix, slow);
    // A failed ASSERT leaves only this call, so the loops below carry on with the next text.
    ASSERT_EQ(a >= 1, b >= 1) << Narrow(text) << " radix " << radix;
    if (b >= 1) {
        ASSERT_EQ(fast.UInt64(), slow.UInt64()) << Narrow(text) << " radix " << radix;
    }
}

TEST(IntegerLiteralTest, AgreesWithTheProvider) {
    EngineGuard guard;
    std::mt19937 rng(21);
    // 22 characters before the terminating null: an index below 22 never picks the null, and one
    // below 10 picks decimal digits only.
    static const char16_t alphabet[] = u"0123456789abcdefABCDEF";
    for (const T t : kAllTypes) {
        SCOPED_TRACE(NameOf(t));
        SetType(t);
        // Limits of the widths and their neighbours, read in both radices: "128" is one too many
        // for a signed byte in decimal, and as 0x128 it needs nine bits.
        for (const char16_t* s : {u"0", u"1", u"127", u"128", u"-128", u"-129", u"255", u"256", u"32767", u"32768",
                                  u"-32768", u"65535", u"65536", u"2147483647", u"2147483648", u"-2147483648",
                                  u"4294967295", u"4294967296", u"999999999999999999", u"9223372036854775807",
                                  u"-9223372036854775808", u"18446744073709551615", u"007", u"-0", u"-007", u"FF",
                                  u"0x", u"0x0", u"0xFF", u"0X7f", u"0x100", u"00FF", u"0FF", u"FFFF", u"10000",
                                  u"FFFFFFFF", u"FFFFFFFFFFFFFFFF", u"10000000000000000", u"0x0000000000000000",
                                  u"1,000", u"1_0", u"- 5", u"-", u""}) {
            Compare(s, 10);
            Compare(s, 16);
        }
        for (const char16_t* s : {u"#", u"#0", u"#1", u"#01", u"#11111111", u"#111111111", u"#1111111111111111",
                                  u"#11111111111111111", u"#2", u"#1_0", u"@", u"@0", u"@7", u"@377", u"@777",
                                  u"@1777", u"@177777", u"@1777777", u"@7777777777777777777777",
                                  u"@17777777777777777777777", u"@8", u"@1,7"}) {
            Compare(s, 2);
            Compare(s, 8);
        }
        for (int i = 0; i < 20000; ++i) {
            std::u16string s;
            const int len = 1 + static_cast<int>(rng() % 20);
            // Kind 0 is bare hexadecimal digits, 1 adds "0x", 2 a minus sign, and 3 keeps to
            // decimal digits.
            const int kind = static_cast<int>(rng() % 4);
            if (kind == 1) s = u"0x";
            if (kind == 2) s = u"-";
            for (int k = 0; k < len; ++k) s += alphabet[rng() % (kind == 3 ? 10 : 22)];
            Compare(s, 10);
            Compare(s, 16);
            std::u16string b = u"#", o = u"@";
            for (int k = 0; k < len * 3; ++k) {
                // Every 17th binary digit may be a 2 and the 13th octal digit an 8, so some texts
                // turn invalid late.
                b += static_cast<char16_t>(u'0' + rng() % (k % 17 == 16 ? 3 : 2));
                if (k < len) o += static_cast<char16_t>(u'0' + rng() % (k % 13 == 12 ? 9 : 8));
            }
            // Prefixes that end before a wrong digit stay well formed, so one text can test both
            // outcomes; cut 1 is the bare marker.
            for (std::size_t cut = 1; cut <= b.size(); cut += 1 + rng() % 5) Compare(b.substr(0, cut), 2);
            for (std::size_t cut = 1; cut <= o.size(); ++cut) Compare(o.substr(0, cut), 8);
        }
    }
}

} // namespace
