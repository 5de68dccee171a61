#include "encoding/Utils.h"

#include "encoding/Encoding.h"
#include "tests/support/ByteStringRules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <malloc.h>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnix::CalcHelper {
namespace {

const Encoding& Cp(int codePage) {
    const Encoding* e = FindEncoding(codePage);
    if (e == nullptr) throw std::runtime_error("code page not offered: " + std::to_string(codePage));
    return *e;
}

// Readable failure output for UTF-16 strings.
std::string Show(std::u16string_view s) {
    std::string out;
    for (char16_t c : s) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char buf[12];
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out;
}

TEST(Lookup32UnsafeTest, EveryEntryHoldsTwoUpperCaseDigitsFirstInLowHalf) {
    const char16_t* digits = u"0123456789ABCDEF";
    for (unsigned b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::uint32_t entry = Utils::s_lookup32Unsafe[b];
        EXPECT_EQ(static_cast<char16_t>(entry & 0xFFFF), digits[b >> 4]);
        EXPECT_EQ(static_cast<char16_t>(entry >> 16), digits[b & 0xF]);
    }
}

TEST(ToHexStringTest, WritesUpperCaseDigitsWithSingleSpaces) {
    struct Row {
        std::vector<std::uint8_t> bytes;
        std::u16string expected;
    } rows[] = {
        {{72}, u"48"},
        {{72, 101, 10}, u"48 65 0A"},
        {{0x00, 0xFF, 0xab, 0x7f}, u"00 FF AB 7F"},
        {{}, u""}, // nothing to write: no dangling space and no underflow
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Show(row.expected));
        EXPECT_EQ(Utils::ToHexString(row.bytes.data(), row.bytes.size()), row.expected);
    }
}

TEST(ToHexStringTest, AgreesWithAPlainWriterAtEveryLength) {
    // Long inputs are written many bytes a step; every length around the step sizes and every
    // byte value must come out as two upper-case digits and one space between bytes.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> byteOf(0, 255);
    for (std::size_t length = 1; length <= 300; ++length) {
        SCOPED_TRACE(length);
        std::vector<std::uint8_t> bytes(length);
        for (std::size_t i = 0; i < length; ++i) {
            bytes[i] = static_cast<std::uint8_t>(length == 256 ? static_cast<int>(i) : byteOf(random));
        }
        std::u16string expected;
        for (std::uint8_t b : bytes) {
            char pair[3];
            std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned>(b));
            if (!expected.empty()) expected += u' ';
            expected += static_cast<char16_t>(pair[0]);
            expected += static_cast<char16_t>(pair[1]);
        }
        ASSERT_EQ(Show(Utils::ToHexString(bytes.data(), bytes.size())), Show(expected));
        // The writer into caller memory touches exactly its characters.
        std::u16string out(expected.size() + 2, u'#');
        Utils::WriteHexString(bytes, out.data() + 1);
        ASSERT_EQ(Show(out), Show(u"#" + expected + u"#"));
    }
}

TEST(ToHexStringTest, EveryByteValueReadsBack) {
    std::vector<std::uint8_t> all(256);
    for (int b = 0; b < 256; ++b) all[b] = static_cast<std::uint8_t>(b);
    const std::u16string text = Utils::ToHexString(all.data(), all.size());
    ASSERT_EQ(text.size(), 3u * 256 - 1);
    std::vector<std::uint8_t> back(text.size());
    ASSERT_EQ(Utils::HexStringToBytes(text, back), 256u);
    back.resize(256);
    EXPECT_EQ(back, all);
}

struct ReadRow {
    std::u16string input;
    std::vector<std::uint8_t> expected; // empty: nothing read (error, blank, or only an incomplete byte)
    const char* why;
};

