// Copy-as formats: the texts of chosen values, the table the menus and the command line share,
// the byte reversal, and every prefixed form that the paste rules accept pasting back unchanged.
// The C++ and Python literals are also read back by their languages (copy_literals_check.sh).
#include "TestSupport.h"

#include "core/CalcProviders.h"
#include "core/CopyFormats.h"
#include "core/PastedText.h"

#include <gtest/gtest.h>

#include <bit>
#include <initializer_list>
#include <limits>
#include <set>
#include <vector>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::Testing;

namespace {

// Builds an integer source from a raw bit pattern. The bits are stored uncut, so a row may pass
// 0xABCD001F with size 2 and thereby check that the formatter drops the upper bytes.
CopySource Int(std::uint64_t bits, int size, bool isSigned, int radix) {
    return {UnionNumber(bits), size, isSigned, radix, false};
}
// Float sources are marked signed with radix 10, and the last flag makes the formatter treat the
// bits as a floating-point pattern instead of an integer.
CopySource Single(float f) {
    return {UnionNumber::From(f), 4, true, 10, true};
}
CopySource Double(double d) {
    return {UnionNumber::From(d), 8, true, 10, true};
}

// One expectation for FormatCopy, used by the integer and the float table. The text is compared by
// content, because FormatCopy returns a std::string.
struct Row {
    CopyFormat format;
    CopySource source;
    const char* text;
};

} // namespace

