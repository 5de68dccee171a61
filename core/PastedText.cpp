#include "core/PastedText.h"

namespace Tarnix::CalcHelper {

bool IsWhiteSpace(char16_t c) {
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
    while (end > begin && IsWhiteSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

bool UngroupCultureDecimal(std::u16string_view text, const NumberCulture& culture, std::u16string& out) {
    out.clear();
    const std::u16string_view minus = culture.MinusSign;
    bool negative = false;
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
            if (run == 0 || run > higher || (separators > 0 && run != higher)) return false;
            ++separators;
            run = 0;
            i += separator.size();
        } else {
            return false;
        }
    }
    if (run == 0) return false;
    return separators == 0 || run == first;
}

int ParsePastedText(const ICalcProvider& provider, std::u16string_view text, int radix, UnionNumber& result) {
    text = TrimWhiteSpace(text);
    const int r = provider.TryParse(text, radix, result);
    if (r > 0 || radix != 10) return r;
    std::u16string plain;
    if (!UngroupCultureDecimal(text, CurrentCulture(), plain)) return r;
    return provider.TryParse(plain, radix, result);
}

} // namespace Tarnix::CalcHelper
