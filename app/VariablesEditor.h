#pragma once
// VariablesEditor: the variables page's calls into the variables view model that evaluate a value.
//
// A variable's value is evaluated as a signed 64-bit number, which switches the expression number
// type shared with the expression results. Once the evaluation is over, the expression's own type
// (the saved copy the type selection keeps) is put back at once. Left at signed 64 bits, it would be
// taken for the expression's own type when the variables page is shown again and saves the type,
// and the expression would then be evaluated in 64 bits whatever type it shows as selected.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace Tarnix {

class VariablesEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static VariablesEditor& Instance();
    static VariablesEditor* create(QQmlEngine*, QJSEngine*);

    // The value box changed (VarViewer::VarValueChanged).
    Q_INVOKABLE void VarValueChanged(const QString& text);
    // The Add/Modify button (VarViewer::EditListDate).
    Q_INVOKABLE void EditListDate();

    // Puts the saved expression number type back after a variable was evaluated.
    static void EndEvaluation();

private:
    VariablesEditor() = default;
};

} // namespace Tarnix
