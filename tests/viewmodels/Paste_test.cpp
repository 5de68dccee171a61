// Pasting into a number box: white space around the number, and every text a box shows pasting
// back into a box of the same radix as the same value, under the grouping of several cultures, at
// every width, signed and unsigned.
#include "ViewModelTestSupport.h"

#include "core/NumberCulture.h"

#include <random>

namespace Tarnix::Testing {
namespace {

using CalcHelper::NumberCulture;

class PasteTest : public ::testing::Test {
protected:
    void SetUp() override {
        _saved = CalcHelper::CurrentCulture();
        ResetToStart();
    }
    void TearDown() override {
        CalcHelper::SetCurrentCulture(_saved);
        SetEntryType(8, true);
    }

private:
    NumberCulture _saved;
};

struct WhiteSpaceCase {
    const char16_t* text;
    int radix;
    std::int64_t value; // INT64_MIN: "invalid"
};

TEST_F(PasteTest, WhiteSpaceAroundTheNumberIsNotPartOfIt) {
    const WhiteSpaceCase cases[] = {
        {u"42\n", 10, 42},
        {u"42\r\n", 10, 42},
        {u"\t42", 10, 42},
        {u"42\t", 10, 42},
        {u"\r\n\t -42 \t\r\n", 10, -42},
        {u"\u00A0" u"42\u202F", 10, 42},            // no-break spaces
        {u"\u3000" u"7\u2028", 10, 7},              // ideographic space, line separator
        {u"\u2003" u"7\u0085\u000B\u000C", 10, 7},  // em space, next line, vertical tab, form feed
        {u"0x1F\n", 16, 31},
        {u"\tFF FF\r\n", 16, 0xFFFF},
        {u"1010\t", 2, 10},
        {u"\n#11\n", 2, 3},
        {u" @17\n", 8, 15},
        // Inside the number, white space other than the machines' own spaces stays refused.
        {u"4\n2", 10, INT64_MIN},
        {u"4\t2", 10, INT64_MIN},
        {u"\n", 10, INT64_MIN},
        {u" \t ", 16, INT64_MIN},
        {u"", 10, INT64_MIN},
        {u"- \n5", 10, INT64_MIN},
        // Characters that only look empty are not white space.
        {u"\u200B" u"42", 10, INT64_MIN}, // zero-width space
        {u"42\uFEFF", 10, INT64_MIN},     // byte order mark
    };
    CalcHelper::CalcNumber& n = Num(0);
    for (const WhiteSpaceCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(::testing::Message() << "'" << text.toStdString() << "' radix " << c.radix);
        n.SetFromBase(c.radix);
        n.TakeRawValue(99);
        n.PasteCore(text);
        if (c.value == INT64_MIN) {
            EXPECT_EQ(n.NumberString(), "invalid");
            EXPECT_FALSE(n.CanOperated());
            n.Reset(false);
        } else {
            EXPECT_FALSE(n.HasMessage());
            EXPECT_TRUE(n.CanOperated());
            EXPECT_EQ(n.RawValue(), c.value);
        }
    }
}

struct CultureCase {
    const char* name;
    NumberCulture culture;
    std::int64_t value;
    const char16_t* shown; // the grouped decimal text of `value` at 64 bits, signed
};

// The cultures as the application takes them from the locale (the application's tests check that
// reading); what matters here is each kind of separator, group size and minus sign.
const CultureCase kCultures[] = {
    {"en_US", {u",", 3, u"-"}, -1234567, u"-1,234,567"},
    {"de_DE", {u".", 3, u"-"}, -1234567, u"-1.234.567"},
    {"fr_FR", {u"\u202F", 3, u"-"}, -1234567, u"-1\u202F234\u202F567"},
    {"en_IN", {u",", 3, u"-", 2}, -1234567, u"-12,34,567"},
    {"ja_JP", {u",", 3, u"-"}, 1234567, u"1,234,567"},
    {"C", {u",", 0, u"-"}, -1234567, u"-1234567"},
    {"sv_SE", {u"\u00A0", 3, u"\u2212"}, -1234567, u"\u22121\u00A0" u"234\u00A0" u"567"},
    {"de_CH", {u"\u2019", 3, u"-"}, 1234567, u"1\u2019" u"234\u2019" u"567"},
    {"ar_EG", {u"\u066C", 3, u"\u061C-"}, -1234567, u"\u061C-1\u066C" u"234\u066C" u"567"},
};

// Every text a box shows, pasted into another box of the same radix, gives the same value and the
// same text: limits, zero, one, minus one and random values, at every width, signed and unsigned.
TEST_F(PasteTest, WhatABoxShowsPastesBackUnderEveryCulture) {
    std::mt19937_64 rng(20261225);
    for (const CultureCase& c : kCultures) {
        SCOPED_TRACE(c.name);
        CalcHelper::SetCurrentCulture(c.culture);
        SetEntryType(8, true);
        Num(0).SetFromBase(10);
        Num(0).TakeRawValue(c.value);
        ASSERT_EQ(Num(0).NumberString(), QString::fromUtf16(c.shown));
        for (const int bytes : {1, 2, 4, 8}) {
            for (const bool isSigned : {true, false}) {
                SetEntryType(bytes, isSigned);
                const std::uint64_t mask = bytes == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (bytes * 8)) - 1;
                std::vector<std::int64_t> values{0, 1, -1, 999, 1000, 1234567, 1234567890123};
                for (int i = 0; i < 40; ++i) values.push_back(static_cast<std::int64_t>(rng() >> (rng() % 64)));
                for (const int radix : {2, 8, 10, 16}) {
                    SCOPED_TRACE(::testing::Message() << TypeName(bytes, isSigned) << " radix " << radix);
                    Num(0).SetFromBase(radix);
                    Num(1).SetFromBase(radix);
                    auto roundTrip = [&](const char* what) {
                        const QString shown = Num(0).NumberString();
                        Num(1).TakeRawValue(0x55);
                        Num(1).PasteCore(shown);
                        EXPECT_EQ(Num(1).NumberString(), shown) << what;
                        EXPECT_EQ(static_cast<std::uint64_t>(Num(1).RawValue()) & mask,
                                  static_cast<std::uint64_t>(Num(0).RawValue()) & mask)
                            << what << " '" << shown.toStdString() << "'";
                        EXPECT_TRUE(Num(1).CanOperated()) << what;
                        Num(1).Reset(false);
                    };
                    Num(0).SetMaxOrMin(true);
                    roundTrip("max");
                    Num(0).SetMaxOrMin(false);
                    roundTrip("min");
                    for (const std::int64_t v : values) {
                        // The value as the type holds it: its low bits, sign-extended when signed.
                        std::int64_t held = static_cast<std::int64_t>(static_cast<std::uint64_t>(v) & mask);
                        if (isSigned && bytes < 8 && (static_cast<std::uint64_t>(held) >> (bytes * 8 - 1)) != 0)
                            held = static_cast<std::int64_t>(static_cast<std::uint64_t>(held) | ~mask);
                        Num(0).TakeRawValue(held);
                        roundTrip("value");
                    }
                }
            }
        }
    }
}

// The culture's separator is read only where the culture puts it: a misplaced one may be a decimal
// point or another culture's habit, and reading it as grouping would change the value silently.
TEST_F(PasteTest, TheCulturesSeparatorCountsOnlyWhereTheCulturePutsIt) {
    struct Case {
        const char* name;
        NumberCulture culture;
        const char16_t* text;
        std::int64_t value; // INT64_MIN: "invalid"
    };
    const Case cases[] = {
        {"de_DE", {u".", 3, u"-"}, u"1.234.567", 1234567},
        {"de_DE", {u".", 3, u"-"}, u" -1.000\n", -1000},
        {"de_DE", {u".", 3, u"-"}, u"1.5", INT64_MIN},
        {"de_DE", {u".", 3, u"-"}, u"12.34", INT64_MIN},
        {"de_DE", {u".", 3, u"-"}, u"1234.567", INT64_MIN},
        {"de_DE", {u".", 3, u"-"}, u"1.234.56", INT64_MIN},
        {"de_DE", {u".", 3, u"-"}, u".123", INT64_MIN},
        {"de_DE", {u".", 3, u"-"}, u"123.", INT64_MIN},
        {"de_DE", {u".", 3, u"-"}, u"1..234", INT64_MIN},
        // The machines' own separators keep working in every culture.
        {"de_DE", {u".", 3, u"-"}, u"1,234 567", 1234567},
        {"en_US", {u",", 3, u"-"}, u"1.5", INT64_MIN},
        {"en_US", {u",", 3, u"-"}, u"1.500", INT64_MIN},
        {"fr_FR", {u"\u202F", 3, u"-"}, u"1\u202F" u"5", INT64_MIN},
        {"fr_FR", {u"\u202F", 3, u"-"}, u"12\u202F" u"345\u202F" u"678", 12345678},
        {"en_IN", {u",", 3, u"-", 2}, u"1,23,45,678", 12345678},
        {"sv_SE", {u"\u00A0", 3, u"\u2212"}, u"\u2212" u"5", -5},
        {"sv_SE", {u"\u00A0", 3, u"\u2212"}, u"-1\u00A0" u"000", -1000},
        {"sv_SE", {u"\u00A0", 3, u"\u2212"}, u"\u2212\u2212" u"5", INT64_MIN},
        {"sv_SE", {u"\u00A0", 3, u"\u2212"}, u"5\u2212", INT64_MIN},
        {"C", {u",", 0, u"-"}, u"1,234", 1234},
    };
    CalcHelper::CalcNumber& n = Num(0);
    n.SetFromBase(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " '" << QString::fromUtf16(c.text).toStdString() << "'");
        CalcHelper::SetCurrentCulture(c.culture);
        n.TakeRawValue(99);
        n.PasteCore(QString::fromUtf16(c.text));
        if (c.value == INT64_MIN) {
            EXPECT_EQ(n.NumberString(), "invalid");
            n.Reset(false);
        } else {
            EXPECT_FALSE(n.HasMessage());
            EXPECT_EQ(n.RawValue(), c.value);
        }
    }
}

// An unsigned box refuses a minus sign in the culture's form as it does in the machines' own.
TEST_F(PasteTest, AnUnsignedBoxRefusesTheCulturesMinusSign) {
    CalcHelper::SetCurrentCulture({u"\u00A0", 3, u"\u2212"});
    SetEntryType(4, false);
    CalcHelper::CalcNumber& n = Num(0);
    for (const char16_t* text : {u"\u2212" u"1", u"-1", u"\u2212" u"0", u"4\u00A0" u"294\u00A0" u"967\u00A0" u"296"}) {
        n.TakeRawValue(5);
        n.PasteCore(QString::fromUtf16(text));
        EXPECT_EQ(n.NumberString(), "invalid") << QString::fromUtf16(text).toStdString();
        n.Reset(false);
    }
    n.PasteCore(QString::fromUtf16(u"4\u00A0" u"294\u00A0" u"967\u00A0" u"295"));
    EXPECT_EQ(static_cast<std::uint32_t>(n.RawValue()), 0xFFFFFFFFu);
}

} // namespace
} // namespace Tarnix::Testing
