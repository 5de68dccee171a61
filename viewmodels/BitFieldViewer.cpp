/*
 * Derives a set of display values from one number, its partner, a bit selection and a sign bit,
 * and writes edited bit patterns back. Selection and sign bit changes store their input and call
 * Refresh, which rebuilds a snapshot, swaps it in and raises the names that differ. The editing
 * actions check that snapshot, compute new bits and hand them to a number; its text signal then
 * leads back to Refresh. Entry width is shared state outside this class, so a size change also
 * triggers Refresh.
 */
#include "viewmodels/BitFieldViewer.h"

#include "core/BitField.h"
#include "viewmodels/NumberBox.h"
#include "viewmodels/NumberTypeViewer.h"

#include <algorithm>

namespace Tarnix::Viewer {

namespace {
// Each text must match its Q_PROPERTY name, because raising finds the NOTIFY signal by name.
const PropertyChangedArgs kNumber{"Number"};
const PropertyChangedArgs kHasValue{"HasValue"};
const PropertyChangedArgs kHasSelection{"HasSelection"};
const PropertyChangedArgs kHi{"Hi"};
const PropertyChangedArgs kLo{"Lo"};
const PropertyChangedArgs kFieldWidth{"FieldWidth"};
const PropertyChangedArgs kFieldHex{"FieldHex"};
const PropertyChangedArgs kFieldUnsigned{"FieldUnsigned"};
const PropertyChangedArgs kFieldSigned{"FieldSigned"};
const PropertyChangedArgs kPopCount{"PopCount"};
const PropertyChangedArgs kLeadingZeros{"LeadingZeros"};
const PropertyChangedArgs kTrailingZeros{"TrailingZeros"};
const PropertyChangedArgs kHighestSetBit{"HighestSetBit"};
const PropertyChangedArgs kLowestSetBit{"LowestSetBit"};
const PropertyChangedArgs kParity{"Parity"};
const PropertyChangedArgs kSignBit{"SignBit"};
const PropertyChangedArgs kSignExtended{"SignExtended"};
const PropertyChangedArgs kCanExtract{"CanExtract"};
const PropertyChangedArgs kCanInsert{"CanInsert"};

// Only the digits are upper-cased, so the prefix keeps its small x: 255 gives "0xFF". There is no
// padding to the width.
QString Hex(std::uint64_t v) {
    return QStringLiteral("0x") + QString::number(v, 16).toUpper();
}
} // namespace

using CalcHelper::BitRange;
using CalcHelper::CalcNumber;

BitFieldViewer& BitFieldViewer::Instance() {
    static BitFieldViewer* s_instance = new BitFieldViewer(); // lives as long as the process
    return *s_instance;
}

BitFieldViewer::BitFieldViewer(QObject* parent) : ViewModelBase(parent) {
    // A narrower width clips the selection and changes every fact.
    connect(&NumberTypeViewer::Instance(), &NumberTypeViewer::SizeChanged, this, &BitFieldViewer::Refresh);
    // The facts of no value at the width the view starts at.
    Refresh();
}

// NumSize counts bytes, so a 2-byte entry type gives 16.
int BitFieldViewer::Width() {
    return CalcNumber::NumSize() * 8;
}

// The mask removes sign-extension copies above the width: -1 held as a signed 8-bit value yields
// 0xFF. A missing number or a message also yields 0, so callers that must tell this from a real 0
// check hasValue.
std::uint64_t BitFieldViewer::Bits() const {
    if (_number == nullptr || _number->HasMessage()) return 0;
    return _number->ValueBuffer().UInt64() & CalcHelper::LowMask(Width());
}

CalcNumber* BitFieldViewer::PartnerNumber() const {
    if (_number == nullptr || _number->Box() == nullptr) return nullptr;
    return _number->Box()->Partner().Number();
}

// Setting the same number again returns early and raises nothing. Otherwise the old connections go
// first, so the previous pair can no longer trigger Refresh.
void BitFieldViewer::SetNumber(CalcNumber* number) {
    if (number == _number) return;
    disconnect(_numberConnection);
    disconnect(_partnerConnection);
    _number = number;
    // Every change of the value or the width raises the number's text.
    if (number != nullptr)
        _numberConnection = connect(number, &CalcNumber::NumberStringChanged, this, &BitFieldViewer::Refresh);
    // Must follow the assignment above, since PartnerNumber reads _number.
    _partner = PartnerNumber();
    // The partner is watched too because canInsert depends on whether it shows a message.
    if (_partner != nullptr)
        _partnerConnection =
            connect(_partner, &CalcNumber::NumberStringChanged, this, &BitFieldViewer::Refresh);
    // Number goes out first; the derived getters return the previous snapshot until Refresh
    // replaces it.
    RaisePropertyChanged(kNumber);
    Refresh();
}

void BitFieldViewer::SetSignBit(int bit) {
    _signBit = std::clamp(bit, 0, Width() - 1);
    Refresh();
}

// The ends are stored unsorted so that the anchor survives later extensions: 5 to 9 selects [9:5],
// and ExtendTo(2) then gives [5:2].
void BitFieldViewer::SelectRange(int anchor, int end) {
    const int top = Width() - 1;
    _anchor = std::clamp(anchor, 0, top);
    _end = std::clamp(end, 0, top);
    _selected = true;
    Refresh();
}

void BitFieldViewer::ExtendTo(int bit, int origin) {
    SelectRange(_selected ? _anchor : origin, bit);
}

// The anchor and end keep their values, but ExtendTo ignores the old anchor once _selected is
// false.
void BitFieldViewer::ClearSelection() {
    _selected = false;
    Refresh();
}

// Requires a non-null _number; callers ensure this by checking the snapshot first.
void BitFieldViewer::Apply(std::uint64_t bits) {
    // The box takes the pattern at its width (sign-extended when signed), raises its text and calls the hub.
    _number->TakeRawValue(static_cast<qint64>(bits));
}

void BitFieldViewer::SetField() {
    if (_s.hasValue && _s.hasSelection) Apply(CalcHelper::SetField(Bits(), {_s.hi, _s.lo}, Width()));
}

void BitFieldViewer::ClearField() {
    if (_s.hasValue && _s.hasSelection) Apply(CalcHelper::ClearField(Bits(), {_s.hi, _s.lo}, Width()));
}

void BitFieldViewer::InvertField() {
    if (_s.hasValue && _s.hasSelection) Apply(CalcHelper::InvertField(Bits(), {_s.hi, _s.lo}, Width()));
}

void BitFieldViewer::ReverseField() {
    if (_s.hasValue && _s.hasSelection) Apply(CalcHelper::ReverseField(Bits(), {_s.hi, _s.lo}, Width()));
}

// With 0xAB and field [7:4], the partner receives 0xA. A partner showing a message does not block
// this, as its value is not read.
void BitFieldViewer::Extract() {
    if (!_s.canExtract) return;
    _partner->TakeRawValue(static_cast<qint64>(CalcHelper::ExtractField(Bits(), {_s.hi, _s.lo}, Width())));
}

// With 0xAB, field [7:4] and a partner holding 0xC5, the low four bits 5 go in and the result is
// 0x5B.
void BitFieldViewer::Insert() {
    if (!_s.canInsert) return;
    const std::uint64_t field = _partner->ValueBuffer().UInt64();
    Apply(CalcHelper::InsertField(Bits(), field, {_s.hi, _s.lo}, Width()));
}

void BitFieldViewer::SignExtend() {
    if (_s.hasValue) Apply(CalcHelper::SignExtend(Bits(), _s.signBit, Width()));
}

void BitFieldViewer::Refresh() {
    const int width = Width();
    // The selection and the sign bit stay inside the width: a narrower one clips them for good.
    if (_selected && std::min(_anchor, _end) >= width) _selected = false;
    // At width 8, a selection from 12 to 4 becomes 7 to 4, while 12 to 9 was already dropped
    // because its lower end is outside.
    _anchor = std::min(_anchor, width - 1);
    _end = std::min(_end, width - 1);
    _signBit = std::min(_signBit, width - 1);

    // Starting from defaults leaves Hi, Lo and the texts at 0 or empty whenever a branch below is
    // skipped.
    State s;
    s.hasValue = _number != nullptr && !_number->HasMessage();
    s.hasSelection = _selected;
    if (_selected) {
        const BitRange r = BitRange::Between(_anchor, _end);
        s.hi = r.Hi;
        s.lo = r.Lo;
        s.fieldWidth = r.Width();
    }
    const std::uint64_t v = Bits();
    if (s.hasValue && s.hasSelection) {
        const BitRange r{s.hi, s.lo};
        // For a four-bit field of all ones the three texts are "0xF", "15" and "-1".
        s.fieldHex = Hex(CalcHelper::ExtractField(v, r, width));
        s.fieldUnsigned = QString::number(CalcHelper::ExtractField(v, r, width));
        s.fieldSigned = QString::number(CalcHelper::ExtractFieldSigned(v, r, width));
    }
    // For 0x18 at width 8: two set bits, three leading and three trailing zeros, highest bit 4,
    // lowest bit 3, parity 0.
    s.popCount = CalcHelper::PopCount(v, width);
    s.leadingZeros = CalcHelper::LeadingZeros(v, width);
    s.trailingZeros = CalcHelper::TrailingZeros(v, width);
    s.highestSetBit = CalcHelper::HighestSetBit(v, width);
    s.lowestSetBit = CalcHelper::LowestSetBit(v, width);
    s.parity = CalcHelper::Parity(v, width);
    s.signBit = _signBit;
    // At width 16, 0x80 extended from bit 7 reads "0xFF80".
    if (s.hasValue) s.signExtended = Hex(CalcHelper::SignExtend(v, _signBit, width));
    s.canExtract = s.hasValue && s.hasSelection && _partner != nullptr;
    // canExtract already implies a partner, so the dereference is guarded by the short circuit.
    s.canInsert = s.canExtract && !_partner->HasMessage();

    // The whole snapshot is replaced before the first raise, so a handler reading a different
    // property gets values of the same refresh. Comparing with the old copy keeps unchanged
    // properties silent.
    const State old = _s;
    _s = s;
    if (old.hasValue != s.hasValue) RaisePropertyChanged(kHasValue);
    if (old.hasSelection != s.hasSelection) RaisePropertyChanged(kHasSelection);
    if (old.hi != s.hi) RaisePropertyChanged(kHi);
    if (old.lo != s.lo) RaisePropertyChanged(kLo);
    if (old.fieldWidth != s.fieldWidth) RaisePropertyChanged(kFieldWidth);
    if (old.fieldHex != s.fieldHex) RaisePropertyChanged(kFieldHex);
    if (old.fieldUnsigned != s.fieldUnsigned) RaisePropertyChanged(kFieldUnsigned);
    if (old.fieldSigned != s.fieldSigned) RaisePropertyChanged(kFieldSigned);
    if (old.popCount != s.popCount) RaisePropertyChanged(kPopCount);
    if (old.leadingZeros != s.leadingZeros) RaisePropertyChanged(kLeadingZeros);
    if (old.trailingZeros != s.trailingZeros) RaisePropertyChanged(kTrailingZeros);
    if (old.highestSetBit != s.highestSetBit) RaisePropertyChanged(kHighestSetBit);
    if (old.lowestSetBit != s.lowestSetBit) RaisePropertyChanged(kLowestSetBit);
    if (old.parity != s.parity) RaisePropertyChanged(kParity);
    if (old.signBit != s.signBit) RaisePropertyChanged(kSignBit);
    if (old.signExtended != s.signExtended) RaisePropertyChanged(kSignExtended);
    if (old.canExtract != s.canExtract) RaisePropertyChanged(kCanExtract);
    if (old.canInsert != s.canInsert) RaisePropertyChanged(kCanInsert);
}

} // namespace Tarnix::Viewer
