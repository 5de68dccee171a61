// Pasted number text: the white space trimmed around it, the culture's grouped decimal form read
// back, and both together through a width provider.
#include "TestSupport.h"

#include "core/CalcProviders.h"
#include "core/PastedText.h"

#include <gtest/gtest.h>

#include <set>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::CalcNumProvider;
using namespace Tarnix::CalcHelper::Testing;

namespace {

// The White_Space characters of the Unicode character database (PropList.txt), all in the BMP.
const std::set<char16_t> kUnicodeWhiteSpace{
    0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x0085, 0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003,
    0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};

class CultureScope {
public:
    explicit CultureScope(NumberCulture c) : _saved(CurrentCulture()) { SetCurrentCulture(std::move(c)); }
    ~CultureScope() { SetCurrentCulture(_saved); }

private:
    NumberCulture _saved;
};

} // namespace

TEST(PastedText, WhiteSpaceIsExactlyUnicodesWhiteSpace) {
    for (std::uint32_t c = 0; c <= 0xFFFF; ++c) {
        const auto ch = static_cast<char16_t>(c);
        EXPECT_EQ(IsWhiteSpace(ch), kUnicodeWhiteSpace.count(ch) == 1) << std::hex << c;
    }
}

TEST(PastedText, TrimRemovesOnlyTheEnds) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"42", u"42"},
        {u"42\n", u"42"},
        {u"\r\n42\r\n", u"42"},
        {u"\t 4 2 \t", u"4 2"},
        {u"\u00A0\u202F" u"1\u202F" u"000\u3000", u"1\u202F" u"000"},
        {u"\n\n", u""},
        {u"", u""},
        {u"\u200B" u"42", u"\u200B" u"42"}, // zero-width space is not white space
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(TrimWhiteSpace(in), out) << Narrow(in);
}

TEST(PastedText, UngroupReadsTheCulturesOwnForm) {
    struct Row {
        NumberCulture culture;
        const char16_t* text;
        const char16_t* plain; // nullptr: not the culture's form
    };
    const NumberCulture de{u".", 3, u"-"};
    const NumberCulture in{u",", 3, u"-", 2};
    const NumberCulture sv{u"\u00A0", 3, u"\u2212"};
    const NumberCulture none{u".", 0, u"-"};
    const NumberCulture ar{u"\u066C", 3, u"\u061C-"};
    const Row rows[] = {
        {de, u"1.234.567", u"1234567"},
        {de, u"-1.234", u"-1234"},
        {de, u"123", u"123"},
        {de, u"-0", u"-0"},
        {de, u"1.5", nullptr},
        {de, u"1.23", nullptr},
        {de, u"1.2345", nullptr},
        {de, u"1234.567", nullptr},
        {de, u"12.34.567", nullptr},
        {de, u".567", nullptr},
        {de, u"567.", nullptr},
        {de, u"1..567", nullptr},
        {de, u"-", nullptr},
        {de, u"", nullptr},
        {de, u"- 1", nullptr},
        {de, u"1.234 567", nullptr},
        {de, u"0x1.234", nullptr},
        {in, u"12,34,567", u"1234567"},
        {in, u"1,23,45,67,890", u"1234567890"},
        {in, u"1,234", u"1234"},
        {in, u"1,234,567", nullptr},
        {in, u"123,45,678", nullptr},
        {sv, u"\u2212" u"1\u00A0" u"000", u"-1000"},
        {sv, u"-1\u00A0" u"000", u"-1000"},
        {sv, u"\u2212-1", nullptr},
        {none, u"1234", u"1234"},
        {none, u"1.234", nullptr},
        {ar, u"\u061C-1\u066C" u"234", u"-1234"},
        {ar, u"\u061C" u"1", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(Narrow(r.text));
        std::u16string out;
        const bool ok = UngroupCultureDecimal(r.text, r.culture, out);
        EXPECT_EQ(ok, r.plain != nullptr);
        if (r.plain != nullptr && ok) EXPECT_EQ(out, r.plain);
    }
}

// The provider sees the trimmed text first; the culture's form is read only in decimal and only
// when the machines refuse the text, so their loose syntax is unchanged.
TEST(PastedText, ParseThroughAProvider) {
    const CultureScope de({u".", 3, u"-"});
    const ICalcProvider& p16 = CalcProviderInt16::Instance();
    const ICalcProvider& u8 = CalcProviderUInt8::Instance();
    struct Row {
        const ICalcProvider* p;
        const char16_t* text;
        int radix;
        bool ok;
        std::uint64_t value;
    };
    const Row rows[] = {
        {&p16, u"\n32.767\n", 10, true, 32767},
        {&p16, u"-32.768", 10, true, 0xFFFFFFFFFFFF8000},
        {&p16, u"32.768", 10, false, 0},
        {&p16, u"1,5", 10, true, 15},          // the machines' own comma, as before
        {&p16, u"1.5", 10, false, 0},
        {&p16, u"\tFF.FF", 16, false, 0},      // hexadecimal is never culture-grouped
        {&p16, u"\tFF FF\n", 16, true, 0xFFFF},
        {&p16, u"1.000", 8, false, 0},
        {&u8, u" 255 ", 10, true, 255},
        {&u8, u"-1", 10, false, 0},
        {&u8, u"1.000", 10, false, 0},         // out of range at 8 bits
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << Narrow(r.text) << " radix " << r.radix);
        UnionNumber out;
        const int ret = ParsePastedText(*r.p, r.text, r.radix, out);
        EXPECT_EQ(ret > 0, r.ok);
        if (r.ok) EXPECT_EQ(out.UInt64(), r.value);
    }
}