TEST(HexStringToBytesTest, ReadsTheAcceptedFormsAndRejectsTheRest) {
    const ReadRow rows[] = {
        {u"48 69", {0x48, 0x69}, "canonical form"},
        {u"4869", {0x48, 0x69}, "pairs written together"},
        {u"0x48,0x69", {0x48, 0x69}, "prefix and comma"},
        {u"0X48 0x69", {0x48, 0x69}, "upper-case prefix"},
        {u"48\t69\r\n", {0x48, 0x69}, "tab, carriage return and line feed"},
        {u"48 69 ", {0x48, 0x69}, "trailing space"},
        {u"  ,, 48", {0x48}, "leading separators"},
        {u"ab Cd eF", {0xAB, 0xCD, 0xEF}, "digits of both cases"},
        {u"00", {0x00}, "a zero byte is two digits"},
        {u"0A0b", {0x0A, 0x0B}, "a leading zero completes with the next digit"},
        {u"0x0a", {0x0A}, "prefix before a zero high digit"},
        {u"48 6", {0x48}, "incomplete byte at the very end is dropped"},
        {u"48 0x", {0x48}, "prefix at the very end is dropped"},
        {u"48 0", {0x48}, "lone zero at the very end is dropped"},
        {u"4", {}, "lone digit at the end"},
        {u"", {}, "empty"},
        {u" \t\r\n,", {}, "separators only"},
        {u"4 8", {}, "separator inside a byte"},
        {u"0 48", {}, "a lone zero followed by a separator"},
        {u"48 G9", {}, "not a digit"},
        {u"48 6G", {}, "not a digit as the low nibble"},
        {u"0x 48", {}, "separator after the prefix"},
        {u"0xx48", {}, "double prefix"},
        {u"x48", {}, "prefix without zero"},
        {u"48\v69", {}, "vertical tab is no separator"},
        {u"48\f69", {}, "form feed is no separator"},
        {u"48;69", {}, "semicolon is no separator"},
        {u"48 69 Z", {}, "an error at the last character"},
        {u"48\u00A069", {}, "no-break space is no separator"},
        {u"\uFF14\uFF18", {}, "full-width digits are not digits"},
        {std::u16string(u"4\0" u"8", 3), {}, "embedded NUL"},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.why);
        std::vector<std::uint8_t> buffer(row.input.size() + 1, 0xEE);
        const std::size_t n = Utils::HexStringToBytes(row.input, buffer);
        buffer.resize(n);
        EXPECT_EQ(buffer, row.expected);
    }
}

TEST(HexStringToBytesTest, AgreesWithTheRulesOnRandomByteStrings) {
    // Mostly canonical runs of every length, broken at random places by other forms and by
    // characters that are no part of a byte string (above 127 too, where a digit's code plus
    // 0x100 or 0x8000 must not pass for it), so that every way of leaving a fast run is taken.
    const std::u16string pieces[] = {
        u"4A ", u"0f ", u"00 ", u"Ff,", u"12\t", u"9b\r\n", u"0x3C ", u"0X0d", u"5e6F", u" ", u",,", u"0",
        u"7", u"x", u"G", u"\v", u"\u00A0", u"\u0130", u"\u0134", u"\u8034", u"\uFF14", u"\u0660", u"4\u0100 ",
    };
    std::mt19937 random(20240517);
    std::uniform_int_distribution<int> runLength(0, 40);
    std::uniform_int_distribution<int> pieceOf(0, static_cast<int>(std::size(pieces)) - 1);
    std::uniform_int_distribution<int> byteOf(0, 255);
    std::bernoulli_distribution rare(0.15);
    for (int round = 0; round < 4000; ++round) {
        std::u16string input;
        const int parts = runLength(random) % 6 + 1;
        for (int part = 0; part < parts; ++part) {
            std::vector<std::uint8_t> run(static_cast<std::size_t>(runLength(random)));
            for (auto& b : run) b = static_cast<std::uint8_t>(byteOf(random));
            input += Utils::ToHexString(run.data(), run.size());
            input += rare(random) ? pieces[pieceOf(random)] : std::u16string(u" ");
            if (rare(random)) input += pieces[pieceOf(random)];
        }
        SCOPED_TRACE(Show(input));
        std::vector<std::uint8_t> buffer((input.size() + 1) / 2);
        const std::size_t n = Utils::HexStringToBytes(input, buffer);
        buffer.resize(n);
        ASSERT_EQ(buffer, Tarnix::Testing::ReadByRules(input));
    }
}

