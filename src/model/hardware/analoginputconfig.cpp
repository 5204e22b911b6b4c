/*
 * Holds the settings of one analog input: its mode, output, filter and range values, one control
 * target and a list of value zones with events. The typed target setters all go through one
 * template that enters mode Control and replaces the previous target, while the matching getters
 * return null unless both mode and control mode fit. Zones sit in an ordered list, and their own
 * changes are passed on as signals carrying the zone's current index. Comparing two input values
 * against that list gives the events to fire.
 */
#include "model/hardware/analoginputconfig.h"

#include "model/hardware/storeifchanged.h"

#include <QtGlobal>

#include <tuple>

AnalogInputConfig::AnalogInputConfig(QObject* parent)
    : NamedEntity(parent)
{
}

AnalogInputConfig::AnalogInputConfig(const AnalogInputConfig& other)
    : NamedEntity(other)
{
    copySettings(other);
    // Zones are duplicated, so editing one config's zones leaves the other's alone, whereas
    // targets stay shared. Null entries keep their place, so indexes match those of the source.
    for (const auto& zone : other.m_multizones) {
        m_multizones.append(zone ? QSharedPointer<AnalogInputZoneConfig>::create(*zone)
                                 : QSharedPointer<AnalogInputZoneConfig>());
        relayMultizone(m_multizones.last());
    }
}

AnalogInputConfig& AnalogInputConfig::operator=(const AnalogInputConfig& other)
{
    // Without this check the loop below would append to the very list it iterates over.
    if (this == &other)
        return *this;
    copySettings(other);
    for (const auto& zone : other.m_multizones)
        addMultizone(zone ? QSharedPointer<AnalogInputZoneConfig>::create(*zone)
                          : QSharedPointer<AnalogInputZoneConfig>());
    return *this;
}

AnalogInputConfig::~AnalogInputConfig() = default;

// Emits no signals and leaves the zones to the caller.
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

// Leaves the control mode as it is; callers set that themselves.
void AnalogInputConfig::clearTargets()
{
    m_scene.reset();
    m_mask.reset();
    m_program.reset();
    m_sequence.reset();
}

// Snapshot for detecting a change of target. The control mode is part of it because program value
// and program speed share m_program: switching between them for the same program still counts as a
// change.
auto AnalogInputConfig::targetState() const
{
    return std::make_tuple(m_controlMode, m_scene, m_mask, m_program, m_sequence);
}

