#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRecursiveMutex>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class QDataStream;

// The DMX channel values of one moment: per universe held, a block of 512 one-byte
// values. The map of universes is guarded by the set's own recursive mutex; the block
// behind a getArray() pointer is not, its owner guards it.
class UniverseChannels
{
public:
    static constexpr int _channelCount = 512;

    // Hands many sets their blocks out of a few large allocations, for a reader that makes
    // thousands of sets at once: an allocation of each set's own costs more to make, and
    // far more to free, than the values cost to copy. A chunk is freed with the last set
    // holding blocks in it; each set writes only its own blocks.
    class Arena
    {
    public:
        // Chunks grow from a small one up to `chunkBytes`, so that a few sets take little.
        explicit Arena(std::size_t chunkBytes = 1024 * 1024);
        // `bytes` of memory that live as long as `holder` does; null when memory runs out.
        unsigned char* take(std::size_t bytes, std::shared_ptr<unsigned char[]>& holder);

    private:
        std::size_t m_chunkBytes;
        std::size_t m_nextChunk;
        std::shared_ptr<unsigned char[]> m_chunk;
        std::size_t m_used = 0;
        std::size_t m_size = 0;
    };

    UniverseChannels();
    ~UniverseChannels();
    // Copy by default construction followed by assignment.
    UniverseChannels(const UniverseChannels&) = delete;
    UniverseChannels& operator=(const UniverseChannels& other);

    bool hasKey(unsigned char universe) const;
    // Creates the universe, filled with the default value, when it is absent; false
    // only when its block could not be allocated.
    bool createArray(unsigned char universe) const;
    // The writable block of the universe, created when absent; null when out of memory.
    unsigned char* getArray(unsigned char universe);
    // The block of the universe, or null when the set does not hold it.
    const unsigned char* getArray(unsigned char universe) const;
    // The universes held, ascending.
    QList<unsigned char> keys() const;

    // Replaces every block with universes 0, 1, ... cut from `count` consecutive values,
    // all in one allocation; the last block is filled up with the default value. False,
    // with the set empty, when memory runs out. With an arena the blocks come from it.
    bool assignConsecutive(const unsigned char* values, int count, Arena* arena = nullptr);

    // Fill held blocks with the default value; no universe is removed.
    void clear();
    void clearUniverse(int universe);
    // Drops the blocks of the universes from `first` to `last` - 1 and hands their values
    // over, 512 bytes each.
    QMap<int, QByteArray> take(int first, int last);
    // Whether it holds a block of a universe from `first` to `last` - 1.
    bool holdsAny(int first, int last) const;

    int getChannelCount() const { return _channelCount; }
    unsigned char defaultValue() const { return m_defaultValue; }
    // Blocks already held keep their values.
    void setDefaultValue(unsigned char value) { m_defaultValue = value; }

    // Every block passed through qCompress at the default level.
    std::unordered_map<unsigned char, QByteArray> compressed() const;
    // Replaces every block; an entry that does not inflate to exactly 512 bytes leaves
    // its universe at the default value.
    void fromCompressed(const std::unordered_map<unsigned char, QByteArray>& data);

    // One stored universe block: false, with the stream's status set, when the block is
    // truncated or its length lies outside 0..512. `values` has room for 512 bytes.
    static bool readStreamBlock(QDataStream& stream, unsigned char& universe, char* values, int& length);
    // Copies a block read by readStreamBlock into the universe (created when absent).
    bool storeStreamBlock(QDataStream& stream, unsigned char universe, const char* values, int length);

private:
    // Frees a block allocated alone; a block inside m_pool goes with the pool.
    struct BlockDeleter
    {
        bool owned = true;
        void operator()(unsigned char* block) const
        {
            if (owned)
                delete[] block;
        }
    };
    using Block = std::unique_ptr<unsigned char[], BlockDeleter>;
    using Entry = std::pair<unsigned char, Block>;

    // Drops every universe and the pool; the lock is held.
    void removeAll();

    // The entry of the universe, or where it would go; the lock is held.
    std::vector<Entry>::iterator find(unsigned char universe) const;

    mutable QRecursiveMutex m_mutex;
    // Ascending by universe. A set holds a few universes and a project thousands of sets:
    // a sorted vector spares the node and buckets a hash map allocates for each.
    mutable std::vector<Entry> m_universes;
    // The blocks a copy took at once: one allocation instead of one per universe, or a
    // part of an arena's chunk that other sets share.
    std::shared_ptr<unsigned char[]> m_pool;
    unsigned char m_defaultValue = 0;
};

// Writes one block per universe held, ascending: universe (qint8), 512 (qint32), values.
QDataStream& operator<<(QDataStream& stream, const UniverseChannels& set);
// Reads one universe block; nothing at the end of the stream. A length outside 0..512
// or a short read sets the stream's status and leaves the set unchanged.
QDataStream& operator>>(QDataStream& stream, UniverseChannels& set);
