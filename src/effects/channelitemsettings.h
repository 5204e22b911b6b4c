/*
 * Declares an observable record of one channel group's settings. Changes made through the setters
 * are announced by signals, and those for the flag and the value also carry the group, so one
 * receiver can serve several records. Set the group first, or the other signals report the old
 * one.
 */
#pragma once

#include "model/hardware/channelitem.h"

#include <QObject>

// One channel group of an effect: whether the effect drives it, and the value its
// channels get while it does not.
class ChannelItemSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(ChannelType_e channelType READ channelType WRITE setChannelType NOTIFY channelTypeChanged)

public:
    // These numbers differ from those of channel_type_enum, so convert with mapType and never by a
    // cast: Water has index 11 there but is 6 here.
    enum ChannelType_e {
        UndefinedChannel = 0,
        RedChannel = 1,
        GreenChannel = 2,
        BlueChannel = 3,
        AmberChannel = 4,
        WhiteChannel = 5,
        WaterChannel = 6,
        DimmerChannel = 7,
        WhiteBalanceChannel = 8,
        BrightnessChannel = 9,
        MultiColorChannel = 10,
        SwitchChannel = 11
    };
    Q_ENUM(ChannelType_e)

    explicit ChannelItemSettings(QObject* parent = nullptr);
    // Copies flag, value and group; emits nothing.
    ChannelItemSettings(const ChannelItemSettings& other);
    // Emits nothing, unlike the setters, so a connected view is not told of the new values. Parent
    // and connections stay as they were.
    ChannelItemSettings& operator=(const ChannelItemSettings& other);

    bool enabled() const { return m_enabled; }
    int value() const { return m_value; }
    ChannelType_e channelType() const { return m_channelType; }

    static ChannelType_e mapType(ChannelItem::channel_type_enum type);

public slots:
    void setEnabled(bool enabled);
    void setValue(int value);
    void setChannelType(ChannelType_e channelType);

signals:
    // The enum is written with its class name because moc records parameter types as text, and
    // string-based connections compare that text.
    void enabledChanged(bool enabled, ChannelItemSettings::ChannelType_e channelType);
    void valueChanged(int value, ChannelItemSettings::ChannelType_e channelType);
    void channelTypeChanged(ChannelItemSettings::ChannelType_e channelType);

private:
    bool m_enabled = true;
    // Stored as given; setValue applies no range limit.
    int m_value = 0;
    ChannelType_e m_channelType = UndefinedChannel;
};
