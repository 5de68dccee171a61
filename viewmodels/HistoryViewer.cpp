/*
 * Records expressions and box operations in one HistoryList and acts on its rows. Expressions come
 * in through CommitExpression, which skips a repeat of the last committed text and type, and then
 * AddExpression, which evaluates under a temporarily switched number type. Box operations arrive
 * by the Operated signal that each NumberBox emits after its result is in place. The number type
 * is static state shared with the other pages, so the order of setting, reading and restoring it
 * matters. The copy methods look the row up again on each call and yield an empty text when it is
 * outside the list.
 */
#include "viewmodels/HistoryViewer.h"

#include "core/CopyFormats.h"
#include "expression/ExpHelper2.h"
#include "viewmodels/CalcNumber.h"
#include "viewmodels/ExpressionViewer.h"
#include "viewmodels/VarViewer.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Tarnix::Viewer {

using CalcHelper::CalcNumber;
using CalcHelper::ExpHelper2;
using CalcHelper::ExpNumber;
using CalcHelper::UnionNumber;
using BoxOperator = NumberBox::BoxOperator;

namespace {

// The view borrows the string's own buffer, so the QString must outlive it and stay unchanged
// meanwhile.
std::u16string_view View(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}

QString MessageOf(CalcHelper::MessageText m) {
    return m == nullptr ? QString() : QString::fromStdU16String(std::u16string(m));
}

void ToClipboard(const QString& text) {
    if (text.isEmpty()) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

// FormText casts the number to ResultForm, so a value from outside must be tested here first.
bool ValidForm(int form) {
    return form >= 0 && form <= 6;
}

} // namespace

HistoryViewer& HistoryViewer::Instance() {
    static HistoryViewer* const instance = new HistoryViewer();
    return *instance;
}

HistoryViewer::HistoryViewer() {
    // The signal does not carry its sender, so each connection captures its box. The pointers stay
    // valid because NumberBoxes never deletes its boxes.
    for (NumberBox* box : NumberBox::NumberBoxes()) {
        connect(box, &NumberBox::Operated, this,
                [this, box](BoxOperator op, int operand, qint64 left, qint64 right) {
                    BoxOperated(*box, op, operand, left, right);
                });
    }
}

// The prefix decides after leading spaces: a double quote or two single quotes mean Double, one
// single quote means Single, anything else, including an empty text, Integer.
HistoryEntry::Mode HistoryViewer::ModeOf(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i >= text.size()) return HistoryEntry::Mode::Integer;
    if (text[i] == u'"') return HistoryEntry::Mode::Double;
    if (text[i] != u'\'') return HistoryEntry::Mode::Integer;
    return i + 1 < text.size() && text[i + 1] == u'\'' ? HistoryEntry::Mode::Double
                                                       : HistoryEntry::Mode::Single;
}

QString HistoryViewer::OperationText(BoxOperator op, int target, int operand) {
    static const char16_t* const symbols[] = {u"+",   u"−",   u"×",   u"÷",   u"mod", u"and", u"or",
                                              u"xor", u"shl", u"shr", u"sar", u"rol", u"ror"};
    const auto i = static_cast<std::size_t>(op);
    const QString symbol = i < std::size(symbols) ? QString::fromUtf16(symbols[i]) : QStringLiteral("?");
    // Box indexes count from 0 and names from 1: Add with target 2 and operand 3 gives "nb3 + nb4
    // → nb3". The first arg fills both %1 places.
    return QStringLiteral("nb%1 %2 nb%3 → nb%1").arg(target + 1).arg(symbol).arg(operand + 1);
}

