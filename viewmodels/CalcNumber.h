#pragma once
// CalcNumber: the model of one number box. A number of the entry number type (NumberService<CalcNumber>)
// with the radix the box is edited in, a flag saying whether the box holds a usable value, and the
// change notifications the box's display binds to ("CanOperated", "NegEnabled", "NumberString").
//
// Every operation that changes the value ends in the hub BitPad1::UpdateNum(this), which refreshes the
// bit pads when this number is the shown one and re-evaluates the expression.
#include "core/NumberService.h"
#include "viewmodels/ViewModelBase.h"

#include <QString>

namespace Tarnix {
class NumberBox;
}

namespace Tarnix::CalcHelper {

class CalcNumber : public Tarnix::Viewer::ViewModelBase, public NumberService<CalcNumber> {
    Q_OBJECT
    Q_PROPERTY(bool CanOperated READ CanOperated WRITE SetCanOperated NOTIFY CanOperatedChanged FINAL)
    Q_PROPERTY(bool NegEnabled READ NegEnabled WRITE SetNegEnabled NOTIFY NegEnabledChanged FINAL)
    Q_PROPERTY(QString NumberString READ NumberString NOTIFY NumberStringChanged FINAL)
    // The entry radix (2, 8, 10, 16); it changes only together with the text, hence the shared signal.
    Q_PROPERTY(int FromBase READ FromBase NOTIFY NumberStringChanged FINAL)
    // True while the box shows a message instead of its value.
    Q_PROPERTY(bool HasMessage READ HasMessage NOTIFY NumberStringChanged FINAL)
    // Why the box shows its message ("division by zero in nb3 / nb4"); empty without a message.
    Q_PROPERTY(QString MessageReason READ MessageReason NOTIFY NumberStringChanged FINAL)

  public:
    // A number owned by a number box (the box is also its QObject parent).
    explicit CalcNumber(Tarnix::NumberBox* parent);
    // A number without a box: it never touches the shortcut-key state.
    CalcNumber();

    Tarnix::NumberBox* Box() const { return _parent; }

    // What the box shows and how it takes the next key: the raw value, the message, the radix and
    // whether the box is usable.
    struct State {
        UnionNumber value;
        MessageText message = nullptr;
        int fromBase = 10;
        bool canOperated = true;
        friend bool operator==(const State&, const State&) = default;
    };
    State SavedState() const { return {ValueBuffer(), Message(), _fromBase, _canOperated}; }
    // Puts back a saved state as one change: "CanOperated", "NegEnabled" and "NumberString" when the
    // box's usability changes, else "NumberString"; then the hub. Nothing when the state is the same.
    void Restore(const State& s);

    bool CanOperated() const { return _canOperated; }
    // Nothing when unchanged; else stores and raises "CanOperated", "NegEnabled", "NumberString", and
    // when this is the selected box or its partner, updates the operators' enabled state.
    void SetCanOperated(bool v);
    bool NegEnabled() const { return _negEnabled && _canOperated; }
    // Stores and raises "NegEnabled" only when the flag differs.
    void SetNegEnabled(bool v);
    // The message when present, else the grouped text of the value in the entry radix.
    QString NumberString() const;
    int FromBase() const { return _fromBase; }
    QString MessageReason() const { return HasMessage() ? _messageReason : QString(); }
    // Says why the message that has just been set is shown; read with it, at its next notification.
    void SetMessageReason(const QString& reason) { _messageReason = reason; }
    // Says why the digit `num` (0 to 15) is not entered, through Refused; changes nothing.
    Q_INVOKABLE void ExplainRefusedDigit(int num);

    // Appends one digit (0 to 15) in the entry radix; a refused digit changes and raises nothing.
    Q_INVOKABLE void AppendNumber(int num);
    Q_INVOKABLE void Bksp();
    Q_INVOKABLE void Clear();
    // The restart rule: an unusable number becomes 0, without message, usable. Returns whether it
    // restarted; with `update` true a restart also calls the hub.
    Q_INVOKABLE bool Reset(bool update);
    Q_INVOKABLE void SetMaxOrMin(bool max);
    // Changes the entry radix (2, 8, 10 or 16; any other value is ignored) and raises "NumberString".
    Q_INVOKABLE void SetFromBase(int fb);
    // Adapts the value to a changed entry number type (a number with a message becomes 0).
    Q_INVOKABLE void UpdateValueBySize();
    Q_INVOKABLE void RiseNumberStringChange();
    Q_INVOKABLE void RiseAllInfoChange();
    // Negation and bitwise complement of the box's own value; they do nothing while the box's negate
    // (or not) button would be disabled.
    Q_INVOKABLE void Negate();
    Q_INVOKABLE void Not();
    // Takes the raw 64 bits of another number (drops and drags): an unusable number first restarts
    // (its notifications), then message cleared, "NumberString", hub.
    Q_INVOKABLE void TakeRawValue(qint64 raw);
    Q_INVOKABLE qint64 RawValue() const { return ValueBuffer().Int64(); }

    // Reverses the order of the value's bytes at the entry width (a one-byte width keeps the value),
    // then "NumberString" and the hub, as the other operations on the box's own value; nothing while
    // the box shows a message.
    Q_INVOKABLE void SwapBytes();
    // The value as the copy format `format` (a name of the copy-as table: "c", "bytes-le", ...) writes
    // it at the entry number type in the box's radix; the empty text for an unknown format, a float
    // form, or while the box shows a message (no value is copied in place of the message).
    Q_INVOKABLE QString CopyAsText(const QString& format) const;
    // Puts CopyAsText(format) on the clipboard as plain text; nothing when it is empty.
    Q_INVOKABLE void CopyAs(const QString& format);
    // Puts the number on the clipboard as plain text: the shown text when `formatted`, else the plain
    // digits of the entry radix; a box that shows a message copies the message.
    Q_INVOKABLE void Copy(bool formatted);
    // Reads the clipboard's text asynchronously; when the read completes the number takes it
    // (PasteCore), raises "NumberString", calls the hub and emits PasteFinished. Nothing happens
    // (and PasteFinished is not emitted) when the clipboard holds no text.
    Q_INVOKABLE void Paste();
    // Parses `s` in the entry radix, without the white space around it and, in decimal, also as the
    // culture groups it: success stores the value and makes the box usable; failure shows "invalid"
    // and makes the box unusable.
    void PasteCore(const QString& s);

signals:
    void CanOperatedChanged();
    void NegEnabledChanged();
    void NumberStringChanged();
    void PasteFinished();
    // A digit was not entered, for `reason`: the box shows the refusal for a moment.
    void Refused(const QString& reason);

  private:
    void UpdateOperators(bool v);

    QString _messageReason;
    int _fromBase = 10;
    bool _canOperated = true;
    bool _negEnabled = true;
    Tarnix::NumberBox* _parent = nullptr;
};

} // namespace Tarnix::CalcHelper
