#pragma once
// ExpHelper2: the expression engine's entry point.
//
// How a caller chooses the number type of an evaluation
// -----------------------------------------------------
// * Integer width and signedness are the statics of NumberService<ExpNumber>, shared by every
//   evaluation until changed:
//       ExpNumber::SetNumSize(1);   // bytes: 1, 2, 4 or 8 (any other value acts as 8)
//       ExpNumber::SetSigned(false);
//   Each setter does nothing when the value is unchanged; otherwise it switches the width provider
//   (ExpNumber::CProvider()) at once. At start the type is signed 64-bit. The type is read during
//   the evaluation (literal range checks, "max"/"min", the arithmetic) and again by FormatResult
//   (expression/ResultForms.h), so set it before Calc and keep it until the result is formatted.
// * The number mode (integer, single or double precision) is not a setting: it is part of the
//   text. A text whose first non-space character is one apostrophe is evaluated in single
//   precision ('1.5+2), two apostrophes or a quotation mark (U+0022) choose double precision
//   (''sin(1), "pow(2,10)); any other text is integer arithmetic in the type above. In the
//   floating modes the width and signedness still decide how FormatResult shows Hex/INT/UINT/
//   OCT/BIN of the result pattern.
// * The number boxes (nb1..nb4) and the variables ($name) are read through the hooks of
//   expression/ExpressionHooks.h; without them those names make the text invalid.
#include "expression/ExpNumber.h"
#include "expression/ScanStop.h"

#include <string_view>

namespace Tarnix::CalcHelper {

class ExpHelper2 {
public:
    // Evaluates an expression text in the expression number type (NumberService<ExpNumber>).
    // Returns the value, a number carrying a message ("undefined", "conversion fault"), or
    // ExpNumber::Empty when the text is not an expression. The returned number stays valid until the
    // next call; a caller that keeps it copies it. Not reentrant: one evaluation at a time.
    static const ExpNumber& Calc(std::u16string_view text);

    // Where and why the last Calc stopped short of a value (kind None after a value); valid until the
    // next call.
    static const ScanStop& LastStop();

    // True when the operator stack and the output queue are empty, as they are between two
    // evaluations.
    static bool IsIdle();

    // The work is done by the scanner (expression/ExpressionScanner.h), which reads the text, and
    // the evaluator (expression/InfixEvaluator.h), which takes its tokens.
};

} // namespace Tarnix::CalcHelper
