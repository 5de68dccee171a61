#pragma once
// Helpers shared by the expression tests: the nine expression types, evaluation outcomes that
// print themselves, and a guard that restores the type and the hooks.
#include "expression/ExpHelper2.h"
#include "expression/ExpressionHooks.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace Tarnix::CalcHelper::Testing {

// The expression number types by their names in the type selection box.
enum class T { Int8, Int16, Int32, Int64, UInt8, UInt16, UInt32, UInt64 };

inline int SizeOf(T t) {
    switch (t) {
    case T::Int8: case T::UInt8: return 1;
    case T::Int16: case T::UInt16: return 2;
    case T::Int32: case T::UInt32: return 4;
    default: return 8;
    }
}
inline bool IsSignedType(T t) { return t == T::Int8 || t == T::Int16 || t == T::Int32 || t == T::Int64; }
inline const char* NameOf(T t) {
    static const char* names[] = {"Int8", "Int16", "Int32", "Int64", "UInt8", "UInt16", "UInt32", "UInt64"};
    return names[static_cast<int>(t)];
}
inline void SetType(T t) {
    ExpNumber::SetNumSize(SizeOf(t));
    ExpNumber::SetSigned(IsSignedType(t));
}
inline std::uint64_t MaskOf(T t) {
    return SizeOf(t) == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * SizeOf(t))) - 1;
}

inline std::string Narrow(std::u16string_view s) {
    std::string out;
    for (char16_t c : s) {
        if (c < 128) out += static_cast<char>(c);
        else out += "\\u" + std::to_string(static_cast<unsigned>(c));
    }
    return out;
}
inline std::u16string Widen(std::string_view s) {
    // The test texts are ASCII except for these two characters, written as UTF-8 in the sources.
    std::u16string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.substr(i, 3) == "\xE2\x88\x9E") { // U+221E
            out += u'\u221E';
            i += 2;
        } else {
            out += static_cast<char16_t>(static_cast<unsigned char>(s[i]));
        }
    }
    return out;
}

// What an evaluation gave, copied out of the engine.
struct Outcome {
    bool empty = false;          // the very object ExpNumber::Empty
    bool hasMessage = false;
    std::u16string message;
    std::uint64_t raw = 0;

    static Outcome Of(const ExpNumber& r) {
        Outcome o;
        o.empty = &r == &ExpNumber::Empty;
        o.hasMessage = r.Message() != nullptr;
        if (o.hasMessage) o.message = r.Message();
        o.raw = r.ValueBuffer().UInt64();
        return o;
    }
};

inline Outcome Eval(std::string_view text) { return Outcome::Of(ExpHelper2::Calc(Widen(text))); }

inline std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    if (o.empty) return os << "ExpNumber::Empty";
    os << "0x" << std::hex << o.raw << std::dec;
    if (o.hasMessage) os << " with message \"" << Narrow(o.message) << "\"";
    return os;
}

// Restores the expression number type and removes the hooks when a test ends.
struct EngineGuard {
    int size = ExpNumber::NumSize();
    bool isSigned = ExpNumber::Signed();
    EngineGuard() {
        SetNumberBoxHook(nullptr);
        SetVariableHook(nullptr);
    }
    ~EngineGuard() {
        ExpNumber::SetNumSize(size);
        ExpNumber::SetSigned(isSigned);
        SetNumberBoxHook(nullptr);
        SetVariableHook(nullptr);
    }
};

} // namespace Tarnix::CalcHelper::Testing
