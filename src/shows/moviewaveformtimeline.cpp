/*
 * Draws a sound's waveform with markers and a cursor over the range m_begin to m_end, and turns
 * mouse input into changes of that range or cursor. The transforms are built afresh from the
 * current size and range; painting maps times to pixels with them, and mouse handling uses the
 * inverse. A new range or size just marks the per-column envelope in m_cache as stale, and the
 * next paintEvent rebuilds it. Loading a sound rebuilds it at once.
 */
#include "shows/moviewaveformtimeline.h"

#include "model/projectmovie.h"
#include "shows/timelinemapping.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

MovieWaveformTimeline::MovieWaveformTimeline(QWidget* parent) : QWidget(parent)
{
    // Without tracking, move events would arrive only while a button is held, and the time in the
    // status text would not follow the pointer.
    setMouseTracking(true);
    // The widget filters its own events so that eventFilter sees the pointer leave.
    installEventFilter(this);
}

MovieWaveformTimeline::~MovieWaveformTimeline() = default;

// Maps a time in ms and a sample value to pixels. With 0 to 10000 ms over 1000 pixels, 2500 ms
// lands at about x = 250.
QTransform MovieWaveformTimeline::msecsTransform() const
{
    return TimelineMapping::transform(QRectF(0, 0, width(), height()), m_begin.ms(), m_end.ms(), m_top, m_bottom);
}

// The same mapping with time in seconds, the unit used with the reader. Dividing by 1000.0 keeps
// the fraction of a second.
QTransform MovieWaveformTimeline::secondsTransform() const
{
    return TimelineMapping::transform(QRectF(0, 0, width(), height()), m_begin.ms() / 1000.0, m_end.ms() / 1000.0,
                                      m_top, m_bottom);
}

// Leaves x as a pixel column and scales just the sample value, for drawing cache entries by their
// index.
QTransform MovieWaveformTimeline::columnTransform() const
{
    return TimelineMapping::transform(QRectF(0, 0, width(), height()), 0, width(), m_top, m_bottom);
}

// Gives the half-open column range that holds sound. With 0 to 10000 ms over 1000 pixels and 4 s
// of sound, it runs from 0 to about 400; if the range starts at -1000 ms, left becomes about 100.
// When the sound ends before the visible range, right is not above left and the loops over the
// columns do nothing.
void MovieWaveformTimeline::audibleColumns(int* left, int* right) const
{
    const QTransform seconds = secondsTransform();
    *left = qMax(0, int(std::floor(seconds.map(QPointF(0, 0)).x())));
    const int end = int(std::ceil(seconds.map(QPointF(m_reader ? m_reader->getLength() : 0, 0)).x()));
    *right = end <= width() - 1 ? end : width();
}

void MovieWaveformTimeline::recomputeCache()
{
    if (!m_reader)
        return;
    // The cache grows but does not shrink, so after the widget gets narrower it has more entries
    // than columns. Loops therefore check both right and the cache size.
    if (m_cache.size() < width())
        m_cache.resize(width() + 1);
    int left = 0;
    int right = 0;
    audibleColumns(&left, &right);
    // Each column covers the time from its own left edge to that of the next. At 10 ms per pixel
    // from time 0, column 250 summarises 2.50 to 2.51 s.
    const QTransform back = secondsTransform().inverted();
    for (int c = left; c < right && c < m_cache.size(); ++c) {
        const float from = float(back.map(QPointF(c, 0)).x());
        const float to = float(back.map(QPointF(c + 1, 0)).x());
        m_reader->calculatePlotData(&m_cache[c], from, to, -1);
    }
    m_cacheInvalid = false;
}

// The position is not clamped, so a drag beyond the left edge gives a time before m_begin.
int MovieWaveformTimeline::msecsAtPos(int x) const
{
    return TimelineMapping::roundHalfUp(msecsTransform().inverted().map(QPointF(x, 0)).x());
}

void MovieWaveformTimeline::setBegin(MovieTime begin)
{
    if (begin == m_begin)
        return;
    // Keeps at least 20 ms visible by moving the new begin back, leaving the end alone: with the
    // end at 10000, a begin of 9995 becomes 9980. The 64-bit subtraction cannot overflow.
    if (qint64(m_end.ms()) - begin.ms() < 20)
        begin = MovieTime(m_end.ms() - 20);
    m_begin = begin;
    m_cacheInvalid = true;
    update();
    emit beginChanged(begin);
}

void MovieWaveformTimeline::setEnd(MovieTime end)
{
    if (end == m_end)
        return;
    // Mirrors setBegin: with the begin at 0, an end of 5 becomes 20.
    if (qint64(end.ms()) - m_begin.ms() < 20)
        end = MovieTime(m_begin.ms() + 20);
    m_end = end;
    m_cacheInvalid = true;
    update();
    emit endChanged(end);
}

