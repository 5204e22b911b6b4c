/*
 * Stores DMX values as 512-byte blocks in a vector sorted by universe number, and copies,
 * compresses and streams them. Blocks come from two sources: createArray allocates them singly,
 * while assignment and assignConsecutive cut them from one piece held by m_pool, which may be part
 * of an Arena chunk. Each block's deleter knows which kind it has. Public methods lock the
 * recursive mutex and may call one another under it, whereas removeAll and find expect it to be
 * held already.
 */
#include "model/universechannels.h"

#include <QDataStream>
#include <QMutexLocker>
#include <QtEndian>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

UniverseChannels::Arena::Arena(std::size_t chunkBytes)
    : m_chunkBytes(chunkBytes)
    , m_nextChunk(std::min(chunkBytes, std::size_t(64 * 1024)))
{
}

// Parts are cut from the current chunk one after another and never handed back singly. `holder`
// shares ownership of the whole chunk, so one remaining part keeps all of it allocated.
unsigned char* UniverseChannels::Arena::take(std::size_t bytes, std::shared_ptr<unsigned char[]>& holder)
{
    // Every part starts on a block boundary, as a block allocated alone would.
    constexpr std::size_t kAlign = alignof(std::max_align_t);
    // Rounds up to a multiple of the alignment: where that is 16, 520 becomes 528 and 512 stays
    // 512.
    bytes = (bytes + kAlign - 1) / kAlign * kAlign;
    // At the default chunk size the limit is 262144 bytes, or 512 universe blocks.
    if (bytes > m_chunkBytes / 4) {
        // A part this large gains nothing from sharing: it is allocated alone.
        holder.reset(new (std::nothrow) unsigned char[bytes]);
        return holder.get();
    }
    if (!m_chunk || m_size - m_used < bytes) {
        const std::size_t size = std::max(m_nextChunk, bytes);
        // Only the arena's own reference to the previous chunk is dropped; sets with parts in it
        // keep it alive. The unused rest of that chunk is not handed out any more.
        m_chunk.reset(new (std::nothrow) unsigned char[size]);
        m_used = 0;
        m_size = m_chunk ? size : 0;
        if (!m_chunk) {
            holder.reset();
            return nullptr;
        }
        // With the default size, chunks go from 64 KiB through 128, 256 and 512 KiB to 1 MiB and
        // then stay there.
        m_nextChunk = std::min(m_chunkBytes, m_nextChunk * 2);
    }
    unsigned char* part = m_chunk.get() + m_used;
    m_used += bytes;
    holder = m_chunk;
    return part;
}

UniverseChannels::UniverseChannels() = default;

// m_pool is destroyed before m_universes, as members go in reverse order of declaration. The
// pooled entries then point at released memory, but their deleter does not touch it.
UniverseChannels::~UniverseChannels() = default;

UniverseChannels& UniverseChannels::operator=(const UniverseChannels& other)
{
    // Without this check removeAll would empty the source before it is copied.
    if (this == &other)
        return *this;
    QMutexLocker otherLock(&other.m_mutex);
    QMutexLocker lock(&m_mutex);
    removeAll();
    const std::size_t count = other.m_universes.size();
    m_universes.reserve(count);
    // One piece holds all blocks: a source with universes 1 and 4 takes 1024 bytes, with universe
    // 1 at offset 0 and 4 at 512. If that allocation fails, the loop falls back to single blocks,
    // and a universe whose block fails too is left out.
    if (count > 0)
        m_pool.reset(new (std::nothrow) unsigned char[count * _channelCount]);
    unsigned char* pooled = m_pool.get();
    for (const auto& entry : other.m_universes) {
        if (pooled) {
            // In the source's order, which is ascending.
            std::memcpy(pooled, entry.second.get(), _channelCount);
            m_universes.emplace_back(entry.first, Block(pooled, BlockDeleter{false}));
            pooled += _channelCount;
        } else if (unsigned char* block = getArray(entry.first)) {
            std::memcpy(block, entry.second.get(), _channelCount);
        }
    }
    return *this;
}