TEST(HexStringToBytesTest, AnyCharacterAnywhereInALongRunReadsAsTheRulesSay) {
    // Long canonical runs are read many characters a step; one character changed at any place of
    // such a run must give what the rules give. The characters: the other digits and separators,
    // the neighbours of the digit ranges, and characters above 127 whose low byte is a digit or a
    // separator, or that a narrowing to bytes could turn into one.
    const char16_t replacements[] = {
        u'0', u'9', u'a', u'f', u'A', u'F', u' ', u',', u'\t', u'\n', u'\r', u'/', u':', u'@', u'G', u'`', u'g',
        u'x', u'X', u'\v', u'\f', u'\0', u'-', u'<', char16_t(0x80), char16_t(0xA0), char16_t(0xB0), char16_t(0xC1),
        char16_t(0xFF), char16_t(0x130), char16_t(0x120), char16_t(0x141), char16_t(0x7F30), char16_t(0x8030),
        char16_t(0xFF10), char16_t(0xFF20), char16_t(0xFFFF),
    };
    std::vector<std::uint8_t> bytes(60);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 53 + 7);
    const std::u16string run = Utils::ToHexString(bytes.data(), bytes.size()) + u" ";
    for (std::size_t place = 0; place < run.size(); ++place) {
        for (char16_t c : replacements) {
            std::u16string input = run;
            input[place] = c;
            SCOPED_TRACE(testing::Message() << "place " << place << " character " << static_cast<unsigned>(c));
            std::vector<std::uint8_t> buffer((input.size() + 1) / 2);
            buffer.resize(Utils::HexStringToBytes(input, buffer));
            ASSERT_EQ(buffer, Tarnix::Testing::ReadByRules(input));
        }
    }
}

TEST(HexStringToBytesTest, LongCanonicalRunsOfEveryByteValueReadBack) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byteOf(0, 255);
    for (std::size_t length : {15u, 16u, 17u, 31u, 32u, 33u, 1000u, 100'000u}) {
        SCOPED_TRACE(length);
        std::vector<std::uint8_t> bytes(length);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(byteOf(random));
        std::u16string text = Utils::ToHexString(bytes.data(), bytes.size());
        for (const std::u16string& tail : {std::u16string(), std::u16string(u" ")}) {
            const std::u16string input = text + tail;
            std::vector<std::uint8_t> back((input.size() + 1) / 2);
            back.resize(Utils::HexStringToBytes(input, back));
            ASSERT_EQ(back, bytes);
        }
        // The same in lower case and with commas.
        for (char16_t& c : text) c = c == u' ' ? u',' : static_cast<char16_t>(std::tolower(c));
        std::vector<std::uint8_t> back((text.size() + 1) / 2);
        back.resize(Utils::HexStringToBytes(text, back));
        ASSERT_EQ(back, bytes);
    }
}

TEST(HexStringToBytesTest, NeedsOneBufferByteForEveryTwoCharactersAndNoMore) {
    // An odd length writes the high nibble of a byte it then drops: the rounding up is needed.
    std::vector<std::uint8_t> exact(3);
    EXPECT_EQ(Utils::HexStringToBytes(u"4869F", exact), 2u);
    std::vector<std::uint8_t> tooSmall(2);
    EXPECT_EQ(Utils::HexStringToBytes(u"4869F", tooSmall), 0u);
    EXPECT_EQ(Utils::HexStringToBytes(u"4869", tooSmall), 2u);
    EXPECT_EQ(Utils::HexStringToBytes(u"", std::span<std::uint8_t>()), 0u);
}

struct ConvertRow {
    int codePage;
    std::u16string text;
    std::u16string bytes;
};

