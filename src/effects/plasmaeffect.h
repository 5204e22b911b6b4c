#pragma once

#include "effects/abstractdynamiceffect.h"
#include "effects/effectgradientstops.h"

#include <QGradientStops>

// A moving plasma: a sum of sine waves over x, y and time, mapped through gradients.
class PlasmaEffect : public AbstractDynamicEffect
{
    Q_OBJECT

public:
    explicit PlasmaEffect(QObject* parent = nullptr);
    ~PlasmaEffect() override;

    int getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const override;
    using AbstractDynamicEffect::getValue;
    float getLength() const override;
    int recommendedSteps() const override;

    // The field at a point and time, 0..1.
    float noise(float x, float y, float t) const;
    int monoGradientValue(float x, const EffectStops::ValueStops& stops) const;

    double getSpeed() const { return m_speed; }
    double getDensity() const { return m_density; }
    double getStretchX() const { return m_stretchX; }
    double getStretchY() const { return m_stretchY; }
    // Number of sine components in the field.
    int getDynamic() const { return m_dynamic; }
    // Seconds.
    double getLengthSeconds() const { return m_length; }

public slots:
    void initNoise();
    void setRgbGradient(QGradientStops stops);
    void setRgbGradient(QList<QPair<float, QColor>> stops);
    void setMonoGradient(QGradientStops stops);
    void setTemperatureGradient(QGradientStops stops);
    void setColorStop(float pos, QColor color);
    void setGradientStop(ChannelItem::channel_type_enum channel, float pos, int value);
    // Each of these draws the field anew.
    void setSpeed(double speed);
    void setDensity(double density);
    void setStretchX(double stretchX);
    void setStretchY(double stretchY);
    void setDynamic(int dynamic);
    void setLength(double seconds) { m_length = seconds; }

private:
    static QList<QPair<float, QColor>> toList(const QGradientStops& stops);

    QList<float> m_amplitudes;
    QList<float> m_xFrequencies;
    QList<float> m_yFrequencies;
    QList<float> m_timeFrequencies;
    QList<float> m_phases;
    EffectGradientStops m_stops{true};
    // The channels of one element share their point and time: the field is computed once.
    mutable float m_lastX = -1;
    mutable float m_lastY = -1;
    mutable float m_lastT = -1;
    mutable float m_lastNoise = 0.5f;
    mutable bool m_noiseValid = false;

    double m_speed = 1;
    double m_density = 1;
    double m_stretchX = 5;
    double m_stretchY = 5;
    int m_dynamic = 20;
    double m_length = 20;
};
