/*
 * Pins down the list of offered encodings and checks that each fixed entry really converts text. A
 * table of code pages, web names and sample texts is the reference: one test compares the list
 * with it row by row, others push its samples through StringEncoding to a string of hex bytes and
 * back through BytesStringEncoding. The remaining tests cover lookup by code page, display names,
 * uniqueness and the list being built once. The tests share only that constant table and the
 * encoding list, so they can run in any order.
 */
#include "encoding/Encoding.h"

#include "encoding/EncodingNameConverter.h"
#include "encoding/Utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Tarnix::CalcHelper {
namespace {

// One expected row. The sample must be fully representable in its page and hold no "?", because
// the round trip test takes a 3F byte for a replacement.
struct Offered {
    int codePage;
    const char* webName;
    std::u16string sample; // text in the code page's script
};

// Every code page ICU implements, in list order, with a sample the round trip must preserve.
const std::vector<Offered>& OfferedPages() {
    // Built on the first call and then shared, so iterators from separate calls belong to the same
    // vector; the ISCII test passes begin() and end() from two calls to one search.
    static const std::vector<Offered> rows = {
        {932, "shift_jis", u"\u65E5\u672C\u8A9E \u30C6\u30AD\u30B9\u30C8 \uFF71\uFF72 \u2460"},
        {936, "gb2312", u"\u7B80\u4F53\u4E2D\u6587 GBK \u9F98"},
        {949, "ks_c_5601-1987", u"\uD55C\uAD6D\uC5B4 \uB620"},
        {950, "big5", u"\u7E41\u9AD4\u4E2D\u6587"},
        {1200, "utf-16", u"Hi \u00E9\u4E2D\U0001F600"},
        {1201, "utf-16BE", u"Hi \u00E9\u4E2D\U0001F600"},
        {12000, "utf-32", u"Hi \u00E9\u4E2D\U0001F600"},
        {12001, "utf-32BE", u"Hi \u00E9\u4E2D\U0001F600"},
        {20127, "us-ascii", u"ASCII ~{}|\x7F"},
        {20932, "EUC-JP", u"\u65E5\u672C\u8A9E\uFF71"},
        {20936, "x-cp20936", u"\u7B80\u4F53\u4E2D\u6587"},
        {20949, "x-cp20949", u"\uD55C\uAD6D\uC5B4"},
        {50220, "iso-2022-jp", u"\u65E5\u672C\u8A9E \u30C6\u30AD\u30B9\u30C8"},
        {50221, "csISO2022JP", u"\u65E5\u672C\u8A9E \u30C6\u30AD\u30B9\u30C8"},
        {50222, "iso-2022-jp", u"\u65E5\u672C\u8A9E \uFF71\uFF72"},
        {50225, "iso-2022-kr", u"\uD55C\uAD6D\uC5B4 text"},
        {50227, "x-cp50227", u"\u7B80\u4F53\u4E2D\u6587 text"},
        {51932, "euc-jp", u"\u65E5\u672C\u8A9E\uFF71"},
        {51936, "EUC-CN", u"\u7B80\u4F53\u4E2D\u6587"},
        {51949, "euc-kr", u"\uD55C\uAD6D\uC5B4"},
        {52936, "hz-gb-2312", u"\u7B80\u4F53 ~ \u4E2D\u6587"},
        {54936, "GB18030", u"\u7B80\u4F53\u4E2D\u6587 \u00E9\U0001F600"},
        {57002, "x-iscii-de", u"\u0928\u092E\u0938\u094D\u0924\u0947"},       // Devanagari
        {57003, "x-iscii-be", u"\u09AC\u09BE\u0982\u09B2\u09BE"},             // Bengali
        {57004, "x-iscii-ta", u"\u0BA4\u0BAE\u0BBF\u0BB4\u0BCD"},             // Tamil
        {57005, "x-iscii-te", u"\u0C24\u0C46\u0C32\u0C41\u0C17\u0C41"},       // Telugu
        {57006, "x-iscii-as", u"\u0985\u09B8\u09AE"},                         // Assamese
        {57007, "x-iscii-or", u"\u0B13\u0B21\u0B3F\u0B06"},                   // Oriya
        {57008, "x-iscii-ka", u"\u0C95\u0CA8\u0CCD\u0CA8\u0CA1"},             // Kannada
        {57009, "x-iscii-ma", u"\u0D2E\u0D32\u0D2F\u0D3E\u0D33\u0D02"},       // Malayalam
        {57010, "x-iscii-gu", u"\u0A97\u0AC1\u0A9C\u0AB0\u0abe\u0AA4\u0AC0"}, // Gujarati
        {57011, "x-iscii-pa", u"\u0A2A\u0A70\u0A1C\u0A3E\u0A2C\u0A40"},       // Punjabi
        {65000, "utf-7", u"Hi \u00E9\u4E2D\U0001F600 +-"},
        {65001, "utf-8", u"Hi \u00E9\u4E2D\U0001F600"},
    };
    return rows;
}

// The order is part of what is checked, and names must match in case too: 20932 is "EUC-JP" while
// 51932 is "euc-jp".
TEST(AllEncodingsTest, OffersTheImplementedCodePagesInListOrderWithTheirWebNames) {
    const std::vector<Encoding>& all = AllEncodings();
    const std::vector<Offered>& expected = OfferedPages();
    // The single-byte exchange pages follow them (ExchangeCodePages_test).
    ASSERT_GT(all.size(), expected.size());
    // The converter must give one name per encoding at the same index. The size check stops the
    // test before names[i] could run past the end.
    const std::vector<std::string_view> names = EncodingNameConverter(all);
    ASSERT_EQ(names.size(), all.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].codePage);
        EXPECT_EQ(all[i].CodePage, expected[i].codePage);
        EXPECT_EQ(all[i].WebName, expected[i].webName);
        EXPECT_EQ(names[i], expected[i].webName);
    }
    EXPECT_EQ(all.front().CodePage, 932); // the initial encoding
}

