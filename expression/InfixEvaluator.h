#pragma once
// The evaluator of the expression engine: it takes the tokens of a text in the order the scanner
// reads them (numbers, operators, functions, brackets, argument commas) and evaluates them with an
// operator stack and an operand stack (operator-precedence parsing, each token of the postfix order
// applied as soon as it is known). No recursion: any nesting depth is a matter of container size.
// The containers are reused from one evaluation to the next; what a deep text made them grow beyond
// a few hundred kilobytes is released when its evaluation ends. A deep text costs about one byte per
// "(" or prefix operator and eight per waiting operand.
//
// One evaluation at a time: the storage is shared by the whole process. The hot steps are inline so
// that the scanner's loop keeps them in its own code.
#include "expression/CalcOperators.h"
#include "expression/ChunkedStack.h"
#include "expression/ExpNumber.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <vector>

namespace Tarnix::CalcHelper::InfixEvaluator {

// ---- Tokens of the operator stack ----

// A token with the answers the evaluator asks of it on every step, read once when it is stored. The
// answers are packed into one 64-bit word so that a slot is two machine words, written and copied
// whole.
struct Slot {
    const ICalcToken* token;
    std::uint64_t meta; // kind | precedence << 8 | operand count << 16

    static constexpr std::uint64_t Pack(TokenType type, std::int64_t precedence, int operands) {
        return static_cast<std::uint64_t>(type) | (static_cast<std::uint64_t>(precedence & 0xFF) << 8) |
               (static_cast<std::uint64_t>(operands) << 16);
    }
    template <typename Token>
    static constexpr Slot Of() {
        return {&Token::Default(), Pack(Token::kType, Token::kPrecedence, Token::kOperandCount)};
    }

    constexpr TokenType Type() const { return static_cast<TokenType>(meta & 0xFF); }
    constexpr int Precedence() const { return static_cast<int>((meta >> 8) & 0xFF); }
    constexpr int Operands() const { return static_cast<int>(meta >> 16); }
};

// Every token that the operator stack can hold: the functions, the left bracket, and the operators
// by rising precedence. The stack holds an index into this table, one byte per entry, so that deep
// nesting and long prefix chains cost one byte each; the order lets the precedence step and the
// brackets compare indexes alone.
template <typename... Tokens>
struct TokenTable {
    static constexpr Slot kSlots[] = {Slot::Of<Tokens>()...};

