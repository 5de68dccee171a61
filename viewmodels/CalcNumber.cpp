#include "viewmodels/CalcNumber.h"

#include "core/CopyFormats.h"
#include "core/PastedText.h"
#include "core/TypeText.h"

#include "viewmodels/BitPad1.h"
#include "viewmodels/BoxUndo.h"
#include "viewmodels/GlobalShortCutKeyViewer.h"
#include "viewmodels/NumberBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include <string_view>

namespace Tarnix::CalcHelper {

namespace {
// The prebuilt change arguments of this file's properties.
const Tarnix::Viewer::PropertyChangedArgs kCanOperated{"CanOperated"};
const Tarnix::Viewer::PropertyChangedArgs kNegEnabled{"NegEnabled"};
const Tarnix::Viewer::PropertyChangedArgs kNumberString{"NumberString"};

// Each change to a number is one undo step, or part of the step of the action it belongs to.
using Change = Tarnix::Viewer::BoxUndo::Change;
} // namespace

namespace {
// A box keeps only the bits of its width: the limits and decimal digits of the narrow types, pasted
// negatives and dropped raw values come with bits above it, which widening would bring to light.
UnionNumber AtWidth(UnionNumber v) { return UnionNumber(v.Int64() & CalcNumber::CProvider().Mask()); }

// The constant numbers of the editing steps: digit widths of binary, octal and hexadecimal, and ten.
const UnionNumber s_num_1{std::int64_t{1}};
const UnionNumber s_num_3{std::int64_t{3}};
const UnionNumber s_num_4{std::int64_t{4}};
const UnionNumber s_num_10{std::int64_t{10}};

QString ToQString(const std::u16string& s) { return QString::fromStdU16String(s); }

std::u16string_view View(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}
} // namespace

CalcNumber::CalcNumber(Tarnix::NumberBox* parent) : ViewModelBase(parent), _parent(parent) {}

CalcNumber::CalcNumber() = default;

void CalcNumber::SetCanOperated(bool v) {
    const Change change;
    if (v == _canOperated) return;
    _canOperated = v;
    RaisePropertyChanged(kCanOperated);
    RaisePropertyChanged(kNegEnabled);
    RaisePropertyChanged(kNumberString);
    if (_parent != nullptr) UpdateOperators(v);
}

void CalcNumber::UpdateOperators(bool v) {
    const Tarnix::NumberBox* selected = Tarnix::NumberBox::Selected();
    if (selected == nullptr) return;
    bool enabled;
    if (selected == _parent) {
        enabled = v && !_parent->Partner().Number()->HasMessage();
    } else if (&selected->Partner() == _parent) {
        // The operand box of the operators: a message there must disable them too, or an operator
        // would use the value hidden under the message.
        enabled = v && !selected->Number()->HasMessage();
    } else {
        return;
    }
    Tarnix::Viewer::GlobalShortCutKeyViewer::Instance().SetOpEnabled(enabled);
}

void CalcNumber::SetNegEnabled(bool v) {
    if (v == _negEnabled) return;
    _negEnabled = v;
    RaisePropertyChanged(kNegEnabled);
}

QString CalcNumber::NumberString() const {
    if (HasMessage()) return QString::fromUtf16(Message());
    const ICalcProvider& p = CProvider();
    switch (_fromBase) {
    case 2: return ToQString(p.ToBinString(ValueBuffer()));
    case 8: return ToQString(p.ToOctString(ValueBuffer()));
    case 16: return ToQString(p.ToHexString(ValueBuffer()));
    default: return ToQString(p.ToDecString(ValueBuffer()));
    }
}

bool CalcNumber::Reset(bool update) {
    const Change change;
    if (_canOperated) return false;
    SetValueBuffer(UnionNumber::Zero);
    SetCanOperated(true);
    if (update) Tarnix::BitPad1::UpdateNum(this);
    return true;
}

void CalcNumber::ExplainRefusedDigit(int num) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    if (num < 0 || num > 15) return;
    const QString digit = QString(QChar(kDigits[num]));
    const char* radix = _fromBase == 16  ? "hexadecimal"
                        : _fromBase == 8 ? "octal"
                        : _fromBase == 2 ? "binary"
                                         : "decimal";
    if (num >= _fromBase) {
        emit Refused(QStringLiteral("%1 is not a digit in %2").arg(digit, QLatin1String(radix)));
        return;
    }
    const int bits = CProvider().MaxShift() + 1;
    if (_fromBase == 10) {
        const ICalcProvider& p = CProvider();
        const QString shown =
            ToQString(Signed() ? p.ToIntString(ValueBuffer()) : p.ToUIntString(ValueBuffer()));
        emit Refused(QStringLiteral("%1 does not fit %2 (%3)")
                         .arg(shown + digit, ToQString(TypeName(bits, Signed())),
                              ToQString(RangeText(bits, Signed()))));
        return;
    }
    emit Refused(QStringLiteral("another %1 digit does not fit %2 bits").arg(QLatin1String(radix)).arg(bits));
}

