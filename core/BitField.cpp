/*
 * Computes on bit fields and whole values with pure functions over 64-bit words, so there is no
 * shared state and no order of calls. LowMask is the base: field masks, truncation to the width
 * and sign extension are built from it. The field functions test the range before they shift,
 * because a shift by a negative count or by 64 or more is undefined in C++. A field that does not
 * fit gets a zero mask, which turns set, clear, invert and insert into a plain truncation to the
 * width.
 */
#include "core/BitField.h"

#include <bit>

namespace Tarnix::CalcHelper {

namespace {
// Guards the zero counts and SignExtend, where a width outside 1 to 64 would give a meaningless
// count or bit position.
bool ValidWidth(int width) {
    return width > 0 && width <= 64;
}
} // namespace

std::uint64_t LowMask(int width) {
    if (width <= 0) return 0;
    // 64 is handled apart because shifting a 64-bit value by 64 is undefined. Width 8 gives (1 <<
    // 8) - 1 = 0xFF.
    return width >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
}

std::uint64_t FieldMask(BitRange range, int width) {
    if (!range.Fits(width)) return 0;
    // For [7:4] at width 8 the range is 4 bits wide, so 0xF moves up by 4 and gives 0xF0.
    return LowMask(range.Width()) << range.Lo;
}

std::uint64_t ExtractField(std::uint64_t value, BitRange range, int width) {
    if (!range.Fits(width)) return 0;
    return (value >> range.Lo) & LowMask(range.Width());
}

std::int64_t ExtractFieldSigned(std::uint64_t value, BitRange range, int width) {
    if (!range.Fits(width)) return 0;
    // The field is already at bit 0, so its own top bit is Width() - 1. The field [7:4] of 0xE0 is
    // 0xE, and extending from bit 3 gives -2.
    return static_cast<std::int64_t>(SignExtend(ExtractField(value, range, width), range.Width() - 1, 64));
}

std::uint64_t InsertField(std::uint64_t value, std::uint64_t field, BitRange range, int width) {
    value &= LowMask(width);
    const std::uint64_t mask = FieldMask(range, width);
    // A range that fits has at least one bit, so a zero mask means it did not fit. Returning here
    // also keeps an invalid Lo out of the shift below.
    if (mask == 0) return value;
    return (value & ~mask) | ((field << range.Lo) & mask);
}

std::uint64_t SetField(std::uint64_t value, BitRange range, int width) {
    return (value | FieldMask(range, width)) & LowMask(width);
}

std::uint64_t ClearField(std::uint64_t value, BitRange range, int width) {
    return value & ~FieldMask(range, width) & LowMask(width);
}

std::uint64_t InvertField(std::uint64_t value, BitRange range, int width) {
    return (value ^ FieldMask(range, width)) & LowMask(width);
}

std::uint64_t ReverseField(std::uint64_t value, BitRange range, int width) {
    if (!range.Fits(width)) return value & LowMask(width);
    const std::uint64_t field = ExtractField(value, range, width);
    std::uint64_t reversed = 0;
    // Bit i of the field goes to Width() - 1 - i, so the 4-bit field 0011 becomes 1100. The bits
    // outside the field are kept by InsertField.
    for (int i = 0; i < range.Width(); ++i)
        reversed |= ((field >> i) & 1) << (range.Width() - 1 - i);
    return InsertField(value, reversed, range, width);
}

int PopCount(std::uint64_t value, int width) {
    return std::popcount(value & LowMask(width));
}

int LeadingZeros(std::uint64_t value, int width) {
    if (!ValidWidth(width)) return 0;
    // The zeros counted over 64 bits include the 64 - width bits above the width.
    return std::countl_zero(value & LowMask(width)) - (64 - width);
}

int TrailingZeros(std::uint64_t value, int width) {
    if (!ValidWidth(width)) return 0;
    const std::uint64_t v = value & LowMask(width);
    // countr_zero gives 64 for a zero word, so zero needs its own case to yield the width instead.
    return v == 0 ? width : std::countr_zero(v);
}

int HighestSetBit(std::uint64_t value, int width) {
    const std::uint64_t v = value & LowMask(width);
    return v == 0 ? -1 : 63 - std::countl_zero(v);
}

int LowestSetBit(std::uint64_t value, int width) {
    const std::uint64_t v = value & LowMask(width);
    return v == 0 ? -1 : std::countr_zero(v);
}

int Parity(std::uint64_t value, int width) {
    return PopCount(value, width) & 1;
}

std::uint64_t SignExtend(std::uint64_t value, int bit, int width) {
    value &= LowMask(width);
    if (bit < 0 || bit >= width || !ValidWidth(width)) return value;
    // These are the bits between `bit` and the width, set or cleared as a whole. For 0x80 with bit
    // 7 at width 16 they are 0xFF00, giving 0xFF80. For 0x1234 bit 7 is 0, so the same bits are
    // cleared and 0x34 is left.
    const std::uint64_t above = LowMask(width) & ~LowMask(bit + 1);
    return ((value >> bit) & 1) != 0 ? value | above : value & ~above;
}

} // namespace Tarnix::CalcHelper
