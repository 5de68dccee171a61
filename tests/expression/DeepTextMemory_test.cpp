// The memory an evaluation of a deep text needs: at most 8 bytes per character of the text at its
// peak (the text itself not counted), and it comes back when the evaluation is over. The global
// operator new of this test executable counts the bytes in use.
#include "ExpressionTestSupport.h"

#include "tests/support/CountingNew.h"

#include <gtest/gtest.h>

#include <string>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::Testing;

namespace {

struct DeepText {
    const char* name;
    std::u16string_view head; // the number mode
    std::u16string_view unit; // repeated to the length
    std::u16string_view tail;
};
constexpr DeepText kDeep[] = {
    {"brackets", u"", u"(", u"1"},
    {"minus", u"", u"-", u"1"},
    {"complement", u"", u"~", u"1"},
    {"minus and complement", u"", u"-~", u"1"},
    {"minus and bracket", u"", u"-(", u"1"},
    {"sums in brackets", u"", u"1+(", u"1"},
    {"products in brackets", u"", u"2(", u"1"},
    {"floating minus and bracket", u"''", u"-(", u"1"},
    {"functions", u"''", u"sin(", u"1"},
};

std::u16string Make(const DeepText& kind, std::size_t n) {
    std::u16string text(kind.head);
    while (text.size() + kind.unit.size() <= n) text += kind.unit;
    return text += kind.tail;
}

TEST(DeepTextMemoryTest, PeakIsAtMostEightBytesPerCharacterAndComesBack) {
    EngineGuard guard;
    constexpr std::size_t kLength = 1'000'000;
    constexpr std::size_t kKept = 1 << 20; // what the engine may keep for the next deep text
    ExpHelper2::Calc(u"1+2");
    const std::size_t standing = Tarnix::Testing::LiveBytes();
    for (const DeepText& kind : kDeep) {
        SCOPED_TRACE(kind.name);
        const std::u16string text = Make(kind, kLength);
        const std::size_t before = Tarnix::Testing::LiveBytes();
        Tarnix::Testing::ResetPeak();
        ExpHelper2::Calc(text);
        const std::size_t peak = Tarnix::Testing::PeakBytes() - before;
        EXPECT_LE(peak, 8 * text.size()) << peak / text.size() << " bytes per character";
        EXPECT_LE(Tarnix::Testing::LiveBytes(), before + kKept) << "memory comes back";
    }
    EXPECT_LE(Tarnix::Testing::LiveBytes(), standing + kKept);
    // And the counter does count: a deep text held by the test is seen.
    const std::size_t probe = Tarnix::Testing::LiveBytes();
    const std::u16string held = Make(kDeep[0], kLength);
    EXPECT_GE(Tarnix::Testing::LiveBytes() - probe, kLength * sizeof(char16_t));
}

} // namespace
