#pragma once
// NumParCon: the parse context that the five radix machines share, and the signed driver.
//
// The text is read in place; the context is a plain value on the caller's stack. Accumulation is
// done in unsigned 64-bit arithmetic, so octal text longer than 64 bits drops its excess high bits
// instead of overflowing.
#include "core/UnionNumber.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Tarnix::CalcHelper {

struct NumParCon {
    const char16_t* P;
    int State = 0;            // -1 is the error state
    std::int64_t Value = 0;
    int Count = 1;            // digits accumulated, counting the first
    char16_t Ch = 0;
    const int HexCount;       // 2, 4, 8 or 16
    const int OctCount;       // 3, 6, 11 or 22
    const int BinCount;       // HexCount * 4
    const int _length;
    int _idx = 0;
    bool Setted = false;      // a first digit has set Value

    NumParCon(const char16_t* text, int length, int hexCount)
        : P(text), HexCount(hexCount),
          OctCount(hexCount == 2 ? 3 : hexCount == 4 ? 6 : hexCount == 8 ? 11 : 22), BinCount(hexCount * 4),
          _length(length) {}

    bool ReadChar() {
        if (_idx < _length) {
            Ch = P[_idx++];
            return true;
        }
        return false;
    }

    // Start a value from the first digit.
    void SetValue(int digit) { Value = digit; Setted = true; }
    void SetLongValue() { SetValue(Ch - u'0'); }
    void SetOctValue() { SetValue(Ch - u'0'); }
    void SetHexValue_A() { SetValue(Ch - u'A' + 10); }
    void SetHexValue_a() { SetValue(Ch - u'a' + 10); }
    // Start a negative decimal value.
    void SetLongNavValue() { Value = -(Ch - u'0'); Setted = true; }

    // Append one digit in a radix (unsigned arithmetic: excess high bits fall away).
    void Append(unsigned radix, unsigned digit) {
        Value = static_cast<std::int64_t>(static_cast<std::uint64_t>(Value) * radix + digit);
        Count += 1;
    }
    void UpdateBinValue() { Append(2, Ch - u'0'); }
    void UpdateOctValue() { Append(8, Ch - u'0'); }
    // Appends a hexadecimal digit under the digit-count limit.
    void UpdateHexDigit(unsigned digit) {
        if (Count == HexCount) State = -1;
        else Append(16, digit);
    }
    void UpdateHexValue_0() { UpdateHexDigit(Ch - u'0'); }
    void UpdateHexValue_A() { UpdateHexDigit(Ch - u'A' + 10); }
    void UpdateHexValue_a() { UpdateHexDigit(Ch - u'a' + 10); }

    static constexpr std::int64_t LongLimit = 922337203685477580;         // INT64_MAX / 10
    static constexpr std::uint64_t ULongLimit = 1844674407370955161ULL;   // UINT64_MAX / 10

    // Append to a positive decimal: digits 0-7 (Greater) and 8-9 (GreaterOrEqual).
    void UpdateLongValueGreater() {
        if (Value > LongLimit) State = -1;
        else Append(10, Ch - u'0');
    }
    void UpdateLongValueGreaterOrEqual() {
        if (Value >= LongLimit) State = -1;
        else Append(10, Ch - u'0');
    }
    // Append to a negative decimal: digits 0-8 (Smaller) and 9 (SmallerOrEqual).
    void UpdateLongValueSmaller() {
        if (Value < -LongLimit) State = -1;
        else AppendNegative();
    }
    void UpdateLongValueSmallerOrEqual() {
        if (Value <= -LongLimit) State = -1;
        else AppendNegative();
    }
    // Append to an unsigned decimal: digits 0-5 (Greater) and 6-9 (GreaterOrEqual).
    void UpdateULongValueGreater() {
        if (static_cast<std::uint64_t>(Value) > ULongLimit) State = -1;
        else Append(10, Ch - u'0');
    }
    void UpdateULongValueGreaterOrEqual() {
        if (static_cast<std::uint64_t>(Value) >= ULongLimit) State = -1;
        else Append(10, Ch - u'0');
    }

private:
    void AppendNegative() {
        Value = Value * 10 - (Ch - u'0');
        Count += 1;
    }
};

template <typename T>
int UnionNumber::TryParse(std::u16string_view text, int radix, UnionNumber& result, T minusOne, int hexCount) {
    static_assert(std::is_signed_v<T> && std::is_integral_v<T>);
    (void)minusOne; // the width is carried by T
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) return -1;
    NumParCon c(text.data(), static_cast<int>(text.size()), hexCount);
    const int r = RunMachine(c, radix, true);
    result = UnionNumber(c.Value);
    if (r != 0) return r;
    // Decimal text must be representable at the width.
    if (static_cast<std::int64_t>(static_cast<T>(c.Value)) != c.Value) return -1;
    return c.Count;
}

} // namespace Tarnix::CalcHelper
