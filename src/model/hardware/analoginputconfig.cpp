#include "model/hardware/analoginputconfig.h"

#include "model/hardware/storeifchanged.h"

#include <QtGlobal>

AnalogInputConfig::AnalogInputConfig(QObject* parent)
    : NamedEntity(parent)
{
}

AnalogInputConfig::AnalogInputConfig(const AnalogInputConfig& other)
    : NamedEntity(other)
{
    copySettings(other);
    for (const auto& zone : other.m_multizones)
        m_multizones.append(zone ? QSharedPointer<AnalogInputZoneConfig>::create(*zone)
                                 : QSharedPointer<AnalogInputZoneConfig>());
}

AnalogInputConfig& AnalogInputConfig::operator=(const AnalogInputConfig& other)
{
    if (this == &other)
        return *this;
    copySettings(other);
    for (const auto& zone : other.m_multizones)
        addMultizone(zone ? QSharedPointer<AnalogInputZoneConfig>::create(*zone)
                          : QSharedPointer<AnalogInputZoneConfig>());
    return *this;
}

AnalogInputConfig::~AnalogInputConfig() = default;

void AnalogInputConfig::copySettings(const AnalogInputConfig& other)
{
    m_mode = other.m_mode;
    m_mergeMode = other.m_mergeMode;
    m_controlMode = other.m_controlMode;
    m_outDmxLine = other.m_outDmxLine;
    m_outAddress = other.m_outAddress;
    m_startValue = other.m_startValue;
    m_directValue = other.m_directValue;
    m_minValue = other.m_minValue;
    m_maxValue = other.m_maxValue;
    m_hystLvlLo = other.m_hystLvlLo;
    m_hystLvlHi = other.m_hystLvlHi;
    m_inverted = other.m_inverted;
    m_linear = other.m_linear;
    m_filterSamplesCount = other.m_filterSamplesCount;
    m_filterSamplingPeriod = other.m_filterSamplingPeriod;
    m_filterFunction = other.m_filterFunction;
    m_scene = other.m_scene;
    m_mask = other.m_mask;
    m_program = other.m_program;
    m_sequence = other.m_sequence;
}

void AnalogInputConfig::clearTargets()
{
    m_scene.reset();
    m_mask.reset();
    m_program.reset();
    m_sequence.reset();
}

void AnalogInputConfig::setControl(ControlMode controlMode)
{
    m_mode = Control;
    m_controlMode = controlMode;
    clearTargets();
}

QSharedPointer<ProjectScene> AnalogInputConfig::getSceneControl() const
{
    return (m_mode == Control && m_controlMode == SceneValue) ? m_scene : QSharedPointer<ProjectScene>();
}

QSharedPointer<ProjectMask> AnalogInputConfig::getMaskControl() const
{
    return (m_mode == Control && m_controlMode == MaskValue) ? m_mask : QSharedPointer<ProjectMask>();
}

QSharedPointer<ProjectProgram> AnalogInputConfig::getProgramControl() const
{
    return (m_mode == Control && m_controlMode == ProgramValue) ? m_program : QSharedPointer<ProjectProgram>();
}

QSharedPointer<ProjectSequence> AnalogInputConfig::getSequenceControl() const
{
    return (m_mode == Control && m_controlMode == SequenceValue) ? m_sequence : QSharedPointer<ProjectSequence>();
}

QSharedPointer<ProjectProgram> AnalogInputConfig::getProgramSpeedControl() const
{
    return (m_mode == Control && m_controlMode == ProgramSpeed) ? m_program : QSharedPointer<ProjectProgram>();
}

void AnalogInputConfig::setSceneControl(QSharedPointer<ProjectScene> scene)
{
    setControl(SceneValue);
    m_scene = scene;
}

void AnalogInputConfig::setMaskControl(QSharedPointer<ProjectMask> mask)
{
    setControl(MaskValue);
    m_mask = mask;
}

void AnalogInputConfig::setProgramControl(QSharedPointer<ProjectProgram> program)
{
    setControl(ProgramValue);
    m_program = program;
}

void AnalogInputConfig::setSequenceControl(QSharedPointer<ProjectSequence> sequence)
{
    setControl(SequenceValue);
    m_sequence = sequence;
}

void AnalogInputConfig::setProgramSpeedControl(QSharedPointer<ProjectProgram> program)
{
    setControl(ProgramSpeed);
    m_program = program;
}

void AnalogInputConfig::setMode(Mode mode)
{
    const bool changed = m_mode != mode;
    m_mode = mode;
    if (mode != Control) {
        m_controlMode = ControlModeUndefined;
        clearTargets();
    }
    if (changed)
        emit modeChanged(mode);
}

void AnalogInputConfig::setOutDmxLine(int newOutDmxLine)
{
    if (storeIfChanged(m_outDmxLine, newOutDmxLine))
        emit outDmxLineChanged(m_outDmxLine);
}

void AnalogInputConfig::setOutAddress(int outAddress)
{
    m_outAddress = qBound(0, outAddress, 511);
}

void AnalogInputConfig::setRange(int minValue, int maxValue)
{
    m_minValue = minValue;
    m_maxValue = maxValue;
}

void AnalogInputConfig::setHysteresis(int lvllo, int lvlhi)
{
    m_hystLvlLo = lvllo;
    m_hystLvlHi = lvlhi;
}

QSharedPointer<AnalogInputZoneConfig> AnalogInputConfig::getMultizone(int index) const
{
    if (index < 0 || index >= m_multizones.size())
        return {};
    return m_multizones.at(index);
}

int AnalogInputConfig::getMultizoneIndex(QSharedPointer<AnalogInputZoneConfig> multizone) const
{
    return m_multizones.indexOf(multizone);
}

void AnalogInputConfig::addMultizone(QSharedPointer<AnalogInputZoneConfig> multizone)
{
    m_multizones.append(multizone);
    emit multizoneAdded(m_multizones.size() - 1);
}

void AnalogInputConfig::insertMultizone(int index, QSharedPointer<AnalogInputZoneConfig> multizone)
{
    index = qBound(0, index, m_multizones.size());
    m_multizones.insert(index, multizone);
    emit multizoneAdded(index);
}

void AnalogInputConfig::removeMultizone(int index)
{
    if (index < 0 || index >= m_multizones.size())
        return;
    m_multizones.removeAt(index);
    emit multizoneRemoved(index);
}

QList<QSharedPointer<AnalogInputZoneConfig>> AnalogInputConfig::getMultizonesAtValue(int value) const
{
    QList<QSharedPointer<AnalogInputZoneConfig>> result;
    for (const auto& zone : m_multizones) {
        if (zone && zone->containsValue(value))
            result.append(zone);
    }
    return result;
}

QList<QSharedPointer<ProjectEvent>> AnalogInputConfig::getMultizoneEvents(int previousValue, int newValue) const
{
    const auto before = getMultizonesAtValue(previousValue);
    const auto after = getMultizonesAtValue(newValue);
    QList<QSharedPointer<ProjectEvent>> events;
    for (const auto& zone : before) {
        if (!after.contains(zone) && zone->getOutEvent())
            events.append(zone->getOutEvent());
    }
    for (const auto& zone : after) {
        if (!before.contains(zone) && zone->getInEvent())
            events.append(zone->getInEvent());
    }
    return events;
}
