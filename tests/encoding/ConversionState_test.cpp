// Every conversion stands alone: the bytes of a text do not depend on what was converted before,
// stateful code pages end them in their initial shift state, and they decode alone. The stateful
// pages glibc also implements are checked against its iconv.
#include "encoding/CodePageConverter.h"
#include "encoding/Encoding.h"
#include "encoding/Utils.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarnix::CalcHelper {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Encode(CodePageConverter& c, std::u16string_view text, std::size_t* replaced = nullptr) {
    std::vector<char> out;
    const std::size_t n = c.Encode(text, out, replaced);
    return Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n));
}

std::u16string Decode(CodePageConverter& c, const Bytes& bytes, std::size_t* replaced = nullptr) {
    std::u16string out;
    out.resize(c.Decode(bytes, out, replaced));
    return out;
}

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A text in the script of each offered page (all of it representable there), for the pages that
// need more than ASCII to show their state.
std::u16string ScriptSample(int codePage) {
    switch (codePage) {
    case 932:
    case 20932:
    case 51932:
    case 50220:
    case 50221:
    case 50222: return u"\u65E5\u672C\u8A9E \u30C6\u30AD";
    case 936:
    case 20936:
    case 51936:
    case 50227:
    case 52936:
    case 54936: return u"\u7B80\u4F53 \u4E2D\u6587";
    case 949:
    case 20949:
    case 51949:
    case 50225: return u"\uD55C\uAD6D\uC5B4";
    case 950: return u"\u7E41\u9AD4";
    case 20127: return u"plain";
    case 57002: return u"\u0928\u092E\u0938\u094D\u0924\u0947";
    case 57003:
    case 57006: return u"\u09AC\u09BE\u0982\u09B2\u09BE";
    case 57004: return u"\u0BA4\u0BAE\u0BBF\u0BB4\u0BCD";
    case 57005: return u"\u0C24\u0C46\u0C32\u0C41";
    case 57007: return u"\u0B13\u0B21\u0B3F";
    case 57008: return u"\u0C95\u0CA8\u0CCD\u0CA8";
    case 57009: return u"\u0D2E\u0D32\u0D2F\u0D3E";
    case 57010: return u"\u0A97\u0AC1\u0A9C\u0AB0";
    case 57011: return u"\u0A2A\u0A70\u0A1C\u0A3E";
    // The single-byte exchange pages.
    case 1250:
    case 28592: return u"\u017C\u00F3\u0142\u0107";
    case 1251:
    case 28595:
    case 20866: return u"\u041F\u0440\u0438";
    case 21866: return u"\u041F\u0456\u0491";
    case 1252:
    case 28591:
    case 28605:
    case 850:
    case 10000: return u"caf\u00E9";
    case 1253:
    case 28597: return u"\u039A\u03B1\u03BB";
    case 1254:
    case 28599: return u"\u0131\u011F\u015F";
    case 1255:
    case 28598: return u"\u05E9\u05DC\u05D5\u05DD";
    case 1256:
    case 28596: return u"\u0645\u0631\u062D";
    case 1257:
    case 28603: return u"\u0104\u017E\u0117";
    case 1258: return u"\u0110\u01B0\u01A1";
    case 28593: return u"\u0109\u011D\u0126";
    case 28594: return u"\u0100\u0112\u0138";
    case 28600: return u"\u014A\u0167\u0138";
    case 28601: return u"\u0E2A\u0E27\u0E31";
    case 28604: return u"\u0174\u0177\u1E03";
    case 28606: return u"\u0218\u021A";
    case 437: return u"\u2554\u2550\u00BD";
    case 37:
    case 500:
    case 1047: return u"Hello \u00A2";
    default: return u"Hi \u00E9\u4E2D\U0001F600";
    }
}

TEST(ConversionStateTest, EveryOfferedPageGivesTheSameBytesWhateverCameBefore) {
    for (const Encoding& e : AllEncodings()) {
        SCOPED_TRACE(e.CodePage);
        const std::u16string a = ScriptSample(e.CodePage);
        // Ends in the page's script, and then in ASCII, with the characters that shift in HZ and UTF-7.
        const std::u16string b = u"x ~{+ " + a + u"\r\n" + a + u" end ~";
        // Characters most pages lack, so that a replacement comes after a shift.
        const std::u16string c = a + u"\u00E9\u4E2D\uD55C\u0915\u09AC\uFF71\u20AC?";
        CodePageConverter first(e); // a converter's first conversion
        ASSERT_TRUE(first.IsOpen());
        const Bytes alone = Encode(first, a);
        CodePageConverter reused(e);
        const Bytes bAlone = Encode(reused, b);
        const Bytes cAlone = Encode(reused, c);
        EXPECT_EQ(Encode(reused, a), alone);
        Decode(reused, Concat(Encode(reused, c), Bytes{0x1B, 0x24, 0x42, 0x0E, 0x7E, 0x7B, 0x2B, 0xEF}));
        EXPECT_EQ(Encode(reused, b), bAlone);
        EXPECT_EQ(Encode(reused, a), alone);
        EXPECT_EQ(Encode(reused, c), cAlone);

        // Each decodes alone back to its text, also after bytes that leave a decoder shifted.
        CodePageConverter decoder(e);
        EXPECT_EQ(Decode(decoder, alone), a);
        Decode(decoder, Bytes{0x1B, 0x24, 0x42, 0x0E, 0x7E, 0x7B, 0x2B, 0x41, 0xEF, 0x43});
        EXPECT_EQ(Decode(decoder, bAlone), b);
        std::size_t replaced = 1;
        const std::u16string cBack = Decode(decoder, cAlone, &replaced);
        EXPECT_EQ(replaced, 0u) << "the bytes of a lossy text are well formed";
        EXPECT_EQ(cBack.substr(0, a.size()), a);
    }
}

