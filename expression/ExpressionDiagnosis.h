#pragma once
// Why an expression text gave no value: the place where reading stopped and a short reason, built
// from where the scanner or the evaluation stopped (ExpHelper2::LastStop). Runs only after a failed
// evaluation, so the engine's path to a value is untouched.
#include "expression/ExpNumber.h"
#include "expression/ScanStop.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Tarnix::CalcHelper {

struct ExpressionDiagnosis {
    bool failed = false;      // false: the text gave a value, and nothing below is set
    bool hasPosition = false; // false for a message from an operator, which has no one place
    std::size_t at = 0;       // where reading stopped, in UTF-16 units from 0 (the text's length at its end)
    std::size_t markFrom = 0; // the characters to mark: [markFrom, markTo), empty at the text's end
    std::size_t markTo = 0;
    std::u16string reason; // for example "missing operand after +"
};

// The diagnosis of `result`, which Calc(text) has just returned with `stop` as its LastStop. Call it
// in the same number type, with the same hooks, as that evaluation.
ExpressionDiagnosis Diagnose(std::u16string_view text, const ExpNumber& result, const ScanStop& stop);

// Evaluates the text and diagnoses the result.
ExpressionDiagnosis Diagnose(std::u16string_view text);

// The name of the expression number type ("Int8", "UInt64").
std::u16string ExpressionTypeName();

} // namespace Tarnix::CalcHelper
