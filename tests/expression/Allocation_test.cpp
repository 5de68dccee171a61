// An evaluation allocates nothing once the engine's containers and number storage have grown to the
// size the texts need, and neither does formatting the seven result forms. The global operator new
// of this test executable counts its calls.
#include "ExpressionTestSupport.h"

#include "expression/ResultForms.h"
#include "tests/support/CountingNew.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

    const long before = Tarnix::Testing::Allocations();
    for (int round = 0; round < 3; ++round) {
        for (const auto& t : texts) {
            const ExpNumber& r = ExpHelper2::Calc(t);
            FormatResult(r, forms);
        }
    }
    EXPECT_EQ(Tarnix::Testing::Allocations() - before, 0);
    // And the counter does count: a string that needs the heap is one allocation.
    const long probe = Tarnix::Testing::Allocations();
    std::u16string* s = new std::u16string(100, u'x');
    EXPECT_GE(Tarnix::Testing::Allocations() - probe, 1);
    delete s;
}

} // namespace
