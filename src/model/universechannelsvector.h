#pragma once

#include "model/universechannels.h"

#include <QSet>
#include <QSharedPointer>

#include <vector>

// The frames of a show stream, one channel set per frame. Copies share the frame sets;
// a set lives as long as some vector refers to it.
class UniverseChannelsVector
{
public:
    // The most frames a stored record may announce: an hour of 10 ms frames.
    static constexpr int maxStoredFrames = 360000;

    // Empties the vector, then gives it `frames` sets, each holding the universes as
    // zero-filled blocks. False, with the vector empty, when memory runs out.
    bool allocate(int frames, const QSet<unsigned char>& universes);
    // Universes 0 to universeCount - 1.
    bool allocate(int frames, int universeCount);

    // The set of a frame; null outside 0..size() - 1.
    UniverseChannels* channels(int frame);
    const UniverseChannels* channels(int frame) const;

    // The set of a frame as the copies share it, and a frame given another set; a copy
    // that already shares the frames keeps its own. Outside 0..size() - 1, null and nothing.
    QSharedPointer<UniverseChannels> sharedChannels(int frame) const;
    void setSharedChannels(int frame, const QSharedPointer<UniverseChannels>& set);

    int size() const { return int(m_frames.size()); }
    void clear() { m_frames.clear(); }

private:
    std::vector<QSharedPointer<UniverseChannels>> m_frames;
};

// The frame count (qint32), then every frame's set record in frame order.
QDataStream& operator<<(QDataStream& stream, const UniverseChannelsVector& vector);
// Reads a whole vector record to the end of the stream. A frame's blocks are stored in
// ascending universe order, so a block whose universe is not above the previous one
// starts the next frame. A damaged record sets the stream's status and leaves the
// vector empty.
QDataStream& operator>>(QDataStream& stream, UniverseChannelsVector& vector);