// Texts of any size are read in one pass and give a value or a refusal.
TEST(PastedText, LargeTextsEndInAnAnswer) {
    const CultureScope fr({u"\u202F", 3, u"-"});
    const ICalcProvider& p = CalcProviderInt64::Instance();
    UnionNumber out;
    const std::u16string blanks(10'000'000, u'\n');
    EXPECT_GT(ParsePastedText(p, blanks + u"7" + blanks, 10, out), 0);
    EXPECT_EQ(out.UInt64(), 7u);
    std::u16string grouped = u"1";
    for (int i = 0; i < 1'000'000; ++i) grouped += u"\u202F" u"000";
    EXPECT_LT(ParsePastedText(p, grouped, 10, out), 1); // out of range
    const std::u16string zeros(10'000'000, u'0');
    EXPECT_GT(ParsePastedText(p, blanks + zeros + u"42" + blanks, 10, out), 0);
    EXPECT_EQ(out.UInt64(), 42u);
}

namespace {

// Why a pasted text is refused: the first character that is no part of a number in the radix, by
// its place from 1, or, when each one is, why the number is not taken.
TEST(PastedText, AFailureSaysWhyAndWhere) {
    CultureScope c(NumberCulture{u",", 3, u"-", 3});
    struct Case {
        const char16_t* text;
        int radix;
        int bits;
        bool isSigned;
        const char16_t* reason;
    };
    const Case cases[] = {
        {u"12G", 16, 64, true, u"pasted text \"12G\" is not hexadecimal at position 3"},
        {u"  0x1Z\n", 16, 64, true, u"pasted text \"0x1Z\" is not hexadecimal at position 4"},
        {u"0x0x1", 16, 64, true, u"pasted text \"0x0x1\" is not hexadecimal at position 4"},
        {u"1-2", 10, 32, true, u"pasted text \"1-2\" is not decimal at position 2"},
        {u"129", 10, 8, true, u"pasted text \"129\" does not fit Int8 (-128 to 127)"},
        {u"-1,000", 10, 8, false, u"pasted text \"-1,000\" does not fit UInt8 (0 to 255)"},
        {u"1FF", 16, 8, true, u"pasted text \"1FF\" has too many hexadecimal digits for 8 bits"},
        {u"8", 8, 64, true, u"pasted text \"8\" is not octal at position 1"},
        {u"0x", 16, 64, true, u"pasted text \"0x\" has no hexadecimal digits"},
        {u" \t", 10, 64, true, u"the pasted text holds no number"},
        {u"1234567890123456789012345G", 16, 64, true,
         u"pasted text \"123456789012345678901234\u2026\" is not hexadecimal at position 26"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(Narrow(k.text));
        UnionNumber r;
        const ICalcProvider& p =
            k.bits == 8    ? (k.isSigned ? static_cast<const ICalcProvider&>(CalcProviderInt8::Instance())
                                         : CalcProviderUInt8::Instance())
            : k.bits == 32 ? static_cast<const ICalcProvider&>(CalcProviderInt32::Instance())
                           : CalcProviderInt64::Instance();
        // Each text is one that the paste refuses.
        ASSERT_LT(ParsePastedText(p, k.text, k.radix, r), 1);
        EXPECT_EQ(Narrow(PasteFailureReason(k.text, k.radix, k.bits, k.isSigned)), Narrow(k.reason));
    }
}

} // namespace
