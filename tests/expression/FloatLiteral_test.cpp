// The decimal floating reader against the definition it replaces: try every prefix of the rest of
// the text, longest first, with a whole-text parser, and take the first that parses. The reader
// finds the same prefix and value in one forward scan.
#include "expression/FloatLiteral.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <string>

using namespace Tarnix::CalcHelper;

namespace {

// The whole-text grammar: white space, a sign, digits with a point, an exponent, white space.
const std::regex& Grammar() {
    static const std::regex re(R"(^[ \t\n\v\f\r]*([+-]?)((?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)[ \t\n\v\f\r]*$)");
    return re;
}

template <typename R>
std::optional<R> ParseWhole(const std::string& s) {
    std::smatch m;
    if (!std::regex_match(s, m, Grammar())) return std::nullopt;
    const std::string number = m[2].str();
    R v{};
    const auto r = std::from_chars(number.data(), number.data() + number.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the range: infinity when the magnitude is large, zero when it is small.
        const double approx = std::strtod(number.c_str(), nullptr);
        v = approx > 1 ? std::numeric_limits<R>::infinity() : R(0);
    }
    return m[1].str() == "-" ? -v : v;
}

// The definition: the longest prefix that parses, trying each from the longest down.
template <typename R>
std::pair<std::size_t, R> Reference(const std::string& s) {
    for (std::size_t n = s.size(); n >= 1; --n) {
        if (auto v = ParseWhole<R>(s.substr(0, n))) return {n, *v};
    }
    return {0, R(0)};
}

std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

template <typename R>
void Compare(const std::string& s) {
    SCOPED_TRACE("\"" + s + "\"");
    const auto [n, v] = Reference<R>(s);
    R got = R(-12345);
    const std::size_t m = FloatLiteral::ReadLongestPrefix(Wide(s), got);
    ASSERT_EQ(m, n);
    if (n > 0) {
        if constexpr (sizeof(R) == 4) EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(v));
        else EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(v));
    } else {
        EXPECT_EQ(got, R(-12345)) << "the value is left alone when nothing reads";
    }
}

TEST(FloatLiteralTest, ChosenTexts) {
    for (const char* s : {"1", "1.5", ".5", "1.", ".", "-", "-.", "-.5", "+2", "1e3", "1e", "1e+", "1e-", "1e+5x",
                          "1.5e3.2", "1.5   +2", "1.5 e3", "  7", "\t3\n", "-0", "00012", "1..2", "1e3e4", "12abc",
                          "1e39", "-1e39", "1e-50", "1e400", "1e-400", "0e99999999999", "1.0000000000000000000001",
                          "3.4028235e38", "3.4028236e38", "1.17549435e-38", "1e-45", "0.7e-45", "e5", ".e5", "1.e5",
                          "99999999999999999999999999999999999999999", "--1", "-+1", "1-", "1+1", " ", ""}) {
        Compare<float>(s);
        Compare<double>(s);
    }
}

TEST(FloatLiteralTest, RandomTextsAgreeWithTheDefinition) {
    static const char alphabet[] = "0123456789..eE+- \tx9";
    std::mt19937 rng(11);
    for (int i = 0; i < 40000; ++i) {
        std::string s;
        const int len = 1 + static_cast<int>(rng() % 12);
        for (int k = 0; k < len; ++k) s += alphabet[rng() % (sizeof alphabet - 1)];
        Compare<float>(s);
        Compare<double>(s);
    }
}

TEST(FloatLiteralTest, LongLiteralsRoundCorrectly) {
    // 0.1 with 5000 more digits of 0 then 1: just above 0.1 but far below the next float.
    const std::string s = "0.1" + std::string(5000, '0') + "1";
    double d = 0;
    ASSERT_EQ(FloatLiteral::ReadLongestPrefix(Wide(s), d), s.size());
    EXPECT_EQ(d, 0.1);
    // A tie between two doubles goes to even; a digit 3000 places further right breaks the tie.
    const std::string tie = "9007199254740993";
    const std::string above = tie + std::string(3000, '0') + "1e-3001";
    ASSERT_EQ(FloatLiteral::ReadLongestPrefix(Wide(tie), d), tie.size());
    EXPECT_EQ(d, 9007199254740992.0);
    ASSERT_EQ(FloatLiteral::ReadLongestPrefix(Wide(above), d), above.size());
    EXPECT_EQ(d, 9007199254740994.0);
}

} // namespace
