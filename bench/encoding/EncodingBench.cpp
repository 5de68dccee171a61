// Conversion cost against a bare ICU conversion of the same text: the gap is what building and
// reading the byte string adds. Also the cost of reading long byte strings, which must be linear.
#include "encoding/Encoding.h"
#include "encoding/Utils.h"

#include <benchmark/benchmark.h>

#include <unicode/localpointer.h>
#include <unicode/ucnv.h>

#include <string>
#include <vector>

namespace {

using Tarnix::CalcHelper::Encoding;
using Tarnix::CalcHelper::FindEncoding;
using Tarnix::CalcHelper::Utils;

// 1024 UTF-16 code units of ASCII, Japanese and full- and half-width forms, all of which code
// page 932 can represent, so that both code pages convert every character.
std::u16string MixedText() {
    const std::u16string piece = u"Radix 0x7F + 42; \u65E5\u672C\u8A9E\u306E\u30C6\u30AD\u30B9\u30C8 "
                                 u"\uFF71\uFF72\uFF73 \uFF21\uFF22\uFF23 \u2460 (ok) ";
    std::u16string text;
    while (text.size() < 1024) text += piece;
    text.resize(1024);
    return text;
}

// A converter set up as the converter of the helpers is: "?" for the unrepresentable.
icu::LocalUConverterPointer OpenBare(const Encoding& e) {
    UErrorCode err = U_ZERO_ERROR;
    icu::LocalUConverterPointer cnv(ucnv_open(e.IcuName, &err));
    static constexpr UChar kQuestionMark = u'?';
    ucnv_setSubstString(cnv.getAlias(), &kQuestionMark, 1, &err);
    return cnv;
}

void BM_StringEncoding(benchmark::State& state) {
    const Encoding& e = *FindEncoding(static_cast<int>(state.range(0)));
    const std::u16string text = MixedText();
    for (auto _ : state) {
        std::u16string bytes = Utils::StringEncoding(e, text);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size() * 2));
}
BENCHMARK(BM_StringEncoding)->Arg(65001)->Arg(932);

void BM_BareIcuEncode(benchmark::State& state) {
    const Encoding& e = *FindEncoding(static_cast<int>(state.range(0)));
    const std::u16string text = MixedText();
    icu::LocalUConverterPointer cnv = OpenBare(e);
    std::vector<char> out(text.size() * 4 + 16);
    for (auto _ : state) {
        UErrorCode err = U_ZERO_ERROR;
        const int32_t n = ucnv_fromUChars(cnv.getAlias(), out.data(), static_cast<int32_t>(out.size()),
                                          reinterpret_cast<const UChar*>(text.data()),
                                          static_cast<int32_t>(text.size()), &err);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size() * 2));
}
BENCHMARK(BM_BareIcuEncode)->Arg(65001)->Arg(932);

