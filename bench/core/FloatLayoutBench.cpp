// The float view decodes the shown value on every change of it: the exact decimal of the longest
// expansions (the smallest subnormal double: 1074 digits after the point; the largest double: 309
// digits) against a short one, and the flags of one operator.
#include "core/CarryFlags.h"
#include "core/FloatLayout.h"

#include <benchmark/benchmark.h>

using namespace Tarnix::CalcHelper;

namespace {

void BM_ExactDecimal(benchmark::State& state, std::uint64_t pattern, int bits) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ExactDecimal(pattern, bits));
}
BENCHMARK_CAPTURE(BM_ExactDecimal, one_float, 0x3F800000, 32);
BENCHMARK_CAPTURE(BM_ExactDecimal, min_subnormal_float, 0x00000001, 32);
BENCHMARK_CAPTURE(BM_ExactDecimal, min_subnormal_double, 0x0000000000000001, 64);
BENCHMARK_CAPTURE(BM_ExactDecimal, max_subnormal_double, 0x000FFFFFFFFFFFFF, 64);
BENCHMARK_CAPTURE(BM_ExactDecimal, max_double, 0x7FEFFFFFFFFFFFFF, 64);

void BM_FlagsOfMul64(benchmark::State& state) {
    const UnionNumber a{std::uint64_t{0x123456789ABCDEF}}, b{std::uint64_t{0xFEDCBA987654321}};
    for (auto _ : state)
        benchmark::DoNotOptimize(FlagsOf(FlagOperator::Mul, a, b, 8, true));
}
BENCHMARK(BM_FlagsOfMul64);

} // namespace
