/*
 * Tells whether a player's inputs changed by writing them as one run of bytes over the run of the
 * tick before and comparing on the way. Bytes are matched by position, so a caller adds its inputs
 * in the same order each tick, between begin() and unchanged().
 */
#include "simulation/playerinputcache.h"

#include "model/hardware/projectzone.h"
#include "model/projectscene.h"
#include "simulation/simulationchanneltable.h"

#include <QBitArray>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>

void PlayerInputCache::begin(int universes, quint64 tableGeneration)
{
    m_position = 0;
    // After invalidate() the tick counts as changed from the start, yet its inputs are still
    // recorded for the next one.
    m_same = m_valid;
    m_universes = universes;
    add(&universes, sizeof(universes));
    add(&tableGeneration, sizeof(tableGeneration));
}

void PlayerInputCache::addLevel(float level)
{
    add(&level, sizeof(level));
}

void PlayerInputCache::addFlag(bool flag)
{
    const std::uint8_t value = flag ? 1 : 0;
    add(&value, 1);
}

void PlayerInputCache::addBytes(const std::uint8_t* data, std::size_t size)
{
    add(&size, sizeof(size));
    add(data, size);
}

void PlayerInputCache::addScene(ProjectScene* scene)
{
    addFlag(scene != nullptr);
    if (!scene)
        return;
    {
        QMutexLocker lock(&scene->getLock());
        for (int u = 0; u < m_universes; ++u) {
            const unsigned char* block = u < 256 ? scene->getDriverChannelsArray(u) : nullptr;
            addFlag(block != nullptr);
            if (block)
                add(block, SimulationChannelTable::channelsPerUniverse);
        }
    }
    addZone(scene->getProjectZone().data());
}

void PlayerInputCache::addZone(ProjectZone* zone)
{
    addFlag(zone != nullptr);
    if (!zone)
        return;
    zone->recalculateChannelsInZone(false);
    const QBitArray& bits = zone->channelsInZone();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(bits.bits());
    const std::size_t size = std::size_t(bits.size()) / 8;
    const std::size_t perUniverse = SimulationChannelTable::channelsPerUniverse / 8;
    // Channels beyond the universes played are left out, so a change there causes no new
    // computation.
    const std::size_t played = std::min(size, std::size_t(m_universes) * perUniverse);
    add(&played, sizeof(played));
    add(bytes, played);
}

void PlayerInputCache::add(const void* data, std::size_t size)
{
    if (size == 0)
        return;
    const std::size_t end = m_position + size;
    // The size test comes first so that memcmp never reads past the record. Once false, m_same
    // stays false for the tick.
    if (m_same && (end > m_record.size() || std::memcmp(m_record.data() + m_position, data, size) != 0))
        m_same = false;
    if (end > m_record.size())
        m_record.resize(end);
    std::memcpy(m_record.data() + m_position, data, size);
    m_position = end;
}

bool PlayerInputCache::unchanged()
{
    // A shorter run also counts as a change: 12 matching bytes against 20 recorded. The resize
    // must follow this test.
    const bool same = m_same && m_position == m_record.size();
    m_record.resize(m_position);
    m_valid = true;
    return same;
}
