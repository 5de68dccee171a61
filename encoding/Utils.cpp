#include "encoding/Utils.h"

#include "encoding/CodePageConverter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace Tarnix::CalcHelper {

namespace {

// Conversion runs on every keystroke: these per-thread buffers are reused across calls and only
// ever grow, so that a call allocates nothing but its result once they have reached the size of
// the longest input seen.
std::vector<char>& EncodeBuffer() {
    thread_local std::vector<char> s_bytes;
    return s_bytes;
}
std::vector<std::uint8_t>& ParseBuffer() {
    thread_local std::vector<std::uint8_t> s_bytes;
    return s_bytes;
}
std::u16string& DecodeBuffer() {
    thread_local std::u16string s_text;
    return s_text;
}

// Character classes of the byte-string reader: a digit's value, or one of these.
constexpr std::int8_t kSeparator = -1;
constexpr std::int8_t kOther = -2;

// One entry per ASCII character and a last one for every character above: no branch per lookup.
constexpr std::array<std::int8_t, 129> CreateCharClasses() {
    std::array<std::int8_t, 129> classes{};
    classes.fill(kOther);
    for (int c = '0'; c <= '9'; ++c) classes[c] = static_cast<std::int8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) classes[c] = static_cast<std::int8_t>(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c) classes[c] = static_cast<std::int8_t>(c - 'a' + 10);
    for (char c : {' ', '\t', '\n', '\r', ','}) classes[static_cast<unsigned char>(c)] = kSeparator;
    return classes;
}
constexpr std::array<std::int8_t, 129> kCharClasses = CreateCharClasses();

inline int ClassOf(char16_t c) { return kCharClasses[std::min<unsigned>(c, 128)]; }

// The same classes spread over three tables, one per place of a "digit digit separator" triple,
// so that a triple is read with three lookups and two ORs: a character out of place sets kMisfit.
constexpr std::uint16_t kMisfit = 0x100;
enum class Place { High, Low, Separator };

constexpr std::array<std::uint16_t, 129> CreateTripleTable(Place place) {
    std::array<std::uint16_t, 129> table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        const int cls = kCharClasses[c];
        switch (place) {
        case Place::High: table[c] = cls >= 0 ? static_cast<std::uint16_t>(cls << 4) : kMisfit; break;
        case Place::Low: table[c] = cls >= 0 ? static_cast<std::uint16_t>(cls) : kMisfit; break;
        case Place::Separator: table[c] = cls == kSeparator ? 0 : kMisfit; break;
        }
    }
    return table;
}
constexpr std::array<std::uint16_t, 129> kHighPlace = CreateTripleTable(Place::High);
constexpr std::array<std::uint16_t, 129> kLowPlace = CreateTripleTable(Place::Low);
constexpr std::array<std::uint16_t, 129> kSeparatorPlace = CreateTripleTable(Place::Separator);

// The byte of the triple at `p`, or a value with kMisfit set when it is not two digits and a
// separator. Every character of the triple must be below 128.
inline unsigned ReadAsciiTriple(const char16_t* p) {
    return kHighPlace[p[0]] | kLowPlace[p[1]] | kSeparatorPlace[p[2]];
}

// Whether the 12 characters at `p` are all below 128: three 64-bit loads instead of twelve tests.
inline bool AllAscii12(const char16_t* p) {
    std::uint64_t w[3];
    std::memcpy(w, p, sizeof w);
    return ((w[0] | w[1] | w[2]) & 0xFF80FF80FF80FF80u) == 0;
}

// ReadAsciiTriple for any three characters.
inline unsigned ReadTriple(const char16_t* p) {
    return (p[0] | p[1] | p[2]) < 128 ? ReadAsciiTriple(p) : kMisfit;
}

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

void Utils::WriteHexString(std::span<const std::uint8_t> bytes, char16_t* out) {
    if (bytes.empty()) return;
    // Byte i writes characters 3i to 3i+3; the last full store, of byte size-2, ends at 3*size-3.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i, out += 3) PutByteAndSpace(out, bytes[i]);
    PutByte(out, bytes.back());
}

std::u16string Utils::ToHexString(const std::uint8_t* bytes, std::size_t length) {
    if (length == 0 || bytes == nullptr) return {};
    std::u16string result(HexStringLength(length), u'\0');
    WriteHexString(std::span<const std::uint8_t>(bytes, length), result.data());
    return result;
}

