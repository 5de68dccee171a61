#pragma once
// MainPage: the handlers of the main page. The markup calls them by these names; each forwards to
// a view model or to the number of a number box, so the page itself owns no arithmetic.
//
// Keyboard: KeyboardAcceleratorMain_Invoked takes the fifteen accelerators (Backspace, Escape,
// F1-F6, F9-F12 alone; C, V, X with Control) and CoreWindow_CharacterReceived the typed
// characters that no control took for itself.
#include "viewmodels/BitPad1.h"
#include "viewmodels/NumberBox.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>

class QQmlEngine;
class QJSEngine;

namespace Tarnix {

class NumberBoxControl;

class MainPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The index of the selected number box (NumberBox::SelectedIndex), -1 for none.
    Q_PROPERTY(int SelectedIndex READ SelectedIndex NOTIFY SelectedIndexChanged FINAL)
    // The platform's fixed-pitch family: digits of every box line up.
    Q_PROPERTY(QString FixedFontFamily READ FixedFontFamily CONSTANT FINAL)

public:
    static MainPage& Instance();
    static MainPage* create(QQmlEngine*, QJSEngine*);

    int SelectedIndex() const { return NumberBox::SelectedIndex(); }
    static QString FixedFontFamily();

    Q_INVOKABLE Tarnix::NumberBox* NumberBoxAt(int index) const;
    Q_INVOKABLE Tarnix::BitPad1* BitPadAt(int index) const;

    // The clipboard's text without the white space and line ends around it, for a paste into the
    // expression or a variable's value; empty when the clipboard holds no text.
    Q_INVOKABLE QString TrimmedClipboardText() const;
    // The clipboard's text as it is (a variable's name keeps its spaces, which make it refused).
    // After a text of megabytes, the copies a paste made of it are collected shortly after.
    Q_INVOKABLE QString ClipboardText() const;

    // The number-box controls register themselves, so that the function keys can switch the
    // radix toggles of the selected one.
    void AttachControl(int index, NumberBoxControl* control);
    void DetachControl(NumberBoxControl* control);
    // Re-reads the selected index after a view model selected a box (a tap on a box).
    void SelectionMayHaveChanged();

    // Digit buttons 0 to F.
    Q_INVOKABLE void Button_Input_0_Click() { InputDigit(0); }
    Q_INVOKABLE void Button_Input_1_Click() { InputDigit(1); }
    Q_INVOKABLE void Button_Input_2_Click() { InputDigit(2); }
    Q_INVOKABLE void Button_Input_3_Click() { InputDigit(3); }
    Q_INVOKABLE void Button_Input_4_Click() { InputDigit(4); }
    Q_INVOKABLE void Button_Input_5_Click() { InputDigit(5); }
    Q_INVOKABLE void Button_Input_6_Click() { InputDigit(6); }
    Q_INVOKABLE void Button_Input_7_Click() { InputDigit(7); }
    Q_INVOKABLE void Button_Input_8_Click() { InputDigit(8); }
    Q_INVOKABLE void Button_Input_9_Click() { InputDigit(9); }
    Q_INVOKABLE void Button_Input_A_Click() { InputDigit(10); }
    Q_INVOKABLE void Button_Input_B_Click() { InputDigit(11); }
    Q_INVOKABLE void Button_Input_C_Click() { InputDigit(12); }
    Q_INVOKABLE void Button_Input_D_Click() { InputDigit(13); }
    Q_INVOKABLE void Button_Input_E_Click() { InputDigit(14); }
    Q_INVOKABLE void Button_Input_F_Click() { InputDigit(15); }
    // The digit d (0 to 15) on the selected box: the handler of the digit buttons.
    Q_INVOKABLE void InputDigit(int d);

    // Operator buttons: the selected box and its partner.
    Q_INVOKABLE void Button_Input_Add_Click() { NumberBox::Operate(NumberBox::BoxOperator::Add); }
    Q_INVOKABLE void Button_Input_Sub_Click() { NumberBox::Operate(NumberBox::BoxOperator::Sub); }
    Q_INVOKABLE void Button_Input_Mul_Click() { NumberBox::Operate(NumberBox::BoxOperator::Mul); }
    Q_INVOKABLE void Button_Input_Div_Click() { NumberBox::Operate(NumberBox::BoxOperator::Div); }
    Q_INVOKABLE void Button_Input_Mod_Click() { NumberBox::Operate(NumberBox::BoxOperator::Mod); }
    Q_INVOKABLE void Button_Input_And_Click() { NumberBox::Operate(NumberBox::BoxOperator::And); }
    Q_INVOKABLE void Button_Input_Or_Click() { NumberBox::Operate(NumberBox::BoxOperator::Or); }
    Q_INVOKABLE void Button_Input_Xor_Click() { NumberBox::Operate(NumberBox::BoxOperator::Xor); }
    Q_INVOKABLE void Button_Input_Shl_Click() { NumberBox::Operate(NumberBox::BoxOperator::Shl); }
    Q_INVOKABLE void Button_Input_Shr_Click() { NumberBox::Operate(NumberBox::BoxOperator::Shr); }
    Q_INVOKABLE void Button_Input_Sar_Click() { NumberBox::Operate(NumberBox::BoxOperator::Sar); }
    Q_INVOKABLE void Button_Input_Rol_Click() { NumberBox::Operate(NumberBox::BoxOperator::Rol); }
    Q_INVOKABLE void Button_Input_Ror_Click() { NumberBox::Operate(NumberBox::BoxOperator::Ror); }

    // The number type buttons of the pivot's header; both redraw all eight bit pads afterwards.
    Q_INVOKABLE void ButtonNumberSigned_Click();
    Q_INVOKABLE void ButtonNumberSize_Click();

    // The number-box list selected `index` (-1 for none).
    Q_INVOKABLE void ListBoxMain_SelectionChanged(int index);
    // The pivot selected page `index`.
    Q_INVOKABLE void Pivot_SelectionChanged(int index);
    // Whether a mouse button is held down now.
    Q_INVOKABLE bool ButtonHeld() const;

    // An accelerator fired: `key` with exactly `modifiers`. Returns whether it was handled
    // (always, for no modifier or Control alone; never for any other combination).
    Q_INVOKABLE bool KeyboardAcceleratorMain_Invoked(int key, int modifiers);
    // A character typed into the window; returns whether the page acted on it (the event is then
    // marked handled). Characters outside the enabled groups are left alone.
    Q_INVOKABLE bool CoreWindow_CharacterReceived(const QString& text);

signals:
    void SelectedIndexChanged();

private:
    MainPage();
    void ProcessNone(int key);
    void ProcessCtrl(int key);
    void SetSelectedRadix(int radix);

    static constexpr int ExpressionPage = 3;

    bool _inited = false;
    int _shownSelection = 2;
    int _shownPage = 0;
    std::array<NumberBoxControl*, NumberBox::Count> _controls{};
};

} // namespace Tarnix
