// Bit fields and whole-value facts: tables of known answers at every width, and every field of
// every width checked against a reference that walks the bits one at a time.
#include "core/BitField.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace Tarnix::CalcHelper;

namespace {

// The loops that use these widths keep bit positions below the width, so 63 is the highest
// position reached and no shift goes past a 64-bit value.
constexpr int kWidths[] = {8, 16, 32, 64};

// Values with runs, single bits, both ends and bits above every narrower width.
const std::vector<std::uint64_t> kSamples = {0,
                                             1,
                                             0x80,
                                             0xA5,
                                             0x8001,
                                             0xDEADBEEF,
                                             0x0123456789ABCDEFull,
                                             0x8000000000000000ull,
                                             0xF0F0F0F0F0F0F0F0ull,
                                             ~std::uint64_t{0}};

// k must lie in 0 to 63, since shifting a 64-bit value by 64 or by a negative count is undefined.
int Bit(std::uint64_t v, int k) {
    return static_cast<int>((v >> k) & 1);
}

// The reference: one bit at a time, the bits above the width dropped first.
std::uint64_t RefApply(std::uint64_t v, BitRange r, int width, int op, std::uint64_t insert = 0) {
    // The result starts at zero and the loop writes positions below the width alone, which is how
    // the higher bits get dropped.
    std::uint64_t out = 0;
    for (int k = 0; k < width; ++k) {
        int b = Bit(v, k);
        if (k >= r.Lo && k <= r.Hi) {
            // An op that matches no case leaves b as read, so calling with -1 yields the value cut
            // to the width and otherwise unchanged.
            switch (op) {
            case 0: b = 1; break;                         // set
            case 1: b = 0; break;                         // clear
            case 2: b ^= 1; break;                        // invert
            // Position Lo reads Hi, Lo + 1 reads Hi - 1, and so on. For 0x1234 with field 11:4 the
            // bits 0010 0011 become 1100 0100, giving 0x1C44. Reading from v and not from out
            // keeps bits already written from being read back.
            case 3: b = Bit(v, r.Hi - (k - r.Lo)); break; // reverse
            case 4: b = Bit(insert, k - r.Lo); break;     // insert
            }
        }
        // The bit is widened to 64 bits before the shift, because k can reach 63 and an int could
        // not hold that.
        out |= std::uint64_t(b) << k;
    }
    return out;
}

// Moves the field down so that bit Lo lands on bit 0. It takes no width, so the caller must keep
// Hi below the width it tests. For 0xA5 with 5:2 the bits 1, 0, 0, 1 are gathered into 9.
std::uint64_t RefExtract(std::uint64_t v, BitRange r) {
    std::uint64_t out = 0;
    for (int k = r.Lo; k <= r.Hi; ++k)
        out |= std::uint64_t(Bit(v, k)) << (k - r.Lo);
    return out;
}

} // namespace

// A BitRange is written high bit first and includes both ends, so 0 to 63 is 64 bits wide and a
// single bit has equal ends.
TEST(BitField, RangeBetweenTwoBitsInEitherOrder) {
    EXPECT_EQ(BitRange::Between(3, 7), (BitRange{7, 3}));
    EXPECT_EQ(BitRange::Between(7, 3), (BitRange{7, 3}));
    EXPECT_EQ(BitRange::Between(5, 5), (BitRange{5, 5}));
    EXPECT_EQ(BitRange::Between(0, 63).Width(), 64);
    // A range fits when 0 <= Lo <= Hi < width; the checks here step just past each of those
    // limits.
    EXPECT_TRUE((BitRange{7, 0}).Fits(8));
    EXPECT_FALSE((BitRange{8, 0}).Fits(8));
    EXPECT_FALSE((BitRange{3, -1}).Fits(8));
    EXPECT_FALSE((BitRange{2, 3}).Fits(8)) << "lo above hi";
    EXPECT_TRUE((BitRange{63, 63}).Fits(64));
}

