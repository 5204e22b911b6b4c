/*
 * Keeps one channel's output settings in a single plain value and announces changes with a signal
 * for each group of related settings. Each setter compares with the stored value first, so writing
 * the same value again stays silent. setSettings() replaces the whole value before it emits
 * anything, so a listener to its first signal already reads the final state.
 */
#include "model/hardware/dmxchannelconfig.h"

#include "model/hardware/storeifchanged.h"

DMXchannelConfig::DMXchannelConfig(QObject* parent)
    : NamedEntity(parent)
{
}

DMXchannelConfig::DMXchannelConfig(const DMXchannelConfig& other)
    : NamedEntity(other)
    , m_settings(other.m_settings)
{
}

DMXchannelConfig& DMXchannelConfig::operator=(const DMXchannelConfig& other)
{
    // Assignment emits no signal; setSettings() is the way to take over another channel's settings
    // and have listeners told.
    if (this != &other)
        m_settings = other.m_settings;
    return *this;
}

void DMXchannelConfig::setMode(Mode mode)
{
    if (storeIfChanged(m_settings.mode, mode))
        emit ModeChanged(mode);
}

void DMXchannelConfig::setRange(int minValue, int maxValue)
{
    // The two bounds are one setting with one signal, even when just one of them moves. They are
    // stored as given, without ordering or clamping.
    if (m_settings.minValue == minValue && m_settings.maxValue == maxValue)
        return;
    m_settings.minValue = minValue;
    m_settings.maxValue = maxValue;
    emit RangeChanged(minValue, maxValue);
}

void DMXchannelConfig::setRange(std::pair<int, int> range)
{
    setRange(range.first, range.second);
}

void DMXchannelConfig::setHysteresis(int hystLvlDown, int hystLvlUp)
{
    if (m_settings.mode == Hysteresis && m_settings.hystLvlDown == hystLvlDown && m_settings.hystLvlUp == hystLvlUp)
        return;
    m_settings.hystLvlDown = hystLvlDown;
    m_settings.hystLvlUp = hystLvlUp;
    m_settings.mode = Hysteresis;
    emit HystChanged(hystLvlDown, hystLvlUp);
}

void DMXchannelConfig::setMasterable(Masterable masterable)
{
    if (storeIfChanged(m_settings.masterable, masterable))
        emit MasterableChanged(masterable);
}

void DMXchannelConfig::setUseMasterSmooth(bool newUseMasterSmooth)
{
    if (storeIfChanged(m_settings.useMasterSmooth, newUseMasterSmooth))
        emit useMasterSmoothChanged(newUseMasterSmooth);
}

void DMXchannelConfig::setSettings(const Settings& settings)
{
    // The old value is kept for the comparisons after the store. Changing just maxValue from 255
    // to 200 emits RangeChanged(0, 200) and nothing else.
    const Settings old = m_settings;
    m_settings = settings;
    if (old.mode != settings.mode)
        emit ModeChanged(settings.mode);
    if (old.minValue != settings.minValue || old.maxValue != settings.maxValue)
        emit RangeChanged(settings.minValue, settings.maxValue);
    if (old.hystLvlDown != settings.hystLvlDown || old.hystLvlUp != settings.hystLvlUp)
        emit HystChanged(settings.hystLvlDown, settings.hystLvlUp);
    if (old.masterable != settings.masterable)
        emit MasterableChanged(settings.masterable);
    if (old.useMasterSmooth != settings.useMasterSmooth)
        emit useMasterSmoothChanged(settings.useMasterSmooth);
}
