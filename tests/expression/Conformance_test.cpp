// The engine against a second, deliberately plain reading of the expression language: a scanner
// that takes one character per step through the 52 states exactly as the language defines them
// (no runs taken at once, no short cuts for common literals), the provider's own parsers for integer
// literals and bit patterns, a floating reader that tries every prefix of the rest of the text with
// a whole-text parser, and the textbook evaluation of the postfix queue. Both must agree on every
// text: the same invalid texts, the same messages and the same 8 bytes.
#include "ExpressionTestSupport.h"

#include "expression/CalcOperators.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::Testing;
using namespace Tarnix::CalcHelper::CalcOperators;

namespace {

// ---- The plain reading ----

constexpr char16_t Up(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }
constexpr bool Dig(char16_t c) { return c >= u'0' && c <= u'9'; }
// Zero is left out because it can open "0x" and so has its own states.
constexpr bool Dig19(char16_t c) { return c >= u'1' && c <= u'9'; }
constexpr bool HexL(char16_t c) { return Up(c) >= u'A' && Up(c) <= u'F'; }
// Both separators may stand inside an integer literal. In floating mode the comma also divides
// function arguments, which state 41 handles once the literal has ended.
constexpr bool Sep(char16_t c) { return c == u',' || c == u'_'; }
// Used by the floating reader alone. The scanner's states skip only the space character, so a tab
// is accepted around a decimal number but is an error elsewhere.
constexpr bool White(char16_t c) { return c == u' ' || (c >= 0x09 && c <= 0x0D); }

// The whole text as a floating number: white space, a sign, digits with a point, an exponent, white
// space, and nothing else. strtod/strtof round correctly and give infinities and zeros out of range.
template <typename R>
bool WholeFloat(std::u16string_view t, R& out) {
    // The checked characters are copied one by one into a narrow string, so strtod never sees the
    // forms it would accept by itself, such as "inf" or hexadecimal. It expects the '.' of the
    // default C locale.
    std::size_t a = 0, b = t.size();
    while (a < b && White(t[a])) ++a;
    while (b > a && White(t[b - 1])) --b;
    std::string s;
    std::size_t k = a;
    if (k < b && (t[k] == u'+' || t[k] == u'-')) s += static_cast<char>(t[k++]);
    // Counts digits on both sides of the point together, so "1." and ".5" pass and a lone "."
    // fails.
    std::size_t digits = 0;
    while (k < b && Dig(t[k])) s += static_cast<char>(t[k++]), ++digits;
    if (k < b && t[k] == u'.') {
        s += '.';
        ++k;
        while (k < b && Dig(t[k])) s += static_cast<char>(t[k++]), ++digits;
    }
    if (digits == 0) return false;
    if (k < b && Up(t[k]) == u'E') {
        s += 'e';
        ++k;
        if (k < b && (t[k] == u'+' || t[k] == u'-')) s += static_cast<char>(t[k++]);
        std::size_t e = 0;
        while (k < b && Dig(t[k])) s += static_cast<char>(t[k++]), ++e;
        // An exponent without digits refuses the whole text: "1e+" fails here, and Dec then falls
        // back to the shorter prefix "1".
        if (e == 0) return false;
    }
    if (k != b) return false;
    // The single is read by strtof directly. Going through a double and narrowing would round
    // twice and could miss the nearest float in the last bit.
    if constexpr (sizeof(R) == 4) out = std::strtof(s.c_str(), nullptr);
    else out = std::strtod(s.c_str(), nullptr);
    return true;
}

// Reads and evaluates one text. Run feeds the characters to Step, which moves between states, puts
// numbers straight into queue and holds operators on stack until their turn; Run then closes an
// unfinished literal, empties the stack and evaluates the queue. It keeps a view of the text,
// which must outlive it, and since nothing is reset, each text needs a new object.
struct Reference {
    std::u16string_view s;
    std::size_t i = 0;
    int state = 0;
    char16_t ch = 0;
    // start is the first character of the literal being read. After a minus in integer mode start
    // stays on the sign and start2 marks the first digit, because it is not yet known whether the
    // sign belongs to a decimal literal or is an operator before a hexadecimal one.
    std::size_t start = 0, start2 = 0;
    // The function whose name has been read but whose bracket has not come yet.
    const ICalcToken* temp = nullptr;
    // The hyperbolic counterpart, which replaces temp if an h follows.
    const ICalcToken* temp2 = nullptr;
    bool hasH = false;
    // 0 is integer mode, 1 single and 2 double. It is set by the opening quotes, and selects the
    // literal parsers, the constants and the Calc, CalcF or CalcD call.
    int numType = 0;
    std::vector<const ICalcToken*> stack, queue;
    // A deque, because queue points at its elements: appending to a deque leaves references to
    // existing elements valid, while a growing vector would move them.
    std::deque<ExpNumber> numbers;
    // Set when a character has ended one token without being part of it, so Run must offer the
    // same character to the new state.
    bool again = false;

    explicit Reference(std::u16string_view text) : s(text) {}

