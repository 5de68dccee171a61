#pragma once
// Bit fields and whole-value facts of a number at a width of 8, 16, 32 or 64 bits. A field is the
// bits hi down to lo, both inside the width; the value's bits above the width are never read, and
// every value returned is zero above the width. A field outside the width leaves a value unchanged
// (and extracts as 0): a range is never an error.
#include <cstdint>

namespace Tarnix::CalcHelper {

// The bits [hi:lo], hi >= lo, of a value `width` bits wide.
struct BitRange {
    int Hi = 0;
    int Lo = 0;

    // The range between two bits given in either order.
    static BitRange Between(int a, int b) { return a >= b ? BitRange{a, b} : BitRange{b, a}; }
    int Width() const { return Hi - Lo + 1; }
    bool Fits(int width) const { return Lo >= 0 && Lo <= Hi && Hi < width && width <= 64; }
    bool operator==(const BitRange&) const = default;
};

// The mask of the lowest `width` bits (width 0 to 64).
std::uint64_t LowMask(int width);
// The mask of the bits of `range`; 0 when it does not fit the width.
std::uint64_t FieldMask(BitRange range, int width);

// The field's bits moved down to bit 0.
std::uint64_t ExtractField(std::uint64_t value, BitRange range, int width);
// The field read as a two's complement number of its own width.
std::int64_t ExtractFieldSigned(std::uint64_t value, BitRange range, int width);
// The value with the field replaced by the lowest bits of `field` (its higher bits are dropped).
std::uint64_t InsertField(std::uint64_t value, std::uint64_t field, BitRange range, int width);
std::uint64_t SetField(std::uint64_t value, BitRange range, int width);
std::uint64_t ClearField(std::uint64_t value, BitRange range, int width);
std::uint64_t InvertField(std::uint64_t value, BitRange range, int width);
// The field's bits in the opposite order: bit hi changes places with bit lo.
std::uint64_t ReverseField(std::uint64_t value, BitRange range, int width);

// The facts of the value at the width.
int PopCount(std::uint64_t value, int width);
// The zero bits above the highest set bit; the width for 0.
int LeadingZeros(std::uint64_t value, int width);
// The zero bits below the lowest set bit; the width for 0.
int TrailingZeros(std::uint64_t value, int width);
// The number of the highest or lowest set bit; -1 for 0.
int HighestSetBit(std::uint64_t value, int width);
int LowestSetBit(std::uint64_t value, int width);
// 1 when an odd number of bits is set, else 0.
int Parity(std::uint64_t value, int width);
// Bit `bit` copied into every bit above it, up to the width; the value unchanged when `bit` is
// outside the width.
std::uint64_t SignExtend(std::uint64_t value, int bit, int width);

} // namespace Tarnix::CalcHelper
