#pragma once
// VarViewer: the variables page. Holds the list of variables (Vars) and an editor of one name and one
// value text, with one button that adds a new variable or modifies the one whose name is typed.
// Variable values are expressions evaluated as signed 64-bit numbers; because that changes the shared
// expression number type, the class also keeps the saved copy (LastSize, LastSigned) of the type the
// expression result view chose.
#include "expression/ExpNumber.h"
#include "viewmodels/VarList.h"
#include "viewmodels/ViewModelBase.h"

#include <QString>

namespace Tarnix::Viewer {

class VarViewer : public ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(Tarnix::Viewer::VarList* Vars READ Vars CONSTANT FINAL)
    Q_PROPERTY(QString ButtonText READ ButtonText NOTIFY ButtonTextChanged FINAL)
    Q_PROPERTY(bool ButtonEnabled READ ButtonEnabled NOTIFY ButtonEnabledChanged FINAL)
    Q_PROPERTY(QString TextBoxVarName READ TextBoxVarName NOTIFY TextBoxVarNameChanged FINAL)
    Q_PROPERTY(QString TextBoxVarValue READ TextBoxVarValue NOTIFY TextBoxVarValueChanged FINAL)

public:
    static VarViewer& Instance();

    VarList* Vars() { return &_vars; }
    QString ButtonText() const { return _buttonText; }
    bool ButtonEnabled() const { return _buttonEnabled; }
    QString TextBoxVarName() const { return _textBoxVarName; }
    QString TextBoxVarValue() const { return _textBoxVarValue; }
    // Raise only on change.
    void SetButtonText(const QString& v);
    void SetButtonEnabled(bool v);
    // Raise on every set.
    void SetTextBoxVarName(const QString& v);
    void SetTextBoxVarValue(const QString& v);

    // The name box changed.
    Q_INVOKABLE void VarNameChanged(const QString& vn);
    // The value box changed: evaluated as a signed 64-bit expression; the expression number type
    // is its saved copy again afterwards.
    Q_INVOKABLE void VarValueChanged(const QString& ve);
    // The button was pressed: adds or modifies the variable, then clears the editor; as above, the
    // expression number type is back afterwards.
    Q_INVOKABLE void EditListDate();
    // A variable of the list was selected for editing.
    Q_INVOKABLE void SetDate(Tarnix::VarItem* item, int i);
    // The delete button of a row was pressed.
    Q_INVOKABLE void ClearDate(Tarnix::VarItem* item);
    // The name rule: one word without surrounding white space; inner white space gives "".
    static QString TrimEx(const QString& str);

    Tarnix::VarItem* EditedItem() const { return _editedItem; }
    int EditedIndex() const { return _editedIndex; }

    // The saved expression number type.
    static bool LastSigned() { return s_lastSigned; }
    static int LastSize() { return s_lastSize; }
    static void SetLastType(int size, bool isSigned) {
        s_lastSize = size;
        s_lastSigned = isSigned;
    }
    // Copies the live expression number type into the saved copy (the variables page became the
    // selected page).
    static void SaveExpressionType();
    // Brings the saved copy back into the live expression number type (each part only where it differs).
    static void RestoreExpressionType();

    // The first variable, in list order, whose name is a prefix of `rest`: the length of its name
    // (0 when none) and its value. This is the scanner's "$name" look-up.
    std::size_t FindVariable(std::u16string_view rest, Tarnix::CalcHelper::UnionNumber& value) const;

signals:
    void ButtonTextChanged();
    void ButtonEnabledChanged();
    void TextBoxVarNameChanged();
    void TextBoxVarValueChanged();

private:
    VarViewer();
    // What VarStatus says of the editor as it is now.
    void UpdateStatus();

    VarList _vars;
    QString _buttonText = QStringLiteral("Add");
    bool _buttonEnabled = false;
    QString _textBoxVarName;
    QString _textBoxVarValue;
    QString _varName;
    Tarnix::CalcHelper::ExpNumber _varValue{Tarnix::CalcHelper::ExpNumber::Empty};
    bool _varValueIsEmpty = true; // _varValue stands for ExpNumber::Empty itself
    QString _lv;
    // The editor's boxes as last typed, and why the value gives no value (empty when it does).
    QString _typedName;
    QString _typedValue;
    QString _valueReason;
    int _valueMarkFrom = -1;
    int _valueMarkTo = -1;
    Tarnix::VarItem* _editedItem = nullptr;
    int _editedIndex = 0;

    inline static bool s_lastSigned = true;
    inline static int s_lastSize = 8;
};

} // namespace Tarnix::Viewer
