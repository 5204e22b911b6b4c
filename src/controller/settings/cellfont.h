#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

// The font, made smaller only as far as the text needs to fit the width of a cell.
inline QFont shrunkToFit(QFont font, const QString& text, qreal width)
{
    qreal size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    while (size > 5.0 && QFontMetricsF(font).horizontalAdvance(text) > width) {
        size -= 0.5;
        font.setPointSizeF(size);
    }
    return font;
}
