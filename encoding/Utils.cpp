#include "encoding/Utils.h"

#include "encoding/CodePageConverter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#endif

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

#if defined(__x86_64__) || defined(__i386__)
#define RADIX_TRIPLE_VECTORS 1
// Sixteen "digit digit separator" triples, 48 characters, a step with 16-byte vectors; the byte
// shuffle this needs came with SSSE3, which the machine is asked for once, at start-up.
//
// The characters are narrowed to bytes with unsigned saturation: one above 255 becomes FF and one
// from 8000 up (negative as a signed 16-bit value) becomes 00, neither of them a digit or a
// separator, so the narrowed bytes classify as the characters do.
const bool kHasSsse3 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
}();

// Bit i of the result is set when byte i of `x` is what its place asks for: a separator where
// `separatorPlaces` is set, a digit elsewhere. `value` gets each digit's value (other bytes get
// other values).
__attribute__((target("ssse3"))) inline int ClassifyBytes(__m128i x, __m128i separatorPlaces, __m128i& value) {
    const __m128i decimal = _mm_sub_epi8(x, _mm_set1_epi8('0'));
    const __m128i isDecimal = _mm_cmpeq_epi8(_mm_min_epu8(decimal, _mm_set1_epi8(9)), decimal);
    // Upper and lower case letters alike: x | 20 is "a" to "f" only for "A" to "F" and "a" to "f".
    const __m128i letter = _mm_sub_epi8(_mm_or_si128(x, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
    const __m128i isLetter = _mm_cmpeq_epi8(_mm_min_epu8(letter, _mm_set1_epi8(5)), letter);
    // For a decimal digit letter + 10 wraps above 9; for a letter x - "0" is above 15.
    value = _mm_min_epu8(decimal, _mm_add_epi8(letter, _mm_set1_epi8(10)));
    // The separators by their low four bits: space 20, tab 09, line feed 0A, comma 2C, carriage
    // return 0D. The shuffle gives 00 for a byte from 80 up, which is none of them.
    const __m128i separatorByLowBits =
        _mm_setr_epi8(' ', -1, -1, -1, -1, -1, -1, -1, -1, '\t', '\n', -1, ',', '\r', -1, -1);
    const __m128i isSeparator = _mm_cmpeq_epi8(_mm_shuffle_epi8(separatorByLowBits, x), x);
    const __m128i fits = _mm_or_si128(_mm_andnot_si128(separatorPlaces, _mm_or_si128(isDecimal, isLetter)),
                                      _mm_and_si128(separatorPlaces, isSeparator));
    return _mm_movemask_epi8(fits);
}

// Reads the 16-triple blocks from `p` on while they are triples, writing 16 bytes a block at
// `out`; returns the number of blocks read and leaves `p` after them.
__attribute__((target("ssse3"))) std::size_t ReadTripleBlocks(const char16_t*& p, const char16_t* end,
                                                              std::uint8_t* out) {
    // The separator places of characters 0 to 15, 16 to 31 and 32 to 47 of a block.
    const __m128i places0 = _mm_setr_epi8(0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0);
    const __m128i places1 = _mm_setr_epi8(0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0);
    const __m128i places2 = _mm_setr_epi8(-1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1);
    // Where the high and the low digit of byte k stand (3k and 3k + 1), by the vector holding it.
    const __m128i high0 = _mm_setr_epi8(0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i high1 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14, -1, -1, -1, -1, -1);
    const __m128i high2 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 4, 7, 10, 13);
    const __m128i low0 = _mm_setr_epi8(1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i low1 = _mm_setr_epi8(-1, -1, -1, -1, -1, 0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1);
    const __m128i low2 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14);
    std::size_t blocks = 0;
    while (end - p >= 48) {
        const __m128i* v = reinterpret_cast<const __m128i*>(p);
        const __m128i x0 = _mm_packus_epi16(_mm_loadu_si128(v), _mm_loadu_si128(v + 1));
        const __m128i x1 = _mm_packus_epi16(_mm_loadu_si128(v + 2), _mm_loadu_si128(v + 3));
        const __m128i x2 = _mm_packus_epi16(_mm_loadu_si128(v + 4), _mm_loadu_si128(v + 5));
        __m128i v0;
        __m128i v1;
        __m128i v2;
        const int fits = ClassifyBytes(x0, places0, v0) & ClassifyBytes(x1, places1, v1) &
                         ClassifyBytes(x2, places2, v2);
        if (fits != 0xFFFF) break;
        const __m128i high = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(v0, high0), _mm_shuffle_epi8(v1, high1)),
                                          _mm_shuffle_epi8(v2, high2));
        const __m128i low = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(v0, low0), _mm_shuffle_epi8(v1, low1)),
                                         _mm_shuffle_epi8(v2, low2));
        // Every digit value is below 16: the 16-bit shift moves no bit across a byte.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * blocks), _mm_or_si128(_mm_slli_epi16(high, 4), low));
        ++blocks;
        p += 48;
    }
    return blocks;
}

