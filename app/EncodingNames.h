#pragma once
// The encoding list as the converter page shows it: each offered encoding's web name with its code
// page number beside it, since two pairs of code pages share a web name (50220 and 50222 are both
// iso-2022-jp, 20932 and 51932 both EUC-JP). In the order of AllEncodings(), so an index of the
// list is an index of AllEncodings().
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace Tarnix {

class EncodingNames : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(EncodingNameConverterMain)
    QML_SINGLETON
    // One entry per encoding: { codePage, webName, text }, text being "webname (codepage)".
    Q_PROPERTY(QVariantList Items READ Items CONSTANT FINAL)

public:
    static EncodingNames& Instance();
    static EncodingNames* create(QQmlEngine*, QJSEngine*);

    QVariantList Items() const { return _items; }
    // The list index of code page `codePage`, -1 when it is not offered.
    Q_INVOKABLE int IndexOf(int codePage) const;

private:
    EncodingNames();

    QVariantList _items;
};

} // namespace Tarnix
