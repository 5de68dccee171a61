// The byte-string reader and both conversions for every offered code page: no crash, and for the
// Unicode code pages decoding what was encoded gives the text back.
#include "FuzzInput.h"

#include "encoding/Encoding.h"
#include "encoding/Utils.h"
#include "tests/support/ByteStringRules.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace Tarnix::CalcHelper;

namespace {
bool IsUnicodePage(int cp) {
    return cp == 1200 || cp == 1201 || cp == 12000 || cp == 12001 || cp == 65000 || cp == 65001 || cp == 54936;
}

// Well-formed UTF-16 (no unpaired surrogate): only such text can come back unchanged.
bool IsWellFormed(std::u16string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= s.size() || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF) return false;
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

bool IsByteStringForm(std::u16string_view s) {
    // Upper-case digit pairs separated by single spaces, no trailing space.
    if (s.empty()) return true;
    if ((s.size() + 1) % 3 != 0) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        if (i % 3 == 2) {
            if (c != u' ') return false;
        } else if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))) {
            return false;
        }
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const auto& all = AllEncodings();
    if (all.empty()) return 0;
    const Encoding& e = all[data[0] % all.size()];
    const bool wide = (data[1] & 1) != 0;
    const std::u16string text = FuzzText(data + 2, size - 2, wide);

    // The text read as a byte string.
    std::vector<std::uint8_t> buffer(text.size() / 2 + 1);
    const std::size_t n = Utils::HexStringToBytes(text, buffer);
    if (n > buffer.size()) std::abort();
    const std::vector<std::uint8_t> expected = Tarnix::Testing::ReadByRules(text);
    if (n != expected.size() || !std::equal(expected.begin(), expected.end(), buffer.begin())) std::abort();
    const std::u16string decoded = Utils::BytesStringEncoding(e, text);
    if (n == 0 && !decoded.empty()) std::abort();
    if (n > 0) {
        // Writing the bytes and reading them again gives the same bytes.
        const std::u16string written = Utils::ToHexString(buffer.data(), n);
        if (!IsByteStringForm(written)) std::abort();
        std::vector<std::uint8_t> again(written.size() / 2 + 1);
        if (Utils::HexStringToBytes(written, again) != n) std::abort();
        if (!std::equal(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n), again.begin())) std::abort();
    }

    // The text encoded, and for the Unicode pages decoded back.
    const std::u16string bytes = Utils::StringEncoding(e, text);
    if (!IsByteStringForm(bytes)) std::abort();
    if (text.empty() != bytes.empty() && IsUnicodePage(e.CodePage)) std::abort();
    if (IsUnicodePage(e.CodePage) && IsWellFormed(text)) {
        if (Utils::BytesStringEncoding(e, bytes) != text) std::abort();
    }
    return 0;
}