TEST(AllEncodingsTest, ListNamesShowTheCodePageAndAreUnique) {
    EXPECT_EQ(EncodingListName(*FindEncoding(932)), "shift_jis (932)");
    EXPECT_EQ(EncodingListName(*FindEncoding(50220)), "iso-2022-jp (50220)");
    EXPECT_EQ(EncodingListName(*FindEncoding(50222)), "iso-2022-jp (50222)");
    std::set<std::string> names;
    // insert returns false in second for a name already present, so a duplicate is reported with
    // its code page.
    for (const Encoding& e : AllEncodings()) EXPECT_TRUE(names.insert(EncodingListName(e)).second) << e.CodePage;
}

// Equal addresses show that both calls return the same vector, not an equal copy. The fresh build
// is compared by size and code page only.
TEST(AllEncodingsTest, IsBuiltOnceAndAgreesWithAFreshBuild) {
    EXPECT_EQ(&AllEncodings(), &AllEncodings());
    const std::vector<Encoding> fresh = InitEncodings();
    ASSERT_EQ(fresh.size(), AllEncodings().size());
    for (std::size_t i = 0; i < fresh.size(); ++i) EXPECT_EQ(fresh[i].CodePage, AllEncodings()[i].CodePage);
}

// Both lookups must report an absent page in their own way: GetEncoding with an empty optional,
// FindEncoding with a null pointer. 0 and -1 cover numbers that name no page.
TEST(AllEncodingsTest, SkipsCodePagesWithoutAGenuineConverter) {
    for (int cp : {1361, 10001, 10002, 10003, 10008, 20000, 20001, 20002, 20003, 20004, 20005, 20261, 874, 0, -1}) {
        SCOPED_TRACE(cp);
        EXPECT_FALSE(GetEncoding(cp).has_value());
        EXPECT_EQ(FindEncoding(cp), nullptr);
    }
    const Encoding* utf8 = FindEncoding(65001);
    ASSERT_NE(utf8, nullptr);
    // Compares addresses, so FindEncoding must point into the shared list. The fixed list has 34
    // rows, which puts the last at index 33; adding or removing a row moves this number.
    EXPECT_EQ(utf8, &AllEncodings()[33]); // the last of the fixed list
}