    // The index of a token in the table, found by its class.
    template <typename Token>
    static constexpr std::size_t IndexOf() {
        std::size_t k = 0;
        const bool found = ((std::is_same_v<Token, Tokens> || (++k, false)) || ...);
        if (!found) throw "not a token of the operator stack"; // (a compile-time error)
        return k;
    }
};
using Tokens = TokenTable<
    CalcOperators::OperatorDecU, CalcOperators::OperatorDec, CalcOperators::OperatorTanh,
    CalcOperators::OperatorTan, CalcOperators::OperatorSqrt, CalcOperators::OperatorSinh,
    CalcOperators::OperatorSin, CalcOperators::OperatorLb, CalcOperators::OperatorLg, CalcOperators::OperatorIn,
    CalcOperators::OperatorExp, CalcOperators::OperatorCosh, CalcOperators::OperatorCos,
    CalcOperators::OperatorAtan, CalcOperators::OperatorAsin, CalcOperators::OperatorPow,
    CalcOperators::OperatorLog, CalcOperators::OperatorAcos,
    CalcOperators::OperatorLeftBracket,
    CalcOperators::OperatorOr, CalcOperators::OperatorXor, CalcOperators::OperatorAnd, CalcOperators::OperatorRol,
    CalcOperators::OperatorRor, CalcOperators::OperatorSar, CalcOperators::OperatorShl, CalcOperators::OperatorShr,
    CalcOperators::OperatorAdd, CalcOperators::OperatorSub, CalcOperators::OperatorDiv, CalcOperators::OperatorMod,
    CalcOperators::OperatorMul, CalcOperators::OperatorNeg, CalcOperators::OperatorNot>;
inline constexpr const Slot (&kTokens)[std::size(Tokens::kSlots)] = Tokens::kSlots;

using TokenId = std::uint8_t;
// Below it the functions, above it the operators.
inline constexpr auto kLeftBracket = static_cast<TokenId>(Tokens::IndexOf<CalcOperators::OperatorLeftBracket>());
static_assert(std::size(kTokens) <= 256);

template <typename Token>
inline constexpr TokenId kId = static_cast<TokenId>(Tokens::IndexOf<Token>());

namespace Detail {

constexpr bool InTableOrder() {
    for (std::size_t k = 0; k < std::size(kTokens); ++k) {
        const TokenType type = kTokens[k].Type();
        if (k < kLeftBracket && type != TokenType::Function) return false;
        if (k == kLeftBracket && type != TokenType::LeftBracket) return false;
        if (k > kLeftBracket && type != TokenType::Operator) return false;
        if (k > kLeftBracket + 1 && kTokens[k].Precedence() < kTokens[k - 1].Precedence()) return false;
    }
    return true;
}
static_assert(InTableOrder());

// The first operator of the precedence p or higher: the precedence step pops the entries from it on.
constexpr TokenId FirstOfPrecedence(int p) {
    std::size_t k = kLeftBracket + 1;
    while (k < std::size(kTokens) && kTokens[k].Precedence() < p) ++k;
    return static_cast<TokenId>(k);
}
inline constexpr TokenId kPopFrom[] = {FirstOfPrecedence(0), FirstOfPrecedence(1), FirstOfPrecedence(2),
                                       FirstOfPrecedence(3), FirstOfPrecedence(4), FirstOfPrecedence(5),
                                       FirstOfPrecedence(6)};

// ---- The postfix order, evaluated as it grows ----

// Each token of the postfix order is taken at once, just as a reading of the finished order from
// front to back would take it, so the outcome is the same; the order itself is therefore never
// stored, only the operand stack. A text that turns out not to be an expression is still that: the
// outcome is looked at only when the text has been read to its end without fault. An empty order
// leaves no operand, and so does an order whose first token is an operator, as it ends the
// evaluation with too few operands: both give Empty.
//
// The operand stack holds the operands' 8-byte values. The few operands that carry a message (left
// by a one-operand token) have it noted beside the stack, by their place in it, so an operand costs
// its value alone. An operator works on two numbers kept here, loaded from the top operands, and its
// result goes back in their place; the result of the evaluation is a number kept here as well, valid
// until the next evaluation.
class Postfix {
public:
    void Start() {
        _stopped = false;
        _numType = 0;
        _plain = !_noted;
        const ICalcProvider& provider = ExpNumber::CProvider();
        if (&provider != _provider) [[unlikely]] { // the number type has changed since the last evaluation
            _provider = &provider;
            _mask = static_cast<std::uint64_t>(provider.Mask());
            _maxShift = static_cast<std::uint64_t>(provider.MaxShift());
        }
    }
    void SetNumType(int numType) {
        _numType = numType;
        Replan();
    }
    int NumType() const { return _numType; }

    // A number of the postfix order: pushed onto the operand stack (also after the evaluation has
    // ended, which does no harm: nothing reads the stack then, and the outcome is kept aside).
    void Number(UnionNumber v) { _values.push(v.UInt64()); }