TEST(ConversionStateTest, BytesEndInTheInitialStateSoThatTheyJoin) {
    // The bytes of two texts one after the other decode to the two texts: the first ends in the
    // state the second starts from. Plain ASCII after a shifted text shows a shift left open. (A
    // shift out and straight back in is refused by ICU's decoders, so each text starts in ASCII.)
    for (const Encoding& e : AllEncodings()) {
        SCOPED_TRACE(e.CodePage);
        CodePageConverter c(e);
        const std::u16string shifted = ScriptSample(e.CodePage);
        for (const std::u16string& next : {std::u16string(u"ab"), u" " + shifted, u"~{" + shifted}) {
            EXPECT_EQ(Decode(c, Concat(Encode(c, shifted), Encode(c, next))), shifted + next);
        }
    }
}

TEST(ConversionStateTest, IsciiBytesEndWithThePagesOwnScriptSelected) {
    // A Bengali word in the Devanagari page, and the reverse: the bytes end by selecting the
    // page's script again (EF and its code), and a page's own script needs no switch at the end.
    const std::u16string bengali = u"\u09AC\u09BE\u0982\u09B2\u09BE";
    const std::u16string devanagari = u"\u0928\u092E\u0938\u094D\u0924\u0947";
    for (const Encoding& e : AllEncodings()) {
        if (e.Framing != ShiftFraming::Iscii) continue;
        SCOPED_TRACE(e.CodePage);
        CodePageConverter c(e);
        const std::u16string other = e.IsciiScript == 0x42 ? bengali : devanagari;
        for (const std::u16string& text : {other, other + u" x", u"x" + other + ScriptSample(e.CodePage)}) {
            const Bytes bytes = Encode(c, text);
            ASSERT_GE(bytes.size(), 2u);
            std::optional<std::uint8_t> last;
            for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
                if (bytes[i] == 0xEF) last = bytes[i + 1];
            }
            EXPECT_EQ(last, e.IsciiScript);
            EXPECT_EQ(Decode(c, bytes), text);
        }
        const Bytes own = Encode(c, ScriptSample(e.CodePage) + u" x");
        EXPECT_NE(own[own.size() - 2], 0xEF) << "no switch needed";
    }
}

TEST(ConversionStateTest, HzWritesShiftsOnlyAroundGbRuns) {
    const Encoding& hz = *FindEncoding(52936);
    const struct {
        std::u16string text;
        std::u16string bytes;
    } cases[] = {
        {u"Hi\u4E2D\u6587", u"48 69 7E 7B 56 50 4E 44 7E 7D"},
        {u"a", u"61"},
        {u"\u4E2D", u"7E 7B 56 50 7E 7D"},
        {u"~", u"7E 7E"},
        {u"\u4E2D~\u6587", u"7E 7B 56 50 7E 7D 7E 7E 7E 7B 4E 44 7E 7D"}, // "~" is ASCII: the run ends
        {u"\u4E2D\n\u6587", u"7E 7B 56 50 7E 7D 0A 7E 7B 4E 44 7E 7D"},
        {u"~{}", u"7E 7E 7B 7D"},
        {u"\u00E9a", u"7E 7B 28 26 7E 7D 61"},
        {u"\u4E2D\uFF71\u20AC\u6587",
         u"7E 7B 56 50 7E 7D 3F 3F 7E 7B 4E 44 7E 7D"}, // GBK has both, GB 2312 neither
    };
    // The most bytes per character: every GB run a single ideograph, every gap a "~" (8 bytes).
    std::u16string worst;
    for (int i = 0; i < 1000; ++i) worst += u"\u4E2D~";
    EXPECT_EQ(Utils::StringEncoding(hz, worst).size(), Utils::HexStringLength(1000 * 8));
    EXPECT_EQ(Utils::BytesStringEncoding(hz, Utils::StringEncoding(hz, worst)), worst);
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(Utils::StringEncoding(hz, text), bytes);
        if (bytes.find(u"3F") == std::u16string::npos) {
            EXPECT_EQ(Utils::BytesStringEncoding(hz, bytes), text);
        }
    }
}

