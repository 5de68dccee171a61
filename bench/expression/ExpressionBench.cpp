// ExpHelper2::Calc on typical expressions, on the typing of one expression key by key, and on
// inputs of growing size (which must grow linearly). The global operator new of this executable
// counts its calls; "allocs" is the count per evaluation in the timed loop. Deep texts report the
// most heap an evaluation holds at once per character.
#include "expression/ExpHelper2.h"
#include "expression/ExpressionHooks.h"
#include "expression/ResultForms.h"
#include "tests/support/CountingNew.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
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

// ---- Memory of deep texts ----

// Texts whose operators or operands pile up to the end: n characters of a repeated unit, closed by
// one operand.
struct DeepText {
    const char* name;
    std::u16string_view head; // before the units (the number mode)
    std::u16string_view unit;
    std::u16string_view tail;
};
constexpr DeepText kDeep[] = {
    {"brackets", u"", u"(", u"1"},          {"minus", u"", u"-", u"1"},
    {"complement", u"", u"~", u"1"},        {"minus_complement", u"", u"-~", u"1"},
    {"minus_bracket", u"", u"-(", u"1"},    {"sum_bracket", u"", u"1+(", u"1"},
    {"product_bracket", u"", u"2(", u"1"}, {"float_minus_bracket", u"''", u"-(", u"1"},
    {"float_sin", u"''", u"sin(", u"1"},
};

// The most heap the engine holds at once during one evaluation, beyond what it held before, per
// character of the text (the text itself is not counted); the worst of all evaluations, the first
// included, which is the one that finds the engine's storage at its standing size (the framework
// calls the function more than once, so the worst is kept across calls). Run one case per process
// (--benchmark_filter) to see that first evaluation for every case. Goal: at most 8 bytes per
// character.
void BM_DeepTextMemory(benchmark::State& state) {
    const DeepText& kind = kDeep[state.range(0)];
    const auto n = static_cast<std::size_t>(state.range(1));
    std::u16string text(kind.head);
    while (text.size() + kind.unit.size() <= n) text += kind.unit;
    text += kind.tail;
    state.SetLabel(kind.name);
    ExpHelper2::Calc(u"1+2"); // the engine's standing storage exists
    static std::map<std::pair<std::int64_t, std::int64_t>, std::size_t> s_worst;
    std::size_t& peak = s_worst[{state.range(0), state.range(1)}];
    const auto measure = [&] {
        const std::size_t before = Tarnix::Testing::LiveBytes();
        Tarnix::Testing::ResetPeak();
        benchmark::DoNotOptimize(ExpHelper2::Calc(text).ValueBuffer());
        peak = std::max(peak, Tarnix::Testing::PeakBytes() - before);
    };
    measure();
    for (auto _ : state) measure();
    state.counters["bytes_per_char"] = static_cast<double>(peak) / static_cast<double>(text.size());
    state.counters["goal_bytes_per_char"] = 8;
}
BENCHMARK(BM_DeepTextMemory)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kDeep) - 1, 1), {1'000'000, 10'000'000}})
    ->Unit(benchmark::kMillisecond);

} // namespace
