#pragma once

#include "model/namedentity.h"

#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QPair>

using GradientStops = QList<QPair<float, QColor>>;

// A named list of colour stops. The stops keep the order they were given in; whoever
// needs them sorted sorts a copy. Painted, a gradient is a ring: both ends take the
// colour that blends the last stop back into the first, so repeats have no seam.
class AbstractGradient : public NamedEntity
{
    Q_OBJECT

public:
    enum GradientType { RGB_GradientType = 0, Mono_GradientType = 1, Temperature_GradientType = 2 };
    Q_ENUM(GradientType)

    explicit AbstractGradient(QObject* parent = nullptr);

    virtual GradientType gradientType() const = 0;
    virtual GradientStops getGradientStops() const { return m_stops; }
    virtual void setGradientStops(GradientStops stops) = 0;

    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }

    QLinearGradient getQLinearGradient(GradientType type) const;

    // Mix of a and b by a level 0..255: 255 gives a, 0 or less gives b; always opaque.
    static QColor linearColor(const QColor& a, const QColor& b, int level);
    static QLinearGradient getQLinearGradient(GradientStops stops, GradientType type);

    // (11 R + 16 G + 5 B) / 32 of the 8-bit components, rounded down.
    static int grayLevel(const QColor& color);
    static QColor grayColor(const QColor& color);
    // Cold white for grey 255, warm white for grey 0.
    static QColor temperatureColor(const QColor& color);
    // The colour as a gradient of this type shows and stores it.
    static QColor convertColor(const QColor& color, GradientType type);
    static GradientStops convertStops(GradientStops stops, GradientType type);
    // Into 0..1: add 1 while below 0, subtract 1 while above 1 (0 and 1 stay).
    static float foldPosition(float position);

signals:
    void gradientStopsChanged(GradientStops stops);

protected:
    GradientStops m_stops;
    bool m_editable = false;
};