    // An operator or function of the postfix order: applied to the operands on the stack.
    [[gnu::always_inline]] void Operator(TokenId id) {
        if (_plain && ((kWrapping >> id) & 1) != 0 && _values.HasAtLeast(2)) {
            const std::uint64_t right = _values.back();
            if (id != kId<CalcOperators::OperatorShl> || right <= _maxShift) {
                _values.pop();
                std::uint64_t& left = _values.back();
                left = Wrapped(id, left, right) & _mask;
                return;
            }
        }
        if (_stopped) return;
        const Slot& t = kTokens[id];
        const int n = t.Operands();
        if (!_values.HasAtLeast(static_cast<std::size_t>(n))) {
            Stop(ExpNumber::Empty, t.token, 0); // too few operands
            return;
        }
        if (n == 1) {
            _x.SetValueBuffer(UnionNumber(_values.back()));
            if (_noted) [[unlikely]] Recall(_x, _values.size() - 1);
            const ExpNumber& r = _numType == 0   ? t.token->Calc(_x)
                                 : _numType == 1 ? t.token->CalcF(_x)
                                                 : t.token->CalcD(_x);
            _values.back() = r.ValueBuffer().UInt64();
            if (r.HasMessage() || _noted) [[unlikely]] Note(_values.size() - 1, r); // the message stays
        } else if (n == 2) {
            const std::uint64_t right = _values.back();
            _values.pop();
            std::uint64_t& left = _values.back(); // where the result goes
            _y.SetValueBuffer(UnionNumber(right));
            _x.SetValueBuffer(UnionNumber(left));
            if (_noted) [[unlikely]] {
                const std::size_t size = _values.size();
                Recall(_y, size);
                Note(size, ExpNumber::Empty); // that place is left
                Recall(_x, size - 1);
            }
            const ExpNumber& r = _numType == 0   ? t.token->Calc(_x, _y)
                                 : _numType == 1 ? t.token->CalcF(_x, _y)
                                                 : t.token->CalcD(_x, _y);
            if (r.HasMessage()) [[unlikely]] {
                Stop(r, t.token, left); // the evaluation ends with this number
                return;
            }
            left = r.ValueBuffer().UInt64();
            if (_noted) [[unlikely]] Note(_values.size() - 1, r);
        }
    }

    // The outcome once the whole postfix order has been taken.
    const ExpNumber& Result() {
        if (_stopped) return *_outcome;
        if (_values.size() != 1) [[unlikely]] return NoSingleValue();
        _result.SetValueBuffer(UnionNumber(_values.back()));
        if (_noted) Recall(_result, 0);
        return _result;
    }

    void Clear() {
        _values.clear();
        if (_notes.capacity() != 0) [[unlikely]] ClearNotes();
        _stopped = false;
        Replan();
    }
    bool IsEmpty() const { return _values.empty() && _notes.empty() && !_stopped; }

private:
    // The integer operators whose result at the width depends only on the low bits of the operands:
    // the sum, difference, product, bitwise results and left shift (by a count within the width),
    // cut to the width, are what every width provider gives, without a call through the token and
    // the provider.
    static constexpr std::uint64_t kWrapping =
        std::uint64_t{1} << kId<CalcOperators::OperatorAdd> | std::uint64_t{1} << kId<CalcOperators::OperatorSub> |
        std::uint64_t{1} << kId<CalcOperators::OperatorMul> | std::uint64_t{1} << kId<CalcOperators::OperatorAnd> |
        std::uint64_t{1} << kId<CalcOperators::OperatorOr> | std::uint64_t{1} << kId<CalcOperators::OperatorXor> |
        std::uint64_t{1} << kId<CalcOperators::OperatorShl>;
    static_assert(std::size(kTokens) <= 64);
    [[gnu::always_inline]] static std::uint64_t Wrapped(TokenId id, std::uint64_t left, std::uint64_t right) {
        using namespace CalcOperators;
        switch (id) {
        case kId<OperatorAdd>: return left + right;
        case kId<OperatorSub>: return left - right;
        case kId<OperatorMul>: return left * right;
        case kId<OperatorAnd>: return left & right;
        case kId<OperatorOr>: return left | right;
        case kId<OperatorXor>: return left ^ right;
        default: return left << right; // Shl
        }
    }
    // Integer mode, not stopped, no operand with a message: the wrapping operators take the short way.
    void Replan() { _plain = _numType == 0 && !_stopped && !_noted; }

    // The message of the operand at `place` (counted from the bottom). Every note is of a place at or
    // below the top of the stack, the highest last.
    struct MessageNote {
        std::size_t place;
        MessageText message;
    };
    static constexpr std::size_t kKeptNotes = 4096;

    [[gnu::noinline]] void Recall(ExpNumber& x, std::size_t place) const;
    // The operand at `place`, the top one, now carries the message of r (Empty: none).
    [[gnu::noinline]] void Note(std::size_t place, const ExpNumber& r);
    // Ends the evaluation early with r (Empty: `token` found too few operands; else its message from
    // the operands `left` and _y).
    [[gnu::noinline]] void Stop(const ExpNumber& r, const ICalcToken* token, std::uint64_t left);
    // Empty, for a postfix order that left no operand or more than one.
    [[gnu::cold, gnu::noinline]] const ExpNumber& NoSingleValue() const;
    [[gnu::noinline]] void ClearNotes();

