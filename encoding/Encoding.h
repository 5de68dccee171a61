#pragma once
// An encoding the converter offers: a code page, the web name users know it by, and the ICU
// converter that implements it.
//
// GetEncoding(cp) is the code-page service: it answers only for code pages that ICU genuinely
// implements. AllEncodings() is the fixed list the page offers, built once by InitEncodings().
#include <optional>
#include <string_view>
#include <vector>

namespace Tarnix::CalcHelper {

// Code pages whose shift states the converter frames itself, because ICU's converter does not end
// the bytes in the initial state (HZ also starts them with a needless shift).
enum class ShiftFraming {
    None,
    // HZ: "~{" before each run of GB 2312 pairs and "~}" after it, "~~" for "~", ASCII outside.
    Hz,
    // ISCII: the bytes end with the page's own script selected (an ATR, EF and the script's code).
    Iscii,
};

struct Encoding {
    int CodePage = 0;
    // The preferred internet charset name of the code page. Not unique: 50220 and 50222 are both
    // "iso-2022-jp", and 20932 and 51932 are both EUC-JP, so lists show the number beside it.
    std::string_view WebName;
    // The name ICU opens the converter by.
    const char* IcuName = "";
    // Lets the converter use its one-way mappings when encoding (half-width katakana become
    // full-width in 50220, which has no half-width set).
    bool UseFallback = false;
    ShiftFraming Framing = ShiftFraming::None;
    // ISCII: the code of the page's own script in an ATR (42 Devanagari, 43 Bengali, ...).
    unsigned char IsciiScript = 0;
    // ICU's IBM tables of the DOS pages rotate the controls 1A, 1C and 7F (IBM's convention for
    // PC data); the converter turns them back, so that each of these bytes is its own control.
    bool PcControls = false;
};

// The encoding of code page `codePage`, or nothing when no ICU converter implements it (the code
// page is unknown, or ICU lacks its table on this machine).
std::optional<Encoding> GetEncoding(int codePage);

// Builds the list of offered encodings: every code page of the fixed order that GetEncoding can
// supply, the others skipped silently.
std::vector<Encoding> InitEncodings();

// The list of offered encodings, built once on first use and never changed.
const std::vector<Encoding>& AllEncodings();

// The entry of AllEncodings() for `codePage`, or nullptr when the code page is not offered.
const Encoding* FindEncoding(int codePage);

} // namespace Tarnix::CalcHelper
