#pragma once

#include <QWidget>

class ChannelSelectorGroupBox;
class EffectPlayerWidget;
class LightWaterSwitchEffectParams;
class MultiToolBox;
class OrientationParamsWidget;
class RisingFallingDynamicEffect;
class RisingFallingEffectParams;

// The rising and falling effect's panel: light, water and switch, the channels, the
// orientation, the front's parameters and the player, as pages of one tool box.
class RisingFallingEffectPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RisingFallingEffectPanel(RisingFallingDynamicEffect* effect, QWidget* parent = nullptr);

    LightWaterSwitchEffectParams* lightWaterSwitchParams() const { return m_lightWaterSwitch; }
    OrientationParamsWidget* orientationParams() const { return m_orientationParams; }
    RisingFallingEffectParams* risingFallingParams() const { return m_risingFallingParams; }
    ChannelSelectorGroupBox* channelsBox() const { return m_channels; }
    EffectPlayerWidget* playerWidget() const { return m_playerWidget; }

private:
    MultiToolBox* m_toolBox = nullptr;
    ChannelSelectorGroupBox* m_channels = nullptr;
    LightWaterSwitchEffectParams* m_lightWaterSwitch = nullptr;
    OrientationParamsWidget* m_orientationParams = nullptr;
    RisingFallingEffectParams* m_risingFallingParams = nullptr;
    EffectPlayerWidget* m_playerWidget = nullptr;
};
