#include "core/CarryFlags.h"

namespace Tarnix::CalcHelper {

namespace {

__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UWide;

struct Reading {
    int bits;
    UWide ua; // a, b read as unsigned at the width
    UWide ub;
    Wide sa; // a, b read as signed at the width
    Wide sb;
};

Reading Read(UnionNumber a, UnionNumber b, int bits) {
    const std::uint64_t mask = bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
    Reading r{bits, a.UInt64() & mask, b.UInt64() & mask, 0, 0};
    const UWide signBit = UWide{1} << (bits - 1);
    // Sign extension of the width's value into the wide type.
    r.sa = static_cast<Wide>(r.ua ^ signBit) - static_cast<Wide>(signBit);
    r.sb = static_cast<Wide>(r.ub ^ signBit) - static_cast<Wide>(signBit);
    return r;
}

bool FitsUnsigned(Wide v, int bits) {
    return v >= 0 && static_cast<UWide>(v) < (UWide{1} << bits);
}
bool FitsSigned(Wide v, int bits) {
    const Wide limit = static_cast<Wide>(UWide{1} << (bits - 1));
    return v >= -limit && v < limit;
}

} // namespace

CarryFlags FlagsOf(FlagOperator op, UnionNumber a, UnionNumber b, int numSize, bool isSigned) {
    const int bits = numSize == 1 ? 8 : numSize == 2 ? 16 : numSize == 4 ? 32 : 64;
    const Reading r = Read(a, b, bits);
    CarryFlags f;
    switch (op) {
    case FlagOperator::Add:
        f.Carry = !FitsUnsigned(static_cast<Wide>(r.ua + r.ub), bits);
        f.Overflow = !FitsSigned(r.sa + r.sb, bits);
        break;
    case FlagOperator::Sub:
        f.Carry = r.ua < r.ub;
        f.Overflow = !FitsSigned(r.sa - r.sb, bits);
        break;
    case FlagOperator::Mul:
        // Both products fit 128 bits: at most 2^128 - 2^65 + 1 unsigned and 2^126 in magnitude signed.
        f.Carry = (r.ua * r.ub) >> bits != 0;
        f.Overflow = !FitsSigned(r.sa * r.sb, bits);
        break;
    case FlagOperator::Div:
    case FlagOperator::Mod:
        if (r.ub == 0) return CarryFlags{};
        if (isSigned && op == FlagOperator::Div) f.Overflow = !FitsSigned(r.sa / r.sb, bits);
        break;
    case FlagOperator::And:
    case FlagOperator::Or:
    case FlagOperator::Xor: break;
    case FlagOperator::Shl:
    case FlagOperator::Shr:
    case FlagOperator::Sar:
    case FlagOperator::Rol:
    case FlagOperator::Ror: {
        // The count is read in all its 8 bytes, as the number classes read it.
        if (b.UInt64() > static_cast<std::uint64_t>(bits - 1)) return CarryFlags{};
        const int n = static_cast<int>(b.UInt64());
        if (n == 0) break;
        auto bitOf = [&](int i) { return static_cast<int>((r.ua >> i) & 1); };
        if (op == FlagOperator::Shl) {
            f.Carry = (r.ua << n) >> bits != 0;
            f.Overflow = !FitsSigned(r.sa * static_cast<Wide>(UWide{1} << n), bits);
            f.ShiftedOut = bitOf(bits - n);
        } else if (op == FlagOperator::Rol) {
            f.ShiftedOut = bitOf(bits - n); // the bit that went round to the bottom
        } else {
            f.ShiftedOut = bitOf(n - 1); // right shifts and the right rotation lose or move bit n-1 last
        }
        break;
    }
    }
    f.Valid = true;
    return f;
}

} // namespace Tarnix::CalcHelper
