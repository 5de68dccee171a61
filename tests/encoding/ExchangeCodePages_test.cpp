// The single-byte code pages offered after the fixed list: where they stand, a sample of each
// script through a round trip, every byte against glibc's iconv, and the same replacement rules.
#include "encoding/CodePageConverter.h"
#include "encoding/Encoding.h"
#include "encoding/EncodingNameConverter.h"
#include "encoding/Utils.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tarnix::CalcHelper {
namespace {

struct Page {
    int codePage;
    const char* webName;
    const char* iconvName;
    std::u16string sample; // text in the code page's script
};

const std::vector<Page>& ExchangePages() {
    static const std::vector<Page> rows = {
        {1250, "windows-1250", "CP1250", u"Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144"},
        {1251, "windows-1251", "CP1251", u"\u0421\u044A\u0435\u0448\u044C \u0436\u0435 \u0435\u0449\u0451"},
        {1252, "windows-1252", "CP1252", u"Cr\u00E8me br\u00FBl\u00E9e \u20AC \u0153"},
        {1253, "windows-1253", "CP1253", u"\u039A\u03B1\u03BB\u03B7\u03BC\u03AD\u03C1\u03B1"},
        {1254, "windows-1254", "CP1254", u"I\u015F\u0131k \u011F\u00FC\u015F\u00F6\u00E7 \u0130"},
        {1255, "windows-1255", "CP1255", u"\u05E9\u05DC\u05D5\u05DD \u20AA"},
        {1256, "windows-1256", "CP1256", u"\u0645\u0631\u062D\u0628\u0627 \u067E"},
        {1257, "windows-1257", "CP1257", u"\u0104\u017Euolas \u0117\u012F\u0161\u0173"},
        {1258, "windows-1258", "CP1258", u"\u0110\u01B0\u01A1ng \u00EA\u0301"},
        {28591, "iso-8859-1", "ISO-8859-1", u"Gr\u00FC\u00DFe, se\u00F1or \u00BF"},
        {28592, "iso-8859-2", "ISO-8859-2",
         u"Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144"},
        {28593, "iso-8859-3", "ISO-8859-3", u"\u0109\u011D\u0125\u0135\u015D\u016D \u0126 \u017C"},
        {28594, "iso-8859-4", "ISO-8859-4", u"\u0100\u0101\u0112\u0113\u012A\u012B\u016A\u016B \u0138"},
        {28595, "iso-8859-5", "ISO-8859-5", u"\u041F\u0440\u0438\u0432\u0435\u0442"},
        {28596, "iso-8859-6", "ISO-8859-6", u"\u0645\u0631\u062D\u0628\u0627"},
        {28597, "iso-8859-7", "ISO-8859-7", u"\u039A\u03B1\u03BB\u03B7\u03BC\u03AD\u03C1\u03B1"},
        {28598, "iso-8859-8", "ISO-8859-8", u"\u05E9\u05DC\u05D5\u05DD"},
        {28599, "iso-8859-9", "ISO-8859-9", u"I\u015F\u0131k \u011F\u00FC\u015F\u00F6\u00E7 \u0130"},
        {28600, "iso-8859-10", "ISO-8859-10", u"\u014A\u0167\u0138\u0100 \u00F0 \u00FE"},
        {28601, "iso-8859-11", "ISO-8859-11", u"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35"},
        {28603, "iso-8859-13", "ISO-8859-13", u"\u0104\u017Euolas \u0117\u012F\u0161\u0173"},
        {28604, "iso-8859-14", "ISO-8859-14", u"\u0174\u0177 \u1E03 \u1E81"},
        {28605, "iso-8859-15", "ISO-8859-15", u"\u20AC \u0152\u0153 \u0160\u0161 \u017D\u017E \u0178"},
        {28606, "iso-8859-16", "ISO-8859-16", u"\u0218 \u0219 \u021A \u021B \u20AC"},
        {437, "IBM437", "CP437", u"\u2554\u2550\u2557 \u00BD \u00F1 \u00DF"},
        {850, "ibm850", "CP850", u"\u00C7\u00E0 \u00F8 \u00FF \u00B6 \u2551"},
        {20866, "koi8-r", "KOI8-R", u"\u041F\u0440\u0438\u0432\u0435\u0442 \u2500 \u0451"},
        {21866, "koi8-u", "KOI8-U", u"\u041F\u0440\u0438\u0432\u0456\u0442 \u0491 \u0454 \u0457"},
        {10000, "macintosh", "MACINTOSH", u"Caf\u00E9 \u2211 \u03C0 \u2260 \uFB01"},
        {37, "IBM037", "IBM037", u"Hello, World! 123 \u00A2 \u00AC"},
        {500, "IBM500", "IBM500", u"Hello [World] \u00A2"},
        {1047, "IBM01047", "IBM1047", u"Hello [World] {x} ^ \u00AC"},
    };
    return rows;
}

// ICU on Debian 12 has no ISO 8859-16 table; like any page ICU lacks, it is then left out.
bool Expected(const Page& p) {
    return p.codePage != 28606 || GetEncoding(28606).has_value();
}

using Bytes = std::vector<std::uint8_t>;

std::u16string Decode(const Encoding& e, const Bytes& bytes, std::size_t* replaced = nullptr) {
    std::u16string out;
    out.resize(CodePageConverter::For(e)->Decode(bytes, out, replaced));
    return out;
}

Bytes Encode(const Encoding& e, const std::u16string& text, std::size_t* replaced = nullptr) {
    std::vector<char> out;
    const std::size_t n = CodePageConverter::For(e)->Encode(text, out, replaced);
    return Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n));
}

