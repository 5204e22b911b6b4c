/*
 * Adds to a scene a record of which channels the mask defines, as one bit array per universe
 * beside the scene's value blocks. Setting or initialising a channel sets its bit and passes the
 * value to ProjectScene; undefining clears the bit and writes the default value back. Channels
 * without a bit follow the mask type's default, so changing the type refills them and leaves
 * defined ones alone. Most access to both stores happens under m_lock, after isValidAddress has
 * accepted the address.
 */
#include "model/projectmask.h"

#include <QMutexLocker>

#include <algorithm>

ProjectMask::ProjectMask()
{
    setName(tr("unnamed mask"));
    setDefaultValue(defaultValueOf(Proportional));
}

ProjectMask::ProjectMask(const ProjectMask& other)
    : ProjectScene(other)
    , m_definedChannels(other.m_definedChannels)
    , m_maskType(other.m_maskType)
{
    setDefaultValue(other.getDefaultValue());
}

// Copies the defined bits as they stand; only the base constructor receives the zone.
ProjectMask::ProjectMask(const ProjectMask& other, const QSharedPointer<ProjectZone>& zone)
    : ProjectScene(other, zone)
    , m_definedChannels(other.m_definedChannels)
    , m_maskType(other.m_maskType)
{
    setDefaultValue(other.getDefaultValue());
}

// Creates the universe's bit array on first use, with all bits cleared. Callers check the address
// first, because the cast to unsigned char would wrap universe 256 to 0.
QBitArray& ProjectMask::definedSet(int universe) const
{
    QBitArray& bits = m_definedChannels[static_cast<unsigned char>(universe)];
    if (bits.isEmpty())
        bits.resize(UniverseChannels::_channelCount);
    return bits;
}

unsigned char* ProjectMask::getDriverChannelsArray(int universe) const
{
    QMutexLocker lock(&m_lock);
    if (!isValidAddress(universe, 0))
        return nullptr;
    // Makes sure the universe has an entry, so updateDefaultValues reaches its block. Writing
    // through the returned pointer sets no bits, and such values are overwritten at the next
    // change of mask type.
    definedSet(universe);
    return ProjectScene::getDriverChannelsArray(universe);
}

void ProjectMask::setValue(int universe, int channel, int value, bool ignoreZone)
{
    QMutexLocker lock(&m_lock);
    if (!isValidAddress(universe, channel))
        return;
    // Set even when the value equals the default: the channel then counts as defined and keeps its
    // value when the mask type changes.
    definedSet(universe).setBit(channel);
    ProjectScene::setValue(universe, channel, value, ignoreZone);
}

void ProjectMask::setValue(int universe, int channel, int value)
{
    setValue(universe, channel, value, false);
}

void ProjectMask::undefineChannel(int universe, int channel)
{
    QMutexLocker lock(&m_lock);
    if (!isValidAddress(universe, channel))
        return;
    const auto it = m_definedChannels.find(static_cast<unsigned char>(universe));
    if (it == m_definedChannels.end() || !it->testBit(channel))
        return;
    // The bit array stays even when its last bit is cleared, so the universe is still listed by
    // definedDrivers and heldUniverses.
    it->clearBit(channel);
    unsigned char* block = ProjectScene::getDriverChannelsArray(universe);
    if (!block)
        return;
    block[channel] = static_cast<unsigned char>(getDefaultValue());
    emit valueChanged(universe, channel, block[channel]);
}

void ProjectMask::initValue(int universe, int channel, int value)
{
    // Rejected before the arithmetic, since C++ division and remainder of a negative channel would
    // not carry into the previous universe.
    if (channel < 0)
        return;
    // Channels past the end run on into the following universes: universe 2 with a channel equal
    // to _channelCount becomes universe 3, channel 0. The division must come before the remainder
    // overwrites the channel.
    universe += channel / UniverseChannels::_channelCount;
    channel %= UniverseChannels::_channelCount;
    QMutexLocker lock(&m_lock);
    if (!isValidAddress(universe, channel))
        return;
    definedSet(universe).setBit(channel);
    ProjectScene::initValue(universe, channel, value);
}

