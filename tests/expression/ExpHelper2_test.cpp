// The scanner and the evaluator through ExpHelper2::Calc: every state of the scanner with the paths
// out of it, the final states, precedence, the floating modes, the hooks, and inputs of any size.
#include "ExpressionTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <iterator>
#include <random>
#include <cmath>
#include <string>
#include <vector>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::Testing;

namespace {

// Expected outcome of a row, one of three kinds. An invalid text gives the shared empty result, a
// message row gives a result that is not empty but carries "undefined", and a value row gives a
// result without a message. Empty and message have to stay apart, because the shared empty result
// also returns a non-null, zero-length message text.
enum class K { Value, Message, Invalid };

// One line of a table that Check runs. Rows are aggregates filled by position, so a new field in
// the middle would shift the meaning of each table below.
struct Row {
    // Selected before the text is evaluated. It sets the range of decimal literals, the digit
    // limit of patterns, the shift limit and the mask for integer results; in the floating modes
    // the result is compared in full whatever stands here.
    T type;
    // A zero-terminated string, so a text that contains a NUL cannot be a row; those are tested
    // with counted UTF-16 strings instead. The infinity sign is written as its three UTF-8 bytes.
    const char* text;
    K kind;
    // Invalid and Message rows put 0 here, and Check does not look at it for them.
    std::uint64_t value; // Value: the result (integer mode: at the width; floating: all 8 bytes)
    // Appears in the failure trace and is not tested. Numbers in brackets refer to scanner states:
    // "(4 -> 5)" means the text takes the scanner from state 4 to state 5, "final 10" that the
    // text ends while it is in state 10.
    const char* why;
};

// Two's complement negation at 64 bits, done unsigned so that wrapping is well defined: Neg(5) is
// 0xFFFFFFFFFFFFFFFB and Neg(0) is 0. For narrower types Check masks the surplus upper bytes away.
constexpr std::uint64_t Neg(std::uint64_t v) { return ~v + 1; }

// Tells from the text alone whether the result is a floating pattern: the first character that is
// not a space must be an apostrophe or a quotation mark. "  '1.5" gives k = 2 and true.
bool IsFloatingText(std::string_view s) {
    const auto k = s.find_first_not_of(' ');
    // The npos test has to come first, because an empty text or one of nothing but spaces has no
    // character to index; such a text counts as integer mode.
    return k != std::string_view::npos && (s[k] == '\'' || s[k] == '"');
}

// Runs the rows in order in the same engine, so a row also shows that its predecessor left nothing
// that changes it. Hooks must be installed before the call, since Check sets the type but no
// hooks.
void Check(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        // The assertions below are shared by hundreds of rows, so without this trace a failure
        // would not tell which text caused it. It stays in force until the end of the iteration.
        SCOPED_TRACE(std::string(NameOf(row.type)) + " \"" + row.text + "\": " + row.why);
        // Must precede the evaluation: "128" is a value in Int64 but invalid in Int8.
        SetType(row.type);
        const Outcome o = Eval(row.text);
        switch (row.kind) {
        case K::Invalid:
            EXPECT_TRUE(o.empty) << o;
            break;
        case K::Message:
            // Tested apart from hasMessage, since the empty result has a message pointer too and a
            // message alone would not prove that the text was accepted.
            EXPECT_FALSE(o.empty);
            EXPECT_TRUE(o.hasMessage) << o;
            EXPECT_EQ(Narrow(o.message), "undefined");
            break;
        case K::Value: {
            // A fatal assertion returns from Check, so the remaining rows of this table are
            // skipped; the test that called Check goes on after the call. The other checks here
            // are non-fatal and let the next row run.
            ASSERT_FALSE(o.empty) << o;
            EXPECT_FALSE(o.hasMessage) << o;
            // Integer results count only at the width: for Int8 "MAX+1" the mask is 0xFF, so 0x80
            // and 0xFFFFFFFFFFFFFF80 both pass. Floating results are compared over 8 bytes, which
            // makes a single-precision result fail if its upper four bytes are not zero.
            const std::uint64_t mask = IsFloatingText(row.text) ? ~std::uint64_t{0} : MaskOf(row.type);
            EXPECT_EQ(o.raw & mask, row.value & mask) << std::hex << "got 0x" << o.raw << ", expected 0x" << row.value;
            break;
        }
        }
        // Asked after invalid and message rows as well as after values, because a text that ends
        // early is the one most likely to leave operands or brackets waiting for the next
        // evaluation.
        EXPECT_TRUE(ExpHelper2::IsIdle());
    }
}

// Googletest builds a new fixture object for each test, so no test can rely on what another one
// set up through the fixture.
class ExpHelper2Test : public ::testing::Test {
protected:
    // Lives from before the test body until after it. It does not cover s_boxes and s_vars, which
    // belong to this file and keep their contents from one test to the next.
    EngineGuard guard;
};

// ---- Integer mode: operands ----

TEST_F(ExpHelper2Test, IntegerLiterals) {
    // A number starts as decimal and is read anew as hexadecimal once a letter A-F turns up:
    // "12AB" is 0x12AB, not 12 followed by something. Octal "@17" is 1*8+7 = 15 and binary "#101"
    // is 4+1 = 5. Decimal literals are checked against the range of the type, patterns against a
    // number of digits, which is why 0x80 is accepted in Int8 where 128 is not. "max(2)" doubles
    // 0x7FFFFFFFFFFFFFFF and wraps to 0xFFFFFFFFFFFFFFFE.
    Check({
        {T::Int64, "10", K::Value, 10, "decimal (states 0, 4)"},
        {T::Int64, "  7", K::Value, 7, "leading spaces (state 0 stays)"},
        {T::Int64, "7  ", K::Value, 7, "trailing spaces (state 9 stays)"},
        {T::Int64, "1F", K::Value, 31, "a letter A-F makes the number hexadecimal (4 -> 5)"},
        {T::Int64, "0x1F", K::Value, 31, "prefix 0x (3 -> 5)"},
        {T::Int64, "0X1f", K::Value, 31, "prefix and digits in either case"},
        {T::Int64, "E", K::Value, 14, "hexadecimal from the first character (0 -> 5)"},
        {T::Int64, "ff", K::Value, 255, "lower-case hexadecimal"},
        {T::Int64, "1e", K::Value, 30, "1e is hexadecimal"},
        {T::Int64, "0A", K::Value, 10, "a leading 0 then a hex letter (3 -> 5)"},
        {T::Int64, "12AB", K::Value, 0x12AB, "decimal digits turning hexadecimal"},
        {T::Int64, "1,000", K::Value, 1000, "comma separator (4 stays)"},
        {T::Int64, "1_000", K::Value, 1000, "underscore separator"},
        {T::Int64, "1,2", K::Value, 12, "the comma is a separator in integer literals"},
        {T::Int64, "0,1", K::Value, 1, "separator after a leading 0 (3 -> 4)"},
        {T::Int64, "007", K::Value, 7, "leading zeros (3 -> 4)"},
        {T::Int64, "0", K::Value, 0, "a lone 0 (final state 3)"},
        {T::Int64, "0+1", K::Value, 1, "a 0 ended by an operator (3: end(10))"},
        {T::Int64, "FF,FF", K::Value, 0xFFFF, "separators in hexadecimal (5 stays)"},
        {T::Int64, "0x1F_FF", K::Value, 0x1FFF, "prefix and separator"},
        {T::Int64, "@17", K::Value, 15, "octal (42 -> 43)"},
        {T::Int64, "@16", K::Value, 14, "octal"},
        {T::Int64, "@1_7", K::Value, 15, "octal separator (43 stays)"},
        {T::Int64, "@17+1", K::Value, 16, "octal ended by an operator"},
        {T::Int64, "#101", K::Value, 5, "binary (47)"},
        {T::Int64, "#1_0", K::Value, 2, "binary separator"},
        {T::Int64, "#101*2", K::Value, 10, "binary ended by an operator"},
        {T::Int64, "max", K::Value, 0x7FFFFFFFFFFFFFFF, "MaxValue (16, 17)"},
        {T::Int64, "MIN", K::Value, 0x8000000000000000, "MinValue (16, 18), either case"},
        {T::Int64, "mAx+1", K::Value, 0x8000000000000000, "max wraps"},
        {T::Int64, "max(2)", K::Value, 0xFFFFFFFFFFFFFFFE, "( after max multiplies"},
        {T::Int8, "max", K::Value, 0x7F, "signed 8-bit max"},
        {T::Int8, "MAX+1", K::Value, 0x80, "MAX+1 wraps to -128"},
        {T::Int16, "min", K::Value, 0x8000, "signed 16-bit min"},
        {T::UInt8, "max", K::Value, 0xFF, "unsigned 8-bit max"},
        {T::UInt8, "min", K::Value, 0, "unsigned min"},
        {T::UInt32, "max", K::Value, 0xFFFFFFFF, "unsigned 32-bit max"},
        {T::UInt64, "max", K::Value, 0xFFFFFFFFFFFFFFFF, "unsigned 64-bit max"},
        {T::Int8, "127", K::Value, 127, "decimal at the limit"},
        {T::Int8, "0x80", K::Value, 0x80, "hexadecimal has only a digit limit: -128"},
        {T::Int8, "FF", K::Value, 0xFF, "FF is -1 in signed 8-bit"},
        {T::UInt8, "255", K::Value, 255, "unsigned decimal at the limit"},
        {T::UInt16, "#1111111111111111", K::Value, 0xFFFF, "16 binary digits"},
    });
}

