// The stop record; each stop replaces the whole record, so no field is left from an earlier text.
#include "expression/StopRecord.h"

namespace Tarnix::CalcHelper::StopRecord {

constinit ScanStop Detail::s_last;

const ScanStop& Last() { return Detail::s_last; }

void Scanner(StopKind kind, int state, int numType, int radix, std::size_t at, std::size_t from) {
    Detail::s_last = {kind, state, numType, radix, at, from};
}

void Evaluator(StopKind kind, int numType, const ICalcToken* token, std::uint64_t x, std::uint64_t y) {
    Detail::s_last = {kind, -1, numType, 0, 0, 0, token, x, y};
}

} // namespace Tarnix::CalcHelper::StopRecord