bool UniverseChannels::assignConsecutive(const unsigned char* values, int count, Arena* arena)
{
    QMutexLocker lock(&m_mutex);
    removeAll();
    if (count <= 0)
        return true;
    // Rounds up to whole blocks: 700 values need 2 blocks or 1024 bytes, and the last 324 bytes
    // get the default value.
    const int blocks = (count + _channelCount - 1) / _channelCount;
    const std::size_t bytes = std::size_t(blocks) * _channelCount;
    unsigned char* pooled = nullptr;
    if (arena) {
        pooled = arena->take(bytes, m_pool);
    } else {
        m_pool.reset(new (std::nothrow) unsigned char[bytes]);
        pooled = m_pool.get();
    }
    if (!pooled)
        return false;
    std::memcpy(pooled, values, std::size_t(count));
    std::memset(pooled + count, m_defaultValue, std::size_t(blocks) * _channelCount - std::size_t(count));
    m_universes.reserve(std::size_t(blocks));
    for (int universe = 0; universe < blocks; ++universe)
        m_universes.emplace_back(static_cast<unsigned char>(universe),
                                 Block(pooled + std::size_t(universe) * _channelCount, BlockDeleter{false}));
    return true;
}

// Pointers obtained earlier from getArray are invalid after this.
void UniverseChannels::removeAll()
{
    m_universes.clear();
    m_pool.reset();
}

// Returns the first entry not below `universe`, so callers must still compare its key. With 1 and
// 4 held, searching for 2 gives the entry of 4, which is also the place to insert 2. The iterator
// is writable despite const because m_universes is mutable.
std::vector<UniverseChannels::Entry>::iterator UniverseChannels::find(unsigned char universe) const
{
    return std::lower_bound(m_universes.begin(), m_universes.end(), universe,
                            [](const Entry& entry, unsigned char key) { return entry.first < key; });
}

bool UniverseChannels::hasKey(unsigned char universe) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = find(universe);
    return it != m_universes.end() && it->first == universe;
}

bool UniverseChannels::createArray(unsigned char universe) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = find(universe);
    if (it != m_universes.end() && it->first == universe)
        return true;
    Block block(new (std::nothrow) unsigned char[_channelCount]);
    if (!block)
        return false;
    std::memset(block.get(), m_defaultValue, _channelCount);
    try {
        // Inserting at the found position keeps the vector ascending. Entries may move, but the
        // blocks themselves stay put, so pointers already handed out remain valid.
        m_universes.emplace(it, universe, std::move(block));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// The lock is taken again inside createArray, which works only because the mutex is recursive.
// Holding it across both calls keeps the universe from being removed in between.
unsigned char* UniverseChannels::getArray(unsigned char universe)
{
    QMutexLocker lock(&m_mutex);
    if (!createArray(universe))
        return nullptr;
    return find(universe)->second.get();
}

const unsigned char* UniverseChannels::getArray(unsigned char universe) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = find(universe);
    return it == m_universes.end() || it->first != universe ? nullptr : it->second.get();
}

QList<unsigned char> UniverseChannels::keys() const
{
    QMutexLocker lock(&m_mutex);
    QList<unsigned char> result;
    result.reserve(int(m_universes.size()));
    for (const auto& entry : m_universes)
        result.append(entry.first);
    return result;
}

void UniverseChannels::clear()
{
    QMutexLocker lock(&m_mutex);
    for (auto& entry : m_universes)
        std::memset(entry.second.get(), m_defaultValue, _channelCount);
}

void UniverseChannels::clearUniverse(int universe)
{
    QMutexLocker lock(&m_mutex);
    // Only the low eight bits count, so 257 addresses universe 1.
    const unsigned char key = static_cast<unsigned char>(universe & 0xff);
    const auto it = find(key);
    if (it != m_universes.end() && it->first == key)
        std::memset(it->second.get(), m_defaultValue, _channelCount);
}

