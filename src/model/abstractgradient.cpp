/*
 * Converts colour stops to the look of a gradient type and builds a Qt gradient from them. Stops
 * pass through convertStops, then foldPosition brings each position into 0..1, and last both ends
 * get a colour that closes the ring. The colour helpers are static and keep no state, so they also
 * serve without a gradient object.
 */
#include "model/abstractgradient.h"

#include "model/hardware/channelitem.h"

#include <cmath>

AbstractGradient::AbstractGradient(QObject* parent)
    : NamedEntity(parent)
{
}

QLinearGradient AbstractGradient::getQLinearGradient(GradientType type) const
{
    return getQLinearGradient(getGradientStops(), type);
}

// The level is clamped before mixing. Level 51 gives t = 0.2, so components 200 in a and 100 in b
// mix to 200 * 0.2 + 100 * 0.8 = 120.
QColor AbstractGradient::linearColor(const QColor& a, const QColor& b, int level)
{
    double t = level / 255.0;
    if (t > 1)
        t = 1;
    if (t <= 0)
        t = 0;
    const auto mix = [t](int x, int y) {
        const int v = int(std::floor(x * t + y * (1 - t) + 0.5));
        return std::min(255, std::max(0, v));
    };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

int AbstractGradient::grayLevel(const QColor& color)
{
    return qGray(color.rgb());
}

QColor AbstractGradient::grayColor(const QColor& color)
{
    const int g = grayLevel(color);
    return QColor(g, g, g);
}

QColor AbstractGradient::temperatureColor(const QColor& color)
{
    return linearColor(ChannelItem::getTypeColor(ChannelItem::ColorCW), ChannelItem::getTypeColor(ChannelItem::ColorWW),
                       grayLevel(color));
}

QColor AbstractGradient::convertColor(const QColor& color, GradientType type)
{
    switch (type) {
    case Mono_GradientType:
        return grayColor(color);
    case Temperature_GradientType:
        return temperatureColor(color);
    default:
        return color;
    }
}

// The list is taken by value, so the caller's stops keep their colours; for RGB they come back
// unchanged.
GradientStops AbstractGradient::convertStops(GradientStops stops, GradientType type)
{
    if (type != RGB_GradientType) {
        for (auto& stop : stops)
            stop.second = convertColor(stop.second, type);
    }
    return stops;
}

// 1.25 becomes 0.25 and -0.25 becomes 0.75, while 2 stops at 1 because 1 itself is in range.
// Infinity and NaN give 0; without that test an infinite position would never leave the loops.
float AbstractGradient::foldPosition(float position)
{
    if (!std::isfinite(position))
        return 0;
    // Far-off positions (from a file) would take forever one step at a time.
    if (std::fabs(position) > 1024)
        position = std::fmod(position, 1.0f);
    while (position < 0)
        position += 1;
    while (position > 1)
        position -= 1;
    return position;
}

QLinearGradient AbstractGradient::getQLinearGradient(GradientStops stops, GradientType type)
{
    stops = convertStops(stops, type);
    QLinearGradient gradient;
    // A QGradient without stops paints from black to white, so an empty list sets both ends to
    // black.
    if (stops.isEmpty()) {
        gradient.setColorAt(0, Qt::black);
        gradient.setColorAt(1, Qt::black);
        return gradient;
    }
    float minPos = 0;
    float maxPos = 0;
    QColor minColor;
    QColor maxColor;
    for (int i = 0; i < stops.size(); ++i) {
        const float p = foldPosition(stops.at(i).first);
        const QColor& c = stops.at(i).second;
        gradient.setColorAt(p, c);
        // The stops may come unsorted, so the lowest and highest folded positions are searched for
        // here. The first stop sets both, whatever its position.
        if (i == 0 || p < minPos) {
            minPos = p;
            minColor = c;
        }
        if (i == 0 || p > maxPos) {
            maxPos = p;
            maxColor = c;
        }
    }
    if (stops.size() == 1) {
        gradient.setColorAt(0, stops.first().second);
        gradient.setColorAt(1, stops.first().second);
        return gradient;
    }
    // The distance from the last stop over the seam to the first one in the next repeat. Near 0
    // the stops already sit on both ends, and the division below would blow up.
    const float span = (minPos + 1) - maxPos;
    if (span > 0.001f) {
        // The share of the seam stretch that lies before position 1. With stops at 0.1 and 0.7 the
        // span is 0.4 and f = 0.3 / 0.4 = 0.75, so both ends take a quarter of the last colour and
        // three quarters of the first.
        const double f = (1 - maxPos) / span;
        QColor end;
        end.setRgbF(maxColor.redF() * (1 - f) + minColor.redF() * f, maxColor.greenF() * (1 - f) + minColor.greenF() * f,
                    maxColor.blueF() * (1 - f) + minColor.blueF() * f, 1.0);
        gradient.setColorAt(0, end);
        gradient.setColorAt(1, end);
    } else {
        gradient.setColorAt(0, minColor);
        gradient.setColorAt(1, maxColor);
    }
    return gradient;
}