TEST(CopyFormats, IntegerTexts) {
    // Negative values are written as their pattern at the width: 0xFFFFFFFB at 4 bytes is -5. The
    // C++ minimum of 4 and 8 bytes needs its own form because a minus sign is applied after the
    // literal is read: 2147483648 does not fit an int, so the text is (-2'147'483'647 - 1). At 1
    // and 2 bytes the digits fit an int, and plain -128 works.
    const Row rows[] = {
        {CopyFormat::Plain, Int(0x1F, 4, false, 16), "1F"},
        {CopyFormat::Plain, Int(0xFFFFFFFB, 4, true, 10), "-5"},
        {CopyFormat::Plain, Int(0xFB, 1, true, 2), "11111011"},
        {CopyFormat::Prefixed, Int(0x1F, 4, false, 16), "0x1F"},
        {CopyFormat::Prefixed, Int(0x1F, 4, false, 2), "0b11111"},
        {CopyFormat::Prefixed, Int(0x1F, 4, false, 8), "0o37"},
        {CopyFormat::Prefixed, Int(0x1F, 4, false, 10), "31"},
        {CopyFormat::Prefixed, Int(0xFFFFFFFB, 4, true, 16), "0xFFFFFFFB"}, // the pattern the box shows
        {CopyFormat::Prefixed, Int(0xFFFFFFFB, 4, true, 10), "-5"},
        {CopyFormat::Prefixed, Int(0, 2, false, 16), "0x0"},
        {CopyFormat::Padded, Int(0x1F, 4, false, 16), "0x0000001F"},
        {CopyFormat::Padded, Int(0x1F, 1, false, 2), "0b00011111"},
        {CopyFormat::Padded, Int(0x1F, 2, false, 8), "0o000037"}, // 16 bits take six octal digits
        {CopyFormat::Padded, Int(0x1F, 8, true, 10), "31"},
        // Bytes above the width are not part of the value.
        {CopyFormat::Padded, Int(0xABCD001F, 2, false, 16), "0x001F"},
        {CopyFormat::Cpp, Int(0x1F, 4, false, 16), "0x0000'001Fu"},
        {CopyFormat::Cpp, Int(0x1F, 4, true, 16), "0x0000'001F"},
        {CopyFormat::Cpp, Int(0xFFFFFFFB, 4, true, 16), "(int32_t)0xFFFF'FFFBu"},
        {CopyFormat::Cpp, Int(0xFFFFFFFFFFFFFFFB, 8, true, 10), "-5ll"},
        {CopyFormat::Cpp, Int(5, 8, false, 10), "5ull"},
        {CopyFormat::Cpp, Int(1000000, 4, true, 10), "1'000'000"},
        {CopyFormat::Cpp, Int(0x80, 1, true, 10), "-128"},
        {CopyFormat::Cpp, Int(0x8000, 2, true, 10), "-32'768"},
        {CopyFormat::Cpp, Int(0x80000000, 4, true, 10), "(-2'147'483'647 - 1)"},
        {CopyFormat::Cpp, Int(0x8000000000000000, 8, true, 10), "(-9'223'372'036'854'775'807ll - 1)"},
        {CopyFormat::Cpp, Int(0x1F, 2, false, 8), "037u"},
        {CopyFormat::Cpp, Int(0, 2, false, 8), "0u"},
        {CopyFormat::Cpp, Int(0x5, 1, false, 2), "0b0000'0101u"},
        {CopyFormat::CSharp, Int(0x1F, 4, true, 16), "0x0000_001F"},
        {CopyFormat::CSharp, Int(0x1F, 8, false, 16), "0x0000_0000_0000_001FUL"},
        {CopyFormat::CSharp, Int(0xFFFFFFFB, 4, true, 16), "unchecked((int)0xFFFF_FFFB)"},
        {CopyFormat::CSharp, Int(0x1F, 1, false, 8), "0x1F"}, // no octal literals: hexadecimal
        {CopyFormat::CSharp, Int(0x8000000000000000, 8, true, 10), "-9223372036854775808L"},
        {CopyFormat::Rust, Int(0x1F, 4, false, 16), "0x1F_u32"},
        {CopyFormat::Rust, Int(0x1F, 4, false, 8), "0o37_u32"},
        {CopyFormat::Rust, Int(0xFB, 1, true, 16), "0xFB_u8 as i8"},
        {CopyFormat::Rust, Int(0xFB, 1, true, 10), "-5_i8"},
        {CopyFormat::Rust, Int(0x80, 1, true, 10), "-128_i8"},
        {CopyFormat::Python, Int(0x1F, 4, false, 16), "0x1F"},
        {CopyFormat::Python, Int(0xFFFB, 2, true, 16), "-0x5"}, // Python's integers have no width
        {CopyFormat::Python, Int(0xFFFB, 2, false, 16), "0xFFFB"},
        {CopyFormat::Python, Int(0x1F, 2, false, 8), "0o37"},
        {CopyFormat::BytesLittle, Int(0x1F, 4, false, 16), "{ 0x1F, 0x00, 0x00, 0x00 }"},
        {CopyFormat::BytesBig, Int(0x1F, 4, false, 16), "{ 0x00, 0x00, 0x00, 0x1F }"},
        {CopyFormat::BytesLittle, Int(0xFFFFFFFFFFFFFF80, 1, true, 10), "{ 0x80 }"},
        {CopyFormat::ByteString, Int(0x1F, 4, false, 16), "\"\\x1F\\x00\\x00\\x00\""},
        {CopyFormat::ByteString, Int(0x0102030405060708, 8, false, 2),
         "\"\\x08\\x07\\x06\\x05\\x04\\x03\\x02\\x01\""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(FormatCopy(r.format, r.source), r.text)
            << static_cast<int>(r.format) << " of " << std::hex << r.source.Value.UInt64();
    }
}

TEST(CopyFormats, FloatTexts) {
    // In the hexadecimal form the digit 8 after the point is 8/16, so 1.5 is 0x1.8p+0, and -2.0 is
    // -1 times 2^1. The byte forms show the IEEE pattern: 1.5f is 0x3FC00000, so the big-endian
    // list starts with 3F C0, while the little-endian string for the double 1.0 ends with F0 3F.
    const Row rows[] = {
        {CopyFormat::FloatLiteral, Single(1.5f), "1.5f"},
        {CopyFormat::HexFloat, Single(1.5f), "0x1.8p+0f"},
        {CopyFormat::FloatLiteral, Double(1.5), "1.5"},
        {CopyFormat::HexFloat, Double(1.5), "0x1.8p+0"},
        {CopyFormat::FloatLiteral, Single(1.0f), "1.0f"}, // "1f" is not a literal
        {CopyFormat::FloatLiteral, Single(1e20f), "1.0e+20f"},
        {CopyFormat::FloatLiteral, Single(0.1f), "0.1f"},
        {CopyFormat::FloatLiteral, Double(-0.0), "-0.0"},
        {CopyFormat::HexFloat, Double(-2.0), "-0x1p+1"},
        {CopyFormat::FloatLiteral, Single(std::numeric_limits<float>::infinity()),
         "std::numeric_limits<float>::infinity()"},
        {CopyFormat::HexFloat, Double(-std::numeric_limits<double>::infinity()),
         "-std::numeric_limits<double>::infinity()"},
        // NaN keeps its sign and payload through its bit pattern.
        {CopyFormat::FloatLiteral, Single(std::bit_cast<float>(0xFFC00001u)),
         "std::bit_cast<float>(0xFFC00001u)"},
        {CopyFormat::FloatLiteral, Double(std::bit_cast<double>(0x7FF8000000000000ull)),
         "std::bit_cast<double>(0x7FF8000000000000ull)"},
        {CopyFormat::Plain, Single(1.5f), "1.5"},
        {CopyFormat::BytesBig, Single(1.5f), "{ 0x3F, 0xC0, 0x00, 0x00 }"},
        {CopyFormat::ByteString, Double(1.0), "\"\\x00\\x00\\x00\\x00\\x00\\x00\\xF0\\x3F\""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(FormatCopy(r.format, r.source), r.text)
            << static_cast<int>(r.format) << " of " << std::hex << r.source.Value.UInt64();
    }
}

TEST(CopyFormats, TableNamesFormatsOnceAndAppliesByKind) {
    // The sets find duplicates: insert reports false in its second member when an equal text is
    // already present. They hold views, so the table's texts have to outlive them.
    std::set<std::string_view> names;
    std::set<std::string_view> labels;
    for (const CopyFormatInfo& f : CopyFormats()) {
        EXPECT_TRUE(names.insert(f.Name).second) << f.Name;
        EXPECT_TRUE(labels.insert(f.Label).second) << f.Label;
        // Compares addresses, not contents: the lookup must return the table's own entry, and a
        // copy with equal fields would fail.
        EXPECT_EQ(FindCopyFormat(f.Name), &f);
        EXPECT_TRUE(f.ForInteger || f.ForFloat) << f.Name;
        // A format that does not apply gives no text rather than a wrong one.
        EXPECT_EQ(FormatCopy(f.Format, Int(0x1F, 4, false, 16)).empty(), !f.ForInteger) << f.Name;
        // Comparing emptiness with the negated flag checks both directions: a format that claims
        // floats must give text for 1.5f, and one that does not must give none.
        EXPECT_EQ(FormatCopy(f.Format, Single(1.5f)).empty(), !f.ForFloat) << f.Name;
    }
    // The table size is fixed here, so adding or removing a format means changing this number too.
    EXPECT_EQ(names.size(), 12u);
    // A name that is not in the table, the empty one included, gives a null pointer, so callers
    // have to test the result before using it.
    EXPECT_EQ(FindCopyFormat("C"), nullptr);
    EXPECT_EQ(FindCopyFormat(""), nullptr);
}

TEST(CopyFormats, ReverseBytesAtTheWidth) {
    // The width decides the result: 0x1F at 4 bytes is 00 00 00 1F, which reversed is 1F 00 00 00.
    EXPECT_EQ(ReverseBytes(U(0x1F), 4), U(0x1F000000));
    EXPECT_EQ(ReverseBytes(U(0x0102030405060708), 8), U(0x0807060504030201));
    EXPECT_EQ(ReverseBytes(U(0x1234), 2), U(0x3412));
    EXPECT_EQ(ReverseBytes(U(0xFFFFFFFFFFFFFF80), 1), U(0x80));       // a byte is its own reverse
    EXPECT_EQ(ReverseBytes(U(0xAAAA000012345678), 4), U(0x78563412)); // bytes above the width dropped
    // Reversing twice must give back the value cut to the width. At size 2, 0xFE becomes 0xFE00
    // and then 0xFE again.
    for (std::uint64_t v : {0x0123456789ABCDEFull, 0xFEull, 0x8000000000000001ull}) {
        for (int size : {1, 2, 4, 8}) {
            // Size 8 is a case of its own because shifting a 64-bit value by 64 is undefined. Size
            // 2 gives (1 << 16) - 1 = 0xFFFF.
            const std::uint64_t mask = size == 8 ? ~0ull : (1ull << (8 * size)) - 1;
            EXPECT_EQ(ReverseBytes(ReverseBytes(U(v), size), size), U(v & mask)) << size;
        }
    }
}

// Whatever the paste rules accept must read back as the value that was copied.
TEST(CopyFormats, PrefixedFormsPasteBackAsTheSameValue) {
    // Guards against loops that end up checking nothing. Four sizes, two signednesses, seven
    // patterns and three radixes make 168 sources, each with at least three formats, so a full run
    // counts at least 504.
    int checked = 0;
    for (int size : {1, 2, 4, 8}) {
        for (bool isSigned : {true, false}) {
            // The provider must have the same width and signedness as the source, since it is what
            // the pasted text is read for.
            const ICalcProvider& provider = CalcNumProvider::ProviderFor(size, isSigned);
            const std::uint64_t mask = size == 8 ? ~0ull : (1ull << (8 * size)) - 1;
            // The sign bit at this width. Around it lie the signed limits: at 1 byte top - 1 is
            // 0x7F (127), top is 0x80 (-128) and the mask is 0xFF (-1).
            const std::uint64_t top = 1ull << (8 * size - 1);
            // The list type is spelled out because the elements mix int and 64-bit values, from
            // which no common type could be deduced.
            for (std::uint64_t bits : std::initializer_list<std::uint64_t>{0, 1, 0x1F, top - 1, top, mask,
                                                                           0xA5A5A5A5A5A5A5A5ull & mask}) {
                for (int radix : {2, 10, 16}) {
                    const CopySource s = Int(bits, size, isSigned, radix);
                    // These three are tried for every source, the language forms only where their
                    // text can be pasted. For a signed 0xFF at 1 byte in radix 16 both are left
                    // out; in radix 10 Python joins again, as its text is then an ordinary -1.
                    std::vector<CopyFormat> formats{CopyFormat::Plain, CopyFormat::Prefixed,
                                                    CopyFormat::Padded};
                    // C# groups with "_", which the paste rules skip; its cast form is not a number.
                    if (radix != 10 && !(isSigned && (bits & top))) formats.push_back(CopyFormat::CSharp);
                    // Python writes a negative value with "-" before the prefix, which they refuse.
                    if (!(isSigned && (bits & top)) || radix == 10) formats.push_back(CopyFormat::Python);
                    for (CopyFormat f : formats) {
                        std::string text = FormatCopy(f, s);
                        // Cuts the C# suffix, so 0x0000_0000_0000_001FUL ends at the F. Neither U
                        // nor L is a digit in radix 2 or 16, so no part of the value can be lost.
                        if (f == CopyFormat::CSharp && size == 8) text.erase(text.find_last_not_of("UL") + 1);
                        UnionNumber back;
                        // An assertion that ends the test, because after a refused text there is
                        // no parsed value worth comparing.
                        ASSERT_GT(ParsePastedText(provider, Widen(text), radix, back), 0) << text;
                        // Only the bits inside the width are compared, so a -1 that comes back as
                        // 64 one bits still equals 0xFF at 1 byte.
                        EXPECT_EQ(back.UInt64() & mask, bits) << text;
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 300);
}
