#pragma once
// CarryFlags: what an operation between two values of one number type did at the edge of its width.
// Carry: the result taken as unsigned did not fit the width (a borrow for a subtraction). Overflow:
// the result taken as signed did not fit. ShiftedOut: the last bit that left the width in a shift or
// went round in a rotation. Each is found against a reference twice as wide as 64 bits.
#include "core/UnionNumber.h"

namespace Tarnix::CalcHelper {

enum class FlagOperator { Add, Sub, Mul, Div, Mod, And, Or, Xor, Shl, Shr, Sar, Rol, Ror };

struct CarryFlags {
    // False when the operation gave no value: a divisor zero at the width, or a count outside
    // 0 to width - 1 (the operation leaves "undefined" then). The other members are then all clear.
    bool Valid = false;
    bool Carry = false;
    bool Overflow = false;
    // 0 or 1 for a shift or rotation by a count of at least 1; -1 when no bit left the width.
    int ShiftedOut = -1;

    friend bool operator==(const CarryFlags&, const CarryFlags&) = default;
};

// The flags of `a op b` at a width of numSize bytes (1, 2, 4; any other value is 8) and the given
// signedness, which chooses the division and the right shift `Sar` as the number type does:
// - add, subtract, multiply and shift left give the same bits either way, and report both readings;
// - divide and remainder report the reading they were done in: a signed quotient overflows only for
//   the minimum divided by -1, an unsigned one never carries;
// - and, or, xor, the right shifts and the rotations never leave the width at its top.
CarryFlags FlagsOf(FlagOperator op, UnionNumber a, UnionNumber b, int numSize, bool isSigned);

} // namespace Tarnix::CalcHelper
