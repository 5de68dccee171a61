#include "core/NumberLines.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

using namespace Tarnix::CalcHelper;

namespace {

bool IsDigitChar(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

// Checks what every arrangement must give: the lines cover the text, each fits, and each line
// after the first starts a group (after a separator, or at a multiple of `group` from the right).
void ExpectGroupLines(std::u16string_view text, int capacity, int group, const std::vector<int>& lines) {
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(std::accumulate(lines.begin(), lines.end(), 0), static_cast<int>(text.size()));
    int start = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(VisibleLength(text, start, start + lines[i]), capacity) << "line " << i;
        if (i > 0) {
            const bool afterSeparator = !IsDigitChar(text[start - 1]) && IsDigitChar(text[start]);
            const bool plainBoundary = group > 0 && (static_cast<int>(text.size()) - start) % group == 0;
            EXPECT_TRUE(afterSeparator || plainBoundary) << "line " << i << " starts inside a group";
        }
        if (i > 0 && i + 1 < lines.size()) {
            EXPECT_EQ(lines[i], lines[1]) << "middle lines differ";
        }
        start += lines[i];
    }
}

} // namespace

TEST(NumberLines, LongestTextsBreakBetweenGroups) {
    const std::u16string bin =
        u"1000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000";
    const std::u16string plainBin(63, u'1');
    struct Row {
        std::u16string text;
        int group;
        int widest; // the longest part that cannot break
    } rows[] = {
        {bin, 0, 5},
        {u"FFFF FFFF FFFF FFFF", 0, 5},
        {u"1 777 777 777 777 777 777 777", 0, 4},
        {u"-9,223,372,036,854,775,808", 0, 4},
        {u"-9.223.372.036.854.775.808", 0, 4},
        {u"-9\u202F223\u202F372\u202F036\u202F854\u202F775\u202F808", 0, 4},
        {u"-92,23,37,20,36,85,47,75,808", 0, 4}, // groups of two above the thousands
        {u"18,446,744,073,709,551,615", 0, 4},
        {plainBin, 4, 4},
        {u"1777777777777777777777", 3, 3},
        {u"-9223372036854775808", 3, 3},
        {u"FFFFFFFFFFFFFFF", 4, 4},
        {u"0x7FFFFFFFFFFFFFFF", 4, 6},
    };
    for (const Row& r : rows) {
        for (int capacity : {3, 4, 5, 6, 7, 9, 12, 16, 21, 30, 45, 80}) {
            SCOPED_TRACE(std::string(r.text.begin(), r.text.end()) + " in " + std::to_string(capacity));
            const std::vector<int> lines = NumberLineLengths(r.text, capacity, r.group);
            if (lines.empty()) {
                // Only when a part that cannot break is wider than a line.
                EXPECT_LT(capacity, r.widest);
                continue;
            }
            ExpectGroupLines(r.text, capacity, r.group, lines);
        }
    }
}

TEST(NumberLines, ChosenLines) {
    struct Row {
        std::u16string text;
        int capacity, group;
        std::vector<int> lines;
    } rows[] = {
        {u"1 0000", 6, 0, {6}},    // fits
        {u"1 0000", 5, 0, {2, 4}}, // the space ends the first line and takes no room
        {u"1 0000", 3, 0, {}},     // a group wider than the line
        {u"12345678", 5, 4, {4, 4}},
        {u"123456789", 4, 4, {1, 4, 4}}, // the short group on top, full lines below
        {u"-1234567", 4, 3, {2, 3, 3}},  // a sign is never alone on a line
        {u"0x1FFFF", 4, 4, {3, 4}},      // nor the prefix
        {u"-9,223,372,036,854,775,808", 12, 0, {3, 12, 11}},
        {u"undefined", 4, 3, {}}, // a message has no groups
        {u"", 4, 3, {0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.text.begin(), r.text.end()) + " in " + std::to_string(r.capacity));
        EXPECT_EQ(NumberLineLengths(r.text, r.capacity, r.group), r.lines);
    }
}