TEST_F(ExpHelper2Test, NegativeLiteralsAndPrefixMinus) {
    // A minus directly before digits belongs to the literal, otherwise it is a prefix operator.
    // The difference shows at the limit: in Int8 "-128" is accepted although 128 alone is out of
    // range, so the range check must see the sign. In "--5" the first minus is the operator and
    // the second part of -5, giving 5. Unsigned types reject a minus where an operand is expected
    // but keep the infix one: "5-3" is 2, and "0-1" wraps to 0xFF in UInt8.
    Check({
        {T::Int64, "-5", K::Value, Neg(5), "negative literal (0 -> 1 -> 2)"},
        {T::Int64, "- 5", K::Value, Neg(5), "spaces between the minus and the digits (1 stays)"},
        {T::Int64, "-  12", K::Value, Neg(12), "several spaces"},
        {T::Int64, "-1,000", K::Value, Neg(1000), "separators in a negative literal (2 stays)"},
        {T::Int64, "-5+1", K::Value, Neg(4), "negative literal ended by an operator"},
        {T::Int64, "-1F", K::Value, Neg(31), "hex letter after minus digits negates the hex literal (2)"},
        {T::Int64, "-F", K::Value, Neg(15), "minus before a hex letter (1)"},
        {T::Int64, "-0", K::Value, 0, "-0 at the end (final 44)"},
        {T::Int64, "-07", K::Value, Neg(7), "-0 then digits (44 -> 2)"},
        {T::Int64, "-0x10", K::Value, Neg(16), "-0x (44 -> 5)"},
        {T::Int64, "-0F", K::Value, Neg(15), "-0 then a hex letter (44 -> 5)"},
        {T::Int64, "-0+1", K::Value, 1, "-0 ended by an operator (44: end(10))"},
        {T::Int64, "-(2)", K::Value, Neg(2), "prefix minus before a bracket (1)"},
        {T::Int64, "--5", K::Value, 5, "minus before a negative literal (1 -> 10 again)"},
        {T::Int64, "-~1", K::Value, 2, "minus and complement (1)"},
        {T::Int64, "-@17", K::Value, Neg(15), "minus before octal (1)"},
        {T::Int64, "-#101", K::Value, Neg(5), "minus before binary (1)"},
        {T::Int64, "-max", K::Value, 0x8000000000000001, "minus before max (1 -> 16)"},
        {T::Int64, "-min", K::Value, 0x8000000000000000, "negating min wraps"},
        {T::Int64, "5 - -3", K::Value, 8, "infix minus then a negative literal"},
        {T::Int64, "1+-1", K::Value, 0, "negative literal after an operator (10)"},
        {T::Int64, "2*-(3)", K::Value, Neg(6), "prefix minus after an operator"},
        {T::Int8, "-128", K::Value, 0x80, "signed 8-bit minimum as a literal"},
        {T::Int8, "-129", K::Invalid, 0, "below the signed 8-bit range"},
        {T::Int8, "128", K::Invalid, 0, "decimal literals are range-checked"},
        {T::UInt8, "256", K::Invalid, 0, "above the unsigned 8-bit range"},
        {T::Int8, "0x100", K::Invalid, 0, "three hex digits at 8 bits"},
        {T::UInt8, "-5", K::Invalid, 0, "no minus sign in an unsigned type"},
        {T::UInt8, "~-1", K::Invalid, 0, "no minus after an operator in an unsigned type"},
        {T::UInt8, "5-3", K::Value, 2, "infix minus is fine in an unsigned type"},
        {T::UInt8, "0-1", K::Value, 0xFF, "unsigned wrap"},
        {T::UInt8, "255+1", K::Value, 0, "unsigned wrap"},
        {T::Int64, "-", K::Invalid, 0, "a lone minus (final 1)"},
        {T::Int64, "-+1", K::Invalid, 0, "an operator after the minus"},
        {T::Int64, "-)", K::Invalid, 0, "a bracket after the minus"},
        {T::Int64, "-5 5", K::Invalid, 0, "a space ends the literal"},
    });
}

TEST_F(ExpHelper2Test, IntegerErrors) {
    // The rows use Int64 throughout, so none of them is invalid merely because a small type is
    // exceeded. Some stop at a character that cannot follow, as "1 2" does at the 2; others end
    // where something is still due, as "1+" does. A space ends an operator: "1<<4" is a shift, but
    // in "1< <4" the first < is already a rotation and the second stands where an operand must
    // begin. The box and variable rows need the hooks to be unset.
    Check({
        {T::Int64, "", K::Invalid, 0, "empty text"},
        {T::Int64, "   ", K::Invalid, 0, "only spaces"},
        {T::Int64, "1 2", K::Invalid, 0, "two operands"},
        {T::Int64, "1+", K::Invalid, 0, "missing right operand (final 10)"},
        {T::Int64, "+1", K::Invalid, 0, "no unary plus"},
        {T::Int64, "(1", K::Invalid, 0, "unclosed bracket"},
        {T::Int64, "()", K::Invalid, 0, "empty brackets"},
        {T::Int64, ")", K::Invalid, 0, "a lone )"},
        {T::Int64, "1++1", K::Invalid, 0, "two operators"},
        {T::Int64, "1.5", K::Invalid, 0, "no decimal point in integer mode"},
        {T::Int64, "x", K::Invalid, 0, "not an operand"},
        {T::Int64, "g1", K::Invalid, 0, "not an operand"},
        {T::Int64, "0x", K::Invalid, 0, "prefix without digits"},
        {T::Int64, "-0x", K::Invalid, 0, "negative prefix without digits"},
        {T::Int64, "FFG", K::Invalid, 0, "G is not an operator"},
        {T::Int64, "@", K::Invalid, 0, "a lone @ (final 42)"},
        {T::Int64, "@8", K::Invalid, 0, "8 is not octal (42)"},
        {T::Int64, "@18", K::Invalid, 0, "8 ends the octal literal and is not an operator"},
        {T::Int64, "#", K::Invalid, 0, "a lone # (final 47)"},
        {T::Int64, "#12", K::Invalid, 0, "2 ends the binary literal and is not an operator"},
        {T::Int64, "m", K::Invalid, 0, "final 16"},
        {T::Int64, "ma", K::Invalid, 0, "final 17"},
        {T::Int64, "mi", K::Invalid, 0, "final 18"},
        {T::Int64, "mx", K::Invalid, 0, "16 takes A or I"},
        {T::Int64, "mac", K::Invalid, 0, "17 takes X"},
        {T::Int64, "max 1", K::Invalid, 0, "operand after max"},
        {T::Int64, "n", K::Invalid, 0, "final 48"},
        {T::Int64, "nx", K::Invalid, 0, "48 takes B"},
        {T::Int64, "nb", K::Invalid, 0, "final 49"},
        {T::Int64, "nb1", K::Invalid, 0, "no number box hook"},
        {T::Int64, "$a", K::Invalid, 0, "no variable hook"},
        {T::Int64, "$", K::Invalid, 0, "final 51"},
        {T::Int64, "1+'1", K::Invalid, 0, "an apostrophe after an operator (10)"},
        {T::Int64, "1+\"1", K::Invalid, 0, "a quotation mark after an operator (10)"},
        {T::Int64, "sin(0)", K::Invalid, 0, "no functions in integer mode"},
        {T::Int64, "1< <4", K::Invalid, 0, "the second < after a space is no operand"},
        {T::Int64, "1>>>>1", K::Invalid, 0, "four >"},
        {T::Int64, "1=1", K::Invalid, 0, "= is no operator"},
    });
}

// ---- Integer mode: operators and evaluation ----