// Takes both ends as given, without the 20 ms minimum of setBegin and setEnd, so the caller must
// pass a begin that lies before the end.
void MovieWaveformTimeline::setRange(MovieTime begin, MovieTime end)
{
    if (begin == m_begin && end == m_end)
        return;
    // Both ends are stored before the first signal, so a slot on beginChanged already sees the new
    // end.
    m_begin = begin;
    m_end = end;
    m_cacheInvalid = true;
    update();
    emit beginChanged(begin);
    emit endChanged(end);
    emit rangeChanged(begin, end);
}

void MovieWaveformTimeline::setCursor(MovieTime cursor)
{
    // Ending here on an equal value stops the echo when several widgets pass one cursor to each
    // other.
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    update();
    emit cursorChanged(cursor);
}

void MovieWaveformTimeline::setWaveFile(QString address)
{
    m_waveFile = address;
    m_hasWave = true;
    // The old reader goes before the new one is made. The new one has this widget as its parent
    // and is deleted with it at the latest.
    delete m_reader;
    m_reader = new WAVEreader(address, this);
    m_top = 1.0;
    m_bottom = -1.0;
    // Rebuilt here instead of in the next paint, so envelope() is current when waveFileSet is
    // sent.
    recomputeCache();
    update();
    emit waveFileSet();
}

void MovieWaveformTimeline::removeWaveFile()
{
    if (!m_hasWave)
        return;
    m_hasWave = false;
    // Clearing the pointer makes painting skip the waveform at once, while the reader itself lives
    // until the event loop deletes it. The cache can stay, as painting reads it only with a
    // reader.
    if (m_reader) {
        m_reader->deleteLater();
        m_reader = nullptr;
    }
    m_waveFile.clear();
    update();
    emit waveFileRemoved();
}

void MovieWaveformTimeline::setMovie(QSharedPointer<ProjectMovie> movie)
{
    if (movie == m_movie)
        return;
    // The old show may live on through other shared pointers, and its marker changes would still
    // repaint this widget.
    if (m_movie)
        disconnect(m_movie.data(), nullptr, this, nullptr);
    m_movie = movie;
    if (m_movie)
        connect(m_movie.data(), &ProjectMovie::markersUpdated, this, QOverload<>::of(&QWidget::update),
                Qt::UniqueConnection);
    // Runs for a null show too, with a null file name, so the previous show's reader does not
    // stay. waveFileSet is thus sent before movieChanged.
    setWaveFile(m_movie ? m_movie->getAudioFileName() : QString());
    emit movieChanged(movie);
}

