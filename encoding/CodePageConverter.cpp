#include "encoding/CodePageConverter.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <type_traits>
#include <utility>

#include <unicode/ucnv_cb.h>
#include <unicode/ustring.h>

namespace Tarnix::CalcHelper {

namespace {

constexpr UChar kReplacementCharacter = 0xFFFD;

// The replacement count a callback's context points to.
std::size_t& CountOf(const void* context) { return *static_cast<std::size_t*>(const_cast<void*>(context)); }

// Writes one U+FFFD for each byte sequence that does not decode, whatever the converter's own
// substitution character is, and counts it.
void ToUnicodeReplacement(const void* context, UConverterToUnicodeArgs* args, const char*, int32_t,
                          UConverterCallbackReason reason, UErrorCode* err) {
    if (reason > UCNV_IRREGULAR) return; // reset, close and clone need nothing
    *err = U_ZERO_ERROR;
    ++CountOf(context);
    ucnv_cbToUWriteUChars(args, &kReplacementCharacter, 1, 0, err);
}

// Writes the substitution ("?") for each character the code page lacks, and counts it.
void FromUnicodeReplacement(const void* context, UConverterFromUnicodeArgs* args, const UChar*, int32_t, UChar32,
                            UConverterCallbackReason reason, UErrorCode* err) {
    if (reason > UCNV_IRREGULAR) return;
    *err = U_ZERO_ERROR;
    ++CountOf(context);
    // Written also for a default-ignorable character (a soft hyphen, a joiner), which ICU's own
    // substitution drops without a trace.
    ucnv_cbFromUWriteSub(args, 0, err);
}

// Opens the ICU converter `name` with this system's replacements, counted into `replaced`;
// nullptr when ICU cannot.
UConverter* OpenConverter(const char* name, bool useFallback, std::size_t* replaced) {
    UErrorCode err = U_ZERO_ERROR;
    icu::LocalUConverterPointer cnv(ucnv_open(name, &err));
    if (U_FAILURE(err)) return nullptr;
    // The substitution is given as text so that ICU writes it in the code page's own code units;
    // "?" as a byte would be refused by the UTF-16 and UTF-32 converters.
    static constexpr UChar kQuestionMark = u'?';
    ucnv_setSubstString(cnv.getAlias(), &kQuestionMark, 1, &err);
    ucnv_setToUCallBack(cnv.getAlias(), ToUnicodeReplacement, replaced, nullptr, nullptr, &err);
    ucnv_setFromUCallBack(cnv.getAlias(), FromUnicodeReplacement, replaced, nullptr, nullptr, &err);
    if (U_FAILURE(err)) return nullptr;
    ucnv_setFallback(cnv.getAlias(), useFallback);
    return cnv.orphan();
}

template <typename Buffer> void GrowTo(Buffer& buffer, std::size_t size) {
    if (buffer.size() < size) buffer.resize(size);
}

} // namespace

namespace {

// The IBM tables give U+001A the byte 7F, U+001C the byte 1A and U+007F the byte 1C, and decode
// the same way round; each byte goes back to its own control. The pages are single-byte, so the
// bytes and the decoded code units are put right in place.
template <typename C>
void UnrotateControls(C* p, std::size_t n) {
    // From ICU's byte or code unit to the right one: 7F, 1A, 1C encode U+001A, U+001C, U+007F;
    // U+001C, U+007F, U+001A decode 1A, 1C, 7F.
    constexpr bool kBytes = std::is_same_v<C, char>;
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned>(static_cast<std::make_unsigned_t<C>>(p[i]));
        if (c == (kBytes ? 0x7F : 0x1C)) p[i] = static_cast<C>(0x1A);
        else if (c == (kBytes ? 0x1A : 0x7F)) p[i] = static_cast<C>(0x1C);
        else if (c == (kBytes ? 0x1C : 0x1A)) p[i] = static_cast<C>(0x7F);
    }
}

} // namespace

