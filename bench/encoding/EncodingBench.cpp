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
    ->Arg(312'500)
    ->Arg(625'000)
    ->Arg(1'250'000)
    ->Arg(2'500'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