// Reads the result from the target box, which by now holds it. The left and right values come with
// the signal because the operation has overwritten the left one; Reevaluate needs both later.
void HistoryViewer::BoxOperated(const NumberBox& target, BoxOperator op, int operand, qint64 left,
                                qint64 right) {
    const CalcNumber& result = *target.Number();
    HistoryEntry e;
    e.kind = HistoryEntry::Kind::BoxOperation;
    e.text = OperationText(op, target.ListIndex(), operand);
    e.size = CalcNumber::NumSize();
    e.isSigned = CalcNumber::Signed();
    e.radix = result.FromBase();
    e.value = result.ValueBuffer();
    e.hasMessage = result.HasMessage();
    e.message = MessageOf(result.Message());
    e.op = static_cast<int>(op);
    e.target = target.ListIndex();
    e.operand = operand;
    e.left = UnionNumber(static_cast<std::int64_t>(left));
    e.right = UnionNumber(static_cast<std::int64_t>(right));
    _entries.Add(std::move(e));
}

bool HistoryViewer::AddExpression(const QString& text, int size, bool isSigned) {
    if (text.trimmed().isEmpty()) return false;
    // The live type may be the variables' signed 64 bits; the evaluation is in the type asked for,
    // and the expression's own type is back afterwards.
    ExpNumber::SetNumSize(size);
    ExpNumber::SetSigned(isSigned);
    const ExpNumber r = ExpHelper2::Calc(View(text));
    HistoryEntry e;
    // Size and sign are read back while the evaluation's type is still live; after the restore
    // below they could describe another type.
    e.size = ExpNumber::NumSize();
    e.isSigned = ExpNumber::Signed();
    // Restored ahead of the test below, so a rejected text also leaves the expression's type in
    // place.
    VarViewer::RestoreExpressionType();
    // An empty message marks a text that is no expression; a message with words, such as
    // "undefined", is a result and is recorded.
    if (r.HasMessage() && *r.Message() == u'\0') return false; // not an expression
    e.kind = HistoryEntry::Kind::Expression;
    e.text = text;
    e.mode = ModeOf(text);
    e.radix = 16;
    e.value = r.ValueBuffer();
    e.hasMessage = r.HasMessage();
    e.message = MessageOf(r.Message());
    _entries.Add(std::move(e));
    return true;
}

bool HistoryViewer::CommitExpression(const QString& text) {
    const int size = VarViewer::LastSize();
    const bool isSigned = VarViewer::LastSigned();
    // Type counts as well as text: the same text committed as Int32 and then as Int64 gives two
    // entries.
    if (text == _committedText && size == _committedSize && isSigned == _committedSigned) return false;
    if (!AddExpression(text, size, isSigned)) return false;
    // Remembered only after an entry was added, so a rejected text does not replace the last
    // commit.
    _committedText = text;
    _committedSize = size;
    _committedSigned = isSigned;
    return true;
}

bool HistoryViewer::ExpressionPageLeft() {
    return CommitExpression(ExpressionViewer::Instance().LastExp());
}

// An expression returns even when its result is a message, since its text is what goes back. A box
// operation has only its value to give, so a message stops it.
void HistoryViewer::PutBack(int row) {
    const HistoryEntry* e = _entries.At(row);
    if (e == nullptr) return;
    if (e->kind == HistoryEntry::Kind::Expression) {
        // What returns is committed already: leaving the page afterwards adds nothing.
        _committedText = e->text;
        _committedSize = e->size;
        _committedSigned = e->isSigned;
        emit expressionPutBack(e->text, TypeIndex(row));
        return;
    }
    NumberBox* selected = NumberBox::Selected();
    if (e->hasMessage || selected == nullptr) return;
    CalcNumber& n = *selected->Number();
    // A box that shows a message becomes usable with the value, as after a drop.
    n.Reset(false);
    n.TakeRawValue(e->value.Int64());
}

