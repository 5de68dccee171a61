// The diagnosis of texts that give no value: a reason for every way the scanner and the evaluation
// stop, and, over generated texts, a position that is exactly where reading stopped.
#include "ExpressionTestSupport.h"

#include "expression/CalcOperators.h"
#include "expression/ExpressionDiagnosis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::Testing;

namespace {

// Each test breaks an expression on purpose, hands it to Diagnose and compares the reason and
// offsets that come back; fixed tables cover known texts, and seeded generators cover
// combinations. The number type, the hooks and the last stop are engine state shared by the whole
// process, so the fixture holds a guard, and a test sets its type or hooks before it diagnoses.
// ExpHelper2::LastStop() describes the latest evaluation, so it has to be read before the next one
// runs.
class ExpressionDiagnosisTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so the guard clears the hooks before the body
    // runs and restores the type afterwards, even when a failed ASSERT leaves the body early.
    EngineGuard guard;
};

struct Reason {
    T type;
    const char* text;
    // Offsets count characters of the widened text, a leading ' or '' included. The table is
    // ASCII, so they equal indexes into text.
    std::size_t at;
    // The marked range is half open, from markFrom up to but excluding markTo. It can begin before
    // at: "'asinh(0)" stops at 5 but marks 1 to 6, the name from its first letter through the
    // character that ruled it out. Where the text simply ran out, as in "1+", the range is empty
    // and lies at the end.
    std::size_t markFrom;
    std::size_t markTo;
    const char* reason;
};

