#pragma once

#include "effects/channelitemsettings.h"

#include <QMap>
#include <QObject>

// The eleven channel groups of an effect, each with an enabled flag and a fixed value.
class EffectChannelSettings : public QObject
{
    Q_OBJECT

public:
    explicit EffectChannelSettings(QObject* parent = nullptr);
    // Copies flags and values, emits nothing; the target keeps its own records.
    EffectChannelSettings(const EffectChannelSettings& other);
    EffectChannelSettings& operator=(const EffectChannelSettings& other);
    ~EffectChannelSettings() override;

    // False only for a disabled group; then value receives the group's fixed value.
    bool isChannelEnabled(ChannelItem::channel_type_enum type, int& value) const;
    ChannelItemSettings* channelSettings(ChannelItemSettings::ChannelType_e group) const
    {
        return m_channels.value(group);
    }

public slots:
    void setChannelValue(ChannelItemSettings::ChannelType_e channelType, int value);
    void setChannelEnabled(ChannelItemSettings::ChannelType_e channelType, bool value);

signals:
    void updated();

private:
    void build();

    QMap<ChannelItemSettings::ChannelType_e, ChannelItemSettings*> m_channels;
};
