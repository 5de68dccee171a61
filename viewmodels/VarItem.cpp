#include "viewmodels/VarItem.h"

namespace Tarnix {

namespace {
// The prebuilt change arguments of this file's properties.
const Tarnix::Viewer::PropertyChangedArgs kVarName{"VarName"};
const Tarnix::Viewer::PropertyChangedArgs kVarValue{"VarValue"};
} // namespace

using CalcHelper::ExpNumber;

namespace {
// "0x" and the value in upper-case hexadecimal of the expression number type.
QString HexText(const ExpNumber& v) { return QStringLiteral("0x") + QString::fromStdU16String(v.ToString(16)); }
} // namespace

VarItem::VarItem(const QString& n, const ExpNumber& v, QObject* parent) : ViewModelBase(parent) {
    SetVarName(n);
    _number = ExpNumber(v.ValueBuffer());
    SetVarValue(HexText(_number));
}

void VarItem::SetValue(const ExpNumber& num) {
    _number = ExpNumber(num.ValueBuffer());
    SetVarValue(HexText(_number));
}

void VarItem::SetVarName(const QString& n) {
    _vn = n;
    RaisePropertyChanged(kVarName);
}

void VarItem::SetVarValue(const QString& t) {
    _vt = t;
    RaisePropertyChanged(kVarValue);
}

} // namespace Tarnix