TEST_F(ExpHelper2Test, OperatorsAndPrecedence) {
    // Operands are chosen so that a wrong grouping changes the number. "1|2^3&4" goes 3&4 = 0, 2^0
    // = 2, 1|2 = 3, while plain left to right would give 0; "100/10/5" is 2 and not 50. An
    // unmatched ) applies what is waiting before the text goes on, so "1+2)*3" is 3*3 = 9 and not
    // 7. Rotations and shifts work at the width: in Int8 "0x81<1" carries the top bit round to
    // give 0x03. Division by zero and a count outside 0 to MaxShift give the message, not an
    // invalid text.
    Check({
        {T::Int64, "1+2*3", K::Value, 7, "* before +"},
        {T::Int64, "(1+2)*3", K::Value, 9, "brackets"},
        {T::Int64, "8-3-2", K::Value, 3, "left association"},
        {T::Int64, "2*3%4", K::Value, 2, "* and % share a level"},
        {T::Int64, "100/10/5", K::Value, 2, "left association of /"},
        {T::Int64, "1|2^3&4", K::Value, 3, "| below ^ below &"},
        {T::Int64, "1<<2+1", K::Value, 8, "shift below +"},
        {T::Int64, "6&3|8", K::Value, 10, "& before |"},
        {T::Int64, "5^1&3", K::Value, 4, "& before ^"},
        {T::Int64, "~1+1", K::Value, Neg(1), "prefix binds tighter than +"},
        {T::Int64, "~~1", K::Value, 1, "prefix chain (10: ~ stays)"},
        {T::Int64, "~(1+1)", K::Value, ~std::uint64_t{2}, "complement of a bracket"},
        {T::Int64, "-(2)*3", K::Value, Neg(6), "prefix minus then *"},
        {T::Int64, "-(2)-(3)", K::Value, Neg(5), "prefix minus then infix minus"},
        {T::Int64, "7%3", K::Value, 1, "remainder"},
        {T::Int64, "-7%3", K::Value, Neg(1), "remainder takes the sign of x"},
        {T::Int64, "-7/2", K::Value, Neg(3), "division truncates"},
        {T::Int64, "12&10", K::Value, 8, "and"},
        {T::Int64, "12|10", K::Value, 14, "or"},
        {T::Int64, "12^10", K::Value, 6, "xor"},
        {T::Int64, "1<<4", K::Value, 16, "shl (6)"},
        {T::Int64, "1<4", K::Value, 16, "rol (6 -> 10 again)"},
        {T::Int64, "1< 4", K::Value, 16, "rol then a space (6 -> 10 again)"},
        {T::Int64, "0x8000000000000000<1", K::Value, 1, "rol wraps the top bit round"},
        {T::Int64, "16>1", K::Value, 8, "ror (7 -> 10 again)"},
        {T::Int64, "1>1", K::Value, 0x8000000000000000, "ror wraps the low bit round"},
        {T::Int64, "-8>>1", K::Value, Neg(4), "sar (8 -> 10 again)"},
        {T::Int64, "8>> 1", K::Value, 4, "sar then a space"},
        {T::Int64, "-8>>>1", K::Value, 0x7FFFFFFFFFFFFFFC, "shr (8)"},
        {T::Int8, "0x81<1", K::Value, 0x03, "8-bit rol"},
        {T::Int8, "1>1", K::Value, 0x80, "8-bit ror"},
        {T::Int8, "-8>>>1", K::Value, 0x7C, "8-bit shr"},
        {T::Int8, "-8>>1", K::Value, 0xFC, "8-bit sar"},
        {T::UInt8, "0x80>>1", K::Value, 0x40, "sar in an unsigned type is logical"},
        {T::Int8, "1<<7", K::Value, 0x80, "shift to the sign bit"},
        {T::Int8, "1<<8", K::Message, 0, "count above MaxShift"},
        {T::Int64, "1<<63", K::Value, 0x8000000000000000, "count MaxShift"},
        {T::Int64, "1<<64", K::Message, 0, "count above MaxShift"},
        {T::Int64, "1<<-1", K::Message, 0, "negative count"},
        {T::Int32, "1>-1", K::Message, 0, "negative rotation count"},
        {T::UInt16, "1<<15", K::Value, 0x8000, "16-bit shift at MaxShift"},
        {T::UInt16, "1<<16", K::Message, 0, "16-bit count above MaxShift"},
        {T::Int64, "5<<0", K::Value, 5, "shift by zero returns the value"},
        {T::Int64, "5<0", K::Value, 5, "rotation by zero returns the value"},
        {T::Int64, "6/0", K::Message, 0, "division by zero"},
        {T::Int64, "6/0+1", K::Message, 0, "a failing operator ends the evaluation"},
        {T::Int64, "1+6/0", K::Message, 0, "a failing operator inside"},
        {T::Int64, "6%0", K::Message, 0, "remainder by zero"},
        {T::Int64, "6/(1-1)", K::Message, 0, "a computed zero divisor"},
        {T::Int8, "6/0x100", K::Invalid, 0, "0x100 has too many digits at 8 bits"},
        {T::Int8, "-128/-1", K::Value, 0x80, "signed minimum / -1 wraps"},
        {T::Int8, "-128%-1", K::Value, 0, "signed minimum % -1 is 0"},
        {T::Int64, "min/-1", K::Value, 0x8000000000000000, "64-bit minimum / -1 wraps"},
        {T::Int16, "max*2", K::Value, 0xFFFE, "multiplication wraps"},
        {T::UInt32, "0xFFFFFFFF+1", K::Value, 0, "32-bit wrap"},
        {T::UInt8, "~0", K::Value, 0xFF, "unsigned complement"},
        {T::Int64, "2(3)", K::Value, 6, "( after an operand multiplies (9)"},
        {T::Int64, "(1+2)(3)", K::Value, 9, "( after ) multiplies"},
        {T::Int64, "2 (3+1)", K::Value, 8, "space before the implicit multiplication"},
        {T::Int64, "1+2(3)", K::Value, 7, "implicit multiplication has the precedence of *"},
        {T::Int64, "1+2)*3", K::Value, 9, "an unmatched ) empties the operator stack"},
        {T::Int64, "1+2)", K::Value, 3, "a trailing unmatched )"},
        {T::Int64, "2*(1+2))+1", K::Value, 7, "unmatched ) after a matched one"},
        {T::Int64, "(1+2) ", K::Value, 3, "space after )"},
        {T::Int64, "((((7))))", K::Value, 7, "nested brackets (10: ( stays)"},
        {T::Int64, "1+(2)", K::Value, 3, "bracket after an operator"},
        {T::Int64, "1+~1", K::Value, Neg(1), "complement after an operator (10)"},
    });
}

TEST_F(ExpHelper2Test, NulAndOtherCharactersAreErrors) {
    // The length 3 is given because a constructor that takes just the pointer would stop at the
    // NUL. The literal is split in two since "\02" in one piece would be a single octal escape.
    EXPECT_EQ(&ExpHelper2::Calc(std::u16string(u"1\0" u"2", 3)), &ExpNumber::Empty);
    // Here the NUL is the last of the three characters, after a complete literal. It must be seen
    // as a character of the text and not taken for its end.
    EXPECT_EQ(&ExpHelper2::Calc(std::u16string(u"'1\0", 3)), &ExpNumber::Empty);
    EXPECT_EQ(&ExpHelper2::Calc(u"1+\uFFFD"), &ExpNumber::Empty);
    // A high surrogate without its partner, which is not valid UTF-16 on its own; the scanner
    // works on single code units and has to reject it like any other unknown character.
    EXPECT_EQ(&ExpHelper2::Calc(u"\xD800"), &ExpNumber::Empty);
    EXPECT_EQ(&ExpHelper2::Calc(u"1\x3000"), &ExpNumber::Empty) << "only U+0020 is a space";
}

TEST_F(ExpHelper2Test, RepeatedAndFailedEvaluationsLeaveNothingBehind) {
    // The expected numbers below hold for this type, and Eval is called directly here, without the
    // type selection that Check makes for its rows.
    SetType(T::Int64);
    EXPECT_EQ(Eval("1+2*3").raw, 7u);
    // The same text a second time: a leftover operand or operator of the first run would show as
    // another result.
    EXPECT_EQ(Eval("1+2*3").raw, 7u);
    // Ends with three open brackets, a waiting + and the operands 1 and 2, so an abandoned
    // evaluation has something of each sort to clear.
    EXPECT_TRUE(Eval("(((1+2").empty);
    EXPECT_TRUE(ExpHelper2::IsIdle());
    EXPECT_EQ(Eval("4").raw, 4u) << "the brackets of the failed text are gone";
    // Breaks off at the 2, which stands where an operator is due; the rest of the text must not
    // reach the next evaluation either.
    EXPECT_TRUE(Eval("1 2 3 + * (").empty);
    EXPECT_EQ(Eval("5*5").raw, 25u);
    const Outcome m = Eval("6/0");
    EXPECT_EQ(m.raw, 6u) << "x keeps its value with the message";
    // The result is still the 6 that the division left, not 7: after an operator has failed, the +
    // that follows is not applied.
    EXPECT_EQ(Eval("6/0+1").raw, 6u);
    // A message belongs to one evaluation and must not stick to the next good one.
    EXPECT_FALSE(Eval("2").hasMessage);
}

