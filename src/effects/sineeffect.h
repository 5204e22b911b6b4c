/*
 * Keeps the settings of a moving gradient effect and offers them to callers through inline getters
 * and setter slots. getValue and getLength are const overrides, so they can read these settings
 * but not assign them.
 */
#pragma once

#include "effects/abstractorientationdynamiceffect.h"
#include "effects/effectgradientstops.h"

#include <QColor>

// The gradient effect: a colour gradient laid across the effect rectangle along an
// orientation, repeated and travelling with time.
class SineEffect : public AbstractOrientationDynamicEffect
{
    Q_OBJECT

public:
    enum Mode { Mono = 0, Water = 1, RGB = 2, Gradient = 3, DynamicWhite = 4 };
    Q_ENUM(Mode)

    explicit SineEffect(QObject* parent = nullptr);
    ~SineEffect() override;

    // Declared alone, this override would hide the base class's other getValue overloads; the
    // using-declaration after it keeps them callable on a SineEffect.
    int getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const override;
    using AbstractDynamicEffect::getValue;
    float getLength() const override;

    float getZoom() const { return m_zoom; }
    float getSpeed() const { return m_speed; }
    bool isReversed() const { return m_reversed; }
    Mode getMode() const { return m_mode; }

public slots:
    // Takes a double but stores a float, with no range check: 0.1 reads back through getZoom as
    // about 0.10000000149, so compare with a tolerance.
    void setZoom(double zoom) { m_zoom = float(zoom); }
    void setSpeed(double speed) { m_speed = float(speed); }
    void setReversed(bool reversed) { m_reversed = reversed; }
    void setMode(SineEffect::Mode mode) { m_mode = mode; }
    void setGradient(QList<QPair<float, QColor>> stops);
    void setMonoGradient(QList<QPair<float, QColor>> stops);
    void setTemperatureGradient(QList<QPair<float, QColor>> stops);
    void setColorStop(float pos, QColor color);
    void setGradientStop(ChannelItem::channel_type_enum channel, float pos, int value);

private:
    Mode m_mode = Gradient;
    float m_zoom = 1.0f;
    float m_speed = 1.0f;
    bool m_reversed = false;
    EffectGradientStops m_stops{false};
};

Q_DECLARE_METATYPE(SineEffect::Mode)
