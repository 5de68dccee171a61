#pragma once
// ICalcProvider: every operation whose meaning depends on the width and signedness.
//
// Providers are stateless: they take values and return new ones, and never see number objects or
// messages. Div and Mod are never asked to divide by a value that is zero at the width; callers
// turn that case into the message "undefined" first.
#include "core/UnionNumber.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarnix::CalcHelper {

class ICalcProvider {
public:
    constexpr ICalcProvider() = default;
    ICalcProvider(const ICalcProvider&) = delete;
    ICalcProvider& operator=(const ICalcProvider&) = delete;

    virtual std::int64_t Mask() const = 0;  // all ones of the width (-1 for 64 bits)
    virtual int MaxShift() const = 0;       // width in bits - 1
    virtual UnionNumber Not(UnionNumber v) const = 0;
    virtual UnionNumber Negate(UnionNumber v) const = 0;
    virtual UnionNumber Mul(UnionNumber a, UnionNumber b) const = 0;
    virtual UnionNumber Div(UnionNumber a, UnionNumber b) const = 0;
    virtual UnionNumber Mod(UnionNumber a, UnionNumber b) const = 0;
    virtual UnionNumber Add(UnionNumber a, UnionNumber b) const = 0;
    virtual UnionNumber Sub(UnionNumber a, UnionNumber b) const = 0;
    virtual UnionNumber Shl(UnionNumber a, UnionNumber count) const = 0;
    virtual UnionNumber Sar(UnionNumber a, UnionNumber count) const = 0;
    virtual UnionNumber Shr(UnionNumber a, UnionNumber count) const = 0;
    virtual UnionNumber Rol(UnionNumber a, UnionNumber count) const = 0;
    virtual UnionNumber Ror(UnionNumber a, UnionNumber count) const = 0;
    virtual UnionNumber And(UnionNumber a, UnionNumber b) const = 0;
    virtual UnionNumber Xor(UnionNumber a, UnionNumber b) const = 0;
    virtual UnionNumber Or(UnionNumber a, UnionNumber b) const = 0;
    // Appends a decimal digit (0-9); false, with r = 0, when the result would leave the range.
    virtual bool TryAppend(UnionNumber v, int digit, UnionNumber& r) const = 0;
    virtual std::u16string ToBinString(UnionNumber v) const = 0;  // grouped binary
    virtual std::u16string ToDecString(UnionNumber v) const = 0;  // grouped decimal ("N0")
    virtual std::u16string ToHexString(UnionNumber v) const = 0;  // grouped hexadecimal
    virtual std::u16string ToOctString(UnionNumber v) const = 0;  // grouped octal
    virtual std::u16string ToString(UnionNumber v, int radix) const = 0; // plain, radix 2, 8, 10, 16
    virtual std::u16string ToIntString(UnionNumber v) const = 0;  // plain signed decimal of the width
    virtual std::u16string ToUIntString(UnionNumber v) const = 0; // plain unsigned decimal of the width
    // Parses text; > 0 on success, -1 on failure.
    virtual int TryParse(std::u16string_view text, int radix, UnionNumber& r) const = 0;

protected:
    ~ICalcProvider() = default;
};

} // namespace Tarnix::CalcHelper
