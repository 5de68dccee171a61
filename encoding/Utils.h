#pragma once
// Text to byte strings and back in a chosen encoding.
//
// A byte string is the textual form of a byte sequence: two upper-case hexadecimal digits per byte,
// bytes separated by one space ("48 65 0A"). Reading accepts more: digits of both cases, a "0x" or
// "0X" before a byte, any run of spaces, tabs, line ends and commas between bytes, and digit pairs
// written together ("4865").
#include "encoding/Encoding.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnix::CalcHelper {

// Entry b holds the two upper-case hexadecimal digits of b as UTF-16 code units, the first in
// the low 16 bits, so that one 32-bit store writes both on a little-endian machine.
constexpr std::array<std::uint32_t, 256> CreateLookup32Unsafe() {
    constexpr char16_t digits[] = u"0123456789ABCDEF";
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t b = 0; b < 256; ++b) {
        table[b] = static_cast<std::uint32_t>(digits[b >> 4]) | (static_cast<std::uint32_t>(digits[b & 0xF]) << 16);
    }
    return table;
}

// Where and why a byte string could not be read: the first character the reader did not take.
struct ByteStringFault {
    enum class Kind {
        None,      // the string reads (or holds no complete byte)
        NotADigit, // a character that is neither a hexadecimal digit nor a separator
        ByteCut,   // a byte of one digit, followed by something else than its second digit
        PrefixCut, // "0x" without the digits of its byte
    };
    Kind kind = Kind::None;
    std::size_t at = 0; // the position of the character, in UTF-16 units from 0
};

class Utils {
public:
    Utils() = delete;

    // The byte string of `s` encoded with `e`; the empty text gives the empty string. A character
    // `e` cannot represent is written as "?".
    // `replaced`, when given, receives the number of characters written as "?".
    static std::u16string StringEncoding(const Encoding& e, std::u16string_view s, std::size_t* replaced = nullptr);

    // The text `e` decodes from the bytes the byte string `bs` denotes; an empty, blank or invalid
    // byte string gives the empty text. Bytes that do not decode become U+FFFD.
    // `replaced`, when given, receives the number of U+FFFD written for bytes that do not decode.
    static std::u16string BytesStringEncoding(const Encoding& e, std::u16string_view bs,
                                              std::size_t* replaced = nullptr);

    // The byte string of the first `length` bytes of `bytes`; no bytes give the empty string.
    static std::u16string ToHexString(const std::uint8_t* bytes, std::size_t length);

    // The length of the byte string of `byteCount` bytes.
    static constexpr std::size_t HexStringLength(std::size_t byteCount) {
        return byteCount == 0 ? 0 : 3 * byteCount - 1;
    }

    // Writes the byte string of `bytes`, HexStringLength(bytes.size()) characters, at `out`.
    static void WriteHexString(std::span<const std::uint8_t> bytes, char16_t* out);

    // The two halves of the conversions for callers that build their own result type (a QString)
    // without an intermediate copy. The result lies in a buffer of the calling thread that the next
    // conversion on that thread overwrites.
    //
    // The bytes of `s` encoded with `e` (none for the empty text).
    static std::span<const std::uint8_t> EncodedBytes(const Encoding& e, std::u16string_view s,
                                                      std::size_t* replaced = nullptr);
    // The text `e` decodes from the byte string `bs` (empty for an empty, blank or invalid one).
    static std::u16string_view DecodedText(const Encoding& e, std::u16string_view bs,
                                           std::size_t* replaced = nullptr);

    // Gives back the calling thread's conversion buffers where a long text grew them past what
    // ordinary texts need; call it once the result of such a conversion has been copied.
    static void TrimBuffers();

    // Reads the byte string `str` into `buffer` and returns the number of bytes read, 0 on any
    // error. `buffer` must hold at least (str.size() + 1) / 2 bytes (one per two characters);
    // a smaller one reads nothing. A byte left incomplete at the very end is dropped.
    // `fault`, when given, receives where and why reading stopped at an error.
    static std::size_t HexStringToBytes(std::u16string_view str, std::span<std::uint8_t> buffer,
                                        ByteStringFault* fault = nullptr);

    // Where the reader of HexStringToBytes stops in `str`; Kind::None when it reads to the end.
    static ByteStringFault FindByteStringFault(std::u16string_view str);

    // The positions of the characters of `s` that `e` cannot represent, in order, at most `most` of
    // them; a surrogate pair is one character, at the position of its first unit.
    static std::vector<std::size_t> UnrepresentedPositions(const Encoding& e, std::u16string_view s,
                                                           std::size_t most);

    // The digit table built by CreateLookup32Unsafe, once, before any use.
    static constexpr std::array<std::uint32_t, 256> s_lookup32Unsafe = CreateLookup32Unsafe();
};

} // namespace Tarnix::CalcHelper
