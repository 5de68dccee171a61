#include "viewmodels/ExpressionViewer.h"

#include "expression/ExpHelper2.h"
#include "viewmodels/CalcNumber.h"
#include "viewmodels/ExpressionStatus.h"
#include "viewmodels/ScannerHooks.h"
#include "viewmodels/VarViewer.h"

#include <algorithm>
#include <string_view>

namespace Tarnix::Viewer {

namespace {
// The prebuilt change arguments of this file's properties.
const Tarnix::Viewer::PropertyChangedArgs kBIN{"BIN"};
const Tarnix::Viewer::PropertyChangedArgs kDOUBLE{"DOUBLE"};
const Tarnix::Viewer::PropertyChangedArgs kFLOAT{"FLOAT"};
const Tarnix::Viewer::PropertyChangedArgs kHex{"Hex"};
const Tarnix::Viewer::PropertyChangedArgs kINT{"INT"};
const Tarnix::Viewer::PropertyChangedArgs kOCT{"OCT"};
const Tarnix::Viewer::PropertyChangedArgs kUINT{"UINT"};
} // namespace

using CalcHelper::CalcNumber;
using CalcHelper::ExpHelper2;
using CalcHelper::ExpNumber;

namespace {
std::u16string_view View(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}

// Replaces the text only where it differs, so that an unchanged form keeps its storage; a changed
// one is written into the storage it has when no one else holds it and it is large enough.
void Assign(QString& target, const std::u16string& source) {
    if (View(target) == std::u16string_view(source)) return;
    target.resize(static_cast<qsizetype>(source.size()));
    std::copy(source.begin(), source.end(), reinterpret_cast<char16_t*>(target.data()));
}
} // namespace

// The expressions evaluated here may read the boxes and the variables.
ExpressionViewer::ExpressionViewer() { InstallScannerHooks(); }

ExpressionViewer& ExpressionViewer::Instance() {
    static ExpressionViewer* const instance = new ExpressionViewer();
    return *instance;
}

QStringList ExpressionViewer::ExpSet() const {
    static const QStringList set{QStringLiteral("Inherit"), QStringLiteral("Int8"),   QStringLiteral("Int16"),
                                 QStringLiteral("Int32"),   QStringLiteral("Int64"),  QStringLiteral("UInt8"),
                                 QStringLiteral("UInt16"),  QStringLiteral("UInt32"), QStringLiteral("UInt64")};
    return set;
}

void ExpressionViewer::SetSelectIndex(int idx, const QString& exp) {
    _lastExp = exp;
    // An index outside 1 to 8 (a selection box without selection gives -1) is "Inherit" in every
    // respect, so that the results also follow later changes of the entry type.
    if (idx < 1 || idx > 8) idx = 0;
    if (idx == _lastSel) return;
    _lastSel = idx;
    SetSelectIndexCore(idx, exp);
}

void ExpressionViewer::GlobalNumberTypeChange() {
    if (_lastSel == 0) SetSelectIndexCore(0, _lastExp);
}

void ExpressionViewer::SetSelectIndexCore(int idx, const QString& exp) {
    static constexpr int sizes[] = {1, 2, 4, 8};
    int size;
    bool isSigned;
    if (idx >= 1 && idx <= 8) {
        size = sizes[(idx - 1) % 4];
        isSigned = idx <= 4;
    } else {
        size = CalcNumber::NumSize();
        isSigned = CalcNumber::Signed();
    }
    // Each part only where it differs; a change of both selects the provider twice.
    ExpNumber::SetNumSize(size);
    ExpNumber::SetSigned(isSigned);
    VarViewer::SetLastType(ExpNumber::NumSize(), ExpNumber::Signed());
    s_result = ExpHelper2::Calc(View(exp));
    ExpressionStatus::Instance().Update(exp, s_result, ExpHelper2::LastStop());
    SetResultCore(s_result);
}

void ExpressionViewer::SetResult(const ExpNumber& r) {
    if (CalcHelper::SameMessage(r.Message(), s_result.Message()) && r.ValueBuffer() == s_result.ValueBuffer()) return;
    s_result = r;
    SetResultCore(s_result);
}

void ExpressionViewer::SetResultCore(const ExpNumber& r) {
    CalcHelper::FormatResult(r, _forms);
    Assign(_hex, _forms.Hex);
    Assign(_int, _forms.INT);
    Assign(_uint, _forms.UINT);
    Assign(_float, _forms.FLOAT);
    Assign(_double, _forms.DOUBLE);
    Assign(_oct, _forms.OCT);
    Assign(_bin, _forms.BIN);
    RaisePropertyChanged(kHex);
    RaisePropertyChanged(kINT);
    RaisePropertyChanged(kUINT);
    RaisePropertyChanged(kFLOAT);
    RaisePropertyChanged(kDOUBLE);
    RaisePropertyChanged(kBIN);
    RaisePropertyChanged(kOCT);
}

void ExpressionViewer::ExpressionChanged(const QString& text) {
    _lastExp = text;
    Reevaluate();
}

void ExpressionViewer::Reevaluate() {
    const ExpNumber& r = ExpHelper2::Calc(View(_lastExp));
    ExpressionStatus::Instance().Update(_lastExp, r, ExpHelper2::LastStop());
    SetResult(r);
}

void ExpressionViewer::ExpressionPageSelected() {
    VarViewer::RestoreExpressionType();
    Reevaluate();
}

} // namespace Tarnix::Viewer
