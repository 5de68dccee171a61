#pragma once
// BitFieldViewer: a field of bits [Hi:Lo] selected on the bit pads of one number (the selected box),
// its value as hexadecimal, unsigned and signed text, the actions on it (set, clear, invert, reverse,
// extract into the partner box, insert from the partner box), and the facts of the whole value at
// the entry width (population count, leading and trailing zeros, highest and lowest set bit,
// parity, sign extension from a chosen bit). Each property raises its name only when it changes,
// in the order they are declared; everything follows the number, its partner and the entry width.
#include "viewmodels/CalcNumber.h"
#include "viewmodels/ViewModelBase.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>

namespace Tarnix::Viewer {

class BitFieldViewer : public ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(Tarnix::CalcHelper::CalcNumber* Number READ Number WRITE SetNumber NOTIFY NumberChanged FINAL)
    // False while there is no number or it shows a message: no field value, no facts, no actions.
    Q_PROPERTY(bool HasValue READ HasValue NOTIFY HasValueChanged FINAL)
    Q_PROPERTY(bool HasSelection READ HasSelection NOTIFY HasSelectionChanged FINAL)
    // The field's bits, Hi >= Lo; both 0 without a selection.
    Q_PROPERTY(int Hi READ Hi NOTIFY HiChanged FINAL)
    Q_PROPERTY(int Lo READ Lo NOTIFY LoChanged FINAL)
    // Hi - Lo + 1, 0 without a selection.
    Q_PROPERTY(int FieldWidth READ FieldWidth NOTIFY FieldWidthChanged FINAL)
    // The field's value ("0x" and upper-case digits, unsigned decimal, two's complement decimal of
    // the field's own width); the empty text without a selection or a value.
    Q_PROPERTY(QString FieldHex READ FieldHex NOTIFY FieldHexChanged FINAL)
    Q_PROPERTY(QString FieldUnsigned READ FieldUnsigned NOTIFY FieldUnsignedChanged FINAL)
    Q_PROPERTY(QString FieldSigned READ FieldSigned NOTIFY FieldSignedChanged FINAL)
    // The facts of the value at the entry width (of 0 while there is no value); -1 for no set bit.
    Q_PROPERTY(int PopCount READ PopCount NOTIFY PopCountChanged FINAL)
    Q_PROPERTY(int LeadingZeros READ LeadingZeros NOTIFY LeadingZerosChanged FINAL)
    Q_PROPERTY(int TrailingZeros READ TrailingZeros NOTIFY TrailingZerosChanged FINAL)
    Q_PROPERTY(int HighestSetBit READ HighestSetBit NOTIFY HighestSetBitChanged FINAL)
    Q_PROPERTY(int LowestSetBit READ LowestSetBit NOTIFY LowestSetBitChanged FINAL)
    // 1 for an odd number of set bits, else 0.
    Q_PROPERTY(int Parity READ Parity NOTIFY ParityChanged FINAL)
    // The bit SignExtend copies upwards (7 at start; kept inside the width).
    Q_PROPERTY(int SignBit READ SignBit WRITE SetSignBit NOTIFY SignBitChanged FINAL)
    // The value sign-extended from SignBit, as hexadecimal text at the width; empty without a value.
    Q_PROPERTY(QString SignExtended READ SignExtended NOTIFY SignExtendedChanged FINAL)
    Q_PROPERTY(bool CanExtract READ CanExtract NOTIFY CanExtractChanged FINAL)
    Q_PROPERTY(bool CanInsert READ CanInsert NOTIFY CanInsertChanged FINAL)

  public:
    // The view of the bits page, created on first use, never destroyed.
    static BitFieldViewer& Instance();
    explicit BitFieldViewer(QObject* parent = nullptr);

    CalcHelper::CalcNumber* Number() const { return _number; }
    void SetNumber(CalcHelper::CalcNumber* number);
    // The box that extract writes to and insert reads from: the partner of the number's box.
    CalcHelper::CalcNumber* PartnerNumber() const;

