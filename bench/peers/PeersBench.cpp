// Radix's parse-and-evaluate time beside three expression evaluators a user might pick instead:
// muparser, libqalculate and python3's eval, each given a fresh text every time, in one run. Where a
// peer lacks an operator its text is the closest expression with the same value, and the output says
// so; the values of the whole texts are printed so that a reader sees every engine computed the same.
// Times are medians of several repetitions, each repetition long enough for the clock.
#include "expression/ExpHelper2.h"

#include <libqalculate/qalculate.h>
#include <muParser.h>
#include <muParserInt.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Tarnix::CalcHelper::ExpHelper2;

struct Case {
    const char* name;
    std::string radix;
    std::string muparser;
    bool muparserInteger; // mu::ParserInt (hexadecimal, "#" binary, bitwise operators) or mu::Parser
    std::string qalculate;
    std::string python;
    const char* note;
    bool typing = false; // every prefix of the text, as it is typed, in one measurement
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"1+2*3", "1+2*3", "1+2*3", true, "1+2*3", "1+2*3", ""},
        {"bracketed bitwise", "(0x1F << 3) | 0xFF00", "(0x1F << 3) | 0xFF00", true, "(0x1F << 3) | 0xFF00",
         "(0x1F << 3) | 0xFF00", ""},
        {"55-character integer", "(((BEEF>>4) & FF)*12345 + 678 - ((#1011<<4) % 7)) | 100",
         "(((0xBEEF>>4) & 0xFF)*12345 + 678 - ((#1011<<4) % 7)) | 100", true,
         "(((0xBEEF>>4) & 0xFF)*12345 + 678 - ((0b1011<<4) % 7)) | 100",
         "(((0xBEEF>>4) & 0xFF)*12345 + 678 - ((0b1011<<4) % 7)) | 100",
         "peers write hexadecimal with 0x; python and libqalculate binary with 0b"},
        {"sin(0.5)+sqrt(2)", "''sin(0.5)+sqrt(2)", "sin(0.5)+sqrt(2)", false, "sin(0.5)+sqrt(2)",
         "sin(0.5)+sqrt(2)", "Radix chooses double precision with its '' prefix"},
        {"typing 60 characters", "((0x1F << 3) | 0xFF00) + (BEEF >> 4) * 12345 - ~@17 ^ #10110",
         // muparser has neither "~" nor exclusive or: ~x is -x-1 and a^b is (a|b)-(a&b)
         "((((0x1F << 3) | 0xFF00) + (0xBEEF >> 4) * 12345 - (-15-1)) | #10110) - "
         "((((0x1F << 3) | 0xFF00) + (0xBEEF >> 4) * 12345 - (-15-1)) & #10110)",
         true, "((0x1F << 3) | 0xFF00) + (0xBEEF >> 4) * 12345 - ~0o17 xor 0b10110",
         "((0x1F << 3) | 0xFF00) + (0xBEEF >> 4) * 12345 - ~0o17 ^ 0b10110",
         "muparser lacks ~ and exclusive or: ~x written -x-1, a^b written (a|b)-(a&b); libqalculate "
         "writes exclusive or as xor; peers write octal 0o17",
         true},
    };
    return cases;
}

