/*
 * Keeps the hexadecimal and character lists of one number's bytes in step with it. The number's
 * change signal runs Refresh, which rebuilds both lists and emits only if one differs.
 */
#include "viewmodels/ByteOrderViewer.h"

#include <algorithm>

namespace Tarnix::Viewer {

ByteOrderViewer::ByteOrderViewer(QObject* parent) : ViewModelBase(parent) {}

void ByteOrderViewer::SetNumber(CalcHelper::CalcNumber* number) {
    if (number == _number) return;
    // Without this the previous number would go on triggering Refresh.
    disconnect(_connection);
    _number = number;
    // Every change of the value or the width raises the number's text.
    if (number != nullptr)
        _connection =
            connect(number, &CalcHelper::CalcNumber::NumberStringChanged, this, &ByteOrderViewer::Refresh);
    emit NumberChanged();
    Refresh();
}

void ByteOrderViewer::Swap() {
    // No refresh is needed here: SwapBytes raises the number's text, which leads back to Refresh.
    if (_number != nullptr) _number->SwapBytes();
}

QStringList ByteOrderViewer::Reversed(const QStringList& l) {
    QStringList r = l;
    std::reverse(r.begin(), r.end());
    return r;
}

void ByteOrderViewer::Refresh() {
    QStringList hex;
    QStringList chars;
    if (_number != nullptr && !_number->HasMessage()) {
        const std::uint64_t v = _number->ValueBuffer().UInt64();
        for (int i = 0; i < CalcHelper::CalcNumber::NumSize(); ++i) {
            // Byte 0 is the lowest: 0x1234 at a size of 2 gives "34", then "12".
            const auto b = static_cast<unsigned>((v >> (8 * i)) & 0xFF);
            hex.append(QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper());
            chars.append(b >= 0x20 && b < 0x7F ? QString(QChar(b)) : QString());
        }
    }
    if (hex == _hex && chars == _chars) return;
    _hex = hex;
    _chars = chars;
    emit BytesChanged();
}

} // namespace Tarnix::Viewer
