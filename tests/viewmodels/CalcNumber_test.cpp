// The number entry model of one box: digit entry at every width and radix against a reference,
// backspace, clear, limits, radix, negate and complement, the restart rule, and the notifications
// each raises.
#include "ViewModelTestSupport.h"

#include <functional>
#include <random>

namespace Tarnix::Testing {
namespace {

using CalcHelper::CalcNumber;

class CalcNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetToStart();
        NumberBox::Select(0); // the edited box is box 1, its partner box 2
        rec.Watch(&n, QStringLiteral("n"));
    }
    CalcNumber& n = Num(0);
    Recorder rec;
};

const QStringList kText{"n.NumberString"};
const QStringList kUsable{"n.CanOperated", "n.NegEnabled", "n.NumberString"};

void Key(CalcNumber& n, std::initializer_list<int> digits) {
    for (int d : digits) n.AppendNumber(d);
}

// Digits keyed from 0 at every width, signedness and radix, checked against a direct model of the
// rules: a power-of-two radix refuses a digit that would push a set bit out of the width; decimal
// refuses a value above the type's maximum; a refused digit raises nothing.
TEST_F(CalcNumberTest, DigitEntryMatchesTheModelAtEveryWidthAndRadix) {
    std::mt19937 rng(20261222);
    for (const int bytes : {1, 2, 4, 8}) {
        for (const bool isSigned : {true, false}) {
            SetEntryType(bytes, isSigned);
            const int bits = bytes * 8;
            const std::uint64_t mask = bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
            const std::uint64_t max = isSigned ? mask >> 1 : mask;
            for (const int radix : {2, 8, 10, 16}) {
                SCOPED_TRACE(::testing::Message() << TypeName(bytes, isSigned) << " radix " << radix);
                n.SetFromBase(radix);
                const int k = radix == 2 ? 1 : radix == 8 ? 3 : 4;
                for (int round = 0; round < 40; ++round) {
                    n.TakeRawValue(0);
                    rec.Take();
                    std::uint64_t model = 0;
                    const int length = 1 + static_cast<int>(rng() % 70);
                    for (int i = 0; i < length; ++i) {
                        const int d = static_cast<int>(rng() % static_cast<unsigned>(radix));
                        bool accepted;
                        if (d == 0 && model == 0) {
                            accepted = false;
                        } else if (radix == 10) {
                            accepted = model <= (max - static_cast<std::uint64_t>(d)) / 10;
                            if (accepted) model = model * 10 + static_cast<std::uint64_t>(d);
                        } else {
                            accepted = (model >> (bits - k)) == 0;
                            if (accepted) model = ((model << k) | static_cast<std::uint64_t>(d)) & mask;
                        }
                        n.AppendNumber(d);
                        ASSERT_EQ(static_cast<std::uint64_t>(n.RawValue()) & mask, model) << "digit " << d;
                        ASSERT_EQ(rec.Take(), accepted ? kText : QStringList{}) << "digit " << d;
                    }
                }
            }
        }
    }
}

TEST_F(CalcNumberTest, HexAtEightBits) {
    SetEntryType(1, true);
    n.SetFromBase(16);
    rec.Take();
    Key(n, {7, 15});
    EXPECT_EQ(n.RawValue(), 0x7F);
    EXPECT_EQ(rec.Take(), (QStringList{"n.NumberString", "n.NumberString"}));
    n.AppendNumber(1); // 0x7F shifted by 4 loses a set bit
    EXPECT_EQ(n.RawValue(), 0x7F);
    EXPECT_EQ(rec.Take(), QStringList{});
    n.TakeRawValue(0);
    rec.Take();
    Key(n, {0, 15, 15});
    EXPECT_EQ(n.RawValue(), 0xFF);
    EXPECT_EQ(n.NumberString(), "FF");
    EXPECT_EQ(rec.Take(), (QStringList{"n.NumberString", "n.NumberString"}));
}

