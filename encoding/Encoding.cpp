#include "encoding/Encoding.h"

#include "encoding/CodePageConverter.h"

#include <algorithm>
#include <array>

namespace Tarnix::CalcHelper {

namespace {

// The code pages ICU has a converter for that really is that code page. Absent on purpose, as ICU
// has no genuine table for them: 1361 (Johab), 10001, 10002, 10003, 10008 (Mac CJK), 20000 to
// 20005 (CNS, TCA, Eten, IBM5550, TeleText, Wang) and 20261 (T.61).
constexpr std::array<Encoding, 34> kKnownCodePages{{
    {932, "shift_jis", "windows-932"},
    {936, "gb2312", "windows-936"},
    {949, "ks_c_5601-1987", "windows-949"}, // "cp949" is IBM's table without the UHC syllables
    {950, "big5", "windows-950"},
    {1200, "utf-16", "UTF-16LE"}, // the explicit-endian converters write no byte-order mark
    {1201, "utf-16BE", "UTF-16BE"},
    {12000, "utf-32", "UTF-32LE"},
    {12001, "utf-32BE", "UTF-32BE"},
    {20127, "us-ascii", "US-ASCII"},
    {20932, "EUC-JP", "EUC-JP"},
    {20936, "x-cp20936", "EUC-CN"},
    {20949, "x-cp20949", "EUC-KR"},
    {50220, "iso-2022-jp", "ISO-2022-JP", true},
    {50221, "csISO2022JP", "x-windows-50221"},
    {50222, "iso-2022-jp", "JIS7"},
    {50225, "iso-2022-kr", "ISO-2022-KR"},
    {50227, "x-cp50227", "ISO-2022-CN"},
    {51932, "euc-jp", "EUC-JP"},
    {51936, "EUC-CN", "EUC-CN"},
    {51949, "euc-kr", "EUC-KR"},
    {52936, "hz-gb-2312", "HZ", false, ShiftFraming::Hz},
    {54936, "GB18030", "GB18030"},
    {57002, "x-iscii-de", "ISCII,version=0", false, ShiftFraming::Iscii, 0x42}, // Devanagari
    {57003, "x-iscii-be", "ISCII,version=1", false, ShiftFraming::Iscii, 0x43}, // Bengali
    {57004, "x-iscii-ta", "ISCII,version=5", false, ShiftFraming::Iscii, 0x44}, // Tamil
    {57005, "x-iscii-te", "ISCII,version=6", false, ShiftFraming::Iscii, 0x45}, // Telugu
    {57006, "x-iscii-as", "ISCII,version=1", false, ShiftFraming::Iscii, 0x43}, // Assamese, in Bengali script
    {57007, "x-iscii-or", "ISCII,version=4", false, ShiftFraming::Iscii, 0x47}, // Oriya
    {57008, "x-iscii-ka", "ISCII,version=7", false, ShiftFraming::Iscii, 0x48}, // Kannada
    {57009, "x-iscii-ma", "ISCII,version=8", false, ShiftFraming::Iscii, 0x49}, // Malayalam
    {57010, "x-iscii-gu", "ISCII,version=3", false, ShiftFraming::Iscii, 0x4A}, // Gujarati
    {57011, "x-iscii-pa", "ISCII,version=2", false, ShiftFraming::Iscii, 0x4B}, // Punjabi (Gurmukhi)
    {65000, "utf-7", "UTF-7"},
    {65001, "utf-8", "UTF-8"},
}};

} // namespace

std::optional<Encoding> GetEncoding(int codePage) {
    const auto* it = std::find_if(kKnownCodePages.begin(), kKnownCodePages.end(),
                                  [codePage](const Encoding& e) { return e.CodePage == codePage; });
    if (it == kKnownCodePages.end() || !CodePageConverter::CanOpen(*it)) return std::nullopt;
    return *it;
}

std::vector<Encoding> InitEncodings() {
    std::vector<Encoding> list;
    list.reserve(46);
    auto TryAddList = [](std::vector<Encoding>& l, int c) {
        if (std::optional<Encoding> e = GetEncoding(c)) l.push_back(*e);
    };
    for (int c : {932,   936,   949,   950,   1200,  1201,  1361,  10001, 10002, 10003, 10008, 12000,
                  12001, 20000, 20001, 20002, 20003, 20004, 20005, 20127, 20261, 20932, 20936, 20949,
                  50220, 50221, 50222, 50225, 50227, 51932, 51936, 51949, 52936, 54936, 57002, 57003,
                  57004, 57005, 57006, 57007, 57008, 57009, 57010, 57011, 65000, 65001}) {
        TryAddList(list, c);
    }
    return list;
}

const std::vector<Encoding>& AllEncodings() {
    static const std::vector<Encoding> s_all = InitEncodings();
    return s_all;
}

const Encoding* FindEncoding(int codePage) {
    const std::vector<Encoding>& all = AllEncodings();
    auto it = std::find_if(all.begin(), all.end(), [codePage](const Encoding& e) { return e.CodePage == codePage; });
    return it == all.end() ? nullptr : &*it;
}

} // namespace Tarnix::CalcHelper
