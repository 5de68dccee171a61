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

void Compare(const std::u16string& text, int radix) {
    UnionNumber fast, slow;
    const int a = IntegerLiteral::Parse(text, radix, fast);
    const int b = ExpNumber::CProvider().TryParse(text, radix, slow);
    ASSERT_EQ(a >= 1, b >= 1) << Narrow(text) << " radix " << radix;
    if (b >= 1) {
        ASSERT_EQ(fast.UInt64(), slow.UInt64()) << Narrow(text) << " radix " << radix;
    }
}

TEST(IntegerLiteralTest, AgreesWithTheProvider) {
    EngineGuard guard;
    std::mt19937 rng(21);
    static const char16_t alphabet[] = u"0123456789abcdefABCDEF";
    for (const T t : kAllTypes) {
        SCOPED_TRACE(NameOf(t));
        SetType(t);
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
        for (int i = 0; i < 20000; ++i) {
            std::u16string s;
            const int len = 1 + static_cast<int>(rng() % 20);
            const int kind = static_cast<int>(rng() % 4);
            if (kind == 1) s = u"0x";
            if (kind == 2) s = u"-";
            for (int k = 0; k < len; ++k) s += alphabet[rng() % (kind == 3 ? 10 : 22)];
            Compare(s, 10);
            Compare(s, 16);
        }
    }
}

} // namespace