    void Emit(UnionNumber v) { queue.push_back(&numbers.emplace_back(v)); }
    void EmitK(std::uint64_t single, std::uint64_t dbl) { Emit(UnionNumber(numType == 1 ? single : dbl)); }
    // A binary operator first sends waiting operators of equal or higher precedence to the queue,
    // which makes equal ones group to the left: in 8-3-2 the second minus releases the first. In
    // 1+2*3 the times (5) leaves the plus (4) waiting. A prefix operator releases nothing, as its
    // operand is still to come. Brackets and functions stop the loop because they are not of type
    // Operator.
    void Push(const ICalcToken& op) {
        if (!op.Unary()) {
            while (!stack.empty() && stack.back()->TType() == TokenType::Operator &&
                   stack.back()->ValueBuffer().Int64() >= op.ValueBuffer().Int64()) {
                queue.push_back(stack.back());
                stack.pop_back();
            }
        }
        stack.push_back(&op);
    }
    void Open() { stack.push_back(&OperatorLeftBracket::Default()); }
    // The function goes below its bracket, so that Right finds it on top once the bracket has been
    // removed.
    void Open(const ICalcToken& f) {
        stack.push_back(&f);
        Open();
    }
    // Moves operators to the queue down to the nearest bracket, then the function below it, if
    // there is one. A ")" without a "(" is no error: it empties the stack, so "1+2)*3" queues 1 2
    // + before the times and gives 9.
    void Right() {
        bool atBracket = false;
        while (!stack.empty()) {
            const ICalcToken* t = stack.back();
            stack.pop_back();
            if (t->TType() == TokenType::LeftBracket) {
                atBracket = true;
                break;
            }
            queue.push_back(t);
        }
        if (atBracket && !stack.empty() && stack.back()->TType() == TokenType::Function) {
            queue.push_back(stack.back());
            stack.pop_back();
        }
    }
    // The literal runs from start up to but not including i, so i must stand one past its last
    // character; that holds both when a following character ends it and at the end of the text. On
    // success the state becomes the one that expects an operator: 9 in integer mode, 41 in
    // floating mode.
    bool AddNumber(int radix) {
        const std::u16string_view lit = s.substr(start, i - start);
        UnionNumber v;
        int r;
        if (numType == 0) r = ExpNumber::CProvider().TryParse(lit, radix, v);
        else if (numType == 1) r = UnionNumber::TryParse2(lit, radix, v, 0xFFFFFFFFu, 8);
        else r = UnionNumber::TryParse2(lit, radix, v, ~std::uint64_t{0}, 16);
        if (r < 1) {
            state = -1;
            return false;
        }
        Emit(v);
        state = numType == 0 ? 9 : 41;
        return true;
    }
    // The character that ended the literal is read again only if the parse succeeded; a failure
    // has already set state -1.
    void End(int radix) { again = AddNumber(radix); }
    // Tries the rest of the text, then ever shorter prefixes, so the longest number wins: "2.5-1"
    // fails whole, fails as "2.5-" and is taken as "2.5". The index is left on the last character
    // used because Run steps past it. If no prefix is a number, as with a lone ".", the text is
    // invalid.
    void Dec() {
        for (std::size_t n = s.size() - start; n >= 1; --n) {
            const std::u16string_view part = s.substr(start, n);
            bool ok;
            UnionNumber v;
            if (numType == 1) {
                float f;
                ok = WholeFloat(part, f);
                v = UnionNumber::From(f);
            } else {
                double d;
                ok = WholeFloat(part, d);
                v = UnionNumber::From(d);
            }
            if (ok) {
                Emit(v);
                i = start + n - 1;
                state = 41;
                return;
            }
        }
        state = -1;
    }
    void To(int n) { state = n; }
    void Again(int n) {
        state = n;
        again = true;
    }
    void Err() { state = -1; }

