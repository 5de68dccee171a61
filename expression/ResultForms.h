#pragma once
// The seven texts in which an expression result is shown, in the expression number type.
#include <string>

namespace Tarnix::CalcHelper {

class ExpNumber;

struct ResultForms {
    std::u16string Hex;    // upper-case hexadecimal of the width, no prefix or grouping
    std::u16string INT;    // the width's bits read signed, plain decimal
    std::u16string UINT;   // the width's bits read unsigned, plain decimal
    std::u16string FLOAT;  // the low 32 bits as binary32, shortest text that reads back
    std::u16string DOUBLE; // all 64 bits as binary64, shortest text that reads back
    std::u16string OCT;    // octal of the width, plain digits
    std::u16string BIN;    // binary of the width, plain digits
};

// Fills the seven forms of r with the width provider of the expression number type; a number that
// carries a message shows that message in all seven. Reuses the strings' storage.
void FormatResult(const ExpNumber& r, ResultForms& out);

} // namespace Tarnix::CalcHelper
