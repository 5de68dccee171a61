// Every provider, every radix: a text that parses must hold a value whose grouped and plain texts
// parse back to the same value at that width.
#include "FuzzInput.h"
#include "FuzzProviders.h"

#include "core/CalcProviders.h"

#include <cstdlib>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::CalcNumProvider;

namespace {
std::u16string Grouped(const ICalcProvider& p, UnionNumber v, int radix) {
    switch (radix) {
    case 2: return p.ToBinString(v);
    case 8: return p.ToOctString(v);
    case 10: return p.ToDecString(v);
    default: return p.ToHexString(v);
    }
}

void ExpectSameAtWidth(const ICalcProvider& p, std::u16string_view text, int radix, UnionNumber expected) {
    UnionNumber back;
    if (p.TryParse(text, radix, back) <= 0) std::abort();
    const auto mask = static_cast<std::uint64_t>(p.Mask());
    if ((back.UInt64() & mask) != (expected.UInt64() & mask)) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const ICalcProvider& p = FuzzChoice::Provider(data[0]);
    const int radix = FuzzChoice::Radix(data[0]);
    const std::u16string text = FuzzText(data + 1, size - 1, (data[0] & 0x20) != 0);
    UnionNumber value;
    if (p.TryParse(text, radix, value) <= 0) return 0;
    ExpectSameAtWidth(p, Grouped(p, value, radix), radix, value);
    ExpectSameAtWidth(p, p.ToString(value, radix), radix, value);
    return 0;
}