    // States 0 and 10.
    void Operand(bool atStart) {
        const char16_t c = ch, u = Up(ch);
        if (c == u' ') return;
        // Mode quotes count only in state 0, which blanks do not leave; after the first real
        // character a quote is an error.
        if (c == u'"') { atStart ? (numType = 2, To(12)) : Err(); return; }
        if (c == u'\'') { atStart ? To(11) : Err(); return; }
        if (c == u'(') { To(10); Open(); return; }
        // Unsigned types have no prefix minus in integer mode. The sign is remembered in start and
        // not pushed yet, because state 1 decides whether it belongs to the literal.
        if (c == u'-') { if (ExpNumber::Signed()) { start = i; To(1); } else Err(); return; }
        if (c == u'0') { start = i; To(3); return; }
        if (Dig19(c)) { start = i; To(4); return; }
        // In integer mode a bare letter from A to F opens a hexadecimal literal, so names can
        // begin only with M (max, min) or N (the number boxes).
        if (HexL(c)) { start = i; To(5); return; }
        if (c == u'@') { start = i; To(42); return; }
        if (c == u'#') { start = i; To(47); return; }
        if (c == u'$') { To(51); return; }
        if (u == u'M') { To(16); return; }
        if (u == u'N') { To(48); return; }
        if (c == u'~') { To(10); Push(OperatorNot::Default()); return; }
        Err();
    }
    // The letters that begin a name in states 12 and 40.
    bool FloatName(char16_t u) {
        // The letters c, s and t set their likeliest function in advance, and later states replace
        // it if the name goes another way. hasH tells TrigEnd whether an h may follow: yes for
        // sin, cos and tan, no after a leading a.
        switch (u) {
        case u'A': hasH = false; To(24); return true;
        case u'C': hasH = true; temp = &OperatorCos::Default(); To(25); return true;
        case u'E': To(34); return true;
        case u'I': To(21); return true;
        case u'L': To(38); return true;
        case u'M': To(13); return true;
        case u'N': To(19); return true;
        case u'P': To(36); return true;
        case u'S': hasH = true; temp = &OperatorSin::Default(); To(28); return true;
        case u'T': hasH = true; temp = &OperatorTan::Default(); To(30); return true;
        default: return false;
        }
    }
    // A name that may take an h waits in state 27 to choose between temp and temp2; an arc
    // function goes straight to 23, where a bracket must follow.
    void TrigEnd(const ICalcToken& h) {
        if (hasH) {
            temp2 = &h;
            To(27);
        } else {
            To(23);
        }
    }
    void Step() {
        const char16_t c = ch, u = Up(ch);
        const ICalcToken& neg = OperatorNeg::Default();
        switch (state) {
        case 0: Operand(true); break;
        case 1:
            if (c == u' ') break;
            // start still points at the minus, so "-128" reaches the parser as one signed literal.
            // Blanks may lie between the sign and the digits, hence the separate start2.
            if (c == u'0') { start2 = i; To(44); break; }
            if (Dig19(c)) { start2 = i; To(2); break; }
            if (HexL(c)) { Push(neg); start = i; To(5); break; }
            if (c == u'(') { Push(neg); To(10); Open(); break; }
            // In "--5" the first minus becomes an operator, and the second is read again as the
            // start of a new operand.
            if (c == u'-') { Push(neg); Again(10); break; }
            if (c == u'~') { Push(neg); Push(OperatorNot::Default()); To(10); break; }
            if (c == u'@') { Push(neg); start = i; To(42); break; }
            if (c == u'#') { Push(neg); start = i; To(47); break; }
            if (c == u'$') { Push(neg); To(51); break; }
            if (u == u'M') { Push(neg); To(16); break; }
            if (u == u'N') { Push(neg); To(48); break; }
            Err();
            break;
        case 2:
            if (Sep(c) || Dig(c)) break;
            // A hexadecimal letter after decimal digits changes the reading of what came before:
            // "-1F" becomes the operator minus applied to 0x1F, so the literal must restart at
            // start2, without the sign.
            if (HexL(c)) { Push(neg); start = start2; To(5); break; }
            End(10);
            break;
        case 3:
            if (Sep(c) || Dig(c)) { To(4); break; }
            if (HexL(c) || u == u'X') { To(5); break; }
            End(10);
            break;
        case 4:
            if (Sep(c) || Dig(c)) break;
            // No "0x" is needed: "12AB" is hexadecimal as a whole, and "1e" in integer mode is
            // 0x1E, not an exponent.
            if (HexL(c)) { To(5); break; }
            End(10);
            break;
        case 5:
            if (Sep(c) || Dig(c) || HexL(c)) break;
            End(16);
            break;
        case 6:
            // A single "<" rotates left and "<<" shifts left. When the second "<" is missing, the
            // character already belongs to the next operand and is read again.
            if (c == u'<') { Push(OperatorShl::Default()); To(10); } else { Push(OperatorRol::Default()); Again(10); }
            break;
        case 7:
            if (c == u'>') To(8); else { Push(OperatorRor::Default()); Again(10); }
            break;
        case 8:
            // ">" is ror, ">>" is sar and ">>>" is shr, so the choice falls only at the character
            // after the second ">".
            if (c == u'>') { Push(OperatorShr::Default()); To(10); } else { Push(OperatorSar::Default()); Again(10); }
            break;
        case 9:
            switch (c) {
            case u' ': break;
            case u'+': Push(OperatorAdd::Default()); To(10); break;
            case u'-': Push(OperatorSub::Default()); To(10); break;
            case u'*': Push(OperatorMul::Default()); To(10); break;
            case u'/': Push(OperatorDiv::Default()); To(10); break;
            case u'%': Push(OperatorMod::Default()); To(10); break;
            case u'&': Push(OperatorAnd::Default()); To(10); break;
            case u'|': Push(OperatorOr::Default()); To(10); break;
            case u'^': Push(OperatorXor::Default()); To(10); break;
            case u'<': To(6); break;
            case u'>': To(7); break;
            // A bracket right after an operand multiplies. The times is pushed before the bracket
            // and has the normal precedence, so "1+2(3)" gives 7.
            case u'(': Push(OperatorMul::Default()); Open(); To(10); break;
            case u')': Right(); break;
            default: Err();
            }
            break;
        case 10: Operand(false); break;
        case 11:
            // One apostrophe means single and two mean double. Any other character already belongs
            // to the expression and is read again in state 12.
            if (c == u' ') { numType = 1; To(12); }
            else if (c == u'\'') { numType = 2; To(12); }
            else { numType = 1; Again(12); }
            break;
        case 12:
            if (c == u' ') break;
            if (c == u'(') { Open(); break; }
            if (c == u'-') { start = i; To(40); break; }
            if (c == u'0') { start = i; To(45); break; }
            if (c == u'.' || Dig19(c)) { start = i; Dec(); break; }
            if (c == u'@') { start = i; To(42); break; }
            if (c == u'#') { start = i; To(47); break; }
            if (c == u'$') { To(51); break; }
            if (c == u'\u221E') { EmitK(0x7F800000, 0x7FF0000000000000); To(41); break; }
            if (!FloatName(u)) Err();
            break;
        case 13: if (u == u'A') To(14); else if (u == u'I') To(15); else Err(); break;
        case 14: if (u == u'X') { EmitK(0x7F7FFFFF, 0x7FEFFFFFFFFFFFFF); To(41); } else Err(); break;
        // In floating mode min is the most negative finite value, the negated max, and not the
        // smallest positive one.
        case 15: if (u == u'N') { EmitK(0xFF7FFFFF, 0xFFEFFFFFFFFFFFFF); To(41); } else Err(); break;
        case 16: if (u == u'A') To(17); else if (u == u'I') To(18); else Err(); break;
        case 17: if (u == u'X') { Emit(ExpNumber::MaxValue()); To(9); } else Err(); break;
        case 18: if (u == u'N') { Emit(ExpNumber::MinValue()); To(9); } else Err(); break;
        case 19: if (u == u'A') To(20); else if (u == u'B') To(49); else Err(); break;
        case 20: if (u == u'N') { EmitK(0xFFC00000, 0xFFF8000000000000); To(41); } else Err(); break;
        case 21: if (u == u'N') To(22); else Err(); break;
        case 22:
            // "in" is the start of "inf" and also a function name of its own, so the third
            // character decides; a blank or a bracket makes it the function.
            if (u == u'F') { EmitK(0x7F800000, 0x7FF0000000000000); To(41); }
            else if (c == u' ') { temp = &OperatorIn::Default(); To(23); }
            else if (c == u'(') { Open(OperatorIn::Default()); To(12); }
            else Err();
            break;
        case 23:
            if (c == u' ') break;
            if (c == u'(') { Open(*temp); To(12); } else Err();
            break;
        case 24:
            // Arc names share their later states with the plain ones, so "asqrt" reads as sqrt and
            // "acif" as cif. The random pieces further down include both.
            if (u == u'C') { temp = &OperatorAcos::Default(); To(25); }
            else if (u == u'S') { temp = &OperatorAsin::Default(); To(28); }
            else if (u == u'T') { temp = &OperatorAtan::Default(); To(30); }
            else Err();
            break;
        case 25:
            if (u == u'O') To(26);
            else if (u == u'I') { temp = &OperatorDec::Default(); To(50); }
            else if (u == u'U') { temp = &OperatorDecU::Default(); To(50); }
            else Err();
            break;
        case 26: if (u == u'S') TrigEnd(OperatorCosh::Default()); else Err(); break;
        case 27:
            if (c == u' ') To(23);
            else if (c == u'(') { Open(*temp); To(12); }
            else if (u == u'H') { temp = temp2; To(23); }
            else Err();
            break;
        case 28: if (u == u'I') To(29); else if (u == u'Q') To(32); else Err(); break;
        case 29: if (u == u'N') TrigEnd(OperatorSinh::Default()); else Err(); break;
        case 30: if (u == u'A') To(31); else Err(); break;
        case 31: if (u == u'N') TrigEnd(OperatorTanh::Default()); else Err(); break;
        case 32: if (u == u'R') To(33); else Err(); break;
        case 33: if (u == u'T') { temp = &OperatorSqrt::Default(); To(23); } else Err(); break;
        case 34:
            if (c == u' ') { EmitK(0x402DF854, 0x4005BF0A8B145769); To(41); }
            else if (u == u'X') To(35);
            else { EmitK(0x402DF854, 0x4005BF0A8B145769); Again(41); }
            break;
        case 35: if (u == u'P') { temp = &OperatorExp::Default(); To(23); } else Err(); break;
        case 36:
            if (u == u'I') { EmitK(0x40490FDB, 0x400921FB54442D18); To(41); }
            else if (u == u'O') To(37);
            else Err();
            break;
        case 37: if (u == u'W') { temp = &OperatorPow::Default(); To(23); } else Err(); break;
        case 38:
            if (u == u'B' || u == u'D') { temp = &OperatorLb::Default(); To(23); }
            else if (u == u'G') { temp = &OperatorLg::Default(); To(23); }
            else if (u == u'O') To(39);
            else Err();
            break;
        case 39: if (u == u'G') { temp = &OperatorLog::Default(); To(23); } else Err(); break;
        case 40:
            if (c == u' ') { Push(neg); To(12); break; }
            if (c == u'(') { Push(neg); Open(); To(12); break; }
            if (c == u'-') { Push(neg); Again(12); break; }
            if (c == u'0') { To(46); break; }
            // Dec starts at the minus, so "-1.5" is one negative literal and no Neg operator is
            // queued for it.
            if (c == u'.' || Dig19(c)) { Dec(); break; }
            if (c == u'@') { Push(neg); start = i; To(42); break; }
            if (c == u'#') { Push(neg); start = i; To(47); break; }
            if (c == u'$') { Push(neg); To(51); break; }
            if (c == u'\u221E') { EmitK(0xFF800000, 0xFFF0000000000000); To(41); break; }
            if (u == u'A' || u == u'C' || u == u'E' || u == u'I' || u == u'L' || u == u'M' || u == u'N' ||
                u == u'P' || u == u'S' || u == u'T') {
                // The minus goes on the stack before the name is read, so the function and its
                // bracket come to lie above it and are worked out first.
                Push(neg);
                FloatName(u);
                break;
            }
            Err();
            break;
        case 41:
            switch (c) {
            case u' ': break;
            case u'+': Push(OperatorAdd::Default()); To(12); break;
            case u'-': Push(OperatorSub::Default()); To(12); break;
            case u'*': Push(OperatorMul::Default()); To(12); break;
            case u'/': Push(OperatorDiv::Default()); To(12); break;
            case u'%': Push(OperatorMod::Default()); To(12); break;
            case u'(': Push(OperatorMul::Default()); Open(); To(12); break;
            case u',':
                // Finishes the current argument and leaves the bracket in place for the next one.
                // Nothing here checks the number of arguments: "'sin(1,2)" leaves two values at
                // the end, and Run rejects it there.
                while (!stack.empty() && stack.back()->TType() != TokenType::LeftBracket) {
                    queue.push_back(stack.back());
                    stack.pop_back();
                }
                if (stack.empty()) Err(); else To(12);
                break;
            case u')': Right(); break;
            default: Err();
            }
            break;
        case 42: if (c >= u'0' && c <= u'7') To(43); else Err(); break;
        case 43: if (Sep(c) || (c >= u'0' && c <= u'7')) break; End(8); break;
        case 44:
            if (Dig(c)) { To(2); break; }
            // "-0x10" is minus applied to 0x10, so the literal is moved past the sign, while "-0"
            // followed by a digit stays one signed decimal.
            if (HexL(c) || u == u'X') { Push(neg); start = start2; To(5); break; }
            End(10);
            break;
        case 45:
            if (c == u'.' || Dig19(c)) { Dec(); break; }
            // In floating mode a "0x" literal is a bit pattern and not a quantity: "'0x3F800000"
            // is 1.0.
            if (u == u'X') { To(5); break; }
            Emit(UnionNumber::Zero);
            Again(41);
            break;
        case 46:
            if (c == u'.' || Dig19(c)) { Dec(); break; }
            // One past start is the zero, since state 40 leaves for state 12 at a blank and the
            // zero therefore follows the sign directly. State 1 allows blanks and can't rely on
            // this.
            if (u == u'X') { Push(neg); start = start + 1; To(5); break; }
            Push(neg);
            Emit(UnionNumber::Zero);
            Again(41);
            break;
        case 47: if (Sep(c) || c == u'0' || c == u'1') break; End(2); break;
        case 48: if (u == u'B') To(49); else Err(); break;
        case 49: {
            UnionNumber v;
            const NumberBoxHook hook = GetNumberBoxHook();
            // The digits 1 to 4 become the indices 0 to 3. A digit outside them, no hook, or a
            // hook that returns false makes the text invalid.
            if (c < u'1' || c > u'4' || hook == nullptr || !hook(c - u'1', v)) { Err(); break; }
            Emit(v);
            To(numType == 0 ? 9 : 41);
            break;
        }
        case 50: if (u == u'F') To(23); else Err(); break;
        case 51: {
            UnionNumber v;
            const VariableHook hook = GetVariableHook();
            // The hook sees everything after the "$" and returns how many characters it used. Zero
            // means no such variable, and a count beyond the end of the text is refused before i
            // moves.
            const std::size_t n = hook == nullptr ? 0 : hook(s.substr(i), v);
            if (n == 0 || n > s.size() - i) { Err(); break; }
            Emit(v);
            // Stops on the last character of the name, because Run adds one after each step.
            i = i + n - 1;
            To(numType == 0 ? 9 : 41);
            break;
        }
        default: Err();
        }
    }

