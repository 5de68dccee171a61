// The index of variable names: the first name in list order that a "$" text starts with, equal
// names, removal, and the names that are never found.
#include "expression/VariableNames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Tarnix::CalcHelper::VariableNames;

struct Defined {
    std::u16string name;
    std::uint64_t key;
};

// The naive look-up the index stands for: the smallest key among the names `rest` starts with.
std::optional<VariableNames::Match> Naive(const std::vector<Defined>& names, std::u16string_view rest) {
    std::optional<VariableNames::Match> best;
    for (const Defined& d : names)
        if (!d.name.empty() && rest.starts_with(d.name) && (!best || d.key < best->key))
            best = VariableNames::Match{d.name.size(), d.key};
    return best;
}

TEST(VariableNames, FirstPrefixInListOrder) {
    const std::vector<Defined> names = {{u"ab", 0}, {u"a", 1}, {u"abc", 2}, {u"b", 5}, {u"\u00E9t\u00E9", 3},
                                        {u"x1", 7}, {u"x", 9}};
    VariableNames index;
    for (const Defined& d : names) index.Add(d.name, d.key);
    const struct {
        std::u16string rest;
        std::optional<std::size_t> length;
        std::uint64_t key;
    } cases[] = {
        {u"abc+1", 2, 0},       // "ab" comes before the longer "abc" and the shorter "a"
        {u"a+1", 1, 1},         // only "a"
        {u"ab", 2, 0},          // the whole text
        {u"b*2", 1, 5},
        {u"\u00E9t\u00E9", 3, 3}, // not only ASCII
        {u"x1", 2, 7},          // the longer name was defined first
        {u"x2", 1, 9},
        {u"c", std::nullopt, 0},
        {u"", std::nullopt, 0},
        {u"A", std::nullopt, 0}, // names are case-sensitive
    };
    for (const auto& c : cases) {
        const auto match = index.FirstPrefixOf(c.rest);
        ASSERT_EQ(match.has_value(), c.length.has_value()) << "rest " << std::string(c.rest.begin(), c.rest.end());
        const auto naive = Naive(names, c.rest);
        ASSERT_TRUE(naive.has_value() == match.has_value());
        if (!match) continue;
        EXPECT_EQ(match->length, *c.length);
        EXPECT_EQ(match->key, c.key);
        EXPECT_EQ(match->key, naive->key);
    }
}

TEST(VariableNames, FindIsExactAndTakesTheFirstOfEqualNames) {
    VariableNames index;
    index.Add(u"v", 4);
    index.Add(u"v", 2);
    index.Add(u"value", 3);
    EXPECT_EQ(index.Find(u"v"), 2u);
    EXPECT_EQ(index.Find(u"value"), 3u);
    EXPECT_EQ(index.Find(u"va"), std::nullopt); // a prefix of a name is no name
    EXPECT_EQ(index.Find(u"values"), std::nullopt);
    EXPECT_EQ(index.FirstPrefixOf(u"vx")->key, 2u);
    index.Remove(u"v", 2);
    EXPECT_EQ(index.Find(u"v"), 4u);
    EXPECT_EQ(index.FirstPrefixOf(u"vx")->key, 4u);
}

TEST(VariableNames, RemovedNamesAreNoLongerFound) {
    VariableNames index;
    index.Add(u"ab", 0);
    index.Add(u"a", 1);
    index.Remove(u"ab", 0);
    EXPECT_EQ(index.Find(u"ab"), std::nullopt);
    ASSERT_TRUE(index.FirstPrefixOf(u"abc"));
    EXPECT_EQ(index.FirstPrefixOf(u"abc")->length, 1u); // the shorter one that was behind it
    index.Remove(u"a", 7); // under another key: nothing
    index.Remove(u"zz", 1); // never added: nothing
    EXPECT_EQ(index.Find(u"a"), 1u);
    index.Remove(u"a", 1);
    EXPECT_FALSE(index.FirstPrefixOf(u"abc"));
    index.Add(u"ab", 8); // a name may come back
    EXPECT_EQ(index.FirstPrefixOf(u"abc")->key, 8u);
    index.Clear();
    EXPECT_FALSE(index.FirstPrefixOf(u"abc"));
}

TEST(VariableNames, TheEmptyNameIsNeverFound) {
    VariableNames index;
    index.Add(u"", 0);
    EXPECT_EQ(index.Find(u""), std::nullopt);
    EXPECT_FALSE(index.FirstPrefixOf(u"x"));
    EXPECT_FALSE(index.FirstPrefixOf(u""));
}

TEST(VariableNames, AgreesWithTheNaiveLookUpOnManyNames) {
    // Names over a two-letter alphabet, so that most are prefixes of others.
    std::vector<Defined> names;
    VariableNames index;
    std::uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (std::uint64_t key = 0; key < 300; ++key) {
        std::u16string name(1 + next() % 6, u'a');
        for (char16_t& c : name) c = next() % 2 ? u'a' : u'b';
        names.push_back({name, key});
        index.Add(name, key);
    }
    for (std::size_t i = 0; i < names.size(); i += 3) index.Remove(names[i].name, names[i].key);
    std::vector<Defined> left;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (i % 3 != 0) left.push_back(names[i]);
    for (int n = 0; n < 500; ++n) {
        std::u16string rest(next() % 8, u'a');
        for (char16_t& c : rest) c = next() % 2 ? u'a' : u'b';
        const auto match = index.FirstPrefixOf(rest);
        const auto naive = Naive(left, rest);
        ASSERT_EQ(match.has_value(), naive.has_value());
        if (match) {
            EXPECT_EQ(match->key, naive->key);
            EXPECT_EQ(match->length, naive->length);
        }
    }
}

} // namespace
