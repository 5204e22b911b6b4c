/*
 * Stores a scene's channel values by universe, with its times, flags, zone and group, and tells
 * listeners what changed. Single-channel access first checks the address, then lets the zone
 * filter it, and a write reports through valueChanged. Bulk operations replace many values and
 * report once through allValuesChanged. The zone never alters stored values: it decides what reads
 * return and which writes are accepted, so a change of the zone is also announced as a change of
 * values.
 */
#include "model/projectscene.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>

ProjectScene::ProjectScene()
    : ProjectConfigElement(nullptr)
{
    setName(tr("unnamed scene"));
}

ProjectScene::ProjectScene(const ProjectScene& other)
    : ProjectConfigElement(other)
{
    *this = other;
}

// Takes the given zone instead of the one in the other scene, and sets it directly, without the
// signals that setProjectZone sends.
ProjectScene::ProjectScene(const ProjectScene& other, const QSharedPointer<ProjectZone>& zone)
    : ProjectConfigElement(other)
{
    copyFields(other);
    m_zone = zone;
    if (m_zone) {
        // Brought up to date only if it is stale: a copied zone was computed when it was made.
        m_zone->recalculateChannelsInZone(false);
        connect(m_zone.data(), &ProjectZone::zoneUpdated, this, &ProjectScene::zoneUpdated);
    }
}

// Copies the plain settings and the channel values without a signal. Zone and group are left to
// the caller, because a zone also needs its connection to this scene.
void ProjectScene::copyFields(const ProjectScene& other)
{
    m_risingTime = other.m_risingTime;
    m_lastTime = other.m_lastTime;
    m_fallingTime = other.m_fallingTime;
    m_infiniteTime = other.m_infiniteTime;
    m_masterValue = other.m_masterValue;
    m_editable = other.m_editable;
    m_defaultValue = other.m_defaultValue;
    m_channels.setDefaultValue(clampValue(m_defaultValue));
    m_forceSend = other.m_forceSend;
    m_channels = other.m_channels;
}

ProjectScene& ProjectScene::operator=(const ProjectScene& other)
{
    if (this == &other)
        return *this;
    copyFields(other);
    setProjectZone(other.getProjectZone());
    setProjectSceneProgramGroup(other.getProjectSceneProgramGroup());
    notifyBigChange();
    return *this;
}

// Replaces only the channel values; times, zone, group and the other settings stay.
ProjectScene& ProjectScene::operator=(const UniverseChannels& channels)
{
    m_channels = channels;
    notifyBigChange();
    return *this;
}

bool ProjectScene::assignValues(const unsigned char* values, int count, UniverseChannels::Arena* arena)
{
    bool assigned = false;
    {
        QMutexLocker lock(&m_lock);
        // The lock ends with this block, before the notification, so listeners are not run while
        // this function holds it.
        assigned = m_channels.assignConsecutive(values, count, arena);
    }
    notifyBigChange();
    return assigned;
}

void ProjectScene::copyValues(const ProjectScene& other)
{
    if (this != &other)
        m_channels = other.m_channels;
    notifyBigChange();
}

void ProjectScene::copyValues(QSharedPointer<ProjectScene> other)
{
    if (other)
        copyValues(*other);
}

// Universes stop at 255 because the storage is addressed with an unsigned char; 256 would wrap to
// universe 0.
bool ProjectScene::isValidAddress(int universe, int channel)
{
    return universe >= 0 && universe <= 255 && channel >= 0 && channel < UniverseChannels::_channelCount;
}

// Values outside the range stick to its ends: 300 becomes 255 and -5 becomes 0.
unsigned char ProjectScene::clampValue(int value)
{
    return static_cast<unsigned char>(std::clamp(value, 0, 255));
}

// A scene without a zone lets every channel through.
bool ProjectScene::passesZone(int universe, int channel, bool ignoreZone) const
{
    return ignoreZone || !m_zone || m_zone->containsChannel(universe, channel);
}

// An invalid address, a channel outside the zone and a universe without a block all read as 0, so
// 0 does not tell these cases apart from a stored 0.
int ProjectScene::getValue(int universe, int channel, bool ignoreZone) const
{
    QMutexLocker lock(&m_lock);
    if (!isValidAddress(universe, channel) || !passesZone(universe, channel, ignoreZone))
        return 0;
    const unsigned char* block = getDriverChannelsArray(universe);
    return block ? block[channel] : 0;
}

// Applies the same address and zone checks to a caller's buffer, which holds one universe and must
// reach at least to the requested channel.
int ProjectScene::getValue(unsigned char* values, int universe, int channel, bool ignoreZone) const
{
    QMutexLocker lock(&m_lock);
    if (!values || !isValidAddress(universe, channel) || !passesZone(universe, channel, ignoreZone))
        return 0;
    return values[channel];
}

