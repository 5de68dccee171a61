// Reasons for the scanner's and the evaluation's stops. Each reason is chosen from the state that
// refused (or the last state, at the text's end) and the characters around the stop, so a reason
// can only be given where the engine itself failed.
#include "expression/ExpressionDiagnosis.h"

#include "core/TypeText.h"
#include "expression/CalcOperators.h"
#include "expression/ExpHelper2.h"
#include "expression/ExpressionHooks.h"

#include <cstdint>
#include <string>

namespace Tarnix::CalcHelper {

namespace {

using namespace CalcOperators;
using Text = std::u16string;

// Copies char by char, which is right for ASCII only; here it receives the digits of
// std::to_string.
Text Widen(const std::string& s) {
    return Text(s.begin(), s.end());
}

// ASCII letters only, so an accented or other letter ends a word and is reported as a single
// character.
constexpr bool IsLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
constexpr char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}
// Brackets and the comma are left out on purpose; callers that want them as delimiters test them
// separately.
constexpr bool IsOperatorChar(char16_t c) {
    return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'%' || c == u'&' || c == u'|' ||
           c == u'^' || c == u'<' || c == u'>' || c == u'~';
}

Text Lowered(std::u16string_view s) {
    Text r(s);
    for (char16_t& c : r)
        c = Lower(c);
    return r;
}

// A character as the reason shows it; a space or a control character by its code.
Text Shown(char16_t c) {
    if (c > u' ' && c != 0x7F) return Text(1, c);
    static constexpr char kHex[] = "0123456789ABCDEF";
    Text r = u"U+";
    // Takes the four hex digits from the top down: a tab, code 9, gives 0, 0, 0, 9 and so U+0009.
    for (int shift = 12; shift >= 0; shift -= 4)
        r += static_cast<char16_t>(kHex[(c >> shift) & 15]);
    return r;
}

// The word of letters and digits around `at` that begins with a letter: [from, to).
struct Word {
    std::size_t from;
    std::size_t to;
};
// The walk back passes letters only, while the walk forward also takes digits once a letter has
// been seen. With "nb7" and at = 2 it goes back to 0 and forward to 3, the whole name. If at lies
// just behind a word, that word is found; if no letter is near, from equals to and the word is
// empty.
Word WordAround(std::u16string_view text, std::size_t at) {
    std::size_t from = at < text.size() ? at : text.size();
    while (from > 0 && IsLetter(text[from - 1]))
        --from;
    std::size_t to = from;
    while (to < text.size() && (IsLetter(text[to]) || (to > from && IsDigit(text[to]))))
        ++to;
    return {from, to};
}

std::size_t SkipSpaces(std::u16string_view text, std::size_t k) {
    while (k < text.size() && text[k] == u' ')
        ++k;
    return k;
}

// The token before `at`, as the reason names it: an operator (with "<<", ">>" and ">>>" whole), a
// bracket or the floating mode's mark; empty when only spaces come before.
Text TokenBefore(std::u16string_view text, std::size_t at) {
    // A position past the end is cut to the end, so passing text.size() asks for the last token of
    // the text.
    std::size_t k = at < text.size() ? at : text.size();
    while (k > 0 && text[k - 1] == u' ')
        --k;
    if (k == 0) return {};
    const char16_t c = text[k - 1];
    if (c == u'<' || c == u'>') {
        // Collects at most three equal characters, the length of ">>>". In "1>>>" k is 4 and from
        // moves from 3 to 1. A mixed pair such as "<>" gives only the last character.
        std::size_t from = k - 1;
        while (from > 0 && text[from - 1] == c && k - from < 3)
            --from;
        return Text(text.substr(from, k - from));
    }
    if (c == u'\'' && k >= 2 && text[k - 2] == u'\'') return u"''";
    return Text(1, c);
}

struct Name {
    const char16_t* name;
    bool function;
};
// The names are in lower case because the lookup gets a lowered word. The comparison is of whole
// words, so "sinh" never matches "sin".
constexpr Name kFloatNames[] = {
    {u"sin", true},  {u"cos", true},  {u"tan", true},  {u"sinh", true}, {u"cosh", true}, {u"tanh", true},
    {u"asin", true}, {u"acos", true}, {u"atan", true}, {u"sqrt", true}, {u"exp", true},  {u"in", true},
    {u"lg", true},   {u"lb", true},   {u"ld", true},   {u"cif", true},  {u"cuf", true},  {u"pow", true},
    {u"log", true},  {u"e", false},   {u"pi", false},  {u"inf", false}, {u"nan", false},
};

const Name* FloatName(std::u16string_view lowered) {
    for (const Name& n : kFloatNames)
        if (lowered == n.name) return &n;
    return nullptr;
}

// A word the scanner did not take as a name.
Text NameReason(std::u16string_view text, Word w, int numType) {
    const Text word(text.substr(w.from, w.to - w.from));
    const Text lowered = Lowered(word);
    // Spaces between the word and its bracket are skipped, so "foo (1)" still counts as a call and
    // is worded as a missing function.
    const bool call = SkipSpaces(text, w.to) < text.size() && text[SkipSpaces(text, w.to)] == u'(';
    // Tested before the mode, so the hint about the natural logarithm appears in integer and
    // floating texts alike.
    if (lowered == u"ln") return u"no function " + word + u" (natural logarithm is in)";
    if (numType == 0) {
        if (const Name* n = FloatName(lowered))
            return word + (n->function ? u" is a function" : u" is a constant") +
                   u" of floating mode (start the text with ' or '')";
    }
    // These words get the plain wording even when a bracket follows: in floating mode "max(1" says
    // unknown name, not no function.
    if (numType != 0 && (lowered == u"max" || lowered == u"min" || lowered == u"nb")) {
        return u"unknown name " + word;
    }
    return (call ? u"no function " : u"unknown name ") + word;
}

// The name of a token for the reasons.
Text TokenName(const ICalcToken* t) {
    struct Entry {
        const ICalcToken* token;
        const char16_t* name;
    };
    // Tokens are compared by address, which is enough because each class has one instance behind
    // Default(). "-" stands twice, for subtraction and for the prefix sign. A new operator needs
    // an entry here, or its reasons will say "an operator"; a null token gets that wording too.
    static const Entry kNames[] = {
        {&OperatorAdd::Default(), u"+"},     {&OperatorSub::Default(), u"-"},
        {&OperatorMul::Default(), u"*"},     {&OperatorDiv::Default(), u"/"},
        {&OperatorMod::Default(), u"%"},     {&OperatorAnd::Default(), u"&"},
        {&OperatorOr::Default(), u"|"},      {&OperatorXor::Default(), u"^"},
        {&OperatorShl::Default(), u"<<"},    {&OperatorSar::Default(), u">>"},
        {&OperatorShr::Default(), u">>>"},   {&OperatorRol::Default(), u"<"},
        {&OperatorRor::Default(), u">"},     {&OperatorNeg::Default(), u"-"},
        {&OperatorNot::Default(), u"~"},     {&OperatorPow::Default(), u"pow"},
        {&OperatorLog::Default(), u"log"},   {&OperatorSin::Default(), u"sin"},
        {&OperatorCos::Default(), u"cos"},   {&OperatorTan::Default(), u"tan"},
        {&OperatorSinh::Default(), u"sinh"}, {&OperatorCosh::Default(), u"cosh"},
        {&OperatorTanh::Default(), u"tanh"}, {&OperatorAsin::Default(), u"asin"},
        {&OperatorAcos::Default(), u"acos"}, {&OperatorAtan::Default(), u"atan"},
        {&OperatorSqrt::Default(), u"sqrt"}, {&OperatorExp::Default(), u"exp"},
        {&OperatorIn::Default(), u"in"},     {&OperatorLg::Default(), u"lg"},
        {&OperatorLb::Default(), u"lb"},     {&OperatorDec::Default(), u"cif"},
        {&OperatorDecU::Default(), u"cuf"},
    };
    for (const Entry& e : kNames)
        if (e.token == t) return e.name;
    return u"an operator";
}

int Bits() {
    return ExpNumber::CProvider().MaxShift() + 1;
}

// The range of the expression number type, "-128 to 127".
Text RangeText() {
    // The qualifier is needed: an unqualified call would find this parameterless function first
    // and fail to compile.
    return CalcHelper::RangeText(Bits(), ExpNumber::Signed());
}

// A value at the expression type's width and signedness, in decimal.
Text ValueText(std::uint64_t v) {
    // The same bits read differently by type: at 8 bits, 0xFF is -1 when signed and 255 when
    // unsigned.
    const UnionNumber u(v);
    return ExpNumber::Signed() ? ExpNumber::CProvider().ToIntString(u)
                               : ExpNumber::CProvider().ToUIntString(u);
}

// A literal that its parser refused.
Text LiteralReason(std::u16string_view text, const ScanStop& s) {
    // to is limited to the text first and from to to, so the substring below is in range even for
    // a stop that does not match the text.
    const std::size_t to = s.at < text.size() ? s.at : text.size();
    const std::size_t from = s.from < to ? s.from : to;
    const Text literal(text.substr(from, to - from));
    if (s.numType != 0 && s.radix == 10) return u"no number at " + literal; // the floating reader's
    std::size_t digits = 0;
    for (char16_t c : literal) {
        // Only characters valid in the radix are counted, so prefix marks and separators drop out.
        // In radix 8 the upper limit is '0' + 8, which rejects 8 and 9.
        const bool digit = s.radix == 16 ? (IsDigit(c) || (Lower(c) >= u'a' && Lower(c) <= u'f'))
                                         : c >= u'0' && c < u'0' + s.radix;
        if (digit) ++digits;
    }
    std::size_t prefixed = 0; // a "0x" is no digit
    // The 0 of the prefix was counted as a hexadecimal digit above, so it is taken off again. "0x"
    // counts 1 and ends at 0; "0x12" counts 3 and ends at 2. The subtraction cannot go below zero,
    // because a prefix is found only where such a 0 was counted.
    if (s.radix == 16) {
        for (std::size_t k = 0; k + 1 < literal.size(); ++k) {
            if (literal[k] == u'0' && Lower(literal[k + 1]) == u'x') {
                prefixed = 1;
                break;
            }
        }
    }
    digits -= prefixed;
    const Text radixName = s.radix == 16  ? u"hexadecimal"
                           : s.radix == 8 ? u"octal"
                           : s.radix == 2 ? u"binary"
                                          : u"decimal";
    // This count separates the two failures: a bare prefix has nothing to read, while a literal
    // with digits was refused for its size.
    if (digits == 0) return literal + u" has no " + radixName + u" digits";
    const Text target = s.numType == 0   ? ExpressionTypeName()
                        : s.numType == 1 ? Text(u"a single float pattern (32 bits)")
                                         : Text(u"a double float pattern (64 bits)");
    // Only a decimal literal is explained by its value range; for the other radices, which write a
    // bit pattern, the number of digits is what counts.
    if (s.radix == 10) return literal + u" does not fit " + target + u" (" + RangeText() + u")";
    return literal + u" has too many " + radixName + u" digits for " + target;
}

// A character that the state `s.state` does not take.
Text CharacterReason(std::u16string_view text, const ScanStop& s) {
    const std::size_t at = s.at;
    // A stop past the end is treated as a space, so the tests below need no range check of their
    // own for c.
    const char16_t c = at < text.size() ? text[at] : u' ';
    const int state = s.state;
    const bool floating = s.numType != 0;
    switch (state) {
    case 0:
    case 1:
    case 10:
    case 12:
    case 40: { // an operand is expected
        if (IsLetter(c)) return NameReason(text, WordAround(text, at), s.numType);
        if (c == u'-' && !floating)
            return u"a minus sign needs a signed type (" + ExpressionTypeName() + u" is unsigned)";
        if (c == u'\'' || c == u'"') return u"' and '' choose floating mode only as the first character";
        if (c == u'.' && !floating)
            return u"no decimal point in integer mode (start the text with ' or '' for floating mode)";
        if (c == u'~' && floating) return u"no operator ~ in floating mode";
        // The token before decides the wording. TokenBefore skips spaces, so "( )" is reported as
        // empty brackets just like "()".
        const Text before = TokenBefore(text, at);
        if (c == u')' && before == u"(") return u"empty brackets";
        if (IsOperatorChar(c) || c == u')' || c == u',') {
            // With nothing but the mode mark in front there is no token to blame, so the refused
            // character is named: "*2" is missing an operand before *. In "1+*2" the earlier token
            // is named instead: missing operand after +.
            if (before.empty() || before == u"'" || before == u"''" || before == u"\"")
                return u"missing operand before " + Shown(c);
            return u"missing operand after " + before;
        }
        return u"unexpected character " + Shown(c);
    }
    case 9:
    case 41: { // after an operand
        // These characters are operators in integer mode only, so they must be caught before the
        // general missing operator and unexpected character answers.
        if (floating && (c == u'&' || c == u'|' || c == u'^' || c == u'<' || c == u'>' || c == u'~'))
            return Text(u"no operator ") + c + u" in floating mode";
        if (c == u',') return floating ? u"comma outside a function call" : u"comma outside a number";
        if (c == u'.' && !floating)
            return u"no decimal point in integer mode (start the text with ' or '' for floating mode)";
        if (c == u'\'' || c == u'"') return u"' and '' choose floating mode only as the first character";
        if (c == u'~') return u"missing operator before ~";
        // A letter from a to f right behind a digit looks like an unprefixed hexadecimal number,
        // so '1f gets the hint about prefixes. This test must precede the general one below, which
        // would also match the letter.
        if (floating && IsLetter(c) && Lower(c) <= u'f' && Lower(c) >= u'a' && at > 0 &&
            IsDigit(text[at - 1]))
            return u"missing operator before " + Shown(c) + u" (a bit pattern needs 0x, # or @)";
        if (IsLetter(c) || IsDigit(c) || c == u'$' || c == u'#' || c == u'@' || c == u'.' || c == u'"')
            return u"missing operator before " + Shown(c);
        if (c == u'=') return u"no operator =";
        return u"unexpected character " + Shown(c);
    }
    case 23:
    case 27: { // a complete function name
        // The name ends before the stop, hence at - 1. In "'sin 2" the stop is at 5 and the word
        // around 4 is [1, 4), so the reason is "sin needs ( after it".
        const Word w = WordAround(text, at > 0 ? at - 1 : 0);
        const std::size_t end = at > w.to ? w.to : at;
        std::size_t nameTo = end;
        while (nameTo > w.from && text[nameTo - 1] == u' ')
            --nameTo;
        const Text name = Lowered(text.substr(w.from, nameTo - w.from));
        // A letter glued to the name means that a longer word was typed: for "'sinx(1)" both words
        // start at 1, and the reason names sinx instead of asking for a bracket after sin.
        if (IsLetter(c) && c != u' ') {
            const Word whole = WordAround(text, at);
            if (whole.from == w.from) return NameReason(text, whole, s.numType);
        }
        return name + u" needs ( after it";
    }
    case 42: return u"@ needs octal digits (0 to 7)";
    case 48:
    case 49: {
        // A box number in range can be refused in two ways: no hook is installed to read boxes, or
        // the hook is there and the box gave no value. Any other character falls through to the
        // message with the valid names.
        if (state == 49 && c >= u'1' && c <= u'4') {
            if (GetNumberBoxHook() == nullptr) return Text(u"no number boxes here (nb") + c + u")";
            return Text(u"nb") + c + u" has no value (it shows a message)";
        }
        const Word w = WordAround(text, at);
        return u"no number box " + Text(text.substr(w.from, w.to - w.from)) + u" (nb1 to nb4)";
    }
    case 51: {
        // The name runs to the next space, operator, bracket or comma. Diagnose uses the same
        // delimiters for its mark, so change both together, or the marked text and the named
        // variable will differ.
        std::size_t to = at;
        while (to < text.size() && text[to] != u' ' && !IsOperatorChar(text[to]) && text[to] != u'(' &&
               text[to] != u')' && text[to] != u',')
            ++to;
        if (to == at) return u"$ needs a variable name";
        return u"no variable $" + Text(text.substr(at, to - at));
    }
    default: // inside a name: 13-22, 24-26, 28-39, 50 and the integer mode's 16-18
        // A character that is no letter cuts the name short, so the word is taken only up to the
        // stop: "si+1" stops at 2 and names "si". For a letter the whole word around it is named.
        if (!IsLetter(c)) {
            const Word w = WordAround(text, at > 0 ? at - 1 : 0);
            return NameReason(text, {w.from, at}, s.numType);
        }
        return NameReason(text, WordAround(text, at), s.numType);
    }
}

// The text ended in `s.state`.
Text IncompleteReason(std::u16string_view text, const ScanStop& s) {
    switch (s.state) {
    case 22:
    case 23:
    case 27: {
        // Trailing spaces are dropped first, so that the last letter of the name, and not a space,
        // is handed to WordAround.
        std::size_t k = text.size();
        while (k > 0 && text[k - 1] == u' ')
            --k;
        const Word w = WordAround(text, k > 0 ? k - 1 : 0);
        return Lowered(text.substr(w.from, w.to - w.from)) + u" needs ( and its argument";
    }
    case 42: return u"@ needs octal digits (0 to 7)";
    case 48:
    case 49: return u"nb needs a box number 1 to 4";
    case 51: return u"$ needs a variable name";
    case 1:
    case 6:
    case 7:
    case 8:
    case 10:
    case 11:
    case 12:
    case 40: {
        // Asked at the end of the text, this gives the last token before any trailing spaces: "1+
        // " is missing an operand after +.
        const Text before = TokenBefore(text, text.size());
        return u"missing operand after " + before;
    }
    default: {
        const Word w = WordAround(text, text.size() > 0 ? text.size() - 1 : 0);
        return NameReason(text, w, s.numType);
    }
    }
}

// An empty text counts as blank, since the loop never runs.
bool IsBlank(std::u16string_view text) {
    for (char16_t c : text)
        if (c != u' ') return false;
    return true;
}

} // namespace

