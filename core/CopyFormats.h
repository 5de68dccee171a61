#pragma once
// Copy as: the texts a value is copied as, for pasting into source code or back into a box.
//
// Every format is a pure function of the value's low bytes at its width, its signedness and the
// radix it is shown in; one table lists them, for the window's menus and the command line alike.
// All texts are ASCII except the plain form of a float, which is the text the result row shows.
#include "core/UnionNumber.h"

#include <span>
#include <string>
#include <string_view>

namespace Tarnix::CalcHelper {

enum class CopyFormat {
    Plain,        // the digits a box copies today, no prefix
    Prefixed,     // 0x1F, 0b11111, 0o37; decimal as plain
    Padded,       // 0x0000001F: every digit of the width; decimal as plain
    Cpp,          // 0x0000'001Fu, -5ll, (-2'147'483'647 - 1)
    CSharp,       // 0x0000_001F, unchecked((int)0xFFFF_FFFB)
    Rust,         // 0x1F_u32, 0xFFFFFFFB_u32 as i32
    Python,       // 0x1F, -0x5
    BytesLittle,  // { 0x1F, 0x00, 0x00, 0x00 }
    BytesBig,     // { 0x00, 0x00, 0x00, 0x1F }
    ByteString,   // "\x1F\x00\x00\x00", memory order
    FloatLiteral, // 1.5f, 0.1: the shortest literal that reads back to the same bits
    HexFloat,     // 0x1.8p+0f: the exact value in hexadecimal
};

// What a value is copied from: a box or an integer result row (an integer of Size bytes, shown
// in Radix 2, 8, 10 or 16), or a float result row (IsFloat: a single of 4 or a double of 8 bytes).
struct CopySource {
    UnionNumber Value;
    int Size = 8;
    bool Signed = true;
    int Radix = 16;
    bool IsFloat = false;
};

struct CopyFormatInfo {
    CopyFormat Format;
    std::string_view Name;  // the command line's name: "c", "bytes-le", ...
    std::string_view Label; // the menu's text
    bool ForInteger;
    bool ForFloat;
    std::string (*Write)(const CopySource&);
};

// Every format, in menu order.
std::span<const CopyFormatInfo> CopyFormats();

// The format called `name` (the command line's name), or nullptr.
const CopyFormatInfo* FindCopyFormat(std::string_view name);

// Whether `format` applies to the source (integer formats to integers, float forms to floats).
bool CopyFormatApplies(CopyFormat format, const CopySource& source);

// The text of the source in `format`; the empty text when the format does not apply.
std::string FormatCopy(CopyFormat format, const CopySource& source);

// The seven forms of an expression result, as the result rows show them.
enum class ResultForm { Hex, Int, UInt, Float, Double, Oct, Bin };

// What a result row copies: Hex, OCT and BIN the integer of the expression's type in their radix,
// INT and UINT its signed and unsigned decimal, FLOAT the low 4 bytes and DOUBLE all 8 as floats.
CopySource ResultFormSource(UnionNumber value, int size, bool isSigned, ResultForm form);

// The value with its low `size` bytes in the reverse order; the bytes above the width are zero.
UnionNumber ReverseBytes(UnionNumber value, int size);

} // namespace Tarnix::CalcHelper