TEST_F(ExpHelper2Test, EmptyIsTheSharedObject) {
    // Compared by address: invalid texts are recognised by the identity of the returned object,
    // not by its value 0, which "0" gives as well.
    const ExpNumber& r = ExpHelper2::Calc(u"1+");
    EXPECT_EQ(&r, &ExpNumber::Empty);
    // Fatal on purpose, since the next line builds a string view from this pointer and that would
    // read through null.
    ASSERT_NE(r.Message(), nullptr);
    EXPECT_EQ(std::u16string_view(r.Message()), u"");
    EXPECT_EQ(r.ValueBuffer().UInt64(), 0u);
    // A floating text with an unclosed call takes the same way out as an integer text.
    EXPECT_EQ(&ExpHelper2::Calc(u"'sin(1"), &ExpNumber::Empty);
    // An undefined operation is a result of its own with a value and a message, so it must not be
    // the shared object.
    EXPECT_NE(&ExpHelper2::Calc(u"6/0"), &ExpNumber::Empty);
}

// ---- Floating modes ----

TEST_F(ExpHelper2Test, FloatingModeSelection) {
    // The opening marks choose the precision: 1.5+2 = 3.5 is 0x40600000 in single and
    // 0x400C000000000000 in double precision. Two apostrophes count as one mark only when
    // adjacent; in "' '1" the space has already settled single precision and the second apostrophe
    // is a stray character.
    Check({
        {T::Int64, "'1.5+2", K::Value, 0x40600000, "one apostrophe: single precision, upper bytes zero"},
        {T::Int64, "''1.5+2", K::Value, 0x400C000000000000, "two apostrophes: double precision"},
        {T::Int64, "\"1.5+2", K::Value, 0x400C000000000000, "a quotation mark: double precision"},
        {T::Int64, "  '1.5", K::Value, 0x3FC00000, "spaces before the apostrophe"},
        {T::Int64, "' 1.5", K::Value, 0x3FC00000, "a space after one apostrophe (11)"},
        {T::Int64, "' '1", K::Invalid, 0, "the second apostrophe must follow at once"},
        {T::Int64, "'''1", K::Invalid, 0, "three apostrophes"},
        {T::Int64, "\"'1", K::Invalid, 0, "quotation mark then apostrophe"},
        {T::Int64, "'", K::Invalid, 0, "a lone apostrophe (final 11)"},
        {T::Int64, "' ", K::Invalid, 0, "final 12"},
        {T::Int64, "''", K::Invalid, 0, "final 12, double"},
        {T::UInt8, "'-1", K::Value, 0xBF800000, "floating modes accept a minus in any integer type"},
        {T::Int8, "''1", K::Value, 0x3FF0000000000000, "the result pattern is all 8 bytes at any width"},
    });
}

TEST_F(ExpHelper2Test, FloatingLiteralsAndConstants) {
    // Results are compared as bit patterns because a comparison by value could not tell -0 from 0
    // and would never match a NaN. The scanner takes the longest valid decimal literal and then
    // expects an operator, so "'1e" reads 1 and stops at the e. A pattern gives the bits of the
    // number: "'0x3F800000+1" is 1.0+1 = 2.0, or 0x40000000. Out-of-range literals round and are
    // not rejected: 1e39 becomes infinity, and 1e-45 rounds up to the smallest subnormal, about
    // 1.4e-45, with pattern 1.
    Check({
        {T::Int64, "'0x3F800000+1", K::Value, 0x40000000, "a bit pattern with 0x (45 -> 5)"},
        {T::Int64, "'#0", K::Value, 0, "a binary pattern"},
        {T::Int64, "'#111111100000000000000000000000", K::Value, 0x3F800000, "binary 1.0"},
        {T::Int64, "'@7740000000", K::Value, 0x3F800000, "octal 1.0"},
        {T::Int64, "''0x3FF0000000000000", K::Value, 0x3FF0000000000000, "a double bit pattern"},
        {T::Int64, "'0x100000000", K::Invalid, 0, "nine hex digits in single precision"},
        {T::Int64, "'3F800000", K::Invalid, 0, "a pattern needs a prefix: 3 is decimal, F no operator"},
        {T::Int64, "'0+1", K::Value, 0x3F800000, "a lone 0 then + (45: emit 0, 41 again)"},
        {T::Int64, "'0 + 1", K::Value, 0x3F800000, "a lone 0 then a space"},
        {T::Int64, "'0", K::Value, 0, "a lone 0 at the end (final 45)"},
        {T::Int64, "'0.5", K::Value, 0x3F000000, "0 then a decimal point (45: dec)"},
        {T::Int64, "'05", K::Value, 0x40A00000, "0 then a digit (45: dec)"},
        {T::Int64, "'00", K::Invalid, 0, "0 then 0: the second 0 is no operator"},
        {T::Int64, "'(0)", K::Value, 0, "0 in brackets"},
        {T::Int64, "'-0", K::Value, 0x80000000, "-0 at the end (final 46)"},
        {T::Int64, "''-0", K::Value, 0x8000000000000000, "double -0"},
        {T::Int64, "'-0+1", K::Value, 0x3F800000, "-0 then + (46)"},
        {T::Int64, "'-0.5", K::Value, 0xBF000000, "-0. (46: dec)"},
        {T::Int64, "'-05", K::Value, 0xC0A00000, "-0 then a digit (46: dec)"},
        {T::Int64, "'-0x3F800000", K::Value, 0xBF800000, "negated pattern (46 -> 5)"},
        {T::Int64, "'-0x", K::Invalid, 0, "negated prefix without digits"},
        {T::Int64, "'1e3", K::Value, 0x447A0000, "exponent"},
        {T::Int64, "'2e-3", K::Value, 0x3B03126F, "negative exponent"},
        {T::Int64, "'1E+2", K::Value, 0x42C80000, "upper-case E and a plus sign"},
        {T::Int64, "'1.e2", K::Value, 0x42C80000, "a point without fraction digits"},
        {T::Int64, "'1.", K::Value, 0x3F800000, "a trailing point"},
        {T::Int64, "'.5", K::Value, 0x3F000000, "a leading point (12: dec)"},
        {T::Int64, "'-.5", K::Value, 0xBF000000, "minus and a leading point (40: dec)"},
        {T::Int64, "'-4.25", K::Value, 0xC0880000, "the literal includes the minus sign (40: dec)"},
        {T::Int64, "'1.5   +2", K::Value, 0x40600000, "trailing spaces belong to the literal"},
        {T::Int64, "'1e", K::Invalid, 0, "1 is the longest literal; e is no operator"},
        {T::Int64, "'1e+", K::Invalid, 0, "1 is the longest literal; e is no operator"},
        {T::Int64, "'1.5.2", K::Invalid, 0, "1.5 is the longest literal; . is no operator"},
        {T::Int64, "'.", K::Invalid, 0, "a point alone is no literal"},
        {T::Int64, "'-.", K::Invalid, 0, "minus and a point are no literal"},
        {T::Int64, "'1,5", K::Invalid, 0, "no group separators; a comma outside brackets"},
        {T::Int64, "'1e39", K::Value, 0x7F800000, "too large for single precision: +infinity"},
        {T::Int64, "'-1e39", K::Value, 0xFF800000, "too large, negative: -infinity"},
        {T::Int64, "''1e400", K::Value, 0x7FF0000000000000, "too large for double precision"},
        {T::Int64, "'1e-50", K::Value, 0, "too small: zero"},
        {T::Int64, "'-1e-50", K::Value, 0x80000000, "too small, negative: -0"},
        {T::Int64, "'1e-45", K::Value, 1, "the smallest subnormal"},
        {T::Int64, "''5e-324", K::Value, 1, "the smallest double subnormal"},
        {T::Int64, "'pi", K::Value, 0x40490FDB, "pi (36)"},
        {T::Int64, "''PI", K::Value, 0x400921FB54442D18, "double pi"},
        {T::Int64, "'e", K::Value, 0x402DF854, "e at the end (final 34)"},
        {T::Int64, "''e", K::Value, 0x4005BF0A8B145769, "double e"},
        {T::Int64, "'e ", K::Value, 0x402DF854, "e then a space (34)"},
        {T::Int64, "'e+1", K::Value, 0x406DF854, "e then an operator (34: 41 again)"},
        {T::Int64, "'e(2)", K::Value, 0x40ADF854, "e then ( multiplies"},
        {T::Int64, "'e 1", K::Invalid, 0, "an operand after e"},
        {T::Int64, "'inf", K::Value, 0x7F800000, "inf (21, 22)"},
        {T::Int64, "''INF", K::Value, 0x7FF0000000000000, "double inf"},
        {T::Int64, "'\xE2\x88\x9E", K::Value, 0x7F800000, "the infinity sign (12)"},
        {T::Int64, "'-\xE2\x88\x9E", K::Value, 0xFF800000, "minus and the infinity sign (40)"},
        {T::Int64, "''-\xE2\x88\x9E", K::Value, 0xFFF0000000000000, "double minus infinity"},
        {T::Int64, "'nan", K::Value, 0xFFC00000, "nan (19, 20)"},
        {T::Int64, "''NaN", K::Value, 0xFFF8000000000000, "double nan"},
        {T::Int64, "'max", K::Value, 0x7F7FFFFF, "largest finite (13, 14)"},
        {T::Int64, "'min", K::Value, 0xFF7FFFFF, "negative largest finite (13, 15)"},
        {T::Int64, "''max", K::Value, 0x7FEFFFFFFFFFFFFF, "double largest finite"},
        {T::Int64, "''min", K::Value, 0xFFEFFFFFFFFFFFFF, "double negative largest finite"},
        {T::Int64, "'m", K::Invalid, 0, "final 13"},
        {T::Int64, "'mx", K::Invalid, 0, "13 takes A or I"},
        {T::Int64, "'ma", K::Invalid, 0, "final 14"},
        {T::Int64, "'mi", K::Invalid, 0, "final 15"},
        {T::Int64, "'n", K::Invalid, 0, "final 19"},
        {T::Int64, "'na", K::Invalid, 0, "final 20"},
        {T::Int64, "'nax", K::Invalid, 0, "20 takes N"},
        {T::Int64, "'i", K::Invalid, 0, "final 21"},
        {T::Int64, "'ix", K::Invalid, 0, "21 takes N"},
        {T::Int64, "'p", K::Invalid, 0, "final 36"},
        {T::Int64, "'px", K::Invalid, 0, "36 takes I or O"},
    });
}

