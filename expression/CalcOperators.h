#pragma once
// The operator, function and bracket tokens of the expression engine: one class per token, each with
// a single constant-initialised instance reached through Default().
//
// Integer mode (Calc) goes through the width provider of the expression number type and writes the
// result into x. The floating modes (CalcF, CalcD) read x and y through the Single or Double view and
// store the binary32 result in the low 4 bytes (upper bytes zero) or the binary64 result in all 8,
// again into x, with no message. A method that its token never receives in a mode returns x as it is.
#include "expression/ExpNumber.h"
#include "expression/ICalcToken.h"

namespace Tarnix::CalcHelper::CalcOperators {

// The constant answers of a token; every evaluation method returns x unless a class overrides it.
template <TokenType Kind, int Precedence, bool IsUnary, int Count>
class TokenBase : public ICalcToken {
public:
    TokenType TType() const final { return Kind; }
    MessageText Message() const final { return nullptr; }
    UnionNumber ValueBuffer() const final { return UnionNumber(std::int64_t{Precedence}); }
    bool Unary() const final { return IsUnary; }
    int OperandCount() const final { return Count; }
    ExpNumber& Calc(ExpNumber& x) const override { return x; }
    ExpNumber& Calc(ExpNumber& x, ExpNumber&) const override { return x; }
    ExpNumber& CalcF(ExpNumber& x) const override { return x; }
    ExpNumber& CalcF(ExpNumber& x, ExpNumber&) const override { return x; }
    ExpNumber& CalcD(ExpNumber& x) const override { return x; }
    ExpNumber& CalcD(ExpNumber& x, ExpNumber&) const override { return x; }

