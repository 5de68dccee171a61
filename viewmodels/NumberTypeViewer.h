#pragma once
// NumberTypeViewer: owns the entry number type (width and signedness of the number boxes and bit
// pads) and shows it as two captions ("64"/"32"/"16"/"8", "INT"/"UINT") and three enable flags of the
// bit pads. A change of the type is a fixed sequence: the type, the captions, the flags, the
// expression result when it follows the entry type, and the re-masking of the four boxes.
#include "viewmodels/ViewModelBase.h"

#include <QString>

namespace Tarnix::Viewer {

class NumberTypeViewer : public ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(QString Signed READ Signed NOTIFY SignedChanged FINAL)
    Q_PROPERTY(QString Size READ Size NOTIFY SizeChanged FINAL)
    Q_PROPERTY(bool Int64Enabeld READ Int64Enabeld NOTIFY Int64EnabeldChanged FINAL)
    Q_PROPERTY(bool Int32Enabeld READ Int32Enabeld NOTIFY Int32EnabeldChanged FINAL)
    Q_PROPERTY(bool Int16Enabeld READ Int16Enabeld NOTIFY Int16EnabeldChanged FINAL)

public:
    static NumberTypeViewer& Instance();

    // One step along the width cycle 64, 32, 16, 8, 64 bits.
    Q_INVOKABLE void ChangeSize();
    // Toggles the entry signedness.
    Q_INVOKABLE void ChangeSigned();
    // Sets the entry type to `size` bytes (1, 2, 4 or 8) and `isSigned` in one change: the type, the
    // captions and flags that differ, the expression follow-up and the re-masking, as a step of the
    // cycle would. Nothing when the type is already that one.
    void SetEntryType(int size, bool isSigned);
    // Sets the three flags for a new width in bytes (raises whether or not they change).
    void UpdatePad(int size);

    QString Signed() const { return _signed; }
    QString Size() const { return _size; }
    // Store and raise, without comparing.
    void SetSigned(const QString& v);
    void SetSize(const QString& v);

    bool Int64Enabeld() const { return _int64Enabeld; }
    bool Int32Enabeld() const { return _int32Enabeld; }
    bool Int16Enabeld() const { return _int16Enabeld; }
    // Store and raise, without comparing.
    void SetInt64Enabeld(bool v);
    void SetInt32Enabeld(bool v);
    void SetInt16Enabeld(bool v);

signals:
    void SignedChanged();
    void SizeChanged();
    void Int64EnabeldChanged();
    void Int32EnabeldChanged();
    void Int16EnabeldChanged();

private:
    NumberTypeViewer() = default;
    void RemaskBoxes();

    QString _signed = QStringLiteral("INT");
    QString _size = QStringLiteral("64");
    bool _int64Enabeld = true;
    bool _int32Enabeld = true;
    bool _int16Enabeld = true;
};

} // namespace Tarnix::Viewer
