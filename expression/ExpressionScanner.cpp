// The scanner of the expression engine: a 52-state machine that reads the text once, character by
// character, and hands its tokens to the evaluator in the order they are read. The usual course of
// an integer expression (operand, operator, operand, brackets and spaces) is taken in tight loops
// that read a whole run of characters at once; every other state takes one character a step.
#include "expression/ExpressionScanner.h"

#include "expression/ExpressionHooks.h"
#include "expression/FloatLiteral.h"
#include "expression/InfixEvaluator.h"
#include "expression/IntegerLiteral.h"
#include "expression/StopRecord.h"

#include <cstddef>
#include <cstdint>

namespace Tarnix::CalcHelper::ExpressionScanner {

namespace {

using namespace CalcOperators;
using InfixEvaluator::kId;
using InfixEvaluator::TokenId;

// ---- Constants of the floating modes (single precision in the low 4 bytes) ----

struct FloatConstant {
    std::uint64_t single;
    std::uint64_t dbl;
};
constexpr FloatConstant kE{0x402DF854, 0x4005BF0A8B145769};
constexpr FloatConstant kPi{0x40490FDB, 0x400921FB54442D18};
constexpr FloatConstant kInf{0x7F800000, 0x7FF0000000000000};
constexpr FloatConstant kNegInf{0xFF800000, 0xFFF0000000000000};
constexpr FloatConstant kNaN{0xFFC00000, 0xFFF8000000000000};
constexpr FloatConstant kMax{0x7F7FFFFF, 0x7FEFFFFFFFFFFFFF};
constexpr FloatConstant kMin{0xFF7FFFFF, 0xFFEFFFFFFFFFFFFF};

// ---- Characters ----

constexpr char16_t kInfinity = u'\u221E';
constexpr char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }
constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool IsDigit19(char16_t c) { return c >= u'1' && c <= u'9'; }
constexpr bool IsOctal(char16_t c) { return c >= u'0' && c <= u'7'; }
constexpr bool IsHexLetter(char16_t c) { return Upper(c) >= u'A' && Upper(c) <= u'F'; }
constexpr bool IsSeparator(char16_t c) { return c == u',' || c == u'_'; }

// The scanner's whole state for one evaluation.
struct ParseContent {
    const char16_t* p;
    std::size_t length;
    std::size_t i = 0;
    int state = 0; // 0..51; -1 is the error state
    char16_t ch = 0;
    std::size_t start = 0;  // where the literal being read begins
    std::size_t start2 = 0; // the first digit after a leading minus sign
    std::u16string_view str;
    TokenId tempToken = 0;  // the function whose name is being read
    TokenId tempToken2 = 0; // its hyperbolic variant
    bool hasH = false;                      // an "h" may still make it hyperbolic
    int numType = 0;                        // 0 integer, 1 single precision, 2 double precision
    const IntegerLiteral::Limits& limits;   // what integer literals the scanner values itself

