#include "model/hardware/dmxchannelconfig.h"

#include "model/hardware/storeifchanged.h"

DMXchannelConfig::DMXchannelConfig(QObject* parent)
    : NamedEntity(parent)
{
}

DMXchannelConfig::DMXchannelConfig(const DMXchannelConfig& other)
    : NamedEntity(other)
{
    copySettings(other);
}

DMXchannelConfig& DMXchannelConfig::operator=(const DMXchannelConfig& other)
{
    if (this != &other)
        copySettings(other);
    return *this;
}

void DMXchannelConfig::copySettings(const DMXchannelConfig& other)
{
    m_mode = other.m_mode;
    m_masterable = other.m_masterable;
    m_minValue = other.m_minValue;
    m_maxValue = other.m_maxValue;
    m_hystLvlDown = other.m_hystLvlDown;
    m_hystLvlUp = other.m_hystLvlUp;
    m_useMasterSmooth = other.m_useMasterSmooth;
}

void DMXchannelConfig::setMode(Mode mode)
{
    if (storeIfChanged(m_mode, mode))
        emit ModeChanged(mode);
}

void DMXchannelConfig::setRange(int minValue, int maxValue)
{
    if (m_minValue == minValue && m_maxValue == maxValue)
        return;
    m_minValue = minValue;
    m_maxValue = maxValue;
    emit RangeChanged(minValue, maxValue);
}

void DMXchannelConfig::setRange(std::pair<int, int> range)
{
    setRange(range.first, range.second);
}

void DMXchannelConfig::setHysteresis(int hystLvlDown, int hystLvlUp)
{
    if (m_mode == Hysteresis && m_hystLvlDown == hystLvlDown && m_hystLvlUp == hystLvlUp)
        return;
    m_hystLvlDown = hystLvlDown;
    m_hystLvlUp = hystLvlUp;
    m_mode = Hysteresis;
    emit HystChanged(hystLvlDown, hystLvlUp);
}

void DMXchannelConfig::setMasterable(Masterable masterable)
{
    if (storeIfChanged(m_masterable, masterable))
        emit MasterableChanged(masterable);
}

void DMXchannelConfig::setUseMasterSmooth(bool newUseMasterSmooth)
{
    if (storeIfChanged(m_useMasterSmooth, newUseMasterSmooth))
        emit useMasterSmoothChanged(newUseMasterSmooth);
}
