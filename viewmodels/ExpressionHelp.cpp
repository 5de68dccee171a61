/*
 * Turns one constant table of help rows into the nested maps that a page can bind to. The table is
 * the single source: Entries hands out its raw rows, while the constructor groups the same rows by
 * section once, when Instance is first called. Nothing changes afterwards, so Sections needs no
 * notification.
 */
#include "viewmodels/ExpressionHelp.h"

#include <QVariantMap>

#include <array>

namespace Tarnix::Viewer {

namespace {

// Grouped by section, in the order the page shows them.
constexpr std::array s_entries{
    HelpEntry{"Modes", "(none)", "integers of the chosen type; the operators below", "7 / 2", 1, "3"},
    HelpEntry{"Modes", "' first", "single precision: decimals, + - * / %, functions", "' 1.5 * 3", 3, "4.5"},
    HelpEntry{"Modes", "'' or \" first", "double precision, the same operations", "'' 1 / 4", 4, "0.25"},
    HelpEntry{"Operands", "12  1,000", "decimal (commas and _ may group)", "1,000 + 1_0", 1, "1010"},
    HelpEntry{"Operands", "FF  0x1F", "hexadecimal (a letter A-F, or 0x)", "FF + 0x1", 1, "256"},
    HelpEntry{"Operands", "@17  #101", "octal, binary", "@17 + #101", 1, "20"},
    HelpEntry{"Operands", "max  min", "the limits of the type", "max", 1, "9223372036854775807"},
    HelpEntry{"Operands", "nb1 … nb4", "the number boxes' values", "nb1 - nb1", 1, "0"},
    HelpEntry{"Operands", "$name", "a variable of the Vars page", "$step * 2", 1, "32"},
    HelpEntry{"Operands", "e  pi  inf  nan", "constants of the float modes", "'' pi * 0 + e - e", 4, "0"},
    HelpEntry{"Operands", "0x  #  @ (floats)", "a float's bit pattern", "' 0x3F800000 + 1", 3, "2"},
    HelpEntry{"Operators", "+  -  *  /  %", "add, subtract, multiply, divide, remainder", "-7 % 3", 1, "-1"},
    HelpEntry{"Operators", "&  |  ^", "and, or, exclusive or", "6 ^ 3", 1, "5"},
    HelpEntry{"Operators", "~  -", "complement, negate (before an operand)", "~5", 1, "-6"},
    HelpEntry{"Operators", "<<  >>  >>>", "shift left, right (keeps the sign), right (fills with 0)",
              "-16 >> 2", 1, "-4"},
    HelpEntry{"Operators", "<  >", "rotate left, right", "1 > 1", 0, "8000000000000000"},
    HelpEntry{"Operators", "( )", "brackets; ( after an operand multiplies", "2(3 + 4)", 1, "14"},
    HelpEntry{"Operators", "order", "| then ^ then & then shifts, + -, * / %, then ~ and -", "1 | 2 * 3", 1,
              "7"},
    HelpEntry{"Operators", "(floats)", "no & | ^ ~ or shifts in the float modes", "' 6 & 3", 3, ""},
    HelpEntry{"Functions", "sin cos tan", "and sinh cosh tanh, asin acos atan (radians)", "'' cos(0)", 4,
              "1"},
    HelpEntry{"Functions", "sqrt exp", "square root, e to the power", "'' sqrt(2.25)", 4, "1.5"},
    HelpEntry{"Functions", "in lg lb", "logarithm: natural, base 10, base 2 (also ld)", "'' lb(8)", 4, "3"},
    HelpEntry{"Functions", "pow(x, y)", "x to the power y", "'' pow(2, 10)", 4, "1024"},
    HelpEntry{"Functions", "log(x, b)", "logarithm of x to base b", "'' log(100, 10)", 4, "2"},
    HelpEntry{"Functions", "cif cuf", "the integer in a bit pattern (signed, unsigned) as a float",
              "'' cif(0x10)", 4, "16"},
    HelpEntry{"Functions", "(integers)", "no functions in integer mode", "sqrt(4)", 1, ""},
};

} // namespace

ExpressionHelp& ExpressionHelp::Instance() {
    static ExpressionHelp* s_instance = new ExpressionHelp(); // lives as long as the process
    return *s_instance;
}

// The span views constant static storage, so it stays valid for the whole run and the caller owns
// nothing. Its rows still hold the form as a number and a refused result as an empty string.
std::span<const HelpEntry> ExpressionHelp::Entries() {
    return s_entries;
}

// The form is used directly as an index, so the order of the names must match the numbering of
// HelpEntry::Form: 4 gives "DOUBLE". The bound 7 is the array's length and must change with it; -1
// or 7 gives an empty text.
QString ExpressionHelp::FormName(int form) {
    static const char* const names[] = {"HEX", "INT", "UINT", "FLOAT", "DOUBLE", "OCT", "BIN"};
    return form >= 0 && form < 7 ? QString::fromLatin1(names[form]) : QString();
}

// A group ends where the section text differs from the running title, so only neighbouring rows
// are joined. Rows of one section placed apart in the table would appear as two sections with the
// same title.
ExpressionHelp::ExpressionHelp() {
    QString title;
    QVariantList entries;
    // Captures by reference, so it stores whatever title and rows have been collected at the
    // moment of the call. The check for emptiness matters at the first row, where no section is
    // pending yet.
    auto flush = [&] {
        if (!entries.isEmpty())
            _sections.append(
                QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("entries"), entries}});
        entries.clear();
    };
    for (const HelpEntry& e : s_entries) {
        const QString section = QString::fromUtf8(e.Section);
        if (section != title) {
            // Must run before the title changes, because the collected rows belong to the previous
            // section.
            flush();
            title = section;
        }
        // An empty result is shown as "refused" without its form, so the Form of the sqrt(4) row
        // is never seen. Otherwise the name is put in front: form 0 with "5" would read "HEX 5".
        const QString result = QString::fromUtf8(e.Result);
        entries.append(QVariantMap{
            {QStringLiteral("written"), QString::fromUtf8(e.Written)},
            {QStringLiteral("meaning"), QString::fromUtf8(e.Meaning)},
            {QStringLiteral("example"), QString::fromUtf8(e.Example)},
            {QStringLiteral("result"),
             result.isEmpty() ? QStringLiteral("refused") : FormName(e.Form) + QLatin1Char(' ') + result},
        });
    }
    // The loop stores a section only when the next one begins, so the last section is still
    // pending here and would be lost.
    flush();
}

} // namespace Tarnix::Viewer