TEST(ConversionStateTest, HzCarriesGb2312InSevenBitsAndEachCharacterDecodesAlone) {
    // Each character alone is "?" (counted) or "~{", a pair of bytes from 21 to 7E and "~}", which
    // decodes alone back to it; a GB 2312 ideograph's pair is its EUC-CN pair less 80 80.
    CodePageConverter hz(*FindEncoding(52936));
    CodePageConverter euc(*FindEncoding(51936));
    int carried = 0;
    int ideographs = 0;
    for (char16_t ch = 0x80; ch < 0xFFFE; ++ch) {
        if (ch >= 0xD800 && ch < 0xE000) continue;
        const std::u16string text(1, ch);
        std::size_t replaced = 0;
        const Bytes bytes = Encode(hz, text, &replaced);
        if (replaced != 0) {
            ASSERT_EQ(bytes, Bytes{'?'}) << std::hex << int(ch);
            ASSERT_EQ(replaced, 1u);
            continue;
        }
        ASSERT_EQ(bytes.size(), 6u) << std::hex << int(ch);
        ASSERT_EQ(Bytes(bytes.begin(), bytes.begin() + 2), (Bytes{'~', '{'}));
        ASSERT_EQ(Bytes(bytes.end() - 2, bytes.end()), (Bytes{'~', '}'}));
        for (int i : {2, 3})
            ASSERT_TRUE(bytes[i] >= 0x21 && bytes[i] <= 0x7E) << std::hex << int(ch);
        ASSERT_EQ(Decode(hz, bytes), text) << std::hex << int(ch);
        ++carried;
        std::size_t eucReplaced = 0;
        const Bytes pair = Encode(euc, text, &eucReplaced);
        // The ideographs fill rows B0 to F7 but for the last five cells of row D7.
        const bool ideograph =
            pair.size() == 2 && pair[0] >= 0xB0 && pair[0] <= 0xF7 && !(pair[0] == 0xD7 && pair[1] > 0xF9);
        if (eucReplaced == 0 && ideograph) {
            EXPECT_EQ(Bytes(bytes.begin() + 2, bytes.begin() + 4),
                      (Bytes{std::uint8_t(pair[0] - 0x80), std::uint8_t(pair[1] - 0x80)}));
            ++ideographs;
        }
    }
    EXPECT_EQ(ideographs, 6763);
    EXPECT_GE(carried, 7445); // and 682 other characters
}

// glibc's conversion of `text` (UTF-16) to the charset `name`, flushed; nothing when it fails.
std::optional<Bytes> IconvEncode(const char* name, const std::u16string& text) {
    const iconv_t cd = iconv_open(name, "UTF-16LE");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string in(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    std::string out(16 * text.size() + 16, '\0');
    char* ip = in.data();
    std::size_t il = in.size();
    char* op = out.data();
    std::size_t ol = out.size();
    const bool ok = iconv(cd, &ip, &il, &op, &ol) != static_cast<std::size_t>(-1) &&
                    iconv(cd, nullptr, nullptr, &op, &ol) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!ok) return std::nullopt;
    return Bytes(out.data(), op);
}

// glibc's decoding of `bytes` from the charset `name`; nothing when any byte does not decode.
std::optional<std::u16string> IconvDecode(const char* name, const Bytes& bytes) {
    const iconv_t cd = iconv_open("UTF-16LE", name);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string in(bytes.begin(), bytes.end());
    std::u16string out(bytes.size() + 16, u'\0');
    char* ip = in.data();
    std::size_t il = in.size();
    char* op = reinterpret_cast<char*>(out.data());
    std::size_t ol = out.size() * 2;
    const bool ok = iconv(cd, &ip, &il, &op, &ol) != static_cast<std::size_t>(-1) && il == 0;
    iconv_close(cd);
    if (!ok) return std::nullopt;
    out.resize(static_cast<std::size_t>(op - reinterpret_cast<char*>(out.data())) / 2);
    return out;
}

