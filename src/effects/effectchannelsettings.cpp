/*
 * Holds one settings record per channel group, created from a table of defaults in both
 * constructors and deleted in the destructor. Changes of a record are forwarded as updated().
 * Assignment writes into the existing records, so pointers from channelSettings() stay valid
 * across it.
 */
#include "effects/effectchannelsettings.h"

#include <QSignalBlocker>

namespace {
struct ChannelStruct
{
    ChannelItemSettings::ChannelType_e group;
    int value;
    bool enabled;
};

// A value counts only while its group is disabled: switched off and otherwise untouched, the
// dimmer group answers 255 and the others 0.
const ChannelStruct kDefaults[] = {
    {ChannelItemSettings::RedChannel, 0, true},          {ChannelItemSettings::GreenChannel, 0, true},
    {ChannelItemSettings::BlueChannel, 0, true},         {ChannelItemSettings::AmberChannel, 0, true},
    {ChannelItemSettings::WhiteChannel, 0, true},        {ChannelItemSettings::WaterChannel, 0, true},
    {ChannelItemSettings::DimmerChannel, 255, true},     {ChannelItemSettings::WhiteBalanceChannel, 0, true},
    {ChannelItemSettings::BrightnessChannel, 0, true},   {ChannelItemSettings::MultiColorChannel, 0, true},
    {ChannelItemSettings::SwitchChannel, 0, true},
};
} // namespace

EffectChannelSettings::EffectChannelSettings(QObject* parent)
    : QObject(parent)
{
    build();
}

EffectChannelSettings::EffectChannelSettings(const EffectChannelSettings& other)
    : QObject(nullptr)
{
    // The records must exist first, because the assignment fills records but creates none.
    build();
    *this = other;
}

EffectChannelSettings::~EffectChannelSettings()
{
    qDeleteAll(m_channels);
}

void EffectChannelSettings::build()
{
    for (const ChannelStruct& entry : kDefaults) {
        auto* record = new ChannelItemSettings;
        record->setChannelType(entry.group);
        record->setValue(entry.value);
        record->setEnabled(entry.enabled);
        m_channels.insert(entry.group, record);
        connect(record, &ChannelItemSettings::enabledChanged, this, &EffectChannelSettings::updated);
        connect(record, &ChannelItemSettings::valueChanged, this, &EffectChannelSettings::updated);
    }
}

EffectChannelSettings& EffectChannelSettings::operator=(const EffectChannelSettings& other)
{
    if (this == &other)
        return *this;
    for (auto it = m_channels.begin(); it != m_channels.end(); ++it) {
        if (const ChannelItemSettings* source = other.m_channels.value(it.key())) {
            // Blocks the record itself, so listeners connected directly to it hear nothing either;
            // whoever assigns has to refresh its views.
            const QSignalBlocker blocker(it.value());
            it.value()->setEnabled(source->enabled());
            it.value()->setValue(source->value());
        }
    }
    return *this;
}

bool EffectChannelSettings::isChannelEnabled(ChannelItem::channel_type_enum type, int& value) const
{
    // Several channel types may share a group through mapType(). A type whose group has no record
    // counts as enabled, and value is then left as the caller set it.
    const ChannelItemSettings* record = m_channels.value(ChannelItemSettings::mapType(type));
    if (!record || record->enabled())
        return true;
    value = record->value();
    return false;
}

void EffectChannelSettings::setChannelValue(ChannelItemSettings::ChannelType_e channelType, int value)
{
    // value() yields null for an unknown group, where operator[] would insert a null record that
    // the assignment would later dereference.
    if (ChannelItemSettings* record = m_channels.value(channelType))
        record->setValue(value);
}

void EffectChannelSettings::setChannelEnabled(ChannelItemSettings::ChannelType_e channelType, bool value)
{
    if (ChannelItemSettings* record = m_channels.value(channelType))
        record->setEnabled(value);
}
