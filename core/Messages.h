#pragma once
// The texts a number can show in place of its value.
//
// A message is a pointer to one of these static texts, or nullptr for "no message": copying a
// number copies a pointer, and nothing is allocated for a message.
#include <string_view>

namespace Tarnix::CalcHelper {

using MessageText = const char16_t*;

namespace Messages {
inline constexpr char16_t Undefined[] = u"undefined";             // division by zero, bad shift count
inline constexpr char16_t Invalid[] = u"invalid";                 // pasted text that does not parse
inline constexpr char16_t ConversionFault[] = u"conversion fault"; // a failed "cif"/"cuf"
inline constexpr char16_t EmptyText[] = u"";                      // the text is not an expression
} // namespace Messages

// True when both are absent or both hold equal texts.
inline bool SameMessage(MessageText a, MessageText b) {
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    return std::u16string_view(a) == std::u16string_view(b);
}

} // namespace Tarnix::CalcHelper