// Literal answers, independent of the reference functions above, so a mistake shared by the
// reference and the tested code would still show up here.
TEST(BitField, KnownFields) {
    // The extracted field is aligned to bit 0, and signedValue reads the field's own top bit as
    // its sign. The last four results are whole values at the width, with the bits outside the
    // field kept.
    struct Row {
        std::uint64_t value;
        int width;
        BitRange range;
        std::uint64_t extract;
        std::int64_t signedValue;
        std::uint64_t set, clear, invert, reverse;
    };
    // Row 0xA5 with 5:2 covers mask 0x3C and holds 1001. That is 9 unsigned and 9 - 16 = -7
    // signed; setting gives 0xBD, clearing 0x81 and inverting 0x99. Reversing changes nothing
    // because 1001 reads the same both ways.
    const Row rows[] = {
        {0xA5, 8, {0, 0}, 1, -1, 0xA5, 0xA4, 0xA4, 0xA5},
        {0xA5, 8, {7, 7}, 1, -1, 0xA5, 0x25, 0x25, 0xA5},
        {0xA5, 8, {7, 0}, 0xA5, -91, 0xFF, 0x00, 0x5A, 0xA5},
        {0x01, 8, {7, 0}, 0x01, 1, 0xFF, 0x00, 0xFE, 0x80},
        {0xA5, 8, {5, 2}, 0x9, -7, 0xBD, 0x81, 0x99, 0xA5},
        {0x1234, 16, {11, 4}, 0x23, 0x23, 0x1FF4, 0x1004, 0x1DC4, 0x1C44},
        {0x1234, 16, {15, 15}, 0, 0, 0x9234, 0x1234, 0x9234, 0x1234},
        {0x80000000, 32, {31, 0}, 0x80000000, INT32_MIN, 0xFFFFFFFF, 0, 0x7FFFFFFF, 1},
        {0x0000FFFF, 32, {23, 8}, 0x00FF, 0xFF, 0x00FFFFFF, 0xFF, 0x00FF00FF, 0x00FF00FF},
        {1, 64, {63, 0}, 1, 1, ~0ull, 0, ~1ull, 0x8000000000000000ull},
        {0x8000000000000000ull, 64, {63, 63}, 1, -1, 0x8000000000000000ull, 0, 0, 0x8000000000000000ull},
        {0x0123456789ABCDEFull,
         64,
         {39, 32},
         0x67,
         0x67,
         0x012345FF89ABCDEFull,
         0x0123450089ABCDEFull,
         0x0123459889ABCDEFull,
         0x012345E689ABCDEFull},
    };
    for (const Row& r : rows) {
        // std::hex stays in force on a stream, so std::dec must be put back before the bit
        // positions and the width are written.
        SCOPED_TRACE(testing::Message() << std::hex << r.value << " [" << std::dec << r.range.Hi << ":"
                                        << r.range.Lo << "] at " << r.width);
        EXPECT_EQ(ExtractField(r.value, r.range, r.width), r.extract);
        EXPECT_EQ(ExtractFieldSigned(r.value, r.range, r.width), r.signedValue);
        EXPECT_EQ(SetField(r.value, r.range, r.width), r.set);
        EXPECT_EQ(ClearField(r.value, r.range, r.width), r.clear);
        EXPECT_EQ(InvertField(r.value, r.range, r.width), r.invert);
        EXPECT_EQ(ReverseField(r.value, r.range, r.width), r.reverse);
    }
}

// The inserted value is aligned to bit 0 and moved up to Lo. With 5:2, 0xF becomes 0x3C and joins
// the kept bits 0x81 to give 0xBD, while the low four bits of 0x1F0 are zero and leave just 0x81.
TEST(BitField, InsertDropsTheHigherBitsOfTheInsertedValue) {
    EXPECT_EQ(InsertField(0xA5, 0xF, {5, 2}, 8), 0xBDu);
    EXPECT_EQ(InsertField(0xA5, 0x1F0, {5, 2}, 8), 0x81u) << "only the lowest four bits go in";
    EXPECT_EQ(InsertField(0, ~0ull, {63, 0}, 64), ~0ull);
    EXPECT_EQ(InsertField(0xFFFF, 0, {0, 0}, 16), 0xFFFEu);
    EXPECT_EQ(InsertField(0, 1, {15, 15}, 16), 0x8000u);
}

