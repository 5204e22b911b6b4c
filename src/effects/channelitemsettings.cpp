/*
 * Stores the settings of one channel group and maps hardware channel types to such groups. Each
 * setter ignores an unchanged value, and otherwise stores the new one before it emits, so a
 * receiver that reads back sees the new state.
 */
#include "effects/channelitemsettings.h"

ChannelItemSettings::ChannelItemSettings(QObject* parent)
    : QObject(parent)
{
}

// QObject cannot be copied, so the copy starts as a new object without parent or connections, and
// only the three settings are taken over.
ChannelItemSettings::ChannelItemSettings(const ChannelItemSettings& other)
    : QObject(nullptr)
    , m_enabled(other.m_enabled)
    , m_value(other.m_value)
    , m_channelType(other.m_channelType)
{
}

ChannelItemSettings& ChannelItemSettings::operator=(const ChannelItemSettings& other)
{
    m_enabled = other.m_enabled;
    m_value = other.m_value;
    m_channelType = other.m_channelType;
    return *this;
}

// The table is indexed by the enum's number, so its rows must keep the order of channel_type_enum.
// The three white types share one group.
ChannelItemSettings::ChannelType_e ChannelItemSettings::mapType(ChannelItem::channel_type_enum type)
{
    static const ChannelType_e table[13] = {
        RedChannel,          // ColorRed
        GreenChannel,        // ColorGreen
        BlueChannel,         // ColorBlue
        AmberChannel,        // ColorAmber
        WhiteChannel,        // ColorWW
        WhiteChannel,        // ColorNW
        WhiteChannel,        // ColorCW
        MultiColorChannel,   // Multicolor
        WhiteBalanceChannel, // WhiteBalance
        BrightnessChannel,   // Brightness
        DimmerChannel,       // Dimmer
        WaterChannel,        // Water
        SwitchChannel,       // Switch
    };
    // As unsigned, a negative type becomes a huge index and so also ends as UndefinedChannel.
    const unsigned index = unsigned(type);
    return index < 13 ? table[index] : UndefinedChannel;
}

void ChannelItemSettings::setEnabled(bool enabled)
{
    // Stopping here when nothing changes also ends the loop between two objects that set each
    // other through their signals.
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(enabled, m_channelType);
}

void ChannelItemSettings::setValue(int value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged(value, m_channelType);
}

void ChannelItemSettings::setChannelType(ChannelType_e channelType)
{
    if (m_channelType == channelType)
        return;
    m_channelType = channelType;
    emit channelTypeChanged(channelType);
}
