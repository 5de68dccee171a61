/*
 * Turns pasted text into a number, and words the reason when that fails. ParsePastedText trims the
 * text and offers it to the provider's TryParse first; only refused decimal text is rewritten by
 * UngroupCultureDecimal and offered a second time. PasteFailureReason parses nothing: it walks the
 * trimmed characters, and when it finds none out of place it concludes that the number has no
 * digits or is too large, so its answer makes sense only after a refusal. Both paths read the
 * current culture, which must not change between the two calls if the reason is to match the
 * refusal.
 */
#include "core/PastedText.h"

#include "core/TypeText.h"

namespace Tarnix::CalcHelper {

bool IsWhiteSpace(char16_t c) {
    // Settles everything up to the space here, so control characters such as NUL are not white
    // space and never reach the switch.
    if (c <= u' ') return c == u' ' || (c >= u'\t' && c <= u'\r');
    switch (c) {
    case u'\u0085':
    case u'\u00A0':
    case u'\u1680':
    case u'\u2028':
    case u'\u2029':
    case u'\u202F':
    case u'\u205F':
    case u'\u3000': return true;
    default: return c >= u'\u2000' && c <= u'\u200A';
    }
}

std::u16string_view TrimWhiteSpace(std::u16string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin]))
        ++begin;
    // Stopping at `begin` makes text of nothing but white space come out empty. The result is a
    // view into the caller's characters, which must outlive it.
    while (end > begin && IsWhiteSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

bool UngroupCultureDecimal(std::u16string_view text, const NumberCulture& culture, std::u16string& out) {
    out.clear();
    const std::u16string_view minus = culture.MinusSign;
    bool negative = false;
    // The culture's sign goes first because it may be longer than one character; at most one sign
    // is removed.
    if (!minus.empty() && text.starts_with(minus)) {
        negative = true;
        text.remove_prefix(minus.size());
    } else if (text.starts_with(u'-')) {
        // The machines' own minus sign is still a minus sign.
        negative = true;
        text.remove_prefix(1);
    }
    const std::u16string_view separator = culture.GroupSeparator;
    const bool grouped = culture.GroupSize > 0 && !separator.empty();
    const int first = culture.GroupSize;
    const int higher = culture.HigherGroupSize > 0 ? culture.HigherGroupSize : first;
    // The output gets the ASCII sign whichever form was read. After a false return `out` may hold
    // a partial number.
    if (negative) out += u'-';
    // Groups are checked as they end: the leading group has 1 to `higher` digits, each one after it
    // but the last exactly `higher`, and the last, the lowest digits, exactly `first`.
    int separators = 0;
    int run = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char16_t c = text[i];
        if (c >= u'0' && c <= u'9') {
            out += c;
            ++run;
            ++i;
        } else if (grouped && text.substr(i).starts_with(separator)) {
            // With a last group of 3 and higher groups of 2, "12,34,567" ends runs of 2 and 2 here
            // and leaves 3 for the final test, while "123,456" fails because 3 exceeds 2.
            if (run == 0 || run > higher || (separators > 0 && run != higher)) return false;
            ++separators;
            run = 0;
            i += separator.size();
        } else {
            return false;
        }
    }
    // Catches empty text, a lone sign and a trailing separator.
    if (run == 0) return false;
    return separators == 0 || run == first;
}

int ParsePastedText(const ICalcProvider& provider, std::u16string_view text, int radix, UnionNumber& result) {
    text = TrimWhiteSpace(text);
    const int r = provider.TryParse(text, radix, result);
    // Text the provider already accepts is never reread as grouped, so its own reading wins.
    if (r > 0 || radix != 10) return r;
    std::u16string plain;
    if (!UngroupCultureDecimal(text, CurrentCulture(), plain)) return r;
    return provider.TryParse(plain, radix, result);
}

} // namespace Tarnix::CalcHelper

namespace Tarnix::CalcHelper {

namespace {
std::u16string RadixName(int radix) {
    return radix == 16 ? u"hexadecimal" : radix == 8 ? u"octal" : radix == 2 ? u"binary" : u"decimal";
}
bool IsDigitOf(char16_t c, int radix) {
    // The digit must lie below the radix, so '8' is refused in octal.
    if (c >= u'0' && c <= u'9') return c - u'0' < radix;
    if (radix != 16) return false;
    return (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}
// The text as a reason quotes it: a long one cut, with an ellipsis.
std::u16string Quoted(std::u16string_view text) {
    constexpr std::size_t kLongest = 24;
    if (text.size() <= kLongest) return u"\"" + std::u16string(text) + u"\"";
    return u"\"" + std::u16string(text.substr(0, kLongest)) + u"\u2026\"";
}
} // namespace

std::u16string PasteFailureReason(std::u16string_view text, int radix, int bits, bool isSigned) {
    const std::u16string_view trimmed = TrimWhiteSpace(text);
    if (trimmed.empty()) return u"the pasted text holds no number";
    const NumberCulture& culture = CurrentCulture();
    const std::u16string_view group = culture.GroupSeparator;
    const std::u16string_view minus = culture.MinusSign;
    std::size_t digits = 0;
    std::size_t i = 0;
    while (i < trimmed.size()) {
        const char16_t c = trimmed[i];
        std::size_t step = 1;
        if (IsDigitOf(c, radix)) {
            ++digits;
        } else if (c == u' ' || c == u',' || c == u'_') {
            // the machines' own separators
        } else if (radix == 10 && !group.empty() && trimmed.substr(i).starts_with(group)) {
            step = group.size();
        } else if (radix == 10 && i == 0 && !minus.empty() && trimmed.starts_with(minus)) {
            step = minus.size();
        } else if (radix == 10 && i == 0 && c == u'-') {
        } else if (radix == 16 && (c == u'x' || c == u'X') && i == 1 && trimmed[0] == u'0') {
            // Forgetting the leading zero makes a bare "0x" end as having no digits.
            digits = 0; // "0x" is a prefix
        } else {
            // The index counts from 0 and the message from 1: "12G" stops at index 2 and reports
            // position 3.
            const auto position = static_cast<unsigned long long>(i + 1);
            return u"pasted text " + Quoted(trimmed) + u" is not " + RadixName(radix) + u" at position " +
                   WidenAscii(std::to_string(position));
        }
        i += step;
    }
    if (digits == 0) return u"pasted text " + Quoted(trimmed) + u" has no " + RadixName(radix) + u" digits";
    // A decimal limit depends on signedness, so the range is quoted; in the other radices the
    // width alone is named.
    if (radix == 10)
        return u"pasted text " + Quoted(trimmed) + u" does not fit " + TypeName(bits, isSigned) + u" (" +
               RangeText(bits, isSigned) + u")";
    return u"pasted text " + Quoted(trimmed) + u" has too many " + RadixName(radix) + u" digits for " +
           WidenAscii(std::to_string(bits)) + u" bits";
}

} // namespace Tarnix::CalcHelper