QMap<int, QByteArray> UniverseChannels::take(int first, int last)
{
    QMutexLocker lock(&m_mutex);
    QMap<int, QByteArray> taken;
    const auto inRange = [first, last](const Entry& entry) { return int(entry.first) >= first && int(entry.first) < last; };
    // The entries are ascending, so those in range sit side by side and one erase removes them.
    // With 0, 1, 2 and 5 held, take(1, 3) hands over 1 and 2.
    const auto from = std::find_if(m_universes.begin(), m_universes.end(), inRange);
    auto to = from;
    while (to != m_universes.end() && inRange(*to)) {
        taken.insert(to->first, QByteArray(reinterpret_cast<const char*>(to->second.get()), _channelCount));
        ++to;
    }
    // Blocks allocated alone are freed here; the memory of pooled ones stays with m_pool until the
    // set is emptied or destroyed.
    m_universes.erase(from, to);
    return taken;
}

bool UniverseChannels::holdsAny(int first, int last) const
{
    QMutexLocker lock(&m_mutex);
    return std::any_of(m_universes.cbegin(), m_universes.cend(),
                       [first, last](const Entry& entry) { return int(entry.first) >= first && int(entry.first) < last; });
}

std::unordered_map<unsigned char, QByteArray> UniverseChannels::compressed() const
{
    QMutexLocker lock(&m_mutex);
    std::unordered_map<unsigned char, QByteArray> result;
    for (const auto& entry : m_universes)
        result[entry.first] = qCompress(entry.second.get(), _channelCount, -1);
    return result;
}

void UniverseChannels::fromCompressed(const std::unordered_map<unsigned char, QByteArray>& data)
{
    QMutexLocker lock(&m_mutex);
    removeAll();
    m_universes.reserve(data.size());
    for (const auto& entry : data) {
        // The block is made before the entry is checked, so a damaged entry still leaves its
        // universe present with default values.
        unsigned char* block = getArray(entry.first);
        if (!block)
            continue;
        // qUncompress trusts the stored size: look at it first, so a damaged entry
        // cannot ask for a huge buffer.
        const QByteArray& bytes = entry.second;
        // qCompress puts the uncompressed size in front as four big-endian bytes; for 512 they are
        // 00 00 02 00.
        if (bytes.size() < 4 || qFromBigEndian<quint32>(bytes.constData()) != quint32(_channelCount))
            continue;
        const QByteArray values = qUncompress(bytes);
        if (values.size() == _channelCount)
            std::memcpy(block, values.constData(), _channelCount);
    }
}

QDataStream& operator<<(QDataStream& stream, const UniverseChannels& set)
{
    // The lock is released between keys() and getArray(), so a universe can vanish in the
    // meantime; the null check then skips it.
    for (unsigned char universe : set.keys()) {
        const unsigned char* block = set.getArray(universe);
        if (!block)
            continue;
        stream << qint8(universe) << qint32(UniverseChannels::_channelCount);
        stream.writeRawData(reinterpret_cast<const char*>(block), UniverseChannels::_channelCount);
    }
    return stream;
}

// The length is checked before any value is read, as `values` has room for one block only. The
// outputs `universe` and `length` are set only on success.
bool UniverseChannels::readStreamBlock(QDataStream& stream, unsigned char& universe, char* values, int& length)
{
    qint8 number = 0;
    qint32 size = 0;
    stream >> number >> size;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (size < 0 || size > _channelCount) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    if (stream.readRawData(values, size) != size) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    // Undoes the signed cast made when writing: universe 200 is stored as -56 and becomes 200
    // again.
    universe = static_cast<unsigned char>(number);
    length = size;
    return true;
}

bool UniverseChannels::storeStreamBlock(QDataStream& stream, unsigned char universe, const char* values, int length)
{
    unsigned char* block = getArray(universe);
    if (!block) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    // A block shorter than 512 overwrites only its first `length` values; the rest keep what they
    // held, or the default in a new block.
    std::memcpy(block, values, size_t(length));
    return true;
}

// Takes a single block per call, so a set with several universes needs repeated calls.
QDataStream& operator>>(QDataStream& stream, UniverseChannels& set)
{
    if (stream.atEnd())
        return stream;
    unsigned char universe = 0;
    int length = 0;
    char values[UniverseChannels::_channelCount];
    if (UniverseChannels::readStreamBlock(stream, universe, values, length))
        set.storeStreamBlock(stream, universe, values, length);
    return stream;
}
