#include "encoding/Utils.h"

#include "encoding/CodePageConverter.h"

#include <bit>
#include <cstring>
#include <vector>

namespace Tarnix::CalcHelper {

namespace {

// Conversion runs on every keystroke: these per-thread buffers are reused across calls and only
// ever grow, so that a call allocates nothing but its result once they have reached the size of
// the longest input seen.
std::vector<char>& EncodedBytes() {
    thread_local std::vector<char> s_bytes;
    return s_bytes;
}
std::vector<std::uint8_t>& ParsedBytes() {
    thread_local std::vector<std::uint8_t> s_bytes;
    return s_bytes;
}
std::u16string& DecodedText() {
    thread_local std::u16string s_text;
    return s_text;
}

// Character classes of the byte-string reader: a digit's value, or one of these.
constexpr std::int8_t kSeparator = -1;
constexpr std::int8_t kOther = -2;

constexpr std::array<std::int8_t, 128> CreateCharClasses() {
    std::array<std::int8_t, 128> classes{};
    classes.fill(kOther);
    for (int c = '0'; c <= '9'; ++c) classes[c] = static_cast<std::int8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) classes[c] = static_cast<std::int8_t>(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c) classes[c] = static_cast<std::int8_t>(c - 'a' + 10);
    for (char c : {' ', '\t', '\n', '\r', ','}) classes[static_cast<unsigned char>(c)] = kSeparator;
    return classes;
}
constexpr std::array<std::int8_t, 128> kCharClasses = CreateCharClasses();

inline int ClassOf(char16_t c) { return c < 128 ? kCharClasses[c] : kOther; }

enum class ReadState {
    BetweenBytes,   // before a byte or among separators
    AfterZero,      // a "0" was read: a digit completes the byte, "x" or "X" starts a prefix
    AfterPrefix,    // "0x" was read: a high digit must follow
    AfterHighDigit, // the high nibble was read: the low digit must follow
};

// Writes the two digits of `b` at `out`.
inline void PutByte(char16_t* out, std::uint8_t b) {
    const std::uint32_t pair = Utils::s_lookup32Unsafe[b];
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &pair, sizeof pair);
    } else {
        out[0] = static_cast<char16_t>(pair & 0xFFFF);
        out[1] = static_cast<char16_t>(pair >> 16);
    }
}

// Writes the two digits of `b`, a space and one more character that the next byte overwrites:
// one 64-bit store instead of three 16-bit ones.
inline void PutByteAndSpace(char16_t* out, std::uint8_t b) {
    if constexpr (std::endian::native == std::endian::little) {
        const std::uint64_t quad = Utils::s_lookup32Unsafe[b] | (std::uint64_t{u' '} << 32);
        std::memcpy(out, &quad, sizeof quad);
    } else {
        PutByte(out, b);
        out[2] = u' ';
    }
}

} // namespace

std::u16string Utils::ToHexString(const std::uint8_t* bytes, std::size_t length) {
    if (length == 0 || bytes == nullptr) return {};
    std::u16string result(3 * length - 1, u'\0');
    char16_t* out = result.data();
    // Byte i writes characters 3i to 3i+3; the last full store, of byte length-2, ends at 3*length-3.
    for (std::size_t i = 0; i + 1 < length; ++i, out += 3) PutByteAndSpace(out, bytes[i]);
    PutByte(out, bytes[length - 1]);
    return result;
}

std::size_t Utils::HexStringToBytes(std::u16string_view str, std::span<std::uint8_t> buffer) {
    if (buffer.size() < (str.size() + 1) / 2) return 0;
    std::size_t count = 0;
    ReadState state = ReadState::BetweenBytes;
    const char16_t* p = str.data();
    const char16_t* const end = p + str.size();
    for (; p != end; ++p) {
        const char16_t c = *p;
        const int cls = ClassOf(c);
        switch (state) {
        case ReadState::BetweenBytes:
            if (cls == kSeparator) break;
            if (cls >= 0 && end - p >= 2) {
                // Two digits in a row make a byte, whether the first is "0" or not: the path
                // through AfterZero or AfterHighDigit gives the same value. Taken for nearly every
                // byte of a canonical byte string.
                const int low = ClassOf(p[1]);
                if (low >= 0) {
                    buffer[count++] = static_cast<std::uint8_t>((cls << 4) | low);
                    ++p;
                    break;
                }
            }
            if (c == u'0') {
                state = ReadState::AfterZero;
            } else if (cls >= 0) {
                buffer[count] = static_cast<std::uint8_t>(cls << 4);
                state = ReadState::AfterHighDigit;
            } else {
                return 0;
            }
            break;
        case ReadState::AfterZero:
            if (cls >= 0) {
                buffer[count++] = static_cast<std::uint8_t>(cls);
                state = ReadState::BetweenBytes;
            } else if (c == u'x' || c == u'X') {
                state = ReadState::AfterPrefix;
            } else {
                return 0;
            }
            break;
        case ReadState::AfterPrefix:
            if (cls < 0) return 0;
            buffer[count] = static_cast<std::uint8_t>(cls << 4);
            state = ReadState::AfterHighDigit;
            break;
        case ReadState::AfterHighDigit:
            if (cls < 0) return 0;
            buffer[count++] |= static_cast<std::uint8_t>(cls);
            state = ReadState::BetweenBytes;
            break;
        }
    }
    return count; // an incomplete byte at the end is dropped
}

std::u16string Utils::StringEncoding(const Encoding& e, std::u16string_view s) {
    if (s.empty()) return {};
    CodePageConverter* converter = CodePageConverter::For(e);
    if (converter == nullptr) return {};
    std::vector<char>& bytes = EncodedBytes();
    const std::size_t n = converter->Encode(s, bytes);
    return ToHexString(reinterpret_cast<const std::uint8_t*>(bytes.data()), n);
}

std::u16string Utils::BytesStringEncoding(const Encoding& e, std::u16string_view bs) {
    std::vector<std::uint8_t>& bytes = ParsedBytes();
    const std::size_t need = (bs.size() + 1) / 2;
    if (bytes.size() < need) bytes.resize(need);
    const std::size_t n = HexStringToBytes(bs, bytes);
    if (n == 0) return {};
    CodePageConverter* converter = CodePageConverter::For(e);
    if (converter == nullptr) return {};
    std::u16string& text = DecodedText();
    const std::size_t length = converter->Decode(std::span<const std::uint8_t>(bytes.data(), n), text);
    return std::u16string(text.data(), length);
}

} // namespace Tarnix::CalcHelper