TEST(ConversionStateTest, StatefulPagesAgreeWithGlibc) {
    const struct {
        int codePage;
        const char* iconvName;
        bool sameBytes; // else each side decodes the other's bytes: the forms may differ and be valid
        std::vector<std::u16string> texts;
    } cases[] = {
        {50220,
         "ISO-2022-JP",
         true,
         {u"a", u"\u4E2D", u"Hi\u4E2D\u6587", u"\u65E5\u672C\u8A9E\n\u30C6\u30AD x"}},
        {50221, "ISO-2022-JP-2", true, {u"Hi\u4E2D\u6587", u"a\u00E9", u"\u00E9\u65E5 x"}}, // JIS X 0212
        {50222, "ISO-2022-JP-2", true, {u"\u4E2D", u"\uD55C\uAD6D", u"x\u65E5\u672C\u8A9E"}},
        {50222, "ISO-2022-JP-2", false, {u"a\u00E9", u"\u00E9\u4E2Dz"}}, // Latin-1 by single shift
        {50225,
         "ISO-2022-KR",
         true,
         {u"a", u"\u4E2D", u"Hi\u4E2D\u6587", u"\uD55C\uAD6D\uC5B4 text\r\n\uD55C"}},
        {50227, "ISO-2022-CN", true, {u"a", u"\u4E2D", u"Hi\u4E2D\u6587", u"\u00E9 \u7B80\u4F53\n\u4E2D"}},
        {65000,
         "UTF-7",
         false,
         {u"a+b", u"x~y!", u"Hi\u4E2D\u6587", u"\U0001F600-", u"\uD55C +- \u00E9\u00E9\u00E9"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.codePage);
        CodePageConverter c(*FindEncoding(row.codePage));
        for (const std::u16string& text : row.texts) {
            SCOPED_TRACE(ToUtf8(text));
            const Bytes ours = Encode(c, text);
            const std::optional<Bytes> theirs = IconvEncode(row.iconvName, text);
            ASSERT_TRUE(theirs.has_value()) << "glibc lacks " << row.iconvName;
            if (row.sameBytes) {
                EXPECT_EQ(ours, *theirs);
            }
            EXPECT_EQ(IconvDecode(row.iconvName, ours), text);
            EXPECT_EQ(Decode(c, *theirs), text);
        }
    }
}

TEST(ConversionStateTest, ReplacementsAreCountedExactly) {
    // A "?" or U+FFFD that the input itself holds is no replacement; one character replaced is
    // one count, whatever its length in code units or bytes.
    const struct {
        int codePage;
        std::u16string text;
        std::size_t replaced;
    } encodes[] = {
        {20127, u"A\u00E9", 1},
        {20127, u"A?", 0},
        {20127, u"\u00E9?\u00FC", 2},
        {20127, u"\U0001F600", 1},
        {20127, u"\uFFFD", 1},
        {65001, u"\uFFFD?", 0},
        {65001, u"a\xD800z", 1},
        {932, u"\u65E5\uD55C?", 1},
        {20127, u"soft\u00ADhyphen", 1},
        {932, u"\u200Dx", 1}, // ignorable, yet lost
        {50220, u"\u4E2D\uD55C\uD55C", 2},
        {50225, u"\u00E9\uD55C", 1},
        {52936, u"\u4E2D\uFF71\u20AC?", 2},
        {52936, u"~?", 0},
        {57002, u"\u0915\u4E2D", 1},
        {57003, u"\u0915\u09AC", 0},
        {65000, u"\u4E2D?", 0},
        {1200, u"\xDC00", 1},
    };
    for (const auto& [codePage, text, replaced] : encodes) {
        SCOPED_TRACE(codePage);
        std::size_t count = 99;
        const std::u16string bytes = Utils::StringEncoding(*FindEncoding(codePage), text, &count);
        EXPECT_EQ(count, replaced) << bytes.size();
    }
    const struct {
        int codePage;
        std::u16string bytes;
        std::size_t replaced;
    } decodes[] = {
        {65001, u"41 C3", 1},       {65001, u"EF BF BD 3F", 0},
        {65001, u"FF 41 FE", 2},    {65001, u"41", 0},
        {932, u"82 A0 FF", 1},      {1200, u"41 00 00 D8", 1},
        {50220, u"1B 24 42 46", 1}, {52936, u"7E 7B 56 50 7E 7D", 0},
        {20127, u"41 80 81", 2},    {65000, u"2B 2F 2F 30 2D", 0}, // U+FFFD itself
    };
    for (const auto& [codePage, bytes, replaced] : decodes) {
        SCOPED_TRACE(codePage);
        std::size_t count = 99;
        const std::u16string text = Utils::BytesStringEncoding(*FindEncoding(codePage), bytes, &count);
        EXPECT_EQ(count, replaced) << ToUtf8(text);
    }
    // An invalid byte string and the empty text replace nothing.
    std::size_t count = 99;
    EXPECT_EQ(Utils::BytesStringEncoding(*FindEncoding(65001), u"48 G9", &count), u"");
    EXPECT_EQ(count, 0u);
    count = 99;
    EXPECT_EQ(Utils::StringEncoding(*FindEncoding(65001), u"", &count), u"");
    EXPECT_EQ(count, 0u);
}

} // namespace
} // namespace Tarnix::CalcHelper
