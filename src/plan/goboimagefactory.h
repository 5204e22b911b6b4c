#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Prepares gobo pictures: white becomes transparent, so the light shows through it.
class GoboImageFactory
{
public:
    // The picture of the file, scaled to size x size (keeping its aspect by expanding)
    // unless size is negative; null when the file cannot be read.
    static QImage createGoboImage(const QString& path, int size);
    // Every pixel but transparent black takes the colour, keeping its alpha.
    static void changeColor(QImage& image, const QColor& color);
};
