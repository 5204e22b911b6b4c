/*
 * Loads a picture as ARGB32 with its white cleared, and recolours such a picture in place.
 */
#include "plan/goboimagefactory.h"

#include <QImageReader>

QImage GoboImageFactory::createGoboImage(const QString& path, int size)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        return QImage();
    // The shorter side becomes size: 200x100 at size 50 gives 100x50.
    if (size >= 0)
        image = image.scaled(size, size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // The QRgb cast below needs 32-bit pixels with an alpha channel.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Exact opaque white only; near-white pixels, such as edges blended by the smooth
            // scaling, stay.
            if (line[x] == 0xffffffffu)
                line[x] = 0;
        }
    }
    return image;
}

void GoboImageFactory::changeColor(QImage& image, const QColor& color)
{
    if (image.isNull())
        return;
    // An indexed picture is recoloured through its palette, so its pixel indices stay untouched.
    if (image.colorCount() > 0) {
        QVector<QRgb> table = image.colorTable();
        for (QRgb& entry : table) {
            if (entry != 0)
                entry = qRgba(color.red(), color.green(), color.blue(), color.alpha());
        }
        image.setColorTable(table);
        return;
    }
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != 0)
                line[x] = qRgba(color.red(), color.green(), color.blue(), qAlpha(line[x]));
        }
    }
}