    explicit ParseContent(std::u16string_view text)
        : p(text.data()), length(text.size()), str(text), limits(IntegerLiteral::Limits::Current()) {}
};

// ---- Actions of the state table ----

// The number mode, chosen before the first token; the evaluation follows it.
void SetNumType(ParseContent& c, int numType) {
    c.numType = numType;
    InfixEvaluator::SetNumType(numType);
}

// An operand has been read: the after-operand state of the mode.
int OperandDone(const ParseContent& c) { return c.numType == 0 ? 9 : 41; }

void Emit(UnionNumber v) { InfixEvaluator::Number(v); }
void EmitConstant(const ParseContent& c, const FloatConstant& k) {
    Emit(UnionNumber(c.numType == 1 ? k.single : k.dbl));
}

// An operator or function of the text, in the evaluator's precedence step.
template <typename Op>
void Push() {
    InfixEvaluator::Operator<Op>();
}

using InfixEvaluator::Open;

// Reads the literal from `start` to the current position in the given radix and emits it.
bool TryAddNumberToQueue(ParseContent& c, int radix) {
    const std::u16string_view literal(c.p + c.start, c.i - c.start);
    UnionNumber value;
    int r;
    if (c.numType == 0) r = IntegerLiteral::Parse(literal, radix, value);
    else if (c.numType == 1) r = UnionNumber::TryParse2(literal, radix, value, 0x00000000FFFFFFFFu, 8);
    else r = UnionNumber::TryParse2(literal, radix, value, 0xFFFFFFFFFFFFFFFFu, 16);
    if (r < 1) {
        StopRecord::Scanner(StopKind::Literal, c.state, c.numType, radix, c.i, c.start);
        c.state = -1;
        return false;
    }
    Emit(value);
    c.state = OperandDone(c);
    return true;
}

// Reads the longest decimal floating literal from `start`; the loop continues after it.
void TryPastDec(ParseContent& c) {
    const std::u16string_view rest(c.p + c.start, c.length - c.start);
    UnionNumber value;
    std::size_t n;
    if (c.numType == 1) {
        float f = 0;
        n = FloatLiteral::ReadLongestPrefix(rest, f);
        value = UnionNumber::From(f);
    } else {
        double d = 0;
        n = FloatLiteral::ReadLongestPrefix(rest, d);
        value = UnionNumber::From(d);
    }
    if (n == 0) {
        StopRecord::Scanner(StopKind::Literal, c.state, c.numType, 10, c.i + 1, c.start);
        c.state = -1;
        return;
    }
    Emit(value);
    c.i = c.start + n - 1;
    c.state = 41;
}

// end(r): the literal ends before the current character, which is then read again after the operand.
bool ProcessStateAfterNumber(ParseContent& c);
bool ProcessState41(ParseContent& c);

// end(r) with its "again" done here: the character after the literal goes straight to the
// after-operand state of the mode.
bool End(ParseContent& c, int radix) {
    if (!TryAddNumberToQueue(c, radix)) return false;
    return c.numType == 0 ? ProcessStateAfterNumber(c) : ProcessState41(c);
}

// A character that keeps the state: the run of such characters after it keeps it too, so the loop
// steps over the run at once (the last one is consumed by the loop's own step).
template <typename Stays>
bool StayOverRun(ParseContent& c, Stays stays) {
    std::size_t k = c.i + 1;
    while (k < c.length && stays(c.p[k])) ++k;
    c.i = k - 1;
    return false;
}
constexpr bool IsSpace(char16_t c) { return c == u' '; }
constexpr bool IsDecimalRun(char16_t c) { return IsDigit(c) || IsSeparator(c); }
constexpr bool IsHexRun(char16_t c) { return IsDigit(c) || IsHexLetter(c) || IsSeparator(c); }
constexpr bool IsOctalRun(char16_t c) { return IsOctal(c) || IsSeparator(c); }
constexpr bool IsBinaryRun(char16_t c) { return c == u'0' || c == u'1' || IsSeparator(c); }

// The helpers below take the position of the current character and return the position of the last
// character they took, which the caller's step then passes: a position kept in a local variable
// while a run of tokens is read.

// The first position from k on that is not a space.
std::size_t SkipSpaces(const ParseContent& c, std::size_t k) {
    while (k < c.length && c.p[k] == u' ') ++k;
    return k;
}

// "(" at i in a state where an operand is expected: the state stays, and so does it for the "(" and
// spaces that follow, which are taken at once.
std::size_t OpenRun(const ParseContent& c, std::size_t i) {
    Open();
    std::size_t k = i + 1;
    for (; k < c.length; ++k) {
        if (c.p[k] == u'(') Open();
        else if (c.p[k] != u' ') break;
    }
    return k - 1;
}

// ")" at i after an operand: the state stays, and so does it for the ")" and spaces that follow.
std::size_t CloseRun(const ParseContent& c, std::size_t i) {
    InfixEvaluator::Close();
    std::size_t k = i + 1;
    for (; k < c.length; ++k) {
        if (c.p[k] == u')') InfixEvaluator::Close();
        else if (c.p[k] != u' ') break;
    }
    return k - 1;
}

bool Error(ParseContent& c) {
    StopRecord::Scanner(StopKind::Character, c.state, c.numType, 0, c.i, c.i);
    c.state = -1;
    return false;
}

// Each handler processes c.ch in its state and returns true when the same character is to be
// processed again, at once, in the state it has set.

// An integer literal that begins at `start`, read to its end in one pass from `from`, its first
// digit (1-9 or A-F, `from` = `start`) or the first character after "0x" (hex true). Decimal digits
// and separators keep state 4; a letter A-F, or the prefix, makes it state 5, which keeps
// hexadecimal digits and separators. A literal of digits only, within the reach of the parser's
// short cut, is valued on the way, as the short cut would value it; any other goes to the parser.
// The literal is emitted and the state becomes 9 (or -1), for the character after the literal.
std::size_t ReadLiteral(ParseContent& c, std::size_t start, std::size_t from, bool hex) {
    std::uint64_t decimal = 0;
    std::uint64_t bits = 0; // the digits read as hexadecimal
    bool plain = true;      // no separators
    std::size_t k = from;
    // Most literals are decimal digits only: read them as such, and read again from `from` only if
    // a letter or a separator follows.
    if (!hex) {
        for (unsigned digit; k < c.length && (digit = static_cast<unsigned>(c.p[k]) - u'0') <= 9; ++k)
            decimal = decimal * 10 + digit;
    }
    if (hex || (k < c.length && (IsHexLetter(c.p[k]) || IsSeparator(c.p[k])))) {
        for (k = from; k < c.length; ++k) {
            const char16_t ch = c.p[k];
            const unsigned digit = static_cast<unsigned>(ch) - u'0';
            const unsigned letter = (static_cast<unsigned>(ch) | 0x20u) - u'a'; // A-F and a-f as 0-5
            if (digit <= 9) {
                bits = bits << 4 | digit;
            } else if (letter <= 5) {
                hex = true;
                bits = bits << 4 | (letter + 10);
            } else if (IsSeparator(ch)) {
                plain = false;
            } else {
                break;
            }
        }
    }
    const std::size_t digits = k - from; // the literal ends before k
    if (plain && digits >= 1 && hex && digits <= c.limits.hexDigits) {
        Emit(UnionNumber(bits));
        c.state = 9;
    } else if (plain && digits >= 1 && !hex && digits <= IntegerLiteral::Limits::kDecimalDigits) {
        if (decimal > c.limits.decimalMax) {
            StopRecord::Scanner(StopKind::Literal, 4, 0, 10, k, start);
            c.state = -1; // out of the range of the type
        } else {
            Emit(UnionNumber(decimal));
            c.state = 9;
        }
    } else {
        c.start = start;
        c.i = k;
        TryAddNumberToQueue(c, hex ? 16 : 10);
    }
    return k - 1;
}

// A binary ("#" at i, one bit per digit) or octal ("@", three bits) literal read to its end in one
// pass: states 47 and 43 keep their digits and separators. Valued on the way within the reach of the
// parser's short cut, as ReadLiteral does. "@" must be followed by an octal digit (state 42);
// otherwise the state becomes 42 and the scanner goes on from there.
std::size_t ReadPrefixedLiteral(ParseContent& c, std::size_t i, int bitsPerDigit) {
    const unsigned top = (1u << bitsPerDigit) - 1;
    const std::size_t from = i + 1;
    if (bitsPerDigit == 3 && (from >= c.length || static_cast<unsigned>(c.p[from]) - u'0' > top)) {
        c.start = i;
        c.state = 42;
        return i;
    }
    std::uint64_t bits = 0;
    bool plain = true;
    std::size_t k = from;
    for (; k < c.length; ++k) {
        const char16_t ch = c.p[k];
        const unsigned digit = static_cast<unsigned>(ch) - u'0';
        if (digit <= top) bits = bits << bitsPerDigit | digit; // high bits beyond 64 fall away
        else if (IsSeparator(ch)) plain = false;
        else break;
    }
    const std::size_t digits = k - from; // the literal ends before k
    const std::size_t most = bitsPerDigit == 1 ? c.limits.binaryDigits : c.limits.octalDigits;
    if (plain && digits >= 1 && digits <= most) {
        Emit(UnionNumber(bits));
        c.state = 9;
    } else {
        c.start = i;
        c.i = k;
        TryAddNumberToQueue(c, bitsPerDigit == 1 ? 2 : 8);
    }
    return k - 1;
}

// States 0 and 10: an operand is expected in integer mode (0 at the start of the text).
// State 10 after an operator or "(" at i, with the next character a bracket or the start of a
// literal, the operands that most often follow: the brackets are opened and the literal is read
// here as state 10 would do it. Otherwise the scanner takes the next character in state 10.
std::size_t BeginLiteral(ParseContent& c, std::size_t i) {
    std::size_t k = i + 1;
    if (k < c.length && c.p[k] == u'(') {
        i = OpenRun(c, k);
        k = i + 1;
    }
    if (k >= c.length) return i;
    const char16_t next = c.p[k];
    if (IsDigit19(next) || IsHexLetter(next)) return ReadLiteral(c, k, k, false);
    if (next == u'#' || next == u'@') return ReadPrefixedLiteral(c, k, next == u'#' ? 1 : 3);
    return i;
}

// After an infix operator of integer mode at i: state 10, whose spaces are taken at once.
std::size_t AfterOperator(ParseContent& c, std::size_t i) {
    c.state = 10;
    return BeginLiteral(c, SkipSpaces(c, i + 1) - 1);
}

bool ProcessOperandInteger(ParseContent& c, bool atStart) {
    switch (c.ch) {
    case u'1': case u'2': case u'3': case u'4': case u'5': case u'6': case u'7': case u'8': case u'9':
    case u'A': case u'B': case u'C': case u'D': case u'E': case u'F':
    case u'a': case u'b': case u'c': case u'd': case u'e': case u'f':
        c.i = ReadLiteral(c, c.i, c.i, false); // state 4 for 1-9, state 5 for A-F
        return false;
    case u'0': c.start = c.i; c.state = 3; return false;
    case u' ': return StayOverRun(c, IsSpace);
    case u'(':
        c.state = 10;
        c.i = BeginLiteral(c, OpenRun(c, c.i));
        return false;
    case u'-':
        if (!ExpNumber::Signed()) return Error(c); // no negative operands in an unsigned type
        c.start = c.i;
        c.state = 1;
        return false;
    case u'"':
        if (!atStart) return Error(c);
        SetNumType(c, 2);
        c.state = 12;
        return false;
    case u'\'':
        if (!atStart) return Error(c);
        c.state = 11;
        return false;
    case u'@': c.i = ReadPrefixedLiteral(c, c.i, 3); return false; // state 42
    case u'#': c.i = ReadPrefixedLiteral(c, c.i, 1); return false; // state 47
    case u'$': c.state = 51; return false;
    case u'M': case u'm': c.state = 16; return false;
    case u'N': case u'n': c.state = 48; return false;
    case u'~': c.state = 10; Push<OperatorNot>(); return false;
    default: return Error(c);
    }
}

bool ProcessState0(ParseContent& c) { return ProcessOperandInteger(c, true); }
bool ProcessState10(ParseContent& c) { return ProcessOperandInteger(c, false); }

// "-" before an operand (signed integer type).
bool ProcessState1(ParseContent& c) {
    const char16_t ch = c.ch;
    if (ch == u' ') return StayOverRun(c, IsSpace);
    if (ch == u'0') {
        c.start2 = c.i;
        c.state = 44;
        return false;
    }
    if (IsDigit19(ch)) {
        c.start2 = c.i;
        c.state = 2;
        return false;
    }
    if (IsHexLetter(ch)) {
        Push<OperatorNeg>();
        c.start = c.i;
        c.state = 5;
        return false;
    }
    switch (Upper(ch)) {
    case u'(': Push<OperatorNeg>(); c.state = 10; Open(); return false;
    case u'-': Push<OperatorNeg>(); c.state = 10; return true;
    case u'~':
        Push<OperatorNeg>();
        Push<OperatorNot>();
        c.state = 10;
        return false;
    case u'@': Push<OperatorNeg>(); c.start = c.i; c.state = 42; return false;
    case u'#': Push<OperatorNeg>(); c.start = c.i; c.state = 47; return false;
    case u'$': Push<OperatorNeg>(); c.state = 51; return false;
    case u'M': Push<OperatorNeg>(); c.state = 16; return false;
    case u'N': Push<OperatorNeg>(); c.state = 48; return false;
    default: return Error(c);
    }
}

// Digits of a negative decimal literal.
bool ProcessState2(ParseContent& c) {
    if (IsSeparator(c.ch) || IsDigit(c.ch)) return StayOverRun(c, IsDecimalRun);
    if (IsHexLetter(c.ch)) { // the digits were hexadecimal: negate the hexadecimal literal
        Push<OperatorNeg>();
        c.start = c.start2;
        c.state = 5;
        return false;
    }
    return End(c, 10);
}

// A leading "0".
bool ProcessState3(ParseContent& c) {
    if (IsSeparator(c.ch) || IsDigit(c.ch)) {
        c.state = 4;
        return false;
    }
    if (Upper(c.ch) == u'X') { // "0x": state 5
        c.i = ReadLiteral(c, c.start, c.i + 1, true);
        return false;
    }
    if (IsHexLetter(c.ch)) {
        c.state = 5;
        return false;
    }
    return End(c, 10);
}

// Decimal digits; a letter A-F makes the whole literal hexadecimal.
bool ProcessState4(ParseContent& c) {
    if (IsSeparator(c.ch) || IsDigit(c.ch)) return StayOverRun(c, IsDecimalRun);
    if (IsHexLetter(c.ch)) {
        c.state = 5;
        return false;
    }
    return End(c, 10);
}

// Hexadecimal digits (or "0x").
bool ProcessState5(ParseContent& c) {
    if (IsHexRun(c.ch)) return StayOverRun(c, IsHexRun);
    return End(c, 16);
}

// "<" after an operand.
bool ProcessState6(ParseContent& c) {
    c.state = 10;
    if (c.ch == u'<') {
        Push<OperatorShl>();
        return false;
    }
    Push<OperatorRol>();
    return true;
}

// ">" after an operand.
bool ProcessState7(ParseContent& c) {
    if (c.ch == u'>') {
        c.state = 8;
        return false;
    }
    Push<OperatorRor>();
    c.state = 10;
    return true;
}

// ">>" after an operand.
bool ProcessState8(ParseContent& c) {
    c.state = 10;
    if (c.ch == u'>') {
        Push<OperatorShr>();
        return false;
    }
    Push<OperatorSar>();
    return true;
}

// No operator read yet.
constexpr int kNoOperator = -1;

// "<" at i after an operand, with the character after it in view: "<<" is Shl, "<" alone Rol
// (state 6), which takes the next character in state 10. At the end of the text the state becomes 6
// and there is no operator yet.
int ShiftLeftAfterNumber(ParseContent& c, std::size_t& i) {
    if (i + 1 >= c.length) {
        c.state = 6;
        return kNoOperator;
    }
    if (c.p[i + 1] != u'<') return kId<OperatorRol>;
    ++i;
    return kId<OperatorShl>;
}

// ">" at i after an operand, with the characters after it in view: ">>>" is Shr, ">>" Sar and ">"
// alone Ror (states 7 and 8); Sar and Ror take the next character in state 10. At the end of the
// text the state becomes 7 or 8 and there is no operator yet.
int ShiftRightAfterNumber(ParseContent& c, std::size_t& i) {
    if (i + 1 >= c.length) {
        c.state = 7;
        return kNoOperator;
    }
    if (c.p[i + 1] != u'>') return kId<OperatorRor>;
    ++i;
    if (i + 1 >= c.length) {
        c.state = 8;
        return kNoOperator;
    }
    if (c.p[i + 1] != u'>') return kId<OperatorSar>;
    ++i;
    return kId<OperatorShr>;
}

// State 9: an operand has been read (integer mode). The usual course of an expression, operator,
// literal, operator, literal, is taken here in one loop: spaces and ")" keep state 9, and so does a
// literal read at once after an operator; the character after each is taken here, as the loop
// would take it. Anything else returns to the loop in the state reached.
[[gnu::noinline, gnu::flatten]] bool ProcessStateAfterNumber(ParseContent& c) {
    std::size_t i = c.i; // written back on leaving
    for (;;) {
        int op = kNoOperator;
        switch (c.p[i]) {
        case u' ': i = SkipSpaces(c, i + 1) - 1; break;
        case u')': i = CloseRun(c, i); break;
        case u'+': op = kId<OperatorAdd>; break;
        case u'-': op = kId<OperatorSub>; break;
        case u'*': op = kId<OperatorMul>; break;
        case u'/': op = kId<OperatorDiv>; break;
        case u'%': op = kId<OperatorMod>; break;
        case u'&': op = kId<OperatorAnd>; break;
        case u'|': op = kId<OperatorOr>; break;
        case u'^': op = kId<OperatorXor>; break;
        case u'<': op = ShiftLeftAfterNumber(c, i); break;
        case u'>': op = ShiftRightAfterNumber(c, i); break;
        case u'(': // "2(3)" multiplies
            Push<OperatorMul>();
            c.state = 10;
            i = BeginLiteral(c, OpenRun(c, i));
            break;
        default: c.i = i; return Error(c);
        }
        if (op != kNoOperator) {
            InfixEvaluator::Operator(static_cast<TokenId>(op), false);
            i = AfterOperator(c, i);
        }
        if (c.state != 9 || i + 1 >= c.length) {
            c.i = i;
            return false;
        }
        ++i;
    }
}

// "'" at the start: a second "'" chooses double precision.
bool ProcessState11(ParseContent& c) {
    c.state = 12;
    if (c.ch == u'\'') {
        SetNumType(c, 2);
        return false;
    }
    SetNumType(c, 1);
    return c.ch != u' ';
}

// The letters that begin a name or constant in the floating modes (states 12 and 40); false when
// the character begins none.
bool ProcessFloatName(ParseContent& c, char16_t u) {
    switch (u) {
    case u'A': c.hasH = false; c.state = 24; return true;
    case u'C': c.hasH = true; c.tempToken = kId<OperatorCos>; c.state = 25; return true;
    case u'E': c.state = 34; return true;
    case u'I': c.state = 21; return true;
    case u'L': c.state = 38; return true;
    case u'M': c.state = 13; return true;
    case u'N': c.state = 19; return true;
    case u'P': c.state = 36; return true;
    case u'S': c.hasH = true; c.tempToken = kId<OperatorSin>; c.state = 28; return true;
    case u'T': c.hasH = true; c.tempToken = kId<OperatorTan>; c.state = 30; return true;
    default: return false;
    }
}

// Start of a floating expression or after an operator: an operand is expected.
bool ProcessState12(ParseContent& c) {
    const char16_t ch = c.ch;
    switch (ch) {
    case u' ': return StayOverRun(c, IsSpace);
    case u'(': c.i = OpenRun(c, c.i); return false;
    case u'-': c.start = c.i; c.state = 40; return false;
    case u'0': c.start = c.i; c.state = 45; return false;
    case u'@': c.start = c.i; c.state = 42; return false;
    case u'#': c.start = c.i; c.state = 47; return false;
    case u'$': c.state = 51; return false;
    case kInfinity: EmitConstant(c, kInf); c.state = 41; return false;
    default: break;
    }
    if (ch == u'.' || IsDigit19(ch)) {
        c.start = c.i;
        TryPastDec(c);
        return false;
    }
    if (!ProcessFloatName(c, Upper(ch))) Error(c);
    return false;
}

// "M" (floating).
bool ProcessState13(ParseContent& c) {
    const char16_t u = Upper(c.ch);
    if (u == u'A') c.state = 14;
    else if (u == u'I') c.state = 15;
    else Error(c);
    return false;
}

// "MA" (floating).
bool ProcessState14(ParseContent& c) {
    if (Upper(c.ch) != u'X') return Error(c);
    EmitConstant(c, kMax);
    c.state = 41;
    return false;
}

// "MI" (floating).
bool ProcessState15(ParseContent& c) {
    if (Upper(c.ch) != u'N') return Error(c);
    EmitConstant(c, kMin);
    c.state = 41;
    return false;
}

// "M" (integer).
bool ProcessState16(ParseContent& c) {
    const char16_t u = Upper(c.ch);
    if (u == u'A') c.state = 17;
    else if (u == u'I') c.state = 18;
    else Error(c);
    return false;
}

// "MA" (integer): the largest value of the expression number type.
bool ProcessState17(ParseContent& c) {
    if (Upper(c.ch) != u'X') return Error(c);
    Emit(ExpNumber::MaxValue());
    c.state = 9;
    return false;
}

// "MI" (integer): the smallest value of the expression number type.
bool ProcessState18(ParseContent& c) {
    if (Upper(c.ch) != u'N') return Error(c);
    Emit(ExpNumber::MinValue());
    c.state = 9;
    return false;
}

// "N" (floating): "nan" or "nb".
bool ProcessState19(ParseContent& c) {
    const char16_t u = Upper(c.ch);
    if (u == u'A') c.state = 20;
    else if (u == u'B') c.state = 49;
    else Error(c);
    return false;
}

// "NA".
bool ProcessState20(ParseContent& c) {
    if (Upper(c.ch) != u'N') return Error(c);
    EmitConstant(c, kNaN);
    c.state = 41;
    return false;
}

// "I".
bool ProcessState21(ParseContent& c) {
    if (Upper(c.ch) != u'N') return Error(c);
    c.state = 22;
    return false;
}

// "IN": "inf" or the function "in".
bool ProcessState22(ParseContent& c) {
    if (Upper(c.ch) == u'F') {
        EmitConstant(c, kInf);
        c.state = 41;
    } else if (c.ch == u' ') {
        c.tempToken = kId<OperatorIn>;
        c.state = 23;
    } else if (c.ch == u'(') {
        Open(kId<OperatorIn>);
        c.state = 12;
    } else {
        Error(c);
    }
    return false;
}

// A complete function name: spaces, then its "(".
bool ProcessState23(ParseContent& c) {
    if (c.ch == u' ') return StayOverRun(c, IsSpace);
    if (c.ch != u'(') return Error(c);
    Open(c.tempToken);
    c.state = 12;
    return false;
}

// "A".
bool ProcessState24(ParseContent& c) {
    switch (Upper(c.ch)) {
    case u'C': c.tempToken = kId<OperatorAcos>; c.state = 25; return false;
    case u'S': c.tempToken = kId<OperatorAsin>; c.state = 28; return false;
    case u'T': c.tempToken = kId<OperatorAtan>; c.state = 30; return false;
    default: return Error(c);
    }
}

// "C" or "AC".
bool ProcessState25(ParseContent& c) {
    switch (Upper(c.ch)) {
    case u'O': c.state = 26; return false;
    case u'I': c.tempToken = kId<OperatorDec>; c.state = 50; return false;
    case u'U': c.tempToken = kId<OperatorDecU>; c.state = 50; return false;
    default: return Error(c);
    }
}

// The last letter of "cos", "sin" or "tan": an "h" may follow when the name began there.
bool EndOfTrigName(ParseContent& c, TokenId hyperbolic) {
    if (c.hasH) {
        c.tempToken2 = hyperbolic;
        c.state = 27;
    } else {
        c.state = 23;
    }
    return false;
}

// "CO".
bool ProcessState26(ParseContent& c) {
    if (Upper(c.ch) != u'S') return Error(c);
    return EndOfTrigName(c, kId<OperatorCosh>);
}

// "cos", "sin" or "tan".
bool ProcessState27(ParseContent& c) {
    if (c.ch == u' ') {
        c.state = 23;
    } else if (c.ch == u'(') {
        Open(c.tempToken);
        c.state = 12;
    } else if (Upper(c.ch) == u'H') {
        c.tempToken = c.tempToken2;
        c.state = 23;
    } else {
        Error(c);
    }
    return false;
}

// "S" or "AS".
bool ProcessState28(ParseContent& c) {
    const char16_t u = Upper(c.ch);
    if (u == u'I') c.state = 29;
    else if (u == u'Q') c.state = 32;
    else Error(c);
    return false;
}

// "SI".
bool ProcessState29(ParseContent& c) {
    if (Upper(c.ch) != u'N') return Error(c);
    return EndOfTrigName(c, kId<OperatorSinh>);
}

// "T" or "AT".
bool ProcessState30(ParseContent& c) {
    if (Upper(c.ch) != u'A') return Error(c);
    c.state = 31;
    return false;
}

// "TA".
bool ProcessState31(ParseContent& c) {
    if (Upper(c.ch) != u'N') return Error(c);
    return EndOfTrigName(c, kId<OperatorTanh>);
}

// "SQ".
bool ProcessState32(ParseContent& c) {
    if (Upper(c.ch) != u'R') return Error(c);
    c.state = 33;
    return false;
}

// "SQR".
bool ProcessState33(ParseContent& c) {
    if (Upper(c.ch) != u'T') return Error(c);
    c.tempToken = kId<OperatorSqrt>;
    c.state = 23;
    return false;
}

// "E": the constant e, or "exp".
bool ProcessState34(ParseContent& c) {
    if (Upper(c.ch) == u'X') {
        c.state = 35;
        return false;
    }
    EmitConstant(c, kE);
    c.state = 41;
    return c.ch != u' ';
}

// "EX".
bool ProcessState35(ParseContent& c) {
    if (Upper(c.ch) != u'P') return Error(c);
    c.tempToken = kId<OperatorExp>;
    c.state = 23;
    return false;
}

// "P": "pi" or "pow".
bool ProcessState36(ParseContent& c) {
    const char16_t u = Upper(c.ch);
    if (u == u'I') {
        EmitConstant(c, kPi);
        c.state = 41;
    } else if (u == u'O') {
        c.state = 37;
    } else {
        Error(c);
    }
    return false;
}

// "PO".
bool ProcessState37(ParseContent& c) {
    if (Upper(c.ch) != u'W') return Error(c);
    c.tempToken = kId<OperatorPow>;
    c.state = 23;
    return false;
}

// "L".
bool ProcessState38(ParseContent& c) {
    switch (Upper(c.ch)) {
    case u'B':
    case u'D': c.tempToken = kId<OperatorLb>; c.state = 23; return false;
    case u'G': c.tempToken = kId<OperatorLg>; c.state = 23; return false;
    case u'O': c.state = 39; return false;
    default: return Error(c);
    }
}

// "LO".
bool ProcessState39(ParseContent& c) {
    if (Upper(c.ch) != u'G') return Error(c);
    c.tempToken = kId<OperatorLog>;
    c.state = 23;
    return false;
}

// "-" before a floating operand; `start` is at the minus sign.
bool ProcessState40(ParseContent& c) {
    const char16_t ch = c.ch;
    switch (ch) {
    case u' ': Push<OperatorNeg>(); c.state = 12; return false;
    case u'(': Push<OperatorNeg>(); Open(); c.state = 12; return false;
    case u'-': Push<OperatorNeg>(); c.state = 12; return true;
    case u'0': c.state = 46; return false;
    case u'@': Push<OperatorNeg>(); c.start = c.i; c.state = 42; return false;
    case u'#': Push<OperatorNeg>(); c.start = c.i; c.state = 47; return false;
    case u'$': Push<OperatorNeg>(); c.state = 51; return false;
    case kInfinity: EmitConstant(c, kNegInf); c.state = 41; return false;
    default: break;
    }
    if (ch == u'.' || IsDigit19(ch)) { // the literal includes the minus sign
        TryPastDec(c);
        return false;
    }
    const char16_t u = Upper(ch);
    switch (u) {
    case u'A': case u'C': case u'E': case u'I': case u'L': case u'M': case u'N': case u'P': case u'S': case u'T':
        Push<OperatorNeg>();
        ProcessFloatName(c, u);
        return false;
    default: return Error(c);
    }
}

// An operand has been read (floating modes).
bool ProcessState41(ParseContent& c) {
    switch (c.ch) {
    case u' ': return StayOverRun(c, IsSpace);
    case u'+': Push<OperatorAdd>(); break;
    case u'-': Push<OperatorSub>(); break;
    case u'*': Push<OperatorMul>(); break;
    case u'/': Push<OperatorDiv>(); break;
    case u'%': Push<OperatorMod>(); break;
    case u'(': Push<OperatorMul>(); Open(); break;
    case u',': // the next argument: operators down to the bracket of the call go to the queue
        if (!InfixEvaluator::NextArgument()) return Error(c);
        break;
    case u')': c.i = CloseRun(c, c.i); return false;
    default: return Error(c);
    }
    c.state = 12;
    return StayOverRun(c, IsSpace); // state 12 keeps spaces too
}

// "@".
bool ProcessState42(ParseContent& c) {
    if (!IsOctal(c.ch)) return Error(c);
    c.state = 43;
    return false;
}

// Octal digits.
bool ProcessState43(ParseContent& c) {
    if (IsOctalRun(c.ch)) return StayOverRun(c, IsOctalRun);
    return End(c, 8);
}

// "-0" (integer).
bool ProcessState44(ParseContent& c) {
    if (IsDigit(c.ch)) {
        c.state = 2;
        return false;
    }
    if (IsHexLetter(c.ch) || Upper(c.ch) == u'X') {
        Push<OperatorNeg>();
        c.start = c.start2;
        c.state = 5;
        return false;
    }
    return End(c, 10);
}

// A leading "0" (floating).
bool ProcessState45(ParseContent& c) {
    if (c.ch == u'.' || IsDigit19(c.ch)) {
        TryPastDec(c);
        return false;
    }
    if (Upper(c.ch) == u'X') {
        c.state = 5;
        return false;
    }
    Emit(UnionNumber::Zero);
    c.state = 41;
    return true;
}

// "-0" (floating).
bool ProcessState46(ParseContent& c) {
    if (c.ch == u'.' || IsDigit19(c.ch)) {
        TryPastDec(c);
        return false;
    }
    Push<OperatorNeg>();
    if (Upper(c.ch) == u'X') {
        c.start = c.start + 1;
        c.state = 5;
        return false;
    }
    Emit(UnionNumber::Zero);
    c.state = 41;
    return true;
}

// "#" and binary digits.
bool ProcessState47(ParseContent& c) {
    if (IsBinaryRun(c.ch)) return StayOverRun(c, IsBinaryRun);
    return End(c, 2);
}

// "N" (integer).
bool ProcessState48(ParseContent& c) {
    if (Upper(c.ch) != u'B') return Error(c);
    c.state = 49;
    return false;
}

// "NB": the digit names a number box; its value is taken as it is, also as a floating pattern.
bool ProcessState49(ParseContent& c) {
    if (c.ch < u'1' || c.ch > u'4') return Error(c);
    const NumberBoxHook hook = GetNumberBoxHook();
    UnionNumber value;
    if (hook == nullptr || !hook(c.ch - u'1', value)) return Error(c);
    Emit(value);
    c.state = OperandDone(c);
    return false;
}

// "CI" or "CU".
bool ProcessState50(ParseContent& c) {
    if (Upper(c.ch) != u'F') return Error(c);
    c.state = 23;
    return false;
}

// "$": the first variable, in list order, whose name the text continues with.
bool ProcessState51(ParseContent& c) {
    const VariableHook hook = GetVariableHook();
    UnionNumber value;
    const std::size_t n = hook == nullptr ? 0 : hook(std::u16string_view(c.p + c.i, c.length - c.i), value);
    if (n == 0 || n > c.length - c.i) return Error(c);
    Emit(value);
    c.i = c.i + n - 1;
    c.state = OperandDone(c);
    return false;
}

bool Dispatch(ParseContent& c) {
    switch (c.state) {
    case 0: return ProcessState0(c);
    case 1: return ProcessState1(c);
    case 2: return ProcessState2(c);
    case 3: return ProcessState3(c);
    case 4: return ProcessState4(c);
    case 5: return ProcessState5(c);
    case 6: return ProcessState6(c);
    case 7: return ProcessState7(c);
    case 8: return ProcessState8(c);
    case 9: return ProcessStateAfterNumber(c);
    case 10: return ProcessState10(c);
    case 11: return ProcessState11(c);
    case 12: return ProcessState12(c);
    case 13: return ProcessState13(c);
    case 14: return ProcessState14(c);
    case 15: return ProcessState15(c);
    case 16: return ProcessState16(c);
    case 17: return ProcessState17(c);
    case 18: return ProcessState18(c);
    case 19: return ProcessState19(c);
    case 20: return ProcessState20(c);
    case 21: return ProcessState21(c);
    case 22: return ProcessState22(c);
    case 23: return ProcessState23(c);
    case 24: return ProcessState24(c);
    case 25: return ProcessState25(c);
    case 26: return ProcessState26(c);
    case 27: return ProcessState27(c);
    case 28: return ProcessState28(c);
    case 29: return ProcessState29(c);
    case 30: return ProcessState30(c);
    case 31: return ProcessState31(c);
    case 32: return ProcessState32(c);
    case 33: return ProcessState33(c);
    case 34: return ProcessState34(c);
    case 35: return ProcessState35(c);
    case 36: return ProcessState36(c);
    case 37: return ProcessState37(c);
    case 38: return ProcessState38(c);
    case 39: return ProcessState39(c);
    case 40: return ProcessState40(c);
    case 41: return ProcessState41(c);
    case 42: return ProcessState42(c);
    case 43: return ProcessState43(c);
    case 44: return ProcessState44(c);
    case 45: return ProcessState45(c);
    case 46: return ProcessState46(c);
    case 47: return ProcessState47(c);
    case 48: return ProcessState48(c);
    case 49: return ProcessState49(c);
    case 50: return ProcessState50(c);
    case 51: return ProcessState51(c);
    default: c.state = -1; return false;
    }
}

// The character loop. A handler may move `i` past what it consumed; "again" re-dispatches the same
// character in the new state (a bounded chain: no state hands a character back to itself).
[[gnu::flatten]] void ParseCore(ParseContent& c) {
    while (c.i < c.length) {
        c.ch = c.p[c.i];
        if (c.state < 0) return;
        while (Dispatch(c) && c.state >= 0) {
        }
        ++c.i;
    }
}

// Finishes the last token at the end of the text; false when the text ends in an incomplete token or
// has failed.
bool FinishToken(ParseContent& c) {
    switch (c.state) {
    case 0:
    case 9:
    case 41: break;
    case 2:
    case 3:
    case 4:
        if (!TryAddNumberToQueue(c, 10)) return false;
        break;
    case 5:
        if (!TryAddNumberToQueue(c, 16)) return false;
        break;
    case 43:
        if (!TryAddNumberToQueue(c, 8)) return false;
        break;
    case 47:
        if (!TryAddNumberToQueue(c, 2)) return false;
        break;
    case 34: EmitConstant(c, kE); break;
    case 45: Emit(UnionNumber::Zero); break;
    case 44:
    case 46:
        Push<OperatorNeg>();
        Emit(UnionNumber::Zero);
        break;
    default: // an incomplete token, or an error
        if (c.state >= 0) StopRecord::Scanner(StopKind::Incomplete, c.state, c.numType, 0, c.length, c.length);
        return false;
    }
    return true;
}

} // namespace

bool Scan(std::u16string_view text) {
    ParseContent c(text);
    ParseCore(c);
    return FinishToken(c);
}

} // namespace Tarnix::CalcHelper::ExpressionScanner
