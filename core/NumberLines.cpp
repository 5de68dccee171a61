#include "core/NumberLines.h"

#include <algorithm>

namespace Tarnix::CalcHelper {

namespace {

// Texts longer than any number are left to the ordinary wrapping; this keeps the search small.
constexpr int kLongestNumber = 256;

bool IsDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// Only the plain space hangs past a line's end; the no-break spaces some cultures group with take
// their room like any character.
bool IsSpace(char16_t c) {
    return c == u' ';
}

// Positions at which a line may begin: after a separator that stands between two digits, or, in
// a text without separators, at the group boundaries counted from the right.
std::vector<bool> BreakPositions(std::u16string_view text, int plainGroup) {
    const int n = static_cast<int>(text.size());
    std::vector<bool> at(static_cast<std::size_t>(n) + 1, false);
    bool separated = false;
    for (int i = 1; i + 1 < n; ++i) {
        if (IsDigit(text[i]) || !IsDigit(text[i - 1])) continue;
        int j = i;
        while (j < n && !IsDigit(text[j]))
            ++j;
        if (j < n) {
            at[static_cast<std::size_t>(j)] = true;
            separated = true;
        }
        i = j - 1;
    }
    if (!separated && plainGroup > 0) {
        // Digits after an optional sign and "0x"; anything else (a message) has no groups.
        int firstDigit = 0;
        if (firstDigit < n && (text[0] == u'-' || text[0] == u'\u2212')) ++firstDigit;
        if (n - firstDigit > 2 && text[firstDigit] == u'0' &&
            (text[firstDigit + 1] == u'x' || text[firstDigit + 1] == u'X'))
            firstDigit += 2;
        const bool digits = std::all_of(text.begin() + firstDigit, text.end(), IsHexDigit);
        for (int b = n - plainGroup; digits && b > firstDigit; b -= plainGroup)
            at[static_cast<std::size_t>(b)] = true;
    }
    return at;
}

} // namespace

int VisibleLength(std::u16string_view text, int begin, int end) {
    while (end > begin && IsSpace(text[static_cast<std::size_t>(end - 1)]))
        --end;
    return end - begin;
}

std::vector<int> NumberLineLengths(std::u16string_view text, int capacity, int plainGroup) {
    const int n = static_cast<int>(text.size());
    if (n == 0 || VisibleLength(text, 0, n) <= capacity) return {n};
    if (capacity <= 0 || n > kLongestNumber) return {};
    const std::vector<bool> at = BreakPositions(text, plainGroup);

    std::vector<int> best;
    int bestLast = 0;
    // `period` is the length of the middle lines, `first` that of the first line.
    for (int period = 1; period < n; ++period) {
        for (int first = 1; first < n; ++first) {
            if (!at[static_cast<std::size_t>(first)] || VisibleLength(text, 0, first) > capacity) continue;
            std::vector<int> lines{first};
            int start = first;
            bool fits = true;
            while (fits && n - start > period) {
                fits = at[static_cast<std::size_t>(start + period)] &&
                       VisibleLength(text, start, start + period) <= capacity;
                lines.push_back(period);
                start += period;
            }
            if (!fits || VisibleLength(text, start, n) > capacity) continue;
            // One width for the middle lines must also hold the last.
            if (lines.size() > 1 &&
                VisibleLength(text, start, n) > VisibleLength(text, first, first + period))
                continue;
            lines.push_back(n - start);
            const int last = n - start;
            if (best.empty() || lines.size() < best.size() ||
                (lines.size() == best.size() && last > bestLast)) {
                best = std::move(lines);
                bestLast = last;
            }
        }
    }
    return best;
}

} // namespace Tarnix::CalcHelper
