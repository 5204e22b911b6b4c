#pragma once

// Contrast checks of what a view draws: text and icons must stand out from what they are
// drawn on by at least 3:1 (the ratio graphics and bold text need), on every skin.

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolButton>
#include <QtMath>

namespace nvtest {

inline double luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : qPow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

inline double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

inline QImage rendered(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image);
    return image;
}

// The colour counted most often; invalid when nothing was counted.
inline QColor mostFrequent(const QHash<QRgb, int>& counts)
{
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return most < 0 ? QColor() : QColor::fromRgba(best);
}

// The colour most pixels of the image have: the background a text or mark is drawn on.
inline QColor dominantColour(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return mostFrequent(counts);
}

// The strongest contrast of any pixel against the background: that of the text's or the
// mark's core, where antialiasing does not blend it with the background.
inline double strongestContrast(const QImage& image)
{
    const QColor background = dominantColour(image);
    double best = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = qMax(best, contrast(image.pixelColor(x, y), background));
    return best;
}

// The contrast of a button's icon with the face it is drawn on, as it shows in its parent:
// the button drawn with its icon against the same button drawn without it. The icon's
// colour is the one most of its changed pixels take (its strokes, not a small coloured
// sign), the face's the one most of the button shows.
inline double iconContrast(QToolButton* button)
{
    QWidget* host = button->parentWidget();
    const QRect area = button->geometry();
    const QImage withIcon = host ? host->grab(area).toImage() : rendered(button);
    const QIcon icon = button->icon();
    // A button without an icon shows its text instead: a blank icon leaves the bare face.
    QPixmap blank(button->iconSize());
    blank.fill(Qt::transparent);
    button->setIcon(QIcon(blank));
    const QImage face = host ? host->grab(area).toImage() : rendered(button);
    button->setIcon(icon);
    QHash<QRgb, int> strokes;
    for (int y = 0; y < qMin(face.height(), withIcon.height()); ++y) {
        for (int x = 0; x < qMin(face.width(), withIcon.width()); ++x) {
            if (withIcon.pixel(x, y) != face.pixel(x, y))
                ++strokes[withIcon.pixel(x, y)];
        }
    }
    if (strokes.isEmpty())
        return 1;
    return contrast(mostFrequent(strokes), dominantColour(face));
}

} // namespace nvtest
