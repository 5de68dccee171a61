// ExpHelper2::Calc on typical expressions, on the typing of one expression key by key, and on
// inputs of growing size (which must grow linearly). The global operator new of this executable
// counts its calls; "allocs" is the count per evaluation in the timed loop.
#include "expression/ExpHelper2.h"
#include "expression/ExpressionHooks.h"
#include "expression/ResultForms.h"
#include "tests/support/CountingNew.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Tarnix::CalcHelper;

namespace {

const std::u16string kTypical[] = {
    u"1+2*3",
    u"(0x1F << 3) | 0xFF00",
    u"~0x0F & 0xFFFF ^ 0x1234",
    u"(((BEEF>>4) & FF)*12345 + 678 - ((#1011<<4) % 7)) | 100",
    u"'1.5+2.25*3",
    u"''sin(0.5)+sqrt(2)",
    u"''pow(2,10)/3",
};

// 60 characters, typed one at a time.
const std::u16string kTyped = u"((0x1F << 3) | 0xFF00) + (BEEF >> 4) * 12345 - ~@17 ^ #10110";

// Counts the allocations between the first and the last evaluation of the timed loop (and none of
// the framework's) and reports them per evaluation.
struct AllocationCounter {
    benchmark::State& state;
    long evaluations = 0;
    long first = 0;
    long last = 0;
    void Begin() {
        if (evaluations == 0) first = Tarnix::Testing::Allocations();
    }
    void End(long n = 1) {
        last = Tarnix::Testing::Allocations();
        evaluations += n;
    }
    ~AllocationCounter() {
        state.counters["allocs"] =
            benchmark::Counter(evaluations ? static_cast<double>(last - first) / static_cast<double>(evaluations) : 0);
    }
};

void BM_Engine(benchmark::State& state) {
    const std::u16string& text = kTypical[state.range(0)];
    state.SetLabel(std::string(text.begin(), text.end()));
    benchmark::DoNotOptimize(ExpHelper2::Calc(text)); // warm-up: containers and storage grow once
    AllocationCounter count{state};
    for (auto _ : state) {
        count.Begin();
        benchmark::DoNotOptimize(ExpHelper2::Calc(text).ValueBuffer());
        count.End();
    }
}
BENCHMARK(BM_Engine)->DenseRange(0, 6);

void BM_EngineAndForms(benchmark::State& state) {
    const std::u16string& text = kTypical[state.range(0)];
    state.SetLabel(std::string(text.begin(), text.end()));
    ResultForms forms;
    FormatResult(ExpHelper2::Calc(text), forms);
    AllocationCounter count{state};
    for (auto _ : state) {
        count.Begin();
        FormatResult(ExpHelper2::Calc(text), forms);
        benchmark::DoNotOptimize(forms.BIN.data());
        count.End();
    }
}
BENCHMARK(BM_EngineAndForms)->DenseRange(0, 6);

// Every prefix of the 60-character text, as the box evaluates while it is typed; the time is for
// all 60 evaluations.
void BM_Typing60(benchmark::State& state) {
    ResultForms forms;
    for (std::size_t n = 1; n <= kTyped.size(); ++n) FormatResult(ExpHelper2::Calc(kTyped.substr(0, n)), forms);
    AllocationCounter count{state};
    for (auto _ : state) {
        count.Begin();
        for (std::size_t n = 1; n <= kTyped.size(); ++n)
            FormatResult(ExpHelper2::Calc(std::u16string_view(kTyped).substr(0, n)), forms);
        benchmark::DoNotOptimize(forms.Hex.data());
        count.End(static_cast<long>(kTyped.size()));
    }
    state.counters["per_key"] =
        benchmark::Counter(static_cast<double>(kTyped.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BM_Typing60);

// The whole 60-character text, evaluated once per iteration.
void BM_Engine60(benchmark::State& state) {
    benchmark::DoNotOptimize(ExpHelper2::Calc(kTyped));
    AllocationCounter count{state};
    for (auto _ : state) {
        count.Begin();
        benchmark::DoNotOptimize(ExpHelper2::Calc(kTyped).ValueBuffer());
        count.End();
    }
}
BENCHMARK(BM_Engine60);

// ---- Growth with the input size ----

void RunSized(benchmark::State& state, const std::u16string& text) {
    benchmark::DoNotOptimize(ExpHelper2::Calc(text));
    AllocationCounter count{state};
    for (auto _ : state) {
        count.Begin();
        benchmark::DoNotOptimize(ExpHelper2::Calc(text).ValueBuffer());
        count.End();
    }
    state.SetComplexityN(static_cast<benchmark::IterationCount>(text.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size() * sizeof(char16_t)));
}

// An integer expression of n characters: "12+34*56-..." with brackets now and then.
void BM_IntegerLength(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::u16string text;
    while (text.size() + 16 < n) text += u"(12+0x3F)*5-7|";
    text += u"1";
    RunSized(state, text);
}
BENCHMARK(BM_IntegerLength)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

// One floating literal of n digits.
void BM_LongFloatLiteral(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::u16string text = u"''1.";
    while (text.size() < n) text += u"4142135623";
    RunSized(state, text);
}
BENCHMARK(BM_LongFloatLiteral)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

// n nested brackets around one number.
void BM_NestedBrackets(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::u16string text(n, u'(');
    text += u"42";
    text += std::u16string(n, u')');
    RunSized(state, text);
}
BENCHMARK(BM_NestedBrackets)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

} // namespace
