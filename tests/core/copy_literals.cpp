// Writes the copy-as literals of edge values of every width to standard output, each checked by
// the language that reads it: `copy_literals cpp` a C++ file of static_asserts, `copy_literals
// python` a Python script of asserts. The expected values are written from the raw bits with
// printf, independently of the formats.
#include "core/CopyFormats.h"

#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace Tarnix::CalcHelper;

namespace {

// Twelve patterns for a width of `size` bytes. At size 1 the mask is 0xFF and top is 0x80, so the
// list holds 0x7F, 0x80, 0x81, 0xFE and 0xFF around the sign change and the upper end, and the
// last two become 0x5A and 0xEF.
std::vector<std::uint64_t> EdgeBits(int size) {
    const int bits = 8 * size;
    // Eight bytes need their own case because shifting a 64-bit value by 64 is undefined.
    const std::uint64_t mask = size == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
    const std::uint64_t top = std::uint64_t{1} << (bits - 1);
    return {0,
            1,
            0x1F,
            7,
            8,
            top - 1,
            top,
            top + 1,
            mask - 1,
            mask,
            0x5A5A5A5A5A5A5A5Aull & mask,
            0x0123456789ABCDEFull & mask};
}

// The names carry no std::, which is why the generated file also includes <stdint.h>. Any size
// other than 1, 2 or 4 gives the 64-bit type.
const char* IntType(int size, bool isSigned) {
    switch (size) {
    case 1: return isSigned ? "int8_t" : "uint8_t";
    case 2: return isSigned ? "int16_t" : "uint16_t";
    case 4: return isSigned ? "int32_t" : "uint32_t";
    default: return isSigned ? "int64_t" : "uint64_t";
    }
}

// The value of the low `size` bytes of `bits` read signed or unsigned, as decimal text.
std::string Decimal(std::uint64_t bits, int size, bool isSigned) {
    // The longest text is twenty digits with "ull", 23 characters and the terminator.
    char buf[32];
    if (isSigned) {
        // Moves the sign bit of the width to bit 63 and back, so the arithmetic right shift copies
        // it down. For 0x80 at size 1 the shift is 56 and the result is -128.
        const int shift = 64 - 8 * size;
        const auto v = static_cast<std::int64_t>(bits << shift) >> shift;
        // C++ has no negative literals: the minus applies to 9223372036854775808, which is too
        // large for long long. The minimum is therefore written as a subtraction.
        if (v == std::numeric_limits<std::int64_t>::min()) return "(-9223372036854775807ll - 1)";
        std::snprintf(buf, sizeof buf, "%" PRId64 "ll", v);
    } else {
        // Prints the bits as they come, so nothing may be set above the width; EdgeBits has
        // already masked them.
        std::snprintf(buf, sizeof buf, "%" PRIu64 "ull", bits);
    }
    return buf;
}

int WriteCpp() {
    std::puts("#include <bit>\n#include <cstdint>\n#include <limits>\n#include <stdint.h>\n#include "
              "<type_traits>\n");
    // Numbers the variables v0, v1 and so on, and counts the literals for the closing line. It
    // must grow once per integer literal, or two declarations would share a name.
    int n = 0;
    for (int size : {1, 2, 4, 8}) {
        for (bool isSigned : {true, false}) {
            for (std::uint64_t bits : EdgeBits(size)) {
                for (int radix : {2, 8, 10, 16}) {
                    const CopySource s{UnionNumber(bits), size, isSigned, radix};
                    const std::string lit = FormatCopy(CopyFormat::Cpp, s);
                    const char* type = IntType(size, isSigned);
                    // Braces refuse a literal whose value does not fit the type.
                    std::printf("constexpr %s v%d{%s};\n", type, n, lit.c_str());
                    std::printf("static_assert(v%d == %s(%s));\n", n, type,
                                Decimal(bits, size, isSigned).c_str());
                    // The variable takes its type from the declaration, so the signedness of the
                    // literal itself needs its own check.
                    std::printf("static_assert(std::is_signed_v<decltype(%s)> == %s);\n", lit.c_str(),
                                isSigned ? "true" : "false");
                    ++n;
                }
            }
        }
    }
    // Besides ordinary values these are both zeros, the ends of the range, the infinities, and
    // NaNs that differ in sign and fraction bits. 16777216 is 2^24, where floats stop holding
    // every integer.
    const float floats[] = {0.0f,
                            -0.0f,
                            1.5f,
                            0.1f,
                            -2.75f,
                            1e20f,
                            16777216.0f,
                            std::numeric_limits<float>::denorm_min(),
                            -std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::bit_cast<float>(0x7FC00000u),
                            std::bit_cast<float>(0xFFC00001u),
                            std::bit_cast<float>(0x7F800001u)};
    for (float f : floats) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
        for (CopyFormat format : {CopyFormat::FloatLiteral, CopyFormat::HexFloat}) {
            const std::string lit = FormatCopy(format, {UnionNumber(std::uint64_t{bits}), 4, true, 10, true});
            // Demands exactly float: a literal such as 1.5 without its suffix is a double and
            // fails.
            std::printf("static_assert(std::is_same_v<std::remove_cv_t<decltype(%s)>, float>);\n",
                        lit.c_str());
            // Compares bits, not values, since a NaN is unequal to itself and -0.0 equals 0.0.
            std::printf("static_assert(std::bit_cast<uint32_t>(%s) == 0x%08" PRIX32 "u);\n", lit.c_str(),
                        bits);
            ++n;
        }
    }
    // The same kinds of edge at eight bytes; 9007199254740992 is 2^53, the counterpart of 2^24
    // above.
    const double doubles[] = {0.0,
                              -0.0,
                              1.5,
                              0.1,
                              -2.75,
                              1e300,
                              9007199254740992.0,
                              1e22,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::min(),
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::bit_cast<double>(0x7FF8000000000000ull),
                              std::bit_cast<double>(0xFFF0000000000001ull)};
    for (double d : doubles) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
        for (CopyFormat format : {CopyFormat::FloatLiteral, CopyFormat::HexFloat}) {
            const std::string lit = FormatCopy(format, {UnionNumber(bits), 8, true, 10, true});
            std::printf("static_assert(std::is_same_v<std::remove_cv_t<decltype(%s)>, double>);\n",
                        lit.c_str());
            std::printf("static_assert(std::bit_cast<uint64_t>(%s) == 0x%016" PRIX64 "ull);\n", lit.c_str(),
                        bits);
            ++n;
        }
    }
    std::printf("// %d literals\n", n);
    return 0;
}