TEST_F(ExpHelper2Test, FloatingOperatorsAndMinus) {
    // Prefix minus inverts the sign bit and is no subtraction from zero: "'-(0)" must give
    // 0x80000000, where 0-0 would give +0, and the sign of a NaN changes too. The remainder
    // truncates the quotient: -7.5%2 is -7.5 - 2*(-3) = -1.5, and 7.5%-2 is 1.5. Zero divisors
    // give infinity or NaN without the message that integer mode shows. In "'(1,2)" the comma is
    // accepted within the brackets, but two operands are left at the end, which makes the text
    // invalid.
    Check({
        {T::Int64, "'1/0", K::Value, 0x7F800000, "division by zero is +infinity, no message"},
        {T::Int64, "'-1/0", K::Value, 0xFF800000, "negative division by zero"},
        {T::Int64, "''0/0", K::Value, 0xFFF8000000000000, "0/0 is NaN, no message"},
        {T::Int64, "'-7.5%2", K::Value, 0xBFC00000, "truncated remainder, sign of x"},
        {T::Int64, "''-7.5%2", K::Value, 0xBFF8000000000000, "double remainder"},
        {T::Int64, "'7.5%-2", K::Value, 0x3FC00000, "the sign of y does not matter"},
        {T::Int64, "'1%0", K::Value, 0xFFC00000, "remainder by zero is NaN"},
        {T::Int64, "'3*4-2/4", K::Value, 0x41380000, "precedence: 11.5"},
        {T::Int64, "'8-3-2", K::Value, 0x40400000, "left association"},
        {T::Int64, "'2(3)", K::Value, 0x40C00000, "( after an operand multiplies (41)"},
        {T::Int64, "'(1+2)(3)", K::Value, 0x41100000, "( after ) multiplies"},
        {T::Int64, "'1+2)*3", K::Value, 0x41100000, "unmatched ) (41)"},
        {T::Int64, "'-1", K::Value, 0xBF800000, "a negative literal (40)"},
        {T::Int64, "'- 1", K::Value, 0xBF800000, "minus then a space: the prefix operator (40)"},
        {T::Int64, "'-(1)", K::Value, 0xBF800000, "prefix minus before a bracket (40)"},
        {T::Int64, "'--1", K::Value, 0x3F800000, "minus before a negative literal (40: 12 again)"},
        {T::Int64, "'-(0)", K::Value, 0x80000000, "prefix minus of 0 is -0"},
        {T::Int64, "'-@7740000000", K::Value, 0xBF800000, "minus before an octal pattern (40)"},
        {T::Int64, "'-#1", K::Value, 0x80000001, "minus before a binary pattern inverts the sign bit"},
        {T::Int64, "'-nan", K::Value, 0x7FC00000, "minus of NaN inverts the sign bit"},
        {T::Int64, "'-e", K::Value, 0xC02DF854, "minus before e (40)"},
        {T::Int64, "'-pi", K::Value, 0xC0490FDB, "minus before pi"},
        {T::Int64, "'-inf", K::Value, 0xFF800000, "minus before inf"},
        {T::Int64, "'-max", K::Value, 0xFF7FFFFF, "minus before max"},
        {T::Int64, "'-min", K::Value, 0x7F7FFFFF, "minus before min"},
        {T::Int64, "'-acos(1)", K::Value, 0x80000000, "minus before a name beginning with A"},
        {T::Int64, "'-cos(0)", K::Value, 0xBF800000, "minus before C"},
        {T::Int64, "'-in(1)", K::Value, 0x80000000, "minus before I"},
        {T::Int64, "'-lb(8)", K::Value, 0xC0400000, "minus before L"},
        {T::Int64, "'-sqrt(4)", K::Value, 0xC0000000, "minus before S"},
        {T::Int64, "'-tan(0)", K::Value, 0x80000000, "minus before T"},
        {T::Int64, "'-pow(2,3)", K::Value, 0xC1000000, "minus before a two-argument function"},
        {T::Int64, "'-", K::Invalid, 0, "a lone minus (final 40)"},
        {T::Int64, "'-x", K::Invalid, 0, "40 takes no x"},
        {T::Int64, "'-+1", K::Invalid, 0, "40 takes no +"},
        {T::Int64, "'1&2", K::Invalid, 0, "no & in the floating modes"},
        {T::Int64, "'1|2", K::Invalid, 0, "no | in the floating modes"},
        {T::Int64, "'1^2", K::Invalid, 0, "no ^ in the floating modes"},
        {T::Int64, "'~1", K::Invalid, 0, "no ~ in the floating modes"},
        {T::Int64, "'1<<2", K::Invalid, 0, "no shifts in the floating modes"},
        {T::Int64, "'1>2", K::Invalid, 0, "no rotations in the floating modes"},
        {T::Int64, "'1 2", K::Invalid, 0, "two operands"},
        {T::Int64, "'1+", K::Invalid, 0, "missing operand (final 12)"},
        {T::Int64, "'+1", K::Invalid, 0, "no unary plus"},
        {T::Int64, "'(1", K::Invalid, 0, "unclosed bracket"},
        {T::Int64, "'()", K::Invalid, 0, "empty brackets"},
        {T::Int64, "'x", K::Invalid, 0, "12 takes no x"},
        {T::Int64, "'1,2", K::Invalid, 0, "a comma outside brackets"},
        {T::Int64, "'(1,2)", K::Invalid, 0, "a comma in plain brackets leaves two operands"},
    });
}