CodePageConverter::CodePageConverter(const Encoding& e)
    : _framing(e.Framing), _pcControls(e.PcControls), _isciiScript(e.IsciiScript) {
    _cnv.adoptInstead(OpenConverter(e.IcuName, e.UseFallback, &_replaced));
    // ICU's HZ encoder starts its bytes with "~}" and leaves the last GB run open; its decoder
    // reads HZ soundly. The characters are mapped with GBK, whose pairs HZ carries in 7 bits.
    if (_framing == ShiftFraming::Hz) _gbk.adoptInstead(OpenConverter("GBK", e.UseFallback, &_replaced));
    if (_framing == ShiftFraming::Hz && !_gbk.isValid()) _cnv.adoptInstead(nullptr);
}

std::vector<std::pair<int, std::unique_ptr<CodePageConverter>>>& CodePageConverter::Open() {
    // Keyed by code page: each code page has one converter name. A handful of entries at most.
    thread_local std::vector<std::pair<int, std::unique_ptr<CodePageConverter>>> s_open;
    return s_open;
}

CodePageConverter* CodePageConverter::For(const Encoding& e) {
    for (auto& [codePage, converter] : Open()) {
        if (codePage == e.CodePage) return converter->IsOpen() ? converter.get() : nullptr;
    }
    auto& [codePage, converter] = Open().emplace_back(e.CodePage, std::make_unique<CodePageConverter>(e));
    return converter->IsOpen() ? converter.get() : nullptr;
}

void CodePageConverter::TrimBuffers(std::size_t kept) {
    for (auto& [codePage, converter] : Open()) {
        if (converter->_gbkBytes.capacity() > kept) std::vector<char>().swap(converter->_gbkBytes);
    }
}

bool CodePageConverter::CanOpen(const Encoding& e) { return CodePageConverter(e).IsOpen(); }

std::size_t CodePageConverter::Encode(std::u16string_view text, std::vector<char>& out, std::size_t* replaced) {
    _replaced = 0;
    std::size_t n = 0;
    if (IsOpen() && !text.empty()) {
        switch (_framing) {
        case ShiftFraming::None:
            n = EncodeWhole(_cnv.getAlias(), text, out);
            if (_pcControls) UnrotateControls(out.data(), n);
            break;
        case ShiftFraming::Hz:
            n = EncodeWhole(_gbk.getAlias(), text, _gbkBytes);
            if (n != 0) n = FrameHz(n, out);
            break;
        case ShiftFraming::Iscii:
            n = EncodeWhole(_cnv.getAlias(), text, out);
            if (n != 0) n = CloseIscii(n, out);
            break;
        }
    }
    if (replaced != nullptr) *replaced = n == 0 ? 0 : _replaced;
    return n;
}

std::size_t CodePageConverter::EncodeWhole(UConverter* cnv, std::u16string_view text, std::vector<char>& out) {
    const auto length = static_cast<int32_t>(text.size());
    if (std::cmp_not_equal(length, text.size()) || length > INT32_MAX / 8) return 0;
    // The most bytes any character can take, escape sequences of stateful code pages included.
    const auto maxCharSize = static_cast<std::size_t>(ucnv_getMaxCharSize(cnv));
    GrowTo(out, (text.size() + 10) * maxCharSize);
    // ucnv_fromUChars resets the converter first and flushes it at the end: the bytes start and
    // end in the initial shift state, whatever the previous conversion left.
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode err = U_ZERO_ERROR;
        const int32_t capacity = static_cast<int32_t>(std::min<std::size_t>(out.size(), INT32_MAX));
        // A retry after an overflow counts the replacements again.
        _replaced = 0;
        const int32_t written =
            ucnv_fromUChars(cnv, out.data(), capacity, reinterpret_cast<const UChar*>(text.data()), length, &err);
        if (err == U_BUFFER_OVERFLOW_ERROR) {
            GrowTo(out, static_cast<std::size_t>(written) + 1);
            continue;
        }
        return U_FAILURE(err) ? 0 : static_cast<std::size_t>(written);
    }
    return 0;
}

