/*
 * Gives an input's configuration its empty start state and its copy operations, keeping this
 * object's signals blocked while name and description are written.
 */
#include "model/hardware/digitalinputconfig.h"

#include <QSignalBlocker>

DigitalInputConfig::DigitalInputConfig(QObject* parent)
    : NamedEntity(parent)
{
    const QSignalBlocker blocker(this);
    setName(QString());
    setDescription(QString());
}

DigitalInputConfig::DigitalInputConfig(const DigitalInputConfig& other)
    : NamedEntity(other)
    , m_config(other.m_config)
    , m_pressRepeat(other.m_pressRepeat)
    , m_pressRepeatTime(other.m_pressRepeatTime)
{
}

DigitalInputConfig& DigitalInputConfig::operator=(const DigitalInputConfig& other)
{
    if (this == &other)
        return *this;
    {
        // The inner scope lifts the block before the settings below are copied; those are written
        // directly, so settingsChanged stays silent too.
        const QSignalBlocker blocker(this);
        NamedEntity::operator=(other);
    }
    m_config = other.m_config;
    m_pressRepeat = other.m_pressRepeat;
    m_pressRepeatTime = other.m_pressRepeatTime;
    return *this;
}