TEST_F(ExpHelper2Test, Functions) {
    // Names share states where their letters agree, so some unlisted spellings are accepted:
    // "asqrt" runs as sqrt and "acif" as cif. These rows pin that down, and a tidier state table
    // would change them. cif and cuf take the bits of their argument as an integer: "'acif(1)"
    // sees the pattern 0x3F800000 of 1.0, which is 1065353216. The number of arguments must fit,
    // as "'pow(2)" and "'sin(1,2)" show. In log the base comes second: log(8,2) is 3.
    Check({
        {T::Int64, "'sin(0)", K::Value, 0, "sin (28, 29, 27)"},
        {T::Int64, "'SIN (0)", K::Value, 0, "upper case and a space before ( (27 -> 23)"},
        {T::Int64, "'sin   (0)", K::Value, 0, "spaces before ( (23 stays)"},
        {T::Int64, "'sinh(0)", K::Value, 0, "hyperbolic variant (27: h)"},
        {T::Int64, "'sin h(0)", K::Invalid, 0, "no h after a space"},
        {T::Int64, "'asinh(0)", K::Invalid, 0, "no hyperbolic arc functions"},
        {T::Int64, "'acosh(1)", K::Invalid, 0, "no hyperbolic arc functions (26 without h)"},
        {T::Int64, "'cos(0)", K::Value, 0x3F800000, "cos (25, 26, 27)"},
        {T::Int64, "'cosh(0)", K::Value, 0x3F800000, "cosh"},
        {T::Int64, "'tan(0)", K::Value, 0, "tan (30, 31, 27)"},
        {T::Int64, "'tanh(0)", K::Value, 0, "tanh"},
        {T::Int64, "'asin(0)", K::Value, 0, "asin (24 -> 28)"},
        {T::Int64, "'acos(1)", K::Value, 0, "acos (24 -> 25)"},
        {T::Int64, "'atan(0)", K::Value, 0, "atan (24 -> 30)"},
        {T::Int64, "''atan(1)*4", K::Value, 0x400921FB54442D18, "atan(1)*4 is pi"},
        {T::Int64, "'sqrt(4)", K::Value, 0x40000000, "sqrt (28, 32, 33)"},
        {T::Int64, "'asqrt(4)", K::Value, 0x40000000, "asqrt reads as sqrt (shared states)"},
        {T::Int64, "'sqrt(-1)", K::Value, 0xFFC00000, "sqrt of a negative number is NaN"},
        {T::Int64, "'exp(0)", K::Value, 0x3F800000, "exp (34, 35)"},
        {T::Int64, "'in(1)", K::Value, 0, "in is the natural logarithm (22: ()"},
        {T::Int64, "'in (1)", K::Value, 0, "in then a space (22 -> 23)"},
        {T::Int64, "''in(e)", K::Value, 0x3FF0000000000000, "ln e is 1"},
        {T::Int64, "'in(0)", K::Value, 0xFF800000, "ln 0 is -infinity"},
        {T::Int64, "'lg(100)", K::Value, 0x40000000, "lg (38)"},
        {T::Int64, "'lb(8)", K::Value, 0x40400000, "lb (38)"},
        {T::Int64, "''ld(8)", K::Value, 0x4008000000000000, "ld is lb"},
        {T::Int64, "'pow(2,10)", K::Value, 0x44800000, "pow (36, 37)"},
        {T::Int64, "'log(8,2)", K::Value, 0x40400000, "log (38, 39)"},
        {T::Int64, "''log(100,10)", K::Value, 0x4000000000000000, "log to base 10"},
        {T::Int64, "''log(8,1)", K::Value, 0xFFF8000000000000, "base 1 is NaN"},
        {T::Int64, "'cif(0x10)", K::Value, 0x41800000, "cif (25, 50)"},
        {T::Int64, "'acif(1)", K::Value, 0x4E7E0000, "acif reads as cif: 1065353216.0"},
        {T::Int64, "'cif(0xFFFFFFFF)", K::Value, 0xBF800000, "cif reads the low 4 bytes signed"},
        {T::Int64, "'cuf(0xFFFFFFFF)", K::Value, 0x4F800000, "cuf reads them unsigned"},
        {T::Int64, "''cif(0x10)", K::Value, 0x4030000000000000, "double cif"},
        {T::Int64, "''cuf(0xFFFFFFFFFFFFFFFF)", K::Value, 0x43F0000000000000, "double cuf: 2^64"},
        {T::Int64, "''cif(0xFFFFFFFFFFFFFFFF)", K::Value, 0xBFF0000000000000, "double cif: -1"},
        {T::Int64, "'pow(2,3)*2", K::Value, 0x41800000, "a function in an expression"},
        {T::Int64, "'pow(1+1,2*5)", K::Value, 0x44800000, "operators in both arguments"},
        {T::Int64, "'pow((2),(10))", K::Value, 0x44800000, "brackets in the arguments"},
        {T::Int64, "''sqrt(pow(3,2)+pow(4,2))", K::Value, 0x4014000000000000, "nested functions"},
        {T::Int64, "'2sin(0)", K::Invalid, 0, "a name is no operator after an operand"},
        {T::Int64, "'sin(0))+1", K::Value, 0x3F800000, "unmatched ) after a call"},
        {T::Int64, "'sin(1", K::Invalid, 0, "unclosed call"},
        {T::Int64, "'sin", K::Invalid, 0, "a name without arguments (final 27)"},
        {T::Int64, "'sqrt", K::Invalid, 0, "final 23"},
        {T::Int64, "'sin 1", K::Invalid, 0, "23 takes only ("},
        {T::Int64, "'pow(2)", K::Invalid, 0, "pow needs two arguments"},
        {T::Int64, "'sin(1,2)", K::Invalid, 0, "sin takes one argument"},
        {T::Int64, "'pow(2,3,4)", K::Invalid, 0, "three arguments"},
        {T::Int64, "'pow(,2)", K::Invalid, 0, "an empty argument"},
        {T::Int64, "'sin()", K::Invalid, 0, "no argument"},
        {T::Int64, "'a", K::Invalid, 0, "final 24"},
        {T::Int64, "'ab", K::Invalid, 0, "24 takes C, S or T"},
        {T::Int64, "'cx", K::Invalid, 0, "25 takes O, I or U"},
        {T::Int64, "'cox", K::Invalid, 0, "26 takes S"},
        {T::Int64, "'cosx(1)", K::Invalid, 0, "27 takes a space, ( or h"},
        {T::Int64, "'sx", K::Invalid, 0, "28 takes I or Q"},
        {T::Int64, "'six", K::Invalid, 0, "29 takes N"},
        {T::Int64, "'tx", K::Invalid, 0, "30 takes A"},
        {T::Int64, "'tax", K::Invalid, 0, "31 takes N"},
        {T::Int64, "'sqx", K::Invalid, 0, "32 takes R"},
        {T::Int64, "'sqrx", K::Invalid, 0, "33 takes T"},
        {T::Int64, "'exx", K::Invalid, 0, "35 takes P"},
        {T::Int64, "'pox", K::Invalid, 0, "37 takes W"},
        {T::Int64, "'lx", K::Invalid, 0, "38 takes B, D, G or O"},
        {T::Int64, "'lox", K::Invalid, 0, "39 takes G"},
        {T::Int64, "'cix", K::Invalid, 0, "50 takes F"},
        {T::Int64, "'inx", K::Invalid, 0, "22 takes F, a space or ("},
    });
}

TEST_F(ExpHelper2Test, SingleAndDoublePrecisionDiffer) {
    // The single-precision functions round to binary32.
    const Outcome s = Eval("'sin(0.5)");
    // The same call in double precision, so that the two modes are checked against different
    // overloads of the library function.
    const Outcome d = Eval("''sin(0.5)");
    // The expected 32 bits are widened with zeros for the comparison with the 64-bit raw value, so
    // this also demands empty upper bytes. Float arguments select the float overload of std::sin;
    // rounding a double result afterwards might differ in the last bit.
    EXPECT_EQ(s.raw, std::bit_cast<std::uint32_t>(std::sin(0.5f)));
    EXPECT_EQ(d.raw, std::bit_cast<std::uint64_t>(std::sin(0.5)));
    // Both literals are rounded to float before the addition, as the engine must do it; adding in
    // double precision and rounding once at the end is a different calculation.
    EXPECT_EQ(Eval("'0.1+0.2").raw, std::bit_cast<std::uint32_t>(0.1f + 0.2f));
    EXPECT_EQ(Eval("''0.1+0.2").raw, std::bit_cast<std::uint64_t>(0.1 + 0.2));
}

// ---- Hooks ----

struct Box {
    // False makes BoxHook refuse the box, which turns a text that uses it into an invalid one.
    bool ok;
    // Raw bytes without a type: integer mode reads them at the width, the floating modes as a bit
    // pattern.
    std::uint64_t value;
};
// Counted from 0, while the text counts from 1: "nb1" reads s_boxes[0]. The boxes start out
// refused, as static storage is zeroed, and what a test writes here remains for later tests, so a
// test must fill the boxes whose values it expects.
Box s_boxes[4];

// Stands in for the number boxes of the application. It looks at s_boxes when it is called, so a
// test may change the boxes between evaluations without installing the hook again. When it returns
// false, the value is left as it was.
bool BoxHook(int index, UnionNumber& value) {
    // The range is tested before the array is read, so an index such as -1 or 4 is refused without
    // touching memory outside s_boxes.
    if (index < 0 || index > 3 || !s_boxes[index].ok) return false;
    value = UnionNumber(s_boxes[index].value);
    return true;
}

// Names without the $, with their raw values. A vector and not a map, because the order of the
// entries decides which of two matching names is taken.
std::vector<std::pair<std::u16string, std::uint64_t>> s_vars;

// Gets the text after the $ and returns how many characters the name takes up, with 0 for no
// match. The first entry that is a prefix wins, not the longest: with a before ab, the rest "ab"
// returns 1, the scanner goes on at b and finds no operator there.
std::size_t VarHook(std::u16string_view rest, UnionNumber& value) {
    for (const auto& [name, v] : s_vars) {
        // substr cuts the count to what is left, so a rest shorter than the name simply compares
        // unequal: "x" does not match "x_1", and nothing is read past the end.
        if (rest.substr(0, name.size()) == name) {
            value = UnionNumber(v);
            // The length is in UTF-16 code units and leaves out the $, which the rest does not
            // contain. The scanner continues behind these characters.
            return name.size();
        }
    }
    return 0;
}

TEST_F(ExpHelper2Test, HooksAbsentMakeTheTextInvalid) {
    // Covers both hooks in integer mode, in floating mode, behind an operator and behind a minus.
    // The test installs no hook, and texts such as "nb1" and "$a" become valid in the tests that
    // do.
    for (const char* text : {"nb1", "nb4+1", "$a", "1+$a", "'nb1", "'$a", "-nb1", "-$a"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Eval(text).empty);
        EXPECT_TRUE(ExpHelper2::IsIdle());
    }
}