template <typename T>
void AnalogInputConfig::setTarget(ControlMode controlMode, QSharedPointer<T>& field, const QSharedPointer<T>& target)
{
    // The switch to mode Control is announced with the target, not by modeChanged.
    const bool modeChange = m_mode != Control;
    const auto before = targetState();
    m_mode = Control;
    m_controlMode = controlMode;
    // Clearing first keeps at most one target set. The setters pass their own by-value parameter
    // as `target`, so this reset cannot empty it before it is stored. A null target leaves mode
    // Control with nothing to control.
    clearTargets();
    field = target;
    if (modeChange || before != targetState())
        emit settingsChanged();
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

// Reads the same field as getProgramControl; the control mode decides which of the two returns it.
QSharedPointer<ProjectProgram> AnalogInputConfig::getProgramSpeedControl() const
{
    return (m_mode == Control && m_controlMode == ProgramSpeed) ? m_program : QSharedPointer<ProjectProgram>();
}

void AnalogInputConfig::setSceneControl(QSharedPointer<ProjectScene> scene)
{
    setTarget(SceneValue, m_scene, scene);
}

void AnalogInputConfig::setMaskControl(QSharedPointer<ProjectMask> mask)
{
    setTarget(MaskValue, m_mask, mask);
}

void AnalogInputConfig::setProgramControl(QSharedPointer<ProjectProgram> program)
{
    setTarget(ProgramValue, m_program, program);
}

void AnalogInputConfig::setSequenceControl(QSharedPointer<ProjectSequence> sequence)
{
    setTarget(SequenceValue, m_sequence, sequence);
}

void AnalogInputConfig::setProgramSpeedControl(QSharedPointer<ProjectProgram> program)
{
    setTarget(ProgramSpeed, m_program, program);
}

void AnalogInputConfig::setMode(Mode mode)
{
    const bool changed = m_mode != mode;
    const auto before = targetState();
    m_mode = mode;
    // Entering Control here keeps the target state as it is; the other modes drop it. This happens
    // before any signal, so slots see the final state.
    if (mode != Control) {
        m_controlMode = ControlModeUndefined;
        clearTargets();
    }
    if (changed)
        emit modeChanged(mode);
    // Leaving mode Control drops the target as well.
    if (before != targetState())
        emit settingsChanged();
}

void AnalogInputConfig::setOutDmxLine(int newOutDmxLine)
{
    if (storeIfChanged(m_outDmxLine, newOutDmxLine))
        emit outDmxLineChanged(m_outDmxLine);
}

void AnalogInputConfig::setOutAddress(int outAddress)
{
    // Zero-based address within the 512 channels of a DMX line: 600 becomes 511 and -5 becomes 0.
    store(m_outAddress, qBound(0, outAddress, 511));
}

void AnalogInputConfig::setRange(int minValue, int maxValue)
{
    // Stored in its own statement so that both limits are updated before the one shared signal
    // goes out.
    const bool minChanged = storeIfChanged(m_minValue, minValue);
    if (storeIfChanged(m_maxValue, maxValue) || minChanged)
        emit settingsChanged();
}

void AnalogInputConfig::setHysteresis(int lvllo, int lvlhi)
{
    const bool loChanged = storeIfChanged(m_hystLvlLo, lvllo);
    if (storeIfChanged(m_hystLvlHi, lvlhi) || loChanged)
        emit settingsChanged();
}

QSharedPointer<AnalogInputZoneConfig> AnalogInputConfig::getMultizone(int index) const
{
    if (index < 0 || index >= m_multizones.size())
        return {};
    return m_multizones.at(index);
}

int AnalogInputConfig::getMultizoneIndex(QSharedPointer<AnalogInputZoneConfig> multizone) const
{
    // Compares pointers, not contents: a copy of a listed zone gives -1.
    return m_multizones.indexOf(multizone);
}

void AnalogInputConfig::relayMultizone(const QSharedPointer<AnalogInputZoneConfig>& multizone)
{
    relayChanges(
        this, multizone.data(),
        [this](AnalogInputZoneConfig* zone) {
            // The index is looked up when a zone changes, not when it is connected, because
            // inserting and removing shift the positions.
            for (int i = 0; i < m_multizones.size(); ++i) {
                if (m_multizones.at(i).data() == zone)
                    return i;
            }
            return -1;
        },
        [this](int index) { emit multizoneChanged(index); });
}

void AnalogInputConfig::addMultizone(QSharedPointer<AnalogInputZoneConfig> multizone)
{
    m_multizones.append(multizone);
    relayMultizone(multizone);
    emit multizoneAdded(m_multizones.size() - 1);
}

void AnalogInputConfig::insertMultizone(int index, QSharedPointer<AnalogInputZoneConfig> multizone)
{
    // Out-of-range positions move to the nearest end: with 3 zones, 7 becomes 3 (append) and -1
    // becomes 0. The signal carries the corrected index.
    index = qBound(0, index, m_multizones.size());
    m_multizones.insert(index, multizone);
    relayMultizone(multizone);
    emit multizoneAdded(index);
}

void AnalogInputConfig::removeMultizone(int index)
{
    if (index < 0 || index >= m_multizones.size())
        return;
    m_multizones.removeAt(index);
    // The list is already shorter here; the index is the position the zone had.
    emit multizoneRemoved(index);
}

QList<QSharedPointer<AnalogInputZoneConfig>> AnalogInputConfig::getMultizonesAtValue(int value) const
{
    // Zones may overlap, so several can match; they come in list order, without null entries.
    QList<QSharedPointer<AnalogInputZoneConfig>> result;
    for (const auto& zone : m_multizones) {
        if (zone && zone->containsValue(value))
            result.append(zone);
    }
    return result;
}

// Compares just the two end points. With zones A 0 to 100 and B 80 to 200, going from 50 to 150
// gives A's out event, then B's in event; from 50 to 90 gives B's in event alone. A zone jumped
// over completely gives nothing.
QList<QSharedPointer<ProjectEvent>> AnalogInputConfig::getMultizoneEvents(int previousValue, int newValue) const
{
    const auto before = getMultizonesAtValue(previousValue);
    const auto after = getMultizonesAtValue(newValue);
    QList<QSharedPointer<ProjectEvent>> events;
    // Out events come before in events. Zones need no null check, as getMultizonesAtValue has
    // dropped null ones. An event shared by two zones can appear twice.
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