void BM_BytesStringEncoding(benchmark::State& state) {
    const Encoding& e = *FindEncoding(static_cast<int>(state.range(0)));
    const std::u16string byteString = Utils::StringEncoding(e, MixedText());
    for (auto _ : state) {
        std::u16string text = Utils::BytesStringEncoding(e, byteString);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["byte_string_chars"] = static_cast<double>(byteString.size());
}
BENCHMARK(BM_BytesStringEncoding)->Arg(65001)->Arg(932);

void BM_BareIcuDecode(benchmark::State& state) {
    const Encoding& e = *FindEncoding(static_cast<int>(state.range(0)));
    const std::u16string byteString = Utils::StringEncoding(e, MixedText());
    std::vector<std::uint8_t> bytes(byteString.size());
    bytes.resize(Utils::HexStringToBytes(byteString, bytes));
    icu::LocalUConverterPointer cnv = OpenBare(e);
    std::u16string out(bytes.size() + 16, u'\0');
    for (auto _ : state) {
        UErrorCode err = U_ZERO_ERROR;
        const int32_t n = ucnv_toUChars(cnv.getAlias(), reinterpret_cast<UChar*>(out.data()),
                                        static_cast<int32_t>(out.size()), reinterpret_cast<const char*>(bytes.data()),
                                        static_cast<int32_t>(bytes.size()), &err);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_BareIcuDecode)->Arg(65001)->Arg(932);

// The two halves of the gap on their own.
void BM_HexStringToBytes(benchmark::State& state) {
    const std::u16string byteString = Utils::StringEncoding(*FindEncoding(65001), MixedText());
    std::vector<std::uint8_t> bytes(byteString.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utils::HexStringToBytes(byteString, bytes));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["byte_string_chars"] = static_cast<double>(byteString.size());
}
BENCHMARK(BM_HexStringToBytes);

void BM_ToHexString(benchmark::State& state) {
    const std::u16string byteString = Utils::StringEncoding(*FindEncoding(65001), MixedText());
    std::vector<std::uint8_t> bytes(byteString.size());
    bytes.resize(Utils::HexStringToBytes(byteString, bytes));
    for (auto _ : state) {
        std::u16string text = Utils::ToHexString(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ToHexString);

// A byte string of state.range(0) characters in mixed forms ("41 ", "0x42,", "4344\t").
std::u16string LongByteString(std::size_t length) {
    const std::u16string piece = u"41 0x42,4344\t";
    std::u16string s;
    s.reserve(length + piece.size());
    while (s.size() < length) s += piece;
    s.resize(length);
    return s;
}

// A canonical byte string ("00 01 02 ...") of state.range(0) characters.
std::u16string CanonicalByteString(std::size_t length) {
    std::vector<std::uint8_t> bytes((length + 1) / 3 + 1);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37);
    std::u16string s = Utils::ToHexString(bytes.data(), bytes.size());
    s.resize(length);
    return s;
}

// Reading a byte string of up to 10 million characters.
void ReadLong(benchmark::State& state, const std::u16string& byteString) {
    std::vector<std::uint8_t> bytes((byteString.size() + 1) / 2);
    std::size_t n = 0;
    for (auto _ : state) {
        n = Utils::HexStringToBytes(byteString, bytes);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(bytes.data());
    }
    if (n == 0) state.SkipWithError("the byte string did not read");
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// In the form the converter writes.
void BM_HexStringToBytesCanonicalLong(benchmark::State& state) {
    ReadLong(state, CanonicalByteString(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_HexStringToBytesCanonicalLong)
    ->RangeMultiplier(2)
    ->Range(625'000, 10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// In a mix of the other forms.
void BM_HexStringToBytesMixedLong(benchmark::State& state) {
    ReadLong(state, LongByteString(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_HexStringToBytesMixedLong)
    ->RangeMultiplier(2)
    ->Range(625'000, 10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_BytesStringEncodingLong(benchmark::State& state) {
    const Encoding& e = *FindEncoding(65001);
    const std::u16string byteString = LongByteString(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::u16string text = Utils::BytesStringEncoding(e, byteString);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_BytesStringEncodingLong)
    ->Arg(625'000)
    ->Arg(1'250'000)
    ->Arg(2'500'000)
    ->Arg(5'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_SeparatorsOnlyLong(benchmark::State& state) {
    const Encoding& e = *FindEncoding(65001);
    const std::u16string separators(static_cast<std::size_t>(state.range(0)), u',');
    for (auto _ : state) {
        std::u16string text = Utils::BytesStringEncoding(e, separators);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SeparatorsOnlyLong)
    ->Arg(1'250'000)
    ->Arg(2'500'000)
    ->Arg(5'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The byte string of 5 million characters of this text is over 40 MB: glibc serves a block that
// large from fresh pages on every call (its mmap threshold stops growing at 32 MB), which costs
// page faults in proportion to the size and shows as a step between the last two sizes.
void BM_StringEncodingLong(benchmark::State& state) {
    const Encoding& e = *FindEncoding(932);
    std::u16string text = MixedText();
    while (text.size() < static_cast<std::size_t>(state.range(0))) text += text;
    text.resize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::u16string bytes = Utils::StringEncoding(e, text);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StringEncodingLong)
    ->Arg(625'000)
    ->Arg(1'250'000)
    ->Arg(2'500'000)
    ->Arg(5'000'000) // 10 MB of UTF-16
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Decoding a canonical byte string of up to 10 million characters in code page 932.
void BM_BytesStringEncodingCanonicalLong(benchmark::State& state) {
    const Encoding& e = *FindEncoding(932);
    std::u16string text = MixedText();
    const std::u16string piece = Utils::StringEncoding(e, text) + u" ";
    std::u16string byteString;
    byteString.reserve(static_cast<std::size_t>(state.range(0)) + piece.size());
    while (byteString.size() < static_cast<std::size_t>(state.range(0))) byteString += piece;
    byteString.resize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        text = Utils::BytesStringEncoding(e, byteString);
        benchmark::DoNotOptimize(text.data());
    }
    if (text.empty()) state.SkipWithError("nothing decoded");
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BytesStringEncodingCanonicalLong)
    ->RangeMultiplier(2)
    ->Range(625'000, 10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
