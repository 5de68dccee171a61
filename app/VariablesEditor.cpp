/*
 * Forwards the page's calls to the VarViewer singleton and then calls EndEvaluation, in that order
 * because the evaluation itself switches the shared number type.
 */
#include "VariablesEditor.h"

#include "viewmodels/VarViewer.h"

#include <QJSEngine>

namespace Tarnix {

VariablesEditor& VariablesEditor::Instance()
{
    static VariablesEditor* instance = new VariablesEditor();
    return *instance;
}

VariablesEditor* VariablesEditor::create(QQmlEngine*, QJSEngine*)
{
    VariablesEditor* instance = &Instance();
    // Without this flag the engine would delete the instance that Instance() goes on returning.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

void VariablesEditor::VarValueChanged(const QString& text)
{
    Viewer::VarViewer::Instance().VarValueChanged(text);
    EndEvaluation();
}

void VariablesEditor::EditListDate()
{
    Viewer::VarViewer::Instance().EditListDate();
    EndEvaluation();
}

void VariablesEditor::EndEvaluation()
{
    Viewer::VarViewer::RestoreExpressionType();
}

} // namespace Tarnix
