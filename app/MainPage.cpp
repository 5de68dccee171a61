#include "MainPage.h"

#include "FreedMemory.h"
#include "NumberBoxControl.h"

#include "core/PastedText.h"
#include "viewmodels/BitPad1.h"
#include "viewmodels/GlobalShortCutKeyViewer.h"
#include "viewmodels/HistoryViewer.h"
#include "viewmodels/NumberTypeViewer.h"
#include "viewmodels/OperatorHints.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJSEngine>

namespace Tarnix {

using Viewer::GlobalShortCutKeyViewer;
using Viewer::NumberTypeViewer;
using Viewer::OperatorHints;

MainPage::MainPage()
{
    // The bit pads start on the third number box, the one selected at start.
    NumberBox::NumberBoxes();
    BitPad1::BitPadList();
    // The history records the boxes' operations from the start, whether or not its page was shown.
    Viewer::HistoryViewer::Instance();
    _inited = true;
    _shownSelection = NumberBox::SelectedIndex();
    if (NumberBox* selected = NumberBox::Selected()) BitPad1::SetNum(selected->Number());
}

MainPage& MainPage::Instance()
{
    static MainPage* page = new MainPage();
    return *page;
}

MainPage* MainPage::create(QQmlEngine*, QJSEngine*)
{
    MainPage* page = &Instance();
    QJSEngine::setObjectOwnership(page, QJSEngine::CppOwnership);
    return page;
}

QString MainPage::FixedFontFamily()
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

// The boxes and pads live as long as the process: an engine that receives one must not take it over
// (an object without a parent returned to QML is the engine's to delete).
NumberBox* MainPage::NumberBoxAt(int index) const
{
    if (index < 0 || index >= NumberBox::Count) return nullptr;
    QJSEngine::setObjectOwnership(&NumberBox::Box(index), QJSEngine::CppOwnership);
    return &NumberBox::Box(index);
}

BitPad1* MainPage::BitPadAt(int index) const
{
    if (index < 0 || index >= BitPad1::Count) return nullptr;
    QJSEngine::setObjectOwnership(&BitPad1::Pad(index), QJSEngine::CppOwnership);
    return &BitPad1::Pad(index);
}

QString MainPage::ClipboardText() const
{
    // The paste of a text this long makes copies of it in the script engine (the trimmed text, the
    // field's text with it put in), megabytes each, that the engine keeps until it next collects.
    constexpr qsizetype kCollectedAfter = qsizetype{1} << 18;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    QString text = clipboard == nullptr ? QString() : clipboard->text();
    if (text.size() >= kCollectedAfter) {
        if (QJSEngine* engine = qjsEngine(this)) LetGoOfFreedMemorySoon(*engine);
    }
    return text;
}

bool MainPage::ButtonHeld() const
{
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

QString MainPage::TrimmedClipboardText() const
{
    const QString text = ClipboardText();
    const std::u16string_view trimmed = CalcHelper::TrimWhiteSpace(
        {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())});
    return QString(reinterpret_cast<const QChar*>(trimmed.data()), static_cast<qsizetype>(trimmed.size()));
}

void MainPage::AttachControl(int index, NumberBoxControl* control)
{
    if (index >= 0 && index < NumberBox::Count) _controls[static_cast<std::size_t>(index)] = control;
}

void MainPage::DetachControl(NumberBoxControl* control)
{
    for (auto& c : _controls) {
        if (c == control) c = nullptr;
    }
}

void MainPage::SelectionMayHaveChanged()
{
    if (_shownSelection == NumberBox::SelectedIndex()) return;
    _shownSelection = NumberBox::SelectedIndex();
    emit SelectedIndexChanged();
}

void MainPage::InputDigit(int d)
{
    if (NumberBox* selected = NumberBox::Selected()) selected->Number()->AppendNumber(d);
}

void MainPage::ButtonNumberSigned_Click()
{
    NumberTypeViewer::Instance().ChangeSigned();
    BitPad1::UpdateNum();
}

void MainPage::ButtonNumberSize_Click()
{
    NumberTypeViewer::Instance().ChangeSize();
    BitPad1::UpdateNum();
}

void MainPage::ListBoxMain_SelectionChanged(int index)
{
    if (!_inited) {
        NumberBox::SetSelectedIndex(index);
    } else {
        NumberBox::Select(index);
    }
    SelectionMayHaveChanged();
}

void MainPage::Pivot_SelectionChanged(int index)
{
    // Leaving the expression page commits its expression to the history when it changed.
    if (_shownPage == ExpressionPage && index != ExpressionPage)
        Viewer::HistoryViewer::Instance().ExpressionPageLeft();
    _shownPage = index;
    GlobalShortCutKeyViewer::Instance().PivotSelectionChanged(index);
}

bool MainPage::KeyboardAcceleratorMain_Invoked(int key, int modifiers)
{
    const auto mods = Qt::KeyboardModifiers(modifiers) & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier) {
        ProcessNone(key);
        return true;
    }
    if (mods == Qt::ControlModifier) {
        ProcessCtrl(key);
        return true;
    }
    return false;
}