// Moves the bit arrays of the half-open range from first up to but excluding last into the record:
// 2 and 4 take universes 2 and 3. Does not lock m_lock itself.
void ProjectMask::takeDefined(int first, int last, TakenUniverses& taken)
{
    for (auto it = m_definedChannels.begin(); it != m_definedChannels.end();) {
        if (int(it.key()) < first || int(it.key()) >= last) {
            ++it;
            continue;
        }
        taken.defined.insert(it.key(), *it);
        // erase returns the next entry, so the loop advances here or in the skip branch, never in
        // its header.
        it = m_definedChannels.erase(it);
    }
}

void ProjectMask::putBackDefined(const TakenUniverses& taken)
{
    for (auto it = taken.defined.constBegin(); it != taken.defined.constEnd(); ++it) {
        // Replaces any bits the universe has gained meanwhile; entries whose universe is no longer
        // valid are dropped.
        if (isValidAddress(it.key(), 0))
            m_definedChannels.insert(static_cast<unsigned char>(it.key()), *it);
    }
}

// Modified means defined in a mask: the bit decides, not a comparison with the default value. The
// lookup creates no entry.
bool ProjectMask::isChannelModified(int universe, int channel) const
{
    QMutexLocker lock(&m_lock);
    if (!isValidAddress(universe, channel))
        return false;
    const auto it = m_definedChannels.constFind(static_cast<unsigned char>(universe));
    return it != m_definedChannels.constEnd() && it->testBit(channel);
}

QList<int> ProjectMask::heldUniverses() const
{
    QMutexLocker lock(&m_lock);
    QList<int> result = ProjectScene::heldUniverses();
    for (auto it = m_definedChannels.constBegin(); it != m_definedChannels.constEnd(); ++it) {
        // Merges without duplicates: 3, 1 from the base and 1, 2 from the bits give 1, 2, 3 after
        // sorting.
        if (!result.contains(it.key()))
            result.append(it.key());
    }
    std::sort(result.begin(), result.end());
    return result;
}

QList<int> ProjectMask::definedDrivers() const
{
    QMutexLocker lock(&m_lock);
    QList<int> result;
    for (auto it = m_definedChannels.constBegin(); it != m_definedChannels.constEnd(); ++it)
        result.append(it.key());
    std::sort(result.begin(), result.end());
    return result;
}

QList<short> ProjectMask::definedChannels(int universe) const
{
    QMutexLocker lock(&m_lock);
    QList<short> result;
    if (!isValidAddress(universe, 0))
        return result;
    const auto it = m_definedChannels.constFind(static_cast<unsigned char>(universe));
    if (it == m_definedChannels.constEnd())
        return result;
    for (int c = 0; c < it->size(); ++c) {
        if (it->testBit(c))
            result.append(short(c));
    }
    return result;
}

void ProjectMask::setMaskType(ProjectMask::ProjectMaskType maskType)
{
    if (m_maskType == maskType)
        return;
    m_maskType = maskType;
    // Must precede updateDefaultValues, which reads the default back. Listeners to maskTypeChanged
    // run before the refill and still see the old values in undefined channels.
    setDefaultValue(defaultValueOf(maskType));
    emit maskTypeChanged(maskType);
    updateDefaultValues();
}

void ProjectMask::updateDefaultValues()
{
    {
        QMutexLocker lock(&m_lock);
        const unsigned char value = static_cast<unsigned char>(getDefaultValue());
        for (auto it = m_definedChannels.constBegin(); it != m_definedChannels.constEnd(); ++it) {
            // The qualified call goes to the base directly, so m_definedChannels is not touched
            // while it is being iterated.
            unsigned char* block = ProjectScene::getDriverChannelsArray(it.key());
            if (!block)
                continue;
            for (int c = 0; c < UniverseChannels::_channelCount; ++c) {
                if (!it->testBit(c))
                    block[c] = value;
            }
        }
    }
    // Sent after the inner block has released the lock, as one notification for the whole refill
    // instead of one per channel.
    notifyBigChange();
}