void CalcNumber::AppendNumber(int num) {
    const Change change(_parent != nullptr ? _parent->ListIndex() : -1);
    // A digit outside the entry radix would corrupt the value (a 9 in octal sets bit 3 of the next
    // digit): it is refused like a digit that does not fit.
    if (num < 0 || num >= _fromBase) {
        ExplainRefusedDigit(num);
        return;
    }
    if (!_canOperated) {
        SetValueBuffer(UnionNumber(static_cast<std::int64_t>(num)));
        SetCanOperated(true);
    } else {
        const UnionNumber value = ValueBuffer();
        if (num == 0 && value == 0) return; // leading zeros are not entered
        const ICalcProvider& p = CProvider();
        if (_fromBase == 10) {
            UnionNumber r;
            if (!p.TryAppend(value, num, r)) {
                ExplainRefusedDigit(num);
                return;
            }
            SetValueBuffer(AtWidth(r));
        } else {
            const UnionNumber k = _fromBase == 2 ? s_num_1 : _fromBase == 8 ? s_num_3 : s_num_4;
            const UnionNumber shifted = p.Shl(value, k);
            // A set bit would leave the width.
            if (p.Shr(shifted, k) != value) {
                ExplainRefusedDigit(num);
                return;
            }
            SetValueBuffer(p.Or(shifted, UnionNumber(static_cast<std::int64_t>(num))));
        }
    }
    RaisePropertyChanged(kNumberString);
    Tarnix::BitPad1::UpdateNum(this);
}

void CalcNumber::Bksp() {
    const Change change;
    if (Reset(true)) return;
    const ICalcProvider& p = CProvider();
    const UnionNumber value = ValueBuffer();
    switch (_fromBase) {
    case 16: SetValueBuffer(p.Shr(value, s_num_4)); break;
    case 8: SetValueBuffer(p.Shr(value, s_num_3)); break;
    case 2: SetValueBuffer(p.Shr(value, s_num_1)); break;
    default: SetValueBuffer(p.Div(value, s_num_10)); break;
    }
    RaisePropertyChanged(kNumberString);
    Tarnix::BitPad1::UpdateNum(this);
}

void CalcNumber::Clear() {
    const Change change;
    if (Reset(true)) return;
    if (ValueBuffer() == 0) return;
    SetValueBuffer(UnionNumber::Zero);
    RaisePropertyChanged(kNumberString);
    Tarnix::BitPad1::UpdateNum(this);
}

void CalcNumber::SetMaxOrMin(bool max) {
    const Change change;
    if (!_canOperated) {
        SetMessage(nullptr);
        SetCanOperated(true);
    }
    SetValueBuffer(AtWidth(max ? MaxValue() : MinValue()));
    RaisePropertyChanged(kNumberString);
    Tarnix::BitPad1::UpdateNum(this);
}

void CalcNumber::SetFromBase(int fb) {
    const Change change;
    // Only the four entry radixes exist; any other would make the digit rules meaningless.
    if (fb != 2 && fb != 8 && fb != 10 && fb != 16) return;
    if (fb == _fromBase) return;
    _fromBase = fb;
    RaisePropertyChanged(kNumberString);
}

void CalcNumber::UpdateValueBySize() {
    const Change change;
    if (HasMessage()) {
        SetValueBuffer(UnionNumber::Zero);
        if (_canOperated) RaisePropertyChanged(kNumberString); // the message disappears all the same
        else SetCanOperated(true);
    } else {
        SetValueBuffer(UnionNumber(ValueBuffer()._buffer & CProvider().Mask()));
        RaisePropertyChanged(kNumberString);
    }
    Tarnix::BitPad1::UpdateNum(this);
}

