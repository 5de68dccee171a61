#pragma once
// The names and ranges of the integer types as the reasons of failures and refusals write them:
// "Int8", "-128 to 127".
#include <cstdint>
#include <string>

namespace Tarnix::CalcHelper {

inline std::u16string WidenAscii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

// "Int8" .. "UInt64" for a width of 8 to 64 bits.
inline std::u16string TypeName(int bits, bool isSigned) {
    return (isSigned ? u"Int" : u"UInt") + WidenAscii(std::to_string(bits));
}

// The smallest and largest value of the type, "-128 to 127" or "0 to 255".
inline std::u16string RangeText(int bits, bool isSigned) {
    if (isSigned) {
        const auto max = static_cast<std::int64_t>((std::uint64_t{1} << (bits - 1)) - 1);
        return WidenAscii(std::to_string(-max - 1)) + u" to " + WidenAscii(std::to_string(max));
    }
    const std::uint64_t max = bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
    return u"0 to " + WidenAscii(std::to_string(max));
}

} // namespace Tarnix::CalcHelper
