// Deep texts whose operators and operands pile up far beyond what ordinary texts need: the outcome
// is the one that the same arithmetic gives done step by step, whatever the depth, in particular at
// the depths where the engine's storage grows.
#include "ExpressionTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::Testing;

namespace {

class DeepTextTest : public ::testing::Test {
protected:
    EngineGuard guard;
};

// Around the depths at which the operator stack (4096 and 266240 entries) or the operand stack (4096
// and 36864 values) of the texts below reach a new chunk and come back from it.
constexpr int kDepths[] = {1,     2,     2048,   2049,   2050,   4096,   4097,  4098,
                           36864, 36865, 133120, 133121, 133122, 266240, 266241, 266242};

// "1-(2-(3-(...(n)...)))": every left operand waits for the brackets to close, and subtraction
// shows when two operands trade places.
TEST_F(DeepTextTest, OperandsKeepTheirOrder) {
    for (const int depth : kDepths) {
        SCOPED_TRACE(depth);
        std::string text, close;
        for (int k = 1; k < depth; ++k) {
            text += std::to_string(k) + "-(";
            close += ")";
        }
        text += std::to_string(depth) + close;
        std::int64_t integer = depth;
        double floating = depth;
        for (int k = depth - 1; k >= 1; --k) {
            integer = k - integer;
            floating = k - floating;
        }
        EXPECT_EQ(Eval(text).raw, static_cast<std::uint64_t>(integer));
        EXPECT_EQ(Eval("''" + text).raw, std::bit_cast<std::uint64_t>(floating));
        EXPECT_TRUE(ExpHelper2::IsIdle());
    }
}

// Operators of rising precedence wait on the stack until the end of the text, each with its left
// operand: "1|6^65535&3+5*(...".
TEST_F(DeepTextTest, RisingPrecedenceWaitsToTheEnd) {
    for (const int depth : {4097, 40000}) {
        SCOPED_TRACE(depth);
        std::string text;
        for (int k = 0; k < depth; ++k) text += "1|6^65535&3+5*(";
        text += "6";
        std::int64_t v = 6;
        for (int k = 0; k < depth; ++k) v = 1 | (6 ^ (65535 & (3 + 5 * v)));
        EXPECT_TRUE(Eval(text).empty) << "the brackets are not closed";
        EXPECT_EQ(Eval(text + std::string(depth, ')')).raw, static_cast<std::uint64_t>(v));
    }
}

// Prefix chains apply from right to left: "-~-~...1" negates the complement each time (x + 1); in
// "~-~-...~-1" the last minus belongs to the literal.
TEST_F(DeepTextTest, PrefixChainsApplyFromTheRight) {
    for (const int depth : kDepths) {
        SCOPED_TRACE(depth);
        std::string negComplement, complementNeg;
        for (int k = 0; k < depth; ++k) {
            negComplement += "-~";
            complementNeg += "~-";
        }
        std::uint64_t expected = ~std::uint64_t{0}; // the literal -1 at the end of "~-~-...~-1"
        for (int k = 0; k < depth; ++k) {
            expected = ~expected;
            if (k + 1 < depth) expected = 0 - expected;
        }
        EXPECT_EQ(Eval(negComplement + "1").raw, static_cast<std::uint64_t>(1 + depth));
        EXPECT_EQ(Eval(complementNeg + "1").raw, expected);
        EXPECT_EQ(Eval(std::string(depth, '-') + "1").raw, depth % 2 == 1 ? ~std::uint64_t{0} : 1u)
            << "depth - 1 negations of the literal -1";
        EXPECT_EQ(Eval(std::string(depth, '~') + "1").raw, depth % 2 == 0 ? 1u : ~std::uint64_t{1});
        EXPECT_EQ(Eval("''" + std::string(depth, '-') + "(1)").raw,
                  depth % 2 == 0 ? 0x3FF0000000000000u : 0xBFF0000000000000u);
        EXPECT_TRUE(ExpHelper2::IsIdle());
    }
}

// Brackets and the functions in front of them come off the stack in the right order.
TEST_F(DeepTextTest, NestedBracketsAndFunctions) {
    for (const int depth : kDepths) {
        SCOPED_TRACE(depth);
        const std::string open(depth, '('), close(depth, ')');
        EXPECT_EQ(Eval(open + "5" + close).raw, 5u);
        EXPECT_TRUE(Eval(open + "5").empty) << "unclosed";
        EXPECT_TRUE(Eval(open).empty);
        EXPECT_EQ(Eval(open + "5" + close + ")))*2").raw, 10u) << "a ) too many empties the stack";
        std::string functions, calls;
        for (int k = 0; k < depth; ++k) {
            functions += "sqrt(-(-(";
            calls += ")))";
        }
        double expected = 18446744073709551616.0;
        for (int k = 0; k < depth; ++k) expected = std::sqrt(expected);
        EXPECT_EQ(Eval("''" + functions + "18446744073709551616" + calls).raw, std::bit_cast<std::uint64_t>(expected));
        EXPECT_TRUE(Eval("''" + functions + "4" + calls.substr(1)).empty) << "one ) short";
        EXPECT_TRUE(ExpHelper2::IsIdle());
    }
}

} // namespace