// Paints from back to front: background, zero line, waveform, markers and the cursor on top.
void MovieWaveformTimeline::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QTransform map = msecsTransform();
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    if (m_reader) {
        if (m_cacheInvalid)
            recomputeCache();
        painter.setPen(pen);
        painter.drawLine(map.map(QPointF(m_begin.ms(), 0)), map.map(QPointF(m_end.ms(), 0)));
        int left = 0;
        int right = 0;
        audibleColumns(&left, &right);
        const QColor maxColor(41, 86, 143);
        const QColor meanColor(71, 113, 165);
        QPen maxPen(maxColor, 1);
        maxPen.setCosmetic(true);
        QPen meanPen(meanColor, 1);
        meanPen.setCosmetic(true);
        // Samples per pixel, which picks the drawing style. At 44100 Hz and 1000 pixels, 10 s
        // gives 441 and draws the envelope; 100 ms gives 4.41 and joins single samples. qMax
        // avoids a division by zero width.
        const double density = (m_end.ms() - m_begin.ms()) / 1000.0 * m_reader->sampleRate() / qMax(1, width());
        if (density >= 10) {
            const QTransform columns = columnTransform();
            const QTransform back = secondsTransform().inverted();
            for (int c = left; c < right && c < m_cache.size(); ++c) {
                const WaveformAudioData& d = m_cache.at(c);
                // Such a column is drawn as a line from the value at its left edge to the value at
                // its right edge. Others get a bar from maximum to minimum, with a lighter bar for
                // the mean, mirrored about zero, over it.
                if (d.singleValue) {
                    const double v0 =
                        m_reader->sampleValueF(m_reader->sample(back.map(QPointF(c, 0)).x()), -1);
                    const double v1 =
                        m_reader->sampleValueF(m_reader->sample(back.map(QPointF(c + 1, 0)).x()), -1);
                    painter.setPen(maxPen);
                    painter.drawLine(columns.map(QPointF(c, v0)), columns.map(QPointF(c + 1, v1)));
                } else {
                    painter.setPen(maxPen);
                    painter.drawLine(columns.map(QPointF(c, d.maxValue)), columns.map(QPointF(c, d.minValue)));
                    painter.setPen(meanPen);
                    painter.drawLine(columns.map(QPointF(c, d.meanValue)), columns.map(QPointF(c, -d.meanValue)));
                }
            }
        } else {
            const QTransform back = secondsTransform().inverted();
            const double u = back.map(QPointF(left, 0)).x();
            const double w = back.map(QPointF(right, 0)).x();
            const int s0 = m_reader->sample(u);
            const int s1 = m_reader->sample(w);
            // Equal indices would make the step below a division by zero.
            if (s1 != s0) {
                // Seconds per sample, taken from the visible stretch: 0.1 s over 4410 samples
                // gives about 0.0000227. It is multiplied by 1000 below because map expects ms.
                const double v = (w - u) / (s1 - s0);
                painter.setPen(maxPen);
                for (int k = 0; s0 + k <= s1; ++k) {
                    painter.drawLine(map.map(QPointF((u + k * v) * 1000, m_reader->sampleValueF(s0 - 1 + k, -1))),
                                     map.map(QPointF((u + (k + 1) * v) * 1000, m_reader->sampleValueF(s0 + k, -1))));
                }
            }
        }
    }
    if (m_movie) {
        // The vertical axis here is in pixels, so marker lines span the height whatever m_top and
        // m_bottom are.
        const QTransform markers = TimelineMapping::transform(QRectF(0, 0, width(), height()), m_begin.ms(),
                                                              m_end.ms(), 0, height() - 1);
        pen.setColor(QColor(255, 255, 0));
        painter.setPen(pen);
        for (const QSharedPointer<MovieMarker>& marker : m_movie->markers()->markers()) {
            const int t = marker->position().ms();
            painter.drawLine(markers.map(QPointF(t, 0)), markers.map(QPointF(t, height() - 1)));
        }
    }
    pen.setColor(QColor(255, 0, 0));
    painter.setPen(pen);
    const int x = int(map.map(QPointF(m_cursor.ms(), 0)).x());
    painter.drawLine(x, 0, x, height());
}

void MovieWaveformTimeline::placeCursor(int x) { setCursor(MovieTime(msecsAtPos(x))); }

void MovieWaveformTimeline::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::RightButton)
        placeCursor(event->pos().x());
    // Remembers the time under the pointer, not the pixel, as the point that panning holds on to.
    if (event->buttons() & Qt::MiddleButton)
        m_middlePressMsecs = msecsAtPos(event->pos().x());
}

void MovieWaveformTimeline::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::RightButton)
        placeCursor(event->pos().x());
    if (event->buttons() & Qt::MiddleButton) {
        // Shifts both ends so that the grabbed time returns under the pointer. With 0 to 10000 ms
        // over 1000 pixels, grabbing 5000 at x = 500 and moving to x = 400 reads 4000, so d is
        // 1000 and the range becomes 1000 to 11000; x = 400 then shows 5000 again.
        const int d = m_middlePressMsecs - msecsAtPos(event->pos().x());
        setRange(MovieTime(m_begin.ms() + d), MovieTime(m_end.ms() + d));
    }
    // Read after the pan, so the text matches the range now shown.
    const int at = int(msecsTransform().inverted().map(QPointF(event->pos())).x());
    emit statusString(tr("Time: %1").arg(MovieTime(at).toString(QStringLiteral("hh:mm:ss.zzz"))));
}

void MovieWaveformTimeline::wheelEvent(QWheelEvent* event)
{
    // Other wheel turns go to the base class, which ignores them so that a parent can scroll.
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    int begin = 0;
    int end = 0;
    if (TimelineMapping::zoomRange(m_begin.ms(), m_end.ms(), msecsAtPos(int(event->position().x())),
                                   event->angleDelta().y(), &begin, &end))
        setRange(MovieTime(begin), MovieTime(end));
    // Accepted even when the zoom gave no new range, so that a parent does not scroll instead.
    event->accept();
}

void MovieWaveformTimeline::resizeEvent(QResizeEvent* event)
{
    // Cache entries belong to pixel columns, so a new width makes them stale.
    if (m_reader)
        m_cacheInvalid = true;
    QWidget::resizeEvent(event);
}

bool MovieWaveformTimeline::eventFilter(QObject* watched, QEvent* event)
{
    // Clears the time from the status text. The event itself still goes on to the normal handling.
    if (watched == this && event->type() == QEvent::Leave)
        emit statusString(QString());
    return QWidget::eventFilter(watched, event);
}
