#include "shows/moviewaveformtimeline.h"

#include "model/projectmovie.h"
#include "shows/timelinemapping.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

MovieWaveformTimeline::MovieWaveformTimeline(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    installEventFilter(this);
}

MovieWaveformTimeline::~MovieWaveformTimeline() = default;

QTransform MovieWaveformTimeline::msecsTransform() const
{
    return TimelineMapping::transform(QRectF(0, 0, width(), height()), m_begin.ms(), m_end.ms(), m_top, m_bottom);
}

int MovieWaveformTimeline::msecsAtPos(int x) const
{
    return TimelineMapping::roundHalfUp(msecsTransform().inverted().map(QPointF(x, 0)).x());
}

void MovieWaveformTimeline::setBegin(MovieTime begin)
{
    if (begin == m_begin)
        return;
    if (qint64(m_end.ms()) - begin.ms() < 20)
        begin = MovieTime(m_end.ms() - 20);
    m_begin = begin;
    update();
    emit beginChanged(begin);
}

void MovieWaveformTimeline::setEnd(MovieTime end)
{
    if (end == m_end)
        return;
    if (qint64(end.ms()) - m_begin.ms() < 20)
        end = MovieTime(m_begin.ms() + 20);
    m_end = end;
    update();
    emit endChanged(end);
}

void MovieWaveformTimeline::setRange(MovieTime begin, MovieTime end)
{
    if (begin == m_begin && end == m_end)
        return;
    m_begin = begin;
    m_end = end;
    update();
    emit beginChanged(begin);
    emit endChanged(end);
    emit rangeChanged(begin, end);
}

void MovieWaveformTimeline::setCursor(MovieTime cursor)
{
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
    m_top = 1.0;
    m_bottom = -1.0;
    update();
    emit waveFileSet();
}

void MovieWaveformTimeline::removeWaveFile()
{
    if (!m_hasWave)
        return;
    m_hasWave = false;
    m_waveFile.clear();
    update();
    emit waveFileRemoved();
}

void MovieWaveformTimeline::setMovie(QSharedPointer<ProjectMovie> movie)
{
    if (movie == m_movie)
        return;
    if (m_movie)
        disconnect(m_movie.data(), nullptr, this, nullptr);
    m_movie = movie;
    if (m_movie)
        connect(m_movie.data(), &ProjectMovie::markersUpdated, this, QOverload<>::of(&QWidget::update),
                Qt::UniqueConnection);
    setWaveFile(m_movie ? m_movie->getAudioFileName() : QString());
    emit movieChanged(movie);
}

void MovieWaveformTimeline::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QTransform map = msecsTransform();
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    if (m_hasWave) {
        painter.setPen(pen);
        painter.drawLine(map.map(QPointF(m_begin.ms(), 0)), map.map(QPointF(m_end.ms(), 0)));
    }
    if (m_movie) {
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
    if (event->buttons() & Qt::MiddleButton)
        m_middlePressMsecs = msecsAtPos(event->pos().x());
}

void MovieWaveformTimeline::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::RightButton)
        placeCursor(event->pos().x());
    if (event->buttons() & Qt::MiddleButton) {
        const int d = m_middlePressMsecs - msecsAtPos(event->pos().x());
        setRange(MovieTime(m_begin.ms() + d), MovieTime(m_end.ms() + d));
    }
    const int at = int(msecsTransform().inverted().map(QPointF(event->pos())).x());
    emit statusString(tr("Time: %1").arg(MovieTime(at).toString(QStringLiteral("hh:mm:ss.zzz"))));
}

void MovieWaveformTimeline::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    const double span = double(m_end.ms()) - m_begin.ms();
    const double p = msecsAtPos(int(event->position().x()));
    const double m = (p - m_begin.ms()) / span;
    const double o = event->angleDelta().y() > 0 ? -0.05 * span : 0.05 * span;
    const int begin = int(m_begin.ms() - o * m);
    const int end = int(m_end.ms() + (1 - m) * o);
    if (qint64(end) - begin >= 20)
        setRange(MovieTime(begin), MovieTime(end));
    event->accept();
}

void MovieWaveformTimeline::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }

bool MovieWaveformTimeline::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::Leave)
        emit statusString(QString());
    return QWidget::eventFilter(watched, event);
}
