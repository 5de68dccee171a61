#pragma once
// ExpressionStatus: why the expression text gives no value, for the line under the expression box:
// the reason and the characters to mark, from the diagnosis of each evaluation of the text. Kept
// apart from ExpressionViewer, whose notifications stay the seven results alone.
#include "expression/ExpNumber.h"
#include "expression/ScanStop.h"
#include "viewmodels/ViewModelBase.h"

#include <QString>

namespace Tarnix::Viewer {

class ExpressionStatus : public ViewModelBase {
    Q_OBJECT
    // The text gives no value (and is not blank).
    Q_PROPERTY(bool Failed READ Failed NOTIFY FailedChanged FINAL)
    Q_PROPERTY(QString Reason READ Reason NOTIFY ReasonChanged FINAL)
    // The reason has a place in the text: At, where reading stopped, and MarkFrom to MarkTo, the
    // characters to mark (equal at the text's end); -1 without a place.
    Q_PROPERTY(int At READ At NOTIFY AtChanged FINAL)
    Q_PROPERTY(int MarkFrom READ MarkFrom NOTIFY MarkFromChanged FINAL)
    Q_PROPERTY(int MarkTo READ MarkTo NOTIFY MarkToChanged FINAL)
    // The results show a message ("undefined"), not the empty texts of an invalid expression.
    Q_PROPERTY(bool ShowsMessage READ ShowsMessage NOTIFY ShowsMessageChanged FINAL)

  public:
    static ExpressionStatus& Instance();

    bool Failed() const { return _failed; }
    QString Reason() const { return _reason; }
    int At() const { return _at; }
    int MarkFrom() const { return _markFrom; }
    int MarkTo() const { return _markTo; }
    bool ShowsMessage() const { return _showsMessage; }

    // `r` is what Calc(text) has just returned, `stop` its LastStop.
    void Update(const QString& text, const Tarnix::CalcHelper::ExpNumber& r,
                const Tarnix::CalcHelper::ScanStop& stop);

  signals:
    void FailedChanged();
    void ReasonChanged();
    void AtChanged();
    void MarkFromChanged();
    void MarkToChanged();
    void ShowsMessageChanged();

  private:
    ExpressionStatus() = default;
    void Set(bool failed, const QString& reason, int at, int markFrom, int markTo);

    bool _failed = false;
    QString _reason;
    int _at = -1;
    int _markFrom = -1;
    int _markTo = -1;
    bool _showsMessage = false;
};

} // namespace Tarnix::Viewer
