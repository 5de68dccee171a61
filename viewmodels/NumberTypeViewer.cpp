#include "viewmodels/NumberTypeViewer.h"

#include "viewmodels/CalcNumber.h"
#include "viewmodels/ExpressionViewer.h"
#include "viewmodels/NumberBox.h"

namespace Tarnix::Viewer {

namespace {
// The prebuilt change arguments of this file's properties.
const Tarnix::Viewer::PropertyChangedArgs kInt16Enabeld{"Int16Enabeld"};
const Tarnix::Viewer::PropertyChangedArgs kInt32Enabeld{"Int32Enabeld"};
const Tarnix::Viewer::PropertyChangedArgs kInt64Enabeld{"Int64Enabeld"};
const Tarnix::Viewer::PropertyChangedArgs kSigned{"Signed"};
const Tarnix::Viewer::PropertyChangedArgs kSize{"Size"};
} // namespace

using CalcHelper::CalcNumber;

NumberTypeViewer& NumberTypeViewer::Instance() {
    static NumberTypeViewer* const instance = new NumberTypeViewer();
    return *instance;
}

void NumberTypeViewer::SetSigned(const QString& v) {
    _signed = v;
    RaisePropertyChanged(kSigned);
}

void NumberTypeViewer::SetSize(const QString& v) {
    _size = v;
    RaisePropertyChanged(kSize);
}

void NumberTypeViewer::SetInt64Enabeld(bool v) {
    _int64Enabeld = v;
    RaisePropertyChanged(kInt64Enabeld);
}

void NumberTypeViewer::SetInt32Enabeld(bool v) {
    _int32Enabeld = v;
    RaisePropertyChanged(kInt32Enabeld);
}

void NumberTypeViewer::SetInt16Enabeld(bool v) {
    _int16Enabeld = v;
    RaisePropertyChanged(kInt16Enabeld);
}

void NumberTypeViewer::ChangeSize() {
    int size;
    QString text;
    if (_size == QLatin1String("8")) {
        size = 8;
        text = QStringLiteral("64");
    } else if (_size == QLatin1String("16")) {
        size = 1;
        text = QStringLiteral("8");
    } else if (_size == QLatin1String("32")) {
        size = 2;
        text = QStringLiteral("16");
    } else {
        size = 4;
        text = QStringLiteral("32");
    }
    // The type changes before any notification, so every listener sees the new one.
    CalcNumber::SetNumSize(size);
    SetSize(text);
    UpdatePad(size);
    ExpressionViewer::Instance().GlobalNumberTypeChange();
    RemaskBoxes();
}

void NumberTypeViewer::UpdatePad(int size) {
    switch (size) {
    case 1: SetInt16Enabeld(false); break;
    case 2: SetInt32Enabeld(false); break;
    case 4: SetInt64Enabeld(false); break;
    default:
        SetInt64Enabeld(true);
        SetInt32Enabeld(true);
        SetInt16Enabeld(true);
        break;
    }
}

void NumberTypeViewer::ChangeSigned() {
    const bool toUnsigned = _signed == QLatin1String("INT");
    CalcNumber::SetSigned(!toUnsigned);
    for (NumberBox* box : NumberBox::NumberBoxes()) box->Number()->SetNegEnabled(!toUnsigned);
    _signed = toUnsigned ? QStringLiteral("UINT") : QStringLiteral("INT");
    RaisePropertyChanged(kSigned);
    ExpressionViewer::Instance().GlobalNumberTypeChange();
    RemaskBoxes();
}

void NumberTypeViewer::RemaskBoxes() {
    for (NumberBox* box : NumberBox::NumberBoxes()) box->Number()->UpdateValueBySize();
}

} // namespace Tarnix::Viewer
