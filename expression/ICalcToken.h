#pragma once
// ICalcToken: numbers, operators, functions and the left bracket of the expression engine.
#include "core/Messages.h"
#include "core/UnionNumber.h"

#include <cstdint>

namespace Tarnix::CalcHelper {

class ExpNumber;

enum class TokenType : std::int32_t {
    Empty = 0,       // a number (ExpNumber)
    Operator = 1,    // a prefix or infix operator
    LeftBracket = 2, // the left bracket
    Function = 3,    // a named function
};

// x is the left (first) operand, y the right (second) one. Integer operators write their result into
// x and return it; the floating ones return x holding the new value as well, since every operand is
// a number made for the current evaluation and is not used again.
class ICalcToken {
public:
    virtual TokenType TType() const = 0;
    virtual MessageText Message() const = 0;     // numbers: their message; others: none
    virtual UnionNumber ValueBuffer() const = 0; // numbers: the value; operators: the precedence 0..6
    virtual bool Unary() const = 0;              // the two prefix operators
    virtual int OperandCount() const = 0;        // 0, 1 or 2
    virtual ExpNumber& Calc(ExpNumber& x) const = 0;
    virtual ExpNumber& Calc(ExpNumber& x, ExpNumber& y) const = 0;
    virtual ExpNumber& CalcF(ExpNumber& x) const = 0;
    virtual ExpNumber& CalcF(ExpNumber& x, ExpNumber& y) const = 0;
    virtual ExpNumber& CalcD(ExpNumber& x) const = 0;
    virtual ExpNumber& CalcD(ExpNumber& x, ExpNumber& y) const = 0;

protected:
    constexpr ICalcToken() = default;
    ~ICalcToken() = default;
};

} // namespace Tarnix::CalcHelper