TEST_F(ExpHelper2Test, NumberBoxes) {
    // Reached from the text as nb1; the product and implicit multiplication rows double it to 10.
    s_boxes[0] = {true, 5};
    s_boxes[1] = {false, 0}; // shows a message
    // The single-precision pattern of 1.0, so "'nb3+1" comes to 2.0, or 0x40000000.
    s_boxes[2] = {true, 0x3F800000};
    // Has bits set above any narrower width, which a literal of Int8 could not bring in. The Int8
    // row expects 0xFF of it at the width.
    s_boxes[3] = {true, 0xFFFFFFFFFFFFFFFF};
    // Installed after the boxes are filled, though the order is free here: the hook reads them
    // when a text is evaluated.
    SetNumberBoxHook(&BoxHook);
    // A box number is a single digit, so "nb10" is box 1 followed by a stray 0 and not a tenth
    // box. The value of a box is an operand like any other, which is why a bracket behind it
    // multiplies.
    Check({
        {T::Int64, "nb1", K::Value, 5, "box 1 (48, 49)"},
        {T::Int64, "NB1*2", K::Value, 10, "either case, then an operator (9)"},
        {T::Int64, "nb1(2)", K::Value, 10, "( after a box multiplies"},
        {T::Int64, "-nb1", K::Value, Neg(5), "minus before a box (1 -> 48)"},
        {T::Int64, "nb4", K::Value, 0xFFFFFFFFFFFFFFFF, "box 4"},
        {T::Int8, "nb4", K::Value, 0xFF, "the value is taken unchanged and read at the width"},
        {T::Int64, "nb2", K::Invalid, 0, "a box that shows a message"},
        {T::Int64, "nb0", K::Invalid, 0, "no box 0"},
        {T::Int64, "nb5", K::Invalid, 0, "no box 5"},
        {T::Int64, "nb10", K::Invalid, 0, "nb1 then 0 is no operator"},
        {T::Int64, "'nb3+1", K::Value, 0x40000000, "floating mode reads the bytes as a pattern (19 -> 49)"},
        {T::Int64, "'-nb3", K::Value, 0xBF800000, "minus before a box in floating mode"},
    });
}

// Every integer operator gives exactly the 8 bytes and the message of the width provider's own
// operation, for operands whose bytes above the width are set or clear, in all eight types.
TEST_F(ExpHelper2Test, IntegerOperatorsGiveTheProvidersBytes) {
    using Op = UnionNumber (ICalcProvider::*)(UnionNumber, UnionNumber) const;
    // Pairs an operator as written in a text with the provider operation that it must equal. The
    // two flags say when the operation is undefined; no entry sets both.
    struct Binary {
        const char* text;
        // A pointer to a member function, so one table serves the providers of the eight types:
        // the object is supplied at the call.
        Op op;
        bool shift; // a count beyond the width's last bit is "undefined"
        bool divides; // a divisor that is zero at the width is "undefined"
    };
    // The thirteen binary operators of integer mode. The texts never change; the operands come in
    // through boxes 1 and 2.
    const Binary ops[] = {
        {"nb1+nb2", &ICalcProvider::Add, false, false},   {"nb1-nb2", &ICalcProvider::Sub, false, false},
        {"nb1*nb2", &ICalcProvider::Mul, false, false},   {"nb1/nb2", &ICalcProvider::Div, false, true},
        {"nb1%nb2", &ICalcProvider::Mod, false, true},    {"nb1&nb2", &ICalcProvider::And, false, false},
        {"nb1|nb2", &ICalcProvider::Or, false, false},    {"nb1^nb2", &ICalcProvider::Xor, false, false},
        {"nb1<<nb2", &ICalcProvider::Shl, true, false},   {"nb1>>nb2", &ICalcProvider::Sar, true, false},
        {"nb1>>>nb2", &ICalcProvider::Shr, true, false},  {"nb1<nb2", &ICalcProvider::Rol, true, false},
        {"nb1>nb2", &ICalcProvider::Ror, true, false},
    };
    // The small numbers lie on both sides of the shift limits 7, 15, 31 and 63. The others are
    // sign bits, full widths and values with bits above a width; 0xFFFFFFFFFFFFFF00 is not zero,
    // yet it is zero at 8 bits. With 24 values squared, 13 operators and 8 types this makes 59904
    // evaluations.
    const std::uint64_t values[] = {0, 1, 3, 7, 8, 15, 16, 31, 32, 63, 64, 0x7F, 0x80, 0xFF, 0xFFFFFF80,
                                    0x8000, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x1234567890ABCDEF,
                                    0x8000000000000000, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFF00};
    SetNumberBoxHook(&BoxHook);
    constexpr T types[] = {T::Int8, T::Int16, T::Int32, T::Int64, T::UInt8, T::UInt16, T::UInt32, T::UInt64};
    for (T type : types) {
        SetType(type);
        // Fetched anew for each type after SetType, since it is the provider of the type then
        // selected.
        const ICalcProvider& p = ExpNumber::CProvider();
        for (const Binary& op : ops) {
            for (std::uint64_t a : values) {
                for (std::uint64_t b : values) {
                    // Boxes and not literals carry the operands, because a literal is checked
                    // against the width and could not bring in set bits above it: "0x100" is
                    // invalid in Int8.
                    s_boxes[0] = {true, a};
                    s_boxes[1] = {true, b};
                    // A count is judged by its full 64 bits, a divisor by its bits at the width.
                    // With b = 0xFFFFFFFFFFFFFF00 in Int8 the shift is undefined because b as an
                    // unsigned number is far above 7, and the division because b & 0xFF is 0. The
                    // unsigned comparison covers negative counts as well: -1 becomes the largest
                    // number.
                    const bool undefined = (op.shift && b > static_cast<std::uint64_t>(p.MaxShift())) ||
                                           (op.divides && (b & static_cast<std::uint64_t>(p.Mask())) == 0);
                    const Outcome o = Eval(op.text);
                    // Fatal assertions in these loops end the test at the first mismatch;
                    // otherwise one wrong operator could fill the log with thousands of reports.
                    ASSERT_FALSE(o.empty) << NameOf(type) << " " << op.text;
                    ASSERT_EQ(o.hasMessage, undefined) << NameOf(type) << " " << op.text << std::hex << " a=" << a
                                                       << " b=" << b;
                    // An undefined operation leaves the left operand with all its bytes, including
                    // those above the width, and the provider is not called for it. For instance,
                    // a = 0x1234567890ABCDEF divided by 0 must come back whole even in Int8.
                    const std::uint64_t expected = undefined ? a : (p.*op.op)(UnionNumber(a), UnionNumber(b)).UInt64();
                    // Compared without a mask, unlike in Check, so the bytes above the width must
                    // agree with the provider too.
                    ASSERT_EQ(o.raw, expected) << NameOf(type) << " " << op.text << std::hex << " a=" << a << " b=" << b;
                }
            }
        }
    }
}

TEST_F(ExpHelper2Test, Variables) {
    // The short name a stands before ab on purpose, so that the rows below can show the shorter
    // one being taken first.
    s_vars = {{u"a", 1}, {u"ab", 2}, {u"x_1", 0x3F800000}};
    SetVariableHook(&VarHook);
    // The hook decides where a name ends, so "$a+$a" needs no separator and gives 1+1 = 2. "$x"
    // fails because no entry is a prefix of it; x_1 is longer than the rest of the text. In
    // floating mode the bytes of x_1 are the pattern of 1.0, and times 2 they give 0x40000000.
    Check({
        {T::Int64, "$a", K::Value, 1, "a variable (51)"},
        {T::Int64, "$ab", K::Invalid, 0, "$a matches first, then b is no operator"},
        {T::Int64, "$A", K::Invalid, 0, "names are case-sensitive"},
        {T::Int64, "$a+$a", K::Value, 2, "the name ends where the variable's name ends"},
        {T::Int64, "$a(3)", K::Value, 3, "( after a variable multiplies"},
        {T::Int64, "-$a", K::Value, Neg(1), "minus before a variable (1 -> 51)"},
        {T::Int64, "$x_1", K::Value, 0x3F800000, "a longer name"},
        {T::Int64, "$x", K::Invalid, 0, "a name cut short"},
        {T::Int64, "$", K::Invalid, 0, "nothing after $"},
        {T::Int64, "'$x_1*2", K::Value, 0x40000000, "floating mode reads the bytes as a pattern"},
        {T::Int64, "'-$x_1", K::Value, 0xBF800000, "minus before a variable (40 -> 51)"},
    });
    // The hook reads the list at each call, so swapping the entries is enough and it need not be
    // installed again.
    s_vars = {{u"ab", 2}, {u"a", 1}};
    Check({{T::Int64, "$ab", K::Value, 2, "list order decides: ab first"}});
}