void MainPage::ProcessNone(int key)
{
    NumberBox* selected = NumberBox::Selected();
    switch (key) {
    case Qt::Key_Backspace:
        if (selected != nullptr) selected->Number()->Bksp();
        break;
    case Qt::Key_Escape:
        if (selected != nullptr) selected->Number()->Clear();
        break;
    case Qt::Key_F1:
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F4:
        ListBoxMain_SelectionChanged(key - Qt::Key_F1);
        break;
    // The width and signedness keys redraw the pads as the buttons do, so that pads disabled by a
    // narrower width do not keep showing the bits of the wider one.
    case Qt::Key_F5: ButtonNumberSigned_Click(); break;
    case Qt::Key_F6: ButtonNumberSize_Click(); break;
    case Qt::Key_F9: SetSelectedRadix(16); break;
    case Qt::Key_F10: SetSelectedRadix(10); break;
    case Qt::Key_F11: SetSelectedRadix(8); break;
    case Qt::Key_F12: SetSelectedRadix(2); break;
    default: break;
    }
}

void MainPage::ProcessCtrl(int key)
{
    NumberBox* selected = NumberBox::Selected();
    if (selected == nullptr) return;
    switch (key) {
    case Qt::Key_C: selected->Number()->Copy(false); break;
    case Qt::Key_V: selected->Number()->Paste(); break;
    case Qt::Key_X:
        selected->Number()->Copy(false);
        selected->Number()->Clear();
        break;
    default: break;
    }
}

void MainPage::SetSelectedRadix(int radix)
{
    const int index = NumberBox::SelectedIndex();
    if (index < 0 || index >= NumberBox::Count) return;
    if (NumberBoxControl* control = _controls[static_cast<std::size_t>(index)]) {
        switch (radix) {
        case 16: control->SetHex(true); break;
        case 10: control->SetDec(true); break;
        case 8: control->SetOct(true); break;
        default: control->SetBin(true); break;
        }
        return;
    }
    // Without a drawn box the radix still changes, as checking its toggle would do.
    NumberBox::Box(index).RadixChecked(radix);
}

bool MainPage::CoreWindow_CharacterReceived(const QString& text)
{
    const auto& keys = GlobalShortCutKeyViewer::Instance();
    if (text.size() != 1 || !keys.IsKeyEnabled()) return false;
    const char16_t c = text.front().unicode();
    NumberBox* selected = NumberBox::Selected();
    auto digit = [this](int d) {
        InputDigit(d);
        return true;
    };
    // A digit of another radix is not taken, but the box says why.
    auto refused = [selected](int d) {
        if (selected != nullptr) selected->Number()->ExplainRefusedDigit(d);
        return false;
    };
    switch (c) {
    case u'0':
    case u'1':
        return digit(c - u'0');
    case u'2': case u'3': case u'4': case u'5': case u'6': case u'7':
        return keys.OctEnabled() ? digit(c - u'0') : refused(c - u'0');
    case u'8':
    case u'9':
        return keys.DecEnabled() ? digit(c - u'0') : refused(c - u'0');
    case u'A': case u'B': case u'C': case u'D': case u'E': case u'F':
        return keys.HexEnabled() ? digit(c - u'A' + 10) : refused(c - u'A' + 10);
    case u'a': case u'b': case u'c': case u'd': case u'e': case u'f':
        return keys.HexEnabled() ? digit(c - u'a' + 10) : refused(c - u'a' + 10);
    case u'\'':
        if (selected != nullptr) selected->Number()->SetMaxOrMin(false);
        return true;
    case u';':
        if (selected != nullptr) selected->Number()->SetMaxOrMin(true);
        return true;
    default: break;
    }
    if (!keys.OpEnabled()) return false;
    // The first use of each operator from the keyboard says what it did.
    auto byKey = [](NumberBox::BoxOperator op) {
        OperatorHints::Instance().UsedByKey(op);
        return true;
    };
    using Op = NumberBox::BoxOperator;
    switch (c) {
    case u'+': Button_Input_Add_Click(); return byKey(Op::Add);
    case u'-': Button_Input_Sub_Click(); return byKey(Op::Sub);
    case u'*': Button_Input_Mul_Click(); return byKey(Op::Mul);
    case u'/': Button_Input_Div_Click(); return byKey(Op::Div);
    case u'%': Button_Input_Mod_Click(); return byKey(Op::Mod);
    case u'&': Button_Input_And_Click(); return byKey(Op::And);
    case u'|': Button_Input_Or_Click(); return byKey(Op::Or);
    case u'^': Button_Input_Xor_Click(); return byKey(Op::Xor);
    case u'~':
        if (selected != nullptr) selected->Number()->Not();
        return true;
    case u'N':
    case u'n':
        if (selected != nullptr && selected->Number()->CanOperated() && selected->Number()->NegEnabled())
            selected->Number()->Negate();
        return true;
    default: return false;
    }
}

} // namespace Tarnix
