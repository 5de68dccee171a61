#pragma once
// ExpressionViewer: turns the expression text into seven result texts (Hex, INT, UINT, FLOAT, DOUBLE,
// OCT, BIN) and owns the choice of the expression number type: "Inherit" (the entry type) or one of
// eight explicit integer types (ExpSet). It keeps the expression text (LastExp), so that the bit-pad
// hub can re-evaluate it after every change of a number box without reaching into the page.
#include "expression/ExpNumber.h"
#include "expression/ResultForms.h"
#include "viewmodels/ViewModelBase.h"

#include <QString>
#include <QStringList>

namespace Tarnix::Viewer {

class ExpressionViewer : public ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(QString Hex READ Hex NOTIFY HexChanged FINAL)
    Q_PROPERTY(QString INT READ INT NOTIFY INTChanged FINAL)
    Q_PROPERTY(QString UINT READ UINT NOTIFY UINTChanged FINAL)
    Q_PROPERTY(QString FLOAT READ FLOAT NOTIFY FLOATChanged FINAL)
    Q_PROPERTY(QString DOUBLE READ DOUBLE NOTIFY DOUBLEChanged FINAL)
    Q_PROPERTY(QString OCT READ OCT NOTIFY OCTChanged FINAL)
    Q_PROPERTY(QString BIN READ BIN NOTIFY BINChanged FINAL)
    Q_PROPERTY(QStringList ExpSet READ ExpSet CONSTANT FINAL)
    // The expression text last handed over; setting it raises nothing and evaluates nothing.
    Q_PROPERTY(QString LastExp READ LastExp WRITE SetLastExp FINAL)

public:
    static ExpressionViewer& Instance();

    QString Hex() const { return _hex; }
    QString INT() const { return _int; }
    QString UINT() const { return _uint; }
    QString FLOAT() const { return _float; }
    QString DOUBLE() const { return _double; }
    QString OCT() const { return _oct; }
    QString BIN() const { return _bin; }
    QStringList ExpSet() const;
    QString LastExp() const { return _lastExp; }
    void SetLastExp(const QString& exp) { _lastExp = exp; }
    // The current index into ExpSet, 0 to 8 (0, "Inherit", at start).
    int SelectIndex() const { return _lastSel; }

    // The type selection changed: stores `exp` as LastExp; a new index selects the type and evaluates.
    // An index outside 1 to 8 is 0, "Inherit".
    Q_INVOKABLE void SetSelectIndex(int idx, const QString& exp);
    // The entry number type changed: re-evaluates LastExp while the selection is "Inherit".
    Q_INVOKABLE void GlobalNumberTypeChange();
    // Sets the expression number type for `idx` (outside 1 to 8: the entry type), saves it in the
    // variables view model, evaluates `exp` and shows the result, always.
    void SetSelectIndexCore(int idx, const QString& exp);
    // Shows a result unless it equals (value and message) the one shown.
    void SetResult(const Tarnix::CalcHelper::ExpNumber& r);
    // Shows a result and raises the seven texts, always.
    void SetResultCore(const Tarnix::CalcHelper::ExpNumber& r);
    // The last result shown.
    static const Tarnix::CalcHelper::ExpNumber& LastResult() { return s_result; }

    // The expression text changed: LastExp := text, then SetResult of its evaluation.
    Q_INVOKABLE void ExpressionChanged(const QString& text);
    // SetResult of the evaluation of LastExp in the current expression number type.
    Q_INVOKABLE void Reevaluate();
    // The expression page became the selected page: the saved expression type is restored, then
    // LastExp is re-evaluated.
    Q_INVOKABLE void ExpressionPageSelected();

signals:
    void HexChanged();
    void INTChanged();
    void UINTChanged();
    void FLOATChanged();
    void DOUBLEChanged();
    void OCTChanged();
    void BINChanged();

private:
    ExpressionViewer();

    QString _hex, _int, _uint, _float, _double, _oct, _bin;
    QString _lastExp;
    int _lastSel = 0;
    Tarnix::CalcHelper::ResultForms _forms;
    inline static Tarnix::CalcHelper::ExpNumber s_result{Tarnix::CalcHelper::ExpNumber::Empty};
};

} // namespace Tarnix::Viewer