// Reads the type in force at the time of the call, so the width and signedness must still be those
// of the evaluation being explained.
std::u16string ExpressionTypeName() {
    return TypeName(Bits(), ExpNumber::Signed());
}

// result and stop must come from the same Calc of this text, with the number type unchanged since,
// because the reasons quote ranges and values in the current type. A result without a message
// returns at once with no reason.
ExpressionDiagnosis Diagnose(std::u16string_view text, const ExpNumber& result, const ScanStop& stop) {
    ExpressionDiagnosis d;
    if (!result.HasMessage()) return d;
    d.failed = true;
    // The default place is an empty mark at the end of the text. The cases below overwrite it when
    // they know better, or withdraw the position.
    d.hasPosition = true;
    d.at = text.size();
    d.markFrom = d.markTo = text.size();
    // A stop of another text (not the one Calc has just read) is taken as its end.
    const StopKind kind =
        (stop.kind == StopKind::Character && stop.at >= text.size()) ? StopKind::Incomplete : stop.kind;
    switch (kind) {
    case StopKind::Character: {
        // stop.at is inside the text here, because a stop at or past the end was turned into
        // Incomplete above. That makes reading text[stop.at] below valid.
        d.at = stop.at;
        d.markFrom = stop.at;
        d.markTo = stop.at + 1;
        // In "1+$ab*2" the stop is at 3: the mark starts at 2, on the "$", and grows to 5, where
        // the "*" ends the name.
        if (stop.state == 51) { // the name after "$", with the "$"
            d.markFrom = stop.at > 0 ? stop.at - 1 : 0;
            while (d.markTo < text.size() && text[d.markTo] != u' ' && !IsOperatorChar(text[d.markTo]) &&
                   text[d.markTo] != u'(' && text[d.markTo] != u')' && text[d.markTo] != u',')
                ++d.markTo;
        } else if (IsLetter(text[stop.at]) && stop.state != 9 && stop.state != 41) { // within a name
            // The whole word is marked when a name was refused. States 9 and 41 are excluded since
            // there an operand is already complete and the single letter behind it is the fault.
            const Word w = WordAround(text, stop.at);
            d.markFrom = w.from;
            d.markTo = w.to;
        }
        if (d.markTo > text.size()) d.markTo = text.size();
        d.reason = CharacterReason(text, stop);
        break;
    }
    case StopKind::Literal:
        // Points to the start of the literal, not to where its parser gave up. The mark covers at
        // least one character even if nothing was consumed, and is then cut to the text.
        d.at = stop.from;
        d.markFrom = stop.from;
        d.markTo = stop.at > stop.from ? stop.at : stop.from + 1;
        if (d.markTo > text.size()) d.markTo = text.size();
        d.reason = LiteralReason(text, stop);
        break;
    case StopKind::Incomplete: d.reason = IncompleteReason(text, stop); break;
    case StopKind::Unclosed: d.reason = u"unclosed bracket"; break;
    case StopKind::Operands:
        // A two-argument function short of operands gets its call form, so "pow" with one argument
        // yields "pow takes two arguments: pow(x,y)". Other tokens are just named.
        if (stop.token != nullptr && stop.token->TType() == TokenType::Function &&
            stop.token->OperandCount() == 2)
            d.reason = TokenName(stop.token) + u" takes two arguments: " + TokenName(stop.token) + u"(x,y)";
        else
            d.reason = u"missing operand for " + TokenName(stop.token);
        break;
    case StopKind::Values:
        // A blank text ends up in this case as well, so it is tested before the wordings about
        // surplus values. The comma is blamed in floating mode only, where it separates arguments.
        if (IsBlank(text))
            d.reason = u"empty expression";
        else if (stop.numType != 0 && text.find(u',') != std::u16string_view::npos)
            d.reason = u"too many arguments, or a comma outside a function call";
        else
            d.reason = u"more values than operators";
        break;
    // The arithmetic itself failed, so the reason is built from the recorded token and operands
    // and claims no place in the text. Division and remainder quote the left operand x, shifts and
    // rotations the count y. With an 8-bit type, a shift by 9 reads "shift count 9 out of range
    // for 8 bits (0 to 7)". A token outside these groups falls back to the message of the result.
    case StopKind::Message: {
        d.hasPosition = false;
        const ICalcToken* t = stop.token;
        if (t == &OperatorDiv::Default())
            d.reason = u"division by zero: " + ValueText(stop.x) + u" / 0";
        else if (t == &OperatorMod::Default())
            d.reason = u"remainder by zero: " + ValueText(stop.x) + u" % 0";
        else if (t == &OperatorRol::Default() || t == &OperatorRor::Default())
            d.reason = u"rotation count " + ValueText(stop.y) + u" out of range for " +
                       Widen(std::to_string(Bits())) + u" bits (0 to " + Widen(std::to_string(Bits() - 1)) +
                       u")";
        else if (t == &OperatorShl::Default() || t == &OperatorShr::Default() || t == &OperatorSar::Default())
            d.reason = u"shift count " + ValueText(stop.y) + u" out of range for " +
                       Widen(std::to_string(Bits())) + u" bits (0 to " + Widen(std::to_string(Bits() - 1)) +
                       u")";
        else
            d.reason = Text(result.Message()) + u" from " + TokenName(t);
        break;
    }
    case StopKind::None: // a message left by a one-operand function
        // ThroughText sets its message inside the function call, and the stop record keeps its
        // kind None, so there is neither a token nor a place to report.
        d.hasPosition = false;
        d.reason = Text(result.Message()) + u": cif or cuf could not convert the integer";
        break;
    }
    return d;
}

// Runs a fresh evaluation, which replaces the last stop and ends the validity of the number an
// earlier Calc returned. Copy that number first if it is still needed. r and the stop are used
// before any further Calc, so both are still valid here.
ExpressionDiagnosis Diagnose(std::u16string_view text) {
    const ExpNumber& r = ExpHelper2::Calc(text);
    return Diagnose(text, r, ExpHelper2::LastStop());
}

} // namespace Tarnix::CalcHelper
