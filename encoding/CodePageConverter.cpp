#include "encoding/CodePageConverter.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

#include <unicode/ucnv_cb.h>
#include <unicode/ustring.h>

namespace Tarnix::CalcHelper {

namespace {

constexpr UChar kReplacementCharacter = 0xFFFD;

// Writes one U+FFFD for each byte sequence that does not decode, whatever the converter's own
// substitution character is.
void ToUnicodeReplacement(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                          UConverterCallbackReason reason, UErrorCode* err) {
    if (reason > UCNV_IRREGULAR) return; // reset, close and clone need nothing
    *err = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &kReplacementCharacter, 1, 0, err);
}

template <typename Buffer> void GrowTo(Buffer& buffer, std::size_t size) {
    if (buffer.size() < size) buffer.resize(size);
}

} // namespace

CodePageConverter::CodePageConverter(const Encoding& e) {
    UErrorCode err = U_ZERO_ERROR;
    _cnv.adoptInstead(ucnv_open(e.IcuName, &err));
    if (U_FAILURE(err)) {
        _cnv.adoptInstead(nullptr);
        return;
    }
    // The substitution is given as text so that ICU writes it in the code page's own code units;
    // "?" as a byte would be refused by the UTF-16 and UTF-32 converters.
    static constexpr UChar kQuestionMark = u'?';
    ucnv_setSubstString(_cnv.getAlias(), &kQuestionMark, 1, &err);
    ucnv_setToUCallBack(_cnv.getAlias(), ToUnicodeReplacement, nullptr, nullptr, nullptr, &err);
    if (U_FAILURE(err)) {
        _cnv.adoptInstead(nullptr);
        return;
    }
    ucnv_setFallback(_cnv.getAlias(), e.UseFallback);
}

CodePageConverter* CodePageConverter::For(const Encoding& e) {
    // Keyed by code page: each code page has one converter name. A handful of entries at most.
    thread_local std::vector<std::pair<int, std::unique_ptr<CodePageConverter>>> s_open;
    for (auto& [codePage, converter] : s_open) {
        if (codePage == e.CodePage) return converter->IsOpen() ? converter.get() : nullptr;
    }
    auto& [codePage, converter] = s_open.emplace_back(e.CodePage, std::make_unique<CodePageConverter>(e));
    return converter->IsOpen() ? converter.get() : nullptr;
}

bool CodePageConverter::CanOpen(const Encoding& e) { return CodePageConverter(e).IsOpen(); }

std::size_t CodePageConverter::Encode(std::u16string_view text, std::vector<char>& out) {
    if (!IsOpen() || text.empty()) return 0;
    const auto length = static_cast<int32_t>(text.size());
    if (std::cmp_not_equal(length, text.size()) || length > INT32_MAX / 8) return 0;
    // The most bytes any character can take, escape sequences of stateful code pages included.
    const auto maxCharSize = static_cast<std::size_t>(ucnv_getMaxCharSize(_cnv.getAlias()));
    GrowTo(out, (text.size() + 10) * maxCharSize);
    // ucnv_fromUChars resets the converter first, so no shift state leaks between calls.
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode err = U_ZERO_ERROR;
        const int32_t capacity = static_cast<int32_t>(std::min<std::size_t>(out.size(), INT32_MAX));
        const int32_t written = ucnv_fromUChars(_cnv.getAlias(), out.data(), capacity,
                                                reinterpret_cast<const UChar*>(text.data()), length, &err);
        if (err == U_BUFFER_OVERFLOW_ERROR) {
            GrowTo(out, static_cast<std::size_t>(written) + 1);
            continue;
        }
        return U_FAILURE(err) ? 0 : static_cast<std::size_t>(written);
    }
    return 0;
}

std::size_t CodePageConverter::Decode(std::span<const std::uint8_t> bytes, std::u16string& out) {
    if (!IsOpen() || bytes.empty()) return 0;
    const auto length = static_cast<int32_t>(bytes.size());
    if (std::cmp_not_equal(length, bytes.size()) || length > INT32_MAX / 2) return 0;
    // No code page here yields more than one code unit per byte but for a short tail
    // (GB18030 and UTF-32 give two for four bytes); a larger need is met by the retry.
    GrowTo(out, bytes.size() + 16);
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode err = U_ZERO_ERROR;
        const int32_t capacity = static_cast<int32_t>(std::min<std::size_t>(out.size(), INT32_MAX));
        const int32_t written = ucnv_toUChars(_cnv.getAlias(), reinterpret_cast<UChar*>(out.data()), capacity,
                                              reinterpret_cast<const char*>(bytes.data()), length, &err);
        if (err == U_BUFFER_OVERFLOW_ERROR) {
            GrowTo(out, static_cast<std::size_t>(written) + 1);
            continue;
        }
        return U_FAILURE(err) ? 0 : static_cast<std::size_t>(written);
    }
    return 0;
}

std::u16string FromUtf8(std::string_view utf8) {
    if (utf8.empty() || utf8.size() > INT32_MAX) return {};
    std::u16string out(utf8.size(), u'\0'); // UTF-8 never needs more code units than bytes
    UErrorCode err = U_ZERO_ERROR;
    int32_t written = 0;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &written,
                         utf8.data(), static_cast<int32_t>(utf8.size()), kReplacementCharacter, nullptr, &err);
    if (U_FAILURE(err) && err != U_STRING_NOT_TERMINATED_WARNING) return {};
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    if (utf16.empty() || utf16.size() > INT32_MAX / 3) return {};
    std::string out(utf16.size() * 3, '\0'); // at most three bytes per code unit
    UErrorCode err = U_ZERO_ERROR;
    int32_t written = 0;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &written,
                       reinterpret_cast<const UChar*>(utf16.data()), static_cast<int32_t>(utf16.size()),
                       kReplacementCharacter, nullptr, &err);
    if (U_FAILURE(err) && err != U_STRING_NOT_TERMINATED_WARNING) return {};
    out.resize(static_cast<std::size_t>(written));
    return out;
}

} // namespace Tarnix::CalcHelper