// Widths 8, 16, 32 and 64 have 36, 136, 528 and 2080 fields, so 2780 fields are each tried with
// ten samples. ASSERT ends the test at the first mismatch, which avoids thousands of repeated
// failures.
TEST(BitField, EveryFieldOfEveryWidthMatchesTheBitByBitReference) {
    for (int width : kWidths) {
        for (int hi = 0; hi < width; ++hi) {
            for (int lo = 0; lo <= hi; ++lo) {
                const BitRange r{hi, lo};
                for (std::uint64_t v : kSamples) {
                    // Unsigned multiplication wraps, so this is well defined for every sample. The
                    // multiplier is odd, which gives different samples different inserts, and
                    // adding 1 makes the insert for 0 nonzero. Bits beyond the field's width test
                    // that the insert is trimmed.
                    const std::uint64_t ins = v * 0x9E3779B97F4A7C15ull + 1;
                    // RefExtract needs no width here because hi < width holds, so it cannot reach
                    // a bit above the width.
                    ASSERT_EQ(ExtractField(v, r, width), RefExtract(v, r)) << width << " " << hi << ":" << lo;
                    ASSERT_EQ(SetField(v, r, width), RefApply(v, r, width, 0))
                        << width << " " << hi << ":" << lo;
                    ASSERT_EQ(ClearField(v, r, width), RefApply(v, r, width, 1))
                        << width << " " << hi << ":" << lo;
                    ASSERT_EQ(InvertField(v, r, width), RefApply(v, r, width, 2))
                        << width << " " << hi << ":" << lo;
                    ASSERT_EQ(ReverseField(v, r, width), RefApply(v, r, width, 3))
                        << width << " " << hi << ":" << lo;
                    ASSERT_EQ(InsertField(v, ins, r, width), RefApply(v, r, width, 4, ins))
                        << width << " " << hi << ":" << lo;
                    // Reversing twice, inverting twice, extracting then inserting: the value at the width.
                    const std::uint64_t atWidth = RefApply(v, r, width, -1);
                    // The expected value is atWidth and not v, because even a pair of cancelling
                    // operations drops the bits above the width: 0xDEADBEEF comes back as 0xEF at
                    // 8 bits.
                    ASSERT_EQ(ReverseField(ReverseField(v, r, width), r, width), atWidth);
                    ASSERT_EQ(InsertField(v, ExtractField(v, r, width), r, width), atWidth);
                }
            }
        }
    }
}

// Covers a high end past the width, a negative low end and reversed ends. Extraction then answers
// 0, while the editing functions return the value itself.
TEST(BitField, FieldsOutsideTheWidthLeaveTheValueAlone) {
    const BitRange outside[] = {{8, 0}, {8, 8}, {3, -1}, {2, 5}, {64, 0}};
    for (const BitRange& r : outside) {
        SCOPED_TRACE(testing::Message() << r.Hi << ":" << r.Lo);
        EXPECT_EQ(ExtractField(0xA5, r, 8), 0u);
        EXPECT_EQ(ExtractFieldSigned(0xA5, r, 8), 0);
        EXPECT_EQ(SetField(0xA5, r, 8), 0xA5u);
        EXPECT_EQ(ClearField(0xA5, r, 8), 0xA5u);
        EXPECT_EQ(InvertField(0xA5, r, 8), 0xA5u);
        EXPECT_EQ(ReverseField(0xA5, r, 8), 0xA5u);
        // Inserting 0 makes a wrongly accepted range visible: trimming 8:0 to the width would
        // clear all of 0xA5.
        EXPECT_EQ(InsertField(0xA5, 0, r, 8), 0xA5u);
    }
    // A signed 8-bit value held sign-extended: the bits above the width are not part of the answer.
    EXPECT_EQ(InvertField(0xFFFFFFFFFFFFFFA5ull, {0, 0}, 8), 0xA4u);
}