    ChunkedStack<std::uint64_t, 4096, 32 * 1024> _values;
    std::vector<MessageNote> _notes;
    bool _noted = false; // _notes is not empty
    ExpNumber _x;        // the left operand of the operator being applied, and its result
    ExpNumber _y;        // the right one
    ExpNumber _result;
    bool _stopped = false;               // the evaluation has ended early with its outcome
    const ExpNumber* _outcome = nullptr; // then: Empty or _result
    int _numType = 0;
    bool _plain = true; // see Replan
    const ICalcProvider* _provider = nullptr; // whose width _mask and _maxShift are
    std::uint64_t _mask = ~std::uint64_t{0};  // all ones of the width of the number type
    std::uint64_t _maxShift = 63;
};

// The operator stack: operators, functions and left brackets. Texts of ordinary depth stay within its
// first chunk of 4096 entries; it keeps one more chunk of 256 Ki entries for the next deep text.
inline constinit ChunkedStack<TokenId, 4096, 256 * 1024> s_stack;
inline constinit Postfix s_postfix;

// Empty, for a text that ends with a "(" open.
[[gnu::cold, gnu::noinline]] const ExpNumber& Unclosed();

} // namespace Detail

// ---- The steps the scanner takes ----

// Begins an evaluation in integer mode.
inline void Start() { Detail::s_postfix.Start(); }

// The number mode, chosen before the first token: 0 integer, 1 single precision, 2 double precision.
inline void SetNumType(int numType) { Detail::s_postfix.SetNumType(numType); }

// An operand.
inline void Number(UnionNumber v) { Detail::s_postfix.Number(v); }

// An operator or function: the precedence step pops operators of higher or equal precedence (left
// association) down to a bracket or function; a prefix operator is pushed without popping anything.
inline void Operator(TokenId op, bool unary) {
    using namespace Detail;
    if (!unary) {
        const TokenId from = kPopFrom[kTokens[op].Precedence()];
        while (!s_stack.empty() && s_stack.back() >= from) {
            s_postfix.Operator(s_stack.back());
            s_stack.pop();
        }
    }
    s_stack.push(op);
}
template <typename Op>
void Operator() {
    Operator(kId<Op>, Op::kUnary);
}

// "(", and a function's name with its "(".
inline void Open() { Detail::s_stack.push(kLeftBracket); }
inline void Open(TokenId function) {
    Detail::s_stack.push(function);
    Open();
}

// ")": moves operators to the postfix order down to the matching "(", which is dropped, and then the
// function in front of it. Without a matching "(" it empties the stack, and the text goes on.
inline void Close() {
    using namespace Detail;
    bool atBracket = false;
    while (!s_stack.empty()) {
        const TokenId top = s_stack.back();
        s_stack.pop();
        if (top == kLeftBracket) {
            atBracket = true;
            break;
        }
        s_postfix.Operator(top);
    }
    if (atBracket && !s_stack.empty() && s_stack.back() < kLeftBracket) { // a function
        s_postfix.Operator(s_stack.back());
        s_stack.pop();
    }
}

// "," between the arguments of a call: operators down to the call's bracket go to the postfix
// order. False when there is no bracket to stop at.
inline bool NextArgument() {
    using namespace Detail;
    while (!s_stack.empty() && s_stack.back() != kLeftBracket) {
        s_postfix.Operator(s_stack.back());
        s_stack.pop();
    }
    return !s_stack.empty();
}

// The end of the text: drains the operator stack and gives the value (Empty for an unclosed "(").
inline const ExpNumber& Finish() {
    using namespace Detail;
    while (!s_stack.empty()) {
        const TokenId top = s_stack.back();
        s_stack.pop();
        if (top == kLeftBracket) [[unlikely]] return Unclosed();
        s_postfix.Operator(top);
    }
    return s_postfix.Result();
}

// Leaves the storage empty for the next evaluation.
inline void Clear() {
    Detail::s_stack.clear();
    Detail::s_postfix.Clear();
}

// True when both stacks are empty, as they are between two evaluations.
inline bool IsIdle() { return Detail::s_stack.empty() && Detail::s_postfix.IsEmpty(); }

} // namespace Tarnix::CalcHelper::InfixEvaluator