TEST(StringEncodingTest, EncodesInTheChosenCodePage) {
    const ConvertRow rows[] = {
        {65001, u"Hi", u"48 69"},
        {1200, u"Hi", u"48 00 69 00"}, // no byte-order mark
        {1201, u"Hi", u"00 48 00 69"},
        {12000, u"Hi", u"48 00 00 00 69 00 00 00"},
        {12001, u"Hi", u"00 00 00 48 00 00 00 69"},
        {65001, u"\u00E9\u4E2D\U0001F600", u"C3 A9 E4 B8 AD F0 9F 98 80"},
        {932, u"\u65E5\u672C", u"93 FA 96 7B"},
        {932, u"\uFF71", u"B1"},                          // half-width katakana is one byte
        {50220, u"\uFF71", u"1B 24 42 25 22 1B 28 42"}, // and becomes full-width in ISO-2022-JP
        {949, u"\uB620", u"8C 63"},                       // a syllable only the UHC extension has
        {65001, u"", u""},
        {932, u"", u""},
    };
    for (const ConvertRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.codePage << " " << Show(row.text));
        EXPECT_EQ(Show(Utils::StringEncoding(Cp(row.codePage), row.text)), Show(row.bytes));
    }
}

TEST(StringEncodingTest, UnrepresentableCharactersBecomeAQuestionMarkInEveryCodePage) {
    const std::u16string lone = std::u16string(u"A") + char16_t(0xD800) + u"B";
    const std::u16string loneLow = std::u16string(u"A") + char16_t(0xDC00);
    const ConvertRow rows[] = {
        {20127, u"A\u00E9B", u"41 3F 42"},
        {932, u"A\u00E9B", u"41 3F 42"},
        {20949, u"A\u00E9B", u"41 3F 42"},
        {50225, u"A\u00E9", u"1B 24 29 43 41 3F"},
        {57002, u"A\u4E2D", u"41 3F"},
        {54936, lone, u"41 3F 42"},
        {65001, lone, u"41 3F 42"},
        {65001, loneLow, u"41 3F"},
        {1200, lone, u"41 00 3F 00 42 00"}, // the question mark in the code page's own units
        {1201, loneLow, u"00 41 00 3F"},
        {12000, lone, u"41 00 00 00 3F 00 00 00 42 00 00 00"},
        {12001, loneLow, u"00 00 00 41 00 00 00 3F"},
        {20127, u"a\u00ADb", u"61 3F 62"}, // a default-ignorable character is not dropped unseen
        {932, u"\u200D\uFE0F", u"3F 3F"},
        {52936, u"\u00AD\u4E2D", u"3F 7E 7B 56 50 7E 7D"},
    };
    for (const ConvertRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.codePage << " " << Show(row.text));
        EXPECT_EQ(Show(Utils::StringEncoding(Cp(row.codePage), row.text)), Show(row.bytes));
    }
}

TEST(BytesStringEncodingTest, DecodesEveryAcceptedFormOfHi) {
    const std::u16string forms[] = {u"48 69", u"4869", u"0x48,0x69", u"0X48 0x69", u"48\t69\r\n", u"48 69 "};
    for (const std::u16string& form : forms) {
        SCOPED_TRACE(Show(form));
        EXPECT_EQ(Utils::BytesStringEncoding(Cp(65001), form), u"Hi");
    }
}

TEST(BytesStringEncodingTest, InvalidBlankAndIncompleteByteStringsGiveTheEmptyTextOrTheCompletedBytes) {
    const std::pair<std::u16string, std::u16string> rows[] = {
        {u"4", u""}, {u"48 6", u"H"}, {u"4 8", u""}, {u"0 48", u""}, {u"48 G9", u""},
        {u"48 6G", u""}, {u"", u""}, {u"   ", u""}, {u",\t\r\n", u""},
    };
    for (const auto& [bytes, text] : rows) {
        SCOPED_TRACE(Show(bytes));
        EXPECT_EQ(Utils::BytesStringEncoding(Cp(65001), bytes), text);
    }
}

