/*
 * Writes a number as text for pasting elsewhere: plain digits, a literal of a programming
 * language, or a list of its bytes. A CopySource carries the bits with their size, signedness,
 * radix and float flag. FormatCopy finds the row of the wanted format in the kFormats table,
 * checks that it applies to an integer or a float, and calls the writer stored in the row. The
 * writers share small helpers that cut the value to its width, find its sign and magnitude, and
 * produce digits. Nothing is kept between calls.
 */
#include "core/CopyFormats.h"

#include "core/CalcProviders.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Tarnix::CalcHelper {

namespace {

// Sizes other than 1, 2 and 4 count as 8, the same rule ProviderFor uses. The helpers below go
// through it, so their shift counts stay in range.
int WidthOf(int size) {
    return size == 1 || size == 2 || size == 4 ? size : 8;
}

// The value cut to its width, so stale bits above a narrow number cannot reach the text. 8 bytes
// take the value whole, because a shift by 64 would be undefined.
std::uint64_t Bits(const CopySource& s) {
    const int size = WidthOf(s.Size);
    const std::uint64_t u = s.Value.UInt64();
    return size == 8 ? u : u & ((std::uint64_t{1} << (8 * size)) - 1);
}

bool IsNegative(const CopySource& s) {
    // Bits has cleared all above the width, so the shift leaves just the sign bit: bit 7 for one
    // byte, bit 63 for eight.
    return s.Signed && (Bits(s) >> (8 * WidthOf(s.Size) - 1)) != 0;
}

// The magnitude of a negative signed value at its width.
std::uint64_t Magnitude(const CopySource& s) {
    const int size = WidthOf(s.Size);
    const std::uint64_t mask = size == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * size)) - 1;
    // Two's complement negation, cut to the width: 0xFE in one byte gives 0x01 + 1 = 2. For the
    // minimum 0x80 it gives 0x80 = 128, which is right as an unsigned magnitude.
    return (~Bits(s) + 1) & mask;
}

bool IsMinimum(const CopySource& s) {
    // The minimum is the one negative value that negation leaves unchanged. Zero has that property
    // too, but IsNegative rules it out.
    return IsNegative(s) && Magnitude(s) == Bits(s);
}

int RadixOf(const CopySource& s) {
    return s.Radix == 2 || s.Radix == 8 || s.Radix == 10 ? s.Radix : 16;
}

