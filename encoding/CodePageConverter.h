#pragma once
// The one place that talks to ICU's converters.
//
// A converter is opened once per encoding and thread and reused. Its replacements are the same for
// every code page: a character the code page cannot represent becomes "?" (in the code page's own
// code units, so 3F 00 in UTF-16LE), and bytes that do not decode become U+FFFD. ICU's own defaults
// differ per converter (FC FC, 1A, U+001A, ...), which users would read as data.
//
// Every conversion stands alone: it starts in the code page's initial shift state and its bytes
// end in it, so a text gives the same bytes whatever was converted before, and they decode alone.
#include "encoding/Encoding.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unicode/localpointer.h>
#include <unicode/ucnv.h>

namespace Tarnix::CalcHelper {

class CodePageConverter {
public:
    // Opens the converter of `e`; IsOpen() tells whether ICU supplied it.
    explicit CodePageConverter(const Encoding& e);
    // The callbacks hold the address of the replacement count.
    CodePageConverter(const CodePageConverter&) = delete;
    CodePageConverter& operator=(const CodePageConverter&) = delete;

    // The converter of `e` for the calling thread, opened on first use and kept for the thread's
    // life; nullptr when ICU cannot open it.
    static CodePageConverter* For(const Encoding& e);

    // Gives back the working buffers of the calling thread's converters that grew past `kept` bytes.
    static void TrimBuffers(std::size_t kept);

    // Whether ICU has a converter under the name of `e` on this machine.
    static bool CanOpen(const Encoding& e);

    bool IsOpen() const { return _cnv.isValid(); }

    // Encodes `text` into `out` from its start, growing `out` when it is too small (never shrinking
    // it, so a reused buffer stops allocating). Returns the number of bytes written; 0 on failure.
    // `replaced`, when given, receives the number of characters written as "?" because the code
    // page lacks them (a "?" of the text itself is not one).
    std::size_t Encode(std::u16string_view text, std::vector<char>& out, std::size_t* replaced = nullptr);

    // Decodes `bytes` into `out` from its start, growing `out` like Encode. Returns the number of
    // UTF-16 code units written; 0 on failure. `replaced`, when given, receives the number of
    // U+FFFD written for bytes that do not decode (a U+FFFD the bytes encode is not one).
    std::size_t Decode(std::span<const std::uint8_t> bytes, std::u16string& out, std::size_t* replaced = nullptr);

private:
    // The calling thread's open converters, by code page.
    static std::vector<std::pair<int, std::unique_ptr<CodePageConverter>>>& Open();

    // Runs ICU's converter `cnv` over the whole text, from its initial state and flushed.
    std::size_t EncodeWhole(UConverter* cnv, std::u16string_view text, std::vector<char>& out);
    // The same for decoding, with the only converter.
    std::size_t DecodeWhole(std::span<const std::uint8_t> bytes, std::u16string& out);
    // Writes the HZ form of the first `gbkLength` GBK bytes of `_gbkBytes` into `out`.
    std::size_t FrameHz(std::size_t gbkLength, std::vector<char>& out);
    // Selects the page's own script at the end of `n` ISCII bytes in `out` if another one is left.
    std::size_t CloseIscii(std::size_t n, std::vector<char>& out) const;

    icu::LocalUConverterPointer _cnv; // decodes, and encodes but for HZ
    icu::LocalUConverterPointer _gbk; // HZ: maps the characters, which FrameHz then frames
    std::vector<char> _gbkBytes;      // HZ: the GBK bytes of the text, reused like the callers' buffers
    ShiftFraming _framing = ShiftFraming::None;
    bool _pcControls = false;
    unsigned char _isciiScript = 0;
    std::size_t _replaced = 0; // counted by the callbacks during one conversion
};

// UTF-8 to UTF-16; every ill-formed sequence becomes U+FFFD.
std::u16string FromUtf8(std::string_view utf8);

// UTF-16 to UTF-8; every unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view utf16);

} // namespace Tarnix::CalcHelper