TEST(BytesStringEncodingTest, BytesThatDoNotDecodeBecomeTheReplacementCharacter) {
    // ICU's own choice would be U+001A for some of these, which reads as a control character.
    const ConvertRow rows[] = {
        {932, u"A\uFFFDB", u"41 80 42"},
        {932, u"A\uFFFD", u"41 81"},
        {20127, u"A\uFFFD", u"41 80"},
        {65001, u"A\uFFFDB", u"41 C3 42"},
        {65001, u"\uFFFD\uFFFD", u"FF FE"},
        {1200, u"A\uFFFD", u"41 00 42"}, // an odd byte left over
        {1200, u"\uFFFDA", u"00 D8 41 00"},   // an unpaired surrogate
        {1201, u"\uFFFD", u"DC 00"},
        {12000, u"\uFFFD", u"00 00 11 00"},  // beyond the last code point
        {12001, u"\uFFFD", u"00 00 D8 00"},  // a surrogate code point
        {54936, u"A\uFFFD", u"41 FF"},
        {65000, u"\uFFFD!", u"2B 21"},        // a shift with a character base64 lacks
        {57002, u"A\uFFFDB", u"41 FF 42"},
        {50220, u"\u30A2\uFFFD", u"1B 24 42 25 22 1B 28 42 80"},
    };
    for (const ConvertRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.codePage << " " << Show(row.bytes));
        EXPECT_EQ(Show(Utils::BytesStringEncoding(Cp(row.codePage), row.bytes)), Show(row.text));
    }
}

TEST(ConversionTest, OutputIsCanonicalWhateverTheInputForm) {
    const std::u16string text = Utils::BytesStringEncoding(Cp(1200), u"0x41,0x00\t0a 00 e9\r\n00");
    ASSERT_EQ(text, u"A\n\u00E9");
    EXPECT_EQ(Utils::StringEncoding(Cp(1200), text), u"41 00 0A 00 E9 00");
}

TEST(ConversionTest, StatefulCodePagesStartFreshOnEveryCall) {
    // A shift state left by one call would change the bytes of the next.
    const Encoding& jis = Cp(50220);
    const std::u16string first = Utils::StringEncoding(jis, u"\u65E5");
    EXPECT_EQ(Utils::StringEncoding(jis, u"\u65E5"), first);
    EXPECT_EQ(Utils::StringEncoding(jis, u"A"), u"41");
    EXPECT_EQ(Utils::BytesStringEncoding(jis, u"1B 24 42 46 7C"), u"\u65E5");
    EXPECT_EQ(Utils::BytesStringEncoding(jis, u"46 7C"), u"F|"); // no shift state carried over
}

TEST(ConversionTest, LargeInputsConvertWhole) {
    // 10 MB of byte string: 3.5 million bytes, read and decoded in one piece.
    std::u16string big;
    const std::size_t count = 3'500'000;
    big.reserve(count * 3);
    for (std::size_t i = 0; i < count; ++i) big += i % 2 == 0 ? u"41 " : u"0x42,";
    const std::u16string text = Utils::BytesStringEncoding(Cp(65001), big);
    ASSERT_EQ(text.size(), count);
    EXPECT_EQ(text.substr(0, 4), u"ABAB");
    EXPECT_EQ(text.back(), u'B');
    const std::u16string again = Utils::StringEncoding(Cp(65001), text);
    EXPECT_EQ(again.size(), count * 3 - 1);
    EXPECT_EQ(Utils::BytesStringEncoding(Cp(65001), again), text);
}

TEST(ConversionTest, LargeSeparatorOnlyAndSurrogateOnlyInputsAreHandled) {
    const std::u16string separators(10'000'000, u',');
    EXPECT_EQ(Utils::BytesStringEncoding(Cp(932), separators), u"");
    const std::u16string surrogates(1'000'000, char16_t(0xDBFF));
    const std::u16string bytes = Utils::StringEncoding(Cp(65001), surrogates);
    ASSERT_EQ(bytes.size(), 1'000'000u * 3 - 1);
    EXPECT_EQ(bytes.substr(0, 5), u"3F 3F");
    const std::u16string error = std::u16string(5'000'000, u'4') + u"Z";
    EXPECT_EQ(Utils::BytesStringEncoding(Cp(65001), error), u"");
}

