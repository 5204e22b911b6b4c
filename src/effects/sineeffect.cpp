/*
 * Runs gradients along the orientation and shifts them with time. The constructor loads one set of
 * starting stops into three lists, for colours, for single-value channels and for white balance,
 * and the setters change these lists. getValue picks a list by channel type and reads it at a
 * position that moves with t.
 */
#include "effects/sineeffect.h"

#include "effects/dynamiceffectplayer.h"
#include "effects/gradientlistmodel.h"

SineEffect::SineEffect(QObject* parent)
    : AbstractOrientationDynamicEffect(parent)
{
    // A fixed brightness is full unless the user sets another.
    m_channelSettings.setChannelValue(ChannelItemSettings::BrightnessChannel, 255);
    setName(tr("Gradient effect"));
    connect(m_player, &DynamicEffectPlayer::generateProgram, this, &SineEffect::slotCreateProgram);

    // The first preset when there is one, else the editor's own start.
    GradientStops initial = EffectStops::rainbowStops();
    const auto presets = GradientListModel::getInstance()->gradients();
    if (!presets.isEmpty() && presets.first())
        initial = presets.first()->getGradientStops();
    // The three lists start from the same stops, each converted for its own type.
    setGradient(EffectStops::editorStops(initial, AbstractGradient::RGB_GradientType));
    setMonoGradient(EffectStops::editorStops(initial, AbstractGradient::Mono_GradientType));
    setTemperatureGradient(EffectStops::editorStops(initial, AbstractGradient::Temperature_GradientType));

    m_iconName = QStringLiteral("eff_grad_n");
}

SineEffect::~SineEffect() = default;

// Over this time the phase moves by 1; at speed 0.5 that takes 2 s.
float SineEffect::getLength() const { return 1.0f / m_speed; }

void SineEffect::setGradient(QList<QPair<float, QColor>> stops) { m_stops.setColours(stops); }

void SineEffect::setMonoGradient(QList<QPair<float, QColor>> stops) { m_stops.setMono(stops); }

void SineEffect::setTemperatureGradient(QList<QPair<float, QColor>> stops) { m_stops.setTemperature(stops); }

void SineEffect::setColorStop(float pos, QColor color) { m_stops.addColour(pos, color); }

void SineEffect::setGradientStop(ChannelItem::channel_type_enum channel, float pos, int value)
{
    m_stops.addEntry(channel, pos, value);
}

int SineEffect::getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const
{
    int fixed = 0;
    if (!m_channelSettings.isChannelEnabled(type, fixed))
        return fixed;
    const float p = getPos(x, y);
    // With positive speed and zoom, subtracting moves the pattern towards larger p as time passes,
    // and adding moves it towards smaller p.
    const float phase = m_reversed ? t * m_speed : -t * m_speed;
    if (m_mode != Gradient)
        return 0;
    // Declared outside the switch because the list returned by colourSorted may be this one, and
    // it is read after the switch ends.
    EffectStops::ValueStops scratch;
    const EffectStops::ValueStops* stops = nullptr;
    switch (type) {
    case ChannelItem::ColorRed:
    case ChannelItem::ColorGreen:
    case ChannelItem::ColorBlue:
        stops = &m_stops.colourSorted(type, scratch);
        break;
    // These channels share the mono list, so when enabled they get the same value at the same
    // position and time.
    case ChannelItem::ColorAmber:
    case ChannelItem::ColorWW:
    case ChannelItem::ColorNW:
    case ChannelItem::ColorCW:
    case ChannelItem::Brightness:
    case ChannelItem::Dimmer:
    case ChannelItem::Water:
    case ChannelItem::Switch:
        stops = &m_stops.monoSorted();
        break;
    case ChannelItem::WhiteBalance:
        stops = &m_stops.temperatureSorted();
        break;
    default:
        return 0;
    }
    if (stops->isEmpty())
        return 0;
    // A single stop gives its value at any position and time, so ringValue is called with at least
    // two stops.
    if (stops->size() == 1)
        return stops->first().second;
    // With zoom 2, p = 0.25, speed 0.5 and t = 1 unreversed, the sum is 0.5 - 0.5 = 0. A larger
    // zoom packs more of the gradient into the same distance.
    const float w = EffectStops::fold(m_zoom * p + phase);
    return EffectStops::ringValue(*stops, w, false);
}
