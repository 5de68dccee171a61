#pragma once
// The record of where the last evaluation stopped short of a value, shared by the scanner and the
// evaluator, which write it only on their failure paths, through the cold calls below.
#include "expression/ScanStop.h"

#include <cstddef>
#include <cstdint>

namespace Tarnix::CalcHelper::StopRecord {

namespace Detail {
extern constinit ScanStop s_last;
} // namespace Detail

// Before an evaluation: no stop yet.
inline void Reset() { Detail::s_last.kind = StopKind::None; }

const ScanStop& Last();

// A stop of the scanner, at a place in the text.
[[gnu::cold, gnu::noinline]] void Scanner(StopKind kind, int state, int numType, int radix, std::size_t at,
                                          std::size_t from);

// A stop of the evaluator: `token` with its operands `x` and `y`, where there are such; it has no
// place in the text.
[[gnu::cold, gnu::noinline]] void Evaluator(StopKind kind, int numType, const ICalcToken* token = nullptr,
                                            std::uint64_t x = 0, std::uint64_t y = 0);

} // namespace Tarnix::CalcHelper::StopRecord