std::size_t CodePageConverter::FrameHz(std::size_t gbkLength, std::vector<char>& out) {
    // Three bytes a GBK byte at most: a pair with the "~{" before and the "~}" after it takes six,
    // a single byte two ("~~").
    GrowTo(out, 3 * gbkLength + 2);
    const auto* gbk = reinterpret_cast<const unsigned char*>(_gbkBytes.data());
    char* const o = out.data();
    std::size_t n = 0;
    bool inGb = false;
    const auto shift = [&](bool toGb) {
        o[n++] = '~';
        o[n++] = toGb ? '{' : '}';
        inGb = toGb;
    };
    for (std::size_t i = 0; i < gbkLength;) {
        const unsigned char lead = gbk[i];
        // GBK has the one single byte 80 above ASCII; every other byte from 81 up leads a pair.
        const bool pair = lead > 0x80 && i + 1 < gbkLength;
        const unsigned char trail = pair ? gbk[i + 1] : 0;
        i += pair ? 2 : 1;
        // HZ carries the 94 x 94 set of GB 2312, each byte less 80; a lead byte of 7E (FE) would
        // read as a shift, so the rows end at FD.
        if (pair && lead >= 0xA1 && lead <= 0xFD && trail >= 0xA1 && trail <= 0xFE) {
            if (!inGb) shift(true);
            o[n++] = static_cast<char>(lead - 0x80);
            o[n++] = static_cast<char>(trail - 0x80);
            continue;
        }
        if (inGb) shift(false);
        if (lead < 0x80) {
            if (lead == '~') o[n++] = '~';
            o[n++] = static_cast<char>(lead);
        } else {
            o[n++] = '?'; // a GBK character outside GB 2312
            ++_replaced;
        }
    }
    if (inGb) shift(false);
    return n;
}

std::size_t CodePageConverter::CloseIscii(std::size_t n, std::vector<char>& out) const {
    // ICU writes an ATR before every run of another script and never a byte EF otherwise: the
    // last one says which script the bytes end in.
    constexpr char kAtr = static_cast<char>(0xEF);
    const char* const begin = out.data();
    const char* p = begin + n - 1;
    while (p != begin && p[-1] != kAtr) --p;
    if (p == begin || static_cast<unsigned char>(*p) == _isciiScript) return n;
    GrowTo(out, n + 2);
    out[n] = kAtr;
    out[n + 1] = static_cast<char>(_isciiScript);
    return n + 2;
}

std::size_t CodePageConverter::Decode(std::span<const std::uint8_t> bytes, std::u16string& out,
                                      std::size_t* replaced) {
    _replaced = 0;
    const std::size_t n = DecodeWhole(bytes, out);
    if (_pcControls) UnrotateControls(out.data(), n);
    if (replaced != nullptr) *replaced = n == 0 ? 0 : _replaced;
    return n;
}

std::size_t CodePageConverter::DecodeWhole(std::span<const std::uint8_t> bytes, std::u16string& out) {
    if (!IsOpen() || bytes.empty()) return 0;
    const auto length = static_cast<int32_t>(bytes.size());
    if (std::cmp_not_equal(length, bytes.size()) || length > INT32_MAX / 2) return 0;
    // No code page here yields more than one code unit per byte but for a short tail
    // (GB18030 and UTF-32 give two for four bytes); a larger need is met by the retry.
    GrowTo(out, bytes.size() + 16);
    // ucnv_toUChars resets the converter first and flushes it at the end, like ucnv_fromUChars.
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode err = U_ZERO_ERROR;
        const int32_t capacity = static_cast<int32_t>(std::min<std::size_t>(out.size(), INT32_MAX));
        _replaced = 0;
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
