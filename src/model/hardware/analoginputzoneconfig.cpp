/*
 * Holds one value range with its shared event pointers, and announces new bounds only when at
 * least one of them differs.
 */
#include "model/hardware/analoginputzoneconfig.h"

AnalogInputZoneConfig::AnalogInputZoneConfig(QObject* parent)
    : NamedEntity(parent)
{
}

AnalogInputZoneConfig::AnalogInputZoneConfig(const AnalogInputZoneConfig& other)
    : NamedEntity(other)
    , m_from(other.m_from)
    , m_to(other.m_to)
    , m_inEvent(other.m_inEvent)
    , m_outEvent(other.m_outEvent)
{
}

AnalogInputZoneConfig::~AnalogInputZoneConfig() = default;

void AnalogInputZoneConfig::setRange(int from, int to)
{
    if (from == m_from && to == m_to)
        return;
    m_from = from;
    m_to = to;
    // Both bounds are stored by now, so listeners see a complete pair.
    emit rangeChanged(from, to);
}
