/*
 * Paints over the layer rows in one pass: the shade first, then the marker lines, the cursor line
 * and last the corner mark, so the mark lies on top. Times are mapped to pixels through the begin
 * and end the table sends, while the corner mark arrives in pixels already. The setters for times
 * and movie store the value, schedule a repaint and then signal the change.
 */
#include "shows/movielayersoverlaywidget.h"

#include "model/projectmovie.h"
#include "shows/movielayerwidget.h"
#include "shows/timelinemapping.h"

#include <QPainter>

MovieLayersOverlayWidget::MovieLayersOverlayWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void MovieLayersOverlayWidget::setCursor(MovieTime cursor)
{
    // The table sends its cursor here and listens to cursorChanged in turn, so this check ends the
    // round trip; setBegin and setEnd work alike.
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    update();
    emit cursorChanged(cursor);
}

void MovieLayersOverlayWidget::setBegin(MovieTime begin)
{
    if (begin == m_begin)
        return;
    m_begin = begin;
    update();
    emit beginChanged(begin);
}

void MovieLayersOverlayWidget::setEnd(MovieTime end)
{
    if (end == m_end)
        return;
    m_end = end;
    update();
    emit endChanged(end);
}

void MovieLayersOverlayWidget::setMovie(QSharedPointer<ProjectMovie> movie)
{
    if (movie == m_movie)
        return;
    if (m_movie) {
        disconnect(m_movie.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_movie.data(), nullptr);
    }
    m_movie = movie;
    if (m_movie)
        connect(m_movie.data(), &ProjectMovie::lengthChanged, this, QOverload<>::of(&QWidget::update),
                Qt::UniqueConnection);
    update();
    emit movieChanged(movie);
}

void MovieLayersOverlayWidget::setPoint(QPointF point, QColor pointColor)
{
    m_point = point;
    m_pointColor = pointColor;
    m_pointVisible = true;
    update();
}

void MovieLayersOverlayWidget::clearPoint()
{
    m_pointVisible = false;
    update();
}

void MovieLayersOverlayWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const QTransform map = TimelineMapping::transform(QRectF(0, 0, width() - 1, height()), m_begin.ms(), m_end.ms(),
                                                      MovieLayerWidget::minY, MovieLayerWidget::maxY);
    const auto line = [&](int time, const QColor& colour) {
        QPen pen(colour, 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLine(map.map(QPointF(time, 0)), map.map(QPointF(time, 1)));
    };
    if (m_movie) {
        const QColor shade(0, 0, 0, 50);
        if (m_begin.ms() < 0)
            painter.fillRect(QRectF(map.map(QPointF(m_begin.ms(), 0)), map.map(QPointF(0, 1))), shade);
        // A range of -1000 to 6000 ms over a 4000 ms show is shaded from -1000 to 0 and from 4000
        // to 6000.
        const int length = m_movie->getLengthMs();
        if (length < m_end.ms())
            painter.fillRect(QRectF(map.map(QPointF(length, 0)), map.map(QPointF(m_end.ms(), 1))), shade);
        for (const QSharedPointer<MovieMarker>& marker : m_movie->markers()->markers())
            line(marker->position().ms(), TimelineMapping::orBlack(m_markerColor));
    }
    // The cursor line is drawn without a movie too, unlike the shade and the markers.
    line(m_cursor.ms(), TimelineMapping::orBlack(m_cursorColor));
    if (m_pointVisible) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(m_pointColor);
        // m_point is the centre, so half of the 10-pixel size is taken off on both axes.
        painter.drawEllipse(QRectF(m_point.x() - 5, m_point.y() - 5, 10, 10));
    }
}
