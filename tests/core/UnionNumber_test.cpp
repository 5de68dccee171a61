/*
 * Checks the eight-byte UnionNumber and the number classes built on NumberService. The first tests
 * read one bit pattern through views of several widths and compare whole 64-bit values. The later
 * ones drive NumA and NumB, whose width and signedness are state of the class, not of the object,
 * and select the provider that does the arithmetic. Tests that change this state hold a TypeGuard,
 * which puts the former type back at the end of the scope. Operators write into their left
 * operand, so the order of statements matters.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::Testing;

TEST(UnionNumber, ViewsOverlapLittleEndian) {
    // All eight bytes differ, so a view taken from the wrong end shows at once: the 16-bit view
    // has to be 0x2211, not 0x8877.
    const UnionNumber v(std::uint64_t{0x8877665544332211});
    EXPECT_EQ(v.UInt8(), 0x11);
    EXPECT_EQ(v.UInt16(), 0x2211);
    EXPECT_EQ(v.UInt32(), 0x44332211u);
    EXPECT_EQ(v.UInt64(), 0x8877665544332211u);
    EXPECT_EQ(v.Int64(), static_cast<std::int64_t>(0x8877665544332211u));
    // Only the lowest byte is set: as Int8 its top bit is the sign and gives -1, while Int16 also
    // sees the zero byte above and gives 255.
    const UnionNumber neg(std::uint64_t{0xFF});
    EXPECT_EQ(neg.Int8(), -1);
    EXPECT_EQ(neg.Int16(), 0xFF);
}

TEST(UnionNumber, ConversionFromPrimitiveKeepsNaturalWidth) {
    // The bytes above the source type stay zero; nothing is sign-extended. An int16 of -1
    // therefore becomes 65535 in the 64-bit view, and a float occupies only the low four bytes.
    EXPECT_EQ(UnionNumber::From(std::int16_t{-1}).UInt64(), 0xFFFFu);
    EXPECT_EQ(UnionNumber::From(std::int8_t{-128}).UInt64(), 0x80u);
    EXPECT_EQ(UnionNumber::From(std::int32_t{-1}).UInt64(), 0xFFFFFFFFu);
    EXPECT_EQ(UnionNumber::From(std::int64_t{-1}).UInt64(), ~std::uint64_t{0});
    EXPECT_EQ(UnionNumber::From(1.0f).UInt64(), 0x3F800000u);
    EXPECT_EQ(UnionNumber::From(1.0).UInt64(), 0x3FF0000000000000u);
    EXPECT_EQ(UnionNumber::From(1.5f).Single(), 1.5f);
    EXPECT_EQ(UnionNumber::From(-2.25).Double(), -2.25);
}

TEST(UnionNumber, ToggleBitTakesCountModulo64AndLeavesReceiver) {
    const UnionNumber v = UnionNumber::Zero;
    // 70 modulo 64 is 6, so bit 6 changes. A plain C++ shift by 70 would be undefined.
    EXPECT_EQ(v.ToggleBit(70).UInt64(), 1u << 6);
    EXPECT_EQ(v.ToggleBit(63).UInt64(), 0x8000000000000000u);
    EXPECT_EQ(v.ToggleBit(3).ToggleBit(3), v);
    EXPECT_EQ(v, UnionNumber::Zero);
}

TEST(UnionNumber, ComparisonsSeeAllEightBytes) {
    // This is how a one-byte signed minimum is stored (see the limits below). As a signed 64-bit
    // number it is 4294967168, hence greater than zero and unequal to the fully sign-extended
    // -128.
    const UnionNumber storedMin8(std::uint64_t{0x00000000FFFFFF80});
    EXPECT_GT(storedMin8, UnionNumber::Zero);
    EXPECT_NE(storedMin8, UnionNumber(std::uint64_t{0xFFFFFFFFFFFFFF80}));
    EXPECT_TRUE(UnionNumber(std::int64_t{-1}) == -1); // an int is sign-extended
    EXPECT_LT(UnionNumber(std::int64_t{-1}), 0);
    EXPECT_EQ(UnionNumber::Three.CompareTo(UnionNumber::Four), -1);
    EXPECT_EQ(UnionNumber::Four.CompareTo(3), 1);
    EXPECT_TRUE(UnionNumber::Six.Equals(6));
    // Equal values must hash alike whether they come from a constant or are built anew.
    EXPECT_EQ(UnionNumber::Two.GetHashCode(), UnionNumber(std::int64_t{2}).GetHashCode());
}

TEST(UnionNumber, ConstantsAndText) {
    const UnionNumber c[] = {UnionNumber::Zero, UnionNumber::One, UnionNumber::Two, UnionNumber::Three,
                             UnionNumber::Four, UnionNumber::Five, UnionNumber::Six};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(c[i].Int64(), i);
    // The text is hexadecimal over all 64 bits, in capitals and without leading zeros.
    EXPECT_EQ(UnionNumber(std::int64_t{-1}).ToString(), u"FFFFFFFFFFFFFFFF");
    EXPECT_EQ(UnionNumber(std::int64_t{255}).ToString(), u"FF");
    EXPECT_EQ(UnionNumber::Zero.ToString(), u"0");
}

TEST(NumberService, LimitsPerWidthAndSignedness) {
    TypeGuard<NumA> guard;
    struct Row {
        int size;
        bool isSigned;
        // Full 64-bit patterns. Signed minimums below eight bytes are extended to 32 bits only, so
        // one byte gives 0xFFFFFF80. Unsigned maximums of one and two bytes are all ones, but four
        // bytes stop at 0xFFFFFFFF. Size 3 has the limits of eight bytes.
        std::uint64_t min, max;
    } rows[] = {
        {1, true, 0xFFFFFF80, 0x7F},
        {2, true, 0xFFFF8000, 0x7FFF},
        {4, true, 0x80000000, 0x7FFFFFFF},
        {8, true, 0x8000000000000000, 0x7FFFFFFFFFFFFFFF},
        {3, true, 0x8000000000000000, 0x7FFFFFFFFFFFFFFF},
        {1, false, 0, ~std::uint64_t{0}},
        {2, false, 0, ~std::uint64_t{0}},
        {4, false, 0, 0xFFFFFFFF},
        {8, false, 0, ~std::uint64_t{0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "size " << r.size << " signed " << r.isSigned);
        NumA::SetNumSize(r.size);
        NumA::SetSigned(r.isSigned);
        EXPECT_EQ(NumA::MinValue().UInt64(), r.min);
        EXPECT_EQ(NumA::MaxValue().UInt64(), r.max);
        EXPECT_EQ(NumA::Max().ValueBuffer().UInt64(), r.max);
        EXPECT_FALSE(NumA::Min().HasMessage());
    }
    NumA::SetNumSize(1);
    NumA::SetSigned(false);
    // The same all-ones pattern reads as 255 in its low byte and as NaN in the double view, where
    // the exponent is full and the fraction is not zero.
    EXPECT_EQ(NumA::MaxValue().UInt8(), 255);
    EXPECT_TRUE(std::isnan(NumA::MaxValue().Double()));
}

TEST(NumberService, ProviderFollowsTheTypeOfItsOwnClassOnly) {
    TypeGuard<NumA> ga;
    TypeGuard<NumB> gb;
    NumA::SetNumSize(8);
    NumA::SetSigned(true);
    NumB::SetNumSize(8);
    NumB::SetSigned(true);
    // Addresses are compared because each provider is one shared instance, so identity tells which
    // type was chosen.
    EXPECT_EQ(&NumA::CProvider(), &CalcNumProvider::CalcProviderInt64::Instance());

    NumA::SetNumSize(2);
    EXPECT_EQ(&NumA::CProvider(), &CalcNumProvider::CalcProviderInt16::Instance());
    // NumA and NumB derive from different instantiations of NumberService, so the new width of
    // NumA must not reach NumB.
    EXPECT_EQ(&NumB::CProvider(), &CalcNumProvider::CalcProviderInt64::Instance());
    NumA::SetSigned(false);
    EXPECT_EQ(&NumA::CProvider(), &CalcNumProvider::CalcProviderUInt16::Instance());
    NumA::SetNumSize(3); // any other width is 64 bits
    EXPECT_EQ(&NumA::CProvider(), &CalcNumProvider::CalcProviderUInt64::Instance());
    NumB::SetNumSize(1);
    EXPECT_EQ(&NumB::CProvider(), &CalcNumProvider::CalcProviderInt8::Instance());
    EXPECT_EQ(&NumA::CProvider(), &CalcNumProvider::CalcProviderUInt64::Instance());
}

TEST(NumberService, OperatorsWriteIntoTheLeftOperand) {
    TypeGuard<NumA> guard;
    NumA::SetNumSize(8);
    NumA::SetSigned(true);
    NumA a(U(5)), b(U(3));
    // A message left from earlier must vanish once an operation yields a defined result.
    a.SetMessage(Messages::Invalid);
    NumA& r = a + b;
    EXPECT_EQ(&r, &a);
    EXPECT_EQ(a.ValueBuffer().Int64(), 8);
    EXPECT_FALSE(a.HasMessage());
    EXPECT_EQ(b.ValueBuffer().Int64(), 3);
    // From here each line works on what the previous one left in a: -8, 7, 21, 18, 6, 2, 7, 6, 5,
    // then 20 after the shift. Inserting or moving a line changes every later expectation.
    // EXPECT_EQ evaluates its arguments once, so each operator runs once.
    EXPECT_EQ(&(-a), &a);
    EXPECT_EQ(a.ValueBuffer().Int64(), -8);
    EXPECT_EQ((~a).ValueBuffer().Int64(), 7);
    EXPECT_EQ((a * b).ValueBuffer().Int64(), 21);
    EXPECT_EQ((a - b).ValueBuffer().Int64(), 18);
    EXPECT_EQ((a / b).ValueBuffer().Int64(), 6);
    EXPECT_EQ((a % NumA(U(4))).ValueBuffer().Int64(), 2);
    EXPECT_EQ((a | NumA(U(5))).ValueBuffer().Int64(), 7);
    EXPECT_EQ((a & NumA(U(6))).ValueBuffer().Int64(), 6);
    EXPECT_EQ((a ^ NumA(U(3))).ValueBuffer().Int64(), 5);
    EXPECT_EQ(&a.Shl(NumA(U(2))), &a);
    EXPECT_EQ(a.ValueBuffer().Int64(), 20);
    EXPECT_EQ(NumA::Sar(a, NumA(U(1))).ValueBuffer().Int64(), 10);
}

TEST(NumberService, UndefinedKeepsTheValue) {
    TypeGuard<NumA> guard;
    struct Row {
        const char* what;
        int size;
        bool isSigned;
        std::uint64_t a, b;
        // Besides / and %, the codes are '<' for Shl, '>' for Sar, 'r' for Shr, 'L' for Rol and
        // 'R' for Ror.
        char op;
        // A divisor is read at the width, so 0x100 counts as zero at 8 bits. A shift count is
        // judged with its upper bytes: 0x10001 at 16 bits is undefined although its low half is 1.
        // The count must stay below the width.
        bool undefined;
        // The minimum divided by -1 is defined here: the quotient wraps back to the minimum and
        // the remainder is 0.
        std::uint64_t result; // read at the width when defined
    } rows[] = {
        {"a / 0", 8, true, 7, 0, '/', true, 7},
        {"a % 0", 8, true, 7, 0, '%', true, 7},
        {"8-bit divisor 0x100 is zero at the width", 1, true, 7, 0x100, '/', true, 7},
        {"8-bit remainder by 0x100", 1, true, 7, 0x100, '%', true, 7},
        {"int32 min / -1", 4, true, 0x80000000, 0xFFFFFFFF, '/', false, 0x80000000},
        {"int32 min % -1", 4, true, 0x80000000, 0xFFFFFFFF, '%', false, 0},
        {"int64 min / -1", 8, true, 0x8000000000000000, ~std::uint64_t{0}, '/', false, 0x8000000000000000},
        {"int8 min / -1", 1, true, 0x80, 0xFF, '/', false, 0x80},
        {"shl 8 at 8 bits", 1, true, 1, 8, '<', true, 1},
        {"shl 7 at 8 bits", 1, true, 1, 7, '<', false, 0x80},
        {"shl by -1 stored as 32-bit", 1, true, 1, 0xFFFFFFFF, '<', true, 1},
        {"shl by all ones unsigned 64", 8, false, 1, ~std::uint64_t{0}, '<', true, 1},
        {"shl count with bytes above the width", 2, false, 1, 0x10001, '<', true, 1},
        {"rol by 0", 4, true, 0x1234, 0, 'L', false, 0x1234},
        {"ror by 64 at 64 bits", 8, true, 3, 64, 'R', true, 3},
        {"sar by 63 at 64 bits", 8, true, 0x8000000000000000, 63, '>', false, ~std::uint64_t{0}},
        {"shr by 63 at 64 bits", 8, true, 0x8000000000000000, 63, 'r', false, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        NumA::SetNumSize(r.size);
        NumA::SetSigned(r.isSigned);
        NumA a(U(r.a)), b(U(r.b));
        // Stays null for a code the switch does not know, and the ASSERT on out then fails.
        NumA* out = nullptr;
        switch (r.op) {
        case '/': out = &(a / b); break;
        case '%': out = &(a % b); break;
        case '<': out = &a.Shl(b); break;
        case '>': out = &a.Sar(b); break;
        case 'r': out = &a.Shr(b); break;
        case 'L': out = &a.Rol(b); break;
        case 'R': out = &a.Ror(b); break;
        }
        ASSERT_EQ(out, &a);
        if (r.undefined) {
            // ASSERT, not EXPECT: the next line builds a string_view from the message, which needs
            // a non-null pointer.
            ASSERT_TRUE(a.HasMessage());
            EXPECT_EQ(std::u16string_view(a.Message()), u"undefined");
            // All 64 bits are compared, since an undefined operation must leave the operand
            // untouched. Defined results are compared only under the mask.
            EXPECT_EQ(a.ValueBuffer().UInt64(), r.a);
        } else {
            EXPECT_FALSE(a.HasMessage());
            const std::uint64_t mask = NumA::CProvider().Mask();
            EXPECT_EQ(a.ValueBuffer().UInt64() & mask, r.result & mask);
        }
        EXPECT_EQ(b.ValueBuffer().UInt64(), r.b);
    }
}

TEST(NumberService, SetValueBufferClearsTheMessage) {
    NumA a;
    a.SetMessage(Messages::Undefined);
    a.SetValueBuffer(U(4));
    EXPECT_FALSE(a.HasMessage());
    EXPECT_EQ(a.ValueBuffer().Int64(), 4);
    // Messages compare by their text; null matches null but no text.
    EXPECT_TRUE(SameMessage(nullptr, nullptr));
    EXPECT_TRUE(SameMessage(Messages::Undefined, u"undefined"));
    EXPECT_FALSE(SameMessage(Messages::Undefined, nullptr));
    EXPECT_FALSE(SameMessage(Messages::EmptyText, Messages::Invalid));
}
