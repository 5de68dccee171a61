// radix-cli eval with N --var definitions, run in-process: the whole command must grow linearly
// with N, the definitions and the look-up of "$name" among them included.
#include "cli/Commands.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The command's output goes to /dev/null, not among the benchmark's figures.
class QuietStdout {
public:
    QuietStdout() : _saved(::dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
    ~QuietStdout() {
        std::fflush(stdout);
        ::dup2(_saved, STDOUT_FILENO);
        ::close(_saved);
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int _saved;
};

// "v000007": of the same length, so that no name is a prefix of another.
std::string Name(std::int64_t i) {
    char name[16];
    std::snprintf(name, sizeof name, "v%06lld", static_cast<long long>(i));
    return name;
}

// "--var v000000=0 --var v000001=1+$v000000 ...", each value referring to the one before, and an
// expression that reads the last one and the first.
std::vector<std::string> EvalArgs(std::int64_t n) {
    std::vector<std::string> args;
    args.reserve(static_cast<std::size_t>(2 * n + 1));
    for (std::int64_t i = 0; i < n; ++i) {
        args.emplace_back("--var");
        args.push_back(Name(i) + "=" + (i == 0 ? "0" : "1+$" + Name(i - 1)));
    }
    args.push_back("$" + Name(n - 1) + "+$" + Name(0));
    return args;
}

void BM_CliDefineVariables(benchmark::State& state) {
    const std::vector<std::string> args = EvalArgs(state.range(0));
    QuietStdout quiet;
    for (auto _ : state) {
        const int status = Tarnix::Cli::RunEval(args);
        if (status != 0) state.SkipWithError("eval failed");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CliDefineVariables)
    ->ArgName("vars")
    ->RangeMultiplier(4)
    ->Range(1 << 8, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A name defined again keeps its place: N definitions of N/2 names, each twice.
void BM_CliRedefineVariables(benchmark::State& state) {
    const std::int64_t n = state.range(0);
    std::vector<std::string> args;
    for (std::int64_t i = 0; i < n; ++i) {
        args.emplace_back("--var");
        args.push_back(Name(i % (n / 2)) + "=" + std::to_string(i));
    }
    args.push_back("$" + Name(0));
    QuietStdout quiet;
    for (auto _ : state) {
        if (Tarnix::Cli::RunEval(args) != 0) state.SkipWithError("eval failed");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_CliRedefineVariables)
    ->ArgName("vars")
    ->RangeMultiplier(4)
    ->Range(1 << 8, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
