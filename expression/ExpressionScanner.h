#pragma once
// The scanner of the expression engine: reads an expression text and hands its tokens to the
// evaluator (expression/InfixEvaluator.h), which must have been started.
#include <string_view>

namespace Tarnix::CalcHelper::ExpressionScanner {

// Reads the whole text. True when it has been read to its end without fault and its last token is
// complete: the evaluator then holds the text's value; false when the text is not an expression.
bool Scan(std::u16string_view text);

} // namespace Tarnix::CalcHelper::ExpressionScanner