TEST(AllEncodingsTest, EveryOfferedCodePageRoundTripsASampleInItsScript) {
    for (const Offered& row : OfferedPages()) {
        SCOPED_TRACE(row.codePage);
        const Encoding* e = FindEncoding(row.codePage);
        ASSERT_NE(e, nullptr);
        const std::u16string bytes = Utils::StringEncoding(*e, row.sample);
        ASSERT_FALSE(bytes.empty());
        // Bytes are written as two digits and a space, so "3F" can match only a whole byte. It
        // also matches a 3F that is half of a multi-byte character, so a new sample must avoid
        // those as well.
        EXPECT_EQ(bytes.find(u"3F"), std::u16string::npos) << "a character was replaced";
        EXPECT_EQ(Utils::BytesStringEncoding(*e, bytes), row.sample);
    }
}

TEST(AllEncodingsTest, EachIsciiCodePageHasItsOwnScriptAsTheDefault) {
    // ICU opens every ISCII encoding with a script switch (ATR, EF and the script's code); it must
    // name the page's script, and bytes without it must decode in that script.
    const std::pair<int, std::u16string> scriptCodes[] = {
        {57002, u"42"}, {57003, u"43"}, {57004, u"44"}, {57005, u"45"}, {57006, u"43"},
        {57007, u"47"}, {57008, u"48"}, {57009, u"49"}, {57010, u"4A"}, {57011, u"4B"},
    };
    for (const auto& [codePage, script] : scriptCodes) {
        SCOPED_TRACE(codePage);
        const Encoding& e = *FindEncoding(codePage);
        // The result is dereferenced unchecked, so each page in scriptCodes needs a row in
        // OfferedPages.
        const auto row = std::find_if(OfferedPages().begin(), OfferedPages().end(),
                                      [&](const Offered& o) { return o.codePage == codePage; });
        const std::u16string bytes = Utils::StringEncoding(e, row->sample);
        // The switch takes six characters, two hex bytes each followed by a space: for 57002 the
        // string starts with "EF 42 ". Dropping them leaves a body that can decode correctly only
        // if the page itself supplies the script.
        ASSERT_EQ(bytes.substr(0, 6), u"EF " + script + u" ");
        const std::u16string body = bytes.substr(6);
        EXPECT_EQ(body.find(u"EF"), std::u16string::npos) << "a second script switch";
        EXPECT_EQ(Utils::BytesStringEncoding(e, body), row->sample);
    }
}

TEST(AllEncodingsTest, CodePagesThatShareAWebNameStayDistinctEntries) {
    std::set<int> codePages;
    for (const Encoding& e : AllEncodings()) EXPECT_TRUE(codePages.insert(e.CodePage).second) << e.CodePage;
    // The half-width katakana tell the two ISO-2022-JP pages apart.
    EXPECT_EQ(Utils::StringEncoding(*FindEncoding(50220), u"\uFF71"), u"1B 24 42 25 22 1B 28 42");
    // 50220 has no half-width form: it writes the full-width katakana 25 22 between the escapes 1B
    // 24 42 and 1B 28 42, so U+FF71 would not survive a round trip and its sample leaves it out.
    // 50222 keeps it as the single byte 31 between shift out (0E) and shift in (0F).
    EXPECT_EQ(Utils::StringEncoding(*FindEncoding(50222), u"\uFF71"), u"0E 31 0F");
}

} // namespace
} // namespace Tarnix::CalcHelper
