#pragma once
// NumberService<T>: the base of the number classes (T is the derived class itself).
//
// A number holds an 8-byte value and an optional message that replaces it. The number type (width
// and signedness) and its width provider are static, one copy per derived class, so the numbers of
// the expression engine and those of the number boxes have independent types. Changing the type
// reinterprets every number of that class; nothing is converted.
//
// The operators write their result into the LEFT operand object and return it: `a + b` changes a.
// Division and remainder by a value that is zero at the width, and shifts or rotations by a count
// outside 0..MaxShift, leave the value and set the message "undefined" instead.
#include "core/CalcProviders.h"
#include "core/Messages.h"
#include "core/UnionNumber.h"

#include <cstdint>

namespace Tarnix::CalcHelper {

template <typename T>
class NumberService {
public:
    UnionNumber ValueBuffer() const { return _valueBuffer; }
    // Stores the value and clears the message.
    void SetValueBuffer(UnionNumber v) {
        _valueBuffer = v;
        _msg = nullptr;
    }
    MessageText Message() const { return _msg; }
    void SetMessage(MessageText m) { _msg = m; }
    bool HasMessage() const { return _msg != nullptr; }

    // ---- The number type of T ----

    static int NumSize() { return s_numSize; }
    static void SetNumSize(int size) {
        if (size == s_numSize) return;
        s_numSize = size;
        OnSignedOrSizeChanged();
    }
    static bool Signed() { return s_numSigned; }
    static void SetSigned(bool isSigned) {
        if (isSigned == s_numSigned) return;
        s_numSigned = isSigned;
        OnSignedOrSizeChanged();
    }
    static const ICalcProvider& CProvider() { return *s_provider; }

    // Limits of the current number type, in the stored form of the providers.
    static UnionNumber MinValue() {
        if (!s_numSigned) return UnionNumber::Zero;
        switch (s_numSize) {
        case 1: return UnionNumber(std::uint64_t{0xFFFFFF80});
        case 2: return UnionNumber(std::uint64_t{0xFFFF8000});
        case 4: return UnionNumber(std::uint64_t{0x80000000});
        default: return UnionNumber(std::uint64_t{0x8000000000000000});
        }
    }
    static UnionNumber MaxValue() {
        if (!s_numSigned) return s_numSize == 4 ? UnionNumber(std::uint64_t{0xFFFFFFFF}) : UnionNumber(~std::uint64_t{0});
        switch (s_numSize) {
        case 1: return UnionNumber(std::uint64_t{0x7F});
        case 2: return UnionNumber(std::uint64_t{0x7FFF});
        case 4: return UnionNumber(std::uint64_t{0x7FFFFFFF});
        default: return UnionNumber(std::uint64_t{0x7FFFFFFFFFFFFFFF});
        }
    }
    template <typename U = T>
    static U Min() { return U(MinValue()); }
    template <typename U = T>
    static U Max() { return U(MaxValue()); }

    // A count is an error when its whole 8 bytes, read unsigned, exceed MaxShift.
    static bool IsErrorShiftLength(UnionNumber count) {
        return count.UInt64() > static_cast<std::uint64_t>(CProvider().MaxShift());
    }
    // The divisor test of / and %: zero in the low bits of the width, whatever lies above.
    static bool IsZeroAtWidth(UnionNumber v) { return (v._buffer & CProvider().Mask()) == 0; }

    // ---- Operators (result in the left operand, which is returned) ----

    friend T& operator-(NumberService& x) { return x.Store(CProvider().Negate(x._valueBuffer)); }
    friend T& operator~(NumberService& x) { return x.Store(CProvider().Not(x._valueBuffer)); }
    friend T& operator*(NumberService& a, const NumberService& b) { return a.Store(CProvider().Mul(a._valueBuffer, b._valueBuffer)); }
    friend T& operator+(NumberService& a, const NumberService& b) { return a.Store(CProvider().Add(a._valueBuffer, b._valueBuffer)); }
    friend T& operator-(NumberService& a, const NumberService& b) { return a.Store(CProvider().Sub(a._valueBuffer, b._valueBuffer)); }
    friend T& operator&(NumberService& a, const NumberService& b) { return a.Store(CProvider().And(a._valueBuffer, b._valueBuffer)); }
    friend T& operator^(NumberService& a, const NumberService& b) { return a.Store(CProvider().Xor(a._valueBuffer, b._valueBuffer)); }
    friend T& operator|(NumberService& a, const NumberService& b) { return a.Store(CProvider().Or(a._valueBuffer, b._valueBuffer)); }
    friend T& operator/(NumberService& a, const NumberService& b) {
        if (IsZeroAtWidth(b._valueBuffer)) return a.Undefined();
        return a.Store(CProvider().Div(a._valueBuffer, b._valueBuffer));
    }
    friend T& operator%(NumberService& a, const NumberService& b) {
        if (IsZeroAtWidth(b._valueBuffer)) return a.Undefined();
        return a.Store(CProvider().Mod(a._valueBuffer, b._valueBuffer));
    }

    T& Sar(const NumberService& count) { return Shift(&ICalcProvider::Sar, count._valueBuffer); }
    T& Shl(const NumberService& count) { return Shift(&ICalcProvider::Shl, count._valueBuffer); }
    T& Shr(const NumberService& count) { return Shift(&ICalcProvider::Shr, count._valueBuffer); }
    T& Rol(const NumberService& count) { return Shift(&ICalcProvider::Rol, count._valueBuffer); }
    T& Ror(const NumberService& count) { return Shift(&ICalcProvider::Ror, count._valueBuffer); }
    static T& Sar(NumberService& v, const NumberService& count) { return v.Sar(count); }
    static T& Shl(NumberService& v, const NumberService& count) { return v.Shl(count); }
    static T& Shr(NumberService& v, const NumberService& count) { return v.Shr(count); }
    static T& Rol(NumberService& v, const NumberService& count) { return v.Rol(count); }
    static T& Ror(NumberService& v, const NumberService& count) { return v.Ror(count); }

protected:
    constexpr NumberService() = default;
    constexpr explicit NumberService(UnionNumber v) : _valueBuffer(v) {}
    constexpr explicit NumberService(MessageText msg) : _msg(msg) {}
    constexpr NumberService(const NumberService&) = default;
    constexpr NumberService& operator=(const NumberService&) = default;
    ~NumberService() = default;

private:
    T& Self() { return static_cast<T&>(*this); }
    T& Store(UnionNumber v) {
        _valueBuffer = v;
        _msg = nullptr;
        return Self();
    }
    T& Undefined() {
        _msg = Messages::Undefined;
        return Self();
    }
    T& Shift(UnionNumber (ICalcProvider::*op)(UnionNumber, UnionNumber) const, UnionNumber count) {
        if (IsErrorShiftLength(count)) return Undefined();
        return Store((CProvider().*op)(_valueBuffer, count));
    }
    static void OnSignedOrSizeChanged() { s_provider = &CalcNumProvider::ProviderFor(s_numSize, s_numSigned); }

    UnionNumber _valueBuffer;
    MessageText _msg = nullptr;

    inline static int s_numSize = 8;
    inline static bool s_numSigned = true;
    inline static const ICalcProvider* s_provider = &CalcNumProvider::CalcProviderInt64::Instance();
};

} // namespace Tarnix::CalcHelper