    // The result: nullptr for an invalid text, else the number.
    const ExpNumber* Run() {
        while (i < s.size()) {
            ch = s[i];
            // An invalid state ends the scan at once and falls to the default of the switch below,
            // which returns nullptr.
            if (state < 0 || state > 51) break;
            do {
                again = false;
                Step();
            } while (again && state >= 0);
            ++i;
        }
        // The text may end inside a literal, which has to be finished here; i now equals the
        // length, so AddNumber takes everything from start. States that still wait for something,
        // such as 10 after "1+" or 23 after a function name, are invalid. State 0 passes, but a
        // blank text has an empty queue and is refused below.
        switch (state) {
        case 0: case 9: case 41: break;
        case 2: case 3: case 4: if (!AddNumber(10)) return nullptr; break;
        case 5: if (!AddNumber(16)) return nullptr; break;
        case 43: if (!AddNumber(8)) return nullptr; break;
        case 47: if (!AddNumber(2)) return nullptr; break;
        case 34: EmitK(0x402DF854, 0x4005BF0A8B145769); break;
        case 45: Emit(UnionNumber::Zero); break;
        case 44: case 46: Push(OperatorNeg::Default()); Emit(UnionNumber::Zero); break;
        default: return nullptr;
        }
        while (!stack.empty()) {
            const ICalcToken* t = stack.back();
            stack.pop_back();
            // A bracket still on the stack was never closed, as in "(1+2".
            if (t->TType() == TokenType::LeftBracket) return nullptr;
            queue.push_back(t);
        }
        if (queue.empty()) return nullptr;
        std::vector<ExpNumber*> operands;
        for (const ICalcToken* t : queue) {
            if (t->TType() == TokenType::Empty) {
                // Only numbers answer Empty, and those in the queue are elements of this object's
                // own non-const deque, so casting const away is defined and the operators may
                // write into them.
                operands.push_back(static_cast<ExpNumber*>(const_cast<ICalcToken*>(t)));
                continue;
            }
            const int n = t->OperandCount();
            // Too few operands, as in "'pow(2)", make the text invalid.
            if (static_cast<std::size_t>(n) > operands.size()) return nullptr;
            if (n == 1) {
                ExpNumber& x = *operands.back();
                ExpNumber& r = numType == 0 ? t->Calc(x) : numType == 1 ? t->CalcF(x) : t->CalcD(x);
                operands.back() = &r;
            } else if (n == 2) {
                // The right operand was pushed last and so comes off first. Swapping the two would
                // go unnoticed with + but not with - or /.
                ExpNumber& y = *operands.back();
                operands.pop_back();
                ExpNumber& x = *operands.back();
                ExpNumber& r = numType == 0 ? t->Calc(x, y) : numType == 1 ? t->CalcF(x, y) : t->CalcD(x, y);
                // A message ends the evaluation and becomes the result. Going on would lose it: in
                // 6/0+1 the addition would clear "undefined" and deliver 7.
                if (r.HasMessage()) return &r;
                operands.back() = &r;
            }
        }
        // Anything but exactly one value left over means that the text did not form a single
        // expression.
        return operands.size() == 1 ? operands.back() : nullptr;
    }
};

Outcome ReferenceOutcome(std::u16string_view text) {
    Reference ref(text);
    // The result may point into ref.numbers, so the Outcome is built while ref is still alive.
    const ExpNumber* r = ref.Run();
    if (r == nullptr) return Outcome::Of(ExpNumber::Empty);
    return Outcome::Of(*r);
}

// ---- Hooks for the comparison ----

bool Boxes(int index, UnionNumber& value) {
    static const std::uint64_t values[4] = {5, 0, 0x3F800000, 0xFFFFFFFFFFFFFFFF};
    if (index < 0 || index > 3 || index == 1) return false; // box 2 shows a message
    value = UnionNumber(values[index]);
    return true;
}

std::size_t Variables(std::u16string_view rest, UnionNumber& value) {
    // The first name that matches wins and a stands before ab, so "$ab" uses one character and
    // leaves the b to the scanner, which rejects it.
    static const std::pair<std::u16string_view, std::uint64_t> vars[] = {
        {u"a", 1}, {u"ab", 2}, {u"x_1", 0x3F800000}, {u"Z", 0}};
    for (const auto& [name, v] : vars) {
        if (rest.substr(0, name.size()) == name) {
            value = UnionNumber(v);
            return name.size();
        }
    }
    return 0;
}

class ConformanceTest : public ::testing::Test {
protected:
    EngineGuard guard;
    void SetUp() override {
        // The plain reading fetches the same installed hooks as the engine, so a difference
        // between the two can't come from the hooks.
        SetNumberBoxHook(&Boxes);
        SetVariableHook(&Variables);
    }
};

constexpr T kTypes[] = {T::Int8, T::Int16, T::Int32, T::Int64, T::UInt8, T::UInt16, T::UInt32, T::UInt64};

// Compares the engine with the plain reading; returns false (after reporting) on a difference.
bool Agrees(std::u16string_view text, T type) {
    // The type is global and decides ranges, signs and max or min, so it is set once before both
    // readings.
    SetType(type);
    const Outcome expected = ReferenceOutcome(text);
    const Outcome got = Outcome::Of(ExpHelper2::Calc(text));
    // Results are compared as raw bits, which keeps -0 apart from 0 and lets equal NaNs match. For
    // an invalid text the bits carry no meaning and are skipped.
    const bool same = got.empty == expected.empty && got.hasMessage == expected.hasMessage &&
                      got.message == expected.message && (got.empty || got.raw == expected.raw);
    EXPECT_TRUE(same) << NameOf(type) << " \"" << Narrow(text) << "\": engine " << got << ", expected "
                      << expected;
    EXPECT_TRUE(ExpHelper2::IsIdle());
    return same;
}

// Every text of up to three characters over the characters that matter to the states, in every
// type, in integer mode and after each of the three floating-mode openings.
TEST_F(ConformanceTest, EveryShortText) {
    static const char16_t alphabet[] = u"019AaEeFfXx()+-*/%&|^~<>,_ .@#$'\"mMnNbBiIsSpPlLoOcCtThHqQrRuUdDgGwW\u221E\t";
    // Leaves out the terminating zero of the string literal.
    const std::size_t n = std::size(alphabet) - 1;
    int failures = 0;
    for (const std::u16string_view lead : {u"", u"'", u"''", u"\""}) {
        std::u16string text;
        // The index n stands for no character, which is how the three loops also produce the empty
        // text and those of one or two characters.
        for (std::size_t a = 0; a <= n; ++a) {
            for (std::size_t b = 0; b <= n; ++b) {
                for (std::size_t c = 0; c <= n; ++c) {
                    text = lead;
                    if (a < n) text += alphabet[a];
                    if (b < n) text += alphabet[b];
                    if (c < n) text += alphabet[c];
                    const T type = kTypes[(a + b + c) % 8];
                    // Stops after 21 differences, since one wrong state can fail thousands of
                    // texts and bury the report.
                    if (!Agrees(text, type) && ++failures > 20) return;
                }
            }
        }
    }
}

// Texts made of the pieces of the language, more of which are valid, in every type.
TEST_F(ConformanceTest, RandomTextsOfPieces) {
    // Pieces listed twice, such as ")", "-" and the single blank, are drawn more often. Some are
    // deliberately incomplete or invalid, such as "$", "0x" and "nb5".
    static const char16_t* const pieces[] = {
        u"0", u"1", u"7", u"9", u"12", u"1,0", u"1_0", u"00", u"0x", u"0X1f", u"FF", u"e", u"E", u"1e", u"A",
        u"@", u"@7", u"@17", u"#", u"#1", u"#101", u"max", u"MIN", u"nb1", u"nb2", u"nb3", u"nb4", u"nb5",
        u"$a", u"$ab", u"$x_1", u"$Z", u"$", u"(", u")", u")", u"+", u"-", u"-", u"*", u"/", u"%", u"&",
        u"|", u"^", u"~", u"<", u"<<", u">", u">>", u">>>", u",", u" ", u" ", u"  ", u".", u".5", u"1.5",
        u"2e-3", u"1e+", u"1e3", u"pi", u"inf", u"nan", u"\u221E", u"sin", u"sinh", u"cos", u"cosh", u"tan",
        u"tanh", u"asin", u"acos", u"atan", u"sqrt", u"asqrt", u"exp", u"in", u"lg", u"lb", u"ld", u"log",
        u"pow", u"cif", u"cuf", u"acif", u"h", u"\t", u"0.", u"-0", u"-0x", u"0x3F800000", u"2(", u"'", u"\""};
    static const char16_t* const leads[] = {u"", u"", u"'", u"''", u"\"", u" '"};
    std::mt19937 rng(7);
    int failures = 0;
    for (int k = 0; k < 200000 && failures <= 20; ++k) {
        std::u16string text = leads[rng() % std::size(leads)];
        const int count = 1 + static_cast<int>(rng() % 10);
        for (int j = 0; j < count; ++j) text += pieces[rng() % std::size(pieces)];
        if (!Agrees(text, kTypes[rng() % 8])) ++failures;
    }
}


// Integer literals around the digit limits of every width (decimal values near the range, more
// hexadecimal digits than the width holds, separators, "0x"), alone, after an operator or "(" and
// before an operator or ")".
TEST_F(ConformanceTest, LiteralsAtTheDigitLimits) {
    std::mt19937 rng(5);
    static const char16_t digits[] = u"0123456789aBcDeF";
    std::vector<std::u16string> literals;
    // The largest 64-bit value has 20 decimal digits, so 22 goes past the limit of every width.
    for (std::size_t n = 1; n <= 22; ++n) {
        literals.push_back(std::u16string(n, u'9'));
        literals.push_back(u"1" + std::u16string(n - 1, u'0'));
        literals.push_back(std::u16string(n, u'F'));
        literals.push_back(u"0x" + std::u16string(n, u'f'));
        // The closing E turns a run of decimal digits into a hexadecimal literal at its very last
        // character.
        literals.push_back(u"1" + std::u16string(n - 1, u'0') + u"E");
        for (int k = 0; k < 6; ++k) {
            std::u16string t;
            for (std::size_t j = 0; j < n; ++j) t += digits[rng() % (k < 3 ? 10 : 16)];
            // A leading zero would make the literal shorter in value than its n digits, so it is
            // replaced.
            if (t[0] == u'0') t[0] = u'7';
            literals.push_back(t);
            if (k % 2 == 0) literals.push_back(u"0x" + t);
            if (k == 1 && n > 1) literals.push_back(t.substr(0, 1) + u"_" + t.substr(1));
        }
    }
    for (const char16_t* s : {u"127", u"128", u"255", u"256", u"32767", u"32768", u"65535", u"65536",
                              u"2147483647", u"2147483648", u"4294967295", u"4294967296",
                              u"999999999999999999", u"9223372036854775807", u"9223372036854775808",
                              u"18446744073709551615", u"18446744073709551616", u"0x", u"0x_1", u"0x1,0"}) {
        literals.push_back(s);
    }
    int failures = 0;
    for (const T type : kTypes) {
        for (const std::u16string& literal : literals) {
            // The surroundings make the literal end in different ways: at the end of the text, at
            // an operator or at a bracket. "2 " before it and "x" after it give mostly invalid
            // texts, where both sides must refuse.
            for (const std::u16string& text : {literal, u"1+" + literal, u"(" + literal + u")", literal + u"*2",
                                               u"2 " + literal, literal + u"x", u"-" + literal}) {
                if (!Agrees(text, type) && ++failures > 20) return;
            }
        }
    }
}

// Texts grown from the grammar (operands, operators, brackets, calls), then sometimes damaged by a
// piece put in or taken out, so that most are valid and the rest are near misses.
class Grower {
public:
    explicit Grower(std::uint32_t seed) : _rng(seed) {}

