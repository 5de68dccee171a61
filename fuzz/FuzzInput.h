#pragma once
// Turns fuzzer bytes into UTF-16 text: either one code unit per byte (ASCII-heavy text, where the
// grammar lives) or little-endian byte pairs (any code unit, surrogates included).
#include <cstddef>
#include <cstdint>
#include <string>

inline std::u16string FuzzText(const std::uint8_t* data, std::size_t size, bool wide) {
    std::u16string text;
    if (wide) {
        text.reserve(size / 2);
        for (std::size_t i = 0; i + 1 < size; i += 2)
            text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    } else {
        text.assign(data, data + size);
    }
    return text;
}
