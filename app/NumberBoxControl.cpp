#include "NumberBoxControl.h"

#include "MainPage.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Tarnix {

namespace {

constexpr std::array<int, 4> kRadixOfToggle{16, 10, 8, 2};

bool PartialSelection(int selectionLength, int textLength)
{
    return selectionLength > 0 && selectionLength < textLength;
}

} // namespace

NumberBoxControl::NumberBoxControl(QQuickItem* parent) : QQuickItem(parent)
{
    connect(&MainPage::Instance(), &MainPage::SelectedIndexChanged, this, &NumberBoxControl::SelectedChanged);
    _clickByUser = true;
}

NumberBoxControl::~NumberBoxControl()
{
    MainPage::Instance().DetachControl(this);
}

void NumberBoxControl::SetListIndex(int index)
{
    if (index < 0 || index >= NumberBox::Count || index == _listIndex) return;
    MainPage::Instance().DetachControl(this);
    _listIndex = index;
    MainPage::Instance().AttachControl(index, this);
    disconnect(_numberChanged);
    _numberChanged =
        connect(Number(), &CalcHelper::CalcNumber::NumberStringChanged, this, &NumberBoxControl::FollowRadix);
    SyncChecksWithRadix();
    emit ListIndexChanged();
    emit SelectedChanged();
}

NumberBox* NumberBoxControl::Model() const
{
    return _listIndex < 0 ? nullptr : &NumberBox::Box(_listIndex);
}

CalcHelper::CalcNumber* NumberBoxControl::Number() const
{
    NumberBox* box = Model();
    return box == nullptr ? nullptr : box->Number();
}

bool NumberBoxControl::Selected() const
{
    return _listIndex >= 0 && _listIndex == NumberBox::SelectedIndex();
}

void NumberBoxControl::SyncChecksWithRadix()
{
    // A box keeps its number for the life of the program; a control created later shows its radix.
    const int radix = Number()->FromBase();
    for (std::size_t i = 0; i < _checked.size(); ++i) _checked[i] = kRadixOfToggle[i] == radix;
    emit ChecksChanged();
}

void NumberBoxControl::FollowRadix()
{
    const int radix = Number()->FromBase();
    for (std::size_t i = 0; i < _checked.size(); ++i) {
        if (_checked[i] != (kRadixOfToggle[i] == radix)) {
            SyncChecksWithRadix();
            return;
        }
    }
}

int NumberBoxControl::IndexOfToggle(const QString& name)
{
    if (name == QLatin1String("TBHex")) return 0;
    if (name == QLatin1String("TBDec")) return 1;
    if (name == QLatin1String("TBOct")) return 2;
    if (name == QLatin1String("TBBin")) return 3;
    return -1;
}

void NumberBoxControl::SelThis()
{
    if (_listIndex < 0) return;
    if (NumberBox::SelectedIndex() != _listIndex) MainPage::Instance().ListBoxMain_SelectionChanged(_listIndex);
}

void NumberBoxControl::UserControl_Tapped()
{
    if (Number() == nullptr) return;
    Number()->Reset(true);
    SelThis();
}

void NumberBoxControl::ToggleButton_Click()
{
    if (Model() == nullptr) return;
    Model()->RadixClicked();
    SelThis();
}

void NumberBoxControl::SetToggleChecked(const QString& name, bool checked)
{
    const int i = IndexOfToggle(name);
    if (i < 0 || _checked[static_cast<std::size_t>(i)] == checked) return;
    _checked[static_cast<std::size_t>(i)] = checked;
    emit ChecksChanged();
    if (checked) {
        ToggleButton_Checked(name);
    } else {
        ToggleButton_Unchecked(name);
    }
}

void NumberBoxControl::ToggleButton_Checked(const QString& name)
{
    if (!_clickByUser || Model() == nullptr) return;
    const int i = IndexOfToggle(name);
    if (i < 0) return;
    _clickByUser = false;
    for (int other = 0; other < 4; ++other) {
        if (other != i) SetToggleChecked(QString::fromLatin1(std::array{"TBHex", "TBDec", "TBOct", "TBBin"}[other]), false);
    }
    Model()->RadixChecked(kRadixOfToggle[static_cast<std::size_t>(i)]);
    _clickByUser = true;
}

void NumberBoxControl::ToggleButton_Unchecked(const QString& name)
{
    if (!_clickByUser) return;
    // A radix cannot be switched off, only replaced by another.
    _clickByUser = false;
    SetToggleChecked(name, true);
    _clickByUser = true;
}

void NumberBoxControl::ButtonMax_Click()
{
    if (Number() != nullptr) Number()->SetMaxOrMin(true);
}

void NumberBoxControl::ButtonMin_Click()
{
    if (Number() != nullptr) Number()->SetMaxOrMin(false);
}

void NumberBoxControl::ButtonClr_Click()
{
    if (Number() != nullptr) Number()->Clear();
}

void NumberBoxControl::ButtonBksp_Click()
{
    if (Number() != nullptr) Number()->Bksp();
}

void NumberBoxControl::ButtonNeg_Click()
{
    if (Number() != nullptr) Number()->Negate();
}

void NumberBoxControl::ButtonNot_Click()
{
    if (Number() != nullptr) Number()->Not();
}

bool NumberBoxControl::MenuFlyout_Opening(int selectionLength, int textLength) const
{
    return !PartialSelection(selectionLength, textLength);
}

void NumberBoxControl::MenuFlyoutItemCut_Click(int selectionLength, int textLength)
{
    if (Number() == nullptr || PartialSelection(selectionLength, textLength)) return;
    Number()->Copy(false);
    Number()->Clear();
}

void NumberBoxControl::MenuFlyoutItemCopy_Click(const QString& selectedText, int textLength)
{
    if (Number() == nullptr) return;
    if (PartialSelection(static_cast<int>(selectedText.size()), textLength)) {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(selectedText);
        return;
    }
    Number()->Copy(false);
}

void NumberBoxControl::MenuFlyoutItemPaste_Click()
{
    if (Number() != nullptr) Number()->Paste();
}

} // namespace Tarnix
