#pragma once
// CopyAsViewer: the formats the Copy as menus offer, and the copies of the expression's results.
// A number box copies itself (CalcNumber::CopyAs); the formats are the one table of core/.
#include "viewmodels/ViewModelBase.h"

#include <QString>
#include <QVariantList>

namespace Tarnix::Viewer {

class CopyAsViewer : public ViewModelBase {
    Q_OBJECT
    // The formats of an integer (a box, or the Hex, INT, UINT, OCT and BIN results) and of a float
    // (the FLOAT and DOUBLE results), in menu order: each a map of "name" and "label".
    Q_PROPERTY(QVariantList IntegerFormats READ IntegerFormats CONSTANT FINAL)
    Q_PROPERTY(QVariantList FloatFormats READ FloatFormats CONSTANT FINAL)

  public:
    static CopyAsViewer& Instance();

    QVariantList IntegerFormats() const { return _integer; }
    QVariantList FloatFormats() const { return _float; }

    // Whether result form `form` (0 Hex, 1 INT, 2 UINT, 3 FLOAT, 4 DOUBLE, 5 OCT, 6 BIN) is a float.
    Q_INVOKABLE static bool IsFloatForm(int form) { return form == 3 || form == 4; }
    // The shown result in form `form` written as `format`, at the expression's number type; the
    // empty text while the result is a message or no result, or when the format does not fit.
    Q_INVOKABLE QString ResultText(int form, const QString& format) const;
    // Puts ResultText on the clipboard as plain text; nothing when it is empty.
    Q_INVOKABLE void CopyResult(int form, const QString& format) const;

  private:
    CopyAsViewer();
    QVariantList _integer;
    QVariantList _float;
};

} // namespace Tarnix::Viewer
