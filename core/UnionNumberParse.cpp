// The five radix machines and the drivers. Each machine reads the text one character at a time;
// any character that its state does not list is an error (state -1).
#include "core/NumParCon.h"
#include "core/UnionNumber.h"

namespace Tarnix::CalcHelper {

namespace {
// Turns text into an integer for one radix, with a small state machine for each. TryParse2 wraps
// the text in a NumParCon, RunMachine picks the machine, and RunLoop feeds it characters. The
// machines share no other data: the current character, state, value and digit count all live in
// that NumParCon. A first digit goes through a Set call and later ones through Update calls, so a
// state that updates is entered only after a Set. State numbers are local to each machine, so the
// same number can mean different things in two of them.
bool IsSeparator(char16_t c) { return c == u' ' || c == u',' || c == u'_'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsUpperHex(char16_t c) { return c >= u'A' && c <= u'F'; }
bool IsLowerHex(char16_t c) { return c >= u'a' && c <= u'f'; }
bool IsHexDigit(char16_t c) { return IsDigit(c) || IsUpperHex(c) || IsLowerHex(c); }
// Expects a character that passed IsHexDigit; anything else would fall through to the lowercase
// formula. For example, 'C' gives 2 + 10 = 12.
int HexValue(char16_t c) {
    if (IsDigit(c)) return c - u'0';
    if (IsUpperHex(c)) return c - u'A' + 10;
    return c - u'a' + 10;
}

// The machine loop: stop at the end of the text or when the state leaves the machine's states.
template <typename Process>
void RunLoop(NumParCon& c, int maxState, Process process) {
    while (c.ReadChar()) {
        // The state is tested after the next character is read, so a machine that fails stops one
        // character later without processing it. If the bad character was the last, ReadChar ends
        // the loop and State is still -1 for RunMachine to see.
        if (c.State < 0 || c.State > maxState) return;
        process();
    }
}
} // namespace

void UnionNumber::GetHexNum(NumParCon& c) {
    auto ProcessState0 = [&] {
        if (c.Ch == u' ') return;
        // This zero may open a prefix, so nothing is stored yet. "0x1F" goes 0, 1, 3, 2: '1' is
        // set in state 3 and 'F' is added in state 2.
        if (c.Ch == u'0') c.State = 1;
        else if (IsHexDigit(c.Ch)) {
            c.SetValue(HexValue(c.Ch));
            c.State = 2;
        } else c.State = -1;
    };
    auto ProcessState1 = [&] {
        // Separators work as a prefix here too, so "0 1F" reads like "0x1F". A 'b' is a hex digit
        // in this machine, not a binary prefix.
        if (c.Ch == u'x' || c.Ch == u'X' || IsSeparator(c.Ch)) c.State = 3;
        else if (IsHexDigit(c.Ch)) {
            c.SetValue(HexValue(c.Ch));
            c.State = 2;
        } else c.State = -1;
    };
    auto ProcessState2 = [&] {
        if (IsSeparator(c.Ch)) return;
        if (IsDigit(c.Ch)) c.UpdateHexValue_0();
        else if (IsUpperHex(c.Ch)) c.UpdateHexValue_A();
        else if (IsLowerHex(c.Ch)) c.UpdateHexValue_a();
        else c.State = -1;
    };
    auto ProcessState3 = [&] {
        if (IsSeparator(c.Ch)) return;
        if (IsHexDigit(c.Ch)) {
            c.SetValue(HexValue(c.Ch));
            c.State = 2;
        } else c.State = -1;
    };
    RunLoop(c, 3, [&] {
        switch (c.State) {
        case 0: ProcessState0(); break;
        case 1: ProcessState1(); break;
        case 2: ProcessState2(); break;
        default: ProcessState3(); break;
        }
    });
}

void UnionNumber::GetBinNum(NumParCon& c) {
    auto ProcessState0 = [&] {
        if (c.Ch == u' ') return;
        // '#' is a complete prefix, while a '0' still needs the next character to tell whether it
        // is a prefix or a digit.
        if (c.Ch == u'#') c.State = 4;
        else if (c.Ch == u'0') c.State = 1;
        else if (c.Ch == u'1') {
            c.SetValue(1);
            c.State = 2;
        } else c.State = -1;
    };
    auto ProcessState1 = [&] {
        if (c.Ch == u' ' || c.Ch == u',' || c.Ch == u'B' || c.Ch == u'b' || c.Ch == u'_') c.State = 3;
        else if (c.Ch == u'0' || c.Ch == u'1') {
            c.SetValue(c.Ch - u'0');
            c.State = 2;
        } else c.State = -1;
    };
    auto ProcessState2 = [&] {
        if (IsSeparator(c.Ch)) return;
        if (c.Ch == u'0' || c.Ch == u'1') {
            // Checked before the update, so a digit beyond BinCount fails the parse instead of
            // pushing out higher bits.
            if (c.Count == c.BinCount) c.State = -1;
            else c.UpdateBinValue();
        } else c.State = -1;
    };
    // States 3 and 4: after a prefix.
    auto ProcessState3 = [&] {
        if (IsSeparator(c.Ch)) return;
        if (c.Ch == u'0' || c.Ch == u'1') {
            c.SetValue(c.Ch - u'0');
            c.State = 2;
        } else c.State = -1;
    };
    RunLoop(c, 4, [&] {
        switch (c.State) {
        case 0: ProcessState0(); break;
        case 1: ProcessState1(); break;
        case 2: ProcessState2(); break;
        default: ProcessState3(); break;
        }
    });
}

void UnionNumber::GetOctNum(NumParCon& c) {
    auto IsOct = [](char16_t ch) { return ch >= u'0' && ch <= u'7'; };
    auto ProcessState0 = [&] {
        if (c.Ch == u' ') return;
        if (IsOct(c.Ch)) {
            // Unlike in the hex and binary machines, a leading zero is stored at once, because no
            // octal prefix begins with '0'.
            c.SetOctValue();
            c.State = 1;
        } else if (c.Ch == u'@') c.State = 2;
        else c.State = -1;
    };
    auto ProcessState1 = [&] {
        if (IsSeparator(c.Ch)) return;
        if (IsOct(c.Ch)) {
            if (c.Count == c.OctCount) c.State = -1;
            else c.UpdateOctValue();
        } else c.State = -1;
    };
    auto ProcessState2 = [&] {
        if (IsSeparator(c.Ch)) return;
        if (IsOct(c.Ch)) {
            c.SetOctValue();
            c.State = 1;
        } else c.State = -1;
    };
    RunLoop(c, 2, [&] {
        switch (c.State) {
        case 0: ProcessState0(); break;
        case 1: ProcessState1(); break;
        default: ProcessState2(); break;
        }
    });
}

void UnionNumber::GetIntNum(NumParCon& c) {
    auto ProcessState0 = [&] {
        if (c.Ch == u' ') return;
        if (c.Ch == u'-') c.State = 2;
        else if (IsDigit(c.Ch)) {
            c.SetLongValue();
            c.State = 1;
        } else c.State = -1;
    };
    auto ProcessState1 = [&] {
        if (IsSeparator(c.Ch)) return;
        // Digits split at 7 because 9223372036854775807 ends in 7: after 922337203685477580 a 7
        // still fits, but an 8 does not.
        if (c.Ch >= u'0' && c.Ch <= u'7') c.UpdateLongValueGreater();
        else if (c.Ch == u'8' || c.Ch == u'9') c.UpdateLongValueGreaterOrEqual();
        else c.State = -1;
    };
    auto ProcessState2 = [&] {
        // Only spaces may stand between the minus and the first digit: "- 5" is accepted, "-,5" is
        // not.
        if (c.Ch == u' ') return;
        if (IsDigit(c.Ch)) {
            c.SetLongNavValue();
            c.State = 4;
        } else c.State = -1;
    };
    auto ProcessState4 = [&] {
        if (IsSeparator(c.Ch)) return;
        // The negative range reaches one further, to -9223372036854775808, so here the split falls
        // after 8.
        if (c.Ch >= u'0' && c.Ch <= u'8') c.UpdateLongValueSmaller();
        else if (c.Ch == u'9') c.UpdateLongValueSmallerOrEqual();
        else c.State = -1;
    };
    RunLoop(c, 4, [&] {
        switch (c.State) {
        case 0: ProcessState0(); break;
        case 1: ProcessState1(); break;
        case 2: ProcessState2(); break;
        case 4: ProcessState4(); break;
        default: c.State = -1; break;
        }
    });
}

void UnionNumber::GetUIntNum(NumParCon& c) {
    auto ProcessState0 = [&] {
        if (c.Ch == u' ') return;
        if (IsDigit(c.Ch)) {
            c.SetLongValue();
            c.State = 2;
        } else c.State = -1;
    };
    auto ProcessState2 = [&] {
        if (IsSeparator(c.Ch)) return;
        // The split follows the last digit of 18446744073709551615, the largest unsigned 64-bit
        // value.
        if (c.Ch >= u'0' && c.Ch <= u'5') c.UpdateULongValueGreater();
        else if (c.Ch >= u'6' && c.Ch <= u'9') c.UpdateULongValueGreaterOrEqual();
        else c.State = -1;
    };
    RunLoop(c, 2, [&] {
        switch (c.State) {
        case 0: ProcessState0(); break;
        case 2: ProcessState2(); break;
        default: c.State = -1; break;
        }
    });
}

// Runs the machine of the radix and the checks shared by both drivers. Returns -1 on failure, the
// final state for radixes other than 10, and 0 for decimal text, whose range the caller checks.
int UnionNumber::RunMachine(NumParCon& c, int radix, bool isSigned) {
    switch (radix) {
    case 2: GetBinNum(c); break;
    case 8: GetOctNum(c); break;
    case 10: isSigned ? GetIntNum(c) : GetUIntNum(c); break;
    default: GetHexNum(c); break;
    }
    // Octal must stay out of this test: its state 1 means digits were read, and "17" would become
    // 0.
    if ((radix == 2 || radix == 16) && c.State == 1) {
        // A lone "0", after optional spaces.
        c.Value = 0;
        c.Setted = true;
        return 1;
    }
    // Setted catches text that ends without a digit, such as "0x", "#" or "-", where the state
    // itself is no error.
    if (!c.Setted || c.State == -1) return -1;
    if (radix != 10) return c.State;
    return 0;
}

int UnionNumber::TryParse2(std::u16string_view text, int radix, UnionNumber& result, std::uint64_t mask,
                           int hexCount) {
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) return -1;
    NumParCon c(text.data(), static_cast<int>(text.size()), hexCount);
    const int r = RunMachine(c, radix, false);
    // Assigned even when the machine failed, so callers must check the return code before using
    // the result. Only the length check above leaves it untouched.
    result = UnionNumber(c.Value);
    // Failures and all non-decimal results leave here, so the mask limits decimal text only. A
    // positive return is therefore a final state for other radixes and c.Count for decimal.
    if (r != 0) return r;
    // Compared as unsigned, so a value with the top bit set counts as large, not negative. With a
    // mask of 255, "300" is rejected and "255" passes.
    if (static_cast<std::uint64_t>(c.Value) > mask) return -1;
    return c.Count;
}

} // namespace Tarnix::CalcHelper
