// An evaluation allocates nothing once the engine's containers and number storage have grown to the
// size the texts need, and neither does formatting the seven result forms. The global operator new
// of this test executable counts its calls.
#include "ExpressionTestSupport.h"

#include "expression/ResultForms.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<long> s_allocations{0};
} // namespace

[[gnu::noinline]] void* operator new(std::size_t n) {
    s_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t n) { return operator new(n); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::Testing;

namespace {

std::size_t Var(std::u16string_view rest, UnionNumber& value) {
    if (rest.substr(0, 1) == u"v") {
        value = UnionNumber::Two;
        return 1;
    }
    return 0;
}
bool Box(int, UnionNumber& value) {
    value = UnionNumber::Three;
    return true;
}

TEST(AllocationTest, SteadyStateEvaluationAndFormattingAllocateNothing) {
    EngineGuard guard;
    SetVariableHook(&Var);
    SetNumberBoxHook(&Box);
    std::vector<std::u16string> texts = {
        u"1+2*3",
        u"(0x1F << 3) | 0xFF00",
        u"~0x0F & 0xFFFF ^ 0x1234",
        u"(((BEEF>>4) & FF)*12345 + 678 - ((#1011<<4) % 7)) | 100",
        u"'1.5+2.25*3",
        u"''sin(0.5)+sqrt(2)",
        u"''pow(2,10)/3",
        u"$v*nb1-max",
        u"6/0",
        u"(1+",
        u"''cif(0x10)+cuf(@17)",
        u"'0.1" + std::u16string(3000, u'3'),
    };
    std::u16string sum;
    for (int i = 0; i < 5000; ++i) sum += u"1+(2*3)-";
    sum += u"1";
    texts.push_back(sum);
    std::u16string nested(20000, u'(');
    nested += u"1" + std::u16string(20000, u')');
    texts.push_back(nested);

    ResultForms forms;
    for (const auto& t : texts) FormatResult(ExpHelper2::Calc(t), forms); // growth happens here
    for (const auto& t : texts) FormatResult(ExpHelper2::Calc(t), forms);

    const long before = s_allocations.load();
    for (int round = 0; round < 3; ++round) {
        for (const auto& t : texts) {
            const ExpNumber& r = ExpHelper2::Calc(t);
            FormatResult(r, forms);
        }
    }
    EXPECT_EQ(s_allocations.load() - before, 0);
    // And the counter does count: a string that needs the heap is one allocation.
    const long probe = s_allocations.load();
    std::u16string* s = new std::u16string(100, u'x');
    EXPECT_GE(s_allocations.load() - probe, 1);
    delete s;
}

} // namespace