// The median time of one call of f, in nanoseconds.
double MedianNs(const std::function<void()>& f) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kRepetitionTime = std::chrono::milliseconds(40);
    long n = 1;
    for (;;) { // enough calls for one repetition
        const auto t0 = Clock::now();
        for (long k = 0; k < n; ++k) f();
        if (Clock::now() - t0 >= kRepetitionTime / 4 || n >= (1L << 30)) break;
        n *= 2;
    }
    n *= 4;
    std::vector<double> times;
    for (int r = 0; r < 5; ++r) {
        const auto t0 = Clock::now();
        for (long k = 0; k < n; ++k) f();
        times.push_back(std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / static_cast<double>(n));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The texts one engine evaluates for a case: the text, or each of its prefixes.
std::vector<std::string> Texts(const std::string& text, bool typing) {
    if (!typing) return {text};
    std::vector<std::string> prefixes;
    for (std::size_t n = 1; n <= text.size(); ++n) prefixes.push_back(text.substr(0, n));
    return prefixes;
}

double RadixNs(const Case& c, std::string& value) {
    std::vector<std::u16string> texts;
    for (const std::string& t : Texts(c.radix, c.typing)) texts.emplace_back(t.begin(), t.end());
    const auto& r = ExpHelper2::Calc(texts.back());
    value = c.muparserInteger ? std::to_string(r.ValueBuffer().Int64()) : std::to_string(r.ValueBuffer().Double());
    return MedianNs([&] {
        for (const auto& t : texts) ExpHelper2::Calc(t);
    });
}

template <typename Parser>
double MuparserNs(const Case& c, std::string& value) {
    const std::vector<std::string> texts = Texts(c.muparser, c.typing);
    Parser p;
    try {
        p.SetExpr(texts.back());
        value = c.muparserInteger ? std::to_string(static_cast<long long>(p.Eval())) : std::to_string(p.Eval());
    } catch (const mu::ParserError& e) {
        value = "error: " + e.GetMsg();
    }
    return MedianNs([&] {
        for (const auto& t : texts) {
            try { // an unfinished prefix is an error, as it is for every engine
                p.SetExpr(t);
                volatile double v = p.Eval();
                (void)v;
            } catch (const mu::ParserError&) {
            }
        }
    });
}

double QalculateNs(const Case& c, std::string& value) {
    const std::vector<std::string> texts = Texts(c.qalculate, c.typing);
    EvaluationOptions eo;
    eo.parse_options.angle_unit = ANGLE_UNIT_RADIANS;
    eo.approximation = APPROXIMATION_APPROXIMATE;
    eo.interval_calculation = INTERVAL_CALCULATION_NONE;
    PrintOptions po;
    po.number_fraction_format = FRACTION_DECIMAL;
    po.interval_display = INTERVAL_DISPLAY_MIDPOINT;
    value = CALCULATOR->calculate(texts.back(), eo).print(po);
    CALCULATOR->clearMessages();
    return MedianNs([&] {
        for (const auto& t : texts) {
            MathStructure m = CALCULATOR->calculate(t, eo);
            CALCULATOR->clearMessages();
        }
    });
}

// python3 times its own eval of every case with timeit, in a child process; the medians come back one
// line a case (nanoseconds, then the value of the whole text).
std::vector<std::pair<double, std::string>> PythonNs() {
    std::string script = "import timeit, statistics\nfrom math import sin, sqrt\ncases = [\n";
    for (const Case& c : Cases()) {
        std::string quoted;
        for (char ch : c.python) {
            if (ch == '\\' || ch == '\'') quoted += '\\';
            quoted += ch;
        }
        script += "  ('" + quoted + "', " + (c.typing ? "True" : "False") + "),\n";
    }
    script += R"(]
g = {'sin': sin, 'sqrt': sqrt}
def run(texts):
    for t in texts:
        try:
            eval(t, g)
        except Exception:
            pass
for text, typing in cases:
    texts = [text[:n] for n in range(1, len(text) + 1)] if typing else [text]
    t = timeit.Timer(lambda: run(texts))
    n, _ = t.autorange()
    n = max(1, n * 2)
    best = statistics.median(t.repeat(repeat=5, number=n))
    print(best / n * 1e9, eval(text, g))
)";
    std::string command = "python3 -c '";
    for (char ch : script) command += ch == '\'' ? std::string("'\\''") : std::string(1, ch); // shell quoting
    command += "'";
    std::vector<std::pair<double, std::string>> results;
    if (FILE* out = popen(command.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, out) != nullptr) {
            char* end = nullptr;
            const double ns = std::strtod(line, &end);
            std::string v = end;
            while (!v.empty() && v.back() == '\n') v.pop_back();
            while (!v.empty() && v.front() == ' ') v.erase(0, 1);
            results.emplace_back(ns, v);
        }
        pclose(out);
    }
    return results;
}

std::string Figure(double ns, double radixNs) {
    char text[64];
    if (ns <= 0) return "-";
    if (ns < 10'000) std::snprintf(text, sizeof text, "%.0f ns (%.0fx)", ns, ns / radixNs);
    else std::snprintf(text, sizeof text, "%.1f us (%.0fx)", ns / 1000, ns / radixNs);
    return text;
}

} // namespace

int main() {
    new Calculator();
    CALCULATOR->loadGlobalDefinitions();
    const std::vector<std::pair<double, std::string>> python = PythonNs();

    std::printf("Parse and evaluate, a fresh text each time; median of 5; (Nx) = time / Radix's time.\n");
    std::printf("Typing: every prefix of the text evaluated, the time for all of them (a peer whose text is longer\n"
                "evaluates more prefixes; the lengths are below).\n\n");
    std::printf("%-22s %-12s %-22s %-22s %-22s\n", "expression", "Radix", "muparser", "libqalculate", "python3 eval");
    std::vector<std::string> values;
    std::size_t k = 0;
    for (const Case& c : Cases()) {
        std::string rv, mv, qv;
        const double radix = RadixNs(c, rv);
        const double mu = c.muparserInteger ? MuparserNs<mu::ParserInt>(c, mv) : MuparserNs<mu::Parser>(c, mv);
        const double qalc = QalculateNs(c, qv);
        const double py = k < python.size() ? python[k].first : 0;
        const std::string pv = k < python.size() ? python[k].second : "-";
        char radixText[32];
        if (radix < 10'000) std::snprintf(radixText, sizeof radixText, "%.0f ns", radix);
        else std::snprintf(radixText, sizeof radixText, "%.1f us", radix / 1000);
        std::printf("%-22s %-12s %-22s %-22s %-22s\n", c.name, radixText, Figure(mu, radix).c_str(),
                    Figure(qalc, radix).c_str(), Figure(py, radix).c_str());
        values.push_back(std::string(c.name) + ": Radix " + rv + ", muparser " + mv + ", libqalculate " + qv +
                         ", python3 " + pv);
        ++k;
    }
    std::printf("\nValues of the whole texts:\n");
    for (const std::string& v : values) std::printf("  %s\n", v.c_str());
    std::printf("\nTexts each engine was given:\n");
    for (const Case& c : Cases()) {
        std::printf("  %s (characters: Radix %zu, muparser %zu, libqalculate %zu, python3 %zu)\n", c.name,
                    c.radix.size(), c.muparser.size(), c.qalculate.size(), c.python.size());
        std::printf("    Radix:        %s\n    muparser:     %s\n    libqalculate: %s\n    python3:      %s\n",
                    c.radix.c_str(), c.muparser.c_str(), c.qalculate.c_str(), c.python.c_str());
        if (*c.note) std::printf("    (%s)\n", c.note);
    }
    return 0;
}
