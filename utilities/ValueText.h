#pragma once

#include "utilities/Theme.h"

#include <QFontMetricsF>
#include <QPainter>

/// Lines of text in which the infinity sign reads as one sign. The typeface draws it as two rings that, at the sizes
/// of values and scales, read as "oo"; it is taken from a family whose sign reads. Header only, so that the artwork
/// tool draws it as the widgets do.
namespace Theme {

inline constexpr char kSymbolFamily[] = "DejaVu Sans";
inline constexpr char16_t kInfinity = u'\u221E';

/// `font` with the family of the infinity sign.
inline QFont symbolFont(const QFont& font)
{
    QFont symbol(font);
    symbol.setFamilies({QString::fromLatin1(kSymbolFamily)});
    return symbol;
}

/// Calls `piece` with each run of the text and the font to draw it in, from left to right.
template <typename Piece>
void forEachRun(const QFont& font, const QString& text, Piece piece)
{
    const QFont symbol = symbolFont(font);
    for (qsizetype start = 0; start < text.size();) {
        const bool isSign = text[start] == kInfinity;
        qsizetype end = start + 1;
        while (end < text.size() && (text[end] == kInfinity) == isSign)
            ++end;
        piece(QStringView(text).sliced(start, end - start).toString(), isSign ? symbol : font);
        start = end;
    }
}

inline qreal lineWidth(const QFont& font, const QString& text)
{
    qreal width = 0;
    forEachRun(font, text, [&](const QString& run, const QFont& runFont) {
        width += QFontMetricsF(runFont).horizontalAdvance(run);
    });
    return width;
}

/// Draws one line with the left end of its baseline at `origin`, in the painter's font and pen.
inline void drawLine(QPainter& painter, QPointF origin, const QString& text)
{
    const QFont font = painter.font();
    forEachRun(font, text, [&](const QString& run, const QFont& runFont) {
        painter.setFont(runFont);
        painter.drawText(origin, run);
        origin.rx() += QFontMetricsF(runFont).horizontalAdvance(run);
    });
    painter.setFont(font);
}

/// As QPainter::drawText() with a rectangle and an alignment, for one line.
inline void drawLine(QPainter& painter, const QRectF& rect, int alignment, const QString& text)
{
    if (!text.contains(kInfinity)) {
        painter.drawText(rect, alignment, text);
        return;
    }
    const QFontMetricsF metrics(painter.font());
    const qreal spare = rect.width() - lineWidth(painter.font(), text);
    const qreal x = rect.left() + (alignment & Qt::AlignRight ? spare : alignment & Qt::AlignHCenter ? spare / 2 : 0);
    const qreal height = metrics.ascent() + metrics.descent();
    const qreal top = alignment & Qt::AlignBottom    ? rect.bottom() - height
                      : alignment & Qt::AlignVCenter ? rect.top() + (rect.height() - height) / 2
                                                     : rect.top();
    drawLine(painter, {x, top + metrics.ascent()}, text);
}

} // namespace Theme
