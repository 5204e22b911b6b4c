/*
 * Builds the editing panel of one SineEffect, with edits flowing from the parameter widget's
 * signals into the effect's setters. The constructor does all the work: it loads the effect's
 * current values into the widgets, then connects them, then stacks them. No connection made here
 * carries a later change of the effect back to the parameter widget.
 */
#include "effectpanels/sineeffectpanel.h"

#include "effectpanels/channelselectorgroupbox.h"
#include "effectpanels/effectplayerwidget.h"
#include "effectpanels/simpleeffectparamswidget.h"
#include "effects/sineeffect.h"

#include <QVBoxLayout>

SineEffectPanel::SineEffectPanel(SineEffect* effect, QWidget* parent)
    : QWidget(parent)
{
    // Passing this installs the layout on the panel, so the widgets made below without a parent
    // get one through addWidget and are deleted with the panel.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* channels = ChannelSelectorGroupBox::boundTo(effect->channelSettings());

    m_paramsWidget = new SimpleEffectParamsWidget;
    m_paramsWidget->setOrientation(effect->getOrientation());
    m_paramsWidget->setZoom(double(effect->getZoom()));
    m_paramsWidget->setSpeed(double(effect->getSpeed()));
    m_paramsWidget->setReverse(effect->isReversed());

    m_playerWidget = new EffectPlayerWidget;
    m_playerWidget->setPlayer(effect->getPlayer());
    m_playerWidget->showMovieButton(false);

    // Connected only after the values above are loaded, so loading them cannot call the effect's
    // setters through these connections.
    connect(m_paramsWidget, &SimpleEffectParamsWidget::zoomChanged, effect, &SineEffect::setZoom);
    connect(m_paramsWidget, &SimpleEffectParamsWidget::speedChanged, effect, &SineEffect::setSpeed);
    connect(m_paramsWidget, &SimpleEffectParamsWidget::orientationChanged, effect,
            &AbstractOrientationDynamicEffect::setOrientation);
    connect(m_paramsWidget, &SimpleEffectParamsWidget::reverseChanged, effect, &SineEffect::setReversed);
    connect(m_paramsWidget, &SimpleEffectParamsWidget::modeChanged, effect, &SineEffect::setMode);
    connect(m_paramsWidget, &SimpleEffectParamsWidget::gradientChanged, effect, &SineEffect::setGradient);
    connect(m_paramsWidget, &SimpleEffectParamsWidget::monoGradientChanged, effect, &SineEffect::setMonoGradient);
    connect(m_paramsWidget, &SimpleEffectParamsWidget::temperatureGradientChanged, effect,
            &SineEffect::setTemperatureGradient);

    layout->addWidget(channels);
    layout->addWidget(m_paramsWidget);
    layout->addWidget(m_playerWidget);
}