    // The same answers as constants, for callers that know the class.
    static constexpr TokenType kType = Kind;
    static constexpr int kPrecedence = Precedence;
    static constexpr bool kUnary = IsUnary;
    static constexpr int kOperandCount = Count;

protected:
    constexpr TokenBase() = default;
    ~TokenBase() = default;
};

using FunctionBase1 = TokenBase<TokenType::Function, 0, false, 1>;
using FunctionBase2 = TokenBase<TokenType::Function, 0, false, 2>;
template <int Precedence>
using InfixBase = TokenBase<TokenType::Operator, Precedence, false, 2>;
using PrefixBase = TokenBase<TokenType::Operator, 6, true, 1>;

#define RADIX_TOKEN_INSTANCE(Name)                                                                     \
public:                                                                                                \
    constexpr Name() = default;                                                                        \
    static constexpr const ICalcToken& Default() { return s_default; }                                \
                                                                                                       \
private:                                                                                               \
    static const Name s_default;

#define RADIX_TOKEN_DEFINE(Name) inline constexpr Name Name::s_default{};

// A one-argument function of the floating modes.
#define RADIX_FUNCTION1(Name)                                                                          \
    class Name final : public FunctionBase1 {                                                          \
    public:                                                                                            \
        ExpNumber& CalcF(ExpNumber& x) const override;                                                 \
        ExpNumber& CalcD(ExpNumber& x) const override;                                                 \
        RADIX_TOKEN_INSTANCE(Name)                                                                     \
    };                                                                                                 \
    RADIX_TOKEN_DEFINE(Name)

// A two-argument function of the floating modes.
#define RADIX_FUNCTION2(Name)                                                                          \
    class Name final : public FunctionBase2 {                                                          \
    public:                                                                                            \
        ExpNumber& CalcF(ExpNumber& x, ExpNumber& y) const override;                                   \
        ExpNumber& CalcD(ExpNumber& x, ExpNumber& y) const override;                                   \
        RADIX_TOKEN_INSTANCE(Name)                                                                     \
    };                                                                                                 \
    RADIX_TOKEN_DEFINE(Name)

// An infix operator of integer mode only.
#define RADIX_INT_OPERATOR(Name, Precedence)                                                           \
    class Name final : public InfixBase<Precedence> {                                                  \
    public:                                                                                            \
        ExpNumber& Calc(ExpNumber& x, ExpNumber& y) const override;                                    \
        RADIX_TOKEN_INSTANCE(Name)                                                                     \
    };                                                                                                 \
    RADIX_TOKEN_DEFINE(Name)

// An infix operator of all three modes.
#define RADIX_OPERATOR(Name, Precedence)                                                               \
    class Name final : public InfixBase<Precedence> {                                                  \
    public:                                                                                            \
        ExpNumber& Calc(ExpNumber& x, ExpNumber& y) const override;                                    \
        ExpNumber& CalcF(ExpNumber& x, ExpNumber& y) const override;                                   \
        ExpNumber& CalcD(ExpNumber& x, ExpNumber& y) const override;                                   \
        RADIX_TOKEN_INSTANCE(Name)                                                                     \
    };                                                                                                 \
    RADIX_TOKEN_DEFINE(Name)

// In declaration order.
RADIX_FUNCTION1(OperatorDecU) // "cuf": the unsigned integer in x as a floating value
RADIX_FUNCTION1(OperatorDec)  // "cif": the signed integer in x as a floating value
RADIX_FUNCTION1(OperatorTanh)
RADIX_FUNCTION1(OperatorTan)
RADIX_FUNCTION1(OperatorSqrt)
RADIX_FUNCTION1(OperatorSinh)
RADIX_FUNCTION1(OperatorSin)
RADIX_FUNCTION1(OperatorLb) // "lb", "ld": logarithm to base 2
RADIX_FUNCTION1(OperatorLg) // logarithm to base 10
RADIX_FUNCTION1(OperatorIn) // "in": natural logarithm
RADIX_FUNCTION1(OperatorExp)
RADIX_FUNCTION1(OperatorCosh)
RADIX_FUNCTION1(OperatorCos)
RADIX_FUNCTION1(OperatorAtan)
RADIX_FUNCTION1(OperatorAsin)
RADIX_FUNCTION2(OperatorPow) // x raised to y
RADIX_FUNCTION2(OperatorLog) // logarithm of x to base y
RADIX_FUNCTION1(OperatorAcos)

// Prefix "-": integer negation; in the floating modes the sign bit is inverted (0 gives -0).
class OperatorNeg final : public PrefixBase {
public:
    ExpNumber& Calc(ExpNumber& x) const override;
    ExpNumber& CalcF(ExpNumber& x) const override;
    ExpNumber& CalcD(ExpNumber& x) const override;
    RADIX_TOKEN_INSTANCE(OperatorNeg)
};
RADIX_TOKEN_DEFINE(OperatorNeg)

RADIX_OPERATOR(OperatorAdd, 4)
RADIX_INT_OPERATOR(OperatorAnd, 2)
RADIX_OPERATOR(OperatorDiv, 5) // integer: "undefined" for a zero divisor; floating: IEEE 754
RADIX_OPERATOR(OperatorMod, 5) // floating: truncated remainder with the sign of x
RADIX_OPERATOR(OperatorMul, 5)

// Prefix "~": bitwise complement, integer mode only.
class OperatorNot final : public PrefixBase {
public:
    ExpNumber& Calc(ExpNumber& x) const override;
    RADIX_TOKEN_INSTANCE(OperatorNot)
};
RADIX_TOKEN_DEFINE(OperatorNot)

RADIX_INT_OPERATOR(OperatorOr, 0)
RADIX_INT_OPERATOR(OperatorRol, 3) // "<"
RADIX_INT_OPERATOR(OperatorRor, 3) // ">"
RADIX_INT_OPERATOR(OperatorSar, 3) // ">>", arithmetic for signed types
RADIX_INT_OPERATOR(OperatorShl, 3) // "<<"
RADIX_INT_OPERATOR(OperatorShr, 3) // ">>>", logical
RADIX_OPERATOR(OperatorSub, 4)
RADIX_INT_OPERATOR(OperatorXor, 1)

// "(": only ever on the operator stack, never evaluated.
class OperatorLeftBracket final : public TokenBase<TokenType::LeftBracket, 0, false, 0> {
    RADIX_TOKEN_INSTANCE(OperatorLeftBracket)
};
RADIX_TOKEN_DEFINE(OperatorLeftBracket)

#undef RADIX_FUNCTION1
#undef RADIX_FUNCTION2
#undef RADIX_INT_OPERATOR
#undef RADIX_OPERATOR
#undef RADIX_TOKEN_INSTANCE
#undef RADIX_TOKEN_DEFINE

} // namespace Tarnix::CalcHelper::CalcOperators
