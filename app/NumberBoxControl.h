#pragma once
// NumberBoxControl: the code behind the number-box markup (NumberBox.qml). It attaches to one of
// the four non-visual boxes (NumberBox::Box(ListIndex)), keeps the check states of the four radix
// toggles (exactly one is checked) and receives the control's events under their handler names.
#include "viewmodels/CalcNumber.h"
#include "viewmodels/NumberBox.h"

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace Tarnix {

class NumberBoxControl : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(NumberBoxBase)
    // Set by the page markup (lower case: QML reads an upper-case name in a declaration as a type).
    Q_PROPERTY(int listIndex READ ListIndex WRITE SetListIndex NOTIFY ListIndexChanged FINAL)
    Q_PROPERTY(int ListIndex READ ListIndex NOTIFY ListIndexChanged FINAL)
    Q_PROPERTY(Tarnix::NumberBox* Model READ Model NOTIFY ListIndexChanged FINAL)
    Q_PROPERTY(Tarnix::CalcHelper::CalcNumber* Number READ Number NOTIFY ListIndexChanged FINAL)
    Q_PROPERTY(bool Selected READ Selected NOTIFY SelectedChanged FINAL)
    // The check states of the radix toggles TBHex, TBDec, TBOct, TBBin; writing true checks that
    // toggle as a click would (the other three are unchecked and the radix changes).
    Q_PROPERTY(bool Hex READ Hex WRITE SetHex NOTIFY ChecksChanged FINAL)
    Q_PROPERTY(bool Dec READ Dec WRITE SetDec NOTIFY ChecksChanged FINAL)
    Q_PROPERTY(bool Oct READ Oct WRITE SetOct NOTIFY ChecksChanged FINAL)
    Q_PROPERTY(bool Bin READ Bin WRITE SetBin NOTIFY ChecksChanged FINAL)

public:
    explicit NumberBoxControl(QQuickItem* parent = nullptr);
    ~NumberBoxControl() override;

    int ListIndex() const { return _listIndex; }
    void SetListIndex(int index);
    NumberBox* Model() const;
    CalcHelper::CalcNumber* Number() const;
    bool Selected() const;

    bool Hex() const { return _checked[0]; }
    bool Dec() const { return _checked[1]; }
    bool Oct() const { return _checked[2]; }
    bool Bin() const { return _checked[3]; }
    void SetHex(bool v) { SetToggleChecked(QStringLiteral("TBHex"), v); }
    void SetDec(bool v) { SetToggleChecked(QStringLiteral("TBDec"), v); }
    void SetOct(bool v) { SetToggleChecked(QStringLiteral("TBOct"), v); }
    void SetBin(bool v) { SetToggleChecked(QStringLiteral("TBBin"), v); }

    // Makes this box the selected entry of the page's list, unless it is already.
    Q_INVOKABLE void SelThis();

    // A tap on the box, or a selection made in its text: an unusable number restarts at 0, then
    // the box is selected.
    Q_INVOKABLE void UserControl_Tapped();
    Q_INVOKABLE void NumberBlock_SelectionChanged() { UserControl_Tapped(); }

    // A radix toggle was clicked: an unusable number restarts at 0, and the box becomes the
    // selected one, so that the digit keys follow the radix of the box being edited.
    Q_INVOKABLE void ToggleButton_Click();
    // The check state of toggle `name` ("TBHex", "TBDec", "TBOct", "TBBin") changes to `checked`,
    // raising its Checked or Unchecked handler.
    Q_INVOKABLE void SetToggleChecked(const QString& name, bool checked);
    Q_INVOKABLE void ToggleButton_Checked(const QString& name);
    Q_INVOKABLE void ToggleButton_Unchecked(const QString& name);

    Q_INVOKABLE void ButtonMax_Click();
    Q_INVOKABLE void ButtonMin_Click();
    Q_INVOKABLE void ButtonClr_Click();
    Q_INVOKABLE void ButtonBksp_Click();
    Q_INVOKABLE void ButtonNeg_Click();
    Q_INVOKABLE void ButtonNot_Click();

    // The context menu opens: whether the cut item is enabled (no selection, or all of the text
    // selected). `selectionLength` and `textLength` describe the number's text.
    Q_INVOKABLE bool MenuFlyout_Opening(int selectionLength, int textLength) const;
    Q_INVOKABLE void MenuFlyoutItemCut_Click(int selectionLength, int textLength);
    // With part of the text selected the selected characters are copied, else the plain number.
    Q_INVOKABLE void MenuFlyoutItemCopy_Click(const QString& selectedText, int textLength);
    Q_INVOKABLE void MenuFlyoutItemPaste_Click();

signals:
    void ListIndexChanged();
    void SelectedChanged();
    void ChecksChanged();

private:
    static int IndexOfToggle(const QString& name);
    void SyncChecksWithRadix();
    // The number's radix changed without a toggle (an undo): the toggles show it.
    void FollowRadix();

    int _listIndex = -1;
    QMetaObject::Connection _numberChanged;
    bool _clickByUser = false;
    std::array<bool, 4> _checked{false, true, false, false};
};

} // namespace Tarnix
