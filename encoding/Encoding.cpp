#include "encoding/Encoding.h"

#include "encoding/CodePageConverter.h"

#include <algorithm>
#include <array>
#include <span>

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

// The single-byte code pages files are still exchanged in, offered after the fixed list: the
// Windows pages, ISO 8859 (there is no part 12), two DOS pages, KOI8, Mac Roman and three EBCDIC
// pages. ICU's own names for the tables, as some of the common aliases are ambiguous.
constexpr std::array<Encoding, 32> kExchangeCodePages{{
    {1250, "windows-1250", "ibm-5346_P100-1998"},
    {1251, "windows-1251", "ibm-5347_P100-1998"},
    {1252, "windows-1252", "ibm-5348_P100-1997"},
    {1253, "windows-1253", "ibm-5349_P100-1998"},
    {1254, "windows-1254", "ibm-5350_P100-1998"},
    {1255, "windows-1255", "ibm-9447_P100-2002"},
    {1256, "windows-1256", "ibm-9448_X100-2005"},
    {1257, "windows-1257", "ibm-9449_P100-2002"},
    {1258, "windows-1258", "ibm-5354_P100-1998"},
    {28591, "iso-8859-1", "ISO-8859-1"},
    {28592, "iso-8859-2", "ISO-8859-2"},
    {28593, "iso-8859-3", "ISO-8859-3"},
    {28594, "iso-8859-4", "ISO-8859-4"},
    {28595, "iso-8859-5", "ISO-8859-5"},
    {28596, "iso-8859-6", "ISO-8859-6"},
    {28597, "iso-8859-7", "ISO-8859-7"},
    {28598, "iso-8859-8", "ISO-8859-8"},
    {28599, "iso-8859-9", "ISO-8859-9"},
    {28600, "iso-8859-10", "ISO-8859-10"},
    {28601, "iso-8859-11", "ISO-8859-11"},
    {28603, "iso-8859-13", "ISO-8859-13"},
    {28604, "iso-8859-14", "ISO-8859-14"},
    {28605, "iso-8859-15", "ISO-8859-15"},
    {28606, "iso-8859-16", "ISO-8859-16"},
    {437, "IBM437", "ibm-437_P100-1995", false, ShiftFraming::None, 0, true},
    {850, "ibm850", "ibm-850_P100-1995", false, ShiftFraming::None, 0, true},
    {20866, "koi8-r", "ibm-878_P100-1996"},
    {21866, "koi8-u", "ibm-1168_P100-2002"},
    {10000, "macintosh", "macos-0_2-10.2"},
    {37, "IBM037", "ibm-37_P100-1995"},
    {500, "IBM500", "ibm-500_P100-1995"},
    {1047, "IBM01047", "ibm-1047_P100-1995"},
}};

const Encoding* Lookup(int codePage) {
    for (std::span<const Encoding> table :
         {std::span<const Encoding>(kKnownCodePages), std::span<const Encoding>(kExchangeCodePages)}) {
        const auto it = std::find_if(table.begin(), table.end(),
                                     [codePage](const Encoding& e) { return e.CodePage == codePage; });
        if (it != table.end()) return &*it;
    }
    return nullptr;
}

} // namespace

std::optional<Encoding> GetEncoding(int codePage) {
    const Encoding* e = Lookup(codePage);
    if (e == nullptr || !CodePageConverter::CanOpen(*e)) return std::nullopt;
    return *e;
}

std::vector<Encoding> InitEncodings() {
    std::vector<Encoding> list;
    list.reserve(46 + kExchangeCodePages.size());
    auto TryAddList = [](std::vector<Encoding>& l, int c) {
        if (std::optional<Encoding> e = GetEncoding(c)) l.push_back(*e);
    };
    for (int c : {932,   936,   949,   950,   1200,  1201,  1361,  10001, 10002, 10003, 10008, 12000,
                  12001, 20000, 20001, 20002, 20003, 20004, 20005, 20127, 20261, 20932, 20936, 20949,
                  50220, 50221, 50222, 50225, 50227, 51932, 51936, 51949, 52936, 54936, 57002, 57003,
                  57004, 57005, 57006, 57007, 57008, 57009, 57010, 57011, 65000, 65001}) {
        TryAddList(list, c);
    }
    for (const Encoding& e : kExchangeCodePages)
        TryAddList(list, e.CodePage);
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
