// Pasted and dropped number text, with every provider, radix and a few cultures. A text that reads
// must hold a value whose shown (grouped) and plain texts read back to it; trimming first changes
// nothing; and white space inside the number is never let in by the paste path alone.
#include "FuzzInput.h"
#include "FuzzProviders.h"

#include "core/CalcProviders.h"
#include "core/NumberCulture.h"
#include "core/PastedText.h"

#include <cstdlib>

using namespace Tarnix::CalcHelper;
using namespace Tarnix::CalcHelper::CalcNumProvider;

namespace {
// English, French (narrow no-break space), German, Indian (12,34,567), Swiss, Swedish (no-break
// space and a minus of its own), and no grouping at all.
const NumberCulture kCultures[] = {
    {u",", 3, u"-", 0},      {u"\u202F", 3, u"-", 0}, {u".", 3, u"-", 0},      {u",", 3, u"-", 2},
    {u"\u2019", 3, u"-", 0}, {u"\u00A0", 3, u"\u2212", 0}, {u"", 0, u"-", 0},  {u",", 0, u"-", 0},
};

std::u16string Shown(const ICalcProvider& p, UnionNumber v, int radix) {
    switch (radix) {
    case 2: return p.ToBinString(v);
    case 8: return p.ToOctString(v);
    case 10: return p.ToDecString(v);
    default: return p.ToHexString(v);
    }
}

bool SameAtWidth(const ICalcProvider& p, UnionNumber a, UnionNumber b) {
    const auto mask = static_cast<std::uint64_t>(p.Mask());
    return (a.UInt64() & mask) == (b.UInt64() & mask);
}

void ExpectReadsBack(const ICalcProvider& p, std::u16string_view text, int radix, UnionNumber expected) {
    UnionNumber back;
    if (ParsePastedText(p, text, radix, back) <= 0) std::abort();
    if (!SameAtWidth(p, back, expected)) std::abort();
}

// Digits written as the culture groups them: the lowest group of GroupSize digits, each one above it
// of HigherGroupSize (GroupSize when 0), the leading one of what is left.
std::u16string GroupDigits(std::u16string_view digits, const NumberCulture& culture) {
    if (culture.GroupSize <= 0 || culture.GroupSeparator.empty()) return std::u16string(digits);
    const std::size_t higher = culture.HigherGroupSize > 0 ? culture.HigherGroupSize : culture.GroupSize;
    std::u16string grouped;
    std::size_t size = culture.GroupSize;
    std::size_t end = digits.size();
    while (end > size) {
        grouped.insert(0, digits.substr(end - size, size));
        grouped.insert(0, culture.GroupSeparator);
        end -= size;
        size = higher;
    }
    grouped.insert(0, digits.substr(0, end));
    return grouped;
}

// Decimal text that only the culture's form reads: a minus sign, then digits either bare or with
// the separator exactly where the culture puts one, and nothing else.
bool InCultureForm(std::u16string_view text, const NumberCulture& culture) {
    if (text.starts_with(culture.MinusSign)) text.remove_prefix(culture.MinusSign.size());
    else if (text.starts_with(u'-')) text.remove_prefix(1);
    std::u16string digits;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] >= u'0' && text[i] <= u'9') {
            digits += text[i++];
        } else if (!culture.GroupSeparator.empty() && text.substr(i).starts_with(culture.GroupSeparator)) {
            i += culture.GroupSeparator.size();
        } else {
            return false;
        }
    }
    return !digits.empty() && (text == digits || text == GroupDigits(digits, culture));
}

// White space left inside the trimmed text that is not part of the culture's own separator.
bool HasForeignInnerWhiteSpace(std::u16string_view trimmed, const NumberCulture& culture) {
    for (const char16_t c : trimmed)
        if (IsWhiteSpace(c) && culture.GroupSeparator.find(c) == std::u16string::npos) return true;
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const ICalcProvider& p = FuzzChoice::Provider(data[0]);
    const int radix = FuzzChoice::Radix(data[0]);
    const bool wide = (data[0] & 0x20) != 0;
    const NumberCulture& culture = kCultures[data[1] & 7];
    SetCurrentCulture(culture);
    const std::u16string text = FuzzText(data + 2, size - 2, wide);

    UnionNumber value;
    const int r = ParsePastedText(p, text, radix, value);

    const std::u16string_view trimmed = TrimWhiteSpace(text);
    if (!trimmed.empty() && (IsWhiteSpace(trimmed.front()) || IsWhiteSpace(trimmed.back()))) std::abort();
    UnionNumber fromTrimmed;
    const int rt = ParsePastedText(p, trimmed, radix, fromTrimmed);
    if ((r > 0) != (rt > 0)) std::abort();
    if (r <= 0) return 0;
    if (!SameAtWidth(p, value, fromTrimmed)) std::abort();

    UnionNumber machine;
    const bool machinesRead = p.TryParse(trimmed, radix, machine) > 0;
    if (HasForeignInnerWhiteSpace(trimmed, culture) && !machinesRead) std::abort();
    // What the machines refuse is read only in the culture's exact form, and means the same.
    if (!machinesRead && (radix != 10 || !InCultureForm(trimmed, culture))) std::abort();

    // What a box shows, alone or with a terminal's line end and a cell's tab around it.
    const std::u16string shown = Shown(p, value, radix);
    ExpectReadsBack(p, shown, radix, value);
    ExpectReadsBack(p, u"\t" + shown + u"\r\n", radix, value);
    ExpectReadsBack(p, p.ToString(value, radix), radix, value);
    // The shown decimal text is in the culture's grouping: a separator only where it puts one.
    if (radix == 10 && !InCultureForm(shown, culture)) std::abort();
    return 0;
}
