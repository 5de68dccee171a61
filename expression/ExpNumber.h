#pragma once
// ExpNumber: the number class of the expression engine, itself an expression token.
#include "core/NumberService.h"
#include "expression/ICalcToken.h"

#include <string>

namespace Tarnix::CalcHelper {

class ExpNumber final : public NumberService<ExpNumber>, public ICalcToken {
public:
    constexpr ExpNumber() = default;
    constexpr explicit ExpNumber(UnionNumber v) : NumberService<ExpNumber>(v) {}
    constexpr explicit ExpNumber(MessageText msg) : NumberService<ExpNumber>(msg) {}
    constexpr ExpNumber(const ExpNumber&) = default;
    ExpNumber& operator=(const ExpNumber&) = default;

    // Value 0 with the empty text as message: the result of every text that is not an expression.
    // Callers may test for it by identity (&r == &ExpNumber::Empty).
    static const ExpNumber Empty;

    TokenType TType() const override { return TokenType::Empty; }
    MessageText Message() const override { return NumberService::Message(); }
    UnionNumber ValueBuffer() const override { return NumberService::ValueBuffer(); }
    bool Unary() const override { return false; }
    int OperandCount() const override { return 0; }
    ExpNumber& Calc(ExpNumber& x) const override { return x; }
    ExpNumber& Calc(ExpNumber& x, ExpNumber&) const override { return x; }
    ExpNumber& CalcF(ExpNumber& x) const override { return x; }
    ExpNumber& CalcF(ExpNumber& x, ExpNumber&) const override { return x; }
    ExpNumber& CalcD(ExpNumber& x) const override { return x; }
    ExpNumber& CalcD(ExpNumber& x, ExpNumber&) const override { return x; }

    // Texts through the width provider of the expression number type.
    std::u16string ToString(int radix) const { return CProvider().ToString(ValueBuffer(), radix); }
    std::u16string ToIntString() const { return CProvider().ToIntString(ValueBuffer()); }
    std::u16string ToUIntString() const { return CProvider().ToUIntString(ValueBuffer()); }
};

inline constexpr ExpNumber ExpNumber::Empty{Messages::EmptyText};

} // namespace Tarnix::CalcHelper