// The shuffles that spread the high and the low digits of 16 bytes over the 48 characters of
// their byte string ("XY " each), 16 characters a vector, and the spaces between them.
struct alignas(16) Spread {
    std::uint8_t high[3][16];
    std::uint8_t low[3][16];
    std::uint8_t spaces[3][16];
};
constexpr Spread CreateSpread() {
    Spread s{};
    for (int q = 0; q < 48; ++q) {
        const int vector = q / 16;
        const int at = q % 16;
        const auto byte = static_cast<std::uint8_t>(q / 3);
        s.high[vector][at] = q % 3 == 0 ? byte : 0x80; // 80: the shuffle writes 00
        s.low[vector][at] = q % 3 == 1 ? byte : 0x80;
        s.spaces[vector][at] = q % 3 == 2 ? ' ' : 0;
    }
    return s;
}
constexpr Spread kSpread = CreateSpread();

// Writes the byte strings of the 16-byte blocks of `bytes` with the space after each, 48
// characters a block, while at least one byte follows the block; returns the bytes written.
__attribute__((target("ssse3"))) std::size_t WriteTripleBlocks(std::span<const std::uint8_t> bytes, char16_t* out) {
    const __m128i digits =
        _mm_setr_epi8('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F');
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i zero = _mm_setzero_si128();
    const auto row = [](const std::uint8_t (&r)[16]) { return _mm_load_si128(reinterpret_cast<const __m128i*>(r)); };
    std::size_t done = 0;
    for (; bytes.size() - done > 16; done += 16, out += 48) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + done));
        const __m128i high = _mm_shuffle_epi8(digits, _mm_and_si128(_mm_srli_epi16(b, 4), nibble));
        const __m128i low = _mm_shuffle_epi8(digits, _mm_and_si128(b, nibble));
        for (int v = 0; v < 3; ++v) {
            const __m128i chars = _mm_or_si128(
                _mm_or_si128(_mm_shuffle_epi8(high, row(kSpread.high[v])), _mm_shuffle_epi8(low, row(kSpread.low[v]))),
                row(kSpread.spaces[v]));
            // Widened to UTF-16 code units: x86 is little-endian, the zero byte comes second.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * v), _mm_unpacklo_epi8(chars, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * v + 8), _mm_unpackhi_epi8(chars, zero));
        }
    }
    return done;
}
#else
#define RADIX_TRIPLE_VECTORS 0
#endif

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
    std::size_t i = 0;
#if RADIX_TRIPLE_VECTORS
    if (kHasSsse3) {
        i = WriteTripleBlocks(bytes, out);
        out += 3 * i;
    }
#endif
    // Byte i writes characters 3i to 3i+3; the last full store, of byte size-2, ends at 3*size-3.
    for (; i + 1 < bytes.size(); ++i, out += 3) PutByteAndSpace(out, bytes[i]);
    PutByte(out, bytes.back());
}

std::u16string Utils::ToHexString(const std::uint8_t* bytes, std::size_t length) {
    if (length == 0 || bytes == nullptr) return {};
    std::u16string result(HexStringLength(length), u'\0');
    WriteHexString(std::span<const std::uint8_t>(bytes, length), result.data());
    return result;
}

namespace {
// An error of the byte-string reader: nothing is read, and `fault`, when given, says where and why.
[[gnu::noinline]] std::size_t Stop(ByteStringFault* fault, ByteStringFault::Kind kind, std::ptrdiff_t at) {
    if (fault != nullptr) *fault = {kind, static_cast<std::size_t>(at)};
    return 0;
}

} // namespace

