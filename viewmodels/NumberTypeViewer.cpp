/*
 * Changes the number type shared by the four boxes and keeps the captions and bit pad flags in
 * step with it. The type is stored statically in CalcNumber, while the captions here also serve as
 * state: ChangeSize and ChangeSigned read them to choose the next step, so caption and type must
 * change together. Each change stores the type first, then raises the captions and flags, tells
 * the expression viewer and finishes by re-masking the boxes.
 */
#include "viewmodels/NumberTypeViewer.h"

#include "viewmodels/BoxUndo.h"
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
    // One step with the masking of every box, so that undoing it brings back the masked bits.
    const BoxUndo::Change change;
    // Size counts bytes and the captions count bits. The current caption picks the next step: "64"
    // matches none of the tests and reaches the last branch, giving 4 bytes and "32", and an
    // unlisted caption would land there too.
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

// Each narrower width clears just one flag, relying on the earlier steps of the cycle to have
// cleared the wider ones; 8 bytes sets all three again. A jump from 64 to 8 bits would leave two
// flags set, so SetEntryType works the flags out itself.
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
    const BoxUndo::Change change;
    // The caption names the current type, so "INT" means this step goes to unsigned.
    const bool toUnsigned = _signed == QLatin1String("INT");
    CalcNumber::SetSigned(!toUnsigned);
    for (NumberBox* box : NumberBox::NumberBoxes()) box->Number()->SetNegEnabled(!toUnsigned);
    _signed = toUnsigned ? QStringLiteral("UINT") : QStringLiteral("INT");
    RaisePropertyChanged(kSigned);
    ExpressionViewer::Instance().GlobalNumberTypeChange();
    RemaskBoxes();
}

void NumberTypeViewer::SetEntryType(int size, bool isSigned) {
    if (size != 1 && size != 2 && size != 4 && size != 8) return;
    const bool sizeChanges = size != CalcNumber::NumSize();
    const bool signChanges = isSigned != CalcNumber::Signed();
    if (!sizeChanges && !signChanges) return;
    // The type changes before any notification, as in the steps of the cycle.
    CalcNumber::SetNumSize(size);
    CalcNumber::SetSigned(isSigned);
    if (sizeChanges) {
        SetSize(QString::number(size * 8));
        // Each flag holds while the width reaches its own size, and is raised only when it
        // differs. Going from 64 to 16 bits gives size 2: the 64 and 32 flags drop, and the 16
        // flag stays set without a notification.
        if (_int64Enabeld != (size >= 8)) SetInt64Enabeld(size >= 8);
        if (_int32Enabeld != (size >= 4)) SetInt32Enabeld(size >= 4);
        if (_int16Enabeld != (size >= 2)) SetInt16Enabeld(size >= 2);
    }
    if (signChanges) {
        for (NumberBox* box : NumberBox::NumberBoxes()) box->Number()->SetNegEnabled(isSigned);
        _signed = isSigned ? QStringLiteral("INT") : QStringLiteral("UINT");
        RaisePropertyChanged(kSigned);
    }
    ExpressionViewer::Instance().GlobalNumberTypeChange();
    RemaskBoxes();
}

// UpdateValueBySize is given no width, so the new type must already be stored in CalcNumber when
// this runs.
void NumberTypeViewer::RemaskBoxes() {
    for (NumberBox* box : NumberBox::NumberBoxes()) box->Number()->UpdateValueBySize();
}

} // namespace Tarnix::Viewer