std::size_t Utils::HexStringToBytes(std::u16string_view str, std::span<std::uint8_t> buffer) {
    if (buffer.size() < (str.size() + 1) / 2) return 0;
    std::uint8_t* const out = buffer.data();
    std::size_t count = 0;
    ReadState state = ReadState::BetweenBytes;
    const char16_t* p = str.data();
    const char16_t* const end = p + str.size();
    while (p != end) {
        if (state == ReadState::BetweenBytes) {
            // Two digits and a separator, the form the converter writes: read four such triples a
            // step, then one at a time, with no state to carry. Anything else falls through to the
            // state machine.
            while (end - p >= 12 && AllAscii12(p)) {
                const unsigned b0 = ReadAsciiTriple(p);
                const unsigned b1 = ReadAsciiTriple(p + 3);
                const unsigned b2 = ReadAsciiTriple(p + 6);
                const unsigned b3 = ReadAsciiTriple(p + 9);
                if ((b0 | b1 | b2 | b3) & kMisfit) break;
                // One store for four bytes, in memory order.
                const std::uint32_t four = std::endian::native == std::endian::little
                                               ? b0 | (b1 << 8) | (b2 << 16) | (b3 << 24)
                                               : (b0 << 24) | (b1 << 16) | (b2 << 8) | b3;
                std::memcpy(out + count, &four, sizeof four);
                count += 4;
                p += 12;
            }
            while (end - p >= 3) {
                const unsigned b = ReadTriple(p);
                if (b & kMisfit) break;
                out[count++] = static_cast<std::uint8_t>(b);
                p += 3;
            }
            while (p != end && ClassOf(*p) == kSeparator) ++p;
            if (p == end) break;
        }
        const char16_t c = *p;
        const int cls = ClassOf(c);
        switch (state) {
        case ReadState::BetweenBytes:
            if (cls >= 0 && end - p >= 2) {
                // Two digits in a row make a byte, whether the first is "0" or not: the path
                // through AfterZero or AfterHighDigit gives the same value.
                const int low = ClassOf(p[1]);
                if (low >= 0) {
                    out[count++] = static_cast<std::uint8_t>((cls << 4) | low);
                    ++p;
                    break;
                }
            }
            if (c == u'0') {
                state = ReadState::AfterZero;
            } else if (cls >= 0) {
                out[count] = static_cast<std::uint8_t>(cls << 4);
                state = ReadState::AfterHighDigit;
            } else {
                return 0; // separators were skipped above
            }
            break;
        case ReadState::AfterZero:
            if (cls >= 0) {
                out[count++] = static_cast<std::uint8_t>(cls);
                state = ReadState::BetweenBytes;
            } else if (c == u'x' || c == u'X') {
                state = ReadState::AfterPrefix;
            } else {
                return 0;
            }
            break;
        case ReadState::AfterPrefix:
            if (cls < 0) return 0;
            out[count] = static_cast<std::uint8_t>(cls << 4);
            state = ReadState::AfterHighDigit;
            break;
        case ReadState::AfterHighDigit:
            if (cls < 0) return 0;
            out[count++] |= static_cast<std::uint8_t>(cls);
            state = ReadState::BetweenBytes;
            break;
        }
        ++p;
    }
    return count; // an incomplete byte at the end is dropped
}

std::span<const std::uint8_t> Utils::EncodedBytes(const Encoding& e, std::u16string_view s) {
    if (s.empty()) return {};
    CodePageConverter* converter = CodePageConverter::For(e);
    if (converter == nullptr) return {};
    std::vector<char>& bytes = EncodeBuffer();
    const std::size_t n = converter->Encode(s, bytes);
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), n};
}

std::u16string_view Utils::DecodedText(const Encoding& e, std::u16string_view bs) {
    std::vector<std::uint8_t>& bytes = ParseBuffer();
    const std::size_t need = (bs.size() + 1) / 2;
    if (bytes.size() < need) bytes.resize(need);
    const std::size_t n = HexStringToBytes(bs, bytes);
    if (n == 0) return {};
    CodePageConverter* converter = CodePageConverter::For(e);
    if (converter == nullptr) return {};
    std::u16string& text = DecodeBuffer();
    const std::size_t length = converter->Decode(std::span<const std::uint8_t>(bytes.data(), n), text);
    return {text.data(), length};
}

std::u16string Utils::StringEncoding(const Encoding& e, std::u16string_view s) {
    const std::span<const std::uint8_t> bytes = EncodedBytes(e, s);
    return ToHexString(bytes.data(), bytes.size());
}

std::u16string Utils::BytesStringEncoding(const Encoding& e, std::u16string_view bs) {
    return std::u16string(DecodedText(e, bs));
}

} // namespace Tarnix::CalcHelper
