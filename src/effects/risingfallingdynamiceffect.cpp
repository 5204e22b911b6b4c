/*
 * Computes the value of one channel at one position and time for a front that crosses the area.
 * getValue turns the position into a level, maps that to a water value, and derives switch and
 * light from the water value when their modes use hysteresis. Nothing is remembered between calls:
 * hysteresis recomputes earlier water values instead, so times can be asked for in any order.
 */
#include "effects/risingfallingdynamiceffect.h"

#include "effects/dynamiceffectplayer.h"

RisingFallingDynamicEffect::RisingFallingDynamicEffect(QObject* parent)
    : AbstractOrientationDynamicEffect(parent)
{
    setName(tr("Rising falling effect"));
    m_iconName = QStringLiteral("ef_ris_n");
    // A fixed brightness is full unless the user sets another.
    m_channelSettings.setChannelValue(ChannelItemSettings::BrightnessChannel, 255);
    connect(m_player, &DynamicEffectPlayer::generateProgram, this, &RisingFallingDynamicEffect::slotCreateProgram,
            Qt::UniqueConnection);
}

RisingFallingDynamicEffect::~RisingFallingDynamicEffect() = default;

float RisingFallingDynamicEffect::getLength() const
{
    // The time at which the element reached last has finished its ramp. With speed 2 and edge 50 a
    // single ramp ends at 3, rise and fall at 6.
    const double s = double(m_speed);
    const double e = double(m_edge);
    if (m_mode == RisingFalling)
        return float((2 * e + 200) * s / 100);
    return float((e + 100) * s / 100);
}

float RisingFallingDynamicEffect::level(float p, float t) const
{
    const float q = m_reversed ? 1 - p : p;
    // The front starts at q = 1 and reaches q = 0 after m_speed, so a larger m_speed means a
    // slower sweep. With speed 2, edge 50 and p = 0.25 unreversed, a is 1.5 and b is 2.5, which
    // gives level 0.5 at t = 2.
    const float a = float((1.0 - double(q)) * double(m_speed));
    const double ramp = double(m_speed * m_edge) / 100.0;
    const float b = float(double(a) + ramp);
    // A ramp of no length switches at its start: up at a, down at c.
    const auto rampAt = [](float from, float to, float time) {
        if (to <= from)
            return time >= from ? 1.0f : 0.0f;
        return (time - from) / (to - from);
    };
    switch (m_mode) {
    case Rising:
    case Falling: {
        float r = 0;
        if (t < a)
            r = 0;
        else if (t <= b)
            r = rampAt(a, b, t);
        else
            r = 1;
        return m_mode == Rising ? r : 1 - r;
    }
    case RisingFalling: {
        // The full level is held for m_speed; in the same example the fall runs from 4.5 to 5.5.
        const float c = b + m_speed;
        const float d = float(double(c) + ramp);
        if (t < a)
            return 0;
        if (t < b)
            return rampAt(a, b, t);
        if (t < c)
            return 1;
        if (t < d)
            return 1 - rampAt(c, d, t);
        return 0;
    }
    }
    return 0;
}

int RisingFallingDynamicEffect::waterValue(float m) const
{
    if (!m_useWater)
        return 0;
    // Truncated, not rounded: level 0.5 in the range 0 to 255 gives 127.
    return int(float(m_maxWater - m_minWater) * m + float(m_minWater));
}

int RisingFallingDynamicEffect::lookBack(float p, float t, int water) const
{
    const float h = t / 10;
    if (t <= 0 || h <= 0)
        return 0;
    // Goes back to the start in ten even steps, nearest first, so the latest sample that differs
    // decides.
    for (int k = 1; k <= 10; ++k) {
        const float sample = t - float(k) * h;
        if (sample < 0)
            break;
        const int earlier = waterValue(level(p, sample));
        if (earlier > water)
            return 1;
        if (earlier < water)
            return -1;
    }
    return 0;
}

float RisingFallingDynamicEffect::lightLevel(float p, float t, float m, int water) const
{
    if (m_lightMode == LightLinear)
        return m;
    if (water <= m_lightHystLo)
        return 0;
    if (water >= m_lightHystHi)
        return 1;
    // Between the thresholds the light is on only when the water has come down from a higher
    // value; on the way up, or with no earlier difference, it is off.
    return lookBack(p, t, water) > 0 ? 1 : 0;
}

int RisingFallingDynamicEffect::getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const
{
    if (ChannelItem::isMedia(type))
        return 0;
    // Water skips the channel settings; for the other types a disabled channel returns the value
    // that isChannelEnabled leaves in fixed.
    if (type != ChannelItem::Water) {
        int fixed = 0;
        if (!m_channelSettings.isChannelEnabled(type, fixed))
            return fixed;
    }
    const float p = getPos(x, y);
    const float m = level(p, t);
    if (type == ChannelItem::Water)
        return waterValue(m);
    if (type == ChannelItem::Switch) {
        switch (m_switchMode) {
        case SwitchIgnore:
            return 0;
        case SwitchOn:
            return 255;
        case SwitchHysteresis: {
            const int w = waterValue(m);
            if (w <= m_switchHystLo)
                return 0;
            if (w >= m_switchHystHi)
                return 255;
            // Reached only between the thresholds; the defaults 0 and 1 leave no whole number
            // there. With no earlier difference, as at t = 0, the light level decides.
            const int found = lookBack(p, t, w);
            if (found > 0)
                return 255;
            if (found < 0)
                return 0;
            return int(lightLevel(p, t, m, w) * 255);
        }
        }
        return 0;
    }
    const int w = m_lightMode == LightHysteresis ? waterValue(m) : 0;
    const float light = lightLevel(p, t, m, w);
    switch (type) {
    case ChannelItem::ColorRed:
        return int(m_lightColor.red() * light);
    case ChannelItem::ColorGreen:
        return int(m_lightColor.green() * light);
    case ChannelItem::ColorBlue:
        return int(m_lightColor.blue() * light);
    default:
        return int(light * 255);
    }
}