void ProjectScene::setValue(int universe, int channel, int value, bool ignoreZone)
{
    // The lock has to be recursive, since getValue below takes it again while it is held here.
    QMutexLocker lock(&m_lock);
    if (!isValidAddress(universe, channel) || !passesZone(universe, channel, ignoreZone))
        return;
    const unsigned char stored = clampValue(value);
    // Compared after clamping, so writing 300 to a channel that already holds 255 changes nothing
    // and sends no signal.
    if (stored == getValue(universe, channel, ignoreZone))
        return;
    unsigned char* block = getDriverChannelsArray(universe);
    if (!block)
        return;
    block[channel] = stored;
    emit valueChanged(universe, channel, stored);
}

void ProjectScene::setValue(int universe, int channel, int value)
{
    setValue(universe, channel, value, false);
}

// Writes from channel 0 upwards without asking the zone. A list of three values sets channels 0 to
// 2 and leaves the rest; entries beyond the channel count are dropped.
void ProjectScene::setValueFromList(int driver, QList<int> values)
{
    QMutexLocker lock(&m_lock);
    if (!isValidAddress(driver, 0))
        return;
    unsigned char* block = getDriverChannelsArray(driver);
    if (!block)
        return;
    const int count = std::min(values.size(), UniverseChannels::_channelCount);
    for (int i = 0; i < count; ++i)
        block[i] = clampValue(values.at(i));
    notifyBigChange();
}

// Sets a value silently and regardless of the zone; a caller that needs listeners to know must
// notify them itself.
void ProjectScene::initValue(int universe, int channel, int value)
{
    QMutexLocker lock(&m_lock);
    if (!isValidAddress(universe, channel))
        return;
    if (unsigned char* block = getDriverChannelsArray(universe))
        block[channel] = clampValue(value);
}

void ProjectScene::clearValue(int driver, int channel)
{
    QMutexLocker lock(&m_lock);
    if (!isValidAddress(driver, channel))
        return;
    unsigned char* block = getDriverChannelsArray(driver);
    if (!block)
        return;
    // Clearing means going back to the scene's default value, which need not be 0. The signal goes
    // out even if the channel already held it.
    block[channel] = clampValue(m_defaultValue);
    emit valueChanged(driver, channel, block[channel]);
}

unsigned char* ProjectScene::getDriverChannelsArray(int universe) const
{
    if (universe < 0 || universe > 255)
        return nullptr;
    return m_channels.getArray(static_cast<unsigned char>(universe));
}

QList<int> ProjectScene::definedDrivers() const
{
    return {0, 1, 2, 3, 4, 5, 6, 7};
}

// Lists the channels whose value is not 0; a channel set to 0 is not told apart from one never
// set.
QList<short> ProjectScene::definedChannels(int universe) const
{
    QList<short> result;
    if (universe < 0 || universe > 255)
        return result;
    // The const reference limits this query to const access to the storage.
    const UniverseChannels& channels = m_channels;
    const unsigned char* block = channels.getArray(static_cast<unsigned char>(universe));
    if (!block)
        return result;
    for (int c = 0; c < UniverseChannels::_channelCount; ++c) {
        if (block[c] != 0)
            result.append(short(c));
    }
    return result;
}

// Covers just the fixed universes of definedDrivers, 0 to 7, whereas heldUniverses asks the
// storage itself.
QList<QPair<int, short>> ProjectScene::definedDriversChannels() const
{
    QList<QPair<int, short>> result;
    for (int universe : definedDrivers()) {
        for (short channel : definedChannels(universe))
            result.append(qMakePair(universe, channel));
    }
    return result;
}

QList<int> ProjectScene::heldUniverses() const
{
    QList<int> result;
    for (unsigned char universe : m_channels.keys())
        result.append(universe);
    // Sorted so that the result does not depend on the key order of the storage.
    std::sort(result.begin(), result.end());
    return result;
}

void ProjectScene::clearScene()
{
    m_channels.clear();
    notifyBigChange();
}

// Unlike clearScene, this sends no signal.
void ProjectScene::clearUniverse(int universe)
{
    if (universe >= 0 && universe <= 255)
        m_channels.clearUniverse(universe);
}

// Removes the values of a range of universes and returns a function that restores them, or an
// empty one when there was nothing to take. Check it before calling.
UniverseHolder::PutBack ProjectScene::takeUniverses(int first, int last)
{
    TakenUniverses taken;
    {
        QMutexLocker lock(&m_lock);
        taken.values = m_channels.take(first, last);
        takeDefined(first, last, taken);
    }
    if (taken.isEmpty())
        return {};
    notifyBigChange();
    // The taken values are copied into the function, but the scene is held by plain pointer, so it
    // must still exist when the function runs.
    return [this, taken] {
        {
            QMutexLocker lock(&m_lock);
            for (auto it = taken.values.constBegin(); it != taken.values.constEnd(); ++it) {
                // The copy below reads exactly one full universe, so a block of another size is
                // skipped rather than read past its end.
                if (!isValidAddress(it.key(), 0) || it->size() != UniverseChannels::_channelCount)
                    continue;
                if (unsigned char* block = m_channels.getArray(static_cast<unsigned char>(it.key())))
                    std::memcpy(block, it->constData(), UniverseChannels::_channelCount);
            }
            putBackDefined(taken);
        }
        notifyBigChange();
    };
}