// The buffers a long text grew are given back once asked, and conversion still works after.
TEST(ConversionTest, TrimmedBuffersGiveBackWhatALongTextTook) {
    const auto inUse = [] { return static_cast<long long>(mallinfo2().uordblks); };
    Utils::TrimBuffers();
    const long long before = inUse();
    if (before == 0) GTEST_SKIP() << "the allocator reports no figures (a sanitizer's own)";
    {
        const std::u16string text(4'000'000, u'A');
        const std::u16string bytes = Utils::StringEncoding(Cp(65001), text);
        ASSERT_EQ(Utils::BytesStringEncoding(Cp(65001), bytes), text);
    }
    // Held: the encoded bytes, the read bytes and the decoded text, 4 MB to 8 MB each.
    EXPECT_GT(inUse() - before, 12'000'000);
    Utils::TrimBuffers();
    EXPECT_LT(inUse() - before, 1'000'000);
    EXPECT_EQ(Utils::StringEncoding(Cp(65001), u"Hi"), u"48 69");
    EXPECT_EQ(Utils::BytesStringEncoding(Cp(65001), u"48 69"), u"Hi");
}

} // namespace
} // namespace Tarnix::CalcHelper

namespace Tarnix::CalcHelper {
namespace {

// The reader stops at the first character it does not take, and says why; a string that reads, or
// holds no complete byte, has no fault.
TEST(ByteStringFaultTest, TheFirstCharacterTheReaderRefuses) {
    using Kind = ByteStringFault::Kind;
    struct Case {
        const char16_t* text;
        Kind kind;
        std::size_t at;
    };
    const Case cases[] = {
        {u"48 69 2G", Kind::NotADigit, 7},
        {u"48 69 0A 1B 2C 3D 4E 5F 6G", Kind::NotADigit, 25}, // past the four-a-step reading
        {u"G1", Kind::NotADigit, 0},
        {u"4 8", Kind::ByteCut, 1},
        {u"0 1", Kind::ByteCut, 1},
        {u"0x 41", Kind::PrefixCut, 2},
        {u"0xG1", Kind::NotADigit, 2},
        {u"0q", Kind::NotADigit, 1},
        {u"48;69", Kind::NotADigit, 2},
        {u"48 69", Kind::None, 0},
        {u"0x48,0x69\n", Kind::None, 0},
        {u"4", Kind::None, 0},
        {u"", Kind::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.text));
        const ByteStringFault f = Utils::FindByteStringFault(c.text);
        EXPECT_EQ(f.kind, c.kind);
        if (c.kind != Kind::None) {
            EXPECT_EQ(f.at, c.at);
            // A fault is exactly what makes the string unreadable.
            std::vector<std::uint8_t> bytes(16);
            EXPECT_EQ(Utils::HexStringToBytes(c.text, bytes), 0u);
        }
    }
}

// The characters a lossy encode replaced, by their places in the text.
TEST(UnrepresentedPositionsTest, TheCharactersThatBecameQuestionMarks) {
    const Encoding& sjis = Cp(932);
    std::size_t replaced = 0;
    const std::u16string text = u"a\u20ACb\u00E9\U0001F600c";
    Utils::StringEncoding(sjis, text, &replaced);
    const std::vector<std::size_t> at = Utils::UnrepresentedPositions(sjis, text, 256);
    EXPECT_EQ(at.size(), replaced);
    EXPECT_EQ(at, (std::vector<std::size_t>{1, 3, 4}))
        << "the euro sign, é and the emoji (one pair) are not in it";
    EXPECT_EQ(Utils::UnrepresentedPositions(sjis, text, 1), (std::vector<std::size_t>{1}));
    EXPECT_TRUE(Utils::UnrepresentedPositions(Cp(65001), text, 256).empty());
}

} // namespace
} // namespace Tarnix::CalcHelper