// Zero has no set bit, so both positions are -1 and both zero counts equal the width. For any
// other value the leading zeros are width - 1 - high and the trailing zeros equal low: 0x0FF0 at
// 16 bits has high 11 and low 4, giving 4 and 4.
TEST(BitFacts, KnownValuesAtEveryWidth) {
    struct Row {
        std::uint64_t value;
        int width;
        int pop, lz, tz, high, low, parity;
    };
    const Row rows[] = {
        {0, 8, 0, 8, 8, -1, -1, 0},
        {0, 16, 0, 16, 16, -1, -1, 0},
        {0, 32, 0, 32, 32, -1, -1, 0},
        {0, 64, 0, 64, 64, -1, -1, 0},
        {1, 8, 1, 7, 0, 0, 0, 1},
        {1, 64, 1, 63, 0, 0, 0, 1},
        {0x80, 8, 1, 0, 7, 7, 7, 1},
        {0xA5, 8, 4, 0, 0, 7, 0, 0},
        {0x0FF0, 16, 8, 4, 4, 11, 4, 0},
        {0x8000, 16, 1, 0, 15, 15, 15, 1},
        {0x00010000, 32, 1, 15, 16, 16, 16, 1},
        {0xFFFFFFFF, 32, 32, 0, 0, 31, 0, 0},
        {0x0123456789ABCDEFull, 64, 32, 7, 0, 56, 0, 0},
        {0x8000000000000000ull, 64, 1, 0, 63, 63, 63, 1},
        {~0ull, 64, 64, 0, 0, 63, 0, 0},
        {0x7000000000000000ull, 64, 3, 1, 60, 62, 60, 1},
        // Bits above the width do not count: a sign-extended -1 at 8 bits, and a stray high bit.
        {~0ull, 8, 8, 0, 0, 7, 0, 0},
        {0x100, 8, 0, 8, 8, -1, -1, 0},
        {0xFFFF0001ull, 16, 1, 15, 0, 0, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.value << std::dec << " at " << r.width);
        EXPECT_EQ(PopCount(r.value, r.width), r.pop);
        EXPECT_EQ(LeadingZeros(r.value, r.width), r.lz);
        EXPECT_EQ(TrailingZeros(r.value, r.width), r.tz);
        EXPECT_EQ(HighestSetBit(r.value, r.width), r.high);
        EXPECT_EQ(LowestSetBit(r.value, r.width), r.low);
        EXPECT_EQ(Parity(r.value, r.width), r.parity);
    }
}

// The chosen bit is copied into the positions above it, up to the width and no further. That is
// why 0x80 from bit 7 gives 0xFF80 at 16 bits but 0xFFFFFF80 at 32.
TEST(BitFacts, SignExtendFromABit) {
    struct Row {
        std::uint64_t value;
        int bit, width;
        std::uint64_t result;
    };
    const Row rows[] = {
        {0x80, 7, 8, 0x80}, // the top bit: nothing above it
        {0x08, 3, 8, 0xF8}, // a set sign fills the bits above
        {0xF7, 3, 8, 0x07}, // a clear sign clears them
        {0x01, 0, 8, 0xFF}, // from bit 0
        {0x00, 0, 64, 0},
        {0x01, 0, 64, ~0ull},
        {0x80, 7, 16, 0xFF80},
        {0x80, 7, 32, 0xFFFFFF80},
        {0x80, 7, 64, 0xFFFFFFFFFFFFFF80ull},
        {0x7FFF, 15, 32, 0x7FFF},
        {0x8000, 15, 32, 0xFFFF8000},
        {0x80000000, 31, 64, 0xFFFFFFFF80000000ull},
        {0x8000000000000000ull, 63, 64, 0x8000000000000000ull},
        {0xA5, 8, 8, 0xA5}, // a bit outside the width: unchanged
        {0xA5, -1, 8, 0xA5},
        {0x1A5, 8, 8, 0xA5}, // and the bits above the width dropped
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << r.value << std::dec << " from " << r.bit << " at " << r.width);
        EXPECT_EQ(SignExtend(r.value, r.bit, r.width), r.result);
    }
}

TEST(BitFacts, EveryBitOfEveryWidthMatchesTheReference) {
    for (int width : kWidths) {
        for (std::uint64_t v : kSamples) {
            int pop = 0, high = -1, low = -1;
            for (int k = 0; k < width; ++k) {
                // k climbs, so high ends on the last set bit seen while low keeps the first. Both
                // stay at -1 when nothing is set below the width.
                if (Bit(v, k) == 0) continue;
                ++pop;
                high = k;
                if (low < 0) low = k;
            }
            EXPECT_EQ(PopCount(v, width), pop);
            EXPECT_EQ(HighestSetBit(v, width), high);
            EXPECT_EQ(LowestSetBit(v, width), low);
            EXPECT_EQ(LeadingZeros(v, width), high < 0 ? width : width - 1 - high);
            // The zero case must be chosen explicitly here, since low would otherwise give -1 in
            // place of the width.
            EXPECT_EQ(TrailingZeros(v, width), low < 0 ? width : low);
            EXPECT_EQ(Parity(v, width), pop % 2);
            for (int bit = 0; bit < width; ++bit) {
                // Positions above the sign bit all read that bit, the others read their own. For
                // 0x08 with bit 3 at 8 bits, positions 4 to 7 repeat the 1 and give 0xF8.
                std::uint64_t ref = 0;
                for (int k = 0; k < width; ++k)
                    ref |= std::uint64_t(Bit(v, k > bit ? bit : k)) << k;
                ASSERT_EQ(SignExtend(v, bit, width), ref) << width << " " << bit;
            }
        }
    }
}