    bool HasValue() const { return _s.hasValue; }
    bool HasSelection() const { return _s.hasSelection; }
    int Hi() const { return _s.hi; }
    int Lo() const { return _s.lo; }
    int FieldWidth() const { return _s.fieldWidth; }
    QString FieldHex() const { return _s.fieldHex; }
    QString FieldUnsigned() const { return _s.fieldUnsigned; }
    QString FieldSigned() const { return _s.fieldSigned; }
    int PopCount() const { return _s.popCount; }
    int LeadingZeros() const { return _s.leadingZeros; }
    int TrailingZeros() const { return _s.trailingZeros; }
    int HighestSetBit() const { return _s.highestSetBit; }
    int LowestSetBit() const { return _s.lowestSetBit; }
    int Parity() const { return _s.parity; }
    int SignBit() const { return _s.signBit; }
    void SetSignBit(int bit);
    QString SignExtended() const { return _s.signExtended; }
    bool CanExtract() const { return _s.canExtract; }
    bool CanInsert() const { return _s.canInsert; }

    // Selects the bits between `anchor` and `end`, in either order; both are kept inside the width.
    Q_INVOKABLE void SelectRange(int anchor, int end);
    // Moves the selection's free end to `bit`, its anchor staying; without a selection the anchor is
    // `origin` (the bit the extension starts from).
    Q_INVOKABLE void ExtendTo(int bit, int origin);
    // The same from the bit last clicked or reached on the pads (0 at start).
    Q_INVOKABLE void ExtendTo(int bit) { ExtendTo(bit, _origin); }
    Q_INVOKABLE void SetOrigin(int bit) { _origin = bit; }
    Q_INVOKABLE void ClearSelection();
    // Whether bit `bit` of the number lies in the selected field.
    Q_INVOKABLE bool Contains(int bit) const { return _s.hasSelection && bit >= _s.lo && bit <= _s.hi; }

    // The actions: each changes the number as a box operation does ("NumberString", then the hub);
    // nothing without a selection or a value.
    Q_INVOKABLE void SetField();
    Q_INVOKABLE void ClearField();
    Q_INVOKABLE void InvertField();
    Q_INVOKABLE void ReverseField();
    // The field's value, moved down to bit 0, into the partner box.
    Q_INVOKABLE void Extract();
    // The lowest FieldWidth bits of the partner box's value into the field; nothing while the
    // partner shows a message.
    Q_INVOKABLE void Insert();
    // The whole value sign-extended from SignBit; no selection needed.
    Q_INVOKABLE void SignExtend();

  signals:
    void NumberChanged();
    void HasValueChanged();
    void HasSelectionChanged();
    void HiChanged();
    void LoChanged();
    void FieldWidthChanged();
    void FieldHexChanged();
    void FieldUnsignedChanged();
    void FieldSignedChanged();
    void PopCountChanged();
    void LeadingZerosChanged();
    void TrailingZerosChanged();
    void HighestSetBitChanged();
    void LowestSetBitChanged();
    void ParityChanged();
    void SignBitChanged();
    void SignExtendedChanged();
    void CanExtractChanged();
    void CanInsertChanged();

  private:
    struct State {
        bool hasValue = false;
        bool hasSelection = false;
        int hi = 0;
        int lo = 0;
        int fieldWidth = 0;
        QString fieldHex;
        QString fieldUnsigned;
        QString fieldSigned;
        int popCount = 0;
        int leadingZeros = 64;
        int trailingZeros = 64;
        int highestSetBit = -1;
        int lowestSetBit = -1;
        int parity = 0;
        int signBit = 7;
        QString signExtended;
        bool canExtract = false;
        bool canInsert = false;
    };

    static int Width();
    // The number's value at the width, zero above it.
    std::uint64_t Bits() const;
    void Apply(std::uint64_t bits);
    void Refresh();

    QPointer<CalcHelper::CalcNumber> _number;
    QPointer<CalcHelper::CalcNumber> _partner;
    QMetaObject::Connection _numberConnection;
    QMetaObject::Connection _partnerConnection;
    // The selection as the user made it: the bit it started from and the bit it reaches.
    int _anchor = 0;
    int _end = 0;
    bool _selected = false;
    int _origin = 0;
    int _signBit = 7;
    State _s;
};

} // namespace Tarnix::Viewer