// The rows for nb2 and $nope rely on the guard having removed the hooks; with a box hook in place
// the reason for nb2 is a different one. Rows such as "(1" and "'pow(2)" expect the length of the
// text as their place, although the stop recorded for that kind of failure carries no offset.
const Reason kReasons[] = {
    // operands and operators
    {T::Int64, "1+", 2, 2, 2, "missing operand after +"},
    {T::Int64, "1 << ", 5, 5, 5, "missing operand after <<"},
    {T::Int64, "1>>>", 4, 4, 4, "missing operand after >>>"},
    {T::Int64, "3-", 2, 2, 2, "missing operand after -"},
    {T::Int64, "-", 1, 1, 1, "missing operand after -"},
    {T::Int64, "1+*2", 2, 2, 3, "missing operand after +"},
    {T::Int64, "+1", 0, 0, 1, "missing operand before +"},
    {T::Int64, "()", 1, 1, 2, "empty brackets"},
    {T::Int64, "1 2", 2, 2, 3, "missing operator before 2"},
    {T::Int64, "(1)2", 3, 3, 4, "missing operator before 2"},
    {T::Int64, "max$a", 3, 3, 4, "missing operator before $"},
    {T::Int64, "5=3", 1, 1, 2, "no operator ="},
    {T::Int64, "1.5", 1, 1, 2,
     "no decimal point in integer mode (start the text with ' or '' for floating mode)"},
    {T::Int64, "(1", 2, 2, 2, "unclosed bracket"},
    {T::Int64, "((1+2)", 6, 6, 6, "unclosed bracket"},
    {T::Int64, "1?", 1, 1, 2, "unexpected character ?"},
    {T::Int64, "1+'2", 2, 2, 3, "' and '' choose floating mode only as the first character"},
    {T::Int64, "(1),2", 3, 3, 4, "comma outside a number"},
    {T::UInt8, "-5", 0, 0, 1, "a minus sign needs a signed type (UInt8 is unsigned)"},
    {T::UInt32, "~-1", 1, 1, 2, "a minus sign needs a signed type (UInt32 is unsigned)"},
    // literals
    {T::Int8, "200", 0, 0, 3, "200 does not fit Int8 (-128 to 127)"},
    {T::Int8, "1+128", 2, 2, 5, "128 does not fit Int8 (-128 to 127)"},
    {T::Int8, "-129", 0, 0, 4, "-129 does not fit Int8 (-128 to 127)"},
    {T::UInt16, "70,000", 0, 0, 6, "70,000 does not fit UInt16 (0 to 65535)"},
    {T::Int64, "99999999999999999999", 0, 0, 20,
     "99999999999999999999 does not fit Int64 (-9223372036854775808 to 9223372036854775807)"},
    {T::Int8, "1FF", 0, 0, 3, "1FF has too many hexadecimal digits for Int8"},
    {T::Int16, "@1234567", 0, 0, 8, "@1234567 has too many octal digits for Int16"},
    {T::Int8, "#101010101", 0, 0, 10, "#101010101 has too many binary digits for Int8"},
    {T::Int64, "0x", 0, 0, 2, "0x has no hexadecimal digits"},
    {T::Int64, "1+0x*2", 2, 2, 4, "0x has no hexadecimal digits"},
    {T::Int64, "#", 0, 0, 1, "# has no binary digits"},
    {T::Int64, "@8", 1, 1, 2, "@ needs octal digits (0 to 7)"},
    {T::Int64, "@", 1, 1, 1, "@ needs octal digits (0 to 7)"},
    {T::Int64, "'0x1FFFFFFFF", 1, 1, 12,
     "0x1FFFFFFFF has too many hexadecimal digits for a single float pattern (32 bits)"},
    {T::Int64, "'.", 1, 1, 2, "no number at ."},
    {T::Int64, "'1+-.e", 3, 3, 5, "no number at -."},
    // names
    {T::Int64, "ln(2)", 0, 0, 2, "no function ln (natural logarithm is in)"},
    {T::Int64, "'ln(2)", 2, 1, 3, "no function ln (natural logarithm is in)"},
    {T::Int64, "sin(1)", 0, 0, 3, "sin is a function of floating mode (start the text with ' or '')"},
    {T::Int64, "pi*2", 0, 0, 2, "pi is a constant of floating mode (start the text with ' or '')"},
    {T::Int64, "'foo(1)", 1, 1, 4, "no function foo"},
    {T::Int64, "'asinh(0)", 5, 1, 6, "no function asinh"},
    {T::Int64, "'sin h(0)", 5, 5, 6, "sin needs ( after it"},
    {T::Int64, "'sqrt 2", 6, 6, 7, "sqrt needs ( after it"},
    {T::Int64, "'sin", 4, 4, 4, "sin needs ( and its argument"},
    {T::Int64, "'in ", 4, 4, 4, "in needs ( and its argument"},
    {T::Int64, "'pix", 3, 3, 4, "missing operator before x"},
    {T::Int64, "'mxa", 2, 1, 4, "unknown name mxa"},
    {T::Int64, "mix", 2, 0, 3, "unknown name mix"},
    {T::Int64, "'sq", 3, 3, 3, "unknown name sq"},
    {T::Int64, "nb5", 2, 2, 3, "no number box nb5 (nb1 to nb4)"},
    {T::Int64, "nb", 2, 2, 2, "nb needs a box number 1 to 4"},
    {T::Int64, "nb2", 2, 2, 3, "no number boxes here (nb2)"},
    {T::Int64, "$nope", 1, 0, 5, "no variable $nope"},
    {T::Int64, "1+$x*2", 3, 2, 4, "no variable $x"},
    {T::Int64, "$", 1, 1, 1, "$ needs a variable name"},
    // floating operators and arguments
    {T::Int64, "'1&2", 2, 2, 3, "no operator & in floating mode"},
    {T::Int64, "'~1", 1, 1, 2, "no operator ~ in floating mode"},
    {T::Int64, "'1<<2", 2, 2, 3, "no operator < in floating mode"},
    {T::Int64, "'3F800000", 2, 2, 3, "missing operator before F (a bit pattern needs 0x, # or @)"},
    {T::Int64, "'1,2", 2, 2, 3, "comma outside a function call"},
    {T::Int64, "'pow(2)", 7, 7, 7, "pow takes two arguments: pow(x,y)"},
    {T::Int64, "'sin(1,2)", 9, 9, 9, "too many arguments, or a comma outside a function call"},
    {T::Int64, "'sin(1", 6, 6, 6, "unclosed bracket"},
    {T::Int64, "'", 1, 1, 1, "missing operand after '"},
    {T::Int64, "''1+", 4, 4, 4, "missing operand after +"},
    {T::Int64, "   ", 3, 3, 3, "empty expression"},
};