// Adds nothing to what is taken here; it is called with the lock held, as is its counterpart
// below.
void ProjectScene::takeDefined(int, int, TakenUniverses&) {}

void ProjectScene::putBackDefined(const TakenUniverses&) {}

void ProjectScene::copyValues(unsigned char* values, int universe, bool ignoreZone)
{
    copyValues(values, UniverseChannels::_channelCount, universe, ignoreZone);
}

// Channels outside the zone are written as 0, not skipped. Entries from count onwards stay as they
// are, and so does the whole buffer when the universe is invalid or has no block.
void ProjectScene::copyValues(unsigned char* values, int count, int universe, bool ignoreZone)
{
    QMutexLocker lock(&m_lock);
    if (!values || !isValidAddress(universe, 0))
        return;
    count = std::clamp(count, 0, int(UniverseChannels::_channelCount));
    const unsigned char* block = getDriverChannelsArray(universe);
    if (!block)
        return;
    const bool zoned = m_zone && !ignoreZone;
    for (int c = 0; c < count; ++c)
        values[c] = (zoned && !m_zone->containsChannel(universe, c)) ? 0 : block[c];
}

// Fills a flat buffer, universe after universe, ignoring the zone: universe 2 starts at twice the
// channel count. An empty vector stays empty; a shorter one grows, a longer one is not cut. A
// universe without a block keeps what the buffer held.
void ProjectScene::copyValues(std::vector<unsigned char>& values, int universeCount)
{
    if (values.empty())
        return;
    universeCount = std::clamp(universeCount, 0, 256);
    const size_t wanted = size_t(universeCount) * UniverseChannels::_channelCount;
    if (values.size() < wanted)
        values.resize(wanted);
    for (int u = 0; u < universeCount; ++u) {
        const unsigned char* block = getDriverChannelsArray(u);
        if (block)
            std::memcpy(values.data() + size_t(u) * UniverseChannels::_channelCount, block, UniverseChannels::_channelCount);
    }
}

void ProjectScene::setForceSend(bool value)
{
    if (changeField(m_forceSend, value))
        emit forceSendChanged(value);
}

void ProjectScene::setRisingTime(QTime time)
{
    if (changeField(m_risingTime, time))
        emit risingTimeChanged(time);
}

void ProjectScene::setLastTime(QTime time)
{
    if (changeField(m_lastTime, time))
        emit lastTimeChanged(time);
}

void ProjectScene::setFallingTime(QTime time)
{
    if (changeField(m_fallingTime, time))
        emit fallingTimeChanged(time);
}

void ProjectScene::setInfiniteTime(bool infinite)
{
    if (changeField(m_infiniteTime, infinite))
        emit infiniteTimeChanged(infinite);
}

void ProjectScene::setEditable(bool editable)
{
    if (changeField(m_editable, editable))
        emit editableChanged(editable);
}

void ProjectScene::setMasterValue(int value)
{
    if (changeField(m_masterValue, value))
        emit masterValueChanged(value);
}

void ProjectScene::setProjectZone(QSharedPointer<ProjectZone> zone)
{
    if (m_zone == zone)
        return;
    if (m_zone) {
        // Must happen while m_zone still points to the old zone, or its updates would go on
        // reaching this scene.
        disconnect(m_zone.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_zone.data(), nullptr);
    }
    m_zone = zone;
    // The channels are worked out before the signals, so listeners that read values meet the new
    // filter. Connecting comes last, so an update sent during this calculation does not arrive
    // here.
    if (m_zone)
        m_zone->recalculateChannelsInZone(true);
    emit projectZoneChanged(zone);
    notifyBigChange();
    if (m_zone)
        connect(m_zone.data(), &ProjectZone::zoneUpdated, this, &ProjectScene::zoneUpdated);
}

void ProjectScene::setProjectSceneProgramGroup(QSharedPointer<ProjectSceneProgramGroup> group)
{
    if (changeField(m_group, group))
        emit ProjectSceneProgramGroupChanged(group);
}

// Notifies even when the value stays the same.
void ProjectScene::setDefaultValue(int value)
{
    m_defaultValue = clampValue(value);
    m_channels.setDefaultValue(static_cast<unsigned char>(m_defaultValue));
    notifyBigChange();
}

void ProjectScene::notifyBigChange()
{
    emit allValuesChanged();
}

// The stored values are untouched, but a changed zone lets other channels through, so listeners
// have to read again.
void ProjectScene::zoneUpdated()
{
    notifyBigChange();
}
