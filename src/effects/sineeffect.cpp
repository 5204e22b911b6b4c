#include "effects/sineeffect.h"

#include "effects/channelselectorgroupbox.h"
#include "effects/channelselectorwidget.h"
#include "effects/dynamiceffectplayer.h"
#include "effects/effectplayerwidget.h"
#include "effects/simpleeffectparamswidget.h"

#include <QVBoxLayout>

SineEffect::SineEffect(QObject* parent)
    : AbstractOrientationDynamicEffect(parent)
{
    setName(tr("Gradient effect"));

    m_paramsWidget = new QWidget;
    auto* layout = new QVBoxLayout(m_paramsWidget);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* channels = ChannelSelectorGroupBox::boundTo(m_channelSettings);

    m_simpleParamsWidget = new SimpleEffectParamsWidget;
    m_simpleParamsWidget->setOrientation(getOrientation());
    m_simpleParamsWidget->setZoom(1.0);
    m_simpleParamsWidget->setSpeed(1.0);
    m_simpleParamsWidget->setReverse(false);

    m_player->getPlayerWidget()->showMovieButton(false);
    connect(m_player, &DynamicEffectPlayer::generateProgram, this, &SineEffect::slotCreateProgram);

    connect(m_simpleParamsWidget, &SimpleEffectParamsWidget::zoomChanged, this, &SineEffect::setZoom);
    connect(m_simpleParamsWidget, &SimpleEffectParamsWidget::speedChanged, this, &SineEffect::setSpeed);
    connect(m_simpleParamsWidget, &SimpleEffectParamsWidget::orientationChanged, this,
            &AbstractOrientationDynamicEffect::setOrientation);
    connect(m_simpleParamsWidget, &SimpleEffectParamsWidget::reverseChanged, this, &SineEffect::setReversed);
    connect(m_simpleParamsWidget, &SimpleEffectParamsWidget::modeChanged, this, &SineEffect::setMode);
    connect(m_simpleParamsWidget, &SimpleEffectParamsWidget::gradientChanged, this, &SineEffect::setGradient);
    connect(m_simpleParamsWidget, &SimpleEffectParamsWidget::monoGradientChanged, this, &SineEffect::setMonoGradient);
    connect(m_simpleParamsWidget, &SimpleEffectParamsWidget::temperatureGradientChanged, this,
            &SineEffect::setTemperatureGradient);

    setGradient(m_simpleParamsWidget->rgbGradient());
    setMonoGradient(m_simpleParamsWidget->monoGradient());
    setTemperatureGradient(m_simpleParamsWidget->temperatureGradient());

    m_iconName = QStringLiteral("eff_grad_n");

    layout->addWidget(channels);
    layout->addWidget(m_simpleParamsWidget);
    layout->addWidget(m_player->getPlayerWidget());
}

SineEffect::~SineEffect()
{
    // The container belongs to the effects panel once shown there.
    if (m_paramsWidget && !m_paramsWidget->parent())
        delete m_paramsWidget;
}

QWidget* SineEffect::getParamsWidget() { return m_paramsWidget; }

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
    const float phase = m_reversed ? t * m_speed : -t * m_speed;
    if (m_mode != Gradient)
        return 0;
    EffectStops::ValueStops scratch;
    const EffectStops::ValueStops* stops = nullptr;
    switch (type) {
    case ChannelItem::ColorRed:
    case ChannelItem::ColorGreen:
    case ChannelItem::ColorBlue:
        stops = &m_stops.colourSorted(type, scratch);
        break;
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
    if (stops->size() == 1)
        return stops->first().second;
    const float w = EffectStops::fold(m_zoom * p + phase);
    return EffectStops::ringValue(*stops, w, false);
}