// A hook that claims more characters than the text has is not believed.
std::size_t GreedyHook(std::u16string_view, UnionNumber& value) {
    // Supplies a good value, so that the impossible length is the one thing that can make the text
    // invalid.
    value = UnionNumber::One;
    // More than the two characters that follow the $ in the test's text; a scanner that moved on
    // by this much would read beyond the end.
    return 1000;
}

TEST_F(ExpHelper2Test, VariableHookClaimingTooMuchIsAnError) {
    // Set in this test alone; the greedy answer would break each text that uses a variable.
    SetVariableHook(&GreedyHook);
    EXPECT_TRUE(Eval("$ab").empty);
}

// ---- Inputs of any size: no recursion, linear work ----

TEST_F(ExpHelper2Test, DeepNestingDoesNotOverflowTheStack) {
    // The smaller depth is quick to debug, while the larger would exhaust an ordinary call stack
    // if each bracket cost a nested call.
    for (const int depth : {5000, 1000000}) {
        SCOPED_TRACE(depth);
        std::string text(depth, '(');
        text += "7";
        text += std::string(depth, ')');
        EXPECT_EQ(Eval(text).raw, 7u);
        // The same depth around a function call in double precision, where the result is 2.0.
        EXPECT_EQ(Eval("''" + std::string(depth, '(') + "sqrt(4)" + std::string(depth, ')')).raw,
                  0x4000000000000000u);
        std::string prefix;
        // Adds depth / 2 complements: 2500 and 500000, both even, so they cancel out and 0 comes
        // back. The other branch below keeps the expectation right if an odd number is ever tried.
        for (int i = 0; i < depth / 2; ++i) prefix += "~";
        EXPECT_EQ(Eval(prefix + "0").raw, depth / 2 % 2 == 0 ? 0u : ~std::uint64_t{0}) << "a long prefix chain";
        // Brackets alone, never closed and without an operand, so the whole pile has to be dropped
        // and not worked off.
        EXPECT_TRUE(Eval(std::string(depth, '(')).empty);
        EXPECT_TRUE(ExpHelper2::IsIdle());
    }
}

// Right-nested sums keep every left operand waiting on the operand stack until the brackets close.
TEST_F(ExpHelper2Test, DeepOperandStacks) {
    for (const int depth : {300, 100000}) {
        SCOPED_TRACE(depth);
        std::string text, close;
        // Builds "1+(2+(3+(" and so on, with operands that run through 1 to 6 and 0. No addition
        // can be done before the innermost bracket closes, so depth left operands wait at once.
        for (int i = 1; i <= depth; ++i) {
            text += std::to_string(i % 7) + "+(";
            close += ")";
        }
        std::uint64_t sum = 0;
        // The same sum added up directly. For depth 300 that is 42 full rounds of 21 and then 1 to
        // 6, so 882 + 21 = 903, and the text ending in 1 must give 904.
        for (int i = 1; i <= depth; ++i) sum += static_cast<std::uint64_t>(i % 7);
        // Twice as deep as any text before it here, so that the operands pile up beyond the storage.
        const Outcome first = Eval("6/0+" + text + text + "1" + close + close);
        // Both parts are needed: hasMessage alone would not rule out the empty result.
        EXPECT_TRUE(first.hasMessage && !first.empty);
        EXPECT_EQ(first.message, u"undefined") << "the failure stays the outcome while the operands pile up";
        EXPECT_EQ(Eval(text + "1" + close).raw, sum + 1);
        // Here the failure comes when the operands are already piled up, where the first text
        // fails before the pile begins.
        const Outcome undefined = Eval(text + "6/0" + close);
        EXPECT_TRUE(undefined.hasMessage && !undefined.empty);
        EXPECT_EQ(undefined.message, u"undefined") << "a failing operator deep inside ends the evaluation";
        // The text is still scanned to its end after an operator has failed. The added bracket
        // opens an implicit multiplication that has no operand, and an invalid text outranks the
        // message.
        EXPECT_TRUE(Eval(text + "6/0" + close + "(").empty) << "a fault after the failure still makes it invalid";
        // Small whole numbers and 0.5 add up without rounding in double precision, so the bits
        // must agree whatever the order of the additions: 903.5 for depth 300.
        EXPECT_EQ(Eval("''" + text + "0.5" + close).raw, std::bit_cast<std::uint64_t>(static_cast<double>(sum) + 0.5));
        EXPECT_TRUE(ExpHelper2::IsIdle());
    }
}

TEST_F(ExpHelper2Test, LongExpressionsAndLiterals) {
    std::string sum;
    // A long chain on one level, the opposite of the nested texts: each + can be applied when the
    // next one arrives. The result is 200000 ones and the last one, 200001.
    for (int i = 0; i < 200000; ++i) sum += "1+";
    sum += "1";
    EXPECT_EQ(Eval(sum).raw, 200001u);
    // Builds "1." with 100000 zeros and a final 1. The last digit is far below half a unit in the
    // last place of 1.0, so the result is exactly 1.0.
    EXPECT_EQ(Eval("'" + std::string(100000, '0').insert(0, "1.") + "1").raw, 0x3F800000u)
        << "a long literal rounds like a short one";
    EXPECT_EQ(Eval("''" + std::string(300000, '9')).raw, 0x7FF0000000000000u) << "300000 nines are too large";
    // The 1 stands at place 300001 after the point, far below the smallest subnormal of about
    // 4.9e-324, so it rounds to +0.
    EXPECT_EQ(Eval("''0." + std::string(300000, '0') + "1").raw, 0u) << "and this is too small";
    // A hundred thousand digits exceed each of the integer types, so the check must hold without
    // overflowing while it reads them.
    EXPECT_TRUE(Eval(std::string(100000, '1')).empty) << "out of range decimal";
    // The spaces are taken as part of the literal, and the x behind them must still be found and
    // rejected.
    EXPECT_TRUE(Eval("'1.5" + std::string(100000, ' ') + "x").empty);
}

} // namespace

namespace {

// Random texts over the language's own characters: every evaluation ends, the same text gives the
// same outcome twice, a message is one of the engine's, and nothing is left in the containers.
TEST_F(ExpHelper2Test, RandomTextsRepeatAndLeaveNothingBehind) {
    // Box 1 and the two variables hold values, so that random texts can get past nb1 and $a into
    // the evaluation. The test expects no particular result, so the contents of the other boxes do
    // not matter.
    s_boxes[0] = {true, 0x3F800000};
    s_vars = {{u"a", 1}, {u"ab", 2}};
    SetNumberBoxHook(&BoxHook);
    SetVariableHook(&VarHook);
    // Mostly characters that mean something to the scanner, so that many texts get beyond the
    // first state. Repeated letters simply come up more often.
    static const char16_t alphabet[] = u"0123456789abcdefxABCDEFX()+-*/%&|^~<>,_ .@#$'\"eEinpmaxsqrtclogbhw\u221E";
    // A fixed seed: the C++ standard defines the sequence of this generator, so each run tries the
    // same texts and a failure can be repeated.
    std::mt19937 rng(2024);
    constexpr T types[] = {T::Int8, T::Int16, T::Int32, T::Int64, T::UInt8, T::UInt16, T::UInt32, T::UInt64};
    for (int i = 0; i < 100000; ++i) {
        // Goes round the eight types, so each gets 12500 of the 100000 texts.
        SetType(types[i % 8]);
        std::u16string text;
        // Between 1 and 24 characters; the empty text has its own row among the integer errors.
        const int len = 1 + static_cast<int>(rng() % 24);
        // The size of the array includes the terminating NUL, and the - 1 keeps it from being
        // drawn.
        for (int k = 0; k < len; ++k) text += alphabet[rng() % (std::size(alphabet) - 1)];
        const Outcome first = Outcome::Of(ExpHelper2::Calc(text));
        // Asked between the two evaluations, so that leftovers are reported at the text that
        // caused them and not as a difference in the second run. The failing text is printed with
        // it.
        ASSERT_TRUE(ExpHelper2::IsIdle()) << Narrow(text);
        const Outcome second = Outcome::Of(ExpHelper2::Calc(text));
        ASSERT_EQ(first.empty, second.empty) << Narrow(text);
        // Raw bits are compared and not numbers, so a text that gives NaN still has to give the
        // same NaN twice.
        ASSERT_EQ(first.raw, second.raw) << Narrow(text);
        ASSERT_EQ(first.message, second.message) << Narrow(text);
        // The empty result is left out because its message is a text of length zero, which is
        // neither of the two allowed below.
        if (first.hasMessage && !first.empty) {
            // Accepts "conversion fault" besides the "undefined" that Check insists on, since a
            // random text may reach either.
            ASSERT_TRUE(first.message == u"undefined" || first.message == u"conversion fault") << Narrow(text);
        }
    }
}

} // namespace
