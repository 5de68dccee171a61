#pragma once
// VarItem: one variable of the variables list: its name, its value (an expression number that never
// carries a message) and the value's display text, "0x" and upper-case hexadecimal.
#include "expression/ExpNumber.h"
#include "viewmodels/ViewModelBase.h"

#include <QString>

namespace Tarnix {

class VarItem : public Tarnix::Viewer::ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(QString VarName READ VarName NOTIFY VarNameChanged FINAL)
    Q_PROPERTY(QString VarValue READ VarValue NOTIFY VarValueChanged FINAL)

public:
    // A new variable; the value text is made with the expression number type of this moment.
    VarItem(const QString& n, const Tarnix::CalcHelper::ExpNumber& v, QObject* parent = nullptr);

    const QString& VarName() const { return _vn; }
    const QString& VarValue() const { return _vt; }
    const Tarnix::CalcHelper::ExpNumber& Number() const { return _number; }
    Q_INVOKABLE qint64 RawValue() const { return _number.ValueBuffer().Int64(); }

    // A new number: Number and VarValue (raised).
    void SetValue(const Tarnix::CalcHelper::ExpNumber& num);

signals:
    void VarNameChanged();
    void VarValueChanged();

private:
    void SetVarName(const QString& n);
    void SetVarValue(const QString& t);

    QString _vn;
    QString _vt;
    Tarnix::CalcHelper::ExpNumber _number;
};

} // namespace Tarnix
