#pragma once
// Small helpers shared by the core tests.
#include "core/NumberService.h"
#include "core/UnionNumber.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace Tarnix::CalcHelper::Testing {

inline std::string Narrow(std::u16string_view s) {
    std::string out;
    for (char16_t c : s) out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

inline std::u16string Widen(std::string_view s) { return std::u16string(s.begin(), s.end()); }

inline UnionNumber U(std::uint64_t v) { return UnionNumber(v); }

// Two independent number classes, as the engine's and the boxes' numbers are.
struct NumA : NumberService<NumA> {
    NumA() = default;
    explicit NumA(UnionNumber v) : NumberService<NumA>(v) {}
};
struct NumB : NumberService<NumB> {
    NumB() = default;
    explicit NumB(UnionNumber v) : NumberService<NumB>(v) {}
};

// Restores the number type of T when a test ends.
template <typename T>
struct TypeGuard {
    int size = T::NumSize();
    bool isSigned = T::Signed();
    ~TypeGuard() {
        T::SetNumSize(size);
        T::SetSigned(isSigned);
    }
};

} // namespace Tarnix::CalcHelper::Testing

namespace Tarnix::CalcHelper {
inline void PrintTo(const UnionNumber& v, std::ostream* os) { *os << "0x" << std::hex << v.UInt64() << std::dec; }
} // namespace Tarnix::CalcHelper
