// The byte-string reading rules one character at a time, with nothing faster: the reference that
// the reader's shortcuts for long runs must agree with (tests and the fuzz target).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Tarnix::Testing {

// The bytes of a byte string; none when the text is not one.
inline std::vector<std::uint8_t> ReadByRules(std::u16string_view str) {
    auto digit = [](char16_t c) -> int {
        if (c >= u'0' && c <= u'9') return c - u'0';
        if (c >= u'A' && c <= u'F') return c - u'A' + 10;
        if (c >= u'a' && c <= u'f') return c - u'a' + 10;
        return -1;
    };
    auto separator = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u','; };
    std::vector<std::uint8_t> bytes;
    int state = 0;
    int high = 0;
    for (char16_t c : str) {
        switch (state) {
        case 0:
            if (separator(c)) break;
            if (c == u'0') { state = 1; break; }
            if (digit(c) < 0) return {};
            high = digit(c);
            state = 3;
            break;
        case 1:
            if (c == u'x' || c == u'X') { state = 2; break; }
            if (digit(c) < 0) return {};
            bytes.push_back(static_cast<std::uint8_t>(digit(c)));
            state = 0;
            break;
        case 2:
            if (digit(c) < 0) return {};
            high = digit(c);
            state = 3;
            break;
        case 3:
            if (digit(c) < 0) return {};
            bytes.push_back(static_cast<std::uint8_t>(high << 4 | digit(c)));
            state = 0;
            break;
        }
    }
    return bytes;
}

} // namespace Tarnix::Testing
