#pragma once
// Where and why the last evaluation stopped short of a value: written by the scanner and the
// evaluator only on their failure paths (expression/StopRecord.h), read by the diagnosis
// (expression/ExpressionDiagnosis.h).
#include "expression/ICalcToken.h"

#include <cstddef>
#include <cstdint>

namespace Tarnix::CalcHelper {

enum class StopKind : std::uint8_t {
    None,       // the text gave a value, or a message from a one-operand function
    Character,  // `at`: a character that `state` does not take
    Literal,    // `from` to `at`: a literal its parser refused (`radix`)
    Incomplete, // the text ended in `state`, inside a token or after an operator
    Unclosed,   // the text ended with a "(" open
    Operands,   // `token` found fewer operands than it takes
    Values,     // the text ended with no value, or with more than one (a surplus argument)
    Message,    // `token` gave a message from the operands `x` and `y`
};

struct ScanStop {
    StopKind kind = StopKind::None;
    // state, radix, at and from belong to the scanner's stops (Character, Literal, Incomplete); the
    // evaluator's stops have no place in the text (state -1, at and from 0), as it never sees the text.
    int state = 0;        // the scanner state that refused, or the last one
    int numType = 0;      // 0 integer, 1 single precision, 2 double precision
    int radix = 0;        // of a refused literal
    std::size_t at = 0;   // where reading stopped: the refused character, the literal's end, the text's end
    std::size_t from = 0; // where a refused literal begins
    const ICalcToken* token = nullptr;
    std::uint64_t x = 0;
    std::uint64_t y = 0;
};

} // namespace Tarnix::CalcHelper
