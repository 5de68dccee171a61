#pragma once
// ByteOrderViewer: the bytes of one number box's value at the entry width, in memory order
// (little-endian, byte 0 first) and in big-endian order, each as two hexadecimal digits and as its
// character where it is printable ASCII; and the swap of the box's byte order. It follows the
// box's value and the entry width.
#include "viewmodels/CalcNumber.h"
#include "viewmodels/ViewModelBase.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace Tarnix::Viewer {

class ByteOrderViewer : public ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(Tarnix::CalcHelper::CalcNumber* Number READ Number WRITE SetNumber NOTIFY NumberChanged FINAL)
    Q_PROPERTY(QStringList MemoryHex READ MemoryHex NOTIFY BytesChanged FINAL)
    Q_PROPERTY(QStringList MemoryChars READ MemoryChars NOTIFY BytesChanged FINAL)
    Q_PROPERTY(QStringList BigHex READ BigHex NOTIFY BytesChanged FINAL)
    Q_PROPERTY(QStringList BigChars READ BigChars NOTIFY BytesChanged FINAL)
    // False while there is no number or it shows a message: no bytes, and nothing to swap.
    Q_PROPERTY(bool HasBytes READ HasBytes NOTIFY BytesChanged FINAL)

  public:
    explicit ByteOrderViewer(QObject* parent = nullptr);

    CalcHelper::CalcNumber* Number() const { return _number; }
    void SetNumber(CalcHelper::CalcNumber* number);

    QStringList MemoryHex() const { return _hex; }
    QStringList MemoryChars() const { return _chars; }
    QStringList BigHex() const { return Reversed(_hex); }
    QStringList BigChars() const { return Reversed(_chars); }
    bool HasBytes() const { return !_hex.isEmpty(); }

    // Reverses the byte order of the number at its width, as the box's own operations change it.
    Q_INVOKABLE void Swap();

  signals:
    void NumberChanged();
    void BytesChanged();

  private:
    static QStringList Reversed(const QStringList& l);
    void Refresh();

    QPointer<CalcHelper::CalcNumber> _number;
    QMetaObject::Connection _connection;
    QStringList _hex;
    QStringList _chars; // the empty text for a byte without a printable character
};

} // namespace Tarnix::Viewer
