// The expression engine's entry point: the scanner reads the text into the evaluator, which gives
// its value.
#include "expression/ExpHelper2.h"

#include "expression/ExpressionScanner.h"
#include "expression/InfixEvaluator.h"
#include "expression/StopRecord.h"

namespace Tarnix::CalcHelper {

const ExpNumber& ExpHelper2::Calc(std::u16string_view text) {
    StopRecord::Reset();
    InfixEvaluator::Start();
    const ExpNumber& r = ExpressionScanner::Scan(text) ? InfixEvaluator::Finish() : ExpNumber::Empty;
    InfixEvaluator::Clear();
    return r;
}

const ScanStop& ExpHelper2::LastStop() { return StopRecord::Last(); }

bool ExpHelper2::IsIdle() { return InfixEvaluator::IsIdle(); }

} // namespace Tarnix::CalcHelper
