#pragma once
// FloatLayoutViewer: one number box's value at 32 or 64 bits read as a binary32 or binary64 pattern:
// its sign, exponent and mantissa fields, its class and its exact decimal value, and what toggling one
// of its bits would make of it. It follows the box's value and the entry width; at 8 and 16 bits, or
// while the box shows a message, there is nothing to decode.
#include "core/FloatLayout.h"
#include "viewmodels/CalcNumber.h"
#include "viewmodels/ViewModelBase.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>

namespace Tarnix::Viewer {

class FloatLayoutViewer : public ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(Tarnix::CalcHelper::CalcNumber* Number READ Number WRITE SetNumber NOTIFY NumberChanged FINAL)
    Q_PROPERTY(bool Available READ Available NOTIFY LayoutChanged FINAL)
    Q_PROPERTY(int Bits READ Bits NOTIFY LayoutChanged FINAL)
    Q_PROPERTY(int ExponentBits READ ExponentBits NOTIFY LayoutChanged FINAL)
    Q_PROPERTY(int MantissaBits READ MantissaBits NOTIFY LayoutChanged FINAL)
    Q_PROPERTY(bool Negative READ Negative NOTIFY LayoutChanged FINAL)
    Q_PROPERTY(int BiasedExponent READ BiasedExponent NOTIFY LayoutChanged FINAL)
    Q_PROPERTY(int Bias READ Bias NOTIFY LayoutChanged FINAL)
    // The power of two of a finite value (1 - bias for zero and subnormal values); 0 otherwise.
    Q_PROPERTY(int UnbiasedExponent READ UnbiasedExponent NOTIFY LayoutChanged FINAL)
    // The fraction field in hexadecimal ("0x400000") and the significand it makes, exactly ("1.5").
    Q_PROPERTY(QString MantissaHex READ MantissaHex NOTIFY LayoutChanged FINAL)
    Q_PROPERTY(QString Significand READ Significand NOTIFY LayoutChanged FINAL)
    // "zero", "subnormal", "normal", "infinity", "quiet NaN" or "signalling NaN".
    Q_PROPERTY(QString ClassName READ ClassName NOTIFY LayoutChanged FINAL)
    Q_PROPERTY(bool IsNaN READ IsNaN NOTIFY LayoutChanged FINAL)
    Q_PROPERTY(bool IsFinite READ IsFinite NOTIFY LayoutChanged FINAL)
    Q_PROPERTY(QString PayloadHex READ PayloadHex NOTIFY LayoutChanged FINAL)
    Q_PROPERTY(QString ExactValue READ ExactValue NOTIFY LayoutChanged FINAL)
    // The shortest decimal that reads back to the same float.
    Q_PROPERTY(QString ShortValue READ ShortValue NOTIFY LayoutChanged FINAL)

  public:
    explicit FloatLayoutViewer(QObject* parent = nullptr);

    CalcHelper::CalcNumber* Number() const { return _number; }
    void SetNumber(CalcHelper::CalcNumber* number);

    bool Available() const { return _available; }
    int Bits() const { return _layout.Bits; }
    int ExponentBits() const { return _layout.ExponentBits; }
    int MantissaBits() const { return _layout.MantissaBits; }
    bool Negative() const { return _layout.Negative; }
    int BiasedExponent() const { return static_cast<int>(_layout.BiasedExponent); }
    int Bias() const { return _layout.Bias; }
    int UnbiasedExponent() const { return _layout.UnbiasedExponent; }
    QString MantissaHex() const;
    QString Significand() const { return _significand; }
    QString ClassName() const;
    bool IsNaN() const;
    bool IsFinite() const;
    QString PayloadHex() const;
    QString ExactValue() const { return _exact; }
    QString ShortValue() const;

    // The field of bit `bit` (0 = lowest) at the width: 0 mantissa, 1 exponent, 2 sign; -1 outside.
    Q_INVOKABLE int FieldOf(int bit) const;
    // The shortest decimal and the class of the value with bit `bit` toggled ("" outside the width).
    Q_INVOKABLE QString ShortValueWithBit(int bit) const;
    Q_INVOKABLE QString ClassNameWithBit(int bit) const;

  signals:
    void NumberChanged();
    void LayoutChanged();

  private:
    void Refresh();

    QPointer<CalcHelper::CalcNumber> _number;
    QMetaObject::Connection _connection;
    bool _available = false;
    std::uint64_t _pattern = 0;
    CalcHelper::FloatLayout _layout{};
    QString _exact;
    QString _significand;
};

} // namespace Tarnix::Viewer
