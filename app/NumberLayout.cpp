#include "NumberLayout.h"

#include "core/NumberLines.h"

#include <QFontMetricsF>
#include <QQuickTextDocument>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace Tarnix {

namespace {

std::u16string_view View(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

int Capacity(qreal width, qreal advance)
{
    if (advance <= 0 || width <= 0) return 0;
    // A hair of tolerance: a width of exactly n characters holds n.
    return static_cast<int>(std::floor((width + 0.01) / advance));
}

} // namespace

QList<int> NumberLayout::LineLengths(const QString& text, qreal width, qreal advance, int plainGroup)
{
    const std::vector<int> lines = CalcHelper::NumberLineLengths(View(text), Capacity(width, advance), plainGroup);
    return QList<int>(lines.begin(), lines.end());
}

qreal NumberLayout::LineWidth(const QString& text, int begin, int length, qreal advance)
{
    // Half a character more than the visible ones: the line holds them and not one more.
    return (CalcHelper::VisibleLength(View(text), begin, begin + length) + 0.5) * advance;
}

namespace {

// Gives the document's paragraph the margin and first-line indent that break its lines between
// digit groups, unless it has them.
void ArrangeText(QTextDocument* doc, const QString& text, qreal width, int plainGroup)
{
    const qreal advance = QFontMetricsF(doc->defaultFont()).horizontalAdvance(QLatin1Char('0'));
    const QList<int> lines = NumberLayout::LineLengths(text, width, advance, plainGroup);

    qreal margin = 0;
    qreal indent = 0;
    if (lines.size() > 1) {
        // The middle lines set the width of all lines; two lines need only the first shortened.
        const qreal lineWidth =
            lines.size() > 2 ? std::min(width, NumberLayout::LineWidth(text, lines[0], lines[1], advance)) : width;
        const qreal firstWidth = std::min(width, NumberLayout::LineWidth(text, 0, lines[0], advance));
        margin = width - lineWidth;
        // Negative when the first line is the longer: it then reaches into the margin.
        indent = lineWidth - firstWidth;
    }
    // The margin goes on the side the text is not aligned to; the indent lines the first line's
    // last digit up with those of the others.
    const bool right = doc->defaultTextOption().alignment().testFlag(Qt::AlignRight);
    const qreal left = right ? margin : 0;
    const qreal rightMargin = right ? 0 : margin;
    QTextCursor cursor(doc);
    QTextBlockFormat format = cursor.blockFormat();
    const auto same = [](qreal a, qreal b) { return std::abs(a - b) < 0.01; };
    if (same(format.leftMargin(), left) && same(format.rightMargin(), rightMargin) && same(format.textIndent(), indent))
        return;
    format.setLeftMargin(left);
    format.setRightMargin(rightMargin);
    format.setTextIndent(indent);
    cursor.setBlockFormat(format);
}

QTextDocument* ShownDocument(QQuickTextDocument* document)
{
    QTextDocument* doc = document != nullptr ? document->textDocument() : nullptr;
    // The text is shown, not edited: its changes need no undo steps piling up.
    if (doc != nullptr && doc->isUndoRedoEnabled()) doc->setUndoRedoEnabled(false);
    return doc;
}

} // namespace

void NumberLayout::Arrange(QQuickTextDocument* document, qreal width, int plainGroup)
{
    if (QTextDocument* doc = ShownDocument(document)) ArrangeText(doc, doc->toPlainText(), width, plainGroup);
}

void NumberLayout::Show(QQuickTextDocument* document, const QString& text, qreal width, int plainGroup)
{
    QTextDocument* doc = ShownDocument(document);
    if (doc == nullptr) return;
    const QString shown = doc->toPlainText();
    if (shown == text) return;
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    // The new text goes in after the old, which then goes: a cursor at the start stays there.
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    cursor.setPosition(0);
    cursor.setPosition(static_cast<int>(shown.size()), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    ArrangeText(doc, text, width, plainGroup);
    cursor.endEditBlock();
}

} // namespace Tarnix
