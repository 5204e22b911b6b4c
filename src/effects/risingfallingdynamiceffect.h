#pragma once

#include "effects/abstractorientationdynamiceffect.h"

#include <QColor>

// A front sweeps across the effect area; each element's level ramps up, down, or up,
// holds and down again as it passes, and drives light, water and switch channels.
class RisingFallingDynamicEffect : public AbstractOrientationDynamicEffect
{
    Q_OBJECT

public:
    enum RisingFallingMode { Rising = 0, Falling = 1, RisingFalling = 2 };
    Q_ENUM(RisingFallingMode)
    enum SwitchMode { SwitchIgnore = 0, SwitchOn = 1, SwitchHysteresis = 2 };
    Q_ENUM(SwitchMode)
    enum LightMode { LightLinear = 0, LightHysteresis = 1 };
    Q_ENUM(LightMode)

    explicit RisingFallingDynamicEffect(QObject* parent = nullptr);
    ~RisingFallingDynamicEffect() override;

    int getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const override;
    using AbstractDynamicEffect::getValue;
    float getLength() const override;

    // The level 0..1 of an element at position p along the orientation at time t.
    float level(float p, float t) const;

    int getSwitchHystLo() const { return m_switchHystLo; }
    int getSwitchHystHi() const { return m_switchHystHi; }
    int getLightHystLo() const { return m_lightHystLo; }
    int getLightHystHi() const { return m_lightHystHi; }
    QColor getLightColor() const { return m_lightColor; }
    float getSpeed() const { return m_speed; }

public slots:
    void setSpeed(float speed) { m_speed = speed; }
    void setEdgePercentage(int percentage) { m_edge = float(percentage); }
    void setReversed(bool reversed) { m_reversed = reversed; }
    void setRisingFallingMode(RisingFallingDynamicEffect::RisingFallingMode mode) { m_mode = mode; }
    void setUseWater(bool useWater) { m_useWater = useWater; }
    void setWaterRange(int minWater, int maxWater)
    {
        m_minWater = minWater;
        m_maxWater = maxWater;
    }
    void setSwitchMode(RisingFallingDynamicEffect::SwitchMode mode) { m_switchMode = mode; }
    void setSwitchHystLo(int value) { m_switchHystLo = value; }
    void setSwitchHystHi(int value) { m_switchHystHi = value; }
    void setLightMode(RisingFallingDynamicEffect::LightMode mode) { m_lightMode = mode; }
    void setLightHystLo(int value) { m_lightHystLo = value; }
    void setLightHystHi(int value) { m_lightHystHi = value; }
    void setLightColor(QColor color) { m_lightColor = color; }

private:
    int waterValue(float m) const;
    // The look-back of the hysteresis rules: +1 an earlier higher water value, -1 an
    // earlier lower one, 0 none found.
    int lookBack(float p, float t, int water) const;
    float lightLevel(float p, float t, float m, int water) const;

    float m_speed = 1.0f;
    float m_edge = 100.0f;
    bool m_reversed = false;
    RisingFallingMode m_mode = Rising;
    bool m_useWater = true;
    int m_minWater = 0;
    int m_maxWater = 255;
    SwitchMode m_switchMode = SwitchHysteresis;
    int m_switchHystLo = 0;
    int m_switchHystHi = 1;
    LightMode m_lightMode = LightHysteresis;
    int m_lightHystLo = 0;
    int m_lightHystHi = 1;
    QColor m_lightColor = QColor(255, 0, 0);
};

Q_DECLARE_METATYPE(RisingFallingDynamicEffect::RisingFallingMode)
Q_DECLARE_METATYPE(RisingFallingDynamicEffect::SwitchMode)
Q_DECLARE_METATYPE(RisingFallingDynamicEffect::LightMode)