TEST_F(CalcNumberTest, ANegativeValueAtSixtyFourBitsTakesNoHexDigit) {
    n.SetFromBase(16);
    n.SetMaxOrMin(false);
    rec.Take();
    for (int d = 0; d < 16; ++d) n.AppendNumber(d);
    EXPECT_EQ(static_cast<std::uint64_t>(n.RawValue()), std::uint64_t{1} << 63);
    EXPECT_EQ(rec.Take(), QStringList{});
}

TEST_F(CalcNumberTest, DigitsOutsideTheRadixAreRefused) {
    struct Case {
        int radix, digit;
    };
    for (const Case c : {Case{2, 2}, Case{8, 8}, Case{8, 9}, Case{10, 10}, Case{10, 15}, Case{16, 16}, Case{16, -1}}) {
        SCOPED_TRACE(::testing::Message() << "radix " << c.radix << " digit " << c.digit);
        n.SetFromBase(c.radix);
        n.TakeRawValue(1);
        rec.Take();
        n.AppendNumber(c.digit);
        EXPECT_EQ(n.RawValue(), 1);
        EXPECT_EQ(rec.Take(), QStringList{});
    }
}

TEST_F(CalcNumberTest, BackspaceByRadix) {
    Key(n, {1, 2, 3});
    n.Negate();
    EXPECT_EQ(n.NumberString(), "-123");
    rec.Take();
    n.Bksp(); // truncates toward zero
    EXPECT_EQ(n.RawValue(), -12);
    EXPECT_EQ(rec.Take(), kText);

    SetEntryType(1, true);
    n.SetFromBase(16);
    n.TakeRawValue(0xFF);
    rec.Take();
    n.Bksp(); // a logical shift
    EXPECT_EQ(n.RawValue(), 0xF);
    EXPECT_EQ(n.NumberString(), "F");
    EXPECT_EQ(rec.Take(), kText);

    n.SetFromBase(8);
    n.TakeRawValue(0xFF); // 377
    n.Bksp();
    EXPECT_EQ(n.RawValue(), 037);
    n.SetFromBase(2);
    n.Bksp();
    EXPECT_EQ(n.RawValue(), 0xF);
}

TEST_F(CalcNumberTest, ClearOnZeroRaisesNothing) {
    n.Clear();
    EXPECT_EQ(rec.Take(), QStringList{});
    n.AppendNumber(5);
    rec.Take();
    n.Clear();
    EXPECT_EQ(n.RawValue(), 0);
    EXPECT_EQ(rec.Take(), kText);
}

