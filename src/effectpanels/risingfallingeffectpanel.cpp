/*
 * Builds the pages that edit one rising and falling effect and wires them straight to it. The
 * constructor creates the pages, copies values from the effect into them, adds them to the tool
 * box and last connects their signals to the effect's setters. The panel does not keep the effect
 * pointer: after construction, changes travel through these connections, from page to effect.
 * Channel changes take a separate path, into the effect's channel settings object instead of the
 * effect.
 */
#include "effectpanels/risingfallingeffectpanel.h"

#include "effectpanels/channelselectorgroupbox.h"
#include "effectpanels/channelselectorwidget.h"
#include "effectpanels/effectplayerwidget.h"
#include "effectpanels/lightwaterswitcheffectparams.h"
#include "effectpanels/orientationparamswidget.h"
#include "effectpanels/risingfallingeffectparams.h"
#include "effects/risingfallingdynamiceffect.h"
#include "widgets/multitoolbox.h"

#include <QIcon>
#include <QVBoxLayout>

RisingFallingEffectPanel::RisingFallingEffectPanel(RisingFallingDynamicEffect* effect, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_toolBox = new MultiToolBox;
    layout->addWidget(m_toolBox);
    // The spacer takes up spare height, which keeps the tool box at the top of the panel.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Water is always driven here: its switch is not offered.
    m_channels = new ChannelSelectorGroupBox(RisingFallingDynamicEffect::tr("Channels"));
    // The effect's settings are copied first; forcing water on afterwards makes sure that the copy
    // cannot switch it off in the selector.
    m_channels->selectorWidget()->copyFrom(effect->channelSettings());
    m_channels->selectorWidget()->setChannelChecked(ChannelItemSettings::WaterChannel, true);
    m_channels->selectorWidget()->setChannelVisible(ChannelItemSettings::WaterChannel, false);

    m_lightWaterSwitch = new LightWaterSwitchEffectParams;
    m_orientationParams = new OrientationParamsWidget;
    m_risingFallingParams = new RisingFallingEffectParams;
    // The panels start from the effect's values.
    m_lightWaterSwitch->setSwitchThresholds(effect->getSwitchHystLo(), effect->getSwitchHystHi());
    m_lightWaterSwitch->setLightThresholds(effect->getLightHystLo(), effect->getLightHystHi());
    m_risingFallingParams->setColor(effect->getLightColor());

    m_playerWidget = new EffectPlayerWidget;
    m_playerWidget->setPlayer(effect->getPlayer());
    m_playerWidget->showMovieButton(false);

    m_toolBox->addItem(m_lightWaterSwitch, RisingFallingDynamicEffect::tr("Light, water, switch"), QIcon());
    // The channels box goes in as a ready-made widget at index 1, directly after the page just
    // added, and the pages added later follow it. Moving this line means adapting the index.
    m_toolBox->insertWidget(1, m_channels);
    m_toolBox->addItem(m_orientationParams, RisingFallingDynamicEffect::tr("Orientation"), QIcon());
    m_toolBox->addItem(m_risingFallingParams, RisingFallingDynamicEffect::tr("Parameters"), QIcon());
    m_toolBox->addItem(m_playerWidget, RisingFallingDynamicEffect::tr("Preview"), QIcon());

    // This points at the settings held by the effect, not at a copy, so the two connections below
    // change what the effect itself uses.
    EffectChannelSettings* settings = &effect->channelSettings();
    connect(m_channels->selectorWidget(), &ChannelSelectorWidget::channelEnabledChanged, settings,
            &EffectChannelSettings::setChannelEnabled);
    connect(m_channels->selectorWidget(), &ChannelSelectorWidget::channelValueChanged, settings,
            &EffectChannelSettings::setChannelValue);

    using E = RisingFallingDynamicEffect;
    using L = LightWaterSwitchEffectParams;
    connect(m_lightWaterSwitch, &L::useWaterChanged, effect, &E::setUseWater);
    connect(m_lightWaterSwitch, &L::waterRangeChanged, effect, &E::setWaterRange);
    connect(m_lightWaterSwitch, &L::switchModeChanged, effect, &E::setSwitchMode);
    connect(m_lightWaterSwitch, &L::switchHystLoChanged, effect, &E::setSwitchHystLo);
    connect(m_lightWaterSwitch, &L::switchHystHiChanged, effect, &E::setSwitchHystHi);
    connect(m_lightWaterSwitch, &L::lightModeChanged, effect, &E::setLightMode);
    connect(m_lightWaterSwitch, &L::lightHystLoChanged, effect, &E::setLightHystLo);
    connect(m_lightWaterSwitch, &L::lightHystHiChanged, effect, &E::setLightHystHi);
    // setOrientation is named through the base class that declares it; the receiver is still this
    // effect.
    connect(m_orientationParams, &OrientationParamsWidget::orientationChanged, effect,
            &AbstractOrientationDynamicEffect::setOrientation);
    using R = RisingFallingEffectParams;
    connect(m_risingFallingParams, &R::edgePercentageChanged, effect, &E::setEdgePercentage);
    connect(m_risingFallingParams, &R::speedChanged, effect, &E::setSpeed);
    connect(m_risingFallingParams, &R::colorChanged, effect, &E::setLightColor);
    connect(m_risingFallingParams, &R::risingFallingModeChanged, effect, &E::setRisingFallingMode);
    connect(m_risingFallingParams, &R::reversedChanged, effect, &E::setReversed);
}