// Upper-case digits of u in the radix, no leading zeros.
std::string Digits(std::uint64_t u, int radix) {
    // The longest text is a 64-bit value in binary, exactly 64 digits, so to_chars cannot run out
    // of room. There is no terminating zero, hence the string is built up to r.ptr.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, u, radix);
    std::string out(buf, r.ptr);
    for (char& c : out) {
        // to_chars writes the digits above 9 in lower case.
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// Every digit of the width: 2 per byte in hexadecimal, 8 in binary, ceil(bits / 3) in octal.
std::string PaddedDigits(std::uint64_t u, int radix, int size) {
    const int bits = 8 * size;
    // Rounds up for octal, as 3 does not divide the widths: 8 bits need (8 + 2) / 3 = 3 digits and
    // 64 bits need 22. Radix 10 would be counted as octal, so callers handle decimal before they
    // come here.
    const int count = radix == 16 ? bits / 4 : radix == 2 ? bits : (bits + 2) / 3;
    std::string d = Digits(u, radix);
    if (static_cast<int>(d.size()) < count) d.insert(0, count - d.size(), '0');
    return d;
}

// Inserts `sep` between groups of `n` digits counted from the right.
std::string Group(const std::string& digits, int n, char sep) {
    std::string out;
    out.reserve(digits.size() + digits.size() / n);
    const int len = static_cast<int>(digits.size());
    for (int i = 0; i < len; ++i) {
        // The distance to the right end decides, so the short group comes first: "1234567" by 3
        // gets separators before indexes 1 and 4 and becomes 1'234'567. The test of i prevents a
        // leading separator when the length is a multiple of n.
        if (i > 0 && (len - i) % n == 0) out += sep;
        out += digits[i];
    }
    return out;
}

std::string PlainDecimal(const CopySource& s) {
    // The sign is written apart from the magnitude, which is unsigned, so the minimum of each
    // width comes out whole, down to -9223372036854775808.
    return IsNegative(s) ? "-" + Digits(Magnitude(s), 10) : Digits(Bits(s), 10);
}

std::string Prefix(int radix, bool octalAsO) {
    switch (radix) {
    case 16: return "0x";
    case 2: return "0b";
    // C and C++ mark octal by a leading 0, whereas Rust and Python need 0o.
    case 8: return octalAsO ? "0o" : "0";
    default: return "";
    }
}

std::string Utf8(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else { // the float texts hold no surrogates ("∞" is the widest character)
            // Three bytes cover the rest of the 16-bit range: the infinity sign U+221E becomes E2
            // 88 9E.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// ---- The formats ----

std::string WritePlain(const CopySource& s) {
    if (s.IsFloat) {
        return Utf8(WidthOf(s.Size) == 4 ? UnionNumber::ToFloatText(s.Value.Single())
                                         : UnionNumber::ToFloatText(s.Value.Double()));
    }
    // Decimal follows the sign, while the other radices show the bit pattern, as the provider's
    // ToString does.
    return Utf8(CalcNumProvider::ProviderFor(WidthOf(s.Size), s.Signed).ToString(s.Value, RadixOf(s)));
}

std::string WritePrefixed(const CopySource& s) {
    const int radix = RadixOf(s);
    if (radix == 10) return PlainDecimal(s);
    // A negative value shows its pattern at the width, without a minus: -1 in one byte is 0xFF in
    // hexadecimal.
    return Prefix(radix, true) + Digits(Bits(s), radix);
}

std::string WritePadded(const CopySource& s) {
    const int radix = RadixOf(s);
    if (radix == 10) return PlainDecimal(s);
    return Prefix(radix, true) + PaddedDigits(Bits(s), radix, WidthOf(s.Size));
}

std::string CppType(const CopySource& s) {
    switch (WidthOf(s.Size)) {
    case 1: return s.Signed ? "int8_t" : "uint8_t";
    case 2: return s.Signed ? "int16_t" : "uint16_t";
    case 4: return s.Signed ? "int32_t" : "uint32_t";
    default: return s.Signed ? "int64_t" : "uint64_t";
    }
}

std::string WriteCpp(const CopySource& s) {
    const int size = WidthOf(s.Size);
    const int radix = RadixOf(s);
    // int is the literal type of the narrow widths: their values fit it without a suffix.
    const std::string signedSuffix = size == 8 ? "ll" : "";
    // The u matters even for small values, since a bare decimal literal would be signed.
    const std::string unsignedSuffix = size == 8 ? "ull" : "u";
    if (radix == 10) {
        if (!s.Signed) return Group(Digits(Bits(s), 10), 3, '\'') + unsignedSuffix;
        // A one- or two-byte minimum such as -128 needs no detour, because 128 fits int. In four
        // bytes the result is (-2'147'483'647 - 1).
        if (IsMinimum(s) && size >= 4) {
            // The magnitude of the minimum does not fit the type, so its negation would widen or warn.
            return "(-" + Group(Digits(Magnitude(s) - 1, 10), 3, '\'') + signedSuffix + " - 1)";
        }
        if (IsNegative(s)) return "-" + Group(Digits(Magnitude(s), 10), 3, '\'') + signedSuffix;
        return Group(Digits(Bits(s), 10), 3, '\'') + signedSuffix;
    }
    // Hexadecimal and binary are padded to the full width and grouped by 4, so 255 in four bytes
    // reads 0x0000'00FF. Octal stays unpadded and is grouped by 3.
    const std::string digits =
        radix == 8 ? Group(Digits(Bits(s), 8), 3, '\'') : Group(PaddedDigits(Bits(s), radix, size), 4, '\'');
    // Zero is already "0" in octal, so adding the prefix would only double it to 00.
    const std::string prefix = radix == 8 && Bits(s) == 0 ? "" : Prefix(radix, false);
    // A pattern with the sign bit set is the unsigned literal converted to the signed type.
    if (IsNegative(s)) return "(" + CppType(s) + ")" + prefix + digits + unsignedSuffix;
    return prefix + digits + (s.Signed ? signedSuffix : unsignedSuffix);
}

std::string CSharpType(const CopySource& s) {
    switch (WidthOf(s.Size)) {
    case 1: return s.Signed ? "sbyte" : "byte";
    case 2: return s.Signed ? "short" : "ushort";
    case 4: return s.Signed ? "int" : "uint";
    default: return s.Signed ? "long" : "ulong";
    }
}

std::string WriteCSharp(const CopySource& s) {
    const int size = WidthOf(s.Size);
    const std::string suffix = size == 8 ? (s.Signed ? "L" : "UL") : "";
    // Decimal carries its own minus sign and needs no cast. Only the 8-byte types get a suffix.
    if (RadixOf(s) == 10) return PlainDecimal(s) + suffix;
    // C# has no octal literals: octal is written in hexadecimal.
    const int radix = RadixOf(s) == 2 ? 2 : 16;
    const std::string literal = Prefix(radix, false) + Group(PaddedDigits(Bits(s), radix, size), 4, '_');
    // C# rejects a constant conversion that is out of range unless it is marked unchecked, so -1
    // as an sbyte is written unchecked((sbyte)0xFF).
    if (IsNegative(s)) return "unchecked((" + CSharpType(s) + ")" + literal + ")";
    return literal + suffix;
}

std::string RustType(const CopySource& s, bool isSigned) {
    return (isSigned ? "i" : "u") + std::to_string(8 * WidthOf(s.Size));
}

std::string WriteRust(const CopySource& s) {
    const int radix = RadixOf(s);
    if (radix == 10) return PlainDecimal(s) + "_" + RustType(s, s.Signed);
    // The digits are the bit pattern, so -1 in one byte in hexadecimal ends up as 0xFF_u8 as i8.
    const std::string literal = Prefix(radix, true) + Digits(Bits(s), radix);
    // An out-of-range literal of a signed type is refused; its pattern is the unsigned one cast.
    if (IsNegative(s)) return literal + "_" + RustType(s, false) + " as " + RustType(s, true);
    return literal + "_" + RustType(s, s.Signed);
}

std::string WritePython(const CopySource& s) {
    const int radix = RadixOf(s);
    const bool negative = IsNegative(s);
    const std::uint64_t magnitude = negative ? Magnitude(s) : Bits(s);
    // Python integers have no fixed width, so a pattern such as 0xFE would mean 254 there. A
    // negative value is therefore written as sign and magnitude: -2 becomes -0x2.
    return (negative ? "-" : "") + Prefix(radix, true) + Digits(magnitude, radix);
}

// The bytes of the value at its width (a float's own width), in memory order.
std::string ByteList(const CopySource& s, bool bigEndian) {
    const int size = WidthOf(s.Size);
    const std::uint64_t u = s.Value.UInt64();
    std::string out = "{ ";
    for (int i = 0; i < size; ++i) {
        // b counts bytes from the least significant one. For 0x1234 in two bytes, little-endian
        // gives { 0x34, 0x12 } and big-endian { 0x12, 0x34 }. The loop stops at the width, so the
        // value needs no masking first.
        const int b = bigEndian ? size - 1 - i : i;
        if (i > 0) out += ", ";
        out += "0x" + PaddedDigits((u >> (8 * b)) & 0xFF, 16, 1);
    }
    return out + " }";
}

std::string WriteBytesLittle(const CopySource& s) {
    return ByteList(s, false);
}
std::string WriteBytesBig(const CopySource& s) {
    return ByteList(s, true);
}

// Writes the lowest byte first. Each escape is followed by another backslash or by the closing
// quote, so a C compiler, which takes as many hexadecimal digits after \x as it finds, cannot run
// two bytes together.
std::string WriteByteString(const CopySource& s) {
    const std::uint64_t u = s.Value.UInt64();
    std::string out = "\"";
    for (int i = 0; i < WidthOf(s.Size); ++i)
        out += "\\x" + PaddedDigits((u >> (8 * i)) & 0xFF, 16, 1);
    return out + "\"";
}

// NaN and the infinities have no literal: NaN is its bit pattern cast (which keeps its sign and
// payload), an infinity the library's constant.
template <typename F> std::string SpecialFloat(F v, const char* type, const std::string& bits) {
    if (std::isinf(v)) return std::string(v < 0 ? "-" : "") + "std::numeric_limits<" + type + ">::infinity()";
    // std::bit_cast needs source and target of the same size, so the caller passes a literal with
    // the suffix u for float and ull for double.
    return std::string("std::bit_cast<") + type + ">(" + bits + ")";
}

// Expects a finite value, because "inf" or "nan" would get a ".0" appended; WriteFloat sorts those
// out first. Without a format argument to_chars gives the shortest text that reads back as the
// same value, so 0.1f yields 0.1.
template <typename F> std::string FloatText(F v, bool hex) {
    char buf[64];
    const auto r = hex ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::hex)
                       : std::to_chars(buf, buf + sizeof buf, v);
    std::string t(buf, r.ptr);
    if (hex) {
        const bool negative = !t.empty() && t[0] == '-';
        // to_chars writes hexadecimal floats without 0x, so the prefix has to go between the sign
        // and the digits: "-1.8p+0" becomes -0x1.8p+0.
        return (negative ? "-0x" : "0x") + t.substr(negative ? 1 : 0);
    }
    // "1" and "1e+20" are integers or need a point before a suffix can follow.
    if (t.find_first_of(".e") == std::string::npos)
        t += ".0";
    else if (t.find('.') == std::string::npos && t.find('e') != std::string::npos) {
        t.insert(t.find('e'), ".0");
    }
    return t;
}

std::string WriteFloat(const CopySource& s, bool hex) {
    if (WidthOf(s.Size) == 4) {
        const float v = s.Value.Single();
        // Tested before FloatText is called. The pattern is taken from the 4-byte value itself,
        // not from a conversion to double, so the bits of a NaN stay as they were.
        if (!std::isfinite(v)) return SpecialFloat(v, "float", "0x" + PaddedDigits(Bits(s), 16, 4) + "u");
        return FloatText(v, hex) + "f";
    }
    const double v = s.Value.Double();
    if (!std::isfinite(v)) return SpecialFloat(v, "double", "0x" + PaddedDigits(Bits(s), 16, 8) + "ull");
    return FloatText(v, hex);
}

std::string WriteFloatLiteral(const CopySource& s) {
    return WriteFloat(s, false);
}
std::string WriteHexFloat(const CopySource& s) {
    return WriteFloat(s, true);
}

// Each row gives the format, the name FindCopyFormat looks up, a label, whether it takes integers,
// whether it takes floats, and its writer. Names must be unique, as the first match wins. The
// array size has to grow with a new row: too small does not compile, too large leaves an empty row
// with a null writer.
constexpr std::array<CopyFormatInfo, 12> kFormats{{
    {CopyFormat::Plain, "plain", "Plain digits", true, true, WritePlain},
    {CopyFormat::Prefixed, "prefixed", "With prefix", true, false, WritePrefixed},
    {CopyFormat::Padded, "padded", "Zero-padded", true, false, WritePadded},
    {CopyFormat::Cpp, "c", "C/C++", true, false, WriteCpp},
    {CopyFormat::CSharp, "csharp", "C#", true, false, WriteCSharp},
    {CopyFormat::Rust, "rust", "Rust", true, false, WriteRust},
    {CopyFormat::Python, "python", "Python", true, false, WritePython},
    {CopyFormat::FloatLiteral, "float", "Float literal", false, true, WriteFloatLiteral},
    {CopyFormat::HexFloat, "hex-float", "Hex float", false, true, WriteHexFloat},
    {CopyFormat::BytesLittle, "bytes-le", "Bytes, little-endian", true, true, WriteBytesLittle},
    {CopyFormat::BytesBig, "bytes-be", "Bytes, big-endian", true, true, WriteBytesBig},
    {CopyFormat::ByteString, "byte-string", "Escaped byte string", true, true, WriteByteString},
}};

const CopyFormatInfo* InfoOf(CopyFormat format) {
    const auto* it = std::find_if(kFormats.begin(), kFormats.end(),
                                  [format](const CopyFormatInfo& f) { return f.Format == format; });
    return it == kFormats.end() ? nullptr : &*it;
}

} // namespace

std::span<const CopyFormatInfo> CopyFormats() {
    // The table is static, so the returned span stays valid for the whole run.
    return kFormats;
}

// The match is exact and case-sensitive, and an unknown name gives a null pointer, which the
// caller must test.
const CopyFormatInfo* FindCopyFormat(std::string_view name) {
    const auto* it = std::find_if(kFormats.begin(), kFormats.end(),
                                  [name](const CopyFormatInfo& f) { return f.Name == name; });
    return it == kFormats.end() ? nullptr : &*it;
}

// A format without a row in the table applies to nothing, so the result is false rather than a
// null access.
bool CopyFormatApplies(CopyFormat format, const CopySource& source) {
    const CopyFormatInfo* info = InfoOf(format);
    return info != nullptr && (source.IsFloat ? info->ForFloat : info->ForInteger);
}

std::string FormatCopy(CopyFormat format, const CopySource& source) {
    if (!CopyFormatApplies(format, source)) return {};
    // InfoOf cannot return null here, since CopyFormatApplies has just found the same row. A
    // format that does not apply has already given an empty string.
    return InfoOf(format)->Write(source);
}

// Describes how one form of a result is to be read before it goes to FormatCopy. Int and UInt
// override the signedness, and Float and Double fix the size at 4 and 8 whatever the number type.
// Octal, binary and the default, hexadecimal, keep the caller's size and sign.
CopySource ResultFormSource(UnionNumber value, int size, bool isSigned, ResultForm form) {
    switch (form) {
    case ResultForm::Int: return {value, size, true, 10, false};
    case ResultForm::UInt: return {value, size, false, 10, false};
    case ResultForm::Float: return {value, 4, true, 10, true};
    case ResultForm::Double: return {value, 8, true, 10, true};
    case ResultForm::Oct: return {value, size, isSigned, 8, false};
    case ResultForm::Bin: return {value, size, isSigned, 2, false};
    default: return {value, size, isSigned, 16, false};
    }
}

UnionNumber ReverseBytes(UnionNumber value, int size) {
    const int width = WidthOf(size);
    const std::uint64_t u = value.UInt64();
    std::uint64_t r = 0;
    // Byte i moves to position width - 1 - i, so 0x1234 in two bytes becomes 0x3412. Bytes above
    // the width are not copied and come out as zero.
    for (int i = 0; i < width; ++i)
        r |= ((u >> (8 * i)) & 0xFF) << (8 * (width - 1 - i));
    return UnionNumber(r);
}

} // namespace Tarnix::CalcHelper
