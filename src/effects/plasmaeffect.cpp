#include "effects/plasmaeffect.h"

#include "core/clock.h"
#include "core/randomsource.h"
#include "effects/dynamiceffectplayer.h"
#include "effects/gradientlistmodel.h"

#include <cmath>

PlasmaEffect::PlasmaEffect(QObject* parent)
    : AbstractDynamicEffect(parent)
{
    // A fixed brightness is full unless the user sets another.
    m_channelSettings.setChannelValue(ChannelItemSettings::BrightnessChannel, 255);
    setName(tr("Plasma"));
    initNoise();
    connect(m_player, &DynamicEffectPlayer::generateProgram, this, &PlasmaEffect::slotCreateProgram);
    m_iconName = QStringLiteral("ef_plasma_n");

    // The editors' rainbow, as the gradient bars show it.
    const GradientStops rainbow = EffectStops::rainbowStops();
    const auto shown = [&rainbow](AbstractGradient::GradientType type) {
        return AbstractGradient::getQLinearGradient(EffectStops::editorStops(rainbow, type),
                                                    AbstractGradient::RGB_GradientType)
            .stops();
    };
    setRgbGradient(shown(AbstractGradient::RGB_GradientType));
    setMonoGradient(shown(AbstractGradient::Mono_GradientType));
    setTemperatureGradient(shown(AbstractGradient::Temperature_GradientType));
}

PlasmaEffect::~PlasmaEffect() = default;

float PlasmaEffect::getLength() const { return float(m_length); }

int PlasmaEffect::recommendedSteps() const { return int(m_length * 10); }

void PlasmaEffect::setSpeed(double speed)
{
    m_speed = speed;
    initNoise();
}

void PlasmaEffect::setDensity(double density)
{
    m_density = density;
    initNoise();
}

void PlasmaEffect::setStretchX(double stretchX)
{
    m_stretchX = stretchX;
    initNoise();
}

void PlasmaEffect::setStretchY(double stretchY)
{
    m_stretchY = stretchY;
    initNoise();
}

void PlasmaEffect::setDynamic(int dynamic)
{
    m_dynamic = dynamic;
    initNoise();
}

void PlasmaEffect::initNoise()
{
    // Restarted from the whole seconds of the clock: draws within one second repeat.
    RandomSource* random = RandomSource::instance();
    random->seed(quint32(Clock::instance()->currentDateTimeUtc().toSecsSinceEpoch()));
    m_noiseValid = false;
    m_amplitudes.clear();
    m_xFrequencies.clear();
    m_yFrequencies.clear();
    m_timeFrequencies.clear();
    m_phases.clear();
    const auto draw = [random](double scale) { return float(random->bounded(32768) * scale / 32767.0); };
    const int components = m_dynamic;
    for (int i = 0; i < components; ++i) {
        m_amplitudes.append(draw(m_density));
        m_xFrequencies.append(draw(m_stretchX));
        m_yFrequencies.append(draw(m_stretchY));
        m_timeFrequencies.append(draw(m_speed));
        m_phases.append(draw(2 * M_PI));
    }
}

float PlasmaEffect::noise(float x, float y, float t) const
{
    if (m_amplitudes.isEmpty())
        return 0.5f;
    float s = 0;
    for (int i = 0; i < m_amplitudes.size(); ++i)
        s += m_amplitudes.at(i)
             * std::sin(m_xFrequencies.at(i) * x + m_yFrequencies.at(i) * y + m_timeFrequencies.at(i) * t
                        + m_phases.at(i));
    return EffectStops::fold(0.5f * (s + 1));
}

int PlasmaEffect::monoGradientValue(float x, const EffectStops::ValueStops& stops) const
{
    if (stops.isEmpty())
        return 0;
    if (x <= stops.first().first)
        return stops.first().second;
    if (x >= stops.last().first)
        return stops.last().second;
    int i = 1;
    while (i < stops.size() - 1 && !(stops.at(i).first > x))
        ++i;
    const auto& lo = stops.at(i - 1);
    const auto& hi = stops.at(i);
    if (hi.first == lo.first)
        return lo.second;
    const double f = double(x - lo.first) / double(hi.first - lo.first);
    return int(std::floor(hi.second * f + lo.second * (1 - f) + 0.5));
}

int PlasmaEffect::getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const
{
    if (ChannelItem::isMedia(type))
        return 0;
    int fixed = 0;
    if (!m_channelSettings.isChannelEnabled(type, fixed))
        return fixed;
    if (!m_noiseValid || x != m_lastX || y != m_lastY || t != m_lastT) {
        m_lastNoise = noise(x, y, t);
        m_lastX = x;
        m_lastY = y;
        m_lastT = t;
        m_noiseValid = true;
    }
    const float n = m_lastNoise;
    EffectStops::ValueStops scratch;
    const EffectStops::ValueStops* s = &m_stops.colourSorted(type, scratch);
    if (s->size() == 1)
        return s->first().second;
    if (s->size() >= 2)
        return EffectStops::ringValue(*s, EffectStops::fold(n), true);
    if (type == ChannelItem::Dimmer)
        return 255;
    if (type == ChannelItem::WhiteBalance)
        return monoGradientValue(n, m_stops.temperatureStops());
    return monoGradientValue(n, m_stops.monoStops());
}

QList<QPair<float, QColor>> PlasmaEffect::toList(const QGradientStops& stops)
{
    QList<QPair<float, QColor>> list;
    for (const QGradientStop& stop : stops)
        list.append({float(stop.first), stop.second});
    return list;
}

void PlasmaEffect::setRgbGradient(QGradientStops stops) { setRgbGradient(toList(stops)); }

void PlasmaEffect::setRgbGradient(QList<QPair<float, QColor>> stops) { m_stops.setColours(stops); }

void PlasmaEffect::setMonoGradient(QGradientStops stops) { m_stops.setMono(toList(stops)); }

void PlasmaEffect::setTemperatureGradient(QGradientStops stops) { m_stops.setTemperature(toList(stops)); }

void PlasmaEffect::setColorStop(float pos, QColor color) { m_stops.addColour(pos, color); }

void PlasmaEffect::setGradientStop(ChannelItem::channel_type_enum channel, float pos, int value)
{
    m_stops.addEntry(channel, pos, value);
}