// The restart rule: a box that shows a message becomes a fresh 0 (or the keyed digit) on its next
// digit, backspace, clear or limit, or takes the value it is given.
TEST_F(CalcNumberTest, EditingABoxThatShowsAMessageRestartsIt) {
    struct Case {
        const char* name;
        void (*act)(CalcNumber&);
        std::int64_t value;
        QStringList names;
    };
    const Case cases[] = {
        {"digit", [](CalcNumber& x) { x.AppendNumber(7); }, 7, kUsable + kText},
        {"backspace", [](CalcNumber& x) { x.Bksp(); }, 0, kUsable},
        {"clear", [](CalcNumber& x) { x.Clear(); }, 0, kUsable},
        {"max", [](CalcNumber& x) { x.SetMaxOrMin(true); }, INT64_MAX, kUsable + kText},
        {"reset", [](CalcNumber& x) { EXPECT_TRUE(x.Reset(true)); }, 0, kUsable},
        // A value given to the box (the drops) is one the user can edit.
        {"raw value", [](CalcNumber& x) { x.TakeRawValue(9); }, 9, kUsable + kText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        n.TakeRawValue(42);
        n.PasteCore(QStringLiteral("xyz"));
        EXPECT_EQ(n.NumberString(), "invalid");
        EXPECT_FALSE(n.CanOperated());
        EXPECT_FALSE(n.NegEnabled());
        rec.Take();
        c.act(n);
        EXPECT_EQ(n.RawValue(), c.value);
        EXPECT_FALSE(n.HasMessage());
        EXPECT_TRUE(n.CanOperated());
        EXPECT_EQ(rec.Take(), c.names);
    }
    EXPECT_FALSE(n.Reset(true)); // a usable number is left alone
    EXPECT_EQ(rec.Take(), QStringList{});
}

TEST_F(CalcNumberTest, LimitsOfEveryType) {
    struct Case {
        int bytes;
        bool isSigned;
        const char* max;
        const char* min;
    };
    const Case cases[] = {
        {1, true, "127", "-128"},
        {2, true, "32,767", "-32,768"},
        {4, true, "2,147,483,647", "-2,147,483,648"},
        {8, true, "9,223,372,036,854,775,807", "-9,223,372,036,854,775,808"},
        {1, false, "255", "0"},
        {2, false, "65,535", "0"},
        {4, false, "4,294,967,295", "0"},
        {8, false, "18,446,744,073,709,551,615", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TypeName(c.bytes, c.isSigned));
        SetEntryType(c.bytes, c.isSigned);
        rec.Take();
        n.SetMaxOrMin(true);
        EXPECT_EQ(n.NumberString(), QLatin1String(c.max));
        n.SetMaxOrMin(false);
        EXPECT_EQ(n.NumberString(), QLatin1String(c.min));
        EXPECT_EQ(rec.Take(), (QStringList{"n.NumberString", "n.NumberString"}));
    }
}

// A limit holds only the bits of the width, like any other value of the box: widening from 8 to 64
// bits then shows the same bits, not a sign extended into bits the box never showed.
TEST_F(CalcNumberTest, LimitsHoldOnlyTheBitsOfTheWidth) {
    struct Case {
        int bytes;
        bool isSigned;
        bool max;
        qint64 raw;
    };
    const Case cases[] = {
        {1, true, false, 0x80},   {1, true, true, 0x7F},       {1, false, true, 0xFF},
        {2, true, false, 0x8000}, {2, false, true, 0xFFFF},    {4, true, false, 0x80000000},
        {4, false, true, 0xFFFFFFFF}, {8, true, false, INT64_MIN}, {8, false, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << TypeName(c.bytes, c.isSigned) << (c.max ? " max" : " min"));
        SetEntryType(c.bytes, c.isSigned);
        n.SetMaxOrMin(c.max);
        EXPECT_EQ(n.RawValue(), c.raw);
    }
    SetEntryType(1, true);
    n.SetMaxOrMin(false);
    Viewer::NumberTypeViewer::Instance().ChangeSize(); // 8 bits wrap to 64
    EXPECT_EQ(n.NumberString(), QLatin1String("128"));
}

// Every way a box's value changes keeps only the bits of the width, although some providers of the
// narrow types compute their results with bits above it.
TEST_F(CalcNumberTest, EveryResultHoldsOnlyTheBitsOfTheWidth) {
    struct Case {
        const char* name;
        int bytes;
        bool isSigned;
        std::function<void(CalcNumber&)> act;
        qint64 raw;
    };
    const auto minusOne = [](CalcNumber& x) { x.Not(); };
    const Case cases[] = {
        {"decimal digit on -1", 1, true, [&](CalcNumber& x) { minusOne(x); x.AppendNumber(0); }, 0xF6},
        {"decimal digit on -1", 2, true, [&](CalcNumber& x) { minusOne(x); x.AppendNumber(3); }, 0xFFF3},
        {"negate 5", 1, true, [](CalcNumber& x) { x.AppendNumber(5); x.Negate(); }, 0xFB},
        {"negate 5", 2, true, [](CalcNumber& x) { x.AppendNumber(5); x.Negate(); }, 0xFFFB},
        {"backspace on -128", 1, true, [](CalcNumber& x) { x.SetMaxOrMin(false); x.Bksp(); }, 0xF4},
        {"not 0", 2, true, [](CalcNumber& x) { x.Not(); }, 0xFFFF},
        {"pasted -2", 1, true, [](CalcNumber& x) { x.PasteCore(QStringLiteral("-2")); }, 0xFE},
        {"dropped raw -1", 2, false, [](CalcNumber& x) { x.TakeRawValue(-1); }, 0xFFFF},
        {"box 1 minus box 2", 1, true, [](CalcNumber& x) { Num(1).AppendNumber(1); NumberBox::Operate(NumberBox::BoxOperator::Sub); (void)x; }, 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << TypeName(c.bytes, c.isSigned) << " " << c.name);
        SetEntryType(c.bytes, c.isSigned);
        n.Clear();
        Num(1).Clear();
        c.act(n);
        EXPECT_EQ(n.RawValue(), c.raw);
    }
}

TEST_F(CalcNumberTest, TheRadixChangesOnlyTheDisplay) {
    Key(n, {2, 5, 5});
    rec.Take();
    n.SetFromBase(10);
    EXPECT_EQ(rec.Take(), QStringList{}); // unchanged radix
    const std::pair<int, const char*> forms[] = {{16, "FF"}, {8, "377"}, {2, "1111 1111"}, {10, "255"}};
    for (const auto& [radix, text] : forms) {
        n.SetFromBase(radix);
        EXPECT_EQ(n.FromBase(), radix);
        EXPECT_EQ(n.NumberString(), QLatin1String(text));
        EXPECT_EQ(n.RawValue(), 255);
        EXPECT_EQ(rec.Take(), kText);
    }
}

TEST_F(CalcNumberTest, OnlyTheFourRadixesExist) {
    n.TakeRawValue(10);
    n.SetFromBase(16);
    rec.Take();
    for (const int fb : {0, 1, 3, 7, 9, 12, 36, -16}) n.SetFromBase(fb);
    EXPECT_EQ(n.FromBase(), 16);
    EXPECT_EQ(n.NumberString(), "A");
    EXPECT_EQ(rec.Take(), QStringList{});
}

TEST_F(CalcNumberTest, ResizingRedrawsAMessageEvenUnderAUsableFlag) {
    n.SetMessage(CalcHelper::Messages::Undefined); // a message set directly, the flag still true
    ASSERT_TRUE(n.CanOperated());
    rec.Take();
    n.UpdateValueBySize();
    EXPECT_EQ(n.NumberString(), "0");
    EXPECT_EQ(rec.Take(), kText);
}

TEST_F(CalcNumberTest, GroupedTexts) {
    n.TakeRawValue(0x123456789);
    const std::pair<int, const char*> forms[] = {{16, "1 2345 6789"},
                                                 {10, "4,886,718,345"},
                                                 {8, "44 321 263 611"},
                                                 {2, "0001 0010 0011 0100 0101 0110 0111 1000 1001"}};
    for (const auto& [radix, text] : forms) {
        n.SetFromBase(radix);
        EXPECT_EQ(n.NumberString(), QLatin1String(text)) << radix;
    }
}

TEST_F(CalcNumberTest, NegateAndNot) {
    Key(n, {5});
    rec.Take();
    n.Negate();
    EXPECT_EQ(n.RawValue(), -5);
    n.Not();
    EXPECT_EQ(n.RawValue(), 4);
    EXPECT_EQ(rec.Take(), (QStringList{"n.NumberString", "n.NumberString"}));

    SetEntryType(1, false);
    rec.Take();
    EXPECT_FALSE(n.NegEnabled());
    n.Negate(); // the negate button is disabled for an unsigned type
    EXPECT_EQ(n.RawValue(), 4);
    n.Not();
    EXPECT_EQ(n.NumberString(), "251");
    EXPECT_EQ(rec.Take(), kText);

    n.PasteCore(QStringLiteral("?"));
    rec.Take();
    n.Not(); // disabled while the box shows a message
    EXPECT_EQ(n.NumberString(), "invalid");
    EXPECT_EQ(rec.Take(), QStringList{});
}

TEST_F(CalcNumberTest, NegEnabledNotifiesOnlyOnChange) {
    n.SetNegEnabled(true);
    EXPECT_EQ(rec.Take(), QStringList{});
    n.SetNegEnabled(false);
    n.SetNegEnabled(false);
    EXPECT_EQ(rec.Take(), QStringList{"n.NegEnabled"});
    EXPECT_FALSE(n.NegEnabled());
    n.SetNegEnabled(true);
    rec.Take();
}

TEST_F(CalcNumberTest, CanOperatedOfTheSelectedBoxDrivesTheOperators) {
    Viewer::GlobalShortCutKeyViewer& keys = Viewer::GlobalShortCutKeyViewer::Instance();
    Recorder keyRec;
    keyRec.Watch(&keys, QStringLiteral("keys"));

    n.SetCanOperated(false); // box 1 is selected
    EXPECT_FALSE(keys.OpEnabled());
    EXPECT_EQ(rec.Take(), kUsable);
    EXPECT_EQ(keyRec.Take(), QStringList{"keys.OpEnabled"});
    n.SetCanOperated(false);
    EXPECT_EQ(rec.Take(), QStringList{});
    EXPECT_EQ(keyRec.Take(), QStringList{});

    // Usable again, but the partner (box 2) shows a message: the operators stay off.
    Num(1).PasteCore(QStringLiteral("?"));
    keyRec.Take();
    n.SetCanOperated(true);
    EXPECT_FALSE(keys.OpEnabled());
    EXPECT_EQ(keyRec.Take(), QStringList{"keys.OpEnabled"});
    Num(1).Reset(false);
    n.SetCanOperated(false);
    n.SetCanOperated(true);
    EXPECT_TRUE(keys.OpEnabled());
    keyRec.Take();

    // The partner (box 2) becoming unusable disables them as well, and enables them again.
    Num(1).SetCanOperated(false);
    EXPECT_FALSE(keys.OpEnabled());
    Num(1).SetCanOperated(true);
    EXPECT_TRUE(keys.OpEnabled());
    EXPECT_EQ(keyRec.Take(), (QStringList{"keys.OpEnabled", "keys.OpEnabled"}));

    // A box that is neither selected nor the partner leaves the operators alone.
    Num(3).SetCanOperated(false);
    EXPECT_EQ(keyRec.Take(), QStringList{});
    EXPECT_TRUE(keys.OpEnabled());
    Num(3).Reset(false);

    // A number without a box never touches them.
    CalcNumber lone;
    lone.SetCanOperated(false);
    lone.RiseAllInfoChange();
    EXPECT_EQ(keyRec.Take(), QStringList{});
}

TEST_F(CalcNumberTest, RiseAllInfoChangeFollowsTheMessage) {
    Viewer::GlobalShortCutKeyViewer& keys = Viewer::GlobalShortCutKeyViewer::Instance();
    Recorder keyRec;
    keyRec.Watch(&keys, QStringLiteral("keys"));
    // Box 4 is not selected; the call does not look at the selection.
    Num(3).SetMessage(CalcHelper::Messages::Undefined);
    Recorder box;
    box.Watch(&Num(3), QStringLiteral("b"));
    Num(3).RiseAllInfoChange();
    EXPECT_FALSE(Num(3).CanOperated());
    EXPECT_EQ(box.Take(), (QStringList{"b.CanOperated", "b.NegEnabled", "b.NumberString"}));
    EXPECT_EQ(keyRec.Take(), QStringList{"keys.OpEnabled"});
    EXPECT_FALSE(keys.OpEnabled());
    Num(3).SetMessage(nullptr);
    Num(3).RiseAllInfoChange(); // raises all three even without a change
    EXPECT_TRUE(Num(3).CanOperated());
    EXPECT_EQ(box.Take(), (QStringList{"b.CanOperated", "b.NegEnabled", "b.NumberString"}));
    EXPECT_TRUE(keys.OpEnabled());
}

TEST_F(CalcNumberTest, UpdateValueBySizeMasksOrRestarts) {
    n.TakeRawValue(0x1FF);
    SetEntryType(1, true); // re-masks all four boxes
    EXPECT_EQ(n.RawValue(), 0xFF);
    rec.Take();
    n.UpdateValueBySize();
    EXPECT_EQ(rec.Take(), kText);
    n.PasteCore(QStringLiteral("?"));
    rec.Take();
    n.UpdateValueBySize();
    EXPECT_EQ(n.RawValue(), 0);
    EXPECT_EQ(rec.Take(), kUsable);
}

} // namespace
} // namespace Tarnix::Testing
