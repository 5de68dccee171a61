/*
 * Implements the ICalcProvider interface once, as a template over a width and a signedness, and
 * derives eight concrete final classes from it. Callers pick a provider by name through
 * Instance(), or by size and sign through ProviderFor, and then work through the interface without
 * knowing the width. The providers hold no data, so one shared constant object of each is enough
 * and calls may come in any order. The member bodies live in the source file, which the extern
 * template declarations below rely on.
 */
#pragma once
// The eight width providers, one per (width, signedness). Each has one instance, constant-initialised,
// reached through Instance().
#include "core/ICalcProvider.h"

#include <cstdint>
#include <type_traits>

namespace Tarnix::CalcHelper::CalcNumProvider {

// The shared implementation; S is the signed integer type of the width.
template <typename S, bool IsSigned>
class CalcProviderCore : public ICalcProvider {
public:
    using U = std::make_unsigned_t<S>;
    // Derived from the storage size, so 8, 16, 32 or 64 for the types instantiated here. Limits,
    // masks and digit counts follow from it.
    static constexpr int Bits = static_cast<int>(sizeof(S) * 8);

    // Must stay constexpr, since the s_instance constants are built with it at compile time and
    // are thus ready before any dynamic initialisation runs.
    constexpr CalcProviderCore() = default;

    std::int64_t Mask() const final;
    // 7, 15, 31 or 63. The shift members do not enforce it: they mask the count to 31 or 63, so a
    // caller that wants to refuse larger counts at a narrow width has to compare with this first.
    int MaxShift() const final { return Bits - 1; }
    UnionNumber Not(UnionNumber v) const final;
    UnionNumber Negate(UnionNumber v) const final;
    UnionNumber Mul(UnionNumber a, UnionNumber b) const final;
    // A zero divisor is not reported: Div and Mod both return the dividend then, so the check
    // belongs to the caller.
    UnionNumber Div(UnionNumber a, UnionNumber b) const final;
    UnionNumber Mod(UnionNumber a, UnionNumber b) const final;
    UnionNumber Add(UnionNumber a, UnionNumber b) const final;
    UnionNumber Sub(UnionNumber a, UnionNumber b) const final;
    UnionNumber Shl(UnionNumber a, UnionNumber count) const final;
    // Copies the sign bit in from the top for signed providers and zeros for unsigned ones, while
    // Shr brings in zeros for both.
    UnionNumber Sar(UnionNumber a, UnionNumber count) const final;
    UnionNumber Shr(UnionNumber a, UnionNumber count) const final;
    UnionNumber Rol(UnionNumber a, UnionNumber count) const final;
    UnionNumber Ror(UnionNumber a, UnionNumber count) const final;
    UnionNumber And(UnionNumber a, UnionNumber b) const final;
    UnionNumber Xor(UnionNumber a, UnionNumber b) const final;
    UnionNumber Or(UnionNumber a, UnionNumber b) const final;
    bool TryAppend(UnionNumber v, int digit, UnionNumber& r) const final;
    std::u16string ToBinString(UnionNumber v) const final;
    std::u16string ToDecString(UnionNumber v) const final;
    std::u16string ToHexString(UnionNumber v) const final;
    std::u16string ToOctString(UnionNumber v) const final;
    std::u16string ToString(UnionNumber v, int radix) const final;
    std::u16string ToIntString(UnionNumber v) const final;
    std::u16string ToUIntString(UnionNumber v) const final;
    int TryParse(std::u16string_view text, int radix, UnionNumber& r) const final;
};

// Keeps each including source from instantiating the non-inline members itself. A new width needs
// a line here, its counterpart in the source file, a provider class below and a case in
// ProviderFor.
extern template class CalcProviderCore<std::int8_t, true>;
extern template class CalcProviderCore<std::int16_t, true>;
extern template class CalcProviderCore<std::int32_t, true>;
extern template class CalcProviderCore<std::int64_t, true>;
extern template class CalcProviderCore<std::int8_t, false>;
extern template class CalcProviderCore<std::int16_t, false>;
extern template class CalcProviderCore<std::int32_t, false>;
extern template class CalcProviderCore<std::int64_t, false>;

// s_instance is only declared inside the class, because the class is still incomplete there and
// cannot yet have a constexpr object of its own type. The definition after the class supplies it,
// and inline lets each source that includes the header share one object.
#define RADIX_DECLARE_PROVIDER(Name, S, IsSigned)                                                         \
    class Name final : public CalcProviderCore<S, IsSigned> {                                              \
    public:                                                                                                \
        constexpr Name() = default;                                                                        \
        static constexpr const Name& Instance() { return s_instance; }                                    \
                                                                                                           \
    private:                                                                                               \
        static const Name s_instance;                                                                      \
    };                                                                                                     \
    inline constexpr Name Name::s_instance{};

// The second argument is the signed type even for the unsigned providers, since the template
// derives U from it and the flag alone decides the reading.
RADIX_DECLARE_PROVIDER(CalcProviderInt8, std::int8_t, true)
RADIX_DECLARE_PROVIDER(CalcProviderInt16, std::int16_t, true)
RADIX_DECLARE_PROVIDER(CalcProviderInt32, std::int32_t, true)
RADIX_DECLARE_PROVIDER(CalcProviderInt64, std::int64_t, true)
RADIX_DECLARE_PROVIDER(CalcProviderUInt8, std::int8_t, false)
RADIX_DECLARE_PROVIDER(CalcProviderUInt16, std::int16_t, false)
RADIX_DECLARE_PROVIDER(CalcProviderUInt32, std::int32_t, false)
RADIX_DECLARE_PROVIDER(CalcProviderUInt64, std::int64_t, false)

#undef RADIX_DECLARE_PROVIDER

// The provider of a number type: width in bytes (1, 2, 4; any other value is 8) and signedness.
const ICalcProvider& ProviderFor(int numSize, bool isSigned);

} // namespace Tarnix::CalcHelper::CalcNumProvider