TEST_F(ExpressionDiagnosisTest, EveryStopHasItsReasonAndPlace) {
    for (const Reason& r : kReasons) {
        SCOPED_TRACE(std::string(NameOf(r.type)) + " " + r.text);
        // The type must be set before the text is read, because it decides which literals fit and
        // whether a minus sign is allowed: 200 fails here as Int8, and -5 fails as UInt8.
        SetType(r.type);
        const ExpressionDiagnosis d = Diagnose(Widen(r.text));
        ASSERT_TRUE(d.failed);
        EXPECT_TRUE(d.hasPosition);
        EXPECT_EQ(Narrow(d.reason), r.reason);
        EXPECT_EQ(d.at, r.at);
        EXPECT_EQ(d.markFrom, r.markFrom);
        EXPECT_EQ(d.markTo, r.markTo);
    }
}

} // namespace

namespace {

// There are no offsets here, because these texts scan without a fault and fail when an operator is
// applied to its operands.
struct Message {
    T type;
    const char* text;
    const char* reason;
};

// The reasons quote computed operands, not source text: in "1+7%(2-2)" the bracket has become 0,
// so the reason reads 7 % 0. The highest count allowed is the width of the type less one, so 8 is
// already too many for Int8, where 0 to 7 is allowed.
const Message kMessages[] = {
    {T::Int64, "6/0", "division by zero: 6 / 0"},
    {T::Int64, "1+7%(2-2)", "remainder by zero: 7 % 0"},
    {T::Int8, "-100/0", "division by zero: -100 / 0"},
    {T::Int64, "1<<70", "shift count 70 out of range for 64 bits (0 to 63)"},
    {T::Int8, "1>>8", "shift count 8 out of range for 8 bits (0 to 7)"},
    {T::Int16, "1<<-1", "shift count -1 out of range for 16 bits (0 to 15)"},
    {T::UInt32, "5>33", "rotation count 33 out of range for 32 bits (0 to 31)"},
};

TEST_F(ExpressionDiagnosisTest, AnOperatorsMessageIsExplainedByItsOperands) {
    for (const Message& m : kMessages) {
        SCOPED_TRACE(std::string(NameOf(m.type)) + " " + m.text);
        SetType(m.type);
        const ExpressionDiagnosis d = Diagnose(Widen(m.text));
        ASSERT_TRUE(d.failed);
        EXPECT_FALSE(d.hasPosition);
        EXPECT_EQ(Narrow(d.reason), m.reason);
    }
}

// The evaluator never sees the text: its stops name their token and operands, and no place, even
// right after a text whose scanner stop had one.
TEST_F(ExpressionDiagnosisTest, AnEvaluatorsStopKeepsNoPlaceOfAnEarlierText) {
    struct Case {
        const char* text;
        StopKind kind;
        // Compared by address, so a case must name the very object that Default() returns. It is
        // the operator that could not be applied, or null when no single operator is to blame.
        const ICalcToken* token;
        std::uint64_t x;
        std::uint64_t y;
    };
    // x and y belong to the failing operator, not to the whole text: "1+(5<<70)" records 5 and 70,
    // and the outer 1 does not appear. A count of 70 is out of range for every width, so that case
    // does not depend on the type.
    const Case cases[] = {
        {"(1+2", StopKind::Unclosed, nullptr, 0, 0},
        {"'sin(1,2)", StopKind::Values, nullptr, 0, 0},
        {"'pow(2)", StopKind::Operands, &CalcOperators::OperatorPow::Default(), 0, 0},
        {"9/(3-3)", StopKind::Message, &CalcOperators::OperatorDiv::Default(), 9, 0},
        {"1+(5<<70)", StopKind::Message, &CalcOperators::OperatorShl::Default(), 5, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // This leaves a nonzero place behind, so that the zeros expected below prove a reset. The
        // digits fill 0 to 6, the space is 7 and the ? is 8. No type is set in this test, so the
        // one already in force must hold 1234567, which takes at least 32 bits; in a narrower type
        // the literal itself would be out of range.
        ASSERT_TRUE(Diagnose(u"1234567 ?").failed); // a stop at 8
        ASSERT_EQ(ExpHelper2::LastStop().at, 8u);
        // Calc is called directly, without Diagnose, so that the checks see the stop as the
        // evaluation recorded it.
        ExpHelper2::Calc(Widen(c.text));
        const ScanStop stop = ExpHelper2::LastStop();
        EXPECT_EQ(stop.kind, c.kind);
        EXPECT_EQ(stop.state, -1);
        EXPECT_EQ(stop.at, 0u);
        EXPECT_EQ(stop.from, 0u);
        EXPECT_EQ(stop.token, c.token);
        EXPECT_EQ(stop.x, c.x);
        EXPECT_EQ(stop.y, c.y);
    }
}

TEST_F(ExpressionDiagnosisTest, AValueHasNoDiagnosis) {
    // The last text shows that a surplus closing bracket is not a failure: "1+2)*3" still gives a
    // value.
    for (const char* text : {"1+2", "'sin(0)", "0x1F", "1+2)*3"}) {
        const ExpressionDiagnosis d = Diagnose(Widen(text));
        EXPECT_FALSE(d.failed) << text;
        EXPECT_TRUE(d.reason.empty()) << text;
    }
}

// Returning false means that the box exists but has no value to give, which yields a different
// reason from having no hook at all.
bool NoBox(int, UnionNumber&) {
    return false;
}
// The hook receives the text after the $ and returns how many characters the name took, with 0 for
// no match. It takes one character even when more letters follow, so "$ab" reads $a and then stops
// at the b, offset 2. An empty rest is fine, since substr(0, 1) of it is empty and does not match.
std::size_t OneVariable(std::u16string_view rest, UnionNumber& value) {
    if (rest.substr(0, 1) != u"a") return 0;
    value = UnionNumber(std::uint64_t{1});
    return 1;
}

TEST_F(ExpressionDiagnosisTest, BoxesAndVariablesAreDiagnosedThroughTheHooks) {
    SetNumberBoxHook(&NoBox);
    SetVariableHook(&OneVariable);
    struct Case {
        const char* text;
        std::size_t at;
        const char* reason;
    };
    for (const Case& c :
         {Case{"nb2+1", 2, "nb2 has no value (it shows a message)"}, Case{"$a+$b", 4, "no variable $b"},
          Case{"$ab", 2, "missing operator before b"}, Case{"$A", 1, "no variable $A"}}) {
        const ExpressionDiagnosis d = Diagnose(Widen(c.text));
        EXPECT_EQ(Narrow(d.reason), c.reason) << c.text;
        EXPECT_EQ(d.at, c.at) << c.text;
    }
}

// ---- Generated texts ----

// A valid integer expression of n operands, each written down with where it begins.
struct Built {
    std::string text;
    std::vector<std::size_t> operandEnds;  // positions right after each operand
    // With n operands there are n - 1 entries, in ascending order, and each is also where the next
    // operand begins, as no operand starts with a space.
    std::vector<std::size_t> operatorEnds; // positions right after each infix operator
};

// Every literal here fits even Int8, so a text from this function has no literal out of range in
// whichever type a test picks. Operators may still meet operands they refuse, such as % before 0
// or << before max; the text is valid to the scanner all the same.
Built BuildValid(std::mt19937& rng, int n) {
    static const char* const kOperands[] = {"1",   "25",  "0x1F",  "@17", "#101", "max",
                                            "min", "(3)", "(4+5)", "7_0", "0"};
    static const char* const kOperators[] = {"+", "-", "*", "|", "&", "^", "<<", " + ", ">>>", "%"};
    Built b;
    for (int k = 0; k < n; ++k) {
        if (k > 0) {
            b.text += kOperators[rng() % std::size(kOperators)];
            b.operatorEnds.push_back(b.text.size());
        }
        b.text += kOperands[rng() % std::size(kOperands)];
        b.operandEnds.push_back(b.text.size());
    }
    return b;
}

// A character put where an operand has just ended, or right after an infix operator, makes the
// scanner stop exactly there.
TEST_F(ExpressionDiagnosisTest, GeneratedFaultsAreReportedWhereTheyWerePut) {
    // The seed is fixed and the raw output of mt19937 is laid down by the C++ standard, so the
    // same texts come up on every platform and a failure can be repeated.
    std::mt19937 rng(12);
    // Characters that could continue an operand must stay out of this set: digits, the letters a
    // to f, the underscore and the comma can extend a number, and x would turn 0 into the prefix
    // 0x.
    static const char kAfterOperand[] = "=?!$\"'.:;[]{}~gqz@#";
    // Characters that can begin an operand must stay out of this set, among them the minus sign,
    // the opening bracket, ~, $, # and @.
    static const char kAfterOperator[] = ")*/%&|^=?.,gq+";
    SetType(T::Int64);
    for (int round = 0; round < 3000; ++round) {
        const Built b = BuildValid(rng, 1 + static_cast<int>(rng() % 6));
        // The text has to evaluate before it is spoiled, or the stop found later might not come
        // from the inserted character. This rules out just the Empty object; a result that carries
        // a message passes.
        ASSERT_NE(&ExpHelper2::Calc(Widen(b.text)), &ExpNumber::Empty) << b.text;
        // The emptiness test comes first because a single operand leaves operatorEnds empty, and
        // the modulo by places.size() below would then divide by zero.
        const bool afterOperator = !b.operatorEnds.empty() && rng() % 2 == 0;
        const auto& places = afterOperator ? b.operatorEnds : b.operandEnds;
        const std::size_t at = places[rng() % places.size()];
        const char* set = afterOperator ? kAfterOperator : kAfterOperand;
        const std::size_t count = afterOperator ? sizeof kAfterOperator - 1 : sizeof kAfterOperand - 1;
        std::string text = b.text;
        // What precedes the insertion is unchanged, so the fault sits at exactly this offset: ")"
        // put at 2 in "1+25" gives "1+)25", which must stop at 2.
        text.insert(at, 1, set[rng() % count]);
        const ExpressionDiagnosis d = Diagnose(Widen(text));
        ASSERT_TRUE(d.failed) << text;
        ASSERT_EQ(ExpHelper2::LastStop().kind, StopKind::Character) << text;
        EXPECT_EQ(d.at, at) << text;
        EXPECT_FALSE(d.reason.empty()) << text;
    }
}

// A decimal literal out of the range of the type, put in place of an operand, is reported from its
// first character to its last.
TEST_F(ExpressionDiagnosisTest, GeneratedLiteralsOutOfRangeAreMarkedWhole) {
    std::mt19937 rng(7);
    // Each literal lies one step outside its type, such as 128 where Int8 ends at 127, so a bound
    // that is off by one shows up.
    const std::pair<T, const char*> kTooLarge[] = {{T::Int8, "128"},
                                                   {T::Int8, "-129"},
                                                   {T::UInt8, "256"},
                                                   {T::Int16, "32,768"},
                                                   {T::UInt32, "4294967296"}};
    for (int round = 0; round < 2000; ++round) {
        const auto& [type, literal] = kTooLarge[rng() % std::size(kTooLarge)];
        SetType(type);
        // Two to five operands guarantee at least one operator, so operatorEnds is not empty when
        // a place is drawn from it.
        const Built b = BuildValid(rng, 2 + static_cast<int>(rng() % 4));
        const std::size_t at = b.operatorEnds[rng() % b.operatorEnds.size()];
        std::string text = b.text;
        if (literal[0] == '-' && text[at - 1] == '-') continue; // "--129" is another text
        // The operand after the operator is replaced by the literal.
        const std::size_t next = *std::upper_bound(b.operandEnds.begin(), b.operandEnds.end(), at);
        // The first operand end beyond at closes the operand that starts at at. In "1+25*max" the
        // operand ends are 1, 4 and 8; for at = 2 that gives 4, so "25" is replaced and
        // "1+128*max" must be marked from 2 to 5.
        text.replace(at, next - at, literal);
        const ExpressionDiagnosis d = Diagnose(Widen(text));
        ASSERT_TRUE(d.failed) << text;
        ASSERT_EQ(ExpHelper2::LastStop().kind, StopKind::Literal) << text;
        EXPECT_EQ(d.at, at) << text;
        EXPECT_EQ(d.markFrom, at) << text;
        EXPECT_EQ(d.markTo, at + std::string(literal).size()) << text;
        EXPECT_NE(Narrow(d.reason).find("does not fit"), std::string::npos) << text;
    }
}

// Over random texts: the text before a reported fault reads without one, and the text up to and
// including the fault already stops there, in the same way.
TEST_F(ExpressionDiagnosisTest, RandomTextsStopExactlyWhereReadingFirstFails) {
    std::mt19937 rng(2026);
    static const char kAlphabet[] = "0123456789aAfFxX+-*/%&|^<>~()$#@,_ .'\"eEpPiInNsSqQmMbBtTlLoOwWcCh=";
    static const T kTypes[] = {T::Int8, T::UInt8, T::Int32, T::Int64, T::UInt64};
    // These are the two kinds that blame a definite piece of the text. Texts that are merely
    // unfinished, or that fail in evaluation, are left out of the comparison.
    auto isFault = [](StopKind k) { return k == StopKind::Character || k == StopKind::Literal; };
    int faults = 0;
    for (int round = 0; round < 40000; ++round) {
        SetType(kTypes[rng() % std::size(kTypes)]);
        static const char* const kModes[] = {"", "'", "''"}; // a third of the texts in each number mode
        std::string text = kModes[rng() % 3];
        const std::size_t length = 1 + rng() % 12;
        for (std::size_t k = 0; k < length; ++k)
            text += kAlphabet[rng() % (sizeof kAlphabet - 1)];
        const ExpressionDiagnosis d = Diagnose(Widen(text));
        // A copy is needed, since the two Diagnose calls below overwrite the engine's record.
        const ScanStop stop = ExpHelper2::LastStop();
        if (!isFault(stop.kind)) continue;
        ++faults;
        const std::size_t first = stop.kind == StopKind::Literal ? stop.from : stop.at;
        ASSERT_EQ(d.at, first) << text;
        // The shortened text may still fail for being incomplete, so the check asks for no fault
        // and not for a value. For "1+*2" the fault is at 2, and "1+" lacks an operand without
        // containing a fault.
        Diagnose(Widen(text.substr(0, first)));
        ASSERT_FALSE(isFault(ExpHelper2::LastStop().kind)) << text << " before " << first;
        // The cut falls just after the fault, which shows that the verdict does not depend on
        // later text: "1+*" must stop at 2 just as "1+*2" does. For a literal, max keeps at least
        // its first character in the cut.
        const std::size_t through =
            stop.kind == StopKind::Literal ? std::max(stop.at, stop.from + 1) : stop.at + 1;
        const ExpressionDiagnosis again = Diagnose(Widen(text.substr(0, through)));
        ASSERT_EQ(ExpHelper2::LastStop().kind, stop.kind) << text << " through " << through;
        ASSERT_EQ(again.at, d.at) << text << " through " << through;
    }
    // Rounds without a fault are skipped silently, so this count keeps the test from passing with
    // almost nothing checked: more than a quarter of the 40000 texts must have reached the
    // comparisons.
    EXPECT_GT(faults, 10000);
}

} // namespace
