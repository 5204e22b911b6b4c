#include "widgets/fittedfontfactory.h"

#include <QFontMetrics>

QFont FittedFontFactory::fitStringInRect(QFont font, QRectF rect, QString text, double margin)
{
    QFont result(font);
    // A font ignores sizes and stretches it cannot take; skipping them keeps the previous
    // value without a warning from Qt.
    const int pixelSize = int(rect.height() - 2 * margin);
    if (pixelSize > 0)
        result.setPixelSize(pixelSize);

    const double innerWidth = rect.width() - 2 * margin;
    int advance = QFontMetrics(result).horizontalAdvance(text);
    // An empty text or a rectangle with no inner width leaves nothing to scale by.
    if (advance <= 0 || innerWidth <= 0)
        return result;
    if (advance > innerWidth) {
        const int smaller = int(double(result.pixelSize()) * innerWidth / advance);
        if (smaller > 0)
            result.setPixelSize(smaller);
    }
    advance = QFontMetrics(result).horizontalAdvance(text);
    if (advance > innerWidth) {
        const int stretch = int(innerWidth / advance * 100.0);
        if (stretch > 0)
            result.setStretch(stretch);
    }
    return result;
}
