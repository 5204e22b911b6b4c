/*
 * Keeps a sequence of frames, each a shared UniverseChannels set, and allocates, shares and
 * streams them. The stream holds the frame count followed by the blocks of all frames with no
 * separators, so the reader recognises a new frame by the universe numbers starting over. Reading
 * first allocates frames without universes and lets the arriving blocks create them.
 */
#include "model/universechannelsvector.h"

#include <QDataStream>

#include <algorithm>
#include <new>

bool UniverseChannelsVector::allocate(int frames, const QSet<unsigned char>& universes)
{
    m_frames.clear();
    if (frames <= 0)
        return true;
    // In ascending order each createArray call appends to the end of the set's sorted vector
    // instead of shifting entries.
    QList<unsigned char> sorted = universes.values();
    std::sort(sorted.begin(), sorted.end());
    try {
        m_frames.resize(size_t(frames));
        for (auto& frame : m_frames) {
            UniverseChannels* set = new (std::nothrow) UniverseChannels;
            if (!set) {
                m_frames.clear();
                return false;
            }
            frame.reset(set);
            // A block that cannot be allocated is left out of its frame.
            for (unsigned char universe : sorted)
                set->createArray(universe);
        }
    } catch (const std::bad_alloc&) {
        m_frames.clear();
        return false;
    }
    return true;
}

bool UniverseChannelsVector::allocate(int frames, int universeCount)
{
    QSet<unsigned char> universes;
    // Universe numbers are one byte, so a count of 300 is capped and gives universes 0 to 255.
    for (int u = 0; u < std::min(universeCount, 256); ++u)
        universes.insert(static_cast<unsigned char>(u));
    return allocate(frames, universes);
}

UniverseChannels* UniverseChannelsVector::channels(int frame)
{
    if (frame < 0 || frame >= size())
        return nullptr;
    return m_frames[size_t(frame)].data();
}

const UniverseChannels* UniverseChannelsVector::channels(int frame) const
{
    if (frame < 0 || frame >= size())
        return nullptr;
    return m_frames[size_t(frame)].data();
}

// The set is shared, not copied: changes made through the result show in this frame, and the set
// outlives the vector while the pointer is held.
QSharedPointer<UniverseChannels> UniverseChannelsVector::sharedChannels(int frame) const
{
    if (frame < 0 || frame >= size())
        return {};
    return m_frames[size_t(frame)];
}

void UniverseChannelsVector::setSharedChannels(int frame, const QSharedPointer<UniverseChannels>& set)
{
    if (frame >= 0 && frame < size())
        m_frames[size_t(frame)] = set;
}

QDataStream& operator<<(QDataStream& stream, const UniverseChannelsVector& vector)
{
    stream << qint32(vector.size());
    for (int i = 0; i < vector.size(); ++i)
        stream << *vector.channels(i);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, UniverseChannelsVector& vector)
{
    vector.clear();
    qint32 frames = 0;
    stream >> frames;
    if (stream.status() != QDataStream::Ok)
        return stream;
    if (frames < 0 || frames > UniverseChannelsVector::maxStoredFrames || !vector.allocate(frames, QSet<unsigned char>())) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }

    // Within a frame the universes ascend, so a number not above the previous one opens the next
    // frame: 0 1 0 1 gives two frames with two universes each.
    int frame = 0;
    int previousUniverse = -1;
    char values[UniverseChannels::_channelCount];
    // Blocks are read until the stream ends, so nothing else may follow the frames in it.
    while (!stream.atEnd()) {
        unsigned char universe = 0;
        int length = 0;
        if (!UniverseChannels::readStreamBlock(stream, universe, values, length)) {
            vector.clear();
            return stream;
        }
        if (int(universe) <= previousUniverse)
            ++frame;
        previousUniverse = universe;
        if (frame >= frames) {
            // More frames than the record announced.
            stream.setStatus(QDataStream::ReadCorruptData);
            vector.clear();
            return stream;
        }
        // `frame` is within the allocated count after the check above, so channels() finds a set
        // here.
        if (!vector.channels(frame)->storeStreamBlock(stream, universe, values, length)) {
            vector.clear();
            return stream;
        }
    }
    return stream;
}
