#include "viewmodels/VarViewer.h"

#include "expression/ExpressionDiagnosis.h"
#include "viewmodels/VarStatus.h"

#include "expression/ExpHelper2.h"
#include "viewmodels/ScannerHooks.h"

#include <string_view>

namespace Tarnix::Viewer {

namespace {
// The prebuilt change arguments of this file's properties.
const Tarnix::Viewer::PropertyChangedArgs kButtonEnabled{"ButtonEnabled"};
const Tarnix::Viewer::PropertyChangedArgs kButtonText{"ButtonText"};
const Tarnix::Viewer::PropertyChangedArgs kTextBoxVarName{"TextBoxVarName"};
const Tarnix::Viewer::PropertyChangedArgs kTextBoxVarValue{"TextBoxVarValue"};
} // namespace

using CalcHelper::ExpHelper2;
using CalcHelper::ExpNumber;
using CalcHelper::UnionNumber;

namespace {
std::u16string_view View(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}

// Variables are edited and evaluated as signed 64-bit numbers.
void UseSigned64() {
    ExpNumber::SetNumSize(8);
    ExpNumber::SetSigned(true);
}
} // namespace

// A value may refer to the boxes and to the variables defined before it.
VarViewer::VarViewer() { InstallScannerHooks(); }

VarViewer& VarViewer::Instance() {
    static VarViewer* const instance = new VarViewer();
    return *instance;
}

void VarViewer::SetButtonText(const QString& v) {
    if (v == _buttonText) return;
    _buttonText = v;
    RaisePropertyChanged(kButtonText);
}

void VarViewer::SetButtonEnabled(bool v) {
    if (v == _buttonEnabled) return;
    _buttonEnabled = v;
    RaisePropertyChanged(kButtonEnabled);
}

void VarViewer::SetTextBoxVarName(const QString& v) {
    _textBoxVarName = v;
    RaisePropertyChanged(kTextBoxVarName);
}

void VarViewer::SetTextBoxVarValue(const QString& v) {
    _textBoxVarValue = v;
    RaisePropertyChanged(kTextBoxVarValue);
}

QString VarViewer::TrimEx(const QString& str) {
    qsizetype start = -1;
    qsizetype end = -1;
    for (qsizetype i = 0; i < str.size(); ++i) {
        const bool white = str.at(i).isSpace();
        if (start < 0) {
            if (!white) start = i;
        } else if (end < 0) {
            if (white) end = i;
        } else if (!white) {
            return QString(); // a second word
        }
    }
    if (start < 0) return QString();
    return str.mid(start, (end < 0 ? str.size() : end) - start);
}

void VarViewer::VarNameChanged(const QString& vn) {
    const QString n = TrimEx(vn);
    _typedName = vn;
    if (n == _varName) {
        UpdateStatus();
        return;
    }
    _varName = n;
    SetButtonEnabled(!_varValue.HasMessage() && !n.isEmpty());
    _editedItem = _vars.FindByName(View(n));
    _editedIndex = _editedItem != nullptr ? _vars.IndexOf(_editedItem) : _vars.Count();
    SetButtonText(_editedItem != nullptr ? QStringLiteral("Modify") : QStringLiteral("Add"));
    UpdateStatus();
}

void VarViewer::VarValueChanged(const QString& ve) {
    UseSigned64();
    const ExpNumber& r = ExpHelper2::Calc(View(ve));
    _typedValue = ve;
    _valueReason.clear();
    _valueMarkFrom = _valueMarkTo = -1;
    if (r.HasMessage()) { // why, while the type is still the one it was evaluated in
        const CalcHelper::ExpressionDiagnosis d = CalcHelper::Diagnose(View(ve), r, ExpHelper2::LastStop());
        _valueReason = QString::fromStdU16String(d.reason);
        if (d.hasPosition) {
            _valueReason = QStringLiteral("at %1: %2").arg(d.at + 1).arg(_valueReason);
            _valueMarkFrom = static_cast<int>(d.markFrom);
            _valueMarkTo = static_cast<int>(d.markTo);
        }
    }
    // The expression's own type is back at once: left at signed 64 bits, it would be saved as the
    // expression's type the next time the variables page is shown.
    RestoreExpressionType();
    const bool isEmpty = &r == &ExpNumber::Empty;
    if (isEmpty && _varValueIsEmpty) {
        UpdateStatus();
        return;
    }
    _lv = ve;
    _varValue = r;
    _varValueIsEmpty = isEmpty;
    SetButtonEnabled(!r.HasMessage() && !_varName.isEmpty());
    UpdateStatus();
}

void VarViewer::UpdateStatus() {
    if (_buttonEnabled) {
        VarStatus::Instance().Set(QString(), -1, -1);
        return;
    }
    QStringList why;
    if (_varName.isEmpty())
        why << (TrimEx(_typedName).isEmpty() && !_typedName.trimmed().isEmpty()
                    ? QStringLiteral("the name has a space inside")
                    : QStringLiteral("no name"));
    const bool valueBlank = _typedValue.trimmed().isEmpty();
    if (valueBlank)
        why << QStringLiteral("no value");
    else if (_varValue.HasMessage() || !_valueReason.isEmpty())
        why << (_varValueIsEmpty
                    ? QStringLiteral("the value is not an expression, ")
                    : QStringLiteral("the value gives %1, ").arg(QString::fromUtf16(_varValue.Message()))) +
                   _valueReason;
    const bool marked = !valueBlank && _valueMarkFrom >= 0;
    VarStatus::Instance().Set(why.join(QStringLiteral("; ")), marked ? _valueMarkFrom : -1,
                              marked ? _valueMarkTo : -1);
}

void VarViewer::EditListDate() {
    // The button is enabled only for a valid name and value; a press without them changes nothing.
    if (!_buttonEnabled || _varName.isEmpty() || _varValue.HasMessage()) return;
    // The value is evaluated again as the signed 64-bit number it was typed as, whatever an
    // evaluation in between left in the expression type.
    UseSigned64();
    const ExpNumber& r = ExpHelper2::Calc(View(_lv));
    const ExpNumber v(r.HasMessage() ? _varValue.ValueBuffer() : r.ValueBuffer());
    // The edited variable is changed by identity, so that a deletion above it cannot redirect the
    // change to another variable.
    const int at = _editedItem != nullptr ? _vars.IndexOf(_editedItem) : -1;
    if (at < 0) {
        _vars.Append(new Tarnix::VarItem(_varName, v));
    } else {
        _editedIndex = at;
        _editedItem->SetValue(v);
    }
    RestoreExpressionType();
    _varValue = ExpNumber::Empty;
    _varValueIsEmpty = true;
    SetTextBoxVarName(QString());
    _varName.clear();
    SetTextBoxVarValue(QString());
    SetButtonEnabled(false);
    _typedName.clear();
    _typedValue.clear();
    _valueReason.clear();
    _valueMarkFrom = _valueMarkTo = -1;
    UpdateStatus();
}

void VarViewer::SetDate(Tarnix::VarItem* item, int i) {
    if (item == nullptr) return;
    _editedItem = item;
    _editedIndex = i;
    _varName = item->VarName();
    _varValue = item->Number();
    _varValueIsEmpty = false;
    // The value text of the selected variable is what a press of the button evaluates again.
    _lv = item->VarValue();
    SetTextBoxVarName(item->VarName());
    SetTextBoxVarValue(item->VarValue());
    SetButtonText(QStringLiteral("Modify"));
    SetButtonEnabled(true);
    _typedName = item->VarName();
    _typedValue = item->VarValue();
    _valueReason.clear();
    _valueMarkFrom = _valueMarkTo = -1;
    UpdateStatus();
}

void VarViewer::ClearDate(Tarnix::VarItem* item) {
    if (item == nullptr) return;
    if (item == _editedItem) {
        _editedItem = nullptr;
        _editedIndex = 0;
        SetButtonText(QStringLiteral("Add"));
    }
    const int at = _vars.IndexOf(item);
    if (at < 0) return;
    if (_editedItem != nullptr && at < _editedIndex) --_editedIndex;
    _vars.RemoveAt(at);
}

void VarViewer::SaveExpressionType() { SetLastType(ExpNumber::NumSize(), ExpNumber::Signed()); }

void VarViewer::RestoreExpressionType() {
    ExpNumber::SetNumSize(s_lastSize);
    ExpNumber::SetSigned(s_lastSigned);
}

std::size_t VarViewer::FindVariable(std::u16string_view rest, UnionNumber& value) const {
    std::size_t length = 0;
    const Tarnix::VarItem* item = _vars.FirstPrefixOf(rest, length);
    if (item == nullptr) return 0;
    value = item->Number().ValueBuffer();
    return length;
}

} // namespace Tarnix::Viewer