void CalcNumber::Restore(const State& s) {
    if (s == SavedState()) return;
    // Only the four entry radixes exist (as in SetFromBase).
    if (s.fromBase == 2 || s.fromBase == 8 || s.fromBase == 10 || s.fromBase == 16) _fromBase = s.fromBase;
    SetValueBuffer(s.value);
    SetMessage(s.message);
    if (s.canOperated != _canOperated) SetCanOperated(s.canOperated); // raises "NumberString" too
    else RaisePropertyChanged(kNumberString);
    Tarnix::BitPad1::UpdateNum(this);
}

void CalcNumber::RiseNumberStringChange() {
    RaisePropertyChanged(kNumberString);
    Tarnix::BitPad1::UpdateNum(this);
}

void CalcNumber::RiseAllInfoChange() {
    const Change change;
    _canOperated = !HasMessage();
    RaisePropertyChanged(kCanOperated);
    RaisePropertyChanged(kNegEnabled);
    RaisePropertyChanged(kNumberString);
    if (_parent != nullptr) Tarnix::Viewer::GlobalShortCutKeyViewer::Instance().SetOpEnabled(_canOperated);
    Tarnix::BitPad1::UpdateNum(this);
}

void CalcNumber::Negate() {
    const Change change;
    if (!NegEnabled()) return;
    SetValueBuffer(CProvider().Negate(ValueBuffer()));
    RaisePropertyChanged(kNumberString);
    Tarnix::BitPad1::UpdateNum(this);
}

void CalcNumber::Not() {
    const Change change;
    if (!_canOperated) return;
    SetValueBuffer(CProvider().Not(ValueBuffer()));
    RaisePropertyChanged(kNumberString);
    Tarnix::BitPad1::UpdateNum(this);
}

void CalcNumber::SwapBytes() {
    const Change change;
    if (!_canOperated || HasMessage()) return;
    SetValueBuffer(ReverseBytes(ValueBuffer(), NumSize()));
    RaisePropertyChanged(kNumberString);
    Tarnix::BitPad1::UpdateNum(this);
}

QString CalcNumber::CopyAsText(const QString& format) const {
    if (HasMessage()) return {};
    const CopyFormatInfo* info = FindCopyFormat(format.toStdString());
    if (info == nullptr) return {};
    const CopySource source{ValueBuffer(), NumSize(), Signed(), _fromBase, false};
    return QString::fromStdString(FormatCopy(info->Format, source));
}

void CalcNumber::CopyAs(const QString& format) {
    const QString text = CopyAsText(format);
    if (text.isEmpty()) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

void CalcNumber::TakeRawValue(qint64 raw) {
    const Change change;
    // A value the user can see is a value the user can edit: a box that showed a message becomes
    // usable, as after a successful paste.
    Reset(false);
    SetValueBuffer(AtWidth(UnionNumber(static_cast<std::int64_t>(raw))));
    RiseNumberStringChange();
}

void CalcNumber::Copy(bool formatted) {
    // A box that shows a message copies that message in either form: the value under it is not the
    // one the user sees.
    const QString text = formatted || HasMessage() ? NumberString()
                                                   : ToQString(CProvider().ToString(ValueBuffer(), _fromBase));
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

void CalcNumber::Paste() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return;
    const QMimeData* data = clipboard->mimeData();
    if (data == nullptr || !data->hasText()) return;
    // The text is read once the event loop runs again; the number changes when that read completes.
    QTimer::singleShot(0, this, [this] {
        const Change change;
        QClipboard* cb = QGuiApplication::clipboard();
        PasteCore(cb != nullptr ? cb->text() : QString());
        RaisePropertyChanged(kNumberString);
        Tarnix::BitPad1::UpdateNum(this);
        emit PasteFinished();
    });
}

void CalcNumber::PasteCore(const QString& s) {
    const Change change;
    UnionNumber r;
    if (!s.isNull() && ParsePastedText(CProvider(), View(s), _fromBase, r) > 0) {
        SetValueBuffer(AtWidth(r));
        // A value the user can see must be one the user can edit.
        SetCanOperated(true);
    } else {
        SetMessage(Messages::Invalid);
        SetMessageReason(s.isNull() ? QStringLiteral("the clipboard holds no text")
                                    : ToQString(PasteFailureReason(View(s), _fromBase,
                                                                   CProvider().MaxShift() + 1, Signed())));
        SetCanOperated(false);
    }
}

} // namespace Tarnix::CalcHelper
