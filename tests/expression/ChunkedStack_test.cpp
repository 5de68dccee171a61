// The chunked stack against a plain vector: random pushes, pops and clears with tiny chunks, so
// that the top crosses chunk boundaries in both directions again and again.
#include "expression/ChunkedStack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

using Tarnix::CalcHelper::ChunkedStack;

namespace {

// First chunk of 4 elements, then chunks of 3; two chunks are kept by clear.
using Small = ChunkedStack<std::uint32_t, 4, 3, 2>;

TEST(ChunkedStackTest, BehavesLikeAVectorAcrossChunkBoundaries) {
    Small stack;
    std::vector<std::uint32_t> model;
    std::mt19937 rng(7);
    for (int step = 0; step < 200000; ++step) {
        const unsigned r = rng() % 100;
        if (r < 1) {
            stack.clear();
            model.clear();
        } else if (r < 55 || model.empty()) {
            stack.push(static_cast<std::uint32_t>(step));
            model.push_back(static_cast<std::uint32_t>(step));
        } else if (r < 90) {
            stack.pop();
            model.pop_back();
        } else {
            stack.back() = static_cast<std::uint32_t>(step) ^ 0xABCDu; // the top is written in place
            model.back() = static_cast<std::uint32_t>(step) ^ 0xABCDu;
        }
        ASSERT_EQ(stack.empty(), model.empty()) << step;
        ASSERT_EQ(stack.size(), model.size()) << step;
        for (std::size_t n : {0u, 1u, 2u}) ASSERT_EQ(stack.HasAtLeast(n), model.size() >= n) << step;
        if (!model.empty()) {
            ASSERT_EQ(stack.back(), model.back()) << step;
        }
    }
    // Everything comes back in order from a deep stack.
    stack.clear();
    for (std::uint32_t v = 0; v < 1000; ++v) stack.push(v);
    for (std::uint32_t v = 1000; v-- > 0;) {
        ASSERT_EQ(stack.back(), v);
        stack.pop();
    }
    EXPECT_TRUE(stack.empty());
}

TEST(ChunkedStackTest, ClearKeepsTheFirstChunksAndReleasesTheOthers) {
    Small stack;
    EXPECT_EQ(stack.Capacity(), 0u) << "nothing is allocated before the first push";
    EXPECT_TRUE(stack.empty());
    stack.clear();
    EXPECT_TRUE(stack.empty());

    for (std::uint32_t v = 0; v < 100; ++v) stack.push(v);
    EXPECT_GE(stack.Capacity(), 100u);
    EXPECT_LE(stack.Capacity(), 100u + 3) << "growing leaves at most one chunk unused";
    stack.clear();
    EXPECT_TRUE(stack.empty());
    EXPECT_EQ(stack.Capacity(), 4u + 3) << "the first chunk and one more stay";

    // Within the kept chunks nothing is made or released; a clear from the first chunk keeps them too.
    for (std::uint32_t v = 0; v < 7; ++v) stack.push(v);
    stack.clear();
    EXPECT_EQ(stack.Capacity(), 7u);
    stack.push(1);
    stack.clear();
    EXPECT_EQ(stack.Capacity(), 7u);
    stack.push(5);
    EXPECT_EQ(stack.back(), 5u);
    EXPECT_EQ(stack.size(), 1u);
}

} // namespace
