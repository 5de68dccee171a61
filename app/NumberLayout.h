#pragma once
// NumberLayout: lays a number's text out over lines that break only between its digit groups
// (core/NumberLines.h). A TextEdit is arranged through its document: a left margin gives every
// line the width of the middle lines and a first-line indent shortens the first. A Text item asks
// for the line lengths and sets each line's width as it is laid out.
#include <QList>
#include <QObject>
#include <QQuickTextDocument>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Tarnix {

class NumberLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The lengths of the lines of `text` in lines of `width` pixels of characters `advance` wide;
    // empty when the text cannot break between groups (the ordinary wrapping then applies).
    Q_INVOKABLE static QList<int> LineLengths(const QString& text, qreal width, qreal advance, int plainGroup);
    // The width a line of `text`[begin, begin + length) takes, its trailing spaces left out.
    Q_INVOKABLE static qreal LineWidth(const QString& text, int begin, int length, qreal advance);
    // Arranges the text of `document` (one paragraph, fixed-pitch) for lines of `width` pixels.
    Q_INVOKABLE static void Arrange(QQuickTextDocument* document, qreal width, int plainGroup);
    // Puts `text` in `document` in place of what it holds, arranged as Arrange does, in one edit:
    // the document is laid out once, and a text equal to the one shown changes nothing. (A
    // TextEdit given a new text clears its document, and with it the arrangement, before the text
    // goes in: laid out at the plain width first, a long number was laid out twice on each change.)
    Q_INVOKABLE static void Show(QQuickTextDocument* document, const QString& text, qreal width, int plainGroup);
};

} // namespace Tarnix