// Writes the same 384 integer cases as the C++ part (4 widths, 2 signs, 12 patterns, 4 radices),
// without floats. Python integers have no width, so the literal itself must carry the sign: 0xFF
// as a signed byte has to equal -1.
int WritePython() {
    int n = 0;
    for (int size : {1, 2, 4, 8}) {
        for (bool isSigned : {true, false}) {
            for (std::uint64_t bits : EdgeBits(size)) {
                for (int radix : {2, 8, 10, 16}) {
                    const std::string lit =
                        FormatCopy(CopyFormat::Python, {UnionNumber(bits), size, isSigned, radix});
                    std::string want = Decimal(bits, size, isSigned);
                    // Decimal returns C++ text. The parenthesised minimum becomes a plain number,
                    // which Python can hold, and the loop below cuts the suffix, turning 255ull
                    // into 255.
                    if (want[0] == '(') want = "-9223372036854775808";
                    while (!want.empty() && (want.back() == 'l' || want.back() == 'u'))
                        want.pop_back();
                    // The literal is repeated as the assert message between single quotes, so it
                    // must not contain one.
                    std::printf("assert %s == %s, '%s'\n", lit.c_str(), want.c_str(), lit.c_str());
                    ++n;
                }
            }
        }
    }
    // Runs last in the generated script, so the count appears only when no assert has failed.
    std::printf("print('%d literals')\n", n);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "cpp") == 0) return WriteCpp();
    if (argc == 2 && std::strcmp(argv[1], "python") == 0) return WritePython();
    // Goes to stderr because standard output is meant to hold the generated source. The exit code
    // 2 tells a wrong call from a finished run, which returns 0.
    std::fputs("usage: copy_literals cpp|python\n", stderr);
    return 2;
}