    std::u16string Text() {
        // Chosen first, because Operand and Expression consult it to stay within the mode's own
        // syntax.
        _float = _rng() % 2 == 0;
        std::u16string t;
        if (_float) t = Pick({u"'", u"''", u"\"", u" '", u"' "});
        Expression(t, 0);
        if (_rng() % 3 == 0) Damage(t);
        return t;
    }

private:
    // One generator drives every choice, so the whole sequence follows from the seed; adding or
    // removing a draw changes all texts after it.
    std::mt19937 _rng;
    bool _float = false;

    const char16_t* Pick(std::initializer_list<const char16_t*> list) {
        return list.begin()[_rng() % list.size()];
    }
    void Space(std::u16string& t) {
        if (_rng() % 4 == 0) t += Pick({u" ", u"  "});
    }
    void Operand(std::u16string& t, int depth) {
        // Beyond depth 3 five draws in six give a plain literal, against one in two before, and
        // that is what keeps the recursion from running away.
        const unsigned k = _rng() % (depth > 3 ? 6 : 10);
        if (k < 5) {
            t += _float ? Pick({u"0", u"1", u"2.5", u".5", u"-1.5", u"2.5\t", u"1e3", u"2e-3", u"1.", u"-0", u"-0.5", u"0x3F800000",
                                u"0x4000000000000000", u"-0x3F800000", u"#1", u"@7", u"e", u"pi", u"inf",
                                u"\u221E", u"-\u221E", u"nan", u"max", u"min", u"nb1", u"nb3", u"$a", u"$x_1", u"-e",
                                u"3", u"7"})
                        : Pick({u"0", u"1", u"7", u"-5", u"- 5", u"12", u"1,000", u"1_0", u"007", u"FF", u"1e",
                                u"0x1F", u"-0x10", u"-0F", u"-1F", u"@17", u"#101", u"max", u"min", u"-max",
                                u"nb1", u"nb4", u"$a", u"$ab", u"$x_1", u"-$a", u"127", u"128", u"255", u"-128",
                                u"3", u"2", u"0x80", u"8000", u"~0", u"-0"});
            return;
        }
        if (k < 7) {
            t += Pick({u"-", u"~", u"--"});
            // Floating mode has no "~", so it is turned into a minus.
            if (_float && t.back() == u'~') t.back() = u'-';
            Space(t);
            t += u"(";
            Expression(t, depth + 1);
            t += u")";
            return;
        }
        // Integer mode has no functions, so the draws that would give a call give a bracket
        // instead.
        if (k < 8 || !_float) {
            t += u"(";
            Space(t);
            Expression(t, depth + 1);
            Space(t);
            t += u")";
            return;
        }
        const bool two = _rng() % 3 == 0;
        t += two ? Pick({u"pow", u"log", u"POW"})
                 : Pick({u"sin", u"sinh", u"cos", u"cosh", u"tan", u"tanh", u"asin", u"acos", u"atan", u"sqrt",
                         u"exp", u"in", u"lg", u"lb", u"ld", u"cif", u"cuf", u"Sin", u"-sqrt", u"in "});
        Space(t);
        t += u"(";
        Expression(t, depth + 1);
        // One call in eight with a single-argument function gets a second argument, a mistake that
        // shows only when the queue is evaluated.
        if (two || _rng() % 8 == 0) {
            t += u",";
            Space(t);
            Expression(t, depth + 1);
        }
        t += u")";
    }
    void Expression(std::u16string& t, int depth) {
        Operand(t, depth);
        const int n = static_cast<int>(_rng() % (depth > 3 ? 2 : 4));
        for (int k = 0; k < n; ++k) {
            Space(t);
            // "(1)*" right after an operand exercises the implied multiplication, so 3(1)*7
            // appears among the ordinary operators.
            if (_float) t += Pick({u"+", u"-", u"*", u"/", u"%", u"(1)*"});
            else t += Pick({u"+", u"-", u"*", u"/", u"%", u"&", u"|", u"^", u"<<", u">>", u">>>", u"<", u">", u"(2)*"});
            Space(t);
            Operand(t, depth);
        }
        Space(t);
    }
    void Damage(std::u16string& t) {
        const std::size_t at = _rng() % (t.size() + 1);
        // An index equal to the length leaves nothing to erase, so that case inserts at the end.
        // Erasing two characters at the last position removes just the one.
        if (_rng() % 2 == 0 && at < t.size()) {
            t.erase(at, 1 + _rng() % 2);
        } else {
            t.insert(at, Pick({u"(", u")", u",", u" ", u"-", u"0", u"x", u"e", u"h", u".", u"'", u"$", u"1", u"F"}));
        }
    }
};

TEST_F(ConformanceTest, GrownTexts) {
    Grower grower(11);
    int failures = 0, valid = 0;
    constexpr int kTexts = 200000;
    for (int k = 0; k < kTexts && failures <= 20; ++k) {
        const std::u16string text = grower.Text();
        if (!Agrees(text, kTypes[k % 8])) ++failures;
        // An invalid text is answered with the address of ExpNumber::Empty, so comparing addresses
        // is enough to count the valid ones.
        if (&ExpHelper2::Calc(text) != &ExpNumber::Empty) ++valid;
    }
    // Agreement on rejected texts proves little, so at least 50001 of the 200000 must be valid; a
    // change to Grower that spoils most texts fails here.
    EXPECT_GT(valid, kTexts / 4) << "the grown texts are mostly meant to be valid";
}

} // namespace
