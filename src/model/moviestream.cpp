/*
 * Plays a stream show inside another show by mapping show time to stream time and asking the
 * stream for its channels at that moment. setMovie() is the gate: it admits only streams or null,
 * and takes over the stream's length. channelValues() checks again at output, then uses
 * streamTime() to loop or stretch the stream over the element.
 */
#include "model/moviestream.h"

#include "model/projectmovie.h"

MovieStream::MovieStream(QSharedPointer<ProjectMovie> movie, QObject* parent)
    : AbstractMovieElement(parent)
{
    // Goes through the setter so that the stream check and the length take effect here too; a
    // refused show leaves m_movie null.
    setMovie(movie);
    updatePolygonData();
}

MovieStream::MovieStream(const MovieStream& other)
    : AbstractMovieElement(other)
    , m_movie(other.m_movie)
{
    // A copy keeps the source's times: a trimmed element must not grow back to its
    // stream's length over a neighbour.
    updatePolygonData();
}

QSharedPointer<AbstractMovieElement> MovieStream::copy() const
{
    return QSharedPointer<AbstractMovieElement>(new MovieStream(*this));
}

void MovieStream::restoreParameters()
{
    if (!m_movie)
        return;
    // Only the middle length comes from the stream; the rising and falling times are passed back
    // unchanged.
    storeLengths(risingTime(), MovieTime(m_movie->getLengthMs()), fallingTime());
}

void MovieStream::paint(QPainter* painter, MovieTime from, MovieTime to, bool preview) const
{
    paintEnvelope(painter, from, to, preview, QColor(69, 42, 88), QColor(179, 122, 225), QColor(214, 186, 234),
                  QColor(94, 52, 126), QColor(169, 119, 207), QColor(119, 74, 153), QColor(168, 128, 198));
}

QColor MovieStream::previewColor() const { return QColor(94, 52, 126); }

QString MovieStream::getName() const { return m_movie ? m_movie->getName() : QString(); }

int MovieStream::streamTime(MovieTime time) const
{
    if (!m_movie)
        return 0;
    // Widened to 64 bits because the difference of two ints may not fit in an int.
    const qint64 elapsed = qint64(time.ms()) - begin().ms();
    const int length = m_movie->getLengthMs();
    // Looping repeats the stream at its own speed: 9500 ms into the element with a 4000 ms stream
    // gives 1500. A length of 0 would divide by zero, so it yields 0.
    if (loop())
        return length > 0 ? int(elapsed % length) : 0;
    const int span = duration().ms();
    if (span == 0)
        return 0;
    // Without looping the stream is stretched or squeezed to the element's duration: 2500 ms into
    // a 5000 ms element with an 8000 ms stream gives 4000. The result is not clamped here, so a
    // time before the element begins gives a negative value.
    return qRound((double(elapsed) / double(span)) * length);
}

void MovieStream::channelValues(std::vector<unsigned char>& values, MovieTime time, MergeType* merge,
                                double* weight, double* offset, QSharedPointer<ProjectZone>* zone,
                                Project* project) const
{
    Q_UNUSED(values) Q_UNUSED(time) Q_UNUSED(merge) Q_UNUSED(weight) Q_UNUSED(offset) Q_UNUSED(zone)
    Q_UNUSED(project)
}

void MovieStream::channelValues(UniverseChannels& values, MovieTime time, MergeType* merge, double* weight,
                                double* offset, QSharedPointer<ProjectZone>* zone, Project* project) const
{
    Q_UNUSED(project)
    if (!commonChannelValues(time, merge, weight, offset, zone, m_movie ? m_movie->getProjectZone() : nullptr,
                             bool(m_movie)))
        return;
    // Only a stream plays from stored frames; a show that stopped being one would render its
    // layers, which may hold this very element.
    if (!m_movie->isStream())
        return;
    const int s = streamTime(time);
    // QTime covers a single day, so the position is held between 0 and its last millisecond; a
    // negative stream time plays the first frame time, 0.
    m_movie->driverChannelsValue(values, QTime::fromMSecsSinceStartOfDay(qBound(0, s, 86399999)));
}

bool MovieStream::isStreamUsed(QSharedPointer<ProjectMovie> movie) const { return movie == m_movie; }

void MovieStream::setMovie(QSharedPointer<ProjectMovie> movie)
{
    if (movie == m_movie)
        return;
    // A refused show leaves the current movie in place and emits nothing. Null passes, which
    // empties the element but keeps its times.
    if (movie && !movie->isStream())
        return;
    m_movie = movie;
    // The new length is stored before the signal, so slots already see it.
    if (m_movie)
        restoreParameters();
    emit movieChanged(movie);
}
