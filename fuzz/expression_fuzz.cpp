// ExpHelper2::Calc in all nine expression types: no crash, the same text twice gives the same
// result, the engine's containers are empty afterwards, a message is one of the known texts, and a
// text that gives no value is diagnosed with a reason and a place within it.
#include "FuzzInput.h"

#include "expression/ExpHelper2.h"
#include "expression/ExpressionDiagnosis.h"
#include "expression/ExpressionHooks.h"

#include <cstdlib>
#include <string_view>

using namespace Tarnix::CalcHelper;

namespace {
bool NumberBox(int index, UnionNumber& value) {
    if (index == 1) return false; // box 2 shows a message
    value = UnionNumber(static_cast<std::uint64_t>(0x0123456789ABCDEFull * static_cast<unsigned>(index + 1)));
    return true;
}

std::size_t Variable(std::u16string_view rest, UnionNumber& value) {
    static const std::u16string_view names[] = {u"a", u"ab", u"x1", u"long_name"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (rest.substr(0, names[i].size()) == names[i]) {
            value = UnionNumber(static_cast<std::uint64_t>(i + 1));
            return names[i].size();
        }
    }
    return 0;
}

bool KnownMessage(MessageText m) {
    return m == nullptr || SameMessage(m, Messages::Undefined) || SameMessage(m, Messages::ConversionFault) ||
           SameMessage(m, Messages::EmptyText);
}

void SetType(int t) {
    // 0 is the entry type at start (signed 64 bits); 1-4 signed 8..64, 5-8 unsigned 8..64.
    static const int sizes[] = {8, 1, 2, 4, 8, 1, 2, 4, 8};
    ExpNumber::SetNumSize(sizes[t]);
    ExpNumber::SetSigned(t <= 4);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool hooks = [] {
        SetNumberBoxHook(&NumberBox);
        SetVariableHook(&Variable);
        return true;
    }();
    (void)hooks;
    if (size < 1) return 0;
    SetType(data[0] % 9);
    const std::u16string text = FuzzText(data + 1, size - 1, (data[0] & 0x80) != 0);

    const ExpNumber& first = ExpHelper2::Calc(text);
    const bool firstEmpty = &first == &ExpNumber::Empty;
    const UnionNumber firstValue = first.ValueBuffer();
    const MessageText firstMessage = first.Message();
    if (!KnownMessage(firstMessage)) std::abort();
    if (!ExpHelper2::IsIdle()) std::abort();
    // A text that gives no value has a reason, and its place lies within the text.
    if (firstMessage != nullptr) {
        const ExpressionDiagnosis d = Diagnose(text, first, ExpHelper2::LastStop());
        if (!d.failed || d.reason.empty()) std::abort();
        if (d.hasPosition && (d.at > text.size() || d.markFrom > d.markTo || d.markTo > text.size()))
            std::abort();
    }

    const ExpNumber& second = ExpHelper2::Calc(text);
    if ((&second == &ExpNumber::Empty) != firstEmpty) std::abort();
    if (second.ValueBuffer() != firstValue || !SameMessage(second.Message(), firstMessage)) std::abort();
    if (!ExpHelper2::IsIdle()) std::abort();
    return 0;
}
