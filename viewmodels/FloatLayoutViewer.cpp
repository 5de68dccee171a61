/*
 * Follows one number box and keeps a decoded copy of its bits as a float. Refresh is the only
 * place that updates this copy: it runs when the box is replaced and when its text changes, and
 * one LayoutChanged covers every derived property. The toggle queries work on a temporary pattern
 * and leave the stored state alone.
 */
#include "viewmodels/FloatLayoutViewer.h"

namespace Tarnix::Viewer {

using CalcHelper::FloatClass;

namespace {
QString ShortText(std::uint64_t pattern, int bits) {
    const CalcHelper::UnionNumber v{pattern};
    return QString::fromStdU16String(bits == 32 ? CalcHelper::UnionNumber::ToFloatText(v.Single())
                                                : CalcHelper::UnionNumber::ToFloatText(v.Double()));
}
QString Hex(std::uint64_t v) {
    return QStringLiteral("0x") + QString::number(v, 16).toUpper();
}
} // namespace

FloatLayoutViewer::FloatLayoutViewer(QObject* parent) : ViewModelBase(parent) {}

void FloatLayoutViewer::SetNumber(CalcHelper::CalcNumber* number) {
    if (number == _number) return;
    // Without this, the previous box would go on triggering Refresh after it has been replaced.
    disconnect(_connection);
    _number = number;
    // Every change of the value or the width raises the number's text.
    if (number != nullptr)
        _connection =
            connect(number, &CalcHelper::CalcNumber::NumberStringChanged, this, &FloatLayoutViewer::Refresh);
    emit NumberChanged();
    Refresh();
}

void FloatLayoutViewer::Refresh() {
    const int size = CalcHelper::CalcNumber::NumSize();
    const bool available = _number != nullptr && !_number->HasMessage() && (size == 4 || size == 8);
    // Every size but 4 counts as 64 bits here. At 1 or 2 bytes the layout is therefore that of a
    // 64-bit zero while Available is false.
    const int bits = size == 4 ? 32 : 64;
    // At 32 bits only the low half counts: 0xFFFFFFFF3FC00000 becomes 0x3FC00000, which is 1.5.
    const std::uint64_t pattern =
        available ? _number->ValueBuffer().UInt64() & (bits == 32 ? 0xFFFFFFFFu : ~0ull) : 0;
    // The width is compared too, because zero has the same pattern at 32 and 64 bits but different
    // fields.
    if (available == _available && pattern == _pattern && bits == _layout.Bits) return;
    _available = available;
    _pattern = pattern;
    // Must precede the significand, which is computed from the new layout.
    _layout = CalcHelper::DecodeFloat(pattern, bits);
    _exact = available ? QString::fromStdString(CalcHelper::ExactDecimal(pattern, bits)) : QString();
    _significand = available ? QString::fromStdString(CalcHelper::SignificandDecimal(_layout)) : QString();
    emit LayoutChanged();
}

QString FloatLayoutViewer::MantissaHex() const {
    return _available ? Hex(_layout.Mantissa) : QString();
}

QString FloatLayoutViewer::ClassName() const {
    return _available ? QString::fromLatin1(CalcHelper::FloatClassName(_layout.Class)) : QString();
}

bool FloatLayoutViewer::IsNaN() const {
    return _available &&
           (_layout.Class == FloatClass::QuietNaN || _layout.Class == FloatClass::SignallingNaN);
}

// Not the opposite of IsNaN: infinity, and a box with nothing to decode, give false for both.
bool FloatLayoutViewer::IsFinite() const {
    return _available && !IsNaN() && _layout.Class != FloatClass::Infinity;
}

QString FloatLayoutViewer::PayloadHex() const {
    return IsNaN() ? Hex(_layout.Payload) : QString();
}

QString FloatLayoutViewer::ShortValue() const {
    return _available ? ShortText(_pattern, _layout.Bits) : QString();
}

// The range check also serves the two toggle methods, whose shift by the bit number is valid only
// below 64.
int FloatLayoutViewer::FieldOf(int bit) const {
    if (!_available || bit < 0 || bit >= _layout.Bits) return -1;
    return _layout.FieldOf(bit);
}

// Exclusive or flips just the one bit: bit 22 of 0x3FC00000 (1.5) gives 0x3F800000, which is 1.
QString FloatLayoutViewer::ShortValueWithBit(int bit) const {
    if (FieldOf(bit) < 0) return QString();
    return ShortText(_pattern ^ (std::uint64_t{1} << bit), _layout.Bits);
}

QString FloatLayoutViewer::ClassNameWithBit(int bit) const {
    if (FieldOf(bit) < 0) return QString();
    // One bit can change the class: flipping bit 22 of 0x7F800000, infinity at 32 bits, gives
    // 0x7FC00000, a quiet NaN.
    const auto layout = CalcHelper::DecodeFloat(_pattern ^ (std::uint64_t{1} << bit), _layout.Bits);
    return QString::fromLatin1(CalcHelper::FloatClassName(layout.Class));
}

} // namespace Tarnix::Viewer