// glibc's decoding of one byte; nothing when the byte has no character in the charset.
std::optional<std::u16string> IconvDecodeByte(const char* name, std::uint8_t byte) {
    const iconv_t cd = iconv_open("UTF-16LE", name);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    char in = static_cast<char>(byte);
    char16_t out[8];
    char* ip = &in;
    std::size_t il = 1;
    char* op = reinterpret_cast<char*>(out);
    std::size_t ol = sizeof out;
    const bool ok = iconv(cd, &ip, &il, &op, &ol) != static_cast<std::size_t>(-1) && il == 0 &&
                    iconv(cd, nullptr, nullptr, &op, &ol) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!ok) return std::nullopt;
    return std::u16string(out, reinterpret_cast<char16_t*>(op));
}

} // namespace

TEST(ExchangeCodePagesTest, FollowTheFixedListInOrderWithTheirNumbers) {
    const std::vector<Encoding>& all = AllEncodings();
    ASSERT_GT(all.size(), 34u);
    EXPECT_EQ(all[33].CodePage, 65001); // the fixed list ends where it always did
    std::size_t i = 34;
    for (const Page& p : ExchangePages()) {
        SCOPED_TRACE(p.codePage);
        if (!Expected(p)) {
            EXPECT_EQ(FindEncoding(p.codePage), nullptr);
            continue;
        }
        ASSERT_LT(i, all.size());
        EXPECT_EQ(all[i].CodePage, p.codePage);
        EXPECT_EQ(all[i].WebName, p.webName);
        EXPECT_EQ(EncodingListName(all[i]), std::string(p.webName) + " (" + std::to_string(p.codePage) + ")");
        ++i;
    }
    EXPECT_EQ(i, all.size());
}

TEST(ExchangeCodePagesTest, RoundTripASampleInTheirScript) {
    for (const Page& p : ExchangePages()) {
        if (!Expected(p)) continue;
        SCOPED_TRACE(p.codePage);
        const Encoding& e = *FindEncoding(p.codePage);
        std::size_t replaced = 1;
        const Bytes bytes = Encode(e, p.sample, &replaced);
        EXPECT_EQ(replaced, 0u) << "a character was replaced";
        EXPECT_EQ(bytes.size(), p.sample.size()) << "one byte a character";
        EXPECT_EQ(Decode(e, bytes), p.sample);
        // The same through the byte-string helpers the page uses.
        EXPECT_EQ(Utils::BytesStringEncoding(e, Utils::StringEncoding(e, p.sample)), p.sample);
    }
}

// Each byte decodes as glibc decodes it, and the character glibc gives encodes back to that byte.
// The differences are the tables' own, each listed with the character ICU gives.
TEST(ExchangeCodePagesTest, EveryByteAgreesWithGlibc) {
    const std::map<std::pair<int, int>, char16_t> differences = {
        {{437, 0xE6}, u'\u03BC'},   // Greek mu; glibc the micro sign
        {{10000, 0xC6}, u'\u2206'}, // increment; glibc Greek capital delta (Apple's table before 8.5)
        {{10000, 0xF0}, u'\uF8FF'}, // the Apple logo in Apple's private-use code; glibc its own
    };
    int compared = 0;
    for (const Page& p : ExchangePages()) {
        if (!Expected(p)) continue;
        SCOPED_TRACE(p.codePage);
        const Encoding& e = *FindEncoding(p.codePage);
        ASSERT_TRUE(IconvDecodeByte(p.iconvName, 0x41).has_value()) << "glibc lacks " << p.iconvName;
        for (int b = 0; b < 256; ++b) {
            SCOPED_TRACE(b);
            std::size_t replaced = 0;
            const std::u16string ours = Decode(e, Bytes{static_cast<std::uint8_t>(b)}, &replaced);
            const std::optional<std::u16string> theirs =
                IconvDecodeByte(p.iconvName, static_cast<std::uint8_t>(b));
            const auto known = differences.find({p.codePage, b});
            if (known != differences.end()) {
                EXPECT_EQ(ours, std::u16string(1, known->second));
                continue;
            }
            if (!theirs.has_value() || theirs->empty()) {
                // A byte glibc leaves out is U+FFFD here and counted, or a character ICU adds.
                EXPECT_EQ(ours.size(), 1u);
                EXPECT_TRUE(replaced == 1 ? ours == u"\uFFFD" : ours != u"\uFFFD")
                    << std::hex << int(ours[0]);
                continue;
            }
            EXPECT_EQ(ours, *theirs) << std::hex << int(ours.empty() ? 0 : ours[0]) << " glibc "
                                     << int((*theirs)[0]);
            std::size_t encReplaced = 1;
            EXPECT_EQ(Encode(e, *theirs, &encReplaced), Bytes{static_cast<std::uint8_t>(b)});
            EXPECT_EQ(encReplaced, 0u);
            ++compared;
        }
    }
    EXPECT_GT(compared, 31 * 200);
}

TEST(ExchangeCodePagesTest, ReplaceLikeEveryOtherPage) {
    // A character the page lacks becomes the page's own "?" and is counted; "?" itself is none.
    for (const Page& p : ExchangePages()) {
        if (!Expected(p)) continue;
        SCOPED_TRACE(p.codePage);
        const Encoding& e = *FindEncoding(p.codePage);
        const Bytes question = Encode(e, u"?");
        ASSERT_EQ(question.size(), 1u);
        std::size_t replaced = 0;
        EXPECT_EQ(Encode(e, u"\U0001F600?\u4E2D", &replaced), (Bytes{question[0], question[0], question[0]}));
        EXPECT_EQ(replaced, 2u);
    }
    EXPECT_EQ(Utils::StringEncoding(*FindEncoding(37), u"A?\u4E2D"), u"C1 6F 6F"); // EBCDIC's "?" is 6F
}

} // namespace Tarnix::CalcHelper