bool HistoryViewer::Reevaluate(int row) {
    const HistoryEntry* found = _entries.At(row);
    if (found == nullptr) return false;
    // A copy, not the pointer: Add may reallocate the ring or write the new entry over this very
    // slot.
    const HistoryEntry e = *found;
    if (e.kind == HistoryEntry::Kind::Expression)
        return AddExpression(e.text, VarViewer::LastSize(), VarViewer::LastSigned());
    // Works on numbers outside the four boxes, so the boxes keep their values. Apply emits no
    // Operated, which leaves the Add below as the one new entry.
    CalcNumber a;
    CalcNumber b;
    a.SetValueBuffer(e.left);
    b.SetValueBuffer(e.right);
    NumberBox::Apply(static_cast<BoxOperator>(e.op), a, b);
    // Text, radix, operator and operands carry over, so the new entry can itself be worked out
    // again; only type, value and message are fresh.
    HistoryEntry again = e;
    again.size = CalcNumber::NumSize();
    again.isSigned = CalcNumber::Signed();
    again.value = a.ValueBuffer();
    again.hasMessage = a.HasMessage();
    again.message = MessageOf(a.Message());
    _entries.Add(std::move(again));
    return true;
}

void HistoryViewer::Remove(int row) {
    _entries.RemoveAt(row);
}

void HistoryViewer::Clear() {
    _entries.Clear();
}

// Signed types take 1 to 4 by width and unsigned ones 5 to 8: Int32 gives 1 + 2 = 3, UInt8 gives 1
// + 0 + 4 = 5.
int HistoryViewer::TypeIndex(int row) const {
    const HistoryEntry* e = _entries.At(row);
    if (e == nullptr) return -1;
    const int width = e->size == 1 ? 0 : e->size == 2 ? 1 : e->size == 4 ? 2 : 3;
    return 1 + width + (e->isSigned ? 0 : 4);
}

QString HistoryViewer::FormText(int row, int form) const {
    const HistoryEntry* e = _entries.At(row);
    if (e == nullptr || !ValidForm(form)) return {};
    if (e->hasMessage) return e->message;
    const CalcHelper::CopySource source = CalcHelper::ResultFormSource(
        e->value, e->size, e->isSigned, static_cast<CalcHelper::ResultForm>(form));
    return QString::fromStdString(CalcHelper::FormatCopy(CalcHelper::CopyFormat::Plain, source));
}

void HistoryViewer::CopyForm(int row, int form) const {
    ToClipboard(FormText(row, form));
}

// Decimal splits by sign into INT or UINT. A float entry gives 0, so its integer form is Hex
// whatever its radix field says.
int HistoryViewer::IntegerForm(int row) const {
    const HistoryEntry* e = _entries.At(row);
    if (e == nullptr || e->mode != HistoryEntry::Mode::Integer) return 0;
    switch (e->radix) {
    case 10: return e->isSigned ? 1 : 2;
    case 8: return 5;
    case 2: return 6;
    default: return 0;
    }
}

int HistoryViewer::FloatForm(int row) const {
    const HistoryEntry* e = _entries.At(row);
    return e != nullptr && e->mode == HistoryEntry::Mode::Single ? 3 : 4;
}

QString HistoryViewer::CopyAsText(int row, const QString& format, bool asFloat) const {
    const HistoryEntry* e = _entries.At(row);
    const CalcHelper::CopyFormatInfo* info = CalcHelper::FindCopyFormat(format.toStdString());
    if (e == nullptr || e->hasMessage || info == nullptr) return {};
    // Both calls return a valid form for any row, so the cast below needs no ValidForm test.
    const int form = asFloat ? FloatForm(row) : IntegerForm(row);
    const CalcHelper::CopySource source = CalcHelper::ResultFormSource(
        e->value, e->size, e->isSigned, static_cast<CalcHelper::ResultForm>(form));
    return QString::fromStdString(CalcHelper::FormatCopy(info->Format, source));
}

void HistoryViewer::CopyAs(int row, const QString& format, bool asFloat) const {
    ToClipboard(CopyAsText(row, format, asFloat));
}

bool HistoryViewer::Value(int row, qint64& raw) const {
    const HistoryEntry* e = _entries.At(row);
    if (e == nullptr || e->hasMessage) return false;
    // An integer entry as its type reads it (see DragDrop); a float's bit pattern as it is.
    raw = (e->mode == HistoryEntry::Mode::Integer ? e->value.ReadAtWidth(e->size, e->isSigned) : e->value)
              .Int64();
    return true;
}

} // namespace Tarnix::Viewer