std::size_t Utils::HexStringToBytes(std::u16string_view str, std::span<std::uint8_t> buffer,
                                    ByteStringFault* fault) {
    if (buffer.size() < (str.size() + 1) / 2) return 0;
    std::uint8_t* const out = buffer.data();
    std::size_t count = 0;
    ReadState state = ReadState::BetweenBytes;
    const char16_t* p = str.data();
    const char16_t* const end = p + str.size();
    while (p != end) {
        if (state == ReadState::BetweenBytes) {
            // Two digits and a separator, the form the converter writes: read four such triples a
            // step, then one at a time, with no state to carry; where four have been read and the
            // machine has the vectors, sixteen a step (tried only then, so that text in other
            // forms does not pay for attempts that fail). Anything else falls through to the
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
#if RADIX_TRIPLE_VECTORS
                if (kHasSsse3 && end - p >= 48) count += 16 * ReadTripleBlocks(p, end, out + count);
#endif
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
                return Stop(fault, ByteStringFault::Kind::NotADigit,
                            p - str.data()); // separators were skipped above
            }
            break;
        case ReadState::AfterZero:
            if (cls >= 0) {
                out[count++] = static_cast<std::uint8_t>(cls);
                state = ReadState::BetweenBytes;
            } else if (c == u'x' || c == u'X') {
                state = ReadState::AfterPrefix;
            } else {
                return Stop(fault,
                            cls == kSeparator ? ByteStringFault::Kind::ByteCut
                                              : ByteStringFault::Kind::NotADigit,
                            p - str.data());
            }
            break;
        case ReadState::AfterPrefix:
            if (cls < 0)
                return Stop(fault,
                            cls == kSeparator ? ByteStringFault::Kind::PrefixCut
                                              : ByteStringFault::Kind::NotADigit,
                            p - str.data());
            out[count] = static_cast<std::uint8_t>(cls << 4);
            state = ReadState::AfterHighDigit;
            break;
        case ReadState::AfterHighDigit:
            if (cls < 0)
                return Stop(fault,
                            cls == kSeparator ? ByteStringFault::Kind::ByteCut
                                              : ByteStringFault::Kind::NotADigit,
                            p - str.data());
            out[count++] |= static_cast<std::uint8_t>(cls);
            state = ReadState::BetweenBytes;
            break;
        }
        ++p;
    }
    return count; // an incomplete byte at the end is dropped
}

ByteStringFault Utils::FindByteStringFault(std::u16string_view str) {
    std::vector<std::uint8_t> bytes((str.size() + 1) / 2);
    ByteStringFault fault;
    HexStringToBytes(str, bytes, &fault);
    return fault;
}

std::vector<std::size_t> Utils::UnrepresentedPositions(const Encoding& e, std::u16string_view s,
                                                       std::size_t most) {
    std::vector<std::size_t> positions;
    CodePageConverter* converter = CodePageConverter::For(e);
    if (converter == nullptr) return positions;
    std::vector<char> out;
    for (std::size_t i = 0; i < s.size() && positions.size() < most;) {
        const bool pair =
            i + 1 < s.size() && s[i] >= 0xD800 && s[i] <= 0xDBFF && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF;
        const std::size_t n = pair ? 2 : 1;
        std::size_t replaced = 0;
        converter->Encode(s.substr(i, n), out, &replaced);
        if (replaced > 0) positions.push_back(i);
        i += n;
    }
    return positions;
}

std::span<const std::uint8_t> Utils::EncodedBytes(const Encoding& e, std::u16string_view s, std::size_t* replaced) {
    if (replaced != nullptr) *replaced = 0;
    if (s.empty()) return {};
    CodePageConverter* converter = CodePageConverter::For(e);
    if (converter == nullptr) return {};
    std::vector<char>& bytes = EncodeBuffer();
    const std::size_t n = converter->Encode(s, bytes, replaced);
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), n};
}

std::u16string_view Utils::DecodedText(const Encoding& e, std::u16string_view bs, std::size_t* replaced) {
    if (replaced != nullptr) *replaced = 0;
    std::vector<std::uint8_t>& bytes = ParseBuffer();
    const std::size_t need = (bs.size() + 1) / 2;
    if (bytes.size() < need) bytes.resize(need);
    const std::size_t n = HexStringToBytes(bs, bytes);
    if (n == 0) return {};
    CodePageConverter* converter = CodePageConverter::For(e);
    if (converter == nullptr) return {};
    std::u16string& text = DecodeBuffer();
    const std::size_t length = converter->Decode(std::span<const std::uint8_t>(bytes.data(), n), text, replaced);
    return {text.data(), length};
}

void Utils::TrimBuffers() {
    // A megabyte a buffer is kept: enough for every keystroke of an ordinary text.
    constexpr std::size_t kKept = std::size_t{1} << 20;
    if (EncodeBuffer().capacity() > kKept) std::vector<char>().swap(EncodeBuffer());
    if (ParseBuffer().capacity() > kKept) std::vector<std::uint8_t>().swap(ParseBuffer());
    if (DecodeBuffer().capacity() * sizeof(char16_t) > kKept) std::u16string().swap(DecodeBuffer());
    CodePageConverter::TrimBuffers(kKept);
}

std::u16string Utils::StringEncoding(const Encoding& e, std::u16string_view s, std::size_t* replaced) {
    const std::span<const std::uint8_t> bytes = EncodedBytes(e, s, replaced);
    return ToHexString(bytes.data(), bytes.size());
}

std::u16string Utils::BytesStringEncoding(const Encoding& e, std::u16string_view bs, std::size_t* replaced) {
    return std::u16string(DecodedText(e, bs, replaced));
}

} // namespace Tarnix::CalcHelper
