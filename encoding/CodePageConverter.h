#pragma once
// The one place that talks to ICU's converters.
//
// A converter is opened once per encoding and thread and reused. Its replacements are the same for
// every code page: a character the code page cannot represent becomes "?" (in the code page's own
// code units, so 3F 00 in UTF-16LE), and bytes that do not decode become U+FFFD. ICU's own defaults
// differ per converter (FC FC, 1A, U+001A, ...), which users would read as data.
#include "encoding/Encoding.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/localpointer.h>
#include <unicode/ucnv.h>

namespace Tarnix::CalcHelper {

class CodePageConverter {
public:
    // Opens the converter of `e`; IsOpen() tells whether ICU supplied it.
    explicit CodePageConverter(const Encoding& e);

    // The converter of `e` for the calling thread, opened on first use and kept for the thread's
    // life; nullptr when ICU cannot open it.
    static CodePageConverter* For(const Encoding& e);

    // Whether ICU has a converter under the name of `e` on this machine.
    static bool CanOpen(const Encoding& e);

    bool IsOpen() const { return _cnv.isValid(); }

    // Encodes `text` into `out` from its start, growing `out` when it is too small (never shrinking
    // it, so a reused buffer stops allocating). Returns the number of bytes written; 0 on failure.
    std::size_t Encode(std::u16string_view text, std::vector<char>& out);

    // Decodes `bytes` into `out` from its start, growing `out` like Encode. Returns the number of
    // UTF-16 code units written; 0 on failure.
    std::size_t Decode(std::span<const std::uint8_t> bytes, std::u16string& out);

private:
    icu::LocalUConverterPointer _cnv;
};

// UTF-8 to UTF-16; every ill-formed sequence becomes U+FFFD.
std::u16string FromUtf8(std::string_view utf8);

// UTF-16 to UTF-8; every unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view utf16);

} // namespace Tarnix::CalcHelper
